// A scene's roster of live sprites holds exactly the sprites a walk over every object would find
// live, in the walk's order, however sprites came, went and moved between scenes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "TestWorld.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteRoster.h"

namespace {

using engine::SpriteRenderer;

// "object.n" for the n-th sprite of its object.
std::string NameOf(const SpriteRenderer& sprite) {
  int n = 0;
  for (const auto& component : sprite.gameObject->Components()) {
    if (component.get() == &sprite) break;
    const engine::Component& other = *component;
    if (typeid(other) == typeid(SpriteRenderer)) ++n;
  }
  return sprite.gameObject->name + "." + std::to_string(n);
}

std::vector<std::string> OnTheRoster(const engine::Scene& scene) {
  std::vector<std::string> names;
  for (const engine::SpriteRoster::Entry& entry : scene.LiveSprites().Live())
    names.push_back(NameOf(*entry.sprite));
  return names;
}

// Every object of the scene, every component of each, in order: the live sprites.
std::vector<std::string> FoundByAWalk(const engine::Scene& scene) {
  std::vector<std::string> names;
  for (const auto& object : scene.Objects()) {
    for (const auto& owned : object->Components()) {
      const engine::Component& component = *owned;
      if (typeid(component) == typeid(SpriteRenderer) && component.IsActiveAndEnabled())
        names.push_back(NameOf(static_cast<const SpriteRenderer&>(component)));
    }
  }
  return names;
}

class SpriteRosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture = std::make_shared<engine::Picture>("dot");
    world.Load(1, [this](engine::Scene& scene) {
      first = Sprite(scene, "First");
      twice = Sprite(scene, "Twice");
      twice->AddComponent<SpriteRenderer>(picture);
      waiting = Sprite(scene, "Waiting");
      waiting->SetActive(false);
      parent = scene.CreateObject("Parent");
      Sprite(scene, "Child", parent);
      off = Sprite(scene, "Off");
      off->GetComponent<SpriteRenderer>()->SetEnabled(false);
      Sprite(scene, "Last");
    });
  }
  engine::GameObject* Sprite(engine::Scene& scene, const char* name, engine::GameObject* under = nullptr) {
    engine::GameObject* object = scene.CreateObject(name, under ? under->transform : nullptr);
    object->AddComponent<SpriteRenderer>(picture);
    return object;
  }
  void ExpectBothScenesWalked() {
    engine::Scene& persistent = world.Engine().sceneManager.PersistentScene();
    EXPECT_EQ(OnTheRoster(world.Scene()), FoundByAWalk(world.Scene()));
    EXPECT_EQ(OnTheRoster(persistent), FoundByAWalk(persistent));
  }

  TestWorld world;
  engine::PictureRef picture;
  engine::GameObject* first = nullptr;
  engine::GameObject* twice = nullptr;
  engine::GameObject* waiting = nullptr;
  engine::GameObject* parent = nullptr;
  engine::GameObject* off = nullptr;
};

TEST_F(SpriteRosterTest, ItHoldsTheLiveSpritesInTheScenesOrderAsTheyComeGoAndMove) {
  world.Frames(1);
  EXPECT_EQ(OnTheRoster(world.Scene()),
            (std::vector<std::string>{"First.0", "Twice.0", "Twice.1", "Child.0", "Last.0"}));

  // Pooled things waking and going to sleep, a sprite switched on and one off.
  waiting->SetActive(true);
  parent->SetActive(false);
  off->GetComponent<SpriteRenderer>()->SetEnabled(true);
  twice->GetComponent<SpriteRenderer>()->SetEnabled(false);
  ExpectBothScenesWalked();
  EXPECT_EQ(OnTheRoster(world.Scene()),
            (std::vector<std::string>{"First.0", "Twice.1", "Waiting.0", "Off.0", "Last.0"}));

  // A sprite added to a live object, an object made in play, one destroyed, one kept across loads.
  first->AddComponent<SpriteRenderer>(picture);
  Sprite(world.Scene(), "New");
  world.Frames(1);
  world.Scene().Destroy(waiting);
  world.Engine().sceneManager.DontDestroyOnLoad(twice);
  twice->GetComponent<SpriteRenderer>()->SetEnabled(true);
  ExpectBothScenesWalked();
  EXPECT_EQ(OnTheRoster(world.Engine().sceneManager.PersistentScene()),
            (std::vector<std::string>{"Twice.0", "Twice.1"}));
  parent->SetActive(true);
  world.Frames(1);
  ExpectBothScenesWalked();

  // The kept object outlives the scene; the next scene starts its own roster.
  world.Load(2, [this](engine::Scene& scene) { Sprite(scene, "Next"); });
  world.Frames(1);
  ExpectBothScenesWalked();
  EXPECT_EQ(OnTheRoster(world.Scene()), (std::vector<std::string>{"Next.0"}));
}

}  // namespace
