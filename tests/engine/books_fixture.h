// A running game for the closing steps of a corporation's quarter: the
// tick's context of one entity, the fields of its summary record and the
// headlines posted.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/entity_ranges.h"
#include "engine/tick/corp_summary.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_context.h"
#include "tests/engine/tick_fixture.h"
#include "text/strings.h"

namespace tess::testing {

class BooksTest : public TickTest {
 protected:
  BooksTest() { Seat(2); }

  // The context of N's tick as BigLoop opens it, the summary record cut
  // down to its net income.
  TickContext Ctx(int32_t n) {
    g.COCNT = g.TickStart = n;
    const std::string& record = g.CorpSummary(n);
    if (record.size() > 20) SetSummary(g, n, text::ParseField(record, "|", 3));
    TickContext t;
    t.N = n;
    t.IND = g.IndNum(n);
    t.STARTMV = g.MktValue(n);
    t.STARTPE = g.ProjEarn(n);
    t.MASK2 = "##############.00";
    t.MASK0 = "##############";
    t.NAMESYM = g.CorpName(n) + " (" + g.Sym(n) + ")";
    return t;
  }

  std::string Field(int32_t n, long k) const { return text::ParseField(g.CorpSummary(n), "|", k); }

  bool Posted(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }

  // Player p holds `shares` of company c (negative: short) in slot 1.
  void PlayerHolds(int32_t p, int32_t c, int64_t shares, double cost = 0) {
    g.HoldCorp(1, p) = static_cast<int16_t>(c);
    g.HoldShares(1, p) = shares;
    g.HoldCost(1, p) = cost;
    g.HoldCorp(0, p) = 1;
  }

  // Whether the holders of company c hold no more than it has: every
  // player's position, long or short, short of its shares, and the
  // corporations' stakes with the players' long shares within them.
  ::testing::AssertionResult HeldWithinTheCompany(int32_t c) const {
    const long double whole = g.Shares(c) * 1e8L;
    long double stakes = 0, players = 0;
    for (int32_t h = 1; h <= kMaxEntity; ++h) {
      for (int32_t k = 1; k <= g.HoldCorp(0, h); ++k) {
        if (g.HoldCorp(k, h) != c) continue;
        const auto held = static_cast<long double>(g.HoldShares(k, h));
        if (h > kMaxPlayers) {
          stakes += held;
        } else {
          if (held > 0) players += held;
          if (std::fabs(held) >= whole)
            return ::testing::AssertionFailure() << "player " << h << " holds " << g.HoldShares(k, h) << " of "
                                                 << static_cast<double>(whole) << " shares";
        }
      }
    }
    if (stakes / 100 * whole + players > whole + 0.5L)
      return ::testing::AssertionFailure() << "stakes of " << static_cast<double>(stakes) << " % and players' "
                                           << static_cast<double>(players) << " of " << static_cast<double>(whole)
                                           << " shares";
    return ::testing::AssertionSuccess();
  }

  // Corporation h holds pct % of company c in slot 1.
  void CorpHolds(int32_t h, int32_t c, int64_t pct, double cost = 0) {
    g.HoldCorp(1, h) = static_cast<int16_t>(c);
    g.HoldShares(1, h) = pct;
    g.HoldCost(1, h) = cost;
    g.HoldCorp(0, h) = 1;
  }
};

// A bank and an insurer, as holders and lenders of the companies tested.
inline constexpr int32_t kBank = 20;
inline constexpr int32_t kInsurer = 90;

}  // namespace tess::testing
