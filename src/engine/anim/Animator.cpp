/*
 * Plays a controller's states on an object and its children. Update calls Step, which moves the
 * playheads of the current state and, during a blend, of the next one, gathers the events passed,
 * takes at most one transition, writes the pose and then calls the handlers. Before that, Bind
 * turns the clips' paths into slots of one flat pose array shared by the states, and keeps the
 * value each slot had at binding as its rest value. SetController throws the bindings away, while
 * Restart resets only the parameters and playheads.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// An object rather than a literal, because the name queries return a reference that must outlive
// the call.
const std::string NO_STATE;

// Index of a property within a transform binding's slots, or -1.
int TransformSlot(AnimatedProperty p) {
  // Relies on the nine transform properties coming first in the enum, in x, y, z order: ROTATION_Z
  // is 5 and so is its slot.
  const int i = static_cast<int>(p);
  return i <= static_cast<int>(AnimatedProperty::SCALE_Z) ? i : -1;
}

float Frac(float t) { return t - std::floor(t); }

// How many of the points first, first + 1, first + 2, ... are at or before t.
float PointsUpTo(float t, float first) { return t < first ? 0.f : std::floor(t - first) + 1.f; }

}  // namespace

Animator::Animator(AnimatorControllerRef controller) { SetController(std::move(controller)); }

// The curve slots point into the segments of the old controller's clips, so they have to go
// together with it. Event handlers are kept. The next Bind reads the rest values afresh, from the
// objects as they stand by then.
void Animator::SetController(AnimatorControllerRef controller) {
  controller_ = std::move(controller);
  bound_ = false;
  rest_.clear();
  pose_.clear();
  nextPose_.clear();
  flag_.clear();
  curveSlots_.clear();
  states_.clear();
  posedState_ = -1;
  transforms_.clear();
  objects_.clear();
  sprites_.clear();
  graphics_.clear();
  colliders_.clear();
  Restart();
}

// Puts the parameters back to their defaults and enters the default state at its start. The
// objects keep their last pose until the next Step.
void Animator::Restart() {
  values_.clear();
  inTransition_ = false;
  blendElapsed_ = blendDuration_ = 0.f;
  next_ = {};
  current_ = {};
  if (!controller_ || controller_->StateCount() == 0) return;
  for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
  Enter(current_, controller_->DefaultState(), 0.f);
}

void Animator::Update() { Step(GetTime().deltaTime); }

// Binding here takes the rest values early and spares the first Step the work; Step binds by
// itself if this did not.
void Animator::OnBuilt() {
  if (controller_ && controller_->StateCount() > 0 && !bound_) Bind();
}

void Animator::OnDisable() {
  if (!keepStateOnDisable) Restart();
}

// Parameters.

int Animator::Resolve(std::string_view name, AnimatorParameterType type) const {
  // The name and the type must both match. A miss is logged once per name, however often it is
  // asked for, and gives -1, on which setters do nothing and getters return 0 or false.
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index >= 0 && controller_->Parameters()[static_cast<std::size_t>(index)].type == type) return index;
  if (gameObject && !reported_.count(name)) {
    reported_.emplace(name);
    GetLog().Warning("Animator on \"" + gameObject->name + "\": no " + AnimatorParameterTypeName(type) +
                     " parameter \"" + std::string(name) + "\"");
  }
  return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Resolve(name, AnimatorParameterType::FLOAT); i >= 0)
    values_[static_cast<std::size_t>(i)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Resolve(name, AnimatorParameterType::INT); i >= 0) {
    // Parameters of every type share one float array, which holds whole numbers exactly up to
    // 16,777,216.
    values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
  }
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Resolve(name, AnimatorParameterType::BOOL); i >= 0)
    values_[static_cast<std::size_t>(i)] = value ? 1.f : 0.f;
}
void Animator::SetTrigger(std::string_view name) {
  // Stays set until a transition that tests it is taken, or until ResetTrigger.
  if (int i = Resolve(name, AnimatorParameterType::TRIGGER); i >= 0)
    values_[static_cast<std::size_t>(i)] = 1.f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Resolve(name, AnimatorParameterType::TRIGGER); i >= 0)
    values_[static_cast<std::size_t>(i)] = 0.f;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Resolve(name, AnimatorParameterType::FLOAT);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.f;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Resolve(name, AnimatorParameterType::INT);
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Resolve(name, AnimatorParameterType::BOOL);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.f;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// State queries and commands.

const std::string& Animator::GetCurrentStateName() const {
  return current_.state >= 0 ? controller_->State(current_.state).name : NO_STATE;
}

const std::string& Animator::GetNextStateName() const {
  return inTransition_ ? controller_->State(next_.state).name : NO_STATE;
}

float Animator::GetCurrentStateLength() const {
  return current_.state >= 0 ? controller_->State(current_.state).Length() : 0.f;
}

// Cuts to the state at once, dropping a running blend, and starts it over if it is playing
// already. The objects follow at the next Step.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = controller_ ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    if (gameObject)
      GetLog().Warning("Animator on \"" + gameObject->name + "\": no state \"" + std::string(stateName) +
                       "\"");
    return;
  }
  inTransition_ = false;
  Enter(current_, state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
  const int state = controller_ ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    if (gameObject)
      GetLog().Warning("Animator on \"" + gameObject->name + "\": no state \"" + std::string(stateName) +
                       "\"");
    return;
  }
  StartBlend(state, 0.f, seconds);
}

void Animator::OnEvent(std::string name, std::function<void()> handler) {
  handlers_.insert_or_assign(std::move(name), std::move(handler));
}

// The state machine.

void Animator::Enter(Playhead& head, int state, float normalizedTime) {
  head.state = state;
  // The time counts in lengths of the state: 0 is its start, 1 its end, and 2.25 is a quarter into
  // the third loop.
  head.time = head.previous = normalizedTime;
  head.lastEvent = std::nextafter(normalizedTime, -1.f);  // an event right at the start is due
}

void Animator::Advance(Playhead& head, float deltaTime) {
  const StateInfo& state = states_[static_cast<std::size_t>(head.state)];
  float rate = state.speed * speed;
  if (state.speedParameter >= 0) rate *= values_[static_cast<std::size_t>(state.speedParameter)];
  head.previous = head.time;
  // Adding 0.1 s at rate 1 to a state of 0.5 s moves it on by 0.2. The whole part is kept, since
  // the loop counting in CollectEvents and Passes needs it. A negative rate runs backwards, but
  // not past the start.
  head.time = std::max(0.f, head.time + deltaTime * rate / state.length);
}

// Queues the events between lastEvent and the present time; Step calls their handlers after the
// pose is written.
void Animator::CollectEvents(Playhead& head) {
  if (states_[static_cast<std::size_t>(head.state)].events && head.time > head.lastEvent) {
    const AnimatorState& state = controller_->State(head.state);
    for (const AnimationEvent& e : state.clip->Events()) {
      // Points of this event along the normalised time: e, then e + 1, e + 2, ... for a looping clip
      // (an event at 1 fires at the end of every loop, one at 0 at every start).
      const float at = e.normalizedTime;
      // For a looping event at 0.25 and a head going from 0.9 to 1.3, the points reached go from 1
      // to 2, so it is due. A step across several loops still queues it once.
      const bool due = state.Loops() ? PointsUpTo(head.time, at) > PointsUpTo(head.lastEvent, at)
                                     : head.lastEvent < at && at <= head.time;
      if (due) dueEvents_.push_back(&e);
    }
  }
  // Never moves back, so a stretch played in reverse and then forwards again does not repeat its
  // events.
  head.lastEvent = std::max(head.lastEvent, head.time);
}

// The exit time and all the conditions must hold; a transition with neither passes at once. It
// compares the head's time with its previous one, so Advance has to run first.
bool Animator::Passes(const AnimatorTransition& transition, const Playhead& source) const {
  if (transition.exitTime) {
    const float e = *transition.exitTime;
    if (states_[static_cast<std::size_t>(source.state)].loops && e > 0.f && e < 1.f) {
      // An exit time inside a loop comes round in every loop, and passes only on the step that
      // crosses it. For 0.75 and a head going from 1.7 to 1.8, the floors go from 0 to 1. Other
      // exit times pass from that time on.
      if (!(std::floor(source.time - e) > std::floor(source.previous - e))) return false;
    } else if (source.time < e) {
      return false;
    }
  }
  for (const AnimatorCondition& c : transition.conditions) {
    const float v = values_[static_cast<std::size_t>(c.parameterIndex)];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::IF:
        holds = v != 0.f;
        break;
      case AnimatorConditionMode::IF_NOT:
        holds = v == 0.f;
        break;
      case AnimatorConditionMode::GREATER:
        holds = v > c.threshold;
        break;
      case AnimatorConditionMode::LESS:
        holds = v < c.threshold;
        break;
      case AnimatorConditionMode::EQUALS:
        holds = v == c.threshold;
        break;
      case AnimatorConditionMode::NOT_EQUAL:
        holds = v != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Clears only the triggers this transition tested. Others stay set for a later transition.
void Animator::Take(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    if (controller_->Parameters()[static_cast<std::size_t>(c.parameterIndex)].type ==
        AnimatorParameterType::TRIGGER) {
      values_[static_cast<std::size_t>(c.parameterIndex)] = 0.f;
    }
  }
  StartBlend(transition.destination, transition.offset, transition.duration);
}

void Animator::StartBlend(int state, float offset, float seconds) {
  // The blend so far is not kept: the new one starts from the interrupted target's own pose, at
  // the time that state had reached.
  if (inTransition_) current_ = next_;  // an interrupted blend goes on from where it was heading
  if (seconds <= 0.f) {
    inTransition_ = false;
    Enter(current_, state, offset);
    return;
  }
  inTransition_ = true;
  blendElapsed_ = 0.f;
  blendDuration_ = seconds;
  Enter(next_, state, offset);
}

// The order matters: heads move before transitions look at them, and the pose comes after the
// transition, so a state entered now shows in this same step. Its own events wait for the next
// one.
void Animator::Step(float deltaTime) {
  if (!controller_ || current_.state < 0) return;
  if (!bound_) Bind();
  // The pose compares with what the parts hold: start fetching them now, to arrive while the state
  // machine runs.
  for (const TransformBinding& b : transforms_) {
    const char* t = reinterpret_cast<const char*>(b.target);  // its local pose is near the start
    __builtin_prefetch(t);
    __builtin_prefetch(t + 64);
  }
  dueEvents_.clear();

  Advance(current_, deltaTime);
  CollectEvents(current_);
  if (inTransition_) {
    Advance(next_, deltaTime);
    CollectEvents(next_);
    // Scaled by the animator's speed like the playheads, so a speed of 0 holds the blend as well.
    blendElapsed_ += deltaTime * speed;
    if (blendElapsed_ >= blendDuration_) {
      inTransition_ = false;
      // The whole playhead is taken over, so the state goes on from the time it reached while
      // blending in and repeats no events.
      current_ = next_;
    }
  }

  // Transitions from any state can cut into a blend; a state's own wait until it plays alone.
  const Playhead& source = inTransition_ ? next_ : current_;
  const AnimatorTransition* taken = nullptr;
  for (const AnimatorTransition& t : controller_->AnyStateTransitions()) {
    // During a blend the destination is compared with the state being entered. Without this test a
    // condition that stays true would restart its state on every step. The first transition that
    // passes wins, so their order is their priority.
    if ((t.destination != source.state || t.canTransitionToSelf) && Passes(t, source)) {
      taken = &t;
      break;
    }
  }
  if (!taken && !inTransition_) {
    for (const AnimatorTransition& t : controller_->State(current_.state).transitions) {
      if (Passes(t, current_)) {
        taken = &t;
        break;
      }
    }
  }
  if (taken) Take(*taken);

  ApplyPose();

  // Handlers last: they may change parameters or states.
  for (std::size_t i = 0; i < dueEvents_.size(); ++i) {
    auto it = handlers_.find(dueEvents_[i]->name);
    if (it != handlers_.end() && it->second) it->second();
  }
}

// Binding clips to the objects they animate.

int Animator::BindTarget(GameObject* object, AnimatedProperty property,
                         std::map<std::pair<GameObject*, int>, int>& known) {
  // One slot per object and property, shared by the clips of all states, which is what lets two
  // states blend slot by slot. Failures are remembered as -1 too, so each is logged once per
  // binding.
  const auto key = std::make_pair(object, static_cast<int>(property));
  if (auto it = known.find(key); it != known.end()) return it->second;

  const int slot = static_cast<int>(rest_.size());
  float rest = 0.f;
  if (const int ts = TransformSlot(property); ts >= 0) {
    Transform* t = object->transform;
    auto binding = std::find_if(transforms_.begin(), transforms_.end(),
                                [t](const TransformBinding& b) { return b.target == t; });
    if (binding == transforms_.end()) {
      transforms_.push_back({t, {-1, -1, -1, -1, -1, -1, -1, -1, -1}});
      binding = transforms_.end() - 1;
    }
    binding->slots[static_cast<std::size_t>(ts)] = slot;
    // Bit 0 stands for position, 1 for rotation and 2 for scale: slot 5, ROTATION_Z, gives 5 / 3 =
    // 1 and sets the value 2. ApplyPose then skips the groups nothing animates.
    binding->groups |= 1u << (ts / 3);
    const Vector3 p = t->LocalPosition(), r = t->LocalEulerAngles(), s = t->LocalScale();
    const std::array<float, 9> now{p.x, p.y, p.z, r.x, r.y, r.z, s.x, s.y, s.z};
    rest = now[static_cast<std::size_t>(ts)];
  } else if (property == AnimatedProperty::ACTIVE) {
    objects_.push_back({object, slot});
    rest = object->ActiveSelf() ? 1.f : 0.f;
  } else if (property == AnimatedProperty::COLLIDER_ENABLED) {
    auto* collider = object->GetComponent<Collider2D>();
    if (!collider) {
      GetLog().Warning("Animator on \"" + gameObject->name + "\": \"" + object->name +
                       "\" has no collider to animate");
      known.emplace(key, -1);
      return -1;
    }
    colliders_.push_back({collider, slot});
    rest = collider->Enabled() ? 1.f : 0.f;
  } else if (Graphic* graphic =
                 object->GetComponent<SpriteRenderer>() ? nullptr : object->GetComponent<Graphic>();
             graphic && property != AnimatedProperty::SPRITE_ENABLED) {
    // Interface elements have no sprite: their colour is keyed instead.
    auto binding = std::find_if(graphics_.begin(), graphics_.end(),
                                [graphic](const GraphicBinding& b) { return b.target == graphic; });
    if (binding == graphics_.end()) {
      graphics_.push_back({graphic, {-1, -1, -1, -1}});
      binding = graphics_.end() - 1;
    }
    // The colour channels follow one another in the enum, so COLOR_B gives 2, the place of b in
    // the array below.
    const auto channel =
        static_cast<std::size_t>(property) - static_cast<std::size_t>(AnimatedProperty::COLOR_R);
    const float channels[] = {graphic->color.r, graphic->color.g, graphic->color.b, graphic->color.a};
    binding->color[channel] = slot;
    rest = channels[channel];
  } else {
    auto* sprite = object->GetComponent<SpriteRenderer>();
    if (!sprite) {
      GetLog().Warning("Animator on \"" + gameObject->name + "\": \"" + object->name +
                       "\" has no sprite to animate");
      known.emplace(key, -1);
      return -1;
    }
    auto binding = std::find_if(sprites_.begin(), sprites_.end(),
                                [sprite](const SpriteBinding& b) { return b.target == sprite; });
    if (binding == sprites_.end()) {
      sprites_.push_back({sprite, {-1, -1, -1, -1}, -1});
      binding = sprites_.end() - 1;
    }
    if (property == AnimatedProperty::SPRITE_ENABLED) {
      binding->enabled = slot;
      rest = sprite->Enabled() ? 1.f : 0.f;
    } else {
      // The colour's channels follow one another from COLOR_R.
      const auto channel =
          static_cast<std::size_t>(property) - static_cast<std::size_t>(AnimatedProperty::COLOR_R);
      const float channels[] = {sprite->color.r, sprite->color.g, sprite->color.b, sprite->color.a};
      binding->color[channel] = slot;
      rest = channels[channel];
    }
  }
  rest_.push_back(rest);
  flag_.push_back(IsFlagProperty(property) ? 1 : 0);
  known.emplace(key, slot);
  return slot;
}

// Lays the curves of all states end to end in curveSlots_. Within a state's range the constant
// curves come first and the moving ones from firstMoving on, so a state that stays on need only
// evaluate the latter.
void Animator::Bind() {
  bound_ = true;
  std::map<std::pair<GameObject*, int>, int> known;
  states_.reserve(static_cast<std::size_t>(controller_->StateCount()));
  for (int s = 0; s < controller_->StateCount(); ++s) {
    const AnimatorState& state = controller_->State(s);
    const int first = static_cast<int>(curveSlots_.size());
    states_.push_back({state.Length(), state.speed, state.speedParameterIndex, state.Loops(),
                       state.clip && !state.clip->Events().empty(), first, first, first});
    // A state without a clip keeps an empty range, so its pose is the rest pose.
    if (!state.clip) continue;
    for (const CurveBinding& curve : state.clip->Curves()) {
      GameObject* object = curve.path.empty() ? gameObject : gameObject->FindChild(curve.path);
      if (!object) {
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a component's object is never null
        const std::string where = "Animator on \"" + gameObject->name + "\": no child \"" + curve.path + "\"";
        // The text leaves out the clip, so a child missing from several clips is logged once. The
        // curve is skipped and the others still play.
        if (!reported_.count(where)) {
          reported_.insert(where);
          GetLog().Warning(where + " for clip \"" + state.clip->name + "\"");
        }
        continue;
      }
      if (const int target = BindTarget(object, curve.property, known); target >= 0) {
        const auto& segments = curve.curve.Segments();
        curveSlots_.push_back({segments.data(), static_cast<int>(segments.size()), target});
        if (curve.curve.Constant()) {  // in among the constant ones, ahead of the moving ones
          StateInfo& info = states_.back();
          // The new slot is last: with constants A B and moving M N, adding C gives A B M N C, and
          // rotating from index 2 makes it A B C M N.
          std::rotate(curveSlots_.begin() + info.firstMoving, curveSlots_.end() - 1, curveSlots_.end());
          ++info.firstMoving;
        }
      }
    }
    states_.back().endCurve = static_cast<int>(curveSlots_.size());
  }
  pose_.resize(rest_.size());
  nextPose_.resize(rest_.size());
  posedState_ = -1;
}

// Poses.

float Animator::ClipSeconds(const Playhead& head) const {
  const StateInfo& state = states_[static_cast<std::size_t>(head.state)];
  // A looping head at 2.25 gives a quarter of the length, and one at exactly 1 is back at 0. Any
  // other head stays at the end once past it.
  const float t = state.loops ? Frac(head.time) : std::min(head.time, 1.f);
  return t * state.length;
}

void Animator::EvaluateInto(int state, float seconds, std::vector<float>& pose, bool whole) {
  // Not whole: pose holds this state already, at another time, and only its moving curves change.
  const StateInfo& info = states_[static_cast<std::size_t>(state)];
  // Starting from the rest values returns whatever this state does not animate to rest, rather
  // than leaving it where the last state put it.
  if (whole) std::copy(rest_.begin(), rest_.end(), pose.begin());
  for (int c = whole ? info.firstCurve : info.firstMoving; c < info.endCurve; ++c) {
    CurveSlot& slot = curveSlots_[static_cast<std::size_t>(c)];
    pose[static_cast<std::size_t>(slot.target)] =
        AnimationCurve::Evaluate(slot.segments, slot.count, seconds, slot.key);
  }
}

void Animator::ApplyPose() {
  if (pose_.empty()) return;
  const float seconds = ClipSeconds(current_);
  // The evaluation is skipped when neither state nor time has changed, but the writing below still
  // happens, so a part moved by a script is put back.
  if (inTransition_ || current_.state != posedState_ || seconds != posedSeconds_)
    EvaluateInto(current_.state, seconds, pose_, inTransition_ || current_.state != posedState_);
  if (inTransition_) {
    EvaluateInto(next_.state, ClipSeconds(next_), nextPose_, true);
    const float w = blendDuration_ > 0.f ? Clamp01(blendElapsed_ / blendDuration_) : 1.f;
    // Numbers mix and flags switch halfway: at w = 0.3 a value going from 2 to 4 becomes 2.6,
    // while a flag still has the old state's value.
    for (std::size_t i = 0; i < pose_.size(); ++i)
      pose_[i] = flag_[i] ? (w >= 0.5f ? nextPose_[i] : pose_[i]) : Lerp(pose_[i], nextPose_[i], w);
    // pose_ now holds a mixture, so the next call must evaluate its state whole, constant curves
    // included.
    posedState_ = -1;
  } else {
    posedState_ = current_.state;
    posedSeconds_ = seconds;
  }
  // A slot of -1 means no clip animates that axis or channel, and it keeps the value the object
  // has now.
  auto value = [this](int slot, float otherwise) {
    return slot >= 0 ? pose_[static_cast<std::size_t>(slot)] : otherwise;
  };
  auto posed = [&value](const std::array<int, 9>& slots, std::size_t first, Vector3 now) {
    return Vector3{value(slots[first], now.x), value(slots[first + 1], now.y),
                   value(slots[first + 2], now.z)};
  };

  // Only what the pose changes is written: a write marks the transform's hierarchy for a new world
  // pose. What the transform holds is compared, not what was last written: scripts move them too.
  for (const TransformBinding& b : transforms_) {
    Transform& t = *b.target;
    if (b.groups & 1u) {
      const Vector3 now = t.LocalPosition(), p = posed(b.slots, 0, now);
      if (!(p == now)) t.SetLocalPosition(p);
    }
    if (b.groups & 2u) {
      const Vector3 now = t.LocalEulerAngles(), r = posed(b.slots, 3, now);
      if (!(r == now)) t.SetLocalEulerAngles(r);
    }
    if (b.groups & 4u) {
      const Vector3 now = t.LocalScale(), s = posed(b.slots, 6, now);
      if (!(s == now)) t.SetLocalScale(s);
    }
  }
  for (const SpriteBinding& b : sprites_) {
    Color& c = b.target->color;
    c = {value(b.color[0], c.r), value(b.color[1], c.g), value(b.color[2], c.b), value(b.color[3], c.a)};
    if (b.enabled >= 0) b.target->SetEnabled(pose_[static_cast<std::size_t>(b.enabled)] >= 0.5f);
  }
  for (const GraphicBinding& b : graphics_) {
    Color& c = b.target->color;
    c = {value(b.color[0], c.r), value(b.color[1], c.g), value(b.color[2], c.b), value(b.color[3], c.a)};
  }
  for (const ColliderBinding& b : colliders_)
    b.target->SetEnabled(pose_[static_cast<std::size_t>(b.slot)] >= 0.5f);
  // Active flags go out last, once the transforms, colours and enabled flags of the same pose are
  // in place.
  for (const ObjectBinding& b : objects_)
    b.target->SetActive(pose_[static_cast<std::size_t>(b.slot)] >= 0.5f);
}

}  // namespace engine
