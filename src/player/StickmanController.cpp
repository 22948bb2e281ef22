#include "player/StickmanController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "collectables/BrainController.h"
#include "collectables/CoinController.h"
#include "collectables/StickgirlController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "player/EquipmentManager.h"
#include "player/GunsManager.h"
#include "player/PowerArmsController.h"
#include "player/RightHandController.h"
#include "player/SUVController.h"
#include "pools/EffectPooler.h"
#include "pools/UIPooler.h"
#include "scenery/CanvasWorld.h"
#include "scenery/DamageBoostEffectController.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/StickmanConstant.h"

using engine::TextFormat;

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetBool(engine::Animator* animator, std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void SetFill(engine::Image* image, float fill) {
  if (image) image->SetFillAmount(fill);
}

void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void SetSortingOrder(engine::GameObject* object, int order) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

// The gun arm's object, shown and hidden with the stickman's form.
engine::GameObject* GunArm() {
  return RightHandController::Instance ? RightHandController::Instance->gameObject : nullptr;
}

void SetSwitchGunInteractable(bool interactable) {
  if (GunsManager::Instance && GunsManager::Instance->btnSwitchGun) {
    GunsManager::Instance->btnSwitchGun->SetInteractable(interactable);
  }
}

}  // namespace

void StickmanController::Init() {
  worldCanvas = CanvasWorld::Instance ? CanvasWorld::Instance->transform : nullptr;
  wingsAnimator = wings ? wings->GetComponent<engine::Animator>() : nullptr;
  if (!IsHome() && machine) machineAnimator = machine->GetComponent<engine::Animator>();

  electricAir = nullptr;
  suv = nullptr;
  localScaleX = transform->LocalScale().x;
  isFacingRight = true;
  canMove = true;
  isRunning = false;
  isGround = true;
  isJumping = false;
  isDead = false;
  isProtected = false;
  protectDuration = 6.f;
  isUsingWings = false;
  isUsingSUV = false;
  isTransformedToMachine = false;
  machineTransformDuration = 20.f;
  machineResetTime = 0.f;
  isMachineReset = false;
  isMovingLeft = false;
  isMovingRight = false;
  isButtonDoubleClicked = false;
  damageBoost = 0.f;
  healthRegenTime = 0.f;
  magicRegenTime = 0.f;
  healthRegenAmount = 1.f;
  magicRegenAmount = 1.f;

  const float limit = IsHome() ? HOME_POS_X_LIMIT : LEVEL_POS_X_LIMIT;
  minPosX = -limit;
  maxPosX = limit;
  jumpForce = IsHome() ? StickmanConstant::HOME_JUMP_FORCE : StickmanConstant::BASIC_JUMP_FORCE;

  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) {
    GetLog().Error("StickmanController: no GameInfoManager in the scene; the stickman keeps his defaults");
    return;
  }
  level = info->level;
  exp = info->exp;
  levelExp = info->GetCurrentLevelExp();
  ShowExp(exp / levelExp);
  SetText(textLevel, TextFormat::Format("{0}", level));
  totalCoins = info->totalCoins;
  totalBrains = info->totalBrains;
  SetText(textTotalCoins, TextFormat::Format("{0}", totalCoins));
  SetText(textTotalBrains, TextFormat::Format("{0}", totalBrains));

  if (IsHome() && LevelManager::Instance) LevelManager::Instance->HandleReceiveDailyMinerCoin();

  startHealth = health = info->GetCurrentHealth();
  ShowHealth();
  healthRegenDuration = info->GetCurrentHealthRegenDuration();
  startMagic = magic = info->GetCurrentMagic();
  ShowMagic();
  magicRegenDuration = info->GetCurrentMagicRegenDuration();
  if (EquipmentManager::Instance) EquipmentManager::Instance->SetEnable(magic);

  defense = info->GetCurrentDefense() + info->GetDefenseBoostByItem();
  goldBonus = info->GetCurrentGoldBonus();
  dodgeBonus = info->GetCurrentDodgeBonus() + info->GetDodgeBoostByItem();
  expBonus = info->GetCurrentExpBonus();
  UpdateSpeed();

  LoadHelmet();
  LoadArmor();
  LoadBackpack();
}

