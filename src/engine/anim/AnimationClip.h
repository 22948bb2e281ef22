#pragma once
// A keyframed animation of an object's children, found by path: their local position, rotation and
// scale, their active flag, a sprite's colour and enabled flag, a collider's enabled flag, and named
// events at points of the clip. Built in code and shared by every animator that plays it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

// What a curve of a clip drives on the object at its path.
enum class AnimatedProperty {
  POSITION_X,
  POSITION_Y,
  POSITION_Z,
  ROTATION_X,  // local Euler angles, degrees
  ROTATION_Y,
  ROTATION_Z,
  SCALE_X,
  SCALE_Y,
  SCALE_Z,
  ACTIVE,   // the object's active flag; held, not blended
  COLOR_R,  // the SpriteRenderer's colour, or an interface element's (Graphic) where there is no sprite
  COLOR_G,
  COLOR_B,
  COLOR_A,
  SPRITE_ENABLED,    // the SpriteRenderer's enabled flag; held
  COLLIDER_ENABLED,  // the Collider2D's enabled flag; held
};

// True for the on/off properties, whose curves hold their keys and which switch rather than blend.
bool IsFlagProperty(AnimatedProperty property);

// One curve of a clip and what it drives.
struct CurveBinding {
  std::string path;  // '/'-separated names of children below the animator's object; "" is the object
  AnimatedProperty property;
  AnimationCurve curve;
};

// A named point of a clip at which the animator calls a handler.
struct AnimationEvent {
  float normalizedTime = 0.f;  // 0 at the start of the clip, 1 at its end
  std::string name;            // the animator calls the handler of this name
};

// A key of a position, angle, colour or flag, at a time in seconds from the start of the clip.
template <class T>
struct TimedValue {
  float time;
  T value;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string clipName, bool looping = true);

  std::string name;
  bool loop;

  // Seconds: the one set, else the time of the last key (at least one frame of 60 per second).
  float Length() const { return seconds_; }
  void SetLength(float seconds);

  AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
  // Local x and y.
  AnimationClip& AddPosition(const std::string& path, const std::vector<TimedValue<Vector2>>& keys);
  // Local rotation about z, degrees.
  AnimationClip& AddRotation(const std::string& path, const std::vector<TimedValue<float>>& keys);
  // Local x and y scale.
  AnimationClip& AddScale(const std::string& path, const std::vector<TimedValue<Vector2>>& keys);
  AnimationClip& AddColor(const std::string& path, const std::vector<TimedValue<Color>>& keys);
  AnimationClip& AddActive(const std::string& path, const std::vector<TimedValue<bool>>& keys);
  AnimationClip& AddSpriteEnabled(const std::string& path, const std::vector<TimedValue<bool>>& keys);
  AnimationClip& AddColliderEnabled(const std::string& path, const std::vector<TimedValue<bool>>& keys);
  AnimationClip& AddEvent(float normalizedTime, std::string eventName);

  const std::vector<CurveBinding>& Curves() const { return curves_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }

 private:
  AnimationClip& AddFlag(const std::string& path, AnimatedProperty property,
                         const std::vector<TimedValue<bool>>& keys);
  void UpdateLength();

  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = -1.f;  // negative: from the keys
  float seconds_ = 0.f;  // what Length() says, kept up to date: animators ask every frame
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
