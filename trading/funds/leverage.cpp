// The leveraged index funds: 1584 holds long stock-index futures worth
// about three times its net worth, 1585 as much short. Each run keeps that
// leverage, closes any other futures they hold, rescues a fund nearly wiped
// out, liquidates one that failed again and starts a liquidated slot anew
// under the alternate name.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_issues.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/vacate.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/contract_ledger.h"
#include "trading/funds.h"
#include "trading/funds/fund_slots.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/market_steps.h"
#include "trading/options.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

using commod::Fraction;
using commod::WholeFrom;

constexpr int32_t kLong = funds::kLeveragedLong;
constexpr int32_t kInverse = funds::kLeveragedInverse;
constexpr long kLedgerSize = 1000;
constexpr int32_t kLeveragePriceDiag = 12;
constexpr int kLastOffset = 10;

// What one survey of a fund's futures found.
struct Survey {
  std::array<int32_t, kLastOffset + 1> contracts{};  // index contracts by delivery offset
  double total = 0;                                 // absolute value of the index futures
};

// One run for one fund.
struct Lever {
  int32_t F = 0;
  int32_t d = 1;  // +1 long, -1 inverse
  int32_t m = 1;  // the current game month
  Survey s;
};

int32_t Wrapped(int32_t quarter) { return quarter > 4 ? quarter - 4 : quarter; }

// ---- Restart of a liquidated slot ----

std::string AlternateName(int32_t F, const std::string& name) {
  if (F == kLong) return name == "AGGRESSIVE GROWTH SHARES" ? "LEVERAGED INDEX SHARES" : "AGGRESSIVE GROWTH SHARES";
  return name == "ULTRA-SHORT LEVERAGE FUND" ? "ULTRA-BEAR LEVERAGED FUND" : "ULTRA-SHORT LEVERAGE FUND";
}

// The new fund starts from a free slot's reset, not from whatever the slot
// held since its fund left (a reopened game holds none of that): one unit of
// shares, no owner, results, history or holdings.
void Restart(GameState& g, int32_t F) {
  CleanSlotForNewcomer(g, F);
  g.Cash(F) = g.ExchRate * (35000 + 1000 * WholeFrom(g, 1, 10));
  g.ST(F) = 1;
  g.IndNum(F) = kFundIndustry;
  g.MktValue(F) = 350 + 50 * Fraction(g);
  g.CorpName(F) = AlternateName(F, g.CorpName(F));
  g.NamesChanged = 1;
  g.Headline = "A new ETF, " + g.CorpName(F) + ", has been started, symbol " + g.Sym(F);
  if (10 * Fraction(g) > 9) {
    std::string text = g.Headline;
    ShowMesg(g, text);
    AddNews(g, 0, 0);
  } else {
    AddNews(g, F, 0);
  }
}

// ---- Survey ----

// Closes the fund's futures in other commodities and counts its index
// contracts by months to delivery.
Survey Surveyed(GameState& g, const Lever& l) {
  Survey s;
  const Ledger& ledger = g.FuturesLedger;
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (futures::Rows(g)[static_cast<std::size_t>(i)].owner != l.F) continue;
    const futures::Row& row = futures::RowAt(g, i);
    const futures::Record& r = row.record;
    if (r.name != "STOCKS") {
      const std::string before = ledger(i);
      SettleFutures(g, static_cast<int32_t>(i), 2, 0, 0);
      if (ledger(i) != before) --i;  // the element now holds another record
      continue;
    }
    int32_t offset = 0;
    if (r.year == g.Year) offset = static_cast<int32_t>(r.month) - l.m;
    if (r.year == g.Year + 1) offset = static_cast<int32_t>(r.month) + 12 - l.m;
    if (offset < 0 || offset > kLastOffset) offset = 0;
    s.contracts[offset] += static_cast<int32_t>(std::fabs(r.contracts));
    s.total += std::fabs(FuturesValue(g, row));
  }
  return s;
}

// ---- Failure ----

void CeasedNotice(GameState& g, int32_t F) {
  const std::string ceased = g.Sym(F) + " announces that it has ceased all futures trading operations";
  g.Headline = ceased;
  AddNews(g, 0, 0);
  if (g.LeverageNoticeYear == g.Year || g.SuppressPopupSetting != 0) return;
  std::string text = ceased + ", due to heavy losses, and the ETF may soon distribute any remaining " +
                     "assets to stockholders, if it is unable to raise sufficient new capital";
  ShowMesg(g, text);
  g.LeverageNoticeYear = g.Year;
}