void StickmanController::Update() {
  const float verticalSpeed = rigidBody ? rigidBody->Velocity().y : 0.f;
  if (animator) animator->SetFloat("verticalSpeed", verticalSpeed);
  if (isJumping && verticalSpeed <= FALLING_SPEED) {
    isJumping = false;
    isButtonDoubleClicked = false;
    SetBool(animator, "isJumping", false);
  }

  if (isDead) {
    if (GetEngine().input.GetKeyDown(engine::Key::E)) {
      // In a level the loss ends with him, lost panel and all.
      if (LevelManager::Instance && LevelManager::Instance->level != 0) {
        LevelManager::Instance->ReviveByKey();
      } else {
        Revive();
      }
    }
    return;
  }
  if (!isUsingSUV) {
    HandleMovement();
    HandleJump();
  }
  RegenerateHealth();
  RegenerateMagic();
  CheckResetMachine();
}

void StickmanController::SetMove(std::string_view direction, bool value) {
  if (direction == "left") {
    isMovingLeft = value;
  } else if (direction == "right") {
    isMovingRight = value;
  }
}

void StickmanController::SetJump(bool value) {
  if (isGround && !isJumping) isButtonDoubleClicked = value;
}

void StickmanController::StopMoving() {
  isMovingLeft = false;
  isMovingRight = false;
}

void StickmanController::HandleMovement() {
  if (isMovingRight) {
    isRunning = true;
    SetBodyFacing(true);
    SetBool(ActiveAnimator(), "isRunning", true);
  }
  // Checked second, so that with both buttons held left wins the facing.
  if (isMovingLeft) {
    isRunning = true;
    SetBodyFacing(false);
    SetBool(ActiveAnimator(), "isRunning", true);
  }
  if ((!isMovingRight && isFacingRight) || (!isMovingLeft && !isFacingRight)) {
    isRunning = false;
    SetBool(ActiveAnimator(), "isRunning", false);
  }
  if (!isRunning || !canMove) return;

  engine::Vector3 position = transform->Position();
  if ((!isFacingRight && position.x <= minPosX) || (isFacingRight && position.x >= maxPosX)) return;
  const float stepSpeed = isTransformedToMachine ? speed / MACHINE_SPEED_DIVISOR : speed;
  position.x += (isFacingRight ? 1.f : -1.f) * stepSpeed * GetTime().deltaTime;
  transform->SetPosition(position);
}

void StickmanController::SetBodyFacing(bool facingRight) {
  isFacingRight = facingRight;
  const engine::Vector3 scale = transform->LocalScale();
  transform->SetLocalScale({facingRight ? localScaleX : -localScaleX, scale.y, scale.z});
  // The bars' canvas turns back against the body, so that they stay readable.
  if (canvas) canvas->SetLocalScale({facingRight ? CANVAS_SCALE : -CANVAS_SCALE, CANVAS_SCALE, CANVAS_SCALE});
}

void StickmanController::HandleJump() {
  if (!isButtonDoubleClicked || !isGround || isJumping || isTransformedToMachine) return;
  isJumping = true;
  canMove = false;
  SetBool(animator, "isJumping", true);
  Invoke(&StickmanController::Jump, JUMP_DELAY, "Jump");
}

void StickmanController::Jump() {
  canMove = true;
  isGround = false;
  SetActive(shadow, false);
  if (rigidBody) rigidBody->AddForce({0.f, jumpForce}, engine::ForceMode2D::IMPULSE);
  if (isUsingWings) SetBool(wingsAnimator, "isFlying", true);
  PlaySound("jump");
}

void StickmanController::RegenerateHealth() {
  if (Now() < healthRegenTime || health >= startHealth) return;
  health = std::min(health + healthRegenAmount, startHealth);
  ShowHealth();
  healthRegenTime = Now() + healthRegenDuration;
}

void StickmanController::RegenerateMagic() {
  if (Now() < magicRegenTime || magic >= startMagic) return;
  magic = std::min(magic + magicRegenAmount, startMagic);
  ShowMagic();
  magicRegenTime = Now() + magicRegenDuration;
  if (EquipmentManager::Instance) EquipmentManager::Instance->SetEnable(magic);
}

