// The map: its locks and stars, and the level buttons that start only open levels, never a scene
// past the last level.

#include "HomeFixture.h"
#include "engine/ui/ScrollRect.h"
#include "home/MapManager.h"
#include "level/UILevelsManager.h"
#include "tables/LevelConstant.h"

namespace {

class MapTest : public HomeFixture {
 protected:
  MapTest() {
    // Every other scene is an empty stand-in that says which it is.
    for (int index = 2; index <= 27; ++index) {
      world.Engine().sceneManager.Register(index, "Scene" + std::to_string(index), [](engine::Scene&) {});
    }
  }
  MapManager& Map() { return *MapManager::Instance; }
  engine::GameObject* Button(int level) { return Find("Level" + std::to_string(level)); }
  bool Locked(int level) { return Shown(Button(level)->transform->Find("Lock")->gameObject); }
  int StarsShown(int level) {
    engine::Transform* stars = Button(level)->transform->Find("Face/Stars");
    int n = 0;
    for (int i = 0; i < stars->ChildCount(); ++i)
      n += stars->GetChild(i)->gameObject->ActiveInHierarchy() ? 1 : 0;
    return n;
  }
  void OpenForest() {
    TapHouse("Map");
    Tap("btnMapForest");
  }
  int SceneAfter(float seconds) {
    world.Seconds(seconds);
    return world.Scene().BuildIndex();
  }
};

TEST_F(MapTest, OpensWithNoMapShownAndTheListAtItsLeftEnd) {
  Start();
  TapHouse("Map");
  EXPECT_FALSE(Shown(Map().mapBackground));
  EXPECT_FALSE(Shown(Map().forestBackground));
  EXPECT_FLOAT_EQ(
      Map().panelMapSelection->gameObject->GetComponent<engine::ScrollRect>()->HorizontalNormalizedPosition(),
      0.f);
}

TEST_F(MapTest, LevelsAboveTheMapLevelShowOnlyTheirLockAndOpenOnesTheirStars) {
  record.mapLevel = 3;
  record.levelStars[0] = 3;
  record.levelStars[1] = 1;
  Start();
  OpenForest();
  EXPECT_TRUE(Shown(Map().forestBackground));
  EXPECT_FALSE(Locked(1));
  EXPECT_EQ(StarsShown(1), 3);
  EXPECT_EQ(StarsShown(2), 1);
  EXPECT_FALSE(Locked(3));
  EXPECT_EQ(StarsShown(3), 0);
  for (int level = 4; level <= 24; ++level) {
    EXPECT_TRUE(Locked(level)) << level;
    EXPECT_FALSE(Shown(Button(level)->transform->Find("Face")->gameObject)) << level;
  }
}

TEST_F(MapTest, AnOpenLevelStartsItsSceneAndALockedOneNothing) {
  record.mapLevel = 2;
  Start();
  OpenForest();
  Map().forestBackground->gameObject->GetComponent<engine::ScrollRect>()->SetHorizontalNormalizedPosition(
      0.f);
  Tap("Level5");
  EXPECT_EQ(SceneAfter(1.f), HOME_SCENE);
  Tap("Level2");
  EXPECT_EQ(SceneAfter(1.f), 3);
}

TEST_F(MapTest, AfterTheLastLevelEveryLevelIsOpenAndNothingPastItLoads) {
  record.mapLevel = LevelConstant::CURRENT_MAX_MAP_LEVEL + 1;
  Start();
  OpenForest();
  for (int level = 1; level <= 24; ++level) EXPECT_FALSE(Locked(level)) << level;
  UILevelsManager::Instance->OnButtonLevelPressed(25);
  EXPECT_EQ(SceneAfter(1.f), HOME_SCENE);
  UILevelsManager::Instance->OnButtonLevelPressed(24);
  EXPECT_EQ(SceneAfter(1.f), 25);
}

engine::Rect RectOf(const engine::Transform* t) {
  return t->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
}

// The open map leaves the card's title whole: the title's box and the map's frame do not meet.
TEST_F(MapTest, TheOpenMapLiesUnderTheTitle) {
  Start();
  OpenForest();
  ASSERT_TRUE(Shown(Map().mapBackground));
  const engine::Rect title = RectOf(Map().panelMap->transform->Find("Title"));
  const engine::Rect map = RectOf(Map().mapBackground->transform);
  // Screen rectangles grow downwards: the map's top edge is under the title's bottom edge.
  EXPECT_GE(map.y, title.y + title.height);
}

// Each level's stars read as its own: a level's three stars stand closer to one another than to the
// next level's, which are at least a star's width away.
TEST_F(MapTest, TheStarsOfNeighbouringLevelsStandApart) {
  record.mapLevel = 3;
  for (int i = 0; i < 2; ++i) record.levelStars[static_cast<std::size_t>(i)] = 3;
  Start();
  OpenForest();
  const engine::Rect last = RectOf(Button(1)->transform->Find("Face/Stars/Star3"));
  const engine::Rect middle = RectOf(Button(1)->transform->Find("Face/Stars/Star2"));
  const engine::Rect next = RectOf(Button(2)->transform->Find("Face/Stars/Star1"));
  const float within = last.x - (middle.x + middle.width);
  const float between = next.x - (last.x + last.width);
  EXPECT_GE(between, last.width);
  EXPECT_GT(between, 4.f * within);
}

}  // namespace
