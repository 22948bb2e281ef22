#pragma once
// The bullets of the bullet pooler: a glowing streak (or a spray of pellets, or a power orb) on a
// trigger that flies on a weightless dynamic body, so that it meets kinematic and static colliders.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TemplateJson;

struct BulletDef {
  std::string tag = "small bullet 1";  // pool tag and object name
  int poolSize = 20;
  float speed = 20.f;         // world units per second
  float aliveDuration = 2.f;  // outlives a flight across the ±10.5 play area
  bool isMachineBullet = false;
  bool isShotgunBullet = false;
  bool isPowerBullet = false;  // flies with the power bullet's damage rule
  // Looks: "streak" (a line with a bright head), "pellets" (a spray of dots), "orb" (a glowing ball).
  std::string look = "streak";
  float length = 0.35f;  // of the streak behind the head, or the spread of the pellets
  float width = 0.05f;   // of the streak, or a pellet's or the orb's radius
  engine::Color color = engine::Color::Bytes(255, 214, 90);
  engine::Color glowColor = engine::Color::Bytes(255, 250, 220);
  // The trigger box, long along the flight so that a frame's step cannot skip a thin target.
  engine::Vector2 colliderSize{0.5f, 0.12f};
  int sortingOrder = 150;

  static BulletDef FromJson(const TemplateJson& json);
};

// The bullet's picture (shared by every copy of one template).
engine::PictureRef BulletPicture(const BulletDef& def);
// One bullet named after its tag, tagged "Bullet", inactive until spawned by its pool.
engine::GameObject* BuildBulletTemplate(engine::Scene& scene, const BulletDef& def,
                                        const engine::PictureRef& picture = nullptr);

}  // namespace content
