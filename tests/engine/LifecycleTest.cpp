#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace {

std::vector<std::string> g_calls;

// Records its lifecycle calls as "<name>.<call>".
class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string n, int order = 0) : label(std::move(n)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void Awake() override { g_calls.push_back(label + ".Awake"); }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override { g_calls.push_back(label + ".Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  std::string label;
  int updates = 0;

 private:
  int order_;
};

class StateManager final : public Recorder, public engine::SceneInstance<StateManager> {
 public:
  StateManager() : Recorder("State", -1000) {}
  void Awake() override {
    RegisterInstance(this);
    Recorder::Awake();
  }
};

std::vector<std::string> Filter(const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& c : g_calls) {
    if (c.ends_with(suffix)) out.push_back(c);
  }
  return out;
}

TEST(Lifecycle, StateManagerStartsFirstAndEveryAwakeRunsBeforeAnyStart) {
  g_calls.clear();
  TestWorld world;
  world.Load(2, [](engine::Scene& s) {
    s.CreateObject("A")->AddComponent<Recorder>("A");
    s.CreateObject("B")->AddComponent<Recorder>("B", 5);
    s.CreateObject("Manager")->AddComponent<StateManager>();  // created last, starts first
  });
  world.Frames(1);
  EXPECT_EQ(Filter(".Start"), (std::vector<std::string>{"State.Start", "A.Start", "B.Start"}));
  const auto firstStart =
      std::find_if(g_calls.begin(), g_calls.end(), [](auto& c) { return c.ends_with(".Start"); });
  EXPECT_EQ(std::count_if(firstStart, g_calls.end(), [](auto& c) { return c.ends_with(".Awake"); }), 0);
  EXPECT_EQ(Filter(".Awake").size(), 3u);
}

TEST(Lifecycle, ObjectActivatedLaterStartsOnItsFirstActiveFrame) {
  g_calls.clear();
  TestWorld world;
  Recorder* late = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    engine::GameObject* o = s.CreateObject("Late");
    late = o->AddComponent<Recorder>("Late");
    o->SetActive(false);
  });
  world.Frames(3);
  EXPECT_TRUE(g_calls.empty()) << "an inactive object neither wakes nor starts";
  late->gameObject->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
  EXPECT_FALSE(late->HasStarted());
  world.Frames(1);
  EXPECT_TRUE(late->HasStarted());
  EXPECT_EQ(late->updates, 1);
  late->gameObject->SetActive(false);
  late->gameObject->SetActive(true);
  EXPECT_EQ(Filter(".Start").size(), 1u) << "Start runs once";
  EXPECT_EQ(Filter(".OnEnable").size(), 2u);
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndAddComponentOnLiveObjectWakesAtOnce) {
  g_calls.clear();
  TestWorld world;
  engine::GameObject* parent = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    parent = s.CreateObject("Parent");
    s.CreateObject("Child", parent->transform)->AddComponent<Recorder>("Child");
  });
  world.Frames(1);
  parent->SetActive(false);
  EXPECT_EQ(g_calls.back(), "Child.OnDisable");
  EXPECT_FALSE(parent->FindChild("Child")->ActiveInHierarchy());
  EXPECT_TRUE(parent->FindChild("Child")->ActiveSelf());
  parent->SetActive(true);
  g_calls.clear();
  parent->AddComponent<Recorder>("Added");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Added.Awake", "Added.OnEnable"}));
}

// In its Update it switches other objects on or off, as a pool handing out a bullet would.
class Switcher final : public engine::Behaviour {
 public:
  void Update() override {
    for (engine::GameObject* o : turnOff) o->SetActive(false);
    for (engine::GameObject* o : turnOn) o->SetActive(true);
  }
  std::vector<engine::GameObject*> turnOff, turnOn;
};

TEST(Lifecycle, ObjectsSwitchedDuringAnUpdateRunOnlyIfTheyComeLaterAndAreStillOn) {
  TestWorld world;
  Switcher* switcher = nullptr;
  std::vector<Recorder*> r;
  world.Load(2, [&](engine::Scene& s) {
    for (const char* name : {"early", "earlyOff", "lateOn", "lateOff"}) {
      const bool early = std::string(name).starts_with("early");
      r.push_back(s.CreateObject(name)->AddComponent<Recorder>(name, early ? -1 : 1));
    }
    switcher = s.CreateObject("Switcher")->AddComponent<Switcher>();
  });
  world.Frames(1);  // everyone has started
  r[2]->gameObject->SetActive(false);
  switcher->turnOff = {r[1]->gameObject, r[3]->gameObject, switcher->gameObject};
  switcher->turnOn = {r[2]->gameObject, switcher->gameObject};
  world.Frames(1);
  // The early ones ran before the switch; the switched-on later one runs in the same walk, the
  // switched-off later one does not, and the switcher itself (off, then on again) runs once.
  EXPECT_EQ(r[0]->updates, 2);
  EXPECT_EQ(r[1]->updates, 2);
  EXPECT_EQ(r[2]->updates, 2);
  EXPECT_EQ(r[3]->updates, 1);
  switcher->turnOff.clear();
  switcher->turnOn.clear();
  world.Frames(1);
  EXPECT_EQ(r[1]->updates, 2) << "off objects stay out of the frame";
  EXPECT_EQ(r[2]->updates, 3);
}

// Six behaviours of one class in a row (a walk calls them in one run of their class), the third of
// which switches some of them off or on during its Update: the calls of that walk, in order.
class Peer final : public engine::Behaviour {
 public:
  explicit Peer(std::string n) : label(std::move(n)) {}
  void Update() override {
    g_calls.push_back(label);
    const auto todo = std::move(switches);
    switches.clear();
    for (const auto& [peer, on] : todo) peer->gameObject->SetActive(on);
  }
  std::string label;
  std::vector<std::pair<Peer*, bool>> switches;
};

