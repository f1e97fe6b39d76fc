// Cells that the year's rules move from wherever they stand (a storyline's
// step, the industries' growth rates, management quality and spending), a
// sum of amounts each inside its range (a company's swap notionals), a
// price that follows another cell's end (a convertible's, over a share at
// its top), a count that the companies' values and the stock index follow
// (their shares outstanding), a single-precision cell at its top (a fund's
// fee), a state that only a long game reaches (both cryptocurrency trusts
// gone), a run of failures that steps a shared cell down each time (every
// bank's loans at their bottom), an option's strike at its bottom and its
// contracts at their top on a company that splits, large holdings of
// companies priced far below their worth, and the calendar's ends: each at
// its end, for the whole column where the rule takes every entity, is opened
// in a program started afresh, played four quarters with every seat's turns
// (the year turns among them), saved and opened again, without an error, a
// box telling of one, or a cell outside its range other than an amount the
// pass's end holds at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "market/control.h"
#include "market/holdings.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/save_io.h"
#include "setup/save_ranges.h"
#include "setup/slot_files.h"
#include "soak/range_proof.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "soak/soak_checks.h"
#include "tests/support/fault_text.h"
#include "tests/support/shipped_data.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/funds/fund_slots.h"
#include "trading/ledger_fields.h"
#include "trading/options/option_record.h"
#include "trading/physical.h"
#include "trading/swaps.h"

namespace tess::saved_ends_played_on_test {
namespace {

using testing::ShippedDataDir;

constexpr uint32_t kSeed = 5;
constexpr int kQuarters = 4;
constexpr int32_t kBurst = 400;

// Plays `game` on for `quarters` quarters, every seat taking its turns,
// under the reader's checks of the game in memory after every burst; then
// saves it and opens the save afresh (CheckReload). The faults met, an
// amount held at its end by the pass's end left out.
std::vector<soak::Fault> PlayOnAndReload(soak::ShippedGame& game, int quarters) {
  std::vector<soak::Fault> faults;
  const auto add = [&](const std::vector<soak::Fault>& more) { faults.insert(faults.end(), more.begin(), more.end()); };
  GameState& g = *game.g;
  {
    soak::BurstChecks checks(g);
    soak::PlayQuarters(game, quarters, checks);
    add(checks.faults);
  }
  EXPECT_NE(g.NoGame, "Y");
  add(soak::CheckState(g));
  std::vector<std::string> texts;
  for (const auto& b : game.hp.ui.Boxes()) texts.push_back(b.box.text);
  add(soak::CheckReports(game.errors, texts));
  game.errors.clear();
  add(soak::CheckReload(game, ShippedDataDir()));
  return faults;
}

struct Row {
  std::string name;
  std::function<void(GameState&)> set;
  // Checks the game opened from the file, before play.
  std::function<void(const GameState&)> opened = nullptr;
  // Checks the game played on, before it is saved and opened again.
  std::function<void(const GameState&)> played = nullptr;
};

// A company of the game with a convertible bond outstanding; 0 for none.
int32_t ConvertibleIssuer(const GameState& g) {
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && g.JBOS(n) > 0 && g.BCOUP(n).find("cv|") != std::string::npos) return n;
  return 0;
}

// An active operating company; 0 for none.
int32_t SomeCompany(const GameState& g) {
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && g.IndNum(n) < kHoldingIndustry) return n;
  return 0;
}

// The operating company of the largest market value, which no merger
// takes over within a year; 0 for none.
int32_t LargestCompany(const GameState& g) {
  int32_t largest = 0;
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && g.IndNum(n) < kHoldingIndustry && (largest == 0 || g.MktValue(n) > g.MktValue(largest)))
      largest = n;
  return largest;
}

// The player of a human seat; 0 for none.
int32_t HumanSeat(const GameState& g) {
  for (int32_t p = 1; p <= g.NumPlayers; ++p)
    if (g.ST(p) == 1 && g.IsComputer(p) == 0) return p;
  return 0;
}

