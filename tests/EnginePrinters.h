#pragma once
// How the engine's small value types print when an expectation on them fails (gtest shows raw bytes
// otherwise).

#include <ostream>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Color& c, std::ostream* out) {
  *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "[" << r.x << ", " << r.y << " " << r.width << "×" << r.height << "]";
}

}  // namespace engine
