// The home's sky at every time of day: the sun or the moon, the clouds and the kites show in the sky,
// never behind a piece of the home's display, wherever the camera stands as the stickman walks.

#include <string>
#include <utility>
#include <vector>

#include "HomeFixture.h"
#include "ShownBounds.h"
#include "scenery/CameraFollow.h"

namespace {

using Pieces = std::vector<std::pair<std::string, engine::Rect>>;

bool InTheSky(const engine::GameObject& object) {
  const std::string& name = object.name;
  const engine::Transform* parent = object.transform->Parent();
  const bool kite = name == "Art" && parent && parent->gameObject->name.rfind("Kite ", 0) == 0;
  return name == "Sun" || name == "Moon" || kite || name.rfind("Cloud ", 0) == 0;
}

class HomeSkyTest : public HomeFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The camera where the stickman's walk may take it, x in its range.
  void CameraAt(float x) {
    engine::Camera* camera = engine::Camera::Main(world.Engine());
    auto* follow = camera->gameObject->GetComponent<CameraFollow>();
    follow->SetEnabled(false);
    const engine::Vector3 at = camera->transform->Position();
    camera->transform->SetPosition({x, at.y, at.z});
    world.Frames(1);
  }
  // The screen rectangles of what stands in the sky now, by name.
  Pieces Sky() {
    Pieces sky;
    const engine::Camera& camera = *engine::Camera::Main(world.Engine());
    for (const auto& held : world.Scene().Objects()) {
      const engine::GameObject& object = *held;
      const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
      if (!sprite || !sprite->picture || !object.ActiveInHierarchy() || !InTheSky(object)) continue;
      engine::Rect r = shown::OnScreen(camera, shown::OpaqueWorldBounds(*sprite), SCREEN);
      // A cloud drifts across the whole sky: it takes every column of its rows.
      if (object.name.rfind("Cloud ", 0) == 0) r = {0.f, r.y, SCREEN.x, r.height};
      sky.emplace_back(object.name, r);
    }
    return sky;
  }
};

TEST_P(HomeSkyTest, WhatStandsInTheSkyStaysClearOfTheDisplay) {
  clock.Set({2026, 12, 25, GetParam(), 0});
  Start();
  world.Seconds(30.f);  // the morning sun has risen to its height
  Pieces display;
  shown::InterfacePieces(*Find("HomeCanvas")->transform, SCREEN, display);
  ASSERT_GT(display.size(), 8u);
  const auto* follow = engine::Camera::Main(world.Engine())->gameObject->GetComponent<CameraFollow>();
  const float ends[] = {follow->xMin, follow->xMax};
  std::vector<Pieces> skies;
  for (const float x : ends) {
    CameraAt(x);
    skies.push_back(Sky());
  }
  ASSERT_EQ(skies[0].size(), skies[1].size());
  ASSERT_GE(skies[0].size(), 1u);
  for (std::size_t i = 0; i < skies[0].size(); ++i) {
    // Between the camera's ends a thing in the sky sweeps the hull of where it stands at the two.
    const engine::Rect swept = shown::Hull(skies[0][i].second, skies[1][i].second);
    for (const auto& [name, rect] : display) {
      EXPECT_FALSE(shown::Overlap(swept, rect))
          << skies[0][i].first << " at " << swept.x << "," << swept.y << " " << swept.width << "x"
          << swept.height << " behind " << name << " at " << rect.x << "," << rect.y << " " << rect.width
          << "x" << rect.height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hours, HomeSkyTest, ::testing::Values(8, 14, 21),
                         [](const auto& test) { return "Hour" + std::to_string(test.param); });

}  // namespace
