/*
 * Hands out remarks in random order from a pool of slots, where an empty string marks a remark as
 * taken. A call reseeds the generator, draws slots until it meets a full one, and refills from the
 * table when the draws run out. The chosen text moves into the pool's result, whose buffer the
 * caller reads until the next call overwrites it.
 */
#include "libs/marrowby/remarks.h"

namespace tess::marrowby {

// Entries must be non-empty, since an empty slot counts as taken.
const std::array<const char*, kRemarkCount> kRemarkTable = {
    "now is in pictures (on the back of milk cartons)",
    "still works on Wall Street (shining shoes)",
    "now sleeps on the sidewalk, near the Stock Exchange",
    "sells apples on a street corner downtown",
    "collects cans along the highway for the deposits",
    "joined a circus as the clown who catches the pies",
    "lives in a cardboard box (with a river view)",
    "plays the harmonica for coins at the train station",
    "washes dishes in a diner across from the exchange",
    "took a vow of silence in a mountain monastery",
    "moved back in with Mother (again)",
    "teaches a night course on how to get rich quick",
    "writes a newsletter of sure-fire stock tips",
    "runs a lemonade stand with borrowed lemons",
    "sold the car and now commutes on a unicycle",
    "is writing a memoir titled 'Buy High, Sell Low'",
    "works the night shift in a highway toll booth",
    "guards a parking lot for free meals",
    "lives on a houseboat that no longer floats",
    "reads palms at the county fair",
    "sweeps the floor of the trading pit after hours",
    "lunches on free samples at the supermarket",
    "sings in a subway band that plays for tips",
    "sells swampland as prime resort property",
    "hands out flyers dressed as a giant hot dog",
    "delivers pizza on a bicycle with a flat tire",
    "mows lawns for the brokers who made the margin calls",
};

namespace {

int DrawSlot(Pool& pool) {
  return std::uniform_int_distribution<int>(0, kRemarkCount - 1)(pool.draws);
}

// The copy must come before the clear, or the text would be lost.
void Take(Pool& pool, int slot) {
  pool.result = pool.slots[static_cast<size_t>(slot)];
  pool.slots[static_cast<size_t>(slot)].clear();
}

}  // namespace

const char* HandOut(Pool& pool, uint32_t seed) {
  pool.draws.seed(seed);
  // A new pool misses on every draw and so gets its first fill below. With one remark left, all
  // 300 miss about once in 80,000 times.
  for (int k = 0; k < kDrawsBeforeRefill; ++k) {
    const int slot = DrawSlot(pool);
    if (pool.slots[static_cast<size_t>(slot)].empty()) continue;
    Take(pool, slot);
    return pool.result.c_str();
  }
  for (int i = 0; i < kRemarkCount; ++i) pool.slots[static_cast<size_t>(i)] = kRemarkTable[static_cast<size_t>(i)];
  // Every slot is full now, so one draw is enough and 26 remain.
  Take(pool, DrawSlot(pool));
  return pool.result.c_str();
}

int RemarksLeft(const Pool& pool) {
  int left = 0;
  for (const std::string& s : pool.slots) left += s.empty() ? 0 : 1;
  return left;
}

}  // namespace tess::marrowby