void StickmanController::TakeDamage(float damage, engine::Vector3 hitPosition) {
  if (isDead || isProtected) return;
  const engine::Vector3 textPos = transform->Position() + engine::Vector3{0.f, TEXT_HEIGHT, 0.f};
  if (GetRandom().Value() <= dodgeBonus) {
    SpawnText("TextMiss", "MISS", textPos);
    return;
  }
  const float effectiveDefense = isTransformedToMachine ? MACHINE_DEFENSE : defense;
  const float reduction = effectiveDefense * damage;
  const float taken = std::floor(damage - reduction);
  health = std::clamp(health - taken, 0.f, std::max(startHealth, 0.f));
  ShowHealth();
  SpawnText("TextDamage", TextFormat::ToText(taken), textPos);
  SpawnEffect("Blood", hitPosition);
  PlaySound("stickman hurt");
  if (health <= 0.f) MakeDead();
}

void StickmanController::MakeDead() {
  isDead = true;
  SetBool(ActiveAnimator(), "isDead", true);
  SetActive(wings, false);
  SetActive(shield, false);
  SetActive(electricAir, false);
  SetActive(shadow, false);
  HideMuscularArms();
  if (canvas) canvas->gameObject->SetActive(false);
  if (StickgirlController::Instance) StickgirlController::Instance->SetLost();
  if (LevelManager::Instance) LevelManager::Instance->SetLose();
  PlaySound("stickman death voice");
}

void StickmanController::Revive() {
  canMove = true;
  isRunning = false;
  isGround = true;
  isJumping = false;
  isDead = false;

  isProtected = true;
  SetActive(auraProtection, true);
  Invoke(&StickmanController::ResetProtect, protectDuration, "ResetProtect");

  // Halves go to the even neighbour: 91.5 gives 92, 94.5 gives 94.
  health = static_cast<float>(std::nearbyint(static_cast<double>(startHealth * REVIVE_HEALTH_SHARE)));
  ShowHealth();

  SetBool(animator, "isRunning", false);
  SetBool(animator, "isJumping", false);
  SetBool(animator, "isDead", false);
  if (isTransformedToMachine) {
    SetBool(machineAnimator, "isRunning", false);
    SetBool(machineAnimator, "isDead", false);
  }

  // The machine form goes without its shutdown effects.
  isTransformedToMachine = false;
  if (canvas) canvas->gameObject->SetActive(true);
  SetCanvasAnchoredPosition(CANVAS_POS);
  SetActive(stickman, true);
  SetActive(GunArm(), true);
  SetActive(shadow, true);
  SetActive(machine, false);
  SetActive(machineRightGun, false);
  SetActive(machineLeftGun, false);
}

void StickmanController::ReduceMagicPoint(float amount) {
  magic = std::max(magic - amount, 0.f);
  ShowMagic();
  if (EquipmentManager::Instance) EquipmentManager::Instance->SetEnable(magic);
}

void StickmanController::UpdateSpeed() {
  if (const GameInfoManager* info = GameInfoManager::Instance) {
    speed = info->GetCurrentSpeed() + info->GetSpeedBoostByItem();
  }
}

void StickmanController::ResetProtect() {
  isProtected = false;
  SetActive(auraProtection, false);
}

void StickmanController::StartWings() {
  isUsingWings = true;
  SetActive(wings, true);
  if (rigidBody) rigidBody->SetGravityScale(WINGS_GRAVITY_SCALE);
  Invoke(&StickmanController::ResetWings, BOOST_DURATION, "ResetWings");
}

void StickmanController::ResetWings() {
  isUsingWings = false;
  SetActive(wings, false);
  if (rigidBody) rigidBody->SetGravityScale(1.f);
}

void StickmanController::StartDefenseBoost() {
  defense = std::min(defense + StickmanConstant::DEFENSE_PICK_UP_BOOST, DEFENSE_CAP);
  SetActive(shield, true);
  Invoke(&StickmanController::ResetDefense, BOOST_DURATION, "ResetDefense");
}

