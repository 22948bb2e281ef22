#pragma once
// The stickgirl at the side of the battlefield: she blows a soap bubble now and then while the level
// runs, cries and brings out a flag when the stickman dies, and when the last wave is beaten shoots
// a firework rocket and throws confetti by the stars the level earned.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "level/LevelCompanion.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class StickgirlController final : public engine::Behaviour,
                                  public engine::SceneInstance<StickgirlController>,
                                  public LevelCompanion {
 public:
  // Animator parameters and the flag's state.
  static constexpr const char* IS_BLOWING = "isBlowing";
  static constexpr const char* IS_BRINGING_OUT_FIREWORK = "isBringingOutFireWork";
  static constexpr const char* IS_BRINGING_OUT_FLAG = "isBringingOutFlag";
  static constexpr const char* IS_BRING_OUT_FLAG = "isBringOutFlag";
  static constexpr const char* BRING_OUT_FLAG_STATE = "BringOutFlag";
  // Seconds to the first bubble, and between the end of one and the next.
  static constexpr float FIRST_BLOW_MIN_DELAY = 10.f;
  static constexpr float FIRST_BLOW_MAX_DELAY = 15.f;
  static constexpr float NEXT_BLOW_MIN_DELAY = 15.f;
  static constexpr float NEXT_BLOW_MAX_DELAY = 20.f;
  static constexpr float SPAWN_BUBBLE_DELAY = 0.4f;   // into the blow, when the bubble leaves
  static constexpr float SHOW_CONFETTIS_DELAY = 1.f;  // after the rocket leaves
  static constexpr float HIDE_CONFETTIS_DELAY = 15.f;

  // Scene data.
  engine::Animator* animator = nullptr;
  engine::Transform* blowPos = nullptr;        // where bubbles appear
  engine::Transform* fireworkPos = nullptr;    // where the rocket starts
  engine::SpriteRenderer* eyesOpen = nullptr;  // her normal eyes
  engine::GameObject* eyesHeart = nullptr;     // heart eyes, hidden at first
  engine::GameObject* tears = nullptr;         // hidden at first
  engine::GameObject* confettis = nullptr;     // its first three children are confetti effects

  // Run-time state.
  bool isBlowing = false;
  float blowTime = 0.f;  // game time the bubble started
  float blowDuration = 1.3f;
  bool isShootingFirework = false;
  float shootFirewokTime = 0.f;  // game time the firework started
  float shootFirewokDuration = 0.7f;
  bool hasShotFirework = false;  // the level is won: no more bubbles

  void Awake() override {
    RegisterInstance(this);
    JoinLevel(Role::CHEERER, *this);
  }
  void Start() override { Init(); }
  void Update() override;

  void Init();
  // A bubble: 1.3 seconds of blowing, the bubble leaving 0.4 seconds in.
  void Blow();
  void SpawnBubble();
  // The level is won: 0.7 seconds of bringing out the firework, then the rocket and the confetti.
  void ShootFirework();
  void SpawnFireworkRocket();
  // 3 stars: confetti 0, 1 and 2; 2 stars: 1 and 2; 1 star: 0; all hidden 15 seconds later.
  void ShowConfettis();
  void HideConfettis();
  // The stickman died: tears and the flag.
  void SetLost();
  // He was revived.
  void ResetValues();
  void OnHeroRevived() override { ResetValues(); }
  void OnLevelCompleted() override { ShootFirework(); }
  // Ends the flag's own flag once its animation has played through (for the animation to call).
  void CheckEndBringOutFlag();

 private:
  float Now() const;
  void SetBool(const char* name, bool value);
  void ScheduleBlow(float minDelay, float maxDelay);
};
