#include "engine/core/Random.h"

namespace engine {

float Random::Value() {
  // 24 random bits give every float step of [0, 1] with both ends reachable.
  const std::uint32_t bits = generator_() >> 8;
  return static_cast<float>(bits) / 16777215.f;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  std::uniform_int_distribution<std::uint32_t> d(0, span - 1);
  return min + static_cast<int>(d(generator_));
}

}  // namespace engine