// A player's calls on the company of the largest market value, whose price
// has run up a hundredfold, so that it splits within the year. The company.
int32_t CallsOnARunUpCompany(GameState& g, double contracts, double strike) {
  const int32_t c = LargestCompany(g);
  const int32_t seat = HumanSeat(g);
  if (c == 0 || seat == 0) return 0;
  g.Shares(c) /= 100;
  const auto count = static_cast<long>(LedgerStatedCount(g.OptionLedger)) + 1;
  g.OptionLedger(count) = OptionRecordText({static_cast<double>(c), kCallOption, static_cast<double>(seat), contracts,
                                            strike, 12, static_cast<double>(g.Year + 1), 100});
  g.OptionLedger(0) = std::to_string(count);
  return c;
}
constexpr double kTenCalls = 10;
constexpr double kMostCalls = static_cast<double>(fields::kCount.hi);

// The contracts of a player's calls on company c; 0 for none.
double CallsOn(const GameState& g, int32_t c) {
  for (long i = 1; i <= LedgerStatedCount(g.OptionLedger); ++i) {
    const OptionRecord r = ParseOptionRecord(std::as_const(g.OptionLedger)(i));
    if (r.company == c && r.type == kCallOption && r.holder >= 1 && r.holder <= kMaxPlayers) return r.contracts;
  }
  return 0;
}

// Every active corporation of the kind `of` takes, or every one, with its
// shares outstanding at their top.
void EverySharesAtTheTop(GameState& g, bool (*of)(int32_t)) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && (of == nullptr || of(n))) g.Shares(n) = static_cast<double>(save::SharesOutstanding(g.ExchRate).hi);
}

void EachIndustry(GameState& g, int16_t code) {
  for (int32_t i = 1; i <= 70; ++i) g.IndGrowth(i) = g.BaseGrowth(i) = g.IDGRO(i) = g.TARG(i) = code;
}

void EachCompany(GameState& g, int32_t quality, int16_t spending) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    g.MgmtQuality(n) = quality;
    g.SpendRate(n) = spending;
  }
}

// Two swaps at the top of a notional's range for one company: a sum that
// no 32-bit whole number holds.
constexpr int64_t kTopNotional = 50'000'000'000;
void TwoTopSwaps(GameState& g) {
  const int32_t c = SomeCompany(g);
  ASSERT_NE(c, 0);
  ASSERT_EQ(g.ST(kFirstBank), 1);
  long count = static_cast<long>(text::Val(g.SwapLedger(0)));
  for (int k = 0; k < 2; ++k)
    g.SwapLedger(++count) = std::to_string(c) + "|" + std::to_string(kFirstBank) + "|5.50|P|" +
                            std::to_string(g.Year + 1) + ".2|" + std::to_string(g.Year + 3) + ".2|" +
                            std::to_string(kTopNotional);
  g.SwapLedger(0) = std::to_string(count);
}

// Whether the public holds at least a fifth of company c, which a player
// may then hold.
bool PublicHoldsAFifth(GameState& g, int32_t c) {
  CorpControl(g, c);
  return g.PublicPct >= 20;
}

// Each player's large holding of a company of its own whose cash stands
// at the top of its range, far past its market value: its price runs far
// below its target, rising by more than its whole value a move. A move
// turned against that run never collapses the stock (one share
// outstanding, the holding kept, then far above it).
void EachPlayerHoldsACompanyFarBelowItsValue(GameState& g) {
  int32_t c = kFirstCompany;
  for (int32_t p = 1; p <= g.NumPlayers; ++p, ++c) {
    while (c <= kMaxEntity && (g.ST(c) != 1 || g.IndNum(c) >= kHoldingIndustry || FindHoldingSlot(g, p, c) == 0 ||
                               g.HoldCorp(FindHoldingSlot(g, p, c), p) == c || !PublicHoldsAFifth(g, c)))
      ++c;
    ASSERT_LE(c, kMaxEntity);
    g.Cash(c) = static_cast<double>(save::kCorpAmount.hi);
    g.Shares(c) = 5;
    g.MktValue(c) = 20 * g.Shares(c);  // a price of 20
    const int32_t k = FindHoldingSlot(g, p, c);
    ++g.HoldCorp(0, p);
    ASSERT_EQ(k, g.HoldCorp(0, p));  // the slots stay packed
    g.HoldCorp(k, p) = static_cast<int16_t>(c);
    // A fifth of what the company's shares outstanding allow a player.
    g.HoldShares(k, p) = 100'000'000;
    g.HoldCost(k, p) = 20.0L * g.HoldShares(k, p);
  }
}

