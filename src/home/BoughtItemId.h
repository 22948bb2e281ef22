#pragma once
// The id of a newly bought item: "Item" and the purchase time in Unix milliseconds, stepped on to
// the next free millisecond when the record already holds that id (two buys within a millisecond).

#include <cstdint>
#include <string>
#include <vector>

#include "state/Item.h"

class BoughtItemId {
 public:
  static std::string Make(const std::vector<Item>& owned, std::int64_t unixMilliseconds);
};
