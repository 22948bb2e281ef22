/*
 * Logs an unknown table key before asserting, so the error line precedes a debug abort.
 */
#include "tables/ConstantMap.h"

#include <cassert>
#include <string>

#include "engine/core/Log.h"

void ReportUnknownConstantKey(std::string_view key) {
  engine::Log::Default().Error("Unknown table key: " + std::string(key));
  assert(false && "unknown table key");
}