void Liquidate(GameState& g, int32_t F, const std::string& headline, int32_t first) {
  g.Headline = headline;
  AddNews(g, first, 0);
  Liquidate2(g, F);
  g.FundRestartQuarter = Wrapped(g.Quarter + 2);
}

// A fund rescued this year that sinks again: its futures are closed, and
// once it has none it is liquidated.
void FailedAgain(GameState& g, int32_t F, int32_t positions) {
  if (positions > 0) {
    if (CashInFutures(g, F, 2, 0) > 0) CeasedNotice(g, F);
    g.FundRestartQuarter = g.Quarter + 1;
  } else if (g.FundRestartQuarter == g.Quarter || g.FundRestartQuarter == 0) {
    Liquidate(g, F, g.CorpName(F) + " (" + g.Sym(F) + ") advisers decide to liquidate the failed ETF", F);
  }
  g.FundRestartQuarter = Wrapped(g.FundRestartQuarter);
}

// ---- Rescue ----

std::string Reorganised(GameState& g, int32_t F) {
  const bool again = g.SubsidSince(F) >= g.StartYear;
  const double worth = g.NetWorth;
  if (again && 3 * Fraction(g) > 2 && worth < 5000 * g.ExchRate)
    return g.Sym(F) + " raises new funds, after net assets dwindle again";
  if (worth < 7000 * g.ExchRate) {
    const int32_t change = PctChange(g, kStockIndexSeries, 6);
    std::string how = " reverses";
    if (F == kLong && change < -8) how = " decline";
    if (F == kInverse && change > 10) how = "'s recent rise";
    return g.Sym(F) + " index fund nearly wiped out by market" + how +
           (again ? ", once again" : ", gets new funding");
  }
  std::string why = 2 * Fraction(g) > 1 ? "fund collapses" : "fund implodes";
  const char* others[] = {"", "shares crumble", "devastating losses", "assets wane"};
  if (g.Seed % 4 != 0) why = others[g.Seed % 4];
  return g.Sym(F) + " ETF reorganized with new money, fires adviser after " + why;
}

std::string NewStock(GameState& g, int32_t F) {
  int32_t slot = WholeFrom(g, 4, 8);
  if (g.RecentIssuer(slot) != 0) slot = 10;
  g.RecentIssuer(slot) = F;
  g.PassVal1 = 25;
  PubStockIssue(g, F, 1);
  const char* why[] = {"to deal with the index ETF's declining asset values",
                       "after the leveraged fund incurs severe losses", "following continued market reverses",
                       "to shore up its shrinking net assets"};
  return g.Sym(F) + " issues new stock, " + why[g.Seed % 4];
}

void Rescue(GameState& g, int32_t F) {
  CorpControl(g, F);
  FindOptionPositions(g, 0, F, 0, 0);
  const int32_t public_pct = PlayerWithStake(g, F) != 0 ? 99 : g.PublicPct;
  const int32_t listed = RecentIssuerCheck(g, F);
  std::string headline;
  if (g.OptListed(F) == 0 && public_pct == 100 && g.JBOS(F) == 0 && g.Loan(F) == 0 && listed == 1 &&
      g.SubsidSince(F) < g.Year) {
    g.Cash(F) += 40000 * g.ExchRate;
    ClearHistoryRows(g, F);
    g.XORD(F) = 0;
    headline = Reorganised(g, F);
  } else if (listed == 0) {
    headline = NewStock(g, F);
  } else {
    return;
  }
  CorpInfoItems(g, F);
  if (g.NetWorth < 8000 * g.ExchRate) headline.clear();
  g.Headline = headline;
  if (!headline.empty()) AddNews(g, F, 0);
  g.PriceMode = 3;
  StockPrice(g, F);
  ReplaceFundAdviser(g, F, g.FundAdviser(F), 1);
}

// ---- A new index position ----

// The delivery offset: a random 3..8, or the last of 3..8 without contracts.
int32_t Offset(GameState& g, const Survey& s) {
  int32_t b = WholeFrom(g, 3, 8);
  for (int32_t o = 3; o <= 8; ++o)
    if (s.contracts[o] == 0) b = o;
  return b;
}

// The amount to add: 13 % of the target, halved at most twice while the
// borrowing power is short of its margin, else ten times that power.
double Amount(const GameState& g, double T) {
  double A = text::RoundHalfEven(0.13 * T);
  for (int i = 0; i < 2 && g.BorrowPower < 0.06 * A; ++i) A = text::RoundHalfEven(A / 2);
  if (g.BorrowPower < 0.06 * A) A = text::RoundHalfEven(10 * g.BorrowPower);
  return A;
}

