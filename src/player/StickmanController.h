#pragma once
// The player character: walks, jumps, keeps his health and magic, takes hits, dies and revives,
// wears the timed states his pick-ups give, collects what lies on the ground and gains levels.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "level/LevelHero.h"
#include "state/ITEM_TYPE.h"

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

  // Run-time state.
  engine::Transform* worldCanvas = nullptr;  // parent of the floating texts
  engine::Animator* wingsAnimator = nullptr;
  engine::Animator* machineAnimator = nullptr;  // only in a level
  engine::GameObject* electricAir = nullptr;    // the damage-boost effect, while it lasts
  engine::GameObject* suv = nullptr;            // the SUV being ridden
  int level = 1;
  int totalCoins = 0;
  int totalBrains = 0;
  float exp = 0.f;
  float levelExp = 0.f;  // experience that finishes the current level
  float expBonus = 0.f;  // fraction added to every experience gain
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
  float goldBonus = 0.f;    // fraction added to every coin
  float dodgeBonus = 0.f;   // chance that a hit misses
  float speed = 0.f;        // walking speed, world units per second
  float defense = 0.f;      // fraction of a hit removed
  float damageBoost = 0.f;  // extra damage fraction while the damage boost lasts
  float minPosX = -LEVEL_POS_X_LIMIT;
  float maxPosX = LEVEL_POS_X_LIMIT;
  float localScaleX = 1.f;  // the body's horizontal scale facing right
  bool isFacingRight = true;
  bool canMove = true;  // false between a jump request and its take-off
  bool isRunning = false;
  bool isGround = true;
  bool isJumping = false;  // in the rising part of a jump
  float jumpForce = 0.f;
  bool isDead = false;
  bool isProtected = false;
  float protectDuration = 6.f;
  bool isUsingWings = false;
  bool isUsingSUV = false;
  bool isTransformedToMachine = false;
  float machineTransformDuration = 20.f;
  float machineResetTime = 0.f;  // game time at which the machine form ends
  bool isMachineReset = false;   // the machine form's end has been handled
  bool isMovingLeft = false;
  bool isMovingRight = false;
  bool isButtonDoubleClicked = false;  // a jump was asked for

  void Awake() override {
    RegisterInstance(this);
    RegisterHero(*this);
    touching_.reserve(TOUCHING_CAPACITY);  // a crowd of zombies and drops adds none in play
  }
  void Start() override { Init(); }
  void Update() override;
  // Pick-ups: each is taken when it first touches the stickman, whichever of his colliders it meets.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Set-up from the record and the derived stats, once at start.
  void Init();

  // Movement buttons: "left" or "right" held or let go; anything else changes nothing.
  void SetMove(std::string_view direction, bool value);
  // A double tap: asks for a jump while standing.
  void SetJump(bool value);
  void StopMoving() override;

  // A hit from an enemy; dodged, reduced by the defence, ignored while dead or protected.
  void TakeDamage(float damage, engine::Vector3 hitPosition);
  void MakeDead();
  // Back to life with 60 % of the health and a short protection; the machine form is dropped.
  void Revive() override;
  void ReduceMagicPoint(float amount);
  void UpdateSpeed();

  bool GetDead() const override { return isDead; }
  float GetHealth() const override { return health; }
  float GetStartHealth() const override { return startHealth; }
  void SetTotalCoins(int coins) override { totalCoins = coins; }
  float GetCurrentMagic() const { return magic; }
  float GetDamageBoost() const { return damageBoost; }
  engine::GameObject* GetSUV() const { return suv; }
  bool IsTransformToMachine() const { return isTransformedToMachine; }

  // The take-off of a jump, JUMP_DELAY after the request.
  void Jump();
  // Ends of the timed states, each scheduled when its state starts; never cancelled.
  void ResetProtect();
  void ResetWings();
  void ResetDefense();
  void ResetDamageBoost();
  void ResetSUV();
  void HideResurrectionLight();
  // Points the damage-boost effect at the muzzle of the gun in hand.
  void SetElectricAirPos();

  // Currencies and experience.
  void AddCoin(int value);
  void AddBrain();
  void SpawnCoinsTaken(std::string_view type, int value, engine::Vector3 coinPos);
  void SpawnBrainTaken(engine::Vector3 brainPos);
  void AddExp(float enemyExp);
  // Rewards of the home scene, credited straight to the record.
  void AddDailyRewardCoin(int value);
  void AddDailyRewardBrain(int value);
  void AddDailyRewardExp(float value);

  // The wearables of the equipped items.
  void LoadHelmet();
  void LoadArmor();
  void LoadBackpack();

  // The war machine and the power arms.
  void TransformToMachine();
  void TransformToStickman();
  void CheckResetMachine();
  void ShowMuscularArms();
  void HideMuscularArms();

 private:
  bool IsHome() const;
  float Now() const;
  // The animator of the form in use: the machine's or the body's.
  engine::Animator* ActiveAnimator() const;
  void HandleMovement();
  void HandleJump();
  void RegenerateHealth();
  void RegenerateMagic();
  void ShowHealth();
  void ShowMagic();
  void ShowExp(float fill);
  void SetCanvasAnchoredPosition(engine::Vector2 position);
  void SetBodyFacing(bool facingRight);
  // Shows the one wearable of the equipped item of that kind (none when nothing is equipped).
  void LoadWearable(engine::GameObject* holder, engine::GameObject* backHolder, ITEM_TYPE itemType);

  // The timed states the pick-ups start.
  void StartWings();
  void StartDefenseBoost();
  void StartDamageBoost(engine::Vector3 pickUpPos);
  void BoardSUV(engine::Collider2D* trigger);
  void CollectCoin(engine::GameObject* coin, bool isPotOfGold);
  void CollectBrain(engine::GameObject* brain);
  void RefillHealth();
  // The level-up's glow and sound.
  void CelebrateLevelUp();
  // A supply item taken: it goes away with the pick-up sound.
  static void TakePickUp(engine::Collider2D* pickUp);

  // Counts the stickman's colliders a trigger overlaps; true when this is its first.
  bool BeginsTouching(const engine::Collider2D* other);

  static void PlaySound(std::string_view name);
  static void SpawnEffect(std::string_view tag, engine::Vector3 position);
  void SpawnText(std::string_view tag, std::string_view text, engine::Vector3 position) const;

  // Colliders touching the stickman's body or trigger, with how many of the two they touch.
  static constexpr std::size_t TOUCHING_CAPACITY = 128;
  std::vector<std::pair<const engine::Collider2D*, int>> touching_;
};
