// Membership of a number in a short literal list, as the game's tables of
// industries, scenarios and event numbers are written: In(n, {3, 7, 12}).
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tess {

inline bool In(int32_t v, std::initializer_list<int32_t> set) {
  return std::ranges::find(set, v) != set.end();
}

}  // namespace tess