struct PeerSwitchCase {
  const char* name;
  std::vector<int> offBefore;                  // switched off before the frame
  std::vector<std::pair<int, bool>> switches;  // what the third one does in its Update
  std::vector<std::string> called;             // that frame's Updates, in order
};

void PrintTo(const PeerSwitchCase& c, std::ostream* os) { *os << c.name; }

class PeerSwitch : public testing::TestWithParam<PeerSwitchCase> {};

TEST_P(PeerSwitch, AWalkThroughOneClassCallsExactlyWhatTheFullWalkWould) {
  const PeerSwitchCase& c = GetParam();
  TestWorld world;
  std::vector<Peer*> peers;
  world.Load(2, [&](engine::Scene& s) {
    for (int i = 0; i < 6; ++i) {
      const std::string name = "p" + std::to_string(i);
      peers.push_back(s.CreateObject(name)->AddComponent<Peer>(name));
    }
  });
  world.Frames(1);  // everyone has started
  for (int i : c.offBefore) peers[static_cast<std::size_t>(i)]->gameObject->SetActive(false);
  for (const auto& [i, on] : c.switches)
    peers[2]->switches.emplace_back(peers[static_cast<std::size_t>(i)], on);
  g_calls.clear();
  world.Frames(1);
  EXPECT_EQ(g_calls, c.called);
  // The next walk sees the list as the switches left it.
  std::vector<std::string> live;
  for (Peer* p : peers) {
    if (p->gameObject->ActiveSelf()) live.push_back(p->label);
  }
  g_calls.clear();
  world.Frames(1);
  EXPECT_EQ(g_calls, live);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, PeerSwitch,
    testing::Values(
        PeerSwitchCase{"LaterOff", {}, {{4, false}}, {"p0", "p1", "p2", "p3", "p5"}},
        PeerSwitchCase{"NextOff", {}, {{3, false}}, {"p0", "p1", "p2", "p4", "p5"}},
        PeerSwitchCase{"EarlierOff", {}, {{1, false}}, {"p0", "p1", "p2", "p3", "p4", "p5"}},
        PeerSwitchCase{"LaterOn", {4}, {{4, true}}, {"p0", "p1", "p2", "p3", "p4", "p5"}},
        PeerSwitchCase{"EarlierOn", {1}, {{1, true}}, {"p0", "p2", "p3", "p4", "p5"}},
        PeerSwitchCase{"LaterOffAndOn", {}, {{4, false}, {4, true}}, {"p0", "p1", "p2", "p3", "p4", "p5"}},
        PeerSwitchCase{"ItselfOffAndOn", {}, {{2, false}, {2, true}}, {"p0", "p1", "p2", "p3", "p4", "p5"}},
        PeerSwitchCase{"ItselfOff", {}, {{2, false}}, {"p0", "p1", "p2", "p3", "p4", "p5"}},
        PeerSwitchCase{"SeveralBothWays",
                       {3, 5},
                       {{4, false}, {5, true}, {3, true}, {0, false}, {4, true}, {4, false}},
                       {"p0", "p1", "p2", "p3", "p5"}},
        PeerSwitchCase{"LastOffAndFirstOn", {0}, {{5, false}, {0, true}}, {"p1", "p2", "p3", "p4"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Counts its calls in two of the three phases; the class made from it adds nothing of its own.
class Ticker : public engine::Behaviour {
 public:
  void Start() override { startedAtCall = fixed + late; }
  void FixedUpdate() override { ++fixed; }
  void LateUpdate() override { ++late; }
  int fixed = 0, late = 0, startedAtCall = -1;
};
class PlainTicker final : public Ticker {};

static_assert(engine::PhasesOf<PlainTicker>() ==
                  (engine::FramePhase::FIXED_UPDATE | engine::FramePhase::LATE_UPDATE),
              "a phase filled in by a base class counts, the ones left to Behaviour do not");
static_assert(engine::PhasesOf<Recorder>() == engine::FramePhase::UPDATE);

// In its Update it builds one object carrying a ticker, as a spawner does.
class TickerBuilder final : public engine::Behaviour {
 public:
  void Update() override {
    if (built) return;
    built = GetScene().CreateObject("Built")->AddComponent<PlainTicker>();
  }
  PlainTicker* built = nullptr;
};

TEST(Lifecycle, ABehaviourBuiltInAnUpdateIsCalledInNoPhaseBeforeItsStartAndInItsBasesPhasesAfter) {
  TestWorld world;
  TickerBuilder* builder = nullptr;
  world.Load(2,
             [&](engine::Scene& s) { builder = s.CreateObject("Builder")->AddComponent<TickerBuilder>(); });
  // Twelve frames of 1/60 s take ten fixed steps of 0.02 s: the first frame builds it, whose
  // LateUpdate and the next frame's fixed step come before its Start.
  world.Frames(12);
  PlainTicker* ticker = builder->built;
  ASSERT_NE(ticker, nullptr);
  EXPECT_EQ(ticker->startedAtCall, 0) << "no FixedUpdate or LateUpdate before Start";
  EXPECT_EQ(ticker->late, 11);
  EXPECT_GE(ticker->fixed, 8);
  ticker->SetEnabled(false);
  const int fixed = ticker->fixed, late = ticker->late;
  world.Frames(3);
  EXPECT_EQ(ticker->fixed, fixed);
  EXPECT_EQ(ticker->late, late) << "a switched-off behaviour leaves its phases";
  ticker->SetEnabled(true);
  world.Frames(3);
  EXPECT_EQ(ticker->late, late + 3) << "and comes back to them without a second Start";
}

}  // namespace
