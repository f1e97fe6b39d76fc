// The game's one source of randomness.
//
// In play it is seeded from the clock, at start and again when a new game
// is generated. Tests, benchmarks and soak fix it to one number instead: a
// fixed generator ignores the reseeds from the clock, so two runs with one
// fixed seed and the same inputs play the same game.
#pragma once

#include <cstdint>
#include <random>

namespace tess {

class Rng {
 public:
  explicit Rng(uint32_t seed = 1) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }
  // Seeds the generator and keeps it on that sequence from now on.
  void Fix(uint32_t seed) {
    gen_.seed(seed);
    fixed_ = true;
  }
  // Reseeds from a value read off the clock, unless the seed is fixed.
  void Reseed(uint32_t from_clock) {
    if (!fixed_) gen_.seed(from_clock);
  }
  bool fixed() const { return fixed_; }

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
  bool fixed_ = false;
};

}  // namespace tess
