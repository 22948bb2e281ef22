/*
 * Plays a level and checks what gaining experience and taking damage put on the screen, finding
 * each effect by its object's name once a frame has run.
 */
#include "LevelFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "player/DamageFlashController.h"

namespace {

class FeedbackTest : public LevelFixture {
 protected:
  DamageFlashController& Flash() {
    return *world.Scene().Find("DamageFlash")->GetComponent<DamageFlashController>();
  }
};

TEST_F(FeedbackTest, ALevelUpShowsLevelUpOverTheStickman) {
  Start(Level(2, {3}));
  Stickman().AddExp(1e6f);
  world.Frames(1);
  engine::GameObject* text = world.Scene().Find("TextLevelUp");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->ActiveSelf());
  EXPECT_EQ(text->transform->GetChild(0)->gameObject->GetComponent<engine::Text>()->text, "LEVEL UP");
  EXPECT_GT(text->transform->Position().y, Stickman().transform->Position().y + 1.f);
}

TEST_F(FeedbackTest, AHitFlashesTheScreensEdgesRedAndTheFlashFades) {
  Start(Level(2, {3}));
  world.Frames(2);
  // This zero is the baseline that ties the rise above 0.5 to the hit; a second later the alpha
  // must be exactly 0 again.
  EXPECT_EQ(Flash().Alpha(), 0.f);
  Stickman().TakeDamage(5.f, Stickman().transform->Position());
  world.Frames(1);
  EXPECT_GT(Flash().Alpha(), 0.5f);
  world.Seconds(1.f);
  EXPECT_EQ(Flash().Alpha(), 0.f);
}

}  // namespace
