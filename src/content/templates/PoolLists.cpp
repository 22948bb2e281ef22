/*
 * Merges pools into a list by tag, leaving the order of existing entries unchanged.
 */
#include "content/templates/PoolLists.h"

namespace content {

void ReplacePools(std::vector<Pool>& list, const std::vector<Pool>& pools) {
  for (const Pool& pool : pools) {
    bool replaced = false;
    for (Pool& entry : list) {
      if (entry.tag != pool.tag) continue;
      entry = pool;
      replaced = true;
      // Only the first entry with the tag is swapped.
      break;
    }
    if (!replaced) list.push_back(pool);
  }
}

}  // namespace content