// Both cryptocurrency trusts out of the game as play takes a fund out (its
// coins sold, then wound up: status 2), and the leveraged long fund started
// anew under its alternate name. Such a game is one of this version: opening
// it installs, renames and values no fund.
constexpr const char* kRestartedLongFund = "LEVERAGED INDEX SHARES";
void BothTrustsGone(GameState& g) {
  for (const int32_t trust : {kBitcoinTrust, kEthereumTrust}) {
    for (const long e : std::vector<long>(PhysRecordsOf(g, trust))) FrontSellPhysCommod(g, trust, e, 2, 100);
    Liquidate2(g, trust);
    ASSERT_EQ(g.ST(trust), 2) << trust;
  }
  g.CorpName(funds::kLeveragedLong) = kRestartedLongFund;
  g.NamesChanged = 1;
}

TEST(SavedEndsPlayedOnTest, ACellAtItsEndPlaysFourQuartersSavesAndOpensAgain) {
  soak::ShippedGame source(ShippedDataDir(), {10, 1, 30, kSeed});
  ASSERT_TRUE(source.generated());
  GameState& g = *source.g;
  // Into the game's second quarter, the turns played once round.
  source.FastForward(kBurst);
  source.EndTurn();
  int32_t called = 0;  // the company of the calls' row
  const Row rows[] = {
      // The crisis steps one or two at the new year from its top.
      {"oil crisis at its top step",
       [](GameState& s) {
         s.OilCrisis = 1;
         s.OilCrisisLevel = 21;
         s.WarState = static_cast<int32_t>(save::kWarStep.hi);
       }},
      {"every industry's growth rates at their top", [](GameState& s) { EachIndustry(s, 300); }},
      {"every industry's growth rates at their bottom", [](GameState& s) { EachIndustry(s, -100); }},
      {"every corporation's management quality and spending at their tops",
       [](GameState& s) { EachCompany(s, 200, 200); }},
      {"every corporation's management quality and spending at their bottoms",
       [](GameState& s) { EachCompany(s, -200, -100); }},
      {"a company's swaps summing past 2^31 millions", TwoTopSwaps,
       [](const GameState& s) {
         EXPECT_EQ(SwapNotional(const_cast<GameState&>(s), SomeCompany(s), 0), 2 * kTopNotional);
       }},
      // Its value many thousand times its conversion level: the
      // convertible's price follows far past a bond price's top.
      {"a convertible's issuer with its share price at the top",
       [](GameState& s) {
         const int32_t n = ConvertibleIssuer(s);
         ASSERT_NE(n, 0);
         s.MktValue(n) = std::min(static_cast<double>(save::kSharePrice.hi) * s.Shares(n),
                                  static_cast<double>(save::kCorpHolding.hi));
         s.Shares(n) = s.MktValue(n) / static_cast<double>(save::kSharePrice.hi);
         // The stock index follows the company's value: split back into its
         // band, as the pass's end splits it.
         HoldAmountsAtTheirEnds(s, IndexSplits::kQuiet);
       }},
      // A moving price keeps a share at 0.50 or more: the companies' values
      // follow their counts up, the stock index with them, many times over.
      {"every bank's shares outstanding at their top", [](GameState& s) { EverySharesAtTheTop(s, IsBank); }},
      {"every corporation's shares outstanding at their top",
       [](GameState& s) { EverySharesAtTheTop(s, nullptr); }},
      {"every fund's fee at its top",
       [](GameState& s) {
         for (int32_t n = kFirstFund; n <= kMaxEntity; ++n)
           if (s.ST(n) == 1) s.FundFee(n) = 1.2f;
       },
       [](const GameState& s) {
         for (int32_t n = kFirstFund; n <= kMaxEntity; ++n) {
           if (s.ST(n) == 1) {
             EXPECT_EQ(s.FundFee(n), 1.2f);
           }
         }
       }},
      {"each player's large holding of a company far below its value", EachPlayerHoldsACompanyFarBelowItsValue},
      {"both cryptocurrency trusts gone", BothTrustsGone,
       [](const GameState& s) {
         EXPECT_EQ(s.ST(kBitcoinTrust), 2);
         EXPECT_EQ(s.ST(kEthereumTrust), 2);
         EXPECT_EQ(s.CorpName(funds::kLeveragedLong), kRestartedLongFund);
       }},
      // Every bank insolvent at once: the failures of one pass, each paying
      // its depositors short, weaken the market no lower than one failure
      // from its band would.
      {"every bank's consumer and mortgage loans at their bottom",
       [](GameState& s) {
         const auto bottom = static_cast<int64_t>(save::InCurrency(save::kCorpAmount, s.ExchRate).lo);
         for (int32_t n = kFirstBank; n <= kLastBank; ++n) s.ConsumerLoans(n) = s.MortgageLoans(n) = bottom;
       }},
      // Each split divides the strike, and the pass's end holds it at a cent.
      {"ten calls at a cent on a company that splits",
       [&called](GameState& s) {
         called = CallsOnARunUpCompany(s, kTenCalls, static_cast<double>(OptionShape().fields[4].range.lo));
         ASSERT_NE(called, 0);
       },
       nullptr, [&called](const GameState& s) { EXPECT_GT(CallsOn(s, called), kTenCalls); }},
      // A split would carry them past the most a record holds: it is not made.
      {"the most calls a record holds on a company whose price runs up",
       [&called](GameState& s) {
         called = CallsOnARunUpCompany(s, kMostCalls, 40);
         ASSERT_NE(called, 0);
       },
       nullptr, [&called](const GameState& s) { EXPECT_EQ(CallsOn(s, called), kMostCalls); }},
  };
  const GameCopy played(g);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    played.PutBack(g);
    r.set(g);
    const int32_t toggle = g.SaveToggle;
    g.SaveToggle = 0;
    const std::string work = save::MapFields(g).bytes;
    g.SaveToggle = toggle;
    std::vector<soak::Fault> faults;
    auto game = soak::OpenToPlayOn(soak::SlotFileOf(g, work), 1, ShippedDataDir(), kSeed, faults);
    ASSERT_NE(game, nullptr) << testing::Describe(faults);
    if (r.opened) r.opened(*game->g);
    const std::vector<soak::Fault> more = PlayOnAndReload(*game, kQuarters);
    if (r.played) r.played(*game->g);
    faults.insert(faults.end(), more.begin(), more.end());
    EXPECT_TRUE(faults.empty()) << testing::Describe(faults);
  }
}

