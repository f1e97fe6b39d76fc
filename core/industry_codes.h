// The industry numbers (IndNum) that make an entity something other than an
// ordinary operating company: the behaviour of banks, insurers, utilities,
// holding companies and funds branches on these.
#pragma once

#include <cstdint>

namespace tess {

inline constexpr int32_t kBankIndustry = 1;
inline constexpr int32_t kInsurerIndustry = 2;
inline constexpr int32_t kUtilityIndustry = 69;
inline constexpr int32_t kHoldingIndustry = 70;
inline constexpr int32_t kFundIndustry = 71;

// The operating industries, which have supply, demand and trend targets.
inline constexpr int32_t kFirstIndustry = 3;
inline constexpr int32_t kLastIndustry = kUtilityIndustry;
// Gold mining, whose companies store gold.
inline constexpr int32_t kGoldMiners = 50;

}  // namespace tess
