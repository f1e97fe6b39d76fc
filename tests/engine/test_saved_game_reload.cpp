// A played game saved, opened in a program started afresh and saved again
// gives the same file, but for the cells the Open command sets anew; the
// reload check tells apart those cells from any other difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "soak/soak_checks.h"
#include "tests/support/fault_text.h"
#include "tests/trading/report_capture.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures_desk.h"
#include "trading/options/orders.h"
#include "trading/physical.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::saved_game_reload_test {
namespace {

using platform::Answer;

constexpr int32_t kQuarterTicks = 1600;
constexpr uint32_t kSeed = 20263;
// Lines of the month tables far enough ahead for positions that outlive two
// quarters: the options' table lists a month a line, the futures' table
// after a title and a blank line.
constexpr int kTenthMonth = 10;
constexpr int kEighthMonth = 10;

using tess::testing::ShippedDataDir;

using tess::testing::Describe;

// The ledger records whose field `field` is the entity `n`.
int Records(const Ledger& ledger, int field, int32_t n) {
  int count = 0;
  for (long i = 1; i <= static_cast<long>(text::Val(ledger(0))); ++i)
    if (text::Val(text::ParseField(ledger(i), "|", field)) == n) ++count;
  return count;
}

// A shipped-world game with one human player among four, played a quarter
// by the computer seats, in which the human buys call options on a company,
// gold futures and stored silver through the desks' orders.
class HumanPositions : public ::testing::Test {
 protected:
  HumanPositions() : game(ShippedDataDir(), {4, 1, 5, kSeed}) {}

  int32_t Human() const {
    for (int32_t p = 1; p <= game.g->NumPlayers; ++p)
      if (game.g->IsComputer(p) != 1) return p;
    return 0;
  }

  // A company whose shares trade between 20 and 200.
  int32_t Company() const {
    const GameState& g = *game.g;
    for (int32_t n = 1578; n >= 131; --n) {
      if (g.ST(n) != 1 || g.Shares(n) <= 0 || g.CredRating(n) < 4) continue;
      const double price = g.MktValue(n) / g.Shares(n);
      if (price > 20 && price < 200 && g.SP_LAST(0, n) > 0) return n;
    }
    return 0;
  }

  // The human takes the turn, with the means and the standing to trade
  // options and futures.
  void TakeTurn(int32_t p) {
    GameState& g = *game.g;
    g.PLAYER = g.ActivePlayer = p;
    g.CurPlayerName = g.ActivePlayerName = g.PlayerStatus(p);
    g.Cash(p) = 20'000'000;
    g.TradingLevel(p) = 500;
  }

  void BuyCalls(int32_t c) {
    GameState& g = *game.g;
    g.Selected = c;
    g.SelectedName = g.CorpName(c);
    const double price = g.MktValue(c) / g.Shares(c);
    game.hp.ui.AnswerInput("Enter the strike price", std::to_string(static_cast<int>(price)));
    PickReportLine(game.hp, kTenthMonth, months);
    game.hp.ui.AnswerInput("Enter the number of options to buy", "10");
    FrontBuyOptions(g, 1);
  }

  void BuyFutures(int32_t p, const std::string& commodity) {
    GameState& g = *game.g;
    g.CommodSel = commodity;
    PickReportLine(game.hp, kEighthMonth, quotes);
    game.hp.ui.AnswerInput("contracts for", "2");
    FrontBuyCommod(g, 1, p, 0);
  }

  void Store(int32_t p, const std::string& commodity) {
    GameState& g = *game.g;
    g.CommodSel = commodity;
    BuyPhysCommod(g, p, 2);
  }

