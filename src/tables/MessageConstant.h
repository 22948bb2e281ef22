/*
 * Defines each tutorial text once as a compile-time string view, then gathers the views into two
 * arrays, one per tutorial. A step number is the index into its array, so the order of the arrays,
 * not that of the constants above them, decides which text belongs to which step. Editing a
 * constant changes its array entry with it, since the arrays name the constants.
 */
#pragma once
// Instruction texts of the first level's tutorial and of the home tutorial.

#include <array>
#include <string_view>

class MessageConstant {
 public:
  // The first level's tutorial, one text per step.
  static constexpr std::string_view MESSAGE_TUTORIAL_MOVE = "PRESS AND HOLD TO MOVE\nDOUBLE TAP TO JUMP";
  static constexpr std::string_view MESSAGE_TUTORIAL_SHOOT = "DRAG TO DESIRED DIRECTION TO SHOOT";
  // Index 2 of the level tutorial, as its steps count from 0 with MOVE.
  static constexpr std::string_view MESSAGE_TUTORIAL_POWER_SHOOT =
      "YOU CAN SHOOT WITH POWERFUL BULLETS WHEN THIS BUTTON IS ENABLED";
  static constexpr std::string_view MESSAGE_TUTORIAL_RELOAD = "PRESS TO RELOAD";
  static constexpr std::string_view MESSAGE_TUTORIAL_SWITCH_GUN =
      "IF YOU HAVE MULTIPLE GUNS PRESS TO SWITCH TO THE NEXT ONE";
  static constexpr std::string_view MESSAGE_TUTORIAL_TRANSFORM =
      "YOU CAN TRANSFORM TO A MACHINE WAR WHEN THIS BUTTON IS ENABLED";
  static constexpr std::string_view MESSAGE_TUTORIAL_SUPPLY =
      "LITTLE PIGGY ALWAYS DELIVERS GOOD ITEMS, SHOOT THE EGG TO GET THEM";

  // The home tutorial, one text per step.
  static constexpr std::string_view MESSAGE_TUTORIAL_HOME = "TAP ON EACH HOUSE TO OPEN";
  static constexpr std::string_view MESSAGE_TUTORIAL_HOUSE_HOME =
      "YOU CAN EQUIP ITEMS, UNLOCK AND UPGRADE NEW SKILLS AND ABILITIES AT HOME";
  static constexpr std::string_view MESSAGE_TUTORIAL_HOUSE_SHOP = "BUY NEW WEAPONS AND ITEMS AT SHOP";
  static constexpr std::string_view MESSAGE_TUTORIAL_HOUSE_MINER =
      "GO TO MINER TO UPGRADE YOUR MACHINE AND GET MORE DAILY COINS";
  static constexpr std::string_view MESSAGE_TUTORIAL_HOUSE_GYM = "YOU CAN UPGRADE YOUR STRENGTH AT GYM";
  static constexpr std::string_view MESSAGE_TUTORIAL_HOUSE_FIGHT =
      "WHEN YOU ARE READY, GO TO THE TRAIN TO START FIGHTING WITH ZOMBIES";

  // The same texts indexed by tutorial step.
  static constexpr std::array<std::string_view, 7> LEVEL_TUTORIAL_MESSAGES = {
      MESSAGE_TUTORIAL_MOVE,   MESSAGE_TUTORIAL_SHOOT,      MESSAGE_TUTORIAL_POWER_SHOOT,
      MESSAGE_TUTORIAL_RELOAD, MESSAGE_TUTORIAL_SWITCH_GUN, MESSAGE_TUTORIAL_TRANSFORM,
      MESSAGE_TUTORIAL_SUPPLY,
  };
  // Six entries, indices 0 to 5. The size is written out, so a seventh text needs it raised or the
  // array fails to compile, while removing one without lowering the size would leave an empty view
  // at the end.
  static constexpr std::array<std::string_view, 6> HOME_TUTORIAL_MESSAGES = {
      MESSAGE_TUTORIAL_HOME,        MESSAGE_TUTORIAL_HOUSE_HOME, MESSAGE_TUTORIAL_HOUSE_SHOP,
      MESSAGE_TUTORIAL_HOUSE_MINER, MESSAGE_TUTORIAL_HOUSE_GYM,  MESSAGE_TUTORIAL_HOUSE_FIGHT,
  };
};
