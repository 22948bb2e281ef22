#pragma once
// Plays an animator controller on its object: keeps the parameters, runs the state machine once per
// frame after every other Update (so it sees what this frame's logic set, and LateUpdate sees the
// pose), blends the poses of two states during a transition and calls named event handlers.
//
// Properties that any clip of the controller animates are the animator's: a state whose clip does
// not key one of them puts back the value it had when the animator first ran.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Collider2D;
class Graphic;
class SpriteRenderer;

class Animator final : public Behaviour {
 public:
  // After every behaviour's Update.
  static constexpr int EXECUTION_ORDER = 1'000'000;

  explicit Animator(AnimatorControllerRef controller = nullptr);
  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  // Binds the clips to their targets as soon as the object is built, so a pooled object's first
  // spawn allocates nothing.
  void OnBuilt() override;

  // Starts over in the controller's default state with its parameters' starting values.
  void SetController(AnimatorControllerRef controller);
  const AnimatorControllerRef& Controller() const { return controller_; }

  // Multiplies the speed of every state.
  float speed = 1.f;
  // By default a disabled animator starts over (default state, starting parameters) when it is
  // next enabled, so a pooled object comes back fresh.
  bool keepStateOnDisable = false;

  // Parameters. An unknown name (or one of another type) is reported once in the log and ignored.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Stays set until a transition that tests it is taken.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The state playing ("" without a controller). During a transition this is still the state it
  // leaves; the one it goes to is the next state.
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view name) const { return GetCurrentStateName() == name; }
  // 0 at the start of the state's clip, 1 at its end; keeps growing for a clip that does not loop
  // (which holds its last pose), and counts the loops of one that does.
  float GetCurrentStateNormalizedTime() const { return current_.time; }
  // Seconds of the current state's clip.
  float GetCurrentStateLength() const;
  bool IsInTransition() const { return inTransition_; }
  const std::string& GetNextStateName() const;
  float GetNextStateNormalizedTime() const { return inTransition_ ? next_.time : 0.f; }

  // Jumps to a state now, without blending.
  void Play(std::string_view stateName, float normalizedTime = 0.f);
  // Blends into a state over seconds.
  void CrossFade(std::string_view stateName, float seconds);

  // Called when a playing clip passes an event of that name; one handler per name.
  void OnEvent(std::string name, std::function<void()> handler);

  // One step of the state machine by deltaTime seconds of game time, then the pose; the frame calls
  // this from Update.
  void Step(float deltaTime);

  void Update() override;
  void OnDisable() override;

 private:
  // A state being played and how far it has got.
  struct Playhead {
    int state = -1;
    float time = 0.f;       // normalised
    float previous = 0.f;   // normalised time before this frame's advance
    float lastEvent = 0.f;  // events after this point are still due
  };
  // A curve of a state's clip and the animated number it drives.
  struct CurveSlot {
    const CurveSegment* segments;  // the curve's
    int count;
    int target;
    int key = -1;  // where the curve's last evaluation found itself, so the next one starts there
  };
  // What a frame needs of a state, copied at bind time next to the animator's other data rather
  // than looked up through the controller and the clip.
  struct StateInfo {
    float length;
    float speed;
    int speedParameter;  // -1 for none
    bool loops;
    bool events;     // the clip has some
    int firstCurve;  // its curve slots: the constant ones, then from firstMoving on the others
    int firstMoving;
    int endCurve;
  };
  // Where the animated numbers of one object go.
  struct TransformBinding {
    Transform* target;
    std::array<int, 9> slots;  // position xyz, rotation xyz, scale xyz; -1 when not animated
    unsigned groups = 0;       // bits of the animated ones: 1 position, 2 rotation, 4 scale
  };
  struct ObjectBinding {
    GameObject* target;
    int slot;
  };
  struct SpriteBinding {
    SpriteRenderer* target;
    std::array<int, 4> color;  // -1 when not animated
    int enabled;
  };
  struct ColliderBinding {
    Collider2D* target;
    int slot;
  };
  // An interface element's colour (a text, an image), keyed as a sprite's is.
  struct GraphicBinding {
    Graphic* target;
    std::array<int, 4> color;  // -1 when not animated
  };

  void Bind();
  int BindTarget(GameObject* object, AnimatedProperty property,
                 std::map<std::pair<GameObject*, int>, int>& known);
  void Restart();
  void Enter(Playhead& head, int state, float normalizedTime);
  void Advance(Playhead& head, float deltaTime);
  void CollectEvents(Playhead& head);
  bool Passes(const AnimatorTransition& transition, const Playhead& source) const;
  void Take(const AnimatorTransition& transition);
  void StartBlend(int state, float offset, float seconds);
  void EvaluateInto(int state, float seconds, std::vector<float>& pose, bool whole);
  void ApplyPose();
  int Resolve(std::string_view name, AnimatorParameterType type) const;
  float ClipSeconds(const Playhead& head) const;

  // What every frame reads comes first, to share as few cache lines as it can.
  bool bound_ = false;
  bool inTransition_ = false;
  // The state and clip time pose_ was evaluated at alone (-1: none, or a blend): a state holding its
  // pose (a clip that is over, time standing still) is not evaluated again, and one playing on
  // evaluates only its moving curves.
  int posedState_ = -1;
  float posedSeconds_ = 0.f;
  float blendElapsed_ = 0.f;
  float blendDuration_ = 0.f;
  AnimatorControllerRef controller_;
  Playhead current_;
  Playhead next_;
  std::vector<float> values_;          // parameter values, by the controller's index
  std::vector<StateInfo> states_;      // by the controller's index
  std::vector<CurveSlot> curveSlots_;  // the bound curves of every state's clip, state by state
  std::vector<float> pose_;            // a value for each animated number
  std::vector<TransformBinding> transforms_;
  std::vector<SpriteBinding> sprites_;
  std::vector<GraphicBinding> graphics_;
  std::vector<ColliderBinding> colliders_;
  std::vector<ObjectBinding> objects_;
  std::vector<const AnimationEvent*> dueEvents_;

  // The animated numbers: each one's value from before the animator, and whether it is an on/off
  // flag (held, not blended).
  std::vector<float> rest_;
  std::vector<unsigned char> flag_;
  std::vector<float> nextPose_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  mutable std::set<std::string, std::less<>> reported_;  // bad names already in the log
};

}  // namespace engine
