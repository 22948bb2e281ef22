/*
 * Keeps a snapshot of the sprites and interface elements of up to two scenes, for queries by name,
 * place and reach. Look must run first: it repeats the costly Survey only when a scene or its
 * object count has changed, then refills sprites_ and elements_ from the surveyed entries. Each of
 * these lists has a parallel list of pointers to the surveyed entries. Screen places of sprites
 * are worked out only when asked for. The queries find an entry's index from its address, so they
 * need a reference into the current lists, not a copy.
 */
#include "engine/ui/ScreenView.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The picture's extent in its own units, strokes and radii included.
Rect PictureBounds(const Picture& picture) {
  // Starts inside out, so the first point sets both corners. If no shape adds a point, min stays
  // above max and the result is an empty rectangle.
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  const auto grow = [&](Vector2 p, float pad) {
    min = {std::min(min.x, p.x - pad), std::min(min.y, p.y - pad)};
    max = {std::max(max.x, p.x + pad), std::max(max.y, p.y + pad)};
  };
  for (const Shape& shape : picture.shapes) {
    switch (shape.kind) {
      case Shape::Kind::LINE:
        // Half the stroke lies on each side: a line from (0, 0) to (10, 0) of width 2 gives x -1,
        // y -1, width 12 and height 2.
        for (const Vector2& p : shape.points) grow(p, shape.width * 0.5f);
        break;
      case Shape::Kind::POLYGON:
        for (const Vector2& p : shape.points) grow(p, 0.f);
        break;
      case Shape::Kind::CIRCLE:
        grow(shape.center, shape.radius);
        break;
      case Shape::Kind::RING:
        // The stroke is centred on the radius, so a ring of radius 5 and width 2 reaches 6 from
        // its centre.
        grow(shape.center, shape.radius + shape.width * 0.5f);
        break;
      case Shape::Kind::ROUNDED_RECT:
        grow(shape.center - shape.size * 0.5f, 0.f);
        grow(shape.center + shape.size * 0.5f, 0.f);
        break;
    }
  }
  if (min.x > max.x) return {};
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The nearest object with a body at or above object, else its top object: what moves as one.
const GameObject* FigureOf(const GameObject& object) {
  const GameObject* top = &object;
  for (const Transform* at = object.transform; at; at = at->Parent()) {
    const GameObject* owner = at->gameObject;
    if (owner->GetComponent<Rigidbody2D>()) return owner;
    top = owner;
  }
  return top;
}

// Edges that only touch count as overlapping.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The first entry from at on whose key is not below key, in entries sorted by key. The live
// sprites mostly stand together in the known ones (scenery, a figure's parts), so the search tries
// the next entry first, then strides out 1, 2, 4... and searches the last stride by halves.
template <class Iterator, class Key>
Iterator Seek(Iterator at, Iterator end, const Key& key) {
  if (at == end || !(at->key < key)) return at;
  // Example: from index 0 to a key at index 10, the strides land on 1, 3 and 7, and index 15 is no
  // longer below the key. The halving then searches 8 to 15. If the next stride would pass the
  // end, the end is the limit.
  std::ptrdiff_t stride = 1;
  while (end - at > stride && at[stride].key < key) {
    at += stride;
    stride *= 2;
  }
  const Iterator last = end - at > stride ? at + stride : end;
  return std::partition_point(at + 1, last, [&key](const auto& entry) { return entry.key < key; });
}

// Marks a creation number in the table that belongs to no surveyed sprite.
constexpr std::uint32_t NOT_KNOWN = 0xffffffffu;

// The address serves only as an identity: entries with equal numbers belong to the same figure.
std::uintptr_t Number(const GameObject* object) { return reinterpret_cast<std::uintptr_t>(object); }

}  // namespace