  // A quarter played, then the human's positions bought, without an error:
  // the human player in `p`.
  void PlayAndBuy(int32_t& p) {
    ASSERT_TRUE(game.generated());
    game.hp.ui.AcceptAllBoxes();
    game.FastForward(kQuarterTicks);
    p = Human();
    const int32_t c = Company();
    ASSERT_GT(p, 0);
    ASSERT_GT(c, 0);
    TakeTurn(p);
    BuyCalls(c);
    BuyFutures(p, "GOLD");
    Store(p, "SILVER");
    ASSERT_TRUE(HoldsThePositions(*game.g, p));
    ASSERT_TRUE(game.errors.empty()) << game.errors[0].routine << " " << game.errors[0].diagnostic;
  }

  // Whether `g` holds the human's option, futures and stored goods, and the
  // companies' swaps.
  static ::testing::AssertionResult HoldsThePositions(const GameState& g, int32_t p) {
    const int options = Records(g.OptionLedger, 3, p), futures = Records(g.FuturesLedger, 2, p),
              stored = Records(g.PhysLedger, 2, p);
    if (options == 1 && futures == 1 && stored == 1 && text::Val(g.SwapLedger(0)) > 0)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << options << " options, " << futures << " futures, " << stored
                                         << " stored goods, " << g.SwapLedger(0) << " swaps";
  }

  soak::ShippedGame game;
  std::vector<std::string> months;  // the option months offered
  std::vector<std::string> quotes;  // the futures months offered
};

TEST_F(HumanPositions, OptionsFuturesSwapsAndStoredGoodsReloadToTheSameFile) {
  GameState& g = *game.g;
  int32_t p = 0;
  ASSERT_NO_FATAL_FAILURE(PlayAndBuy(p));

  EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
  // The positions held through a further quarter: marked, charged for
  // storage, the swaps settled.
  game.FastForward(kQuarterTicks);
  EXPECT_EQ(Records(g.OptionLedger, 3, p), 1);
  EXPECT_EQ(Records(g.FuturesLedger, 2, p), 1);
  EXPECT_EQ(Records(g.PhysLedger, 2, p), 1);
  EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
  EXPECT_TRUE(game.errors.empty());
}

// The save marks every holder's futures first, and the marking must leave
// the margin account on exactly what the positions need: a balance that
// missed it by a bit was moved again by the reopened game's own save
// (margin -211.32451225496166392 saved, ...389 after a reopen). The balances
// before the save are ones where adding the difference misses: their last
// bit lies above the last bit of what the human's gold futures need.
TEST_F(HumanPositions, AMarginMarkedAtTheSaveReopensAndSavesTheSame) {
  GameState& g = *game.g;
  int32_t p = 0;
  ASSERT_NO_FATAL_FAILURE(PlayAndBuy(p));
  const struct {
    const char* balance;
    long double margin;
  } cases[] = {
      {"forty million", 4e7L},
      {"a third of a billion", 1e9L / 3},
      {"minus a third of a trillion", -1e12L / 3},
      {"minus two sevenths of a billion", -2e9L / 7},
  };
  for (const auto& c : cases) {
    g.CommodMargin(p) = c.margin;
    EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "") << c.balance;
  }
  EXPECT_TRUE(game.errors.empty());
}