// Pays the margin, borrowing what the cash lacks; false (nothing booked)
// when the credit left does not cover it.
bool PayMargin(GameState& g, int32_t F, double X) {
  g.Cash(F) -= 0.06 * X;
  g.CommodMargin(F) += kFuturesDeposit * X;
  if (g.Cash(F) >= 0) return true;
  const long double shortfall = -g.Cash(F);
  if (g.CreditAvail > shortfall) {
    funds::BorrowShortfall(g, F);
    return true;
  }
  g.Cash(F) += 0.06 * X;
  g.CommodMargin(F) -= kFuturesDeposit * X;
  return false;
}

void AddPosition(GameState& g, const Lever& l, double T) {
  if (StatedCount(g.FuturesLedger) > 800 || g.BorrowPower < 500 * g.ExchRate) return;
  int32_t month = l.m + Offset(g, l.s);
  int32_t year = g.Year;
  if (month > 12) {
    month -= 12;
    ++year;
  }
  const double V = FuturesValue(g, futures::OneContract("STOCKS", l.F, month, year));
  if (V == 0 || V > g.BorrowPower) return;
  const double n = std::clamp(text::RoundHalfEven(l.d * Amount(g, T) / V), -500000.0, 500000.0);
  if (n == 0) return;
  const std::string price = GetCommodPrice(g, "STOCKS", month, year, kLeveragePriceDiag);
  const double X = std::fabs(n) * V;
  if (!PayMargin(g, l.F, X)) return;
  FuturesUpdate(g, futures::NewRecordText({"STOCKS", l.F, n, month, year, X, price}), 0);
  if (X >= 500) FuturesMarketImpact(g, "STOCKS", l.d, static_cast<int64_t>(n));
}

// ---- One fund's run ----

// Steps from the valuation to the trim; true when the survey must be made
// again after a trim, false when the fund's turn is over.
bool Adjust(GameState& g, Lever& l) {
  const int32_t F = l.F;
  CorpInfoItems(g, F);
  if (g.NetWorth < 0) return false;
  const int32_t positions = CountFuturesPositions(g, F);
  const bool listed = RecentIssuerCheck(g, F) == 1;
  if (g.NetWorth < g.ExchRate * (9500 + WholeFrom(g, 1, 1000)) && listed && g.SubsidSince(F) == g.Year) {
    FailedAgain(g, F, positions);
    return false;
  }
  if (positions == 0 && listed && g.NetWorth < 8000 * g.ExchRate) {
    if (g.Seed % 7 == 0)
      Liquidate(g, F, "Embattled " + g.CorpName(F) + " (" + g.Sym(F) + ") ETF decides to liquidate", g.PLAYER);
    return false;
  }
  if (g.NetWorth < 5000 * g.ExchRate && positions > 0) {
    CashInFutures(g, F, 2, 0);
    return false;
  }
  if (g.NetWorth < 10501 * g.ExchRate && positions == 0 && 4 * Fraction(g) > 1) return false;
  if (g.NetWorth < g.ExchRate * (9500 + WholeFrom(g, 1, 1000))) Rescue(g, F);
  if (g.NetWorth < 11000 * g.ExchRate) return false;
  const double T = text::RoundHalfEven(g.NetWorth * 3);
  if (l.s.total > 1.05 * T) return CashInFutures(g, F, 4, 0) > 0;
  if (l.s.total < 0.95 * T) AddPosition(g, l, T);
  return false;
}

void LeverFund(GameState& g, Lever& l) {
  const int32_t F = l.F;
  if (g.ST(F) == 2 && (g.FundRestartQuarter == 0 || g.FundRestartQuarter == g.Quarter)) Restart(g, F);
  if (!funds::ActiveFund(g, F)) return;
  do {
    l.s = Surveyed(g, l);
  } while (Adjust(g, l));
}

}  // namespace

void AdjustLeverage(GameState& g) {
  if (g.Year == g.StartYear && g.Quarter == 1 && g.COCNT < 750) return;
  const auto m = static_cast<int32_t>(text::RoundHalfEven(GameMonth(g, g.COCNT)));
  for (const int32_t F : {kLong, kInverse}) {
    Lever l;
    l.F = F;
    l.d = F == kLong ? 1 : -1;
    l.m = m;
    Trap(g, "SUB AdjustLeverage", [&] { LeverFund(g, l); }, nullptr, [F] { return F; });
  }
}

}  // namespace tess
