// The fund slots the fund managers work on, and what they share: whether a
// slot is an active fund and how a fund borrows the cash a trade lacks.
#pragma once

#include <cstdint>

#include "core/industry_codes.h"
#include "shell/game_state.h"

namespace tess::funds {

inline constexpr int32_t kGovBondFund = 1581;
inline constexpr int32_t kGradeBondFund = 1582;
inline constexpr int32_t kHighYieldFund = 1583;
inline constexpr int32_t kLeveragedLong = 1584;
inline constexpr int32_t kLeveragedInverse = 1585;
inline constexpr int32_t kFirstStockFund = 1586;
// The sector fund of banks and insurers, which the swap dealers use.
inline constexpr int32_t kFinancialsFund = 1595;
inline constexpr int32_t kCommodityFund = 1600;

inline bool ActiveFund(const GameState& g, int32_t F) { return g.ST(F) == 1 && g.IndNum(F) == kFundIndustry; }

// A negative cash balance of fund F is borrowed from its lending bank.
inline void BorrowShortfall(GameState& g, int32_t F) {
  if (g.Cash(F) >= 0) return;
  const long double shortfall = -g.Cash(F);
  g.Loan(F) += shortfall;
  if (g.BA(F) >= 1) g.Cash(g.BA(F)) -= shortfall;
  g.Cash(F) = 0;
}

}  // namespace tess::funds
