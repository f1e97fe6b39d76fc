// The costs a profile of the quarter pass names, each on its own, so that a
// regression in one shows in its own number. Each runs on a game generated on
// the shipped world and played for a quarter by the computer, so that the
// holdings, bond issues and summary records are those of a real game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_events.h"
#include "market/bond_prices.h"
#include "market/control.h"
#include "market/holder_lists.h"
#include "market/holdings.h"
#include "market/member_lists.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "market/valuation_receipt.h"
#include "shell/play/ticker.h"
#include "shipped_game.h"
#include "text/digits.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "trading/commodity_values.h"
#include "trading/contract_ledger.h"
#include "trading/futures/futures_record.h"
#include "trading/options.h"
#include "trading/swaps.h"

namespace {

using tess::GameState;

// One played quarter of the shipped world, made once for all benchmarks.
GameState& Played() {
  static bench::ShippedGame* game = [] {
    auto* s = new bench::ShippedGame(10, 1, 30);
    s->g->TickerSpeed = 50;
    for (int32_t done = 0; done < 1600; done += 25) tess::SilentFastForward(*s->g, 25);
    return s;
  }();
  return *game->g;
}

std::vector<int32_t> Active(GameState& g, bool with_bonds = false) {
  std::vector<int32_t> list;
  for (int32_t n = tess::kFirstCorp; n <= tess::kMaxEntity; ++n)
    if (g.ST(n) == 1 && (!with_bonds || g.JBOS(n) > 0)) list.push_back(n);
  return list;
}

// Runs `routine` on each entity of `list` as one iteration.
template <typename Routine>
void EachOf(benchmark::State& state, GameState& g, const std::vector<int32_t>& list, Routine routine) {
  for (auto _ : state)
    for (int32_t n : list) routine(g, n);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}

// Who controls each active company: its holders' stakes summed by group.
void BM_CorpControl(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), tess::CorpControl);
}
BENCHMARK(BM_CorpControl)->Unit(benchmark::kMillisecond);

// Valuing each active company, its bond issue priced and its holders counted.
void BM_CorpInfoItems(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& s, int32_t n) { tess::CorpInfoItems(s, n); });
}
BENCHMARK(BM_CorpInfoItems)->Unit(benchmark::kMillisecond);

// Each active company valued twice in a row, as a stock price's valuation
// and its cash-flow outlook value it: the second time in full, against the
// second time from the first one's receipt (only the rating, the bond
// pricing and the bargain draw run again).
void BM_ValueTwiceInFull(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& s, int32_t n) {
    tess::CorpInfoItems(s, n);
    tess::CorpInfoItems(s, n);
  });
}
BENCHMARK(BM_ValueTwiceInFull)->Unit(benchmark::kMillisecond);

void BM_ValueAgainFromReceipt(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& s, int32_t n) {
    tess::ValuationReceipt receipt;
    tess::CorpInfoItems(s, n, receipt);
    tess::CorpInfoItemsAgain(s, n, receipt);
  });
}
BENCHMARK(BM_ValueAgainFromReceipt)->Unit(benchmark::kMillisecond);

// Each active company's stock priced as the price sweep prices it: its
// valuation, target value and cash-flow outlook.
void BM_PriceSweep(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& s, int32_t n) {
    s.PriceMode = 1;
    tess::StockPrice(s, n);
  });
}
BENCHMARK(BM_PriceSweep)->Unit(benchmark::kMillisecond);

// Pricing each bond issue alone (the yield search and the holder count).
void BM_JunkBondPrice(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g, true), tess::JunkBondPrice);
}
BENCHMARK(BM_JunkBondPrice)->Unit(benchmark::kMicrosecond);

// The yield search of an issue priced far above its cap: 60 steps of 0.1.
void BM_YieldSearch(benchmark::State& state) {
  const tess::text::Currency start = tess::GetPresValue(1, 8, 40);
  for (auto _ : state)
    benchmark::DoNotOptimize(tess::RaiseYieldWhileAbove(1, start, 0.1, tess::text::Currency(106.5), 8, 40, 1000));
}
BENCHMARK(BM_YieldSearch);

// A convertible's yield search, round by round as before against the
// search that skips the rounds of a run: for a value the straight formula
// reaches but no yield the search reaches prices within half a cent (it
// swings about the value for a thousand rounds), the sum of the coupons
// (the yield sinks towards 0 for 454 rounds) and a value above any yield's
// price (the yield sinks for a thousand rounds, priced each round below a
// yield of 0.001).
tess::ConvertibleSearch RoundByRound(double y, tess::text::Currency p, tess::text::Currency v, double c, double n) {
  tess::ConvertibleSearch s{y, 0};
  double d;
  do {
    d = (p - v).ToDouble();
    p = tess::GetPresValue(s.y, c, n);
    ++s.rounds;
    const double a = std::abs(d);
    const double f = a > 100 ? 0.02 : a > 20 ? 0.01 : a > 5 ? 0.005 : 0;
    if (f > 0) {
      s.y *= d < 0 ? 1 - f : 1 + f;
    } else if (d != 0) {
      s.y += d > 0 ? 0.02 : -0.018;
    }
  } while (std::abs(d) >= 0.005 && s.rounds < 1001 && s.y > 0);
  return s;
}