void StickmanController::ResetDefense() {
  defense = std::max(defense - StickmanConstant::DEFENSE_PICK_UP_BOOST, 0.f);
  SetActive(shield, false);
}

void StickmanController::StartDamageBoost(engine::Vector3 pickUpPos) {
  damageBoost = StickmanConstant::DAMAGE_PICK_UP_BOOST;
  Invoke(&StickmanController::ResetDamageBoost, BOOST_DURATION, "ResetDamageBoost");
  SpawnEffect("Smiley", pickUpPos);
  electricAir = EffectPooler::Instance
                    ? EffectPooler::Instance->SpawnFromPool("ElectricAir", pickUpPos, {}, 1.f)
                    : nullptr;
  SetElectricAirPos();
}

void StickmanController::ResetDamageBoost() {
  damageBoost = 0.f;
  electricAir = nullptr;
}

void StickmanController::SetElectricAirPos() {
  if (!electricAir || !RightHandController::Instance) return;
  if (auto* effect = electricAir->GetComponent<DamageBoostEffectController>()) {
    effect->SetTarget(RightHandController::Instance->bulletPos);
  }
}

void StickmanController::BoardSUV(engine::Collider2D* trigger) {
  isUsingSUV = true;
  isRunning = false;
  SetBool(animator, "isUsingSUV", true);
  SetBool(animator, "isJumping", false);
  SetBool(animator, "isRunning", false);

  engine::Transform* root = trigger->transform->Parent();
  suv = root ? root->gameObject : trigger->gameObject;
  SUVController* car = suv->GetComponent<SUVController>();
  if (car && car->controlPos) transform->SetPosition(car->controlPos->Position());
  if (car && car->body) transform->SetParent(car->body, true);
  transform->SetLocalScale(SUV_SEAT_SCALE);
  SetSortingOrder(lowerLeftLeg, SUV_LOWER_LEG_ORDER);
  SetSortingOrder(lowerRightLeg, SUV_LOWER_LEG_ORDER);
  if (rigidBody) {
    rigidBody->SetVelocity({});
    rigidBody->SetType(engine::BodyType::KINEMATIC);
  }
  if (RightHandController::Instance) RightHandController::Instance->SwitchToSUV();
  trigger->SetEnabled(false);
  if (car) car->SetControl();
  SetActive(shadow, false);
  Invoke(&StickmanController::ResetSUV, BOOST_DURATION, "ResetSUV");
  PlaySound("pick up item");
}

void StickmanController::ResetSUV() {
  isUsingSUV = false;
  SetBool(animator, "isUsingSUV", false);
  if (suv) {
    if (const SUVController* car = suv->GetComponent<SUVController>()) isRunning = car->isRunning;
    SetBool(animator, "isRunning", isRunning);
  }
  transform->SetParent(nullptr, true);
  if (rigidBody) rigidBody->SetType(engine::BodyType::DYNAMIC);
  SetSortingOrder(lowerLeftLeg, LOWER_LEG_ORDER);
  SetSortingOrder(lowerRightLeg, LOWER_LEG_ORDER);
  if (RightHandController::Instance) RightHandController::Instance->SwitchToLastUsedGun();
  SetActive(suv, false);
  suv = nullptr;
}

bool StickmanController::BeginsTouching(const engine::Collider2D* other) {
  for (auto& [collider, count] : touching_) {
    if (collider == other) return ++count == 1;
  }
  touching_.emplace_back(other, 1);
  return true;
}

void StickmanController::OnTriggerExit2D(engine::Collider2D* other) {
  for (auto it = touching_.begin(); it != touching_.end(); ++it) {
    if (it->first != other) continue;
    if (--it->second <= 0) touching_.erase(it);
    return;
  }
}

