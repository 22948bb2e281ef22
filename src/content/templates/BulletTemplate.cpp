/*
 * Turns a bullet's JSON values into a ready scene object. FromJson fills a BulletDef,
 * BulletPicture draws the look it names, and BuildBulletTemplate combines the picture with a
 * gravity-free body, a trigger box and a controller. The drawing and the box share one convention:
 * the bullet's head is at the origin and its tail stretches towards negative x.
 */
#include "content/templates/BulletTemplate.h"

#include <memory>

#include "content/templates/TemplateJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BulletController.h"
#include "weapons/PowerBulletController.h"

namespace content {

BulletDef BulletDef::FromJson(const TemplateJson& json) {
  BulletDef def;
  // Each reader gets the field's current value as its fallback, so the defaults are stated once,
  // in BulletDef.
  def.tag = json.String("tag", def.tag);
  def.poolSize = json.Count("poolSize", def.poolSize);
  def.speed = json.Float("speed", def.speed);
  def.aliveDuration = json.Float("aliveDuration", def.aliveDuration);
  def.isMachineBullet = json.Bool("isMachineBullet", def.isMachineBullet);
  def.isShotgunBullet = json.Bool("isShotgunBullet", def.isShotgunBullet);
  def.isPowerBullet = json.Bool("isPowerBullet", def.isPowerBullet);
  def.look = json.String("look", def.look);
  def.length = json.Float("length", def.length);
  def.width = json.Float("width", def.width);
  def.color = json.Color("color", def.color);
  def.glowColor = json.Color("glowColor", def.glowColor);
  def.colliderSize = json.Vec2("colliderSize", def.colliderSize);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

engine::PictureRef BulletPicture(const BulletDef& def) {
  auto picture = std::make_shared<engine::Picture>(def.tag);
  engine::Color faded = def.color;
  // Scales the colour's own alpha, so an opaque bullet gets a tail at 0.35 and a half-transparent
  // one at 0.175.
  faded.a *= 0.35f;
  if (def.look == "pellets") {
    // Five pellets in a loose cone, the leading one brightest.
    const engine::Vector2 pellets[] = {
        {0.f, 0.f}, {-0.4f, 0.6f}, {-0.4f, -0.6f}, {-0.8f, 0.25f}, {-0.8f, -0.3f}};
    for (const engine::Vector2 p : pellets) {
      // The spread is scaled by length, and halved across the flight: at length 1 the pellet
      // {-0.4, 0.6} lands at (-0.4, 0.3).
      const engine::Vector2 at{p.x * def.length, p.y * def.length * 0.5f};
      picture->Line(at, at - engine::Vector2{def.width * 3.f, 0.f}, def.width, faded);
      picture->Circle(at, def.width, def.color);
    }
  } else if (def.look == "orb") {
    // Layered from the faint tail and halo to the solid ball and its small glowing core, all
    // centred on the head.
    picture->Line({-def.length, 0.f}, {0.f, 0.f}, def.width * 1.4f, faded);
    picture->Circle({0.f, 0.f}, def.width * 1.6f, faded);
    picture->Circle({0.f, 0.f}, def.width, def.color);
    picture->Circle({0.f, 0.f}, def.width * 0.5f, def.glowColor);
  } else {
    // Any look other than the two above ends here as a plain streak: faint over its full length,
    // solid over the front 40 percent.
    picture->Line({-def.length, 0.f}, {0.f, 0.f}, def.width, faded);
    picture->Line({-def.length * 0.4f, 0.f}, {0.f, 0.f}, def.width, def.color);
    picture->Circle({0.f, 0.f}, def.width * 0.6f, def.glowColor);
  }
  return picture;
}

engine::GameObject* BuildBulletTemplate(engine::Scene& scene, const BulletDef& def,
                                        const engine::PictureRef& picture) {
  engine::GameObject* bullet = scene.CreateObject(def.tag);
  bullet->tag = "Bullet";
  // A picture passed in is used as it is, so several templates can share one; a null one is drawn
  // from def.
  bullet->AddComponent<engine::SpriteRenderer>(picture ? picture : BulletPicture(def), def.sortingOrder);
  auto* body = bullet->AddComponent<engine::Rigidbody2D>();
  // Without gravity the bullet keeps a straight path.
  body->SetGravityScale(0.f);
  body->SetFreezeRotation(true);
  auto* trigger = bullet->AddComponent<engine::BoxCollider2D>(def.colliderSize);
  trigger->SetTrigger(true);
  // The box trails the head, as the streak does.
  trigger->SetOffset({-def.colliderSize.x * 0.5f + def.width, 0.f});
  // Exactly one controller is added. The power variant is held through the base type, so the
  // shared settings below are written once for both.
  BulletController* controller = def.isPowerBullet ? bullet->AddComponent<PowerBulletController>()
                                                   : bullet->AddComponent<BulletController>();
  controller->speed = def.speed;
  controller->aliveDuration = def.aliveDuration;
  controller->isMachineBullet = def.isMachineBullet;
  controller->isShotgunBullet = def.isShotgunBullet;
  return bullet;
}

}  // namespace content
