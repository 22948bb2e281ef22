// The aim-distance slider: it places the aiming mark, hides it at 0, and is kept in the record.

#include "GunFixture.h"

namespace {

class GunAimSlider : public GunFixture {
 protected:
  engine::Slider& Slider() { return *Find("Slider Aim")->GetComponent<engine::Slider>(); }
  float MarkDistance() { return Find("Aim")->transform->LocalPosition().x; }
};

TEST_F(GunAimSlider, PlacesTheMarkAndIsKeptInTheRecord) {
  record.aimValue = 0.5f;
  StartLevel();
  EXPECT_FLOAT_EQ(Slider().Value(), 0.5f);
  EXPECT_FLOAT_EQ(MarkDistance(), 1.5f + 4.5f * 0.5f);

  TapAt("Slider Aim", {0.25f, 0.5f});
  EXPECT_NEAR(Slider().Value(), 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(Record().aimValue, Slider().Value());
  EXPECT_NEAR(MarkDistance(), 1.5f + 4.5f * 0.25f, 5e-3f);
  Aim({1.f, 0.f});
  EXPECT_TRUE(Shown("Aim"));
  LetGo();
  EXPECT_FALSE(Shown("Aim"));

  // A save point, then the next scene reads it back.
  const float kept = Slider().Value();
  Record().SaveGame();
  LoadLevel();
  EXPECT_FLOAT_EQ(Slider().Value(), kept);
  EXPECT_NEAR(MarkDistance(), 1.5f + 4.5f * 0.25f, 5e-3f);

  TapAt("Slider Aim", {0.f, 0.5f});
  EXPECT_EQ(Slider().Value(), 0.f);
  EXPECT_EQ(Record().aimValue, 0.f);
  Aim({1.f, 0.f});
  EXPECT_FALSE(Shown("Aim"));
  EXPECT_EQ(Magazine(), "14/15");
}

}  // namespace