// Rebuilds the known entries of both scenes, with the first scene's sprites in front of the
// second's. LookAtSprites splits them again by the counts kept here, so a slot without a scene
// must store zero.
void ScreenView::Survey(const Scene* const* scenes, std::size_t count) {
  knownSprites_.clear();
  knownElements_.clear();
  for (std::size_t i = 0; i < 2; ++i) {
    surveyed_[i] = i < count ? scenes[i] : nullptr;
    surveyedObjects_[i] = surveyed_[i] ? surveyed_[i]->Objects().size() : 0;
    const std::size_t before = knownSprites_.size();
    if (surveyed_[i]) {
      for (const auto& object : surveyed_[i]->Objects()) SurveyObject(*object);
    }
    surveyedSprites_[i] = knownSprites_.size() - before;
    // Runs while this scene's sprites are the last block of the list, so before and the current
    // size enclose them exactly.
    IndexByCreation(i, before, knownSprites_.size());
  }
  // Makes room for every known entry once, so the looks that follow can refill these lists without
  // growing them.
  sprites_.reserve(knownSprites_.size());
  spritesKnown_.reserve(knownSprites_.size());
  places_.reserve(knownSprites_.size());
  placed_.reserve(knownSprites_.size());
  elements_.reserve(knownElements_.size());
  elementsKnown_.reserve(knownElements_.size());
}

void ScreenView::SurveyObject(const GameObject& object) {
  const Graphic* graphic = nullptr;
  const Button* button = nullptr;
  for (const auto& owned : object.Components()) {
    const Component& component = *owned;
    // SpriteRenderer is final: an exact type test is enough.
    if (typeid(component) == typeid(SpriteRenderer)) {
      KnownSprite known;
      known.sprite = static_cast<const SpriteRenderer*>(&component);
      known.key = SpriteRoster::KeyOf(*known.sprite);
      known.figure = FigureOf(object);
      knownSprites_.push_back(known);
    } else if (const auto* g = dynamic_cast<const Graphic*>(&component)) {
      // Of several graphics on one object the first counts; of several buttons, the last.
      if (!graphic) graphic = g;
    } else if (const auto* b = dynamic_cast<const Button*>(&component)) {
      button = b;
    }
  }
  if (!graphic && !button) return;
  const auto* rect = object.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  // Elements without a rectangle or a canvas are left out, because RectOf needs both.
  if (!canvas) return;
  KnownElement known;
  known.object = &object;
  known.rect = rect;
  known.canvas = canvas;
  known.graphic = graphic;
  // A cast of null gives null, so an object with only a button has neither text nor image of its
  // own.
  known.text = dynamic_cast<const Text*>(graphic);
  known.image = dynamic_cast<const Image*>(graphic);
  known.button = button;
  known.label = button ? button->Label() : nullptr;
  // Only elements on a world-space canvas get a figure; the others keep the default.
  if (canvas->renderMode == RenderMode::WORLD_SPACE) known.figure = FigureOf(object);
  knownElements_.push_back(known);
}

void ScreenView::Look(Engine& engine) {
  engine_ = &engine;
  const Scene* scenes[2] = {engine.ActiveScene(), &engine.sceneManager.PersistentScene()};
  const std::size_t count = scenes[0] ? 2 : 1;
  // With no active scene the persistent one moves to the first slot and count is 1, so it is not
  // surveyed twice.
  if (!scenes[0]) scenes[0] = scenes[1];
  bool changed = false;
  for (std::size_t i = 0; i < 2; ++i) {
    const Scene* scene = i < count ? scenes[i] : nullptr;
    // A slot past count is compared as null, so losing or gaining the active scene also leads to a
    // new survey.
    if (scene != surveyed_[i] || (scene && scene->Objects().size() != surveyedObjects_[i])) changed = true;
  }
  if (changed) Survey(scenes, count);

  screenSize_ = engine.input.ScreenSize();
  const Camera* camera = Camera::Main(engine);
  // Without a camera the scale is 1, which keeps the division in ToWorld defined, and the sprite
  // list stays empty.
  pixelsPerUnit_ = camera ? camera->PixelsPerUnit(screenSize_) : 1.f;
  cameraCenter_ = camera ? camera->ScreenToWorldPoint(screenSize_ * 0.5f, screenSize_) : Vector2{};
  sprites_.clear();
  spritesKnown_.clear();
  if (camera) {
    worldToScreen_ = camera->WorldToScreen(screenSize_);
    LookAtSprites();
  }
  // Sprites and camera may have moved since the last look, so all places are marked as not worked
  // out; Locate fills them on demand.
  places_.assign(sprites_.size(), Place{});
  placed_.assign(sprites_.size(), false);
  LookAtElements();
}