// A game started with the clock at either end of the years a clock may
// give starts in the calendar's first or last start year, plays four
// quarters, saves and opens again; its bonds fall due in years of four
// digits.
TEST(SavedEndsPlayedOnTest, AGameStartedAtEitherEndOfTheCalendarPlaysOn) {
  const struct {
    int clock_year;
    int32_t start_year;
  } rows[] = {{1, save::kFirstStartYear}, {2020, save::kFirstStartYear}, {9998, save::kLastStartYear},
              {9999, save::kLastStartYear}};
  for (const auto& r : rows) {
    SCOPED_TRACE("clock in year " + std::to_string(r.clock_year));
    soak::ShippedGame game(ShippedDataDir());
    game.hp.clock.Set({r.clock_year, 6, 1, 9, 0, 0, 0.0});
    game.Generate({10, 1, 30, kSeed});
    ASSERT_TRUE(game.generated());
    GameState& g = *game.g;
    EXPECT_EQ(g.StartYear, r.start_year);
    EXPECT_EQ(g.EndYear, r.start_year + 30);
    const std::vector<soak::Fault> faults = PlayOnAndReload(game, kQuarters);
    EXPECT_TRUE(faults.empty()) << testing::Describe(faults);
    for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
      if (g.ST(n) == 1 && !g.BCOUP(n).empty()) {
        EXPECT_TRUE(save::BondTermsText(g.BCOUP(n))) << g.BCOUP(n);
      }
    }
    EXPECT_TRUE(save::BondTermsText(g.LongBondDue)) << g.LongBondDue;
  }
}

}  // namespace
}  // namespace tess::saved_ends_played_on_test
