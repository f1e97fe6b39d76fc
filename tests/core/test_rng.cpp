#include <gtest/gtest.h>

#include "core/rng.h"

namespace tess {
namespace {

TEST(Rng, OneSeedOneSequenceAndBothBoundsReachable) {
  Rng a(42), b(42);
  bool lo = false, hi = false;
  for (int i = 0; i < 1000; ++i) {
    const double x = a.Rnd();
    EXPECT_EQ(x, b.Rnd());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    const auto r = a.Range(10, 20);
    b.Range(10, 20);
    EXPECT_GE(r, 10);
    EXPECT_LE(r, 20);
    lo |= r == 10;
    hi |= r == 20;
  }
  EXPECT_TRUE(lo && hi);
}

// Play reseeds from the clock at start and at each new game; a fixed seed
// outlasts those reseeds, so a test's seed decides the whole game.
TEST(Rng, AFixedSeedOutlastsReseedsFromTheClock) {
  Rng fixed, loose, from_seed(5), from_clock(99);
  fixed.Fix(5);
  loose.Seed(5);
  fixed.Reseed(99);
  loose.Reseed(99);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fixed.Rnd(), from_seed.Rnd());
    EXPECT_EQ(loose.Rnd(), from_clock.Rnd());
  }
}

}  // namespace
}  // namespace tess
