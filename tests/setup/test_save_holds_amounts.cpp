// A save records the game and changes none of it. An amount that play
// carried past an end of its range (a balance at the top earning interest,
// a price, a gain the save's own marking pays into cash) is written at that
// end, as the rule of play at the end of each pass over the entities holds
// it, in the copy the save prepares; the game in play keeps it. A cell a
// file could not keep so that it opens again in any other way is refused:
// the player is told the cell and its value, and the slot keeps its last
// good game byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "bad_saved_game_fixture.h"
#include "engine/finance/stock_split.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"
#include "setup/currency.h"
#include "setup/save_ranges.h"
#include "shell/play/main_refresh.h"
#include "text/strings.h"
#include "trading/commodities/physical_common.h"
#include "trading/options/option_record.h"

namespace tess::save_holds_amounts_test {
namespace {

using testing::BadSavedGameTest;
using testing::WorkLines;

class SaveHoldsAmountsTest : public BadSavedGameTest {
 protected:
  // Saves `s` through the File menu into slot 1, which holds the fixture's
  // game; returns the texts of the boxes the save showed.
  std::vector<std::string> SaveIntoSlot1(GameState& s) {
    const std::size_t from = hp.ui.Boxes().size();
    s.GameNum = 1;
    SaveGame(s, 0);
    std::vector<std::string> texts;
    for (std::size_t i = from; i < hp.ui.Boxes().size(); ++i) texts.push_back(hp.ui.Boxes()[i].box.text);
    return texts;
  }
  // The save is refused with one box naming `what`, and slot 1 keeps its
  // game byte for byte.
  void ExpectRefused(GameState& s, const std::string& what) {
    const std::string slot_before = g.files().ReadAll("GAME01.DAT");
    g.files().WriteLines(kLastGameFile, {"7"});
    const auto boxes = SaveIntoSlot1(s);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("The game cannot be saved as GAME01.DAT: ", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find(what), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find(".cpp"), std::string::npos) << "no place in the program: " << boxes[0];
    EXPECT_NE(boxes[0].find("GAME01.DAT keeps the game saved there before."), std::string::npos) << boxes[0];
    EXPECT_TRUE(g.files().ReadAll("GAME01.DAT") == slot_before) << "the slot keeps its game";
    EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"7"});
    EXPECT_FALSE(g.files().Exists(kWorkFile));
    EXPECT_TRUE(errors.empty());
  }
  // Slot 1 as the save left it, opened in a program without a game.
  std::unique_ptr<GameState> Reopen() { return Open(g.files().ReadAll("GAME01.DAT")); }
  // The game in memory as a file would hold it with every cell as it
  // stands, its toggle at 0: what a save must leave as it was.
  static std::string AsItStands(GameState& s) {
    const int32_t toggle = std::exchange(s.SaveToggle, 0);
    std::string bytes = save::MapFields(s).bytes;
    s.SaveToggle = toggle;
    return bytes;
  }
  // What slot 1's file holds, read into a program without a game.
  std::unique_ptr<GameState> AsFiled() {
    auto s = Fresh();
    int32_t mode = 1;
    EXPECT_TRUE(MailGame(*s, mode, "GAME01.DAT"));
    EXPECT_TRUE(ReadAll(*s, kWorkFile));
    return s;
  }
  // Slot 1's work-file lines.
  WorkLines SlotLines() {
    WorkLines lines;
    bool failed = false;
    const auto slot = g.files().ReadLines("GAME01.DAT");
    for (std::size_t i = 1; i < slot.size(); ++i)
      if (auto l = MailGameUnscramble(g, slot[i], failed)) lines.push_back(*l);
    return lines;
  }
  // Saves `s` into slot 1 with the toggle at 0; slot 1's bytes.
  std::string SavedSlot(GameState& s) {
    s.SaveToggle = 0;
    const auto boxes = SaveIntoSlot1(s);
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].rfind("Game saved to disk as file ", 0), 0u) << boxes[0];
    }
    return g.files().ReadAll("GAME01.DAT");
  }
};

// The top of a stored commodity's cost.
long double StoredCostEnd() { return phys::Shape().fields[3].range.hi; }

