#pragma once
// Records the tests, the benchmark and the Mono peer share (tools/nrbf-peer builds the same two).

#include "state/GameInfo.h"

namespace sample {

// The first-start record with its first login at 2026-01-01 12:00 local.
GameInfo DefaultRecord();
// Every member set, dates of all three kinds, a key that needs escaping, 500 items.
GameInfo LargeRecord();

}  // namespace sample
