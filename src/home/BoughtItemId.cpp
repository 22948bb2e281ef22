/*
 * Tries one millisecond after another until the id is free: with Item1000 and Item1001 owned, a
 * purchase at 1000 becomes Item1002.
 */
#include "home/BoughtItemId.h"

#include <algorithm>

#include "engine/core/TextFormat.h"

std::string BoughtItemId::Make(const std::vector<Item>& owned, std::int64_t unixMilliseconds) {
  for (std::int64_t ms = unixMilliseconds;; ++ms) {
    std::string id = engine::TextFormat::Format("Item{0}", static_cast<long long>(ms));
    const bool taken =
        std::any_of(owned.begin(), owned.end(), [&](const Item& item) { return item.id == id; });
    if (!taken) return id;
  }
}
