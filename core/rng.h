// The game's one source of randomness.
//
// In play it is seeded from the clock; tests and benchmarks seed it with a
// fixed number, so two runs with one seed and the same inputs play the same
// game.
#pragma once

#include <cstdint>
#include <random>

namespace tess {

class Rng {
 public:
  explicit Rng(uint32_t seed = 1) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }

  // Uniform in [0, 1).
  double Rnd() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
  // A whole number from lo to hi, either bound possible (lo <= hi).
  int64_t Range(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int64_t>(gen_() % span);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace tess
