/*
 * Does the arithmetic for vectors, colours and turns on plain floats held by value. Operators
 * return new values, except += and -=, which change their left side. A Quaternion turns a Vector3
 * by multiplying it, and the formulas for this rely on the quaternion having length 1.
 */
#pragma once
// Small value types of the game world: vectors, colours and a rotation.

#include <cmath>

namespace engine {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG_TO_RAD = PI / 180.f;
constexpr float RAD_TO_DEG = 180.f / PI;

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares exactly, with no tolerance, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    const float m = Magnitude();
    // Dividing by a length at or near zero could give infinities or NaN, so a vector of length
    // 1e-5 or less becomes (0, 0) and callers must expect a result without a direction.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // t is not limited to 0..1: from (0, 0) to (10, 0), t 1.5 gives (15, 0). Pass it through Clamp01
  // first to stay between the ends.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  constexpr Vector3() = default;
  constexpr Vector3(float px, float py, float pz = 0.f) : x(px), y(py), z(pz) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point at z 0
  constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Multiplies axis by axis: (2, 3, 4) and (1, 2, 0.5) give (2, 6, 2).
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
};

// Red, green, blue, alpha, each 0..1.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  constexpr bool operator==(const Color&) const = default;
  // Tints channel by channel, alpha included: White() changes nothing, and two alphas of 0.5 give
  // 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
  // From 0..255 channels, as designers write colours.
  static constexpr Color Bytes(int r8, int g8, int b8, int a8 = 255) {
    // 255 becomes 1 and 51 becomes 0.2; values outside 0..255 are not clamped.
    return {static_cast<float>(r8) / 255.f, static_cast<float>(g8) / 255.f, static_cast<float>(b8) / 255.f,
            static_cast<float>(a8) / 255.f};
  }
};

// A rotation; Euler angles are in degrees, applied z, then x, then y.
struct Quaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  // With x, y and z at 0 this is the identity, so a default Quaternion turns nothing.
  float w = 1.f;

  static Quaternion Euler(Vector3 degrees);
  Vector3 EulerAngles() const;
  // The right-hand turn is applied first: (a * b) * v equals a * (b * v), apart from rounding.
  // Swapping the two generally gives a different turn.
  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(q×v) + 2q×(q×v)
    const float tx = 2.f * (y * v.z - z * v.y), ty = 2.f * (z * v.x - x * v.z),
                tz = 2.f * (x * v.y - y * v.x);
    // For 90 degrees about z, z and w are both about 0.707: (1, 0, 0) gives t = (0, 1.414, 0) and
    // ends up at about (0, 1, 0).
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
            v.z + w * tz + (x * ty - y * tx)};
  }
  // Flipping the signs undoes the turn only at length 1; another length would also need a division
  // by its square.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
};

// A NaN fails both tests and comes back as it is.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Lands on the target once it is within reach, so it never overshoots: towards 10 by 3, 2 gives 5
// and 9 gives 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps an angle in degrees into (-180, 180].
float WrapAngle(float degrees);

}  // namespace engine
