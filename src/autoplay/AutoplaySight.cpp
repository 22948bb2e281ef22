#include "autoplay/AutoplaySight.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/ui/ScreenView.h"
#include "tables/Tags.h"

namespace {

using engine::ScreenView;
using engine::Vector2;

// The names the screen gives what the bot looks for.
constexpr std::string_view TORSO = "Torso";
constexpr std::string_view GUN_ARM = "Right Hand";  // the arm that holds the gun, beside him
constexpr std::string_view GUN_HAND =
    "right hand - ";  // its hand for the gun in use, turning at the shoulder
constexpr std::string_view GUN = "Gun";
constexpr std::string_view CANNON_FIGURE = "Machine Right Gun";  // the war machine's front cannon
constexpr std::string_view CANNON = "Barrel";
constexpr std::string_view MACHINE_HULL = "Hull";
constexpr std::string_view RELOAD_BAR = "ReloadBackground";
constexpr std::string_view MAGAZINE = "TextCurrentBullets";
constexpr std::string_view ENEMY_HEAD = "head";
constexpr std::string_view ENEMY_BODY = "body";
constexpr std::string_view HEALTH_BAR_NAME = "HealthBar";
constexpr std::string_view ENEMY_SHADOW = "shadow";
constexpr std::string_view DROP_SHADOW = "Shadow";
constexpr std::string_view BOSS = "EvilHorn";

// The drops the stickman picks up, by the tag they carry.
constexpr std::string_view PICK_UP_TAGS[] = {Tags::COIN,    Tags::POT_OF_GOLD, Tags::BRAIN,    Tags::WING,
                                             Tags::MED_KIT, Tags::ANTIDOTE,    Tags::STIM_PACK};

bool IsPickUp(std::string_view tag) {
  return std::find(std::begin(PICK_UP_TAGS), std::end(PICK_UP_TAGS), tag) != std::end(PICK_UP_TAGS);
}

// "12/30": what is left, and the clip.
void ReadMagazine(std::string_view text, int& left, int& clip) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return;
  std::from_chars(text.data(), text.data() + slash, left);
  std::from_chars(text.data() + slash + 1, text.data() + text.size(), clip);
}

}  // namespace

void AutoplaySight::LookAtHero(const ScreenView& view) {
  Hero hero;
  hero.bullets = hero_.bullets;
  hero.clip = hero_.clip;
  bool hasCannon = false;
  bool hasTorso = false;
  for (const ScreenView::Sprite& sprite : view.Sprites()) {
    const bool his = sprite.figureTag == Tags::PLAYER;
    if (!his && sprite.figureName != GUN_ARM && sprite.figureName != CANNON_FIGURE) continue;
    if (his) hero.seen = true;
    if (sprite.name == TORSO && his) {
      const ScreenView::Place& place = view.PlaceOf(sprite);
      hasTorso = true;
      hero.position = view.ToWorld(place.origin);
      hero.facingRight = !place.mirrored;
    } else if (sprite.name == MACHINE_HULL && his) {
      // The machine stands where he stands; his own body is inside it.
      hero.inMachine = true;
      if (!hasTorso) {
        const ScreenView::Place& place = view.PlaceOf(sprite);
        hero.position = view.ToWorld(place.origin);
        hero.facingRight = !place.mirrored;
      }
    } else if (sprite.name.starts_with(GUN_HAND)) {
      hero.shoulder = view.ToWorld(view.PlaceOf(sprite).origin);
    } else if ((sprite.name == GUN && !hero.hasGun) || (sprite.name == CANNON && !hasCannon)) {
      // A gun is drawn from the grip forwards: its far end lies as far beyond its middle.
      const ScreenView::Place& place = view.PlaceOf(sprite);
      const Vector2 middle = ScreenView::Middle(place.rect);
      const Vector2 muzzle = view.ToWorld(middle + (middle - place.origin));
      if (sprite.name == CANNON) {
        hasCannon = true;
        hero.muzzle = muzzle;
      } else if (!hasCannon) {
        hero.muzzle = muzzle;
      }
      hero.hasGun = true;
    }
  }
  for (const ScreenView::Element& element : view.Elements()) {
    if (element.name == RELOAD_BAR) hero.reloading = true;
    if (element.name == MAGAZINE) ReadMagazine(element.text, hero.bullets, hero.clip);
  }
  if (hero.seen && hero.position.y < groundY_) groundY_ = hero.position.y;
  hero_ = hero;
}

// Each figure is listed once, and a figure's sprites (and the figures from one look to the next)
// come in the screen's order: the search starts where the last one ended, and nearly always finds
// it there.
template <class T>
T* AutoplaySight::FindFigure(std::vector<T>& list, std::size_t& cursor, std::uintptr_t figure) {
  const std::size_t count = list.size();
  if (cursor >= count) cursor = 0;  // the list was shorter at this look
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = cursor + i;
    if (at >= count) at -= count;
    if (list[at].figure == figure) {
      cursor = at;
      return &list[at];
    }
  }
  return nullptr;
}