// Opening a game moves the coin prices one step, and one step in five goes
// away from the target. With both prices at a hundredth of their targets (as
// when a ban is lifted) such a step would take a price below 0. Thirty Open
// and Save cycles without play, each Open drawing from a seed of its own (the
// first of which steps Bitcoin away): every save opens again, its coins moved
// by one step each time, and the last still holds the positions with no
// price below 0.
TEST_F(HumanPositions, ThirtyOpenAndSaveCyclesWithoutPlayEachOpenAgain) {
  GameState& g = *game.g;
  int32_t p = 0;
  ASSERT_NO_FATAL_FAILURE(PlayAndBuy(p));
  g.BitcoinPrice = g.BitcoinTarget / 100;
  g.EthereumPrice = g.EthereumTarget / 100;
  g.Seed = 2;  // the Bitcoin target stands
  SaveGame(g, 0);
  std::string bytes = g.files().ReadAll(g.PathSpec + SlotFileName(g.GameNum));
  constexpr uint32_t kFirstOpenSeed = 20268;
  for (uint32_t cycle = 1; cycle <= 30; ++cycle) {
    std::vector<soak::Fault> faults;
    bytes = soak::ReopenSave(bytes, g.GameNum, ShippedDataDir(), faults, kFirstOpenSeed + cycle - 1);
    ASSERT_EQ(Describe(faults), "") << "cycle " << cycle;
    ASSERT_FALSE(bytes.empty()) << "cycle " << cycle;
  }
  soak::ShippedGame last(ShippedDataDir());
  last.hp.ui.AcceptAllBoxes();
  last.dir.Write(SlotFileName(g.GameNum), bytes);
  ASSERT_TRUE(OpenSlot(*last.g, g.GameNum));
  EXPECT_TRUE(HoldsThePositions(*last.g, p));
  EXPECT_GE(last.g->BitcoinPrice, 0);
  EXPECT_GE(last.g->EthereumPrice, 0);
  EXPECT_TRUE(last.errors.empty());
}

// The check saves the game it is given and puts it back as it was, so the
// game goes on as it would have without the check: two runs of one seed, one
// checked every quarter, save the same file.
TEST(ReloadCheck, TheCheckedGameGoesOnAsWithoutTheCheck) {
  std::string saves[2];
  for (int checked = 0; checked < 2; ++checked) {
    soak::ShippedGame game(ShippedDataDir(), {6, 1, 5, kSeed});
    ASSERT_TRUE(game.generated());
    game.AllComputer();
    for (int quarter = 0; quarter < 2; ++quarter) {
      game.FastForward(kQuarterTicks);
      if (checked == 1) {
        EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
      }
    }
    GameState& g = *game.g;
    ASSERT_TRUE(WriteAll(g, kWorkFile));
    saves[checked] = g.files().ReadAll(g.PathSpec + kWorkFile);
  }
  ASSERT_GT(saves[0].size(), 100000u);
  EXPECT_TRUE(saves[0] == saves[1]) << "the checked game went on otherwise";
}

// The check opens the save of the reload too: a second save that does not
// open is a fault, as the first save's would be. A stand-in opens each file
// as the check does and, in one case, cuts what the first reload saved in
// half.
TEST(ReloadCheck, ASecondSaveThatDoesNotOpenIsAFault) {
  soak::ShippedGame game(ShippedDataDir(), {6, 1, 5, kSeed});
  ASSERT_TRUE(game.generated());
  game.AllComputer();
  game.FastForward(kQuarterTicks);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "the second save cut in half" : "the second save as written");
    int opened = 0;
    const auto faults = soak::CheckReload(
        game, ShippedDataDir(),
        [&](const std::string& bytes, int32_t slot, const std::string& dir, std::vector<soak::Fault>& found) {
          opened += 1;
          const std::string again = soak::ReopenSave(bytes, slot, dir, found);
          return cut && opened == 1 ? again.substr(0, again.size() / 2) : again;
        });
    EXPECT_EQ(opened, 2);
    const std::string told = Describe(faults);
    if (!cut) {
      EXPECT_EQ(told, "");
      continue;
    }
    EXPECT_NE(told.find("reload failed: the save did not load in a fresh program\n"), std::string::npos) << told;
  }
}

