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
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  const auto grow = [&](Vector2 p, float pad) {
    min = {std::min(min.x, p.x - pad), std::min(min.y, p.y - pad)};
    max = {std::max(max.x, p.x + pad), std::max(max.y, p.y + pad)};
  };
  for (const Shape& shape : picture.shapes) {
    switch (shape.kind) {
      case Shape::Kind::LINE:
        for (const Vector2& p : shape.points) grow(p, shape.width * 0.5f);
        break;
      case Shape::Kind::POLYGON:
        for (const Vector2& p : shape.points) grow(p, 0.f);
        break;
      case Shape::Kind::CIRCLE:
        grow(shape.center, shape.radius);
        break;
      case Shape::Kind::RING:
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

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

std::uintptr_t Number(const GameObject* object) { return reinterpret_cast<std::uintptr_t>(object); }

}  // namespace

void ScreenView::Survey(const Scene* const* scenes, std::size_t count) {
  knownSprites_.clear();
  knownElements_.clear();
  for (std::size_t i = 0; i < 2; ++i) {
    surveyed_[i] = i < count ? scenes[i] : nullptr;
    surveyedObjects_[i] = surveyed_[i] ? surveyed_[i]->Objects().size() : 0;
    if (!surveyed_[i]) continue;
    for (const auto& object : surveyed_[i]->Objects()) SurveyObject(*object);
  }
  sprites_.reserve(knownSprites_.size());
  elements_.reserve(knownElements_.size());
  elementObjects_.reserve(knownElements_.size());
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
      known.figure = FigureOf(object);
      knownSprites_.push_back(known);
    } else if (const auto* g = dynamic_cast<const Graphic*>(&component)) {
      if (!graphic) graphic = g;
    } else if (const auto* b = dynamic_cast<const Button*>(&component)) {
      button = b;
    }
  }
  if (!graphic && !button) return;
  KnownElement known;
  known.object = &object;
  known.graphic = graphic;
  known.button = button;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (canvas && canvas->renderMode == RenderMode::WORLD_SPACE) known.figure = FigureOf(object);
  knownElements_.push_back(known);
}

void ScreenView::Look(Engine& engine) {
  engine_ = &engine;
  const Scene* scenes[2] = {engine.ActiveScene(), &engine.sceneManager.PersistentScene()};
  const std::size_t count = scenes[0] ? 2 : 1;
  if (!scenes[0]) scenes[0] = scenes[1];
  bool changed = false;
  for (std::size_t i = 0; i < 2; ++i) {
    const Scene* scene = i < count ? scenes[i] : nullptr;
    if (scene != surveyed_[i] || (scene && scene->Objects().size() != surveyedObjects_[i])) changed = true;
  }
  if (changed) Survey(scenes, count);

  screenSize_ = engine.input.ScreenSize();
  const Camera* camera = Camera::Main(engine);
  pixelsPerUnit_ = camera ? camera->PixelsPerUnit(screenSize_) : 1.f;
  cameraCenter_ = camera ? camera->ScreenToWorldPoint(screenSize_ * 0.5f, screenSize_) : Vector2{};
  sprites_.clear();
  if (camera) LookAtSprites(camera->WorldToScreen(screenSize_));
  LookAtElements();
}

