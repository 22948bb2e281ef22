/*
 * Turns trigger contacts into pick-ups. OnTriggerEnter counts the contacts of each collider and,
 * on the first, finds the object's tag in ROWS and calls that row's method, which passes the gift
 * to one of takers_. Coins and brains are taken only once grounded, supplies end in PutAway, and
 * the SUV is boarded. OnTriggerExit has to balance each enter, since only it removes a collider
 * from touching_.
 */
#include "player/StickmanPickUps.h"

#include <string>

#include "collectables/BrainController.h"
#include "collectables/CoinController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/StickmanController.h"
#include "player/StickmanDamageBoost.h"
#include "player/StickmanDefenseBoost.h"
#include "player/StickmanFeedback.h"
#include "player/StickmanSUVRide.h"
#include "player/StickmanVitals.h"
#include "player/StickmanWallet.h"
#include "player/StickmanWings.h"
#include "services/SoundConstant.h"
#include "tables/Tags.h"

// A new kind of pick-up needs a row here and a method with the Taker signature. The first matching
// tag wins, so the order is free as long as the tags differ.
const StickmanPickUps::Row StickmanPickUps::ROWS[] = {
    {Tags::COIN, true, &StickmanPickUps::TakeCoin},
    {Tags::POT_OF_GOLD, true, &StickmanPickUps::TakePotOfGold},
    {Tags::BRAIN, true, &StickmanPickUps::TakeBrain},
    {Tags::WING, false, &StickmanPickUps::TakeWings},
    {Tags::MED_KIT, true, &StickmanPickUps::TakeMedKit},
    {Tags::ANTIDOTE, false, &StickmanPickUps::TakeAntidote},
    {Tags::STIM_PACK, false, &StickmanPickUps::TakeStimPack},
    {Tags::SUV, false, &StickmanPickUps::TakeSUV},
};

void StickmanPickUps::OnTriggerEnter(engine::Collider2D* other) {
  // Counted before the tag is looked at, so colliders without a row are tracked too and their
  // exits find an entry.
  if (!BeginsTouching(other)) return;
  engine::GameObject* object = other->gameObject;
  const std::string& tag = object->tag;
  for (const Row& row : ROWS) {
    if (tag != row.tag) continue;
    // The contact is already counted by now, so a refused pick-up is offered again only after all
    // its contacts have ended and it is touched anew.
    if (controller_.isTransformedToMachine && !row.takenByMachine) return;
    (this->*row.take)(other, object->transform->Position());
    return;
  }
}

void StickmanPickUps::OnTriggerExit(engine::Collider2D* other) {
  for (auto it = touching_.begin(); it != touching_.end(); ++it) {
    if (it->first != other) continue;
    // Touching both the body and the trigger counts 1, then 2, and leaving both counts 1, then 0.
    // If only one contact breaks and returns, the count goes back to 2 and nothing is taken twice.
    // Erasing invalidates the iterator, so the loop must end here.
    if (--it->second <= 0) touching_.erase(it);
    return;
  }
}

bool StickmanPickUps::BeginsTouching(const engine::Collider2D* other) {
  for (auto& [collider, count] : touching_) {
    if (collider == other) return ++count == 1;
  }
  // A push past the reserved capacity still works, but makes the vector allocate during play.
  touching_.emplace_back(other, 1);
  return true;
}

void StickmanPickUps::TakeCoin(engine::Collider2D* pickUp, engine::Vector3 /*position*/) {
  CollectCoin(pickUp->gameObject, false);
}

void StickmanPickUps::TakePotOfGold(engine::Collider2D* pickUp, engine::Vector3 /*position*/) {
  CollectCoin(pickUp->gameObject, true);
}

void StickmanPickUps::CollectCoin(engine::GameObject* coinObject, bool isPotOfGold) {
  CoinController* coin = coinObject->GetComponentInParent<CoinController>();
  if (!coin || !coin->isGrounded) return;
  // Position, value and type are read before SetMove, so whatever that call changes does not reach
  // the wallet, the text or the effect.
  const engine::Vector3 coinPos = coin->transform->Position();
  const int value = coin->GetCoinValue();
  const std::string coinType = coin->coinType;
  coin->SetMove();
  takers_.wallet.AddCoin(value);
  // The text tells the coin's own worth, without the gold bonus.
  takers_.wallet.SpawnCoinsTaken(coinType, value, coinPos);
  if (isPotOfGold) StickmanFeedback::SpawnEffect("Star", coinPos);
  StickmanFeedback::PlaySound(SoundConstant::SFX_PICK_UP_COIN);
}

void StickmanPickUps::TakeBrain(engine::Collider2D* pickUp, engine::Vector3 /*position*/) {
  BrainController* brain = pickUp->gameObject->GetComponentInParent<BrainController>();
  if (!brain || !brain->isGrounded) return;
  brain->SetMove();
  takers_.wallet.AddBrain();
  takers_.wallet.SpawnBrainTaken(brain->transform->Position());
  StickmanFeedback::PlaySound(SoundConstant::SFX_PICK_UP_COIN);
}

void StickmanPickUps::TakeWings(engine::Collider2D* pickUp, engine::Vector3 position) {
  takers_.wings.Start();
  StickmanFeedback::SpawnEffect("Smiley", position);
  PutAway(pickUp);
}

void StickmanPickUps::TakeMedKit(engine::Collider2D* pickUp, engine::Vector3 position) {
  takers_.vitals.RefillHealth();
  StickmanFeedback::SpawnEffect("Heart", position);
  PutAway(pickUp);
}

void StickmanPickUps::TakeAntidote(engine::Collider2D* pickUp, engine::Vector3 position) {
  takers_.defenseBoost.Start();
  StickmanFeedback::SpawnEffect("Smiley", position);
  PutAway(pickUp);
}

void StickmanPickUps::TakeStimPack(engine::Collider2D* pickUp, engine::Vector3 position) {
  // No effect is spawned here, because Start shows the "Smiley" at this position itself.
  takers_.damageBoost.Start(position);
  PutAway(pickUp);
}

void StickmanPickUps::TakeSUV(engine::Collider2D* pickUp, engine::Vector3 /*position*/) {
  // PutAway is left out because the car has to stay in the scene; Board switches off the trigger
  // and plays the pick-up sound itself.
  takers_.suvRide.Board(pickUp);
}

void StickmanPickUps::PutAway(engine::Collider2D* pickUp) {
  // The whole pick-up goes, also when its collider sits on a child.
  engine::Rigidbody2D* body = pickUp->AttachedRigidbody();
  (body ? body->gameObject : pickUp->gameObject)->SetActive(false);
  StickmanFeedback::PlaySound(SoundConstant::SFX_PICK_UP_ITEM);
}
