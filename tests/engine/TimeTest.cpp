/*
 * Checks how game time drives scheduled operations, routines and fixed steps, and that seeded
 * random draws repeat. Small behaviours schedule work from Start and keep a record of what ran.
 * The time tests load a scene, with one such behaviour where they need it, advance the TestWorld
 * by frames or seconds and compare that record or the engine's clocks with the expected values. An
 * ordinary frame is 1/60 of a second, which is where the odd fractions and tolerances come from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"

namespace {

// Counts scheduled operations and routine steps, with the game time at which they ran.
class Timed final : public engine::Behaviour {
 public:
  void Start() override {
    Invoke(&Timed::Ring, 1.f, "Ring");
    StartRoutine(Steps());
  }
  void Ring() { rings.push_back(GetTime().time); }
  engine::Routine Steps() {
    co_await engine::Wait::Seconds(0.5f);
    steps.push_back(GetTime().time);
    co_await engine::Wait::NextFrame();
    steps.push_back(GetTime().time);
  }
  std::vector<double> rings;
  std::vector<double> steps;
};

TEST(Time, SchedulesAndRoutinesStopAtTimeScaleZeroAndResume) {
  TestWorld world;
  Timed* timed = nullptr;
  world.Load(2, [&](engine::Scene& s) { timed = s.CreateObject("T")->AddComponent<Timed>(); });
  // One frame before the pause puts game time at 1/60, so the check below can tell a clock that is
  // held from one that is reset to zero.
  world.Frames(1);
  world.Engine().SetTimeScale(0.f);
  world.Frames(600);  // ten real seconds of pause
  EXPECT_TRUE(timed->rings.empty());
  EXPECT_TRUE(timed->steps.empty());
  EXPECT_NEAR(world.Engine().time.time, 1.0 / 60.0, 1e-6);
  EXPECT_GT(world.Engine().time.realtimeSinceStartup, 10.0);
  world.Engine().SetTimeScale(1.f);
  // Game time goes from 1/60 to about 1.117, past both the one-second ring and the half-second
  // routine step.
  world.Seconds(1.1f);
  ASSERT_EQ(timed->rings.size(), 1u);
  // The window runs from 1.0 to about 1.033, so it holds whether the delay counts from time zero
  // or from the first frame.
  EXPECT_NEAR(timed->rings[0], 1.0 + 1.0 / 60.0, 1.0 / 60.0 + 1e-6);
  ASSERT_EQ(timed->steps.size(), 2u);
  EXPECT_NEAR(timed->steps[1] - timed->steps[0], 1.0 / 60.0, 1e-6) << "NextFrame resumes one frame later";
}

// Schedules its operation twice: the second schedule must not move the first.
class Twice final : public engine::Behaviour {
 public:
  void Start() override { Invoke(&Twice::Ring, 1.f, "Ring"); }
  void Update() override {
    // Without the flag, another ring would be scheduled on every frame from 0.5 on.
    if (!rescheduled && GetTime().time >= 0.5) {
      rescheduled = true;
      Invoke(&Twice::Ring, 1.f, "Ring");
    }
  }
  void Ring() { rings.push_back(GetTime().time); }
  bool rescheduled = false;
  std::vector<double> rings;
};

TEST(Time, SecondScheduleOfTheSameOperationRunsOnItsOwn) {
  TestWorld world;
  Twice* twice = nullptr;
  world.Load(2, [&](engine::Scene& s) { twice = s.CreateObject("T")->AddComponent<Twice>(); });
  world.Seconds(2.f);
  // If the second schedule replaced the first, there would be a single ring near 1.5. The
  // tolerance of 0.02 is a little over one frame.
  ASSERT_EQ(twice->rings.size(), 2u);
  EXPECT_NEAR(twice->rings[0], 1.0, 0.02);
  EXPECT_NEAR(twice->rings[1], 1.5, 0.02);
}

// Operations that fall due in one long frame run earliest first, ties in the order they were scheduled;
// one scheduled while they run waits for the next frame even when it is due at once.
class Queue final : public engine::Behaviour {
 public:
  void Start() override {
    // C is scheduled first but due last of the short delays, so running in schedule order would
    // fail the test. B1 and B2 share 0.2 to make the tie.
    Invoke(&Queue::C, 0.3f, "C");
    Invoke(&Queue::A, 0.1f, "A");
    Invoke(&Queue::B1, 0.2f, "B1");
    Invoke(&Queue::B2, 0.2f, "B2");
    Invoke(&Queue::Late, 5.f, "Late");
  }
  void A() { order.push_back("A"); }
  void B1() {
    order.push_back("B1");
    Invoke(&Queue::Again, 0.f, "Again");
  }
  void B2() { order.push_back("B2"); }
  void C() { order.push_back("C"); }
  void Again() { order.push_back("Again"); }
  void Late() { order.push_back("Late"); }
  std::vector<std::string> order;
};

TEST(Time, DueOperationsRunEarliestFirstAndNewOnesWaitAFrame) {
  TestWorld world;
  Queue* queue = nullptr;
  world.Load(2, [&](engine::Scene& s) { queue = s.CreateObject("Q")->AddComponent<Queue>(); });
  world.Frames(1);
  // Game time jumps from 1/60 to about 0.317, so A, B1, B2 and C all fall due in this one frame.
  // Again, which B1 schedules with no delay, must be missing from the list.
  world.Engine().Frame(0.3f);
  EXPECT_EQ(queue->order, (std::vector<std::string>{"A", "B1", "B2", "C"}));
  world.Frames(1);
  EXPECT_EQ(queue->order.back(), "Again");
  world.Seconds(5.f);
  EXPECT_EQ(queue->order.back(), "Late");
  // Four from the long frame, then Again and Late; a seventh entry would mean something ran twice.
  EXPECT_EQ(queue->order.size(), 6u);
}

TEST(Time, LongFramesAreClampedAndFixedStepsFollowScaledTime) {
  TestWorld world;
  world.Load(2, [](engine::Scene&) {});
  world.Engine().Frame(5.f);  // a stall
  EXPECT_NEAR(world.Engine().time.time, engine::Time::MAXIMUM_DELTA_TIME, 1e-6);
  world.Engine().SetTimeScale(0.5f);
  // Read after the stall, so the fixed steps it caused do not count. Sixty frames at half scale
  // make 0.5 seconds, and the tolerance leaves room for fixed time moving in whole steps.
  const double fixedBefore = world.Engine().time.fixedTime;
  world.Frames(60);
  EXPECT_NEAR(world.Engine().time.fixedTime - fixedBefore, 0.5, 0.021);
}

// A routine stops when its object is deactivated; a scheduled operation does not.
class Stoppable final : public engine::Behaviour {
 public:
  void Start() override {
    Invoke(&Stoppable::Ring, 0.5f, "Ring");
    StartRoutine(Loop());
  }
  engine::Routine Loop() {
    // The loop has no exit of its own; it hands control back once a frame until something outside
    // stops it.
    for (;;) {
      ++ticks;
      co_await engine::Wait::NextFrame();
    }
  }
  void Ring() { ++rings; }
  int ticks = 0;
  int rings = 0;
};

TEST(Time, DeactivationStopsRoutinesButNeverScheduledOperations) {
  TestWorld world;
  Stoppable* s = nullptr;
  world.Load(2, [&](engine::Scene& scene) { s = scene.CreateObject("S")->AddComponent<Stoppable>(); });
  world.Frames(5);
  // About 0.083 seconds have passed, so Ring, due near 0.5, is still waiting when the object goes
  // inactive.
  s->gameObject->SetActive(false);
  const int ticks = s->ticks;
  world.Seconds(1.f);
  EXPECT_EQ(s->ticks, ticks);
  EXPECT_EQ(s->rings, 1);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const float v = a.Value();
    EXPECT_EQ(v, b.Value());
    EXPECT_GE(v, 0.f);
    EXPECT_LE(v, 1.f);
    const int r = a.Range(3, 7);
    // The result is dropped, but b must draw whenever a does, or the two sequences drift apart and
    // the next comparison of values fails.
    b.Range(3, 7);
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 7);
  }
  // An empty range gives back its lower bound, although the upper bound is otherwise excluded.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