void StickmanController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!BeginsTouching(other)) return;
  engine::GameObject* object = other->gameObject;
  const engine::Vector3 position = object->transform->Position();
  const std::string& tag = object->tag;
  if (tag == "Coin" || tag == "PotOfGold") {
    CollectCoin(object, tag == "PotOfGold");
  } else if (tag == "Brain") {
    CollectBrain(object);
  } else if (tag == "Wing") {
    if (isTransformedToMachine) return;
    StartWings();
    SpawnEffect("Smiley", position);
    TakePickUp(other);
  } else if (tag == "MedKit") {
    RefillHealth();
    SpawnEffect("Heart", position);
    TakePickUp(other);
  } else if (tag == "Antidote") {
    if (isTransformedToMachine) return;
    StartDefenseBoost();
    SpawnEffect("Smiley", position);
    TakePickUp(other);
  } else if (tag == "StimPack") {
    if (isTransformedToMachine) return;
    StartDamageBoost(position);
    TakePickUp(other);
  } else if (tag == "SUV") {
    if (isTransformedToMachine) return;
    BoardSUV(other);
  }
}

void StickmanController::CollectCoin(engine::GameObject* coinObject, bool isPotOfGold) {
  CoinController* coin = coinObject->GetComponentInParent<CoinController>();
  if (!coin || !coin->isGrounded) return;
  const engine::Vector3 coinPos = coin->transform->Position();
  const int value = coin->GetCoinValue();
  const std::string coinType = coin->coinType;
  coin->SetMove();
  AddCoin(value);
  // The text tells the coin's own worth, without the gold bonus.
  SpawnCoinsTaken(coinType, value, coinPos);
  if (isPotOfGold) SpawnEffect("Star", coinPos);
  PlaySound("pick up coin");
}

void StickmanController::CollectBrain(engine::GameObject* brainObject) {
  BrainController* brain = brainObject->GetComponentInParent<BrainController>();
  if (!brain || !brain->isGrounded) return;
  brain->SetMove();
  AddBrain();
  SpawnBrainTaken(brain->transform->Position());
  PlaySound("pick up coin");
}

void StickmanController::RefillHealth() {
  health = startHealth;
  ShowHealth();
}

void StickmanController::TakePickUp(engine::Collider2D* pickUp) {
  // The whole pick-up goes, also when its collider sits on a child.
  engine::Rigidbody2D* body = pickUp->AttachedRigidbody();
  (body ? body->gameObject : pickUp->gameObject)->SetActive(false);
  PlaySound("pick up item");
}

void StickmanController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("TrainGround")) {
    if (!isGround && !IsHome()) {
      SpawnEffect("Smoke", transform->Position() - engine::Vector3{0.f, SMOKE_DEPTH, 0.f});
      if (isUsingWings) SetBool(wingsAnimator, "isFlying", false);
    }
    isGround = true;
    if (!isTransformedToMachine) SetActive(shadow, true);
  } else if (other->CompareTag("Ball") && collision.rigidbody) {
    const engine::Vector2 away = other->transform->Position().XY() - transform->Position().XY();
    const float distance = away.Magnitude();
    if (distance >= 0.00001f)
      collision.rigidbody->AddForce(away / distance * BALL_KICK_IMPULSE, engine::ForceMode2D::IMPULSE);
  }
}

void StickmanController::AddCoin(int value) {
  totalCoins = totalCoins + value + static_cast<int>(std::ceil(goldBonus * static_cast<float>(value)));
  if (GameInfoManager::Instance) GameInfoManager::Instance->totalCoins = totalCoins;
  SetText(textTotalCoins, TextFormat::Format("{0}", totalCoins));
}

void StickmanController::AddBrain() {
  ++totalBrains;
  if (GameInfoManager::Instance) GameInfoManager::Instance->totalBrains = totalBrains;
  SetText(textTotalBrains, TextFormat::Format("{0}", totalBrains));
}

void StickmanController::SpawnCoinsTaken(std::string_view type, int value, engine::Vector3 coinPos) {
  SpawnText("Text" + std::string(type) + "Coin", TextFormat::Format("+{0}", value), coinPos);
}

void StickmanController::SpawnBrainTaken(engine::Vector3 brainPos) { SpawnText("TextBrain", "+1", brainPos); }

