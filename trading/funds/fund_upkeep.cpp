// The upkeep of the fund slots: the commodity fund's futures, dead or
// failing stock funds revived or refinanced, and the non-stock funds (the
// trusts, bond funds and leveraged funds) kept at the base fee, without
// stock positions and without interest-rate swaps.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/vacate.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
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
#include "trading/swaps/swap_record.h"

namespace tess {
namespace {

using commod::WholeFrom;

using funds::ActiveFund;
using funds::kCommodityFund;
using funds::kFirstStockFund;
using funds::kLeveragedInverse;
using funds::kLeveragedLong;

constexpr int32_t kLastNonStockFund = kLeveragedInverse;
constexpr int32_t kPriceDiag = 12;

// ---- The commodity fund ----

// The most contracts of one opening position.
int64_t MostContracts(const std::string& name) { return name == "OIL" ? 100000 : 10000; }

// Books one opening position of about a fifth of the starting cash `C`;
// margin beyond the cash is borrowed from the fund's bank.
void OpeningPosition(GameState& g, const std::string& name, double C) {
  if (StatedCount(g.FuturesLedger) > 900) return;
  const int32_t F = kCommodityFund;
  const int32_t month = WholeFrom(g, 1, 12);
  const int32_t year = g.Year + WholeFrom(g, 2, 4);
  const std::string price = GetCommodPrice(g, name, month, year, kPriceDiag);
  const double V = FuturesValue(g, futures::OneContract(name, F, month, year));
  if (V <= 0) return;
  const auto n = std::min<int64_t>(std::llround(text::RoundHalfEven(C * 0.2 / V)) - 1, MostContracts(name));
  if (n < 2) return;
  const double X = static_cast<double>(n) * V;
  g.Cash(F) -= 0.06 * X;
  g.CommodMargin(F) += kFuturesDeposit * X;
  funds::BorrowShortfall(g, F);
  FuturesUpdate(g, futures::NewRecordText({name, F, static_cast<double>(n), month, year, X, price}), 0);
}

// ---- Reviving and refinancing stock funds ----

// A gone fund starts again from a free slot's reset, as the leveraged funds'
// restart does.
void Revive(GameState& g, int32_t F) {
  CleanSlotForNewcomer(g, F);
  g.ST(F) = 1;
  g.Shares(F) = 2;
  g.Cash(F) = 20000 * g.ExchRate;
  g.MktValue(F) = 200 * g.ExchRate;
  SetSummary(g, F, "");
  g.IndNum(F) = kFundIndustry;
  if (g.BA(F) < 1) g.BA(F) = static_cast<int16_t>(10 + WholeFrom(g, 1, 50));
  g.FundAdviser(F) = WholeFrom(g, 86, 120);
  g.SubsidSince(F) = g.Year;
}

// A stock fund wholly in public hands, without players or options on it
// and with little debt.
bool Unencumbered(GameState& g, int32_t F) {
  if (F < kFirstStockFund || g.ST(F) != 1) return false;
  CorpControl(g, F);
  if (g.PublicPct != 100 || PlayerWithStake(g, F) != 0) return false;
  FindOptionPositions(g, 0, F, 0, 0);
  if (g.OptListed(F) == 1) return false;
  return g.Loan(F) + g.JBOS(F) <= 10 * g.ExchRate;
}

// A slot that became a holding company joins the fund industry again.
void ReEnter(GameState& g, int32_t F) {
  g.IndNum(F) = kFundIndustry;
  Check300Rule(g);
  if (g.MktValue(F) < 50 * g.ExchRate) {
    g.Cash(F) += 5000 * g.ExchRate;
  } else {
    g.PassVal1 = 25;
    PubStockIssue(g, F, 1);
  }
  g.PL1(F) = g.PL2(F) = g.PL3(F) = g.PL4(F) = 0;
  g.TaxAccrued(F) = 0;
}

bool Failing(GameState& g, int32_t F) {
  return g.IndNum(F) == kFundIndustry && g.MktValue(F) < 15 * g.ExchRate && TrendDirection(g, F, 12, 3) < 0;
}

// The fund revived, re-entered or refinanced invests and starts a new
// price history.
void Restart(GameState& g, int32_t F, const std::string& headline) {
  for (int i = 0; i < 5; ++i) ETFBuyStocks(g);
  ClearHistoryRows(g, F);
  g.PriceMode = 3;
  StockPrice(g, F);
  RecordHistory(g, F);
  g.Headline = headline;
  AddNews(g, F, 0);
}

void Revival(GameState& g) {
  int32_t chosen = 0;
  std::string headline;
  for (int32_t F = funds::kGovBondFund; F < kCommodityFund; ++F) {
    const bool revive = g.ST(F) == 2 && F != kLeveragedLong && F != kLeveragedInverse;
    const bool reenter = !revive && g.IndNum(F) == kHoldingIndustry && Unencumbered(g, F);
    if (revive || reenter) {
      if (revive) Revive(g, F);
      else ReEnter(g, F);
      chosen = F;
      headline = g.Sym(F) + " revived, raises funds and re-enters fund (ETF) industry";
      break;
    }
    if (g.ST(F) != 1 || F < kFirstStockFund || !Failing(g, F) || !Unencumbered(g, F)) continue;
    g.Cash(F) += 5000 * g.ExchRate;
    ReplaceFundAdviser(g, F, 0, 0);
    chosen = F;
    headline = g.Sym(F) + " fires investment manager, raises new cash in public offering";
  }
  if (chosen != 0) Restart(g, chosen, headline);
}

// ---- The non-stock funds ----

// Another non-stock fund sells its first stock holding; a holder of a
// leveraged fund's stock sells it (true: the walk ends).
bool ShedStakes(GameState& g, int32_t E, int32_t k) {
  if (k >= kFirstFund && k <= kLastNonStockFund && g.HoldCorp(0, k) > 0 && g.HoldCorp(1, k) > kMaxPlayers)
    Divest(g, g.HoldCorp(1, k), k, 3);
  if (E != kLeveragedLong && E != kLeveragedInverse) return false;
  const int32_t slot = HoldingSlot(g, k, E);
  if (slot <= 0 || g.HoldShares(slot, k) <= 0) return false;
  Divest(g, E, k, 3);
  return true;
}

void EndSwaps(GameState& g, int32_t E) {
  const long count = StatedCount(g.SwapLedger);
  for (long i = 1; i <= count;) {
    const std::string& text = std::as_const(g.SwapLedger)(i);
    if (text.empty()) {
      ++i;
      continue;
    }
    const swaps::Record r = swaps::Parse(text);
    if (!r.Party(E)) {
      ++i;
      continue;
    }
    g.Headline = g.Sym(r.Other(E)) + " and " + g.Sym(E) + " agree to terminate interest rate swap derivative";
    AddNews(g, r.long_party, r.short_party);
    swaps::DeleteAndCompact(g, i);
  }
}

void Upkeep(GameState& g, int32_t E) {
  g.FundFee(E) = 0.2f;
  for (int32_t k = kFirstCorp; k <= kMaxEntity; ++k)
    if (k != E && g.ST(k) == 1 && ShedStakes(g, E, k)) break;
  EndSwaps(g, E);
}

}  // namespace

void CommodFundBuys(GameState& g) {
  Trap(
      g, "SUB CommodFundBuys",
      [&] {
        if (!ActiveFund(g, kCommodityFund) || StatedCount(g.FuturesLedger) > 500) return;
        if (g.Quarter == 1 && g.Year == g.StartYear) {
          const double C = g.Cash(kCommodityFund);
          for (const char* name : {"OIL", "GOLD", "SILVER", "WHEAT", "CORN"}) OpeningPosition(g, name, C);
          return;
        }
        for (int i = 0; i < 3; ++i) {
          ++g.Seed;
          HedgeFutures(g);
        }
      },
      nullptr, [] { return kCommodityFund; });
}

void ReviveFunds(GameState& g) {
  Trap(g, "SUB ReviveFunds", [&] { Revival(g); }, nullptr, [&] { return g.COCNT; });
}

void NonStockFundUpkeep(GameState& g) {
  const int32_t E = g.COCNT;
  Trap(
      g, "SUB NonStockFundUpkeep",
      [&] {
        if (E < kFirstFund || E > kLastNonStockFund || !ActiveFund(g, E)) return;
        Upkeep(g, E);
      },
      nullptr, [E] { return E; });
}

}  // namespace tess
