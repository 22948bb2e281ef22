#pragma once
// What the autoplay bot makes of the screen during a fight, as a player reads it: where the
// stickman stands and which way he faces, where his gun points from, his magazine, the enemies
// still standing (a health bar over them) with the spot to shoot at and how fast they move, the
// coins, brains and supplies lying on the ground (their shadow shows), the supply egg and an SUV.
// It reads nothing but the screen view; places are in world units through the camera's scale.
// Looking allocates nothing once the lists have grown to the scene's size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ScreenView;
}  // namespace engine

class AutoplaySight {
 public:
  struct Enemy {
    engine::Vector2 position{};  // feet
    engine::Vector2 aimPoint{};  // the head when it has one, else the middle of its body
    engine::Vector2 velocity{};  // from the look before: its feet's, while its shadow shows
    bool isBoss = false;
    bool isAirborne = false;  // flying, or still drifting down
  };
  struct Hero {
    bool seen = false;
    engine::Vector2 position{};  // the hips
    engine::Vector2 shoulder{};  // where the gun arm turns
    bool hasGun = false;         // a gun (or the war machine's cannon) shows in his hand
    engine::Vector2 muzzle{};    // the far end of that gun
    bool facingRight = true;
    bool inMachine = false;  // the war machine shows around him
    bool reloading = false;  // the reload bar shows over him
    int bullets = 0;         // the magazine counter: what is left of the clip
    int clip = 0;
  };

  // Feet higher than this above the hips' lowest standing height are off the ground.
  static constexpr float AIRBORNE_HEIGHT = 0.8f;

  // Looks at the screen as it was just seen, at game time now.
  void Look(const engine::ScreenView& view, float now);
  // The game time of the last look: what it saw has moved on since.
  float LookTime() const { return lookTime_; }

  const Hero& Me() const { return hero_; }
  const std::vector<Enemy>& Enemies() const { return enemies_; }
  // Coins, brains and supply items on the ground, ready to be picked up.
  const std::vector<engine::Vector2>& PickUps() const { return pickUps_; }
  // The supply egg while it can be shot.
  bool HasEgg() const { return hasEgg_; }
  engine::Vector2 EggPosition() const { return eggPosition_; }
  // An SUV is on the screen (called, or ridden).
  bool SeesSuv() const { return seesSuv_; }

 private:
  // An enemy as seen at one look, by its figure.
  struct Seen {
    std::uintptr_t figure = 0;
    Enemy enemy;
    engine::Vector2 feet{};  // its shadow's place
    bool hasShadow = false;
    bool hasHead = false;
    bool hasBody = false;
    bool alive = false;  // its health bar shows
  };
  struct Track {
    std::uintptr_t figure = 0;
    engine::Vector2 aimPoint{};
    engine::Vector2 feet{};
    bool hasShadow = false;
  };
  void LookAtHero(const engine::ScreenView& view);
  Seen& SeenFor(std::uintptr_t figure);
  // The entry of list for figure, or nullptr; looks from cursor on, and leaves it on what it found.
  template <class T>
  static T* FindFigure(std::vector<T>& list, std::size_t& cursor, std::uintptr_t figure);
  // Room for what a look at that many sprites can find, so looking does not allocate in play.
  void Reserve(std::size_t sprites);
  void Velocities(float now);

  Hero hero_;
  float groundY_ = 1e30f;  // the lowest the hips have been: standing on the floor
  std::vector<Seen> seen_;
  std::vector<Track> tracks_;  // aim points at the look before
  std::vector<Track> nextTracks_;
  std::size_t seenCursor_ = 0;
  std::size_t trackCursor_ = 0;
  std::vector<Enemy> enemies_;
  std::vector<engine::Vector2> pickUps_;
  float lookTime_ = 0.f;
  float lastLookTime_ = -1.f;
  bool hasEgg_ = false;
  bool seesSuv_ = false;
  engine::Vector2 eggPosition_{};
};
