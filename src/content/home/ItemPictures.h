#pragma once
// The home panels' pictures, drawn from primitives in a box 100 units high: every catalogue item
// (five guns, four of each other kind), the skill and ability icons, locks, cells, coins and brains.

#include <string_view>

#include "engine/render/Picture.h"
#include "state/ITEM_TYPE.h"

namespace content {

class ItemPictures {
 public:
  // The item's picture by kind and name ("gun1" ... "backpack4"); an unknown name of a known kind
  // draws its kind's first item; a pet or an unknown kind a paw.
  static engine::PictureRef Item(ITEM_TYPE type, std::string_view name);
  // "Health" ... "Speed".
  static engine::PictureRef SkillIcon(std::string_view skill);
  // "Mine", "Grenade", "SUV".
  static engine::PictureRef AbilityIcon(std::string_view ability);
  // The faint outline of what a kind of slot takes.
  static engine::PictureRef SlotHint(ITEM_TYPE type);
  static engine::PictureRef Lock();
  static engine::PictureRef Cell();
  static engine::PictureRef Coin();
  static engine::PictureRef Brain();
};

}  // namespace content
