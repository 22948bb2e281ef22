// The tutorial texts, in step order.

#include <gtest/gtest.h>

#include "tables/MessageConstant.h"

namespace {

// Pins the tutorial messages to the exact wording and order of their steps. Each test lists the
// expected texts, compares the list sizes, then compares entry by entry, and last ties named
// constants to their places in the list. Changing, adding or moving a step means editing the
// matching array here.
TEST(MessageConstantTest, LevelTutorialTextsByStep) {
  const char* texts[] = {
      "PRESS AND HOLD TO MOVE\nDOUBLE TAP TO JUMP",
      "DRAG TO DESIRED DIRECTION TO SHOOT",
      "YOU CAN SHOOT WITH POWERFUL BULLETS WHEN THIS BUTTON IS ENABLED",
      "PRESS TO RELOAD",
      "IF YOU HAVE MULTIPLE GUNS PRESS TO SWITCH TO THE NEXT ONE",
      "YOU CAN TRANSFORM TO A MACHINE WAR WHEN THIS BUTTON IS ENABLED",
      "LITTLE PIGGY ALWAYS DELIVERS GOOD ITEMS, SHOOT THE EGG TO GET THEM",
  };
  // Stops the test on a size mismatch, so the loop below cannot index past the end of the shorter
  // list.
  ASSERT_EQ(MessageConstant::LEVEL_TUTORIAL_MESSAGES.size(), std::size(texts));
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(MessageConstant::LEVEL_TUTORIAL_MESSAGES[i], texts[i]);
  // The last step must also equal its named constant, so the two cannot drift apart.
  EXPECT_EQ(MessageConstant::LEVEL_TUTORIAL_MESSAGES.back(), MessageConstant::MESSAGE_TUTORIAL_SUPPLY);
  EXPECT_EQ(MessageConstant::MESSAGE_TUTORIAL_MOVE, texts[0]);
}

TEST(MessageConstantTest, HomeTutorialTextsByStep) {
  const char* texts[] = {
      "TAP ON EACH HOUSE TO OPEN",
      "YOU CAN EQUIP ITEMS, UNLOCK AND UPGRADE NEW SKILLS AND ABILITIES AT HOME",
      "BUY NEW WEAPONS AND ITEMS AT SHOP",
      "GO TO MINER TO UPGRADE YOUR MACHINE AND GET MORE DAILY COINS",
      "YOU CAN UPGRADE YOUR STRENGTH AT GYM",
      "WHEN YOU ARE READY, GO TO THE TRAIN TO START FIGHTING WITH ZOMBIES",
  };
  // Must pass before the loop, which indexes both lists with one counter.
  ASSERT_EQ(MessageConstant::HOME_TUTORIAL_MESSAGES.size(), std::size(texts));
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(MessageConstant::HOME_TUTORIAL_MESSAGES[i], texts[i]);
  EXPECT_EQ(MessageConstant::HOME_TUTORIAL_MESSAGES.back(), MessageConstant::MESSAGE_TUTORIAL_HOUSE_FIGHT);
}

}  // namespace