// Builds a table from creation number to index in knownSprites_ for one scene's block. If it is
// left empty, LookAtSprites falls back to Seek.
void ScreenView::IndexByCreation(std::size_t scene, std::size_t begin, std::size_t end) {
  byCreation_[scene].clear();
  if (begin == end) return;
  std::uint64_t first = knownSprites_[begin].key.creation;
  std::uint64_t last = first;
  for (std::size_t k = begin; k < end; ++k) {
    first = std::min(first, knownSprites_[k].key.creation);
    last = std::max(last, knownSprites_[k].key.creation);
  }
  // Past a few times the sprites' count the table would cost more memory than it saves.
  if (last - first >= 4 * (end - begin) + 1024) return;
  firstCreation_[scene] = first;
  byCreation_[scene].assign(static_cast<std::size_t>(last - first + 1), NOT_KNOWN);
  for (std::size_t k = begin; k < end; ++k)
    byCreation_[scene][static_cast<std::size_t>(knownSprites_[k].key.creation - first)] =
        static_cast<std::uint32_t>(k);
}

void ScreenView::LookAtSprites() {
  // Each scene's roster holds its live sprites in the scene's order, which is the order of the
  // survey: the look touches no sprite that does not show. A sprite made since the survey is not
  // known, as before.
  auto from = knownSprites_.begin();
  // Each scene owns one block of knownSprites_. from moves on to the next block before anything
  // can skip the rest of the pass.
  for (std::size_t i = 0; i < 2; ++i) {
    auto at = from;
    const auto end = from + static_cast<std::ptrdiff_t>(surveyedSprites_[i]);
    from = end;
    if (!surveyed_[i]) continue;
    const std::vector<std::uint32_t>& table = byCreation_[i];
    const std::uint64_t first = firstCreation_[i];
    for (const SpriteRoster::Entry& live : surveyed_[i]->LiveSprites().Live()) {
      KnownSprite* found = nullptr;
      if (!table.empty()) {
        // With a first number of 5000, creation 4990 wraps to a huge slot, so the size test below
        // rejects both ends of the range.
        const std::uint64_t slot = live.key.creation - first;  // wraps round below the first
        if (slot >= table.size() || table[slot] == NOT_KNOWN) continue;
        found = &knownSprites_[table[slot]];
      } else {
        at = Seek(at, end, live.key);
        // The live sprites come in rising key order, so once the known ones run out no later one
        // can match.
        if (at == end) break;
        found = &*at;
      }
      // Seek may stop at a higher key, and a table slot matches only the creation part, so both
      // key and address are compared. The surveyed sprite is read only after this match with a
      // live one.
      if (found->key != live.key || found->sprite != live.sprite) continue;
      // The next live key is higher, so the search can go on behind this entry. The table needs no
      // position.
      if (table.empty()) ++at;
      KnownSprite& known = *found;
      const SpriteRenderer& sprite = *known.sprite;
      // A sprite without a picture shows nothing, and Locate relies on the picture being there.
      if (!sprite.picture) continue;
      const GameObject& object = *sprite.gameObject;
      Sprite seen;
      seen.name = object.name;
      seen.tag = object.tag;
      seen.figureName = known.figure->name;
      seen.figureTag = known.figure->tag;
      seen.figure = Number(known.figure);
      sprites_.push_back(seen);
      // Points into knownSprites_, so it holds until the next Survey; its index matches the entry
      // just added to sprites_.
      spritesKnown_.push_back(&known);
    }
  }
}