// The soak plays on from a save as a player does: File / Open in a program
// started afresh, then turns rotating. The game opened is the one saved;
// with the same random draws two programs play it on alike, each through a
// quarter whose close it reaches without an error, the turn back with the
// human; a save cut in half does not open and is a fault.
TEST(ReloadCheck, ASaveOpensInAFreshProgramAndPlaysOn) {
  soak::ShippedGame game(ShippedDataDir(), {6, 1, 5, kSeed});
  ASSERT_TRUE(game.generated());
  for (int burst = 0; burst < 6; ++burst) {
    game.FastForward(400);
    game.EndTurn();
  }
  const GameState& g = *game.g;
  std::string save;
  ASSERT_EQ(Describe(soak::CheckReload(game, ShippedDataDir(), {}, &save)), "");
  ASSERT_FALSE(save.empty());
  std::string played[2];
  for (std::string& written : played) {
    std::vector<soak::Fault> faults;
    const auto opened = soak::OpenToPlayOn(save, g.GameNum, ShippedDataDir(), 77, faults);
    ASSERT_TRUE(opened) << Describe(faults);
    EXPECT_EQ(Describe(faults), "");
    GameState& s = *opened->g;
    EXPECT_EQ(s.Year, g.Year);
    EXPECT_EQ(s.Quarter, g.Quarter);
    EXPECT_EQ(s.PLAYER, g.PLAYER);
    const int32_t quarter = s.Quarter;
    for (int burst = 0; burst < 4; ++burst) {
      opened->FastForward(400);
      opened->EndTurn();
    }
    EXPECT_NE(s.Quarter, quarter);
    EXPECT_EQ(s.PLAYER, g.PLAYER);
    EXPECT_EQ(Describe(soak::CheckCellsAgree(s)), "");
    EXPECT_TRUE(opened->errors.empty()) << opened->errors[0].routine << " " << opened->errors[0].diagnostic;
    ASSERT_TRUE(WriteAll(s, kWorkFile));
    written = s.files().ReadAll(s.PathSpec + kWorkFile);
  }
  EXPECT_GT(played[0].size(), 100000u);
  EXPECT_TRUE(played[0] == played[1]) << "one save, one seed, two games";

  std::vector<soak::Fault> faults;
  EXPECT_FALSE(soak::OpenToPlayOn(save.substr(0, save.size() / 2), g.GameNum, ShippedDataDir(), 77, faults));
  EXPECT_NE(Describe(faults).find("reload failed: the save did not open to be played on\n"), std::string::npos)
      << Describe(faults);
}

// A made-up saved game of 142 lines ("0" each, the cryptocurrency record
// last) or, with the names table, 1590 lines more; a case changes one line
// of the second save and tells what the check says of it.
class CompareSaves : public ::testing::Test {
 protected:
  static constexpr int kCryptoLine = 142;

  std::vector<std::string> Plain(bool names) {
    std::vector<std::string> lines(kCryptoLine, "0");
    lines.back() = "40000,3000,3100,0,15";
    if (names)
      for (int32_t n = 11; n <= 1600; ++n)
        lines.push_back(text::Right("000" + std::to_string(n), 4) + "|05|ABC  |  ACME |");
    return lines;
  }
  // As the slot holds them: the "@EC" line, then each line scrambled.
  std::vector<std::string> Slot(const std::vector<std::string>& plain) {
    std::vector<std::string> slot{"@EC4.11"};
    for (const std::string& line : plain) slot.push_back(MailGameScramble(g, line).value());
    return slot;
  }

  soak::ShippedGame program;
  GameState& g = *program.g;
};

// The coins of the made-up save: prices 40,000 and 3,000, Ethereum's target
// 3,100 and Bitcoin's target (line 128) 0.
constexpr soak::CoinCells kSavedCoins{40000, 3000, 3100, 0};

