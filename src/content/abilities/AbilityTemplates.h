#pragma once
// The ability objects the pools copy. Each is inactive until spawned, and shares its pictures and
// animations with the other copies of its template.
//
//   Grenade     tag "Grenade": dynamic body, solid circle, GrenadeController, Animator (the fuse)
//     Art, Spark
//   Mine        dynamic body, solid box on its base, MineController, Animator (bool "isGround")
//     Art/Light, Shadow
//   <Explosion> weightless dynamic body, circle trigger, ExplosionController, Animator
//     Art
//   SUV         dynamic body, solid hull box, SUVController, Animator (bool "isRunning")
//     Shadow, Body (trigger tagged "SUV")/Seat, Body/Gun, LeftWheel, RightWheel, Arrow

#include "content/abilities/AbilityDefs.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// What every copy of one ability template shares.
struct AbilityArt {
  engine::PictureRef picture;  // the body
  engine::PictureRef detail;   // the grenade's spark, the mine's light, the SUV's wheel
  engine::PictureRef gun;      // the SUV's mounted gun
  engine::PictureRef arrow;    // the SUV's boarding arrow
  engine::PictureRef shadow;
  engine::AnimatorControllerRef controller;
};

AbilityArt MakeGrenadeArt(const GrenadeDef& def);
AbilityArt MakeMineArt(const MineDef& def);
AbilityArt MakeSUVArt(const SUVDef& def);
// The solid parts go on layer; each builds its art when none is given.
engine::GameObject* BuildGrenadeTemplate(engine::Scene& scene, const GrenadeDef& def, int layer,
                                         const AbilityArt* art = nullptr);
engine::GameObject* BuildMineTemplate(engine::Scene& scene, const MineDef& def, int layer,
                                      const AbilityArt* art = nullptr);
engine::GameObject* BuildSUVTemplate(engine::Scene& scene, const SUVDef& def, int layer,
                                     const AbilityArt* art = nullptr);
// An explosion named after its tag; its look is an effect's.
engine::GameObject* BuildExplosionTemplate(engine::Scene& scene, const ExplosionDef& def,
                                           const EffectArt* art = nullptr);

}  // namespace content