void ScreenView::Locate(std::size_t index) const {
  KnownSprite& known = *spritesKnown_[index];
  const SpriteRenderer& sprite = *known.sprite;
  // The bounds are kept with the known sprite across looks and measured again only when it holds a
  // different picture.
  if (known.boundsOf != sprite.picture.get()) {
    known.boundsOf = sprite.picture.get();
    known.bounds = PictureBounds(*sprite.picture);
  }
  Affine2 local = Affine2::FromWorld(sprite.transform->World());
  // The flip is the rightmost factor, so it acts first, in the picture's own units and around its
  // origin.
  if (sprite.flipX || sprite.flipY)
    local = local * Affine2::Scale({sprite.flipX ? -1.f : 1.f, sprite.flipY ? -1.f : 1.f});
  const Affine2 toScreen = worldToScreen_ * local;
  const Rect& b = known.bounds;
  const Vector2 corners[4] = {
      {b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  // The transform may rotate, so the rectangle is the upright box around all four moved corners.
  for (const Vector2& corner : corners) {
    const Vector2 p = toScreen.Point(corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  Place& place = places_[index];
  place.rect = {min.x, min.y, max.x - min.x, max.y - min.y};
  place.origin = toScreen.t;
  // The screen's y grows downwards: an unmirrored picture has a negative determinant there.
  place.mirrored = toScreen.Determinant() > 0.f;
  place.onScreen = Overlaps(place.rect, {0.f, 0.f, screenSize_.x, screenSize_.y});
  placed_[index] = true;
}

// Places a sprite at the first question about it and returns the stored result until the next
// Look. The reference must be an entry of sprites_, as its address gives the index.
const ScreenView::Place& ScreenView::PlaceOf(const Sprite& sprite) const {
  const auto index = static_cast<std::size_t>(&sprite - sprites_.data());
  if (!placed_[index]) Locate(index);
  return places_[index];
}

// Unlike a sprite's place this is worked out at every call, so it follows layout changes made
// since the look.
Rect ScreenView::RectOf(const Element& element) const {
  const KnownElement& known = *elementsKnown_[static_cast<std::size_t>(&element - elements_.data())];
  return known.rect->ScreenRect(*known.canvas);
}

void ScreenView::LookAtElements() {
  elements_.clear();
  elementsKnown_.clear();
  for (const KnownElement& known : knownElements_) {
    const GameObject& object = *known.object;
    if (!object.ActiveInHierarchy()) continue;
    // A disabled graphic hides the element unless it also has a button, which stays listed even
    // when it cannot be pressed.
    if (known.graphic && !known.graphic->Enabled() && !known.button) continue;
    Element seen;
    seen.name = object.name;
    seen.figure = Number(known.figure);
    if (known.text) seen.text = known.text->text;
    if (known.image) seen.fill = known.image->FillAmount();
    if (known.button) {
      seen.isButton = true;
      seen.interactable = known.button->Enabled() && known.button->IsInteractable();
      // A button's label replaces any text that its own graphic gave.
      if (known.label) seen.text = known.label->text;
    }
    elements_.push_back(seen);
    elementsKnown_.push_back(&known);
  }
}

// Returns the first match in survey order, so the active scene comes before the persistent one.
// The pointer holds until the next Look refills the list.
const ScreenView::Element* ScreenView::Find(std::string_view name) const {
  for (const Element& element : elements_) {
    if (element.name == name) return &element;
  }
  return nullptr;
}

// Passes over entries of the same name that cannot be pressed, so a disabled button does not hide
// a usable one further on.
const ScreenView::Element* ScreenView::Pressable(std::string_view name) const {
  for (const Element& element : elements_) {
    if (element.isButton && element.interactable && element.name == name) return &element;
  }
  return nullptr;
}

bool ScreenView::IsWithin(const Element& element, const Element& outer) const {
  const auto index = [this](const Element& e) { return static_cast<std::size_t>(&e - elements_.data()); };
  if (index(element) >= elementsKnown_.size() || index(outer) >= elementsKnown_.size()) return false;
  const GameObject* ancestor = elementsKnown_[index(outer)]->object;
  // The climb starts at the element itself, so an element counts as within itself.
  for (const Transform* at = elementsKnown_[index(element)]->object->transform; at; at = at->Parent()) {
    if (at->gameObject == ancestor) return true;
  }
  return false;
}

// Tests one point, the middle of the element's rectangle. A hit on a child that takes no press
// climbs to the element and counts; with no hit at all the answer is false.
bool ScreenView::Reaches(const Element& element) const {
  const auto index = static_cast<std::size_t>(&element - elements_.data());
  if (!engine_ || index >= elementsKnown_.size()) return false;
  GameObject* target = nullptr;
  if (!engine_->FindPointerTarget(Middle(RectOf(element)), target) || !target) return false;
  // What takes the press there is the element itself, not something lying over it (a cool-down
  // overlay inside it takes presses of its own).
  return PointerRouter::FindReceiver(target, PointerHandler::POINTER_DOWN) == elementsKnown_[index]->object;
}

// Works from the centre and scale stored by the last Look. On an 800 by 600 screen at 50 pixels
// per unit, with the camera centred on (0, 0), pixel (500, 200) gives (2, 2); y is subtracted
// because pixels grow downwards.
Vector2 ScreenView::ToWorld(Vector2 pixel) const {
  return {cameraCenter_.x + (pixel.x - screenSize_.x * 0.5f) / pixelsPerUnit_,
          cameraCenter_.y - (pixel.y - screenSize_.y * 0.5f) / pixelsPerUnit_};
}

}  // namespace engine
