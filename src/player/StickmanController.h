#pragma once
// The player character: walks, jumps, keeps his health and magic, takes hits, dies and revives,
// wears the timed states his pick-ups give, collects what lies on the ground and gains levels.
// A facade: each job is a part of its own (movement, vitals, wallet, experience, wearables, machine
// form, SUV ride, wings, defence and damage boosts, power arms, pick-ups); the operations below
// forward to them, and the fields are the stickman's state, which the parts read and set.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Time.h"
#include "level/LevelHero.h"
#include "player/StickmanDamageBoost.h"
#include "player/StickmanDefenseBoost.h"
#include "player/StickmanExperience.h"
#include "player/StickmanMachineForm.h"
#include "player/StickmanMovement.h"
#include "player/StickmanPickUps.h"
#include "player/StickmanPowerArms.h"
#include "player/StickmanSUVRide.h"
#include "player/StickmanVitals.h"
#include "player/StickmanWallet.h"
#include "player/StickmanWearables.h"
#include "player/StickmanWings.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Image;
class Rigidbody2D;
class Text;
class Transform;
struct Collision2D;
}  // namespace engine

class StickmanController final : public engine::Behaviour,
                                 public engine::SceneInstance<StickmanController>,
                                 public LevelHero {
 public:
  // Walking limits and jump impulses, at home and in a level.
  static constexpr float HOME_POS_X_LIMIT = 14.5f;
  static constexpr float LEVEL_POS_X_LIMIT = 10.5f;
  // Scale of the bars' canvas over the head (negated when facing left so the bars stay readable).
  static constexpr float CANVAS_SCALE = 0.03f;
  // Where the bars sit over the head, and over the machine.
  static constexpr engine::Vector2 CANVAS_POS{-0.06f, 2.03f};
  static constexpr engine::Vector2 MACHINE_CANVAS_POS{-0.06f, 3.9f};
  // Seconds from the jump request to the take-off (the crouch of the jump animation).
  static constexpr float JUMP_DELAY = 0.215f;
  // Falling faster than this ends the rising part of a jump.
  static constexpr float FALLING_SPEED = -0.01f;
  // Floating texts and effects over the stickman sit this much above his position.
  static constexpr float TEXT_HEIGHT = 0.8f;
  // Landing smoke sits this much below it.
  static constexpr float SMOKE_DEPTH = 0.7f;
  static constexpr float BOOST_DURATION = 20.f;  // wings, defence, damage and SUV
  static constexpr float WINGS_GRAVITY_SCALE = 0.48f;
  static constexpr float DEFENSE_CAP = 0.6f;
  static constexpr float MACHINE_DEFENSE = 0.3f;
  static constexpr float MACHINE_SPEED_DIVISOR = 1.7f;
  static constexpr float REVIVE_HEALTH_SHARE = 0.6f;
  static constexpr float LEVEL_UP_LIGHT_DURATION = 2.f;
  // The floating text of a level-up, over his head.
  static constexpr const char* LEVEL_UP_TEXT_TAG = "TextLevelUp";
  static constexpr const char* LEVEL_UP_TEXT = "LEVEL UP";
  static constexpr float LEVEL_UP_TEXT_HEIGHT = 2.1f;
  static constexpr float MUSCULAR_ARMS_DURATION = 5.f;
  // While riding the SUV the stickman sits smaller, his lower legs behind the car body.
  static constexpr engine::Vector3 SUV_SEAT_SCALE{0.68f, 0.68f, 1.f};
  static constexpr int SUV_LOWER_LEG_ORDER = -1997;
  static constexpr int LOWER_LEG_ORDER = 109;
  static constexpr float BALL_KICK_IMPULSE = 5.f;

  // Scene data.
  engine::Animator* animator = nullptr;    // the body's animations
  engine::GameObject* stickman = nullptr;  // the visible body, hidden in machine form
  engine::GameObject* machine = nullptr;
  engine::GameObject* machineRightGun = nullptr;
  engine::GameObject* machineLeftGun = nullptr;
  engine::Rigidbody2D* rigidBody = nullptr;
  engine::Transform* canvas = nullptr;  // the small world canvas over the head
  engine::Image* healthBar = nullptr;
  engine::Image* reloadBar = nullptr;  // filled by the gun arm, not here
  engine::Image* UIHealthBar = nullptr;
  engine::Image* UIMagicBar = nullptr;
  engine::Image* UIExpBar = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;
  engine::GameObject* resurrectionLight = nullptr;  // the level-up glow
  engine::GameObject* auraProtection = nullptr;
  engine::GameObject* wings = nullptr;  // with its own animator, bool "isFlying"
  engine::GameObject* shield = nullptr;
  engine::GameObject* lowerLeftLeg = nullptr;  // with sprites whose order changes in the SUV
  engine::GameObject* lowerRightLeg = nullptr;
  engine::GameObject* shadow = nullptr;
  // One child per wearable, named after its item.
  engine::GameObject* helmets = nullptr;
  engine::GameObject* backHelmets = nullptr;  // the same helmets seen from behind
  engine::GameObject* armors = nullptr;
  engine::GameObject* backpacks = nullptr;
  engine::GameObject* muscularArms = nullptr;  // the power arms

  // Run-time state, by the part that keeps it.
  engine::Transform* worldCanvas = nullptr;  // parent of the floating texts
  // Movement.
  float speed = 0.f;  // walking speed, world units per second
  float minPosX = -LEVEL_POS_X_LIMIT;
  float maxPosX = LEVEL_POS_X_LIMIT;
  float localScaleX = 1.f;  // the body's horizontal scale facing right
  bool isFacingRight = true;
  bool canMove = true;  // false between a jump request and its take-off
  bool isRunning = false;
  bool isGround = true;
  bool isJumping = false;  // in the rising part of a jump
  float jumpForce = 0.f;
  bool isMovingLeft = false;
  bool isMovingRight = false;
  bool isButtonDoubleClicked = false;  // a jump was asked for
  // Vitals.
  float health = 0.f;
  float startHealth = 0.f;
  float healthRegenTime = 0.f;  // game time of the next regeneration tick
  float healthRegenDuration = 0.f;
  float healthRegenAmount = 1.f;
  float magic = 0.f;
  float startMagic = 0.f;
  float magicRegenTime = 0.f;
  float magicRegenDuration = 0.f;
  float magicRegenAmount = 1.f;
  float dodgeBonus = 0.f;  // chance that a hit misses
  float defense = 0.f;     // fraction of a hit removed
  bool isDead = false;
  bool isProtected = false;
  float protectDuration = 6.f;
  // Wallet and experience.
  int level = 1;
  int totalCoins = 0;
  int totalBrains = 0;
  float exp = 0.f;
  float levelExp = 0.f;   // experience that finishes the current level
  float expBonus = 0.f;   // fraction added to every experience gain
  float goldBonus = 0.f;  // fraction added to every coin
  // The timed states.
  engine::Animator* wingsAnimator = nullptr;
  bool isUsingWings = false;
  engine::GameObject* electricAir = nullptr;  // the damage-boost effect, while it lasts
  float damageBoost = 0.f;                    // extra damage fraction while the damage boost lasts
  engine::GameObject* suv = nullptr;          // the SUV being ridden
  bool isUsingSUV = false;
  // Machine form.
  engine::Animator* machineAnimator = nullptr;  // only in a level
  bool isTransformedToMachine = false;
  float machineTransformDuration = 20.f;
  float machineResetTime = 0.f;  // game time at which the machine form ends
  bool isMachineReset = false;   // the machine form's end has been handled

  void Awake() override {
    RegisterInstance(this);
    RegisterHero(*this);
    pickUps_.Reserve();
  }
  void Start() override { Init(); }
  void Update() override;
  // Pick-ups: each is taken when it first touches the stickman, whichever of his colliders it meets.
  void OnTriggerEnter2D(engine::Collider2D* other) override { pickUps_.OnTriggerEnter(other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { pickUps_.OnTriggerExit(other); }
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Set-up from the record and the derived stats, once at start.
  void Init();
  // In the home scene (no level is played); the walking limits, the jump and the wearables differ.
  bool IsHome() const;
  // Game time, in seconds.
  float Now() const { return static_cast<float>(GetTime().time); }

  // Movement buttons: "left" or "right" held or let go; anything else changes nothing.
  void SetMove(std::string_view direction, bool value) { movement_.SetMove(direction, value); }
  // A double tap: asks for a jump while standing.
  void SetJump(bool value) { movement_.SetJump(value); }
  void StopMoving() override { movement_.StopMoving(); }

  // A hit from an enemy; dodged, reduced by the defence, ignored while dead or protected.
  void TakeDamage(float damage, engine::Vector3 hitPosition) { vitals_.TakeDamage(damage, hitPosition); }
  void MakeDead() { vitals_.MakeDead(); }
  // Back to life with 60 % of the health and a short protection; the machine form is dropped.
  void Revive() override;
  void ReduceMagicPoint(float amount) { vitals_.ReduceMagicPoint(amount); }
  void UpdateSpeed() { movement_.UpdateSpeed(); }

  bool GetDead() const override { return isDead; }
  float GetHealth() const override { return health; }
  float GetStartHealth() const override { return startHealth; }
  void SetTotalCoins(int coins) override { totalCoins = coins; }
  float GetCurrentMagic() const { return magic; }
  float GetDamageBoost() const { return damageBoost; }
  engine::GameObject* GetSUV() const { return suv; }
  bool IsTransformToMachine() const { return isTransformedToMachine; }

  // The take-off of a jump, JUMP_DELAY after the request.
  void Jump() { movement_.TakeOff(); }
  // Ends of the timed states, each scheduled when its state starts; never cancelled.
  void ResetProtect() { vitals_.ResetProtect(); }
  void ResetWings() { wings_.End(); }
  void ResetDefense() { defenseBoost_.End(); }
  void ResetDamageBoost() { damageBoost_.End(); }
  void ResetSUV() { suvRide_.GetOff(); }
  void HideResurrectionLight() { experience_.HideResurrectionLight(); }
  // Points the damage-boost effect at the muzzle of the gun in hand.
  void SetElectricAirPos() { damageBoost_.SetElectricAirPos(); }

  // Currencies and experience.
  void AddCoin(int value) { wallet_.AddCoin(value); }
  void AddBrain() { wallet_.AddBrain(); }
  void SpawnCoinsTaken(std::string_view type, int value, engine::Vector3 coinPos) {
    wallet_.SpawnCoinsTaken(type, value, coinPos);
  }
  void SpawnBrainTaken(engine::Vector3 brainPos) { wallet_.SpawnBrainTaken(brainPos); }
  void AddExp(float enemyExp) { experience_.AddExp(enemyExp); }
  // Rewards of the home scene, credited straight to the record.
  void AddDailyRewardCoin(int value) { wallet_.AddDailyRewardCoin(value); }
  void AddDailyRewardBrain(int value) { wallet_.AddDailyRewardBrain(value); }
  void AddDailyRewardExp(float value) { experience_.AddDailyRewardExp(value); }

  // The wearables of the equipped items.
  void LoadHelmet() { wearables_.LoadHelmet(); }
  void LoadArmor() { wearables_.LoadArmor(); }
  void LoadBackpack() { wearables_.LoadBackpack(); }

  // The war machine and the power arms.
  void TransformToMachine() { machine_.TransformToMachine(); }
  void TransformToStickman() { machine_.TransformToStickman(); }
  void CheckResetMachine() { machine_.CheckResetMachine(); }
  void ShowMuscularArms() { powerArms_.Show(); }
  void HideMuscularArms() { powerArms_.Hide(); }

 private:
  // Declared before the parts that hold them.
  StickmanPowerArms powerArms_{*this};
  StickmanWings wings_{*this};
  StickmanMachineForm machine_{*this};
  StickmanDefenseBoost defenseBoost_{*this};
  StickmanDamageBoost damageBoost_{*this};
  StickmanSUVRide suvRide_{*this};
  StickmanWallet wallet_{*this};
  StickmanExperience experience_{*this};
  StickmanVitals vitals_{*this, machine_, powerArms_};
  StickmanMovement movement_{*this, machine_, wings_};
  StickmanWearables wearables_{*this};
  StickmanPickUps pickUps_{*this, {wallet_, vitals_, wings_, defenseBoost_, damageBoost_, suvRide_}};
};

// Asked a few times every frame by the movement and the vitals: inline where they are compiled.
inline engine::Animator* StickmanMachineForm::ActiveAnimator() const {
  return controller_.isTransformedToMachine ? controller_.machineAnimator : controller_.animator;
}
