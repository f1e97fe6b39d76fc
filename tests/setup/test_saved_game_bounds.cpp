// Each cell of the saved game at the ends of what it means: the values at
// both ends load, and a value just outside either end refuses the file, opened
// into a program without a game or over a loaded one, which stays as it was.
// The ends are written here from what each cell means, so that a bound moved
// or a range swapped for its neighbour is noticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bad_saved_game_fixture.h"
#include "core/trading_levels.h"
#include "setup/save_file.h"
#include "setup/save_io.h"
#include "shell/play/main_refresh.h"

namespace tess::saved_game_bounds_test {
namespace {

using testing::BadSavedGameTest;
using testing::WorkLines;

// One cell of the game: how to read it and how to set it.
struct Cell {
  std::function<long double(GameState&)> get;
  std::function<void(GameState&, long double)> set;
};

// The cell that `expr` names in a state `s`.
#define CELL(expr)                                                       \
  Cell {                                                                 \
    [&](GameState& s) { return static_cast<long double>(expr); },        \
        [&](GameState& s, long double v) {                               \
          auto&& c = expr;                                               \
          c = static_cast<save::CellValueT<decltype(c)>>(v);             \
        }                                                                \
  }

struct Bound {
  std::string name;
  Cell cell;
  std::vector<long double> inside;   // each loads
  std::vector<long double> outside;  // each refuses the file
};

class SavedGameBoundsTest : public BadSavedGameTest {
 protected:
  SavedGameBoundsTest() {
    source = Open(AsSlot(good));
    loaded = Open(AsSlot(good));
    before = Written(*loaded);
  }

  // The slot of the source game with `cell` holding `v` as the writer
  // finds it; the source game gets its own value back.
  std::string SlotWith(const Cell& cell, long double v) {
    const long double was = cell.get(*source);
    cell.set(*source, v);
    const WorkLines lines = AsTheyStand(*source);
    cell.set(*source, was);
    return AsSlot(lines);
  }

  void ExpectLoads(const std::string& slot) {
    auto s = Open(slot);
    EXPECT_EQ(s->GameLoaded, 1);
    EXPECT_TRUE(errors.empty());
    errors.Check();
  }

  void ExpectRefused(const std::string& slot) {
    auto s = Open(slot);
    ExpectNoGame(*s);
    errors.Expect("ReadAll", kErrOutOfRange);
    OpenOver(*loaded, slot);
    errors.Expect("ReadAll", kErrOutOfRange);
    EXPECT_EQ(loaded->GameLoaded, 1);
    EXPECT_TRUE(Written(*loaded) == before);
  }

  void Check(const std::vector<Bound>& bounds) {
    for (const auto& b : bounds) {
      for (const long double v : b.inside) {
        SCOPED_TRACE(b.name + " " + std::to_string(static_cast<double>(v)) + " loads");
        ExpectLoads(SlotWith(b.cell, v));
      }
      for (const long double v : b.outside) {
        SCOPED_TRACE(b.name + " " + std::to_string(static_cast<double>(v)) + " is refused");
        ExpectRefused(SlotWith(b.cell, v));
      }
    }
  }

  // The slot in which company `holder` keeps its stake in `held`.
  static int32_t StakeSlot(const GameState& s, int32_t holder, int32_t held) {
    for (int32_t k = 1; k <= s.HoldCorp(0, holder); ++k)
      if (s.HoldCorp(k, holder) == held) return k;
    return 0;
  }

