#pragma once
// Edits a pooler's list of pools before it fills: content adds its own pools or swaps in its own
// version of one already there.

#include <vector>

#include "pools/Pool.h"

namespace content {

// Puts each of pools into list in place of the entry with its tag, or at the end.
void ReplacePools(std::vector<Pool>& list, const std::vector<Pool>& pools);

}  // namespace content