void StickmanController::AddExp(float enemyExp) {
  if (level == StickmanConstant::MAX_LEVEL) return;
  GameInfoManager* info = GameInfoManager::Instance;
  exp = exp + enemyExp + std::ceil(expBonus * enemyExp);
  if (info) info->exp = exp;
  if (exp >= levelExp) {
    exp -= levelExp;
    if (info) info->exp = exp;
    if (level < StickmanConstant::MAX_LEVEL) {
      ++level;
      if (info) {
        info->level = level;
        levelExp = info->GetCurrentLevelExp();
        startHealth = info->GetCurrentHealth();
        startMagic = info->GetCurrentMagic();
      }
    }
    SetText(textLevel, TextFormat::Format("{0}", level));
    SetText(textHealth, TextFormat::Format("{0}/{1}", health, startHealth));
    SetText(textMagic, TextFormat::Format("{0}/{1}", magic, startMagic));
    CelebrateLevelUp();
  }
  ShowExp(level < StickmanConstant::MAX_LEVEL ? exp / levelExp : 0.f);
}

void StickmanController::AddDailyRewardCoin(int value) {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  info->totalCoins += value;
  SetText(textTotalCoins, TextFormat::Format("{0}", info->totalCoins));
}

void StickmanController::AddDailyRewardBrain(int value) {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  info->totalBrains += value;
  SetText(textTotalBrains, TextFormat::Format("{0}", info->totalBrains));
}

void StickmanController::AddDailyRewardExp(float value) {
  GameInfoManager* info = GameInfoManager::Instance;
  if (!info || info->level == StickmanConstant::MAX_LEVEL) return;
  info->exp += value;
  const float need = info->GetCurrentLevelExp();
  if (info->exp >= need) {
    info->exp -= need;
    if (info->level < StickmanConstant::MAX_LEVEL) {
      ++info->level;
      levelExp = info->GetCurrentLevelExp();
      startHealth = info->GetCurrentHealth();
      startMagic = info->GetCurrentMagic();
      SetText(textLevel, TextFormat::Format("{0}", info->level));
      SetText(textHealth, TextFormat::Format("{0}/{1}", startHealth, startHealth));
      SetText(textMagic, TextFormat::Format("{0}/{1}", startMagic, startMagic));
      CelebrateLevelUp();
    }
  }
  ShowExp(info->level < StickmanConstant::MAX_LEVEL ? info->exp / info->GetCurrentLevelExp() : 0.f);
}

void StickmanController::CelebrateLevelUp() {
  engine::Vector3 overHead = transform->Position();
  overHead.y += LEVEL_UP_TEXT_HEIGHT;
  SpawnText(LEVEL_UP_TEXT_TAG, LEVEL_UP_TEXT, overHead);
  SetActive(resurrectionLight, true);
  Invoke(&StickmanController::HideResurrectionLight, LEVEL_UP_LIGHT_DURATION, "HideResurrectionLight");
  PlaySound("level up");
}

void StickmanController::HideResurrectionLight() { SetActive(resurrectionLight, false); }

void StickmanController::LoadHelmet() {
  LoadWearable(helmets, IsHome() ? nullptr : backHelmets, ITEM_TYPE::HELMET);
}

void StickmanController::LoadArmor() { LoadWearable(armors, nullptr, ITEM_TYPE::ARMOR); }

void StickmanController::LoadBackpack() { LoadWearable(backpacks, nullptr, ITEM_TYPE::BACKPACK); }

void StickmanController::LoadWearable(engine::GameObject* holder, engine::GameObject* backHolder,
                                      ITEM_TYPE itemType) {
  if (!holder) return;
  engine::Transform* front = holder->transform;
  for (int i = 0; i < front->ChildCount(); ++i) {
    front->GetChild(i)->gameObject->SetActive(false);
    if (backHolder && i < backHolder->transform->ChildCount())
      backHolder->transform->GetChild(i)->gameObject->SetActive(false);
  }
  const GameInfoManager* info = GameInfoManager::Instance;
  if (!info) return;
  const auto equipped =
      std::find_if(info->inventoryItems.begin(), info->inventoryItems.end(),
                   [itemType](const Item& item) { return item.isEquipped && item.type == itemType; });
  if (equipped == info->inventoryItems.end()) return;
  engine::GameObject* wearable = holder->FindChild(equipped->name);
  if (!wearable) {
    GetLog().Warning("StickmanController: no wearable named \"" + equipped->name + "\" under " +
                     holder->name);
    return;
  }
  wearable->SetActive(true);
  if (backHolder) SetActive(backHolder->FindChild(equipped->name), true);
}