  std::unique_ptr<GameState> source;
  std::unique_ptr<GameState> loaded;
  std::string before;
};

// The fixture: three players in a game in U.S. dollars; company 300 active,
// with 85 % of company 301; entity 302 free.

TEST_F(SavedGameBoundsTest, HeaderCellsAtTheEndsOfWhatTheyMean) {
  Check({
      {"transactions of the turn (five, seven after a knock-out)", CELL(s.TurnTrades), {0, 99}, {-1, 100}},
      {"running counter", CELL(s.Seed), {0, 65535}, {-1, 65536}},
      {"tick counter (1601 only inside the tick that wraps it)", CELL(s.COCNT), {1, 1600}, {0, 1601, 1602}},
      {"difficulty", CELL(s.Difficulty), {1, 3}, {0, 4}},
      {"prime rate, %", CELL(s.PrimeRate), {-20, 100}, {-20.01L, 100.01L}},
      {"GDP growth, %", CELL(s.GDPRate), {-100, 1000}, {-100.01L, 1000.1L}},
      {"corporate tax rate, % (-1 none)", CELL(s.CorpTaxRate), {-1, 90}, {-2, 91}},
      // Above 120,000 the refresh shows its error box.
      {"stock index, points", CELL(s.StockIndex), {0, 120000}, {-0.01L, 120000.01L}},
      {"index at the start, points", CELL(s.IndexStart), {0, 1e6L}, {-1, 1000001}},
      // (the rates of the other currencies: test_saved_game_notices.cpp)
      {"exchange rate of a game in U.S. dollars", CELL(s.ExchRate), {1}, {0.0799L, 0.99L, 1.01L, 500.01L}},
      {"monetary state (-1 easing hard .. 2 tightening)", CELL(s.MonetaryState), {-1, 2}, {-2, 3}},
      {"coin ban (-1 rumour .. 2 never)", CELL(s.CryptoBan), {-1, 2}, {-2, 3}},
      {"names-table mark", CELL(s.NamesChanged), {0}, {-1, 2}},
      {"antitrust defendant (a company)", CELL(s.Defendant), {0, 11, 1600}, {-1, 2, 1601}},
      {"selected industry", CELL(s.SelectedInd), {0, 71}, {-1, 72}},
      {"asbestos company (negative: a scenario's)", CELL(s.AsbestosCorp), {-1600, 1600}, {-1601, 1601}},
      // The bookkeeping of the storylines.
      {"antitrust suit's strength, % of the industry", CELL(s.SuitStrength), {0, 100}, {-1, 101}},
      {"suit flag", CELL(s.SuitFlag), {0, 1}, {-1, 2}},
      {"plaintiff (a company)", CELL(s.ATrustPtf), {0, 11, 1600}, {-1, 10, 1601}},
      {"tech and biotech boom (-1, 100..120, 200..220)", CELL(s.ScenarioState), {-1, 220}, {-2, 221}},
      {"monetary settings of the year (1..100)", CELL(s.FedPolicy), {0, 100}, {-1, 101}},
      {"country of the foreign-shares tax", CELL(s.SharesTaxCountry), {-1, 53}, {-2, 54}},
      {"economic phase", CELL(s.PhaseCount), {-50, 30}, {-51, 31}},
      {"output level", CELL(s.RateStep), {0, 1e6L}, {-1, 1000001}},
      {"housing starts, thousands", CELL(s.HousingStarts), {0, 1e6L}, {-1, 1000001}},
      {"strike (20,000 or 10,000 + company)", CELL(s.StrikeState), {0, 21600}, {-1, 21601}},
      {"tick of the merger vote", CELL(s.MergerVoteTick), {0, 1600}, {-1, 1601}},
      {"odd-news latch", CELL(s.ScenYears), {-1, 1}, {-2, 2}},
      {"currency locked", CELL(s.CurrencyLocked), {0, 1}, {-1, 2}},
      // The calendar's last year and ten more.
      {"year the market cycle turns", CELL(s.StoryStep), {0, 9940}, {-1, 9941}},
      // A game starts in the year after the clock's, 2021 at the earliest.
      {"year the game started", CELL(s.StartYear), {2021}, {2020, 1, -1}},
      {"oil crisis (-1 over, 1 running)", CELL(s.OilCrisis), {-1, 1}, {-2, 2}},
      {"oil crisis step (20 ends it, one or two a year)", CELL(s.WarState), {0, 80}, {-1, 81}},
      {"oil crisis level (3 + 2u + 0.2 x the step)", CELL(s.OilCrisisLevel), {0, 25}, {-0.01L, 25.01L}},
      {"quarter-end save", CELL(s.SaveState), {0, 2}, {-1, 3}},
      {"subprime storyline (-2 armed .. 10)", CELL(s.SubprimeStage), {-2, 10}, {-3, 11}},
      {"year the clean-up ends", CELL(s.SuperfundEndYear), {0, 9940}, {-1, 9941}},
      {"market cycle (1 correction, -1 recovery)", CELL(s.IndAdjust), {-1, 1}, {-2, 2}},
      {"pending market move, ticks", CELL(s.MarketMoveTick), {-1600, 1600}, {-1601, 1601}},
      {"pandemic (-5 .. 6)", CELL(s.PANDEMIC), {-5, 6}, {-6, 7}},
      {"gold's drift, dollars", CELL(s.GoldDrift), {0, 3000}, {-1, 3001}},
      {"analyst wave, % of normal value", CELL(s.BubbleStage), {0, 1000}, {-1, 1001}},
      {"coins' peak year (15..20, 0 before)", CELL(s.CryptoPeakYear), {0, 20}, {-1, 21}},
      {"coin price, dollars", CELL(s.BitcoinPrice), {0}, {-1}},
      {"scenario's use (0 free .. 10)", CELL(s.ScenState(14)), {0, 10}, {-1, 11}},
      {"tip due, tick", CELL(s.TipDue), {0, 1600}, {-1, 1601}},
      {"cash-sweep setting", CELL(s.AutoSweepSetting), {0, 1}, {-1, 2}},
      {"starting money", CELL(s.GameStartMoney), {1, 1e12L}, {0, 1.00001e12L}},
      {"banks' business loans (a sum, never below 0)", CELL(s.BizLoanPort), {0, 1e15L}, {-0.01L, 1.00001e15L}},
      // Its top is refused by the index's rule (CellsThatDisagreeRefuseTheFile).
      {"index divisor, millions a point (0 until set)", CELL(s.IndexRatio), {0}, {-0.01L, 1.60001e11L}},
      {"index before the last move, points", CELL(s.IndexPrev), {0, 120000}, {-0.01L, 120000.01L}},
  });
}

// Cells the writer puts right before it writes them, spoiled in the file.
TEST_F(SavedGameBoundsTest, HeaderRecordsAtTheEndsOfWhatTheyMean) {
  // The ten commodity carries stand right before the futures ledger's count.
  const auto futures = std::find(good.begin(), good.end(), "\"GOLD|1|5|12|2028|670000.00|1340.00\"");
  ASSERT_NE(futures, good.end());
  const auto carry = static_cast<size_t>(futures - good.begin()) - 1 - 10;
  const struct {
    std::string name;
    size_t line;
    std::vector<std::string> inside, outside;
  } cases[] = {
      {"quarter", Record(73), {"1", "4"}, {"0", "5"}},
      {"commodity carry, % a year", carry, {"-1000", "1000"}, {"-1001", "1001"}},
  };
  for (const auto& c : cases) {
    for (const bool loads : {true, false}) {
      for (const auto& v : loads ? c.inside : c.outside) {
        SCOPED_TRACE(c.name + " " + v);
        WorkLines lines = good;
        lines[c.line] = v;
        if (loads)
          ExpectLoads(AsSlot(lines));
        else
          ExpectRefused(AsSlot(lines));
      }
    }
  }
}

TEST_F(SavedGameBoundsTest, PlayersCellsAtTheEndsOfWhatTheyMean) {
  Check({
      {"player's cash", CELL(s.Cash(2)), {-1e12L, 1e12L}, {-1.00001e12L, 1.00001e12L}},
      {"player's loan", CELL(s.Loan(2)), {0, 1e12L}, {-0.01L, 1.00001e12L}},
      {"insider trades open to prosecution", CELL(s.InsiderTrades(2)), {-1000, 1000}, {-1001, 1001}},
      {"informant stage (-1 .. 4)", CELL(s.SecCaseStage(2)), {-1, 4}, {-2, 5}},
      {"strategy", CELL(s.Strategy(2)), {0, 12}, {-1, 13}},
      {"trading level", CELL(s.TradingLevel(2)), {0, kMillionaireLevel}, {-1, 1001}},
      {"cheat mark (1..5, 7..11, 51..75)", CELL(s.CheatMark(2)), {0, 75}, {-1, 76}},
      {"turn's end mark", CELL(s.TurnEndMark(2)), {0, 10}, {-1, 11}},
      {"pop-up setting", CELL(s.SuppressPopups(2)), {0, 1}, {-1, 2}},
      {"auto-save setting", CELL(s.AutoSave(2)), {0, 1}, {-1, 2}},
      {"option-exercise setting", CELL(s.ExerciseOpts(2)), {0, 1}, {-1, 2}},
      {"computer player", CELL(s.IsComputer(2)), {0, 1}, {-1, 2}},
      {"watch-list count", CELL(s.WatchCorp(0, 2)), {0}, {-1, 16}},
  });
}

TEST_F(SavedGameBoundsTest, CompaniesCellsAtTheEndsOfWhatTheyMean) {
  Check({
      // A corporation's amounts are in millions of dollars.
      {"company's cash", CELL(s.Cash(300)), {-1e8L, 1e8L}, {-1.00001e8L, 1.00001e8L}},
      {"company's loan", CELL(s.Loan(300)), {-1e8L, 1e8L}, {-1.00001e8L, 1.00001e8L}},
      {"bonds outstanding", CELL(s.JBOS(300)), {0, 100000000}, {-1, 100000001}},
      {"subprime holdings", CELL(s.Subprime(11)), {0, 100000000}, {-1, 100000001}},
      {"a company's amounts, millions", CELL(s.PL(300)), {-1e8L, 1e8L}, {-1.00001e8L, 1.00001e8L}},
      {"a player's amounts", CELL(s.PL(1)), {-1e12L, 1e12L}, {-1.00001e12L, 1.00001e12L}},
      {"government bonds held by a player, thousands", CELL(s.LongBondFace(1)), {0, 1e9L}, {-1, 1.00001e9L}},
      {"current growth code, % a year", CELL(s.IndGrowth(3)), {-100, 300}, {-101, 301}},
      {"long-term growth code", CELL(s.IDGRO(3)), {-100, 300}, {-101, 301}},
      {"company's growth code", CELL(s.GR(300)), {-100, 300}, {-101, 301}},
      {"industry volatility", CELL(s.IDVOL(3)), {0, 100}, {-1, 101}},
      {"industry's demand gap, % (100: no capacity)", CELL(s.IndCapacity(3)), {-30, 100}, {-30.01L, 100.01L}},
      {"gain on closed positions, millions", CELL(s.SummaryAux(300)), {-1e8L, 1e8L}, {-1.00001e8L, 1.00001e8L}},
      {"management quality", CELL(s.MgmtQuality(300)), {-200, 200}, {-201, 201}},
      {"spending level", CELL(s.SpendRate(300)), {-100, 200}, {-101, 201}},
      {"sentiment, %", CELL(s.PricePremium(300)), {-1000, 1000}, {-1001, 1001}},
      {"credit rating", CELL(s.CredRating(300)), {0, 10}, {-1, 11}},
      {"lending freeze", CELL(s.CreditLine(300)), {0, 1}, {-1, 2}},
      {"lending bank", CELL(s.BA(300)), {0, 85}, {-1, 86}},
      {"country", CELL(s.Country(300)), {0, 53}, {-1, 54}},
      {"year of the subsidy", CELL(s.SubsidSince(300)), {0, 1950, 9940}, {-1, 9941}},
      {"stake, % of the held company", CELL(s.HoldShares(StakeSlot(s, 300, 301), 300)), {0, 100}, {-1, 101}},
      {"shares outstanding, hundreds of millions", CELL(s.Shares(300)), {1, 1e7L}, {0, 1.00001e7L}},
      // The cell is single precision: its top is 1.2 as a single holds it.
      {"fund's fee, %", CELL(s.FundFee(1586)), {0, 1.1L, 1.2f}, {-0.01L, 1.21L}},
      {"recent issuer (negative: a repurchase)", CELL(s.RecentIssuer(1)), {-1600, 1600}, {-1601, 1601}},
      {"bank's over-limit borrower", CELL(s.BankFlag(11)), {0, 1600}, {-1, 1601}},
      {"month of the history", CELL(s.SP_LAST(0, 300)), {1, 60}, {-1, 61}},
      {"bank's industry", CELL(s.IndNum(11)), {kBankIndustry}, {0, 2}},
      {"insurer's industry", CELL(s.IndNum(86)), {kInsurerIndustry}, {1, 3}},
      {"company's industry", CELL(s.IndNum(300)), {3, 70}, {2, 71}},
      // a fund that became a holding company may have taken an operating industry
      {"fund's industry", CELL(s.IndNum(1586)), {3, 70, 71}, {2, 72}},
  });
}

// A game in a currency worth less than a dollar holds its amounts in that
// currency: a company's cash near its cap in dollars, times the rate, loads
// (pesos at 500 a dollar, the highest rate a player may give them).
TEST_F(SavedGameBoundsTest, AmountsInACurrencyWorthLessThanADollarScaleWithTheRate) {
  source->CurrencyCode = loaded->CurrencyCode = "ARG";
  source->ExchRate = 500;
  loaded->ExchRate = 500;
  // A save writes cash with the futures marked to market, which the new rate
  // moves (company 300's margin pays a little back into its cash): the
  // source is marked at it first, so that a cash set below is the cash the
  // file holds.
  save::PrepareAsSaved(*source);
  before = Written(*loaded);
  Check({
      {"company's cash at 500 a dollar", CELL(s.Cash(300)), {-5e10L, 5e10L}, {-5.00001e10L, 5.00001e10L}},
      {"player's cash at 500 a dollar", CELL(s.Cash(2)), {5e14L}, {-5.00001e14L}},
      {"bonds outstanding at 500 a dollar", CELL(s.JBOS(300)), {5e8L}, {-1}},
      {"shares outstanding at 500 a dollar", CELL(s.Shares(300)), {5e9L}, {5.00001e9L}},
  });
}

// The deals name what can take part in them: a merger's target is a
// company, its bidder a player of the game or a company, and a pending
// merger has both. A party that has left the game loads as the next tick
// would take it: the merger is dropped.
TEST_F(SavedGameBoundsTest, TheMergerNamesWhatCanTakePart) {
  source->ST(302) = 2;
  source->MergerBidder = 3;
  source->MergerTarget = 301;
  Check({
      {"merger target", CELL(s.MergerTarget), {300, 302}, {0, 2, 1601}},
      {"merger bidder", CELL(s.MergerBidder), {3, 300, 302}, {0, 4, 1601}},
  });
}

// Texts no longer than what they hold: a player's name as the set-up box
// takes it, a company's name and symbol as the names table gives them, a
// headline, a quarterly summary.
TEST_F(SavedGameBoundsTest, TextsNoLongerThanWhatTheyHold) {
  const auto player_name = [](GameState& s, const std::string& v) { s.CorpName(2) = s.PlayerStatus(2) = v; };
  const struct {
    std::string name;
    std::function<void(GameState&, const std::string&)> set;
    size_t longest;
  } cases[] = {
      {"player's name", player_name, 20},
      {"company's name", [](GameState& s, const std::string& v) { s.CorpName(300) = v; }, 40},
      {"headline", [](GameState& s, const std::string& v) { s.Headlines(1) = v; }, 1000},
      {"quarterly summary", [](GameState& s, const std::string& v) { s.CorpSummary.Set(300, v); }, 2000},
      {"ticker line", [](GameState& s, const std::string& v) { s.TickerText = v; }, 8000},
  };
  for (const auto& c : cases) {
    for (const size_t length : {c.longest, c.longest + 1}) {
      SCOPED_TRACE(c.name + " of " + std::to_string(length) + " characters");
      auto s = Open(AsSlot(good));
      s->NamesChanged = 1;  // the names ride in the file
      c.set(*s, std::string(length, 'A'));
      const std::string slot = AsSlot(AsTheyStand(*s));
      if (length == c.longest)
        ExpectLoads(slot);
      else
        ExpectRefused(slot);
    }
  }
}

// The names table at the end of the file: a line whose symbol or name is
// longer than the table gives it room for, or the last line cut short by a
// file that ends in its middle, refuses the file.
TEST_F(SavedGameBoundsTest, TheNamesTableTakesOnlyWholeLines) {
  source->NamesChanged = 1;
  Written(*source);
  const WorkLines named = g.files().ReadLines("WRITTEN.DAT");
  const std::string last = named.back();  // entity 1600's line
  ASSERT_EQ(last.substr(0, 5), "1600|");
  const auto with_last = [&](const std::string& line) {
    WorkLines l = named;
    l.back() = line;
    return AsSlot(l);
  };
  const std::string country = last.substr(0, 8);  // "1600|nn|"
  const struct {
    std::string name, line;
    bool loads;
  } cases[] = {
      {"as written", last, true},
      {"symbol of five characters", country + "ABCDE|  Z |", true},
      {"name of 40 characters", country + "ABC  |  " + std::string(40, 'N') + " |", true},
      {"symbol of six characters", country + "ABCDEF|  Z |", false},
      {"name of 41 characters", country + "ABC  |  " + std::string(41, 'N') + " |", false},
      {"cut in the name", last.substr(0, last.size() - 4), false},
      {"cut before its last bar", last.substr(0, last.size() - 1), false},
      {"cut after its symbol", last.substr(0, 14), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.line);
    if (c.loads)
      ExpectLoads(with_last(c.line));
    else
      ExpectRefused(with_last(c.line));
  }
}

// Cells that each hold a value of their range but disagree with another:
// a player's status that is neither the name nor the mark of one who is out,
// two companies that own each other, a futures contract delivering in a
// year the game never reaches.
TEST_F(SavedGameBoundsTest, CellsThatDisagreeRefuseTheFile) {
  const struct {
    std::string name;
    std::function<void(GameState&)> spoil;
    bool loads;
  } cases[] = {
      // The index the divisor gives with the members' value, against the
      // levels the screen's refresh takes as sound.
      {"index divisor for an index of 300.001", [](GameState& s) { s.IndexRatio = IndexSum(s) / 300.001; }, true},
      {"index divisor for an index of 299.999", [](GameState& s) { s.IndexRatio = IndexSum(s) / 299.999; }, false},
      {"index divisor for an index of 119999.9", [](GameState& s) { s.IndexRatio = IndexSum(s) / 119999.9; }, true},
      {"index divisor for an index of 120000.1", [](GameState& s) { s.IndexRatio = IndexSum(s) / 120000.1; }, false},
      {"index divisor at the top of its range", [](GameState& s) { s.IndexRatio = 1.6e11; }, false},
      {"status of a player who is out", [](GameState& s) { s.PlayerStatus(2) = "...OUT..."; }, true},
      {"status \"ZZZ\"", [](GameState& s) { s.PlayerStatus(2) = "ZZZ"; }, false},
      {"company owned by its holder", [](GameState& s) { s.Owner(301) = 300; }, true},
      {"two companies owning each other", [](GameState& s) { s.Owner(301) = 300, s.Owner(300) = 301; }, false},
      {"three companies owning each other",
       [](GameState& s) { s.Owner(301) = 300, s.Owner(300) = 11, s.Owner(11) = 301; }, false},
      {"futures delivering five years ahead", [](GameState& s) { s.FuturesLedger(1) = "GOLD|1|5|12|" + std::to_string(s.Year + 5) + "|670000.00|1340.00"; }, true},
      {"futures delivering six years ahead", [](GameState& s) { s.FuturesLedger(1) = "GOLD|1|5|12|" + std::to_string(s.Year + 6) + "|670000.00|1340.00"; }, false},
      {"futures delivering in 9999", [](GameState& s) { s.FuturesLedger(1) = "GOLD|1|5|12|9999|670000.00|1340.00"; }, false},
      {"futures delivering before the game began", [](GameState& s) { s.FuturesLedger(1) = "GOLD|1|5|12|" + std::to_string(s.StartYear - 1) + "|670000.00|1340.00"; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Open(AsSlot(good));
    c.spoil(*s);
    const std::string slot = AsSlot(AsTheyStand(*s));
    if (c.loads)
      ExpectLoads(slot);
    else
      ExpectRefused(slot);
  }
}

}  // namespace
}  // namespace tess::saved_game_bounds_test