TEST_F(CompareSaves, OnlyTheCellsTheOpenCommandSetsAnewMayDiffer) {
  const struct {
    const char* name;
    bool names;
    int line;  // 0: none changed
    std::string again;
    soak::CoinCells stepped;  // the coins after the load's step
    std::string fault;        // "" for none
  } cases[] = {
      {"the same file", false, 0, "", kSavedCoins, ""},
      {"SaveToggle flipped", false, 2, "1", kSavedCoins, ""},
      {"GoldDrift of the new quarter", false, 124, "152", kSavedCoins, ""},
      {"Bitcoin's target as the step drew it", false, 128, "66380", {40000, 3000, 3100, 66380}, ""},
      {"the coins moved and Ethereum's target redrawn by the step", false, kCryptoLine, "41000,2990,2800,0,15",
       {41000, 2990, 2800, 0}, ""},
      {"the coins moved by the step, with the names table", true, kCryptoLine, "41000,2990,3100,0,15",
       {41000, 2990, 3100, 0}, ""},
      {"Bitcoin's target the step did not draw", false, 128, "66380", kSavedCoins,
       "line 128 (spare table entry 7): saved \"0\", reloaded and saved again \"66380\", the coins' step "
       "from the save gives \"0\""},
      {"the coins moved otherwise than the step", false, kCryptoLine, "41000,2990,3100,0,15",
       {39000, 3010, 3100, 0},
       "line 142 (the cryptocurrency record): saved \"40000,3000,3100,0,15\", reloaded and saved again "
       "\"41000,2990,3100,0,15\", the coins' step from the save gives \"39000,3010,3100,0,15\""},
      {"the coins kept where the step moved them", false, 0, "", {41000, 2990, 3100, 0},
       "line 142 (the cryptocurrency record): saved \"40000,3000,3100,0,15\", reloaded and saved again "
       "\"40000,3000,3100,0,15\", the coins' step from the save gives \"41000,2990,3100,0,15\""},
      {"the coin ban", false, kCryptoLine, "40000,3000,3100,1,15", kSavedCoins,
       "line 142 (the cryptocurrency record): saved \"40000,3000,3100,0,15\", reloaded and saved again "
       "\"40000,3000,3100,1,15\", the coins' step from the save gives \"40000,3000,3100,0,15\""},
      {"a header record", false, 15, "15941.7602315611", kSavedCoins,
       "line 15 (header record 15): saved \"0\", reloaded and saved again \"15941.7602315611\""},
      {"a commodity line", false, 112, "1500,1400,700,3000", kSavedCoins,
       "line 112 (commodity line 2): saved \"0\", reloaded and saved again \"1500,1400,700,3000\""},
      {"the name beside GoldDrift", false, 123, "five", kSavedCoins,
       "line 123 (spare table entry 5): saved \"0\", reloaded and saved again \"five\""},
      {"a ledger record", false, 135, "GOLD|2|10|1850", kSavedCoins,
       "line 135: saved \"0\", reloaded and saved again \"GOLD|2|10|1850\""},
      {"a names table line", true, 143, "0011|05|ABD  |  ACME |", kSavedCoins,
       "line 143 (names table entity 11): saved \"0011|05|ABC  |  ACME |\", reloaded and saved again "
       "\"0011|05|ABD  |  ACME |\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.NamesChanged = c.names ? 1 : 0;
    const std::vector<std::string> saved = Plain(c.names);
    std::vector<std::string> again = saved;
    if (c.line > 0) again[c.line - 1] = c.again;
    const auto faults = soak::CompareSaves(g, Slot(saved), Slot(again), c.stepped);
    if (c.fault.empty()) {
      EXPECT_EQ(Describe(faults), "");
    } else {
      EXPECT_EQ(Describe(faults), std::string("reload differs: ") + c.fault + "\n");
    }
  }
}

// Every line that differs counts, and a file of another length is told.
TEST_F(CompareSaves, TheFirstDifferenceIsNamedWithTheCountOfTheOthersAndTheLengths) {
  g.NamesChanged = 0;
  const std::vector<std::string> saved = Plain(false);
  std::vector<std::string> again = saved;
  again[19] = "7";
  again[29] = "8";
  again[39] = "9";
  again.push_back("extra");
  EXPECT_EQ(Describe(soak::CompareSaves(g, Slot(saved), Slot(again), kSavedCoins)),
            "reload differs: line 20 (header record 20): saved \"0\", reloaded and saved again \"7\" "
            "and 2 more lines\n"
            "reload differs: the save has 142 lines, its reload saved again 143\n");
}

}  // namespace
}  // namespace tess::testing::saved_game_reload_test
