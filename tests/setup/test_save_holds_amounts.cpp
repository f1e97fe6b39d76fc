// A save records the game and changes none of it. An amount that play
// carried past an end of its range (a balance at the top earning interest,
// a price) is held at that end by a rule of play at the end of each pass
// over the entities; a save before that, or of any cell a file could not
// keep so that it opens again, is refused: the player is told the cell and
// its value, and the slot keeps its last good game byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "bad_saved_game_fixture.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"
#include "setup/save_ranges.h"
#include "text/strings.h"
#include "trading/commodities/physical_common.h"

namespace tess::save_holds_amounts_test {
namespace {

using testing::BadSavedGameTest;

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
    EXPECT_NE(boxes[0].find("GAME01.DAT keeps the game saved there before."), std::string::npos) << boxes[0];
    EXPECT_TRUE(g.files().ReadAll("GAME01.DAT") == slot_before) << "the slot keeps its game";
    EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"7"});
    EXPECT_FALSE(g.files().Exists(kWorkFile));
    EXPECT_TRUE(errors.empty());
  }
  // Slot 1 as the save left it, opened in a program without a game.
  std::unique_ptr<GameState> Reopen() { return Open(g.files().ReadAll("GAME01.DAT")); }
};

// The top of a stored commodity's cost.
long double StoredCostEnd() { return phys::Shape().fields[3].range.hi; }

struct Row {
  std::string name;
  std::function<void(GameState&)> carry;  // play carries the cell past its end
  std::string named;                      // what the refusal's box names
  // The held cell, in the game after the hold and in the game reopened
  // from its save (unless `open_moves_it`: opening a game marks a player's
  // shorts and may pay him what the fixture has due).
  std::function<void(const GameState&)> expect_held;
  bool open_moves_it = false;
};

TEST_F(SaveHoldsAmountsTest, AnAmountPastItsEndIsRefusedByASaveAndHeldAtThePassEnd) {
  // The fixture: three players, company 300, bank 11, in dollars.
  const auto corp_end = [](const GameState& s) { return save::EntityAmount(300, s.ExchRate).hi; };
  const Row rows[] = {
      {"company's cash above the top",
       [&](GameState& s) { s.Cash(300) = static_cast<double>(corp_end(s)) * 1.02; }, "entity 300",
       [&](const GameState& s) { EXPECT_EQ(s.Cash(300), corp_end(s)); }},
      {"company's cash below the bottom",
       [&](GameState& s) { s.Cash(300) = -static_cast<double>(corp_end(s)) * 1.25; }, "-125000000",
       [&](const GameState& s) { EXPECT_EQ(s.Cash(300), -corp_end(s)); }},
      {"player's cash with a short margin above the top",
       [](GameState& s) {
         s.Cash(1) = static_cast<double>(save::kMaxPlayerAmount) * 1.001 - 5e9;
         s.ShortMargin(1) = 5e9;
       },
       "1001000000000",
       [](const GameState& s) {
         // The file keeps cash and margin as one: the cash gives way.
         EXPECT_LE(s.Cash(1) + s.ShortMargin(1), save::kMaxPlayerAmount);
         EXPECT_GT(s.Cash(1) + s.ShortMargin(1), save::kMaxPlayerAmount * (1 - 1e-12L));
         EXPECT_EQ(s.ShortMargin(1), 5e9);
       },
       true},
      {"bank's consumer loans, a whole cell",
       [&](GameState& s) { s.ConsumerLoans(11) = corp_end(s) * 3; }, "entity 11",
       [&](const GameState& s) { EXPECT_EQ(s.ConsumerLoans(11), corp_end(s)); }},
      {"stored gold's cost, a ledger record's amount",
       [](GameState& s) { s.PhysLedger(1) = "GOLD|1|100|" + std::to_string(2 * StoredCostEnd()); },
       phys::Shape().name,
       [](const GameState& s) {
         EXPECT_TRUE(s.PhysLedger(1).starts_with("GOLD|1|100|")) << s.PhysLedger(1);
         EXPECT_EQ(std::stold(text::ParseField(s.PhysLedger(1), "|", 4)), StoredCostEnd());
       }},
      {"share price past the top",
       // Fewer shares, the company's value (and the stock index) unchanged.
       [](GameState& s) { s.Shares(300) = static_cast<double>(s.MktValue(300) / (3 * save::kSharePrice.hi)); },
       "share price",
       [](const GameState& s) {
         EXPECT_LE(s.MktValue(300) / s.Shares(300), save::kSharePrice.hi);
         EXPECT_GT(s.MktValue(300) / s.Shares(300), 0.999999 * save::kSharePrice.hi);
       }},
      {"ticker's line past its longest",
       [](GameState& s) { s.TickerText = std::string(save::kLongestTickerText, '.') + "   Quarter 3 ended "; },
       "text of 8019 characters",
       [](const GameState& s) {
         EXPECT_LE(s.TickerText.size(), save::kLongestTickerText);
         EXPECT_GT(s.TickerText.size(), save::kLongestTickerText - 10);
         EXPECT_NE(s.TickerText.find("...   Quarter 3 ended"), std::string::npos) << "the newest words are kept";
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
    // A save now is refused and changes nothing.
    s->SaveToggle = 1;
    ExpectRefused(*s, row.named);
    EXPECT_EQ(s->SaveToggle, 1) << "a refused save flips nothing";
    // The rule of play at the pass's end holds it; the save then opens.
    HoldAmountsAtTheirEnds(*s);
    row.expect_held(*s);
    EXPECT_TRUE(save::CellsOutOfRange(*s).empty());
    const auto boxes = SaveIntoSlot1(*s);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Game saved to disk as file ", 0), 0u) << boxes[0];
    auto reopened = Reopen();
    ASSERT_EQ(reopened->GameLoaded, 1) << "the file the game wrote opens";
    EXPECT_TRUE(errors.empty());
    if (!row.open_moves_it) row.expect_held(*reopened);
  }
}

TEST_F(SaveHoldsAmountsTest, ACellOfAnyOtherRangeOrNotFiniteIsRefusedAndNeverHeld) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    std::string name;
    bool value_cell;  // the company's market value, else its dividend or its cash
    bool dividend;
    double value;
    std::string named;
  } rows[] = {
      // A dividend is no amount play carries on: past its end it is a
      // fault of the game.
      {"dividend past its end", false, true, 2 * static_cast<double>(save::kDividend.hi),
       "= 2000000, outside 0..1000000"},
      {"company's cash of +inf", false, false, kInf, "= inf"},
      {"company's cash of -inf", false, false, -kInf, "= -inf"},
      {"company's cash of NaN", false, false, std::numeric_limits<double>::quiet_NaN(), "= nan"},
      {"market value of +inf", true, false, kInf, "= inf"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto s = Open(AsSlot(good));
    ASSERT_EQ(s->GameLoaded, 1);
    const auto set = [&](double v) {
      if (row.value_cell) {
        s->MktValue(300) = v;
      } else if (row.dividend) {
        s->DV(300) = v;
      } else {
        s->Cash(300) = v;
      }
    };
    const auto get = [&] {
      const GameState& c = *s;
      return row.value_cell ? c.MktValue(300) : row.dividend ? c.DV(300) : c.Cash(300);
    };
    set(row.value);
    ExpectRefused(*s, row.named);
    HoldAmountsAtTheirEnds(*s);
    const double after = get();
    EXPECT_TRUE(std::isnan(row.value) ? std::isnan(after) : after == row.value) << "never held";
  }
}

}  // namespace
}  // namespace tess::save_holds_amounts_test