template <typename Search>
void ConvertibleSearchOf(benchmark::State& state, Search search) {
  const double value = state.range(0);
  const tess::text::Currency p = tess::GetPresValue(8, 6, 20);
  int rounds = 0;
  for (auto _ : state) {
    const tess::ConvertibleSearch s = search(7, p, tess::text::Currency(value), 6, 20);
    rounds = s.rounds;
    benchmark::DoNotOptimize(s.y);
  }
  state.counters["rounds"] = rounds;
}

void BM_ConvertibleSearch(benchmark::State& state) {
  ConvertibleSearchOf(state, [](double y, tess::text::Currency p, tess::text::Currency v, double c, double n) {
    return tess::ConvertibleYield(y, p, v, c, n, 1001);
  });
}
BENCHMARK(BM_ConvertibleSearch)->Arg(104)->Arg(160)->Arg(200);

void BM_ConvertibleRoundByRound(benchmark::State& state) { ConvertibleSearchOf(state, RoundByRound); }
BENCHMARK(BM_ConvertibleRoundByRound)->Arg(104)->Arg(160)->Arg(200);

// Runs `work` on an amount that moves on by 0.37 each iteration.
template <typename Work>
void OnAmounts(benchmark::State& state, Work work) {
  double v = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(work(v));
    v += 0.37;
  }
}

// Rounding an amount as a cash-flow report shows it, against formatting it
// and reading the text back.
void BM_RoundUsing(benchmark::State& state) {
  OnAmounts(state, [](double v) { return tess::text::RoundUsing(v, 2); });
}
BENCHMARK(BM_RoundUsing);

void BM_RoundThroughText(benchmark::State& state) {
  OnAmounts(state, [](double v) { return tess::text::Val(tess::text::Using("* #############.00", v)); });
}
BENCHMARK(BM_RoundThroughText);

// The same at a tie of cents (1234.005 and on, as a quarter's interest at a
// rate in cents gives them), where the 15-digit text decides: by
// arithmetic, against formatting and reading back as such amounts were.
template <typename Work>
void AtTies(benchmark::State& state, Work work) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(work(static_cast<double>(i % 100000) + 0.005));
    ++i;
  }
}

void BM_RoundUsingAtTies(benchmark::State& state) {
  AtTies(state, [](double v) { return tess::text::RoundUsing(v, 2); });
}
BENCHMARK(BM_RoundUsingAtTies);

void BM_RoundThroughTextAtTies(benchmark::State& state) {
  AtTies(state, [](double v) { return tess::text::Val(tess::text::Using("* #############.00", v)); });
}
BENCHMARK(BM_RoundThroughTextAtTies);

// A money amount formatted by a two-decimal mask, as the summary records and
// the ticker write them, against taking its digits from the 15-digit text
// as every mask did before.
void BM_MaskAmount(benchmark::State& state) {
  OnAmounts(state, [](double v) { return tess::text::Using("##############.00", v); });
}
BENCHMARK(BM_MaskAmount);

void BM_MaskDigitsByText(benchmark::State& state) {
  OnAmounts(state, [](double v) { return tess::text::RoundedDigitsByText(v, 2); });
}
BENCHMARK(BM_MaskDigitsByText);

// Amounts of a few decimals read from their text, as record fields are read,
// against the library's general conversion that read them before.
const std::string kDecimalTexts[] = {"1234.57", "-0.25", "98765.40", "12.3", "0.05", "-4410.99", "7.00", "250.75"};

void BM_ReadDecimal(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(tess::text::Val(kDecimalTexts[i++ % 8]));
}
BENCHMARK(BM_ReadDecimal);

void BM_ReadDecimalByLibrary(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strtod(kDecimalTexts[i++ % 8].c_str(), nullptr));
}
BENCHMARK(BM_ReadDecimalByLibrary);

// Reading fields of the summary records, as the projections do.
void BM_SummaryField(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& s, int32_t n) {
    benchmark::DoNotOptimize(tess::SummaryField(s, n, 29) + tess::SummaryField(s, n, 30));
  });
}
BENCHMARK(BM_SummaryField)->Unit(benchmark::kMicrosecond);

// The per-tick check for corporate stakes above a whole company.
void BM_CapCorporateStakes(benchmark::State& state) {
  GameState& g = Played();
  for (auto _ : state) tess::CapCorporateStakes(g);
}
BENCHMARK(BM_CapCorporateStakes);

