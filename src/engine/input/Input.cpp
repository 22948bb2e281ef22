#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::STATIONARY;
    t.deltaPosition = {};
    t.began = false;
  }
  down_.fill(false);
  up_.fill(false);
}

Touch* Input::Find(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void Input::TouchDown(int fingerId, Vector2 position) {
  if (Touch* t = Find(fingerId)) {
    t->position = position;
    t->phase = TouchPhase::BEGAN;
    t->began = true;
    t->overInterface = false;
    return;
  }
  touches_.push_back({fingerId, position, {}, TouchPhase::BEGAN, true, false});
}

void Input::TouchMove(int fingerId, Vector2 position) {
  Touch* t = Find(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  if (t->phase != TouchPhase::BEGAN) t->phase = TouchPhase::MOVED;
}

void Input::TouchUp(int fingerId, Vector2 position) {
  Touch* t = Find(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = TouchPhase::ENDED;
}

void Input::CancelAllTouches() {
  for (Touch& t : touches_) t.phase = TouchPhase::CANCELED;
}

void Input::MarkOverInterface(int fingerId) {
  if (Touch* t = Find(fingerId)) t->overInterface = true;
}

void Input::KeyDown(Key key) {
  if (!held_[Index(key)]) down_[Index(key)] = true;
  held_[Index(key)] = true;
}

void Input::KeyUp(Key key) {
  if (held_[Index(key)]) up_[Index(key)] = true;
  held_[Index(key)] = false;
}

}  // namespace engine