// The game in another currency of the table, its amounts as they were.
void PlayIn(GameState& s, const char* code) {
  s.CurrencyCode = code;
  s.CurrencySym.clear();
  s.CurrencyUnit.clear();
  ASSERT_TRUE(ApplyCurrencyRow(s, code));
}

struct Row {
  std::string name;
  std::function<void(GameState&)> carry;  // play carries the cell past its end
  // The held cell in the game reopened from the save (unless
  // `open_moves_it`: opening a game marks a player's shorts and may pay him
  // what the fixture has due).
  std::function<void(const GameState&)> expect_held;
  bool open_moves_it = false;
  // Past its end only once the save has marked the futures.
  bool past_at_save = false;
  // Held as the file holds it: the tick of opening moves the market.
  bool in_file = false;
};

TEST_F(SaveHoldsAmountsTest, AnAmountPastItsEndIsSavedAtItsEndAsThePassEndHoldsIt) {
  // The fixture: three players, company 300, bank 11, in dollars.
  const auto corp_end = [](const GameState& s) { return save::EntityAmount(300, s.ExchRate).hi; };
  const auto player_end = [](const GameState& s) { return save::EntityAmount(1, s.ExchRate).hi; };
  const Row rows[] = {
      {"company's cash above the top",
       [&](GameState& s) { s.Cash(300) = static_cast<double>(corp_end(s)) * 1.02; },
       [&](const GameState& s) { EXPECT_EQ(s.Cash(300), corp_end(s)); }},
      {"company's cash below the bottom",
       [&](GameState& s) { s.Cash(300) = -static_cast<double>(corp_end(s)) * 1.25; },
       [&](const GameState& s) { EXPECT_EQ(s.Cash(300), -corp_end(s)); }},
      {"company's cash at the top earning two quarters' interest, in kronor",
       [&](GameState& s) {
         PlayIn(s, "SWE");
         s.Cash(300) = 1105002433.00568;
         ASSERT_GT(s.Cash(300), corp_end(s));
       },
       [&](const GameState& s) {
         EXPECT_EQ(s.CurrencyCode, "SWE");
         EXPECT_LE(s.Cash(300), corp_end(s));
         EXPECT_GT(s.Cash(300), corp_end(s) * (1 - 1e-14L));
       }},
      {"player's cash with a short margin above the top",
       [](GameState& s) {
         s.Cash(1) = static_cast<double>(save::kMaxPlayerAmount) * 1.001 - 5e9;
         s.ShortMargin(1) = 5e9;
       },
       [](const GameState& s) {
         // The file keeps cash and margin as one: the cash gives way.
         EXPECT_LE(s.Cash(1) + s.ShortMargin(1), save::kMaxPlayerAmount);
         EXPECT_GT(s.Cash(1) + s.ShortMargin(1), save::kMaxPlayerAmount * (1 - 1e-12L));
         EXPECT_EQ(s.ShortMargin(1), 5e9);
       },
       true},
      // Player 3 holds no futures: the save's marking pays his whole
      // deposit back into cash.
      {"player's cash at the top, in yen, with a futures deposit the save's marking pays back",
       [&](GameState& s) {
         PlayIn(s, "JAP");
         s.Cash(3) = static_cast<double>(player_end(s) - s.ShortMargin(3));
         s.CommodMargin(3) = 250000;
       },
       [&](const GameState& s) {
         EXPECT_LE(save::AccountAsSaved(s, 3), player_end(s));
         EXPECT_GT(save::AccountAsSaved(s, 3), player_end(s) * (1 - 1e-12L));
       },
       true, true},
      {"a player's inside trades at the top, and one more tip bought",
       [](GameState& s) { s.InsiderTrades(2) = 1001; },
       [](const GameState& s) { EXPECT_EQ(s.InsiderTrades(2), 1000); }},
      {"bank's consumer loans, a whole cell",
       [&](GameState& s) { s.ConsumerLoans(11) = corp_end(s) * 3; },
       [&](const GameState& s) { EXPECT_EQ(s.ConsumerLoans(11), corp_end(s)); }},
      {"stored gold's cost, a ledger record's amount",
       [](GameState& s) { s.PhysLedger(1) = "GOLD|1|100|" + std::to_string(2 * StoredCostEnd()); },
       [](const GameState& s) {
         EXPECT_TRUE(s.PhysLedger(1).starts_with("GOLD|1|100|")) << s.PhysLedger(1);
         EXPECT_EQ(std::stold(text::ParseField(s.PhysLedger(1), "|", 4)), StoredCostEnd());
       }},
      // Its company split 4-for-1 once the strike stood at a cent.
      {"a call's strike split below a cent, a ledger record's price",
       [](GameState& s) {
         s.OptionLedger(1) = "300|1|1| 160| 0.0025|12|" + std::to_string(s.Year + 1) + "|100";
         s.OptionLedger(0) = "1";
       },
       [](const GameState& s) {
         const OptionRecord r = ParseOptionRecord(std::as_const(s.OptionLedger)(1));
         EXPECT_EQ(r.strike, 0.01);
         EXPECT_EQ(r.contracts, 160) << "the contracts stay";
       }},
      // A bank pays none of a dividend above its net worth and keeps its
      // rate; the split check rounds a count of shares no player holds,
      // 11.3 to 10, and the rate a share rises by as much.
      {"a bank's dividend a share at the top, its count of shares rounded",
       [](GameState& s) {
         const double top = static_cast<double>(save::InCurrency(save::kDividend, s.ExchRate).hi);
         s.MktValue(11) = 11.3 * 40;
         s.Shares(11) = 11.3;
         s.DV(11) = top;
         SplitStock(s, 11);
         ASSERT_EQ(s.Shares(11), 10);
         ASSERT_GT(s.DV(11), top);
       },
       [](const GameState& s) { EXPECT_EQ(s.DV(11), save::InCurrency(save::kDividend, s.ExchRate).hi); }},
      {"share price past the top",
       // Fewer shares, the company's value (and the stock index) unchanged.
       [](GameState& s) { s.Shares(300) = static_cast<double>(s.MktValue(300) / (3 * save::kSharePrice.hi)); },
       [](const GameState& s) {
         EXPECT_LE(s.MktValue(300) / s.Shares(300), save::kSharePrice.hi);
         EXPECT_GT(s.MktValue(300) / s.Shares(300), 0.999999 * save::kSharePrice.hi);
       }},
      // Its members' value over the divisor: 2,000,000 points, which two
      // splits bring back to 80,000.
      {"stock index carried far past the band the screen's refresh takes",
       [](GameState& s) { s.IndexRatio = IndexSum(s) / 2e6; },
       [](const GameState& s) {
         EXPECT_NEAR(IndexSum(s) / s.IndexRatio, 80000, 1e-6);
         EXPECT_NEAR(s.StockIndex, 80000, 1e-6);
       },
       false, false, true},
      {"ticker's line grown to 8,022 characters by the quarter's closing words",
       [](GameState& s) { s.TickerText = std::string(8000, '.') + "   Quarter 3 ended ..."; },
       [](const GameState& s) {
         // Opening the game runs a tick, which moves the ticker on.
         EXPECT_LE(s.TickerText.size(), save::kLongestTickerText);
         EXPECT_GT(s.TickerText.size(), save::kLongestTickerText - 10);
         EXPECT_TRUE(s.TickerText.ends_with("...   Quarter 3 ended ...")) << "the newest words are kept";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto s = Open(AsSlot(good));
    ASSERT_EQ(s->GameLoaded, 1);
    row.carry(*s);
    // The soak's check of the game in memory names it, as held.
    const auto outside = save::CellsOutOfRange(*s);
    EXPECT_FALSE(outside.empty());
    for (const auto& f : outside) EXPECT_TRUE(f.held) << f.Text();
    // File / Save writes the game with the amount at its end; the game in
    // play keeps it where play took it.
    const std::string before = AsItStands(*s);
    const std::size_t notices = hp.processes.Notices().size();
    const std::string saved = SavedSlot(*s);
    EXPECT_EQ(s->SaveToggle, 1) << "the save's one change";
    EXPECT_TRUE(AsItStands(*s) == before) << "the game in play is as it was";
    EXPECT_TRUE(errors.empty());
    // Save As and the auto-save write the same.
    s->SaveToggle = 0;
    hp.ui.AnswerInput("Save Game As", "1");
    hp.ui.AnswerBox("do you want to overwrite it?", platform::Answer::kYes);
    SaveGame(*s, 1);
    EXPECT_TRUE(g.files().ReadAll("GAME01.DAT") == saved) << "Save As";
    const WorkLines saved_lines = SlotLines();
    s->SaveToggle = 0;
    s->SaveState = 1;
    SaveGame(*s, 2);
    s->SaveState = 0;
    WorkLines auto_lines = SlotLines();
    ASSERT_EQ(auto_lines.size(), saved_lines.size());
    EXPECT_EQ(auto_lines[Record(66)], "2") << "the auto-save marks its file as such";
    auto_lines[Record(66)] = saved_lines[Record(66)];
    EXPECT_TRUE(auto_lines == saved_lines) << "the auto-save";
    EXPECT_TRUE(AsItStands(*s) == before);
    EXPECT_EQ(hp.processes.Notices().size(), notices) << "a save tells nothing of what it held";
    // The file holds what the pass's end would: once the rule of play has
    // held the game itself, a save writes the same bytes.
    s->SaveState = 0;
    HoldAmountsAtTheirEnds(*s, IndexSplits::kQuiet);
    if (!row.past_at_save) {
      EXPECT_FALSE(AsItStands(*s) == before) << "the pass's end holds the cell";
    }
    EXPECT_TRUE(SavedSlot(*s) == saved);
    // The game saved opens, with the cell at its end.
    g.files().WriteAll("GAME01.DAT", saved);
    auto reopened = Reopen();
    ASSERT_EQ(reopened->GameLoaded, 1) << "the file the game wrote opens";
    EXPECT_TRUE(errors.empty());
    if (!row.open_moves_it && !row.in_file) row.expect_held(*reopened);
    // What the file itself holds, before opening plays on from it.
    if (row.past_at_save || row.in_file) row.expect_held(*AsFiled());
    errors.Check();
  }
}

TEST_F(SaveHoldsAmountsTest, ACellOfAnyOtherRangeOrNotFiniteIsRefusedAndNeverHeld) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    std::string name;
    std::function<double&(GameState&)> cell;
    double value;
    std::string named;
  } rows[] = {
      // The starting money is no amount play carries on: past its end it
      // is a fault of the game.
      {"starting money past its end", [](GameState& s) -> double& { return s.GameStartMoney; },
       2 * static_cast<double>(save::kStartMoney.hi),
       "the starting money is $2,000,000,000,000, outside $1 to $1,000,000,000,000"},
      {"company's cash of +inf", [](GameState& s) -> double& { return s.Cash(300); }, kInf,
       "the cash of {300} is infinite, outside $-100,000,000 million to $100,000,000 million"},
      {"company's cash of -inf", [](GameState& s) -> double& { return s.Cash(300); }, -kInf,
       "the cash of {300} is minus infinite"},
      {"company's cash of NaN", [](GameState& s) -> double& { return s.Cash(300); },
       std::numeric_limits<double>::quiet_NaN(), "the cash of {300} is not a number"},
      {"market value of +inf", [](GameState& s) -> double& { return s.MktValue(300); }, kInf,
       "the market value of {300} is infinite, outside $0 million to $100,000,000 million"},
      {"company's dividend a share of NaN", [](GameState& s) -> double& { return s.DV(300); },
       std::numeric_limits<double>::quiet_NaN(), "the dividend a share of {300} is not a number"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto s = Open(AsSlot(good));
    ASSERT_EQ(s->GameLoaded, 1);
    row.cell(*s) = row.value;
    ExpectRefused(*s, text::Replace(row.named, "{300}", "company 300 (" + s->CorpName(300) + ")"));
    HoldAmountsAtTheirEnds(*s, IndexSplits::kQuiet);
    const double after = row.cell(*s);
    EXPECT_TRUE(std::isnan(row.value) ? std::isnan(after) : after == row.value) << "never held";
  }
}

}  // namespace
}  // namespace tess::save_holds_amounts_test