// The check for negative loans that every bank's loan book makes.
void BM_ClearNegativeLoans(benchmark::State& state) {
  GameState& g = Played();
  for (auto _ : state) tess::ClearNegativeLoans(g, 0);
}
BENCHMARK(BM_ClearNegativeLoans);

// Packing the holdings and ledgers of a game whose tables are already
// packed: what most calls (one after each scan of a corporation's futures)
// find.
void BM_PakArray(benchmark::State& state) {
  GameState& g = Played();
  tess::PakArray(g);
  for (auto _ : state) tess::PakArray(g);
}
BENCHMARK(BM_PakArray)->Unit(benchmark::kMicrosecond);

// The futures result of every active corporation, as each valuation reckons
// it (its positions valued and its margin marked), from the typed rows.
void BM_CommodPortVal(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), tess::GetCommodPortVal);
}
BENCHMARK(BM_CommodPortVal)->Unit(benchmark::kMicrosecond);

// The futures rows read again after one record was written: what the first
// reader after each trade or trim pays.
void BM_FuturesRowsAfterAWrite(benchmark::State& state) {
  GameState& g = Played();
  const long last = std::max(1L, tess::StatedCount(g.FuturesLedger));
  for (auto _ : state) {
    g.FuturesLedger(last) = g.FuturesLedger(last);
    benchmark::DoNotOptimize(tess::futures::Rows(g).size());
  }
  state.counters["records"] = static_cast<double>(last);
}
BENCHMARK(BM_FuturesRowsAfterAWrite)->Unit(benchmark::kMicrosecond);

// The swap figure of every active corporation, as its earnings reckon it.
void BM_SwapFigures(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& game, int32_t n) { tess::SwapSettlement(game, n, "R"); });
  state.counters["swaps"] = static_cast<double>(tess::StatedCount(g.SwapLedger));
}
BENCHMARK(BM_SwapFigures)->Unit(benchmark::kMicrosecond);

// The option listing of every active company refreshed, as a company gone
// private asks for it each time its control is looked at.
void BM_OptionListing(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& game, int32_t n) { tess::FindOptionPositions(game, 0, n, 0, 0); });
}
BENCHMARK(BM_OptionListing)->Unit(benchmark::kMicrosecond);

// Packing after the stock slots of the first `range(0)` holders were
// reached for writing (a tick's trades reach a few; a survey through a
// writable table reaches them all), so that packing must look at them again.
void BM_PakArrayAfterWrites(benchmark::State& state) {
  GameState& g = Played();
  tess::PakArray(g);
  const auto written = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    for (int32_t P = 1; P <= written; ++P) benchmark::DoNotOptimize(g.HoldShares(1, P));
    tess::PakArray(g);
  }
}
BENCHMARK(BM_PakArrayAfterWrites)->Arg(16)->Arg(160)->Arg(1600)->Unit(benchmark::kMicrosecond);

// The holders of every company looked up after one holding changed.
void BM_StockHolders(benchmark::State& state) {
  GameState& g = Played();
  const auto list = Active(g);
  for (auto _ : state) {
    g.HoldCorp(1, 200) = g.HoldCorp(1, 200);
    for (int32_t n : list) benchmark::DoNotOptimize(tess::StockHolders(g, n).size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}
BENCHMARK(BM_StockHolders)->Unit(benchmark::kMicrosecond);

// The quarter's summary record of every active company, as its tick writes
// it: over the last quarter's figure, which the record is first cut down to
// as the quarter close cuts it (the record carries it in its first field).
void BM_SummaryBlock(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g), [](GameState& s, int32_t n) {
    tess::SetSummary(s, n, "1234.57");
    tess::TickContext t;
    t.N = n;
    t.MASK2 = "##############.00";
    t.MASK0 = "##############";
    t.NetIncome = 1234.567;
    t.CashAtClose = s.Cash(n);
    tess::SummaryBlock(s, t);
  });
}
BENCHMARK(BM_SummaryBlock)->Unit(benchmark::kMicrosecond);

// The coupon of every bond issue paid to its holders (the game's cash moves
// with it, which no benchmark before this one reads).
void BM_BondInterest(benchmark::State& state) {
  GameState& g = Played();
  EachOf(state, g, Active(g, true), [](GameState& s, int32_t n) {
    tess::TickContext t;
    t.N = n;
    tess::BondInterestBlock(s, t);
  });
}
BENCHMARK(BM_BondInterest)->Unit(benchmark::kMicrosecond);

// An error trap around a routine that does nothing: what every trapped
// routine pays on top of its work.
void BM_Trap(benchmark::State& state) {
  GameState& g = Played();
  int32_t n = 0;
  for (auto _ : state) {
    tess::Trap(g, "Routine", [&] { benchmark::DoNotOptimize(++n); }, {}, [&] { return n; });
  }
}
BENCHMARK(BM_Trap);

}  // namespace

BENCHMARK_MAIN();
