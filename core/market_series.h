// The market series by name: the subjects 1601..1612 that follow the
// entities in the monthly histories and the charts. The first, the index and
// the two coins are declared with the entity ranges.
#pragma once

#include <cstdint>

#include "core/entity_ranges.h"

namespace tess {

inline constexpr int32_t kPrimeSeries = kFirstSeries;
inline constexpr int32_t kLongBondSeries = 1602;
inline constexpr int32_t kShortBondSeries = 1603;
inline constexpr int32_t kGdpSeries = 1604;
static_assert(kStockIndexSeries == 1605);
inline constexpr int32_t kOilSeries = 1606;
inline constexpr int32_t kGoldSeries = 1607;
inline constexpr int32_t kSilverSeries = 1608;
inline constexpr int32_t kWheatSeries = 1609;
inline constexpr int32_t kCornSeries = 1610;

}  // namespace tess
