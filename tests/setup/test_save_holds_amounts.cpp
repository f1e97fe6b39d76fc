// A save holds an amount that play carried past an end of its range (a
// balance at the top earning interest, a price) at that end, in the game and
// in the file alike, so that the file opens and the reopened game is the game
// played on. A cell of any other range is saved as it stands.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bad_saved_game_fixture.h"
#include "setup/save_file.h"
#include "setup/save_ranges.h"
#include "text/strings.h"
#include "trading/commodities/physical_common.h"

namespace tess::save_holds_amounts_test {
namespace {

using testing::BadSavedGameTest;

class SaveHoldsAmountsTest : public BadSavedGameTest {
 protected:
  // Opens the file `bytes` of the work file holds, as slot 1.
  std::unique_ptr<GameState> Reopen(const std::string& bytes) {
    dir.Write("REOPEN.DAT", bytes);
    return Open(AsSlot(g.files().ReadLines("REOPEN.DAT")));
  }
};

// The top of a stored commodity's cost.
long double StoredCostEnd() { return phys::Shape().fields[3].range.hi; }

struct Row {
  std::string name;
  std::function<void(GameState&)> carry;  // play carries the cell past its end
  // The held cell, in the game after its save and in the game reopened
  // (unless `open_moves_it`: opening a game marks a player's shorts and
  // may pay him what the fixture has due).
  std::function<void(const GameState&)> expect_held;
  bool open_moves_it = false;
};

TEST_F(SaveHoldsAmountsTest, AnAmountPastItsEndIsSavedAtItsEndAndTheFileOpens) {
  // The fixture: three players, company 300, bank 11, in dollars.
  const auto corp_end = [](const GameState& s) { return save::EntityAmount(300, s.ExchRate).hi; };
  const Row rows[] = {
      {"company's cash above the top",
       [&](GameState& s) { s.Cash(300) = static_cast<double>(corp_end(s)) * 1.02; },
       [&](const GameState& s) { EXPECT_EQ(s.Cash(300), corp_end(s)); }},
      {"company's cash below the bottom",
       [&](GameState& s) { s.Cash(300) = -static_cast<double>(corp_end(s)) * 1.25; },
       [&](const GameState& s) { EXPECT_EQ(s.Cash(300), -corp_end(s)); }},
      {"player's cash with a short margin above the top",
       [](GameState& s) {
         s.Cash(1) = static_cast<double>(save::kMaxPlayerAmount) * 1.001 - 5e9;
         s.ShortMargin(1) = 5e9;
       },
       [](const GameState& s) {
         // The file keeps cash and margin as one; the game holds them as
         // a reopened game reads them, before it marks the short again.
         EXPECT_EQ(s.Cash(1), save::kMaxPlayerAmount);
         EXPECT_EQ(s.ShortMargin(1), 0);
       },
       true},
      {"bank's consumer loans, a whole cell",
       [&](GameState& s) { s.ConsumerLoans(11) = corp_end(s) * 3; },
       [&](const GameState& s) { EXPECT_EQ(s.ConsumerLoans(11), corp_end(s)); }},
      {"stored gold's cost, a ledger record's amount",
       [](GameState& s) { s.PhysLedger(1) = "GOLD|1|100|" + std::to_string(2 * StoredCostEnd()); },
       [](const GameState& s) {
         EXPECT_TRUE(s.PhysLedger(1).starts_with("GOLD|1|100|")) << s.PhysLedger(1);
         EXPECT_EQ(std::stold(text::ParseField(s.PhysLedger(1), "|", 4)), StoredCostEnd());
       }},
      {"share price past the top",
       [](GameState& s) { s.MktValue(300) = static_cast<double>(3 * save::kSharePrice.hi * s.Shares(300)); },
       [](const GameState& s) {
         EXPECT_LE(s.MktValue(300) / s.Shares(300), save::kSharePrice.hi);
         EXPECT_GT(s.MktValue(300) / s.Shares(300), 0.999999 * save::kSharePrice.hi);
       }},
      {"ticker's line past its longest",
       [](GameState& s) { s.TickerText = std::string(save::kLongestTickerText, '.') + "   Quarter 3 ended "; },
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
    const std::string saved = Written(*s);
    row.expect_held(*s);
    auto reopened = Reopen(saved);
    ASSERT_EQ(reopened->GameLoaded, 1) << "the file the game wrote opens";
    EXPECT_TRUE(errors.empty());
    if (!row.open_moves_it) row.expect_held(*reopened);
  }
}

TEST_F(SaveHoldsAmountsTest, ACellOfAnyOtherRangeIsSavedAsItStands) {
  // A dividend is no amount play carries on: past its end it is a fault of
  // the game, which the reader's refusal of the next save shows.
  auto s = Open(AsSlot(good));
  ASSERT_EQ(s->GameLoaded, 1);
  const double past = static_cast<double>(save::kDividend.hi) * 2;
  s->DV(300) = past;
  const std::string saved = Written(*s);
  EXPECT_EQ(s->DV(300), past);
  auto reopened = Reopen(saved);
  EXPECT_EQ(reopened->GameLoaded, 0);
  errors.Expect("ReadAll", 9);
}

}  // namespace
}  // namespace tess::save_holds_amounts_test
