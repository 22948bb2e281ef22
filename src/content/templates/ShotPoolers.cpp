/*
 * Turns the template data files into pools and hands them to pooler components in a scene. Each
 * loader walks a list of its file through TemplateJson::ForEach, parses the entry into a def,
 * prepares its picture, art or animation, and stores a tag, a build function and a pool size.
 * Loading builds no template object: the stored function does that when it is called with a scene.
 * The pooler builders create the object and its component first and assign the loaded pools
 * afterwards, so pools is filled only once AddComponent has returned.
 */
#include "content/templates/ShotPoolers.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "content/Assets.h"
#include "content/templates/BulletTemplate.h"
#include "content/templates/EffectTemplate.h"
#include "content/templates/FloatingTextTemplate.h"
#include "content/templates/ShellTemplate.h"
#include "content/templates/TemplateJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "pools/BulletPooler.h"
#include "pools/EffectPooler.h"
#include "pools/UIPooler.h"

namespace content {
namespace {
constexpr const char* BULLETS_FILE = "templates/bullets.json";
constexpr const char* EFFECTS_FILE = "templates/effects.json";
constexpr const char* TEXTS_FILE = "templates/texts.json";
}  // namespace

std::vector<Pool> LoadBulletPools() {
  std::vector<Pool> pools;
  TemplateJson::ForEach(BULLETS_FILE, "bullets", [&pools](const TemplateJson& json) {
    const BulletDef def = BulletDef::FromJson(json);
    // Made once per entry and captured by value, so the templates this pool builds share one
    // picture.
    engine::PictureRef picture = BulletPicture(def);
    pools.push_back({def.tag,
                     [def, picture](engine::Scene& s) { return BuildBulletTemplate(s, def, picture); },
                     def.poolSize});
  });
  // Shells are appended after the bullets, so a single pooler serves both and their tags live in
  // one list.
  TemplateJson::ForEach(BULLETS_FILE, "shells", [&pools](const TemplateJson& json) {
    const ShellDef def = ShellDef::FromJson(json);
    engine::PictureRef picture = ShellPicture(def);
    pools.push_back({def.tag,
                     [def, picture](engine::Scene& s) { return BuildShellTemplate(s, def, picture); },
                     def.poolSize});
  });
  return pools;
}

std::vector<Pool> LoadEffectPools() {
  std::vector<Pool> pools;
  TemplateJson::ForEach(EFFECTS_FILE, "effects", [&pools](const TemplateJson& json) {
    const EffectDef def = EffectDef::FromJson(json);
    // The builder takes a plain pointer, so the captured shared_ptr is what keeps the art alive
    // for as long as a copy of the function exists.
    auto art = std::make_shared<const EffectArt>(MakeEffectArt(def));
    pools.push_back({def.tag, [def, art](engine::Scene& s) { return BuildEffectTemplate(s, def, art.get()); },
                     def.poolSize});
  });
  return pools;
}

std::vector<Pool> LoadTextPools() {
  std::vector<Pool> pools;
  TemplateJson::ForEach(TEXTS_FILE, "texts", [&pools](const TemplateJson& json) {
    const FloatingTextDef def = FloatingTextDef::FromJson(json);
    engine::AnimatorControllerRef animation = MakeFloatingTextAnimation(def);
    pools.push_back(
        {def.tag, [def, animation](engine::Scene& s) { return BuildFloatingTextTemplate(s, def, animation); },
         def.poolSize});
  });
  return pools;
}

BulletPooler* BuildBulletPooler(engine::Scene& scene) {
  auto* pooler = scene.CreateObject("BulletPooler")->AddComponent<BulletPooler>();
  pooler->pools = LoadBulletPools();
  return pooler;
}

EffectPooler* BuildEffectPooler(engine::Scene& scene) {
  auto* pooler = scene.CreateObject("EffectPooler")->AddComponent<EffectPooler>();
  pooler->pools = LoadEffectPools();
  return pooler;
}

UIPooler* BuildUIPooler(engine::Scene& scene) {
  auto* pooler = scene.CreateObject("UIPooler")->AddComponent<UIPooler>();
  pooler->pools = LoadTextPools();
  return pooler;
}

engine::GameObject* BuildWorldCanvas(engine::Scene& scene) {
  const nlohmann::json& json = LoadJson(TEXTS_FILE);
  const auto canvas = json.find("canvas");
  // Without a canvas key the overload without a def builds the canvas; a key that is present but
  // not an object is an error, not a reason to fall back.
  if (canvas == json.end()) return BuildCanvasWorld(scene);
  if (!canvas->is_object()) throw std::runtime_error(std::string(TEXTS_FILE) + " canvas must be an object");
  return BuildCanvasWorld(
      scene, WorldCanvasDef::FromJson(TemplateJson(*canvas, std::string(TEXTS_FILE) + " canvas")));
}

}  // namespace content
