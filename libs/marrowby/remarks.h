// The work behind the remarks library's RemarksData export, with the
// process-wide pool passed in, so that each test can start from a freshly
// loaded library.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace tess::marrowby {

inline constexpr int kRemarkCount = 27;
// Draws of a slot before the pool counts as used up.
inline constexpr int kDrawsBeforeRefill = 300;

// What became of a player who went broke, each written to follow a name.
extern const std::array<const char*, kRemarkCount> kRemarkTable;

struct Pool {
  // A slot holds its remark until the remark is handed out; all are empty
  // when the library is loaded.
  std::array<std::string, kRemarkCount> slots;
  // The last remark handed out; its address is what the export returns.
  std::string result;
  std::mt19937 draws;
};

// Reseeds the pool's generator with `seed`, takes a remark not handed out
// since the last refill (refilling the pool when the draws find none) and
// returns the result text, valid until the next call.
const char* HandOut(Pool& pool, uint32_t seed);

// The number of remarks the pool still holds.
int RemarksLeft(const Pool& pool);

}  // namespace tess::marrowby