AutoplaySight::Seen& AutoplaySight::SeenFor(std::uintptr_t figure) {
  if (Seen* seen = FindFigure(seen_, seenCursor_, figure)) return *seen;
  seenCursor_ = seen_.size();
  seen_.push_back({});
  seen_.back().figure = figure;
  return seen_.back();
}

void AutoplaySight::Reserve(std::size_t sprites) {
  // Each enemy and each drop shows at least one sprite.
  seen_.reserve(sprites);
  pickUps_.reserve(sprites);
  enemies_.reserve(sprites);
  tracks_.reserve(sprites);
  nextTracks_.reserve(sprites);
}

void AutoplaySight::Look(const ScreenView& view, float now) {
  lastLookTime_ = lookTime_;
  lookTime_ = now;
  LookAtHero(view);

  seen_.clear();
  pickUps_.clear();
  Reserve(view.MostSprites());
  hasEgg_ = false;
  seesSuv_ = false;
  for (const ScreenView::Sprite& sprite : view.Sprites()) {
    if (sprite.tag == Tags::ENEMY && sprite.figureTag != Tags::PLAYER) {
      const ScreenView::Place& place = view.PlaceOf(sprite);
      if (!place.onScreen) continue;
      Seen& seen = SeenFor(sprite.figure);
      seen.enemy.isBoss = sprite.figureName == BOSS;
      if (sprite.name == ENEMY_HEAD) {
        seen.hasHead = true;
        seen.enemy.aimPoint = view.ToWorld(place.origin);
      } else if (sprite.name == ENEMY_BODY) {
        seen.hasBody = true;
        seen.enemy.position.x = view.ToWorld(place.origin).x;
        if (!seen.hasHead) seen.enemy.aimPoint = view.ToWorld(ScreenView::Middle(place.rect));
      }
    } else if (sprite.name == DROP_SHADOW && IsPickUp(sprite.figureTag)) {
      // A drop shows its shadow while it lies on the ground, waiting.
      const ScreenView::Place& place = view.PlaceOf(sprite);
      if (place.onScreen) pickUps_.push_back(view.ToWorld(place.origin));
    } else if (sprite.figureTag == Tags::EGG && !hasEgg_) {
      const ScreenView::Place& place = view.PlaceOf(sprite);
      hasEgg_ = place.onScreen;
      eggPosition_ = view.ToWorld(place.origin);
    } else if ((sprite.figureTag == Tags::SUV || sprite.figureName == Tags::SUV) && !seesSuv_) {
      seesSuv_ = view.PlaceOf(sprite).onScreen;
    }
  }
  // An enemy's shadow lies at its feet while it stands or flies; without one it is falling or
  // thrown up. The living carry a health bar.
  for (const ScreenView::Sprite& sprite : view.Sprites()) {
    if (sprite.name != ENEMY_SHADOW) continue;
    if (Seen* seen = FindFigure(seen_, seenCursor_, sprite.figure)) {
      seen->hasShadow = true;
      seen->feet = view.ToWorld(view.PlaceOf(sprite).origin);
    }
  }
  for (const ScreenView::Element& element : view.Elements()) {
    if (element.figure == 0 || element.name != HEALTH_BAR_NAME) continue;
    if (Seen* seen = FindFigure(seen_, seenCursor_, element.figure)) seen->alive = true;
  }

  enemies_.clear();
  for (Seen& seen : seen_) {
    if (!seen.alive || (!seen.hasHead && !seen.hasBody)) continue;
    Enemy& enemy = seen.enemy;
    if (!seen.hasBody) enemy.position.x = enemy.aimPoint.x;
    if (seen.hasShadow) {
      enemy.position.y = seen.feet.y;
    } else {
      enemy.position.y = enemy.aimPoint.y;
    }
    enemy.isAirborne = !seen.hasShadow || enemy.position.y > groundY_ + AIRBORNE_HEIGHT;
    enemies_.push_back(enemy);
  }
  Velocities(now);
}

void AutoplaySight::Velocities(float now) {
  const float gap = now - lastLookTime_;
  nextTracks_.clear();
  std::size_t index = 0;
  for (const Seen& seen : seen_) {
    if (!seen.alive || (!seen.hasHead && !seen.hasBody)) continue;
    Enemy& enemy = enemies_[index++];
    // The feet move with the body; the head also bobs and lunges with every stride.
    const Track* track = gap > 0.f ? FindFigure(tracks_, trackCursor_, seen.figure) : nullptr;
    if (track) {
      const bool byFeet = track->hasShadow && seen.hasShadow;
      enemy.velocity =
          ((byFeet ? seen.feet : enemy.aimPoint) - (byFeet ? track->feet : track->aimPoint)) * (1.f / gap);
    }
    nextTracks_.push_back({seen.figure, enemy.aimPoint, seen.feet, seen.hasShadow});
  }
  tracks_.swap(nextTracks_);
}