void ScreenView::LookAtSprites(const Affine2& worldToScreen) {
  const Rect screen{0.f, 0.f, screenSize_.x, screenSize_.y};
  for (KnownSprite& known : knownSprites_) {
    const SpriteRenderer& sprite = *known.sprite;
    if (!sprite.IsActiveAndEnabled() || !sprite.picture) continue;
    if (known.boundsOf != sprite.picture.get()) {
      known.boundsOf = sprite.picture.get();
      known.bounds = PictureBounds(*sprite.picture);
    }
    Affine2 local = Affine2::FromWorld(sprite.transform->World());
    if (sprite.flipX || sprite.flipY)
      local = local * Affine2::Scale({sprite.flipX ? -1.f : 1.f, sprite.flipY ? -1.f : 1.f});
    const Affine2 toScreen = worldToScreen * local;
    const Rect& b = known.bounds;
    const Vector2 corners[4] = {
        {b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    Vector2 min{1e30f, 1e30f};
    Vector2 max{-1e30f, -1e30f};
    for (const Vector2& corner : corners) {
      const Vector2 p = toScreen.Point(corner);
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Rect rect{min.x, min.y, max.x - min.x, max.y - min.y};
    if (!Overlaps(rect, screen)) continue;
    const GameObject& object = *sprite.gameObject;
    Sprite seen;
    seen.name = object.name;
    seen.tag = object.tag;
    seen.figureName = known.figure->name;
    seen.figureTag = known.figure->tag;
    seen.figure = Number(known.figure);
    seen.rect = rect;
    seen.origin = toScreen.t;
    // The screen's y grows downwards: an unmirrored picture has a negative determinant there.
    seen.mirrored = toScreen.Determinant() > 0.f;
    sprites_.push_back(seen);
  }
}

void ScreenView::LookAtElements() {
  elements_.clear();
  elementObjects_.clear();
  for (const KnownElement& known : knownElements_) {
    const GameObject& object = *known.object;
    if (!object.ActiveInHierarchy()) continue;
    if (known.graphic && !known.graphic->Enabled() && !known.button) continue;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    Element seen;
    seen.name = object.name;
    seen.rect = rect->ScreenRect();
    seen.figure = Number(known.figure);
    if (const auto* text = dynamic_cast<const Text*>(known.graphic)) seen.text = text->text;
    if (const auto* image = dynamic_cast<const Image*>(known.graphic)) seen.fill = image->FillAmount();
    if (known.button) {
      seen.isButton = true;
      seen.interactable = known.button->Enabled() && known.button->IsInteractable();
      if (const Text* label = known.button->Label()) seen.text = label->text;
    }
    elements_.push_back(seen);
    elementObjects_.push_back(&object);
  }
}

const ScreenView::Element* ScreenView::Find(std::string_view name) const {
  for (const Element& element : elements_) {
    if (element.name == name) return &element;
  }
  return nullptr;
}

const ScreenView::Element* ScreenView::Pressable(std::string_view name) const {
  for (const Element& element : elements_) {
    if (element.isButton && element.interactable && element.name == name) return &element;
  }
  return nullptr;
}

bool ScreenView::IsWithin(const Element& element, const Element& outer) const {
  const auto index = [this](const Element& e) { return static_cast<std::size_t>(&e - elements_.data()); };
  if (index(element) >= elementObjects_.size() || index(outer) >= elementObjects_.size()) return false;
  const GameObject* ancestor = elementObjects_[index(outer)];
  for (const Transform* at = elementObjects_[index(element)]->transform; at; at = at->Parent()) {
    if (at->gameObject == ancestor) return true;
  }
  return false;
}

bool ScreenView::Reaches(const Element& element) const {
  const auto index = static_cast<std::size_t>(&element - elements_.data());
  if (!engine_ || index >= elementObjects_.size()) return false;
  GameObject* target = nullptr;
  if (!engine_->FindPointerTarget(Middle(element.rect), target) || !target) return false;
  // What takes the press there is the element itself, not something lying over it (a cool-down
  // overlay inside it takes presses of its own).
  return PointerRouter::FindReceiver(target, PointerHandler::POINTER_DOWN) == elementObjects_[index];
}

Vector2 ScreenView::ToWorld(Vector2 pixel) const {
  return {cameraCenter_.x + (pixel.x - screenSize_.x * 0.5f) / pixelsPerUnit_,
          cameraCenter_.y - (pixel.y - screenSize_.y * 0.5f) / pixelsPerUnit_};
}

}  // namespace engine