void StickmanController::TransformToMachine() {
  if (isTransformedToMachine || isDead) return;
  isTransformedToMachine = true;
  SetActive(stickman, false);
  SetActive(GunArm(), false);
  SetActive(shadow, false);
  SetActive(shield, false);
  SetActive(electricAir, false);
  SetActive(machine, true);
  SetActive(machineRightGun, true);
  SetActive(machineLeftGun, true);
  SetCanvasAnchoredPosition(MACHINE_CANVAS_POS);
  SetSwitchGunInteractable(false);
  SpawnEffect("ElectricBall", transform->Position());
  PlaySound("machine transform");
  isMachineReset = false;
  machineResetTime = Now() + machineTransformDuration;
}

void StickmanController::TransformToStickman() {
  if (!isTransformedToMachine || isDead) return;
  isTransformedToMachine = false;
  SetActive(stickman, true);
  SetActive(GunArm(), true);
  SetActive(shadow, true);
  SetActive(machine, false);
  SetActive(machineRightGun, false);
  SetActive(machineLeftGun, false);
  SetCanvasAnchoredPosition(CANVAS_POS);
  SetSwitchGunInteractable(GunsManager::Instance && GunsManager::Instance->CanSwitchGun());
  SpawnEffect("RockHit", machine ? machine->transform->Position() : transform->Position());
  PlaySound("machine shutdown");
}

void StickmanController::CheckResetMachine() {
  if (Now() >= machineResetTime && !isMachineReset && isTransformedToMachine) {
    isMachineReset = true;
    TransformToStickman();
  }
}

void StickmanController::ShowMuscularArms() {
  SetActive(muscularArms, true);
  if (PowerArmsController::Instance) PowerArmsController::Instance->isActivate = true;
  PlaySound("rampage voice");
  Invoke(&StickmanController::HideMuscularArms, MUSCULAR_ARMS_DURATION, "HideMuscularArms");
}

void StickmanController::HideMuscularArms() {
  if (!PowerArmsController::Instance) return;
  PowerArmsController::Instance->isActivate = false;
  SetActive(muscularArms, false);
}

bool StickmanController::IsHome() const {
  return !LevelManager::Instance || LevelManager::Instance->level == 0;
}

float StickmanController::Now() const { return static_cast<float>(GetTime().time); }

engine::Animator* StickmanController::ActiveAnimator() const {
  return isTransformedToMachine ? machineAnimator : animator;
}

void StickmanController::ShowHealth() {
  const float fill = startHealth > 0.f ? health / startHealth : 0.f;
  SetFill(healthBar, fill);
  SetFill(UIHealthBar, fill);
  SetText(textHealth, TextFormat::Format("{0}/{1}", health, startHealth));
}

void StickmanController::ShowMagic() {
  SetFill(UIMagicBar, startMagic > 0.f ? magic / startMagic : 0.f);
  SetText(textMagic, TextFormat::Format("{0}/{1}", magic, startMagic));
}

void StickmanController::ShowExp(float fill) { SetFill(UIExpBar, fill); }

void StickmanController::SetCanvasAnchoredPosition(engine::Vector2 position) {
  if (!canvas) return;
  if (auto* rect = canvas->gameObject->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    canvas->SetLocalPosition({position.x, position.y, canvas->LocalPosition().z});
  }
}

void StickmanController::PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

void StickmanController::SpawnEffect(std::string_view tag, engine::Vector3 position) {
  if (EffectPooler::Instance) EffectPooler::Instance->SpawnFromPool(tag, position, {}, 1.f);
}

void StickmanController::SpawnText(std::string_view tag, std::string_view text,
                                   engine::Vector3 position) const {
  if (UIPooler::Instance) UIPooler::Instance->SpawnTextFromPool(tag, position, {}, text, worldCanvas);
}
