#pragma once
// What the interface tree knows of one object's interface components (see UiTree.h).

#include <cstdint>

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Selectable;
class Transform;

struct UiTreeNode {
  // Graphics and selectables noted per object; an object with more is looked through every time.
  static constexpr int KEPT = 4;

  const Transform* node = nullptr;
  std::uint64_t componentCount = 0;  // UiComponentCount::Now() when noted
  RectTransform* rect = nullptr;     // the last rect transform, which lays the object out
  // The fade groups: opacity and ray blocking read the last, pointer interaction the first.
  const CanvasGroup* firstGroup = nullptr;
  const CanvasGroup* lastGroup = nullptr;
  const Graphic* graphics[KEPT] = {};
  Selectable* selectables[KEPT] = {};
  int graphicCount = 0;
  int selectableCount = 0;
  bool overflow = false;  // more than KEPT of either
};

}  // namespace engine
