/*
 * Turns what the scene shows into paced touches of a single finger, and reads labels back as text
 * or numbers. Look stores the scene, hands and time that the other calls work from, so it has to
 * run before them. A path is resolved by Shown to an active object, ScreenControls gives its
 * centre, and the pixel goes to the hands. Taps and drags share lastTap_, so a drag that has just
 * ended also holds back the next tap.
 */
#include "autoplay/HomeTaps.h"

#include <cctype>
#include <cmath>

#include "autoplay/AutoplayHands.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Finger = AutoplayHands::Finger;

}  // namespace

void HomeTaps::Look(const engine::Scene& scene, AutoplayHands& hands, float now) {
  scene_ = &scene;
  hands_ = &hands;
  now_ = now;
}

void HomeTaps::Reset(float now) {
  lastTap_ = now;  // the scene is seen before the first tap
  dragging_ = false;
  heldFrames_ = 0;
}

bool HomeTaps::Tap(const engine::Component* control, float gap) {
  engine::Vector2 pixel;
  if (!control || !ScreenControls::Center(control, pixel)) return false;
  return Tap(pixel, gap);
}

bool HomeTaps::TapShown(std::string_view path, float gap) {
  const engine::GameObject* object = Shown(path);
  return object && Tap(object->transform, gap);
}

bool HomeTaps::Tap(engine::Vector2 pixel, float gap) {
  // Refused while an earlier tap is unfinished or AIM is down, so a tap cannot break into a drag.
  // A refusal leaves lastTap_ alone, so asking again on every look does not lengthen the wait.
  if (!hands_ || !hands_->TapDone() || hands_->IsDown(Finger::AIM) || now_ - lastTap_ < gap) return false;
  hands_->Tap(pixel);
  lastTap_ = now_;
  return true;
}

bool HomeTaps::Drag(engine::Vector2 from, engine::Vector2 to, bool letGo) {
  if (!hands_) return false;
  if (!dragging_) {
    if (!hands_->TapDone() || hands_->IsDown(Finger::AIM) || now_ - lastTap_ < TAP_GAP) return false;
    dragging_ = true;
    dragAt_ = from;
    heldFrames_ = 0;
    // The press takes a call of its own: the finger goes down at the start point, and sliding
    // begins with the next call.
    hands_->Hold(Finger::AIM, dragAt_, false);
    return false;
  }
  const engine::Vector2 way = to - dragAt_;
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  // A target 100 pixels away takes three calls: 40, 40, then a snap over the last 20. The division
  // is reached only when length exceeds DRAG_STEP, so it never divides by zero.
  if (length > DRAG_STEP) {
    dragAt_ = dragAt_ + way * (DRAG_STEP / length);
  } else {
    dragAt_ = to;
    ++heldFrames_;
  }
  hands_->Hold(Finger::AIM, dragAt_, true);
  // The arriving call already counts as one, so with DRAG_HOLD_FRAMES at 3 the fourth call at the
  // target gets past this line.
  if (heldFrames_ <= DRAG_HOLD_FRAMES) return false;
  if (!letGo) {
    // dragging_ stays true, so the next Drag skips the press and slides on from dragAt_, with a
    // fresh hold count.
    heldFrames_ = 0;
    return true;
  }
  LetGo();
  return true;
}

void HomeTaps::LetGo() {
  if (hands_) hands_->Release(Finger::AIM);
  dragging_ = false;
  heldFrames_ = 0;
  lastTap_ = now_;
}

const engine::GameObject* HomeTaps::Shown(std::string_view path) const {
  if (!scene_) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& object : scene_->Objects()) {
    if (object->name != first || !object->ActiveInHierarchy()) continue;
    if (slash == std::string_view::npos) return object.get();
    // For "PanelGUNS/Content/Item1" the scene is searched for "PanelGUNS" and FindChild gets
    // "Content/Item1". If that child is absent or inactive, the loop goes on to other objects with
    // the same first name.
    const engine::GameObject* child = object->FindChild(path.substr(slash + 1));
    if (child && child->ActiveInHierarchy()) return child;
  }
  return nullptr;
}

const engine::GameObject* HomeTaps::ShownUnder(const engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  const engine::Transform* transform = root->transform;
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const engine::GameObject* child = transform->GetChild(i)->gameObject;
    if (child->name == name && child->ActiveInHierarchy()) return child;
  }
  // Only after no direct child matches is each child's subtree searched in turn, so a match deep
  // under the first child comes before a shallower one under the second.
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (const engine::GameObject* found = ShownUnder(transform->GetChild(i)->gameObject, name)) return found;
  }
  return nullptr;
}

std::string HomeTaps::TextOn(const engine::GameObject* object) {
  if (!object) return {};
  if (const auto* text = object->GetComponent<engine::Text>()) return text->text;
  const engine::Transform* transform = object->transform;
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const engine::GameObject* child = transform->GetChild(i)->gameObject;
    const auto* text = child->GetComponent<engine::Text>();
    if (text && child->ActiveInHierarchy()) return text->text;
  }
  return {};
}

int HomeTaps::NumberIn(std::string_view text, int fallback) {
  std::size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == text.size()) return fallback;
  long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    // Tested after each digit so the result fits the int returned: 1000000000 passes, 1000000001
    // gives fallback.
    if (value > 1'000'000'000) return fallback;
  }
  return static_cast<int>(value);
}

int HomeTaps::NumberAt(std::string_view path, int fallback) const {
  const engine::GameObject* object = Shown(path);
  return object ? NumberIn(TextOn(object), fallback) : fallback;
}

bool HomeTaps::Middle(const engine::GameObject* object, engine::Vector2& pixel) {
  return object && ScreenControls::Center(object->transform, pixel);
}
