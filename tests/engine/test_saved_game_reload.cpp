// A played game saved, opened in a program started afresh and saved again
// gives the same file, but for the cells the Open command sets anew; the
// reload check tells apart those cells from any other difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "tests/trading/report_capture.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures_desk.h"
#include "trading/options/orders.h"
#include "trading/physical.h"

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

std::string DataDir() { return std::string(TESS_SOURCE_DIR) + "/data/"; }

std::string Describe(const std::vector<soak::Fault>& faults) {
  std::string text;
  for (const soak::Fault& f : faults) text += f.kind + ": " + f.detail + "\n";
  return text;
}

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
  HumanPositions() : game(DataDir(), {4, 1, 5, kSeed}) {}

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

  soak::ShippedGame game;
  std::vector<std::string> months;  // the option months offered
  std::vector<std::string> quotes;  // the futures months offered
};

TEST_F(HumanPositions, OptionsFuturesSwapsAndStoredGoodsReloadToTheSameFile) {
  ASSERT_TRUE(game.generated());
  GameState& g = *game.g;
  game.hp.ui.AcceptAllBoxes();
  game.FastForward(kQuarterTicks);
  const int32_t p = Human();
  const int32_t c = Company();
  ASSERT_GT(p, 0);
  ASSERT_GT(c, 0);
  TakeTurn(p);
  BuyCalls(c);
  BuyFutures(p, "GOLD");
  Store(p, "SILVER");
  ASSERT_EQ(Records(g.OptionLedger, 3, p), 1) << g.OptionLedger(1);
  ASSERT_EQ(Records(g.FuturesLedger, 2, p), 1);
  ASSERT_EQ(Records(g.PhysLedger, 2, p), 1);
  ASSERT_GT(text::Val(g.SwapLedger(0)), 0) << "the companies booked no swap";
  ASSERT_TRUE(game.errors.empty()) << game.errors[0].routine << " " << game.errors[0].diagnostic;

  EXPECT_EQ(Describe(soak::CheckReload(game, DataDir())), "");
  // The positions held through a further quarter: marked, charged for
  // storage, the swaps settled.
  game.FastForward(kQuarterTicks);
  EXPECT_EQ(Records(g.OptionLedger, 3, p), 1);
  EXPECT_EQ(Records(g.FuturesLedger, 2, p), 1);
  EXPECT_EQ(Records(g.PhysLedger, 2, p), 1);
  EXPECT_EQ(Describe(soak::CheckReload(game, DataDir())), "");
  EXPECT_TRUE(game.errors.empty());
}

// The check saves the game it is given and puts it back as it was, so the
// game goes on as it would have without the check: two runs of one seed, one
// checked every quarter, save the same file.
TEST(ReloadCheck, TheCheckedGameGoesOnAsWithoutTheCheck) {
  std::string saves[2];
  for (int checked = 0; checked < 2; ++checked) {
    soak::ShippedGame game(DataDir(), {6, 1, 5, kSeed});
    ASSERT_TRUE(game.generated());
    game.AllComputer();
    for (int quarter = 0; quarter < 2; ++quarter) {
      game.FastForward(kQuarterTicks);
      if (checked == 1) {
        EXPECT_EQ(Describe(soak::CheckReload(game, DataDir())), "");
      }
    }
    GameState& g = *game.g;
    ASSERT_TRUE(WriteAll(g, kWorkFile));
    saves[checked] = g.files().ReadAll(g.PathSpec + kWorkFile);
  }
  ASSERT_GT(saves[0].size(), 100000u);
  EXPECT_TRUE(saves[0] == saves[1]) << "the checked game went on otherwise";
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

TEST_F(CompareSaves, OnlyTheCellsTheOpenCommandSetsAnewMayDiffer) {
  const struct {
    const char* name;
    bool names;
    int line;  // 0: none changed
    std::string again;
    std::string fault;  // "" for none
  } cases[] = {
      {"the same file", false, 0, "", ""},
      {"SaveToggle flipped", false, 2, "1", ""},
      {"GoldDrift of the new quarter", false, 124, "152", ""},
      {"a new Bitcoin target", false, 128, "66380", ""},
      {"the coins moved and Ethereum's target redrawn", false, kCryptoLine, "41000,2990,2800,0,15", ""},
      {"the coins moved, with the names table", true, kCryptoLine, "41000,2990,3100,0,15", ""},
      {"the coin ban", false, kCryptoLine, "40000,3000,3100,1,15",
       "line 142 (the cryptocurrency record): saved \"40000,3000,3100,0,15\", reloaded and saved again "
       "\"40000,3000,3100,1,15\""},
      {"a header record", false, 15, "15941.7602315611",
       "line 15 (header record 15): saved \"0\", reloaded and saved again \"15941.7602315611\""},
      {"a commodity line", false, 112, "1500,1400,700,3000",
       "line 112 (commodity line 2): saved \"0\", reloaded and saved again \"1500,1400,700,3000\""},
      {"the name beside GoldDrift", false, 123, "five",
       "line 123 (spare table entry 5): saved \"0\", reloaded and saved again \"five\""},
      {"a ledger record", false, 135, "GOLD|2|10|1850",
       "line 135: saved \"0\", reloaded and saved again \"GOLD|2|10|1850\""},
      {"a names table line", true, 143, "0011|05|ABD  |  ACME |",
       "line 143 (names table entity 11): saved \"0011|05|ABC  |  ACME |\", reloaded and saved again "
       "\"0011|05|ABD  |  ACME |\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.NamesChanged = c.names ? 1 : 0;
    const std::vector<std::string> saved = Plain(c.names);
    std::vector<std::string> again = saved;
    if (c.line > 0) again[c.line - 1] = c.again;
    const auto faults = soak::CompareSaves(g, Slot(saved), Slot(again));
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
  EXPECT_EQ(Describe(soak::CompareSaves(g, Slot(saved), Slot(again))),
            "reload differs: line 20 (header record 20): saved \"0\", reloaded and saved again \"7\" "
            "and 2 more lines\n"
            "reload differs: the save has 142 lines, its reload saved again 143\n");
}

}  // namespace
}  // namespace tess::testing::saved_game_reload_test
