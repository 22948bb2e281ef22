#pragma once
// The one seedable source of random decisions of the application.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : generator_(seed) {}
  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [min, max], both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Uniform whole number in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

 private:
  std::mt19937 generator_;
};

}  // namespace engine
