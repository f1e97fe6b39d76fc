// A save the game cannot write so that it opens again is refused, and a
// refused save changes nothing: the slot, the work file, LASTGAME.DAT, the
// game in play and the game's number stay byte for byte as they were,
// whether File / Save, Save As into another slot (one holding a game or a
// free one) or the quarter's auto-save was asked for, and the ticker line
// no longer says the game is being saved. The box names what is wrong as a
// player knows it: the cell and whose it is, its value and range in the
// game's money, and says what became of the slot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "bad_saved_game_fixture.h"
#include "setup/currency.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"
#include "setup/save_io.h"
#include "setup/save_ranges.h"
#include "shell/main_ids.h"
#include "text/record.h"
#include "text/strings.h"

namespace tess::refused_saves_test {
namespace {

using platform::Answer;
using testing::BadSavedGameTest;

constexpr const char* kOldWork = "a work file left by an earlier run\r\n";
constexpr const char* kOldSlot5 = "@EC4.11\r\nthe game saved as game 5 before\r\n";

class RefusedSaveTest : public BadSavedGameTest {
 protected:
  // The game in memory as a file would hold it, every cell as it stands.
  static std::string AsItStands(GameState& s) {
    const int32_t toggle = std::exchange(s.SaveToggle, 0);
    std::string bytes = save::MapFields(s).bytes;
    s.SaveToggle = toggle;
    return bytes;
  }

  // The ways a save is asked for: File / Save into the game's slot 1, Save
  // As into slot 5 (which holds another game) or into slot 6 (free), the
  // auto-save into slot 1.
  enum class Way { kSave, kSaveAs, kSaveAsFree, kAutoSave };

  // Asks for a save of `s` the way `way` says; the texts of the boxes shown.
  std::vector<std::string> Save(GameState& s, Way way) {
    const std::size_t from = hp.ui.Boxes().size();
    switch (way) {
      case Way::kSave: SaveGame(s, 0); break;
      case Way::kSaveAs:
        hp.ui.AnswerInput("Save Game As", "5");
        hp.ui.AnswerBox("already been saved as Game 05", Answer::kYes);
        SaveGame(s, 1);
        break;
      case Way::kSaveAsFree:
        hp.ui.AnswerInput("Save Game As", "6");
        SaveGame(s, 1);
        break;
      case Way::kAutoSave:
        s.SaveState = 1;
        SaveGame(s, 2);
        s.SaveState = 0;
        break;
    }
    // What the save said, after the question over the slot Save As takes.
    std::vector<std::string> texts;
    for (std::size_t i = from; i < hp.ui.Boxes().size(); ++i)
      if (!hp.ui.Boxes()[i].box.text.ends_with("do you want to overwrite it?"))
        texts.push_back(hp.ui.Boxes()[i].box.text);
    return texts;
  }

  // The files a refused save must leave alone, as they are now.
  struct Files {
    std::string slot1, slot5, work, last;
    bool slot6;
    bool operator==(const Files&) const = default;
  };
  Files Now() {
    return {g.files().ReadAll("GAME01.DAT"), g.files().ReadAll("GAME05.DAT"), g.files().ReadAll(kWorkFile),
            g.files().ReadAll(kLastGameFile), g.files().Exists("GAME06.DAT")};
  }
};

struct Row {
  std::string name;
  std::function<void(GameState&)> spoil;
  // What the box says is wrong, "{300}" standing for company 300 as a
  // player knows it.
  std::string told;
  // For a cell no file can show (not a number): checks that the game still
  // holds it and puts a stand-in there, so that the rest of the game can be
  // compared; the spoiling puts it back.
  std::function<void(GameState&)> stand_in = nullptr;
};

TEST_F(RefusedSaveTest, ARefusedSaveChangesNothingAndSaysWhatIsWrongInAPlayersWords) {
  const Row rows[] = {
      {"a negative bond price", [](GameState& s) { s.BondPrice(300) = text::Currency(-12.5); },
       "the bond price of {300} is -12.50%, outside 0% to 1,000,000%"},
      {"a negative merger price", [](GameState& s) { s.MergerPrice = text::Currency(-3); },
       "the offer for the company under the pending merger is $-3 million, outside $0 million to $1,000,000,000 million"},
      {"a current player outside the game", [](GameState& s) { s.PLAYER = 4; },
       "the player at the screen is 4, outside 1 to 3"},
      {"a player's cash that is not a number",
       [](GameState& s) { s.Cash(2) = std::numeric_limits<double>::quiet_NaN(); },
       "the cash and short margin of player 2 (Trader 2) is not a number, outside $-1,000,000,000,000 to "
       "$1,000,000,000,000",
       [](GameState& s) {
         EXPECT_TRUE(std::isnan(s.Cash(2)));
         s.Cash(2) = 0;
       }},
      {"a starting money past its top", [](GameState& s) { s.GameStartMoney = 1.5e12; },
       "the starting money is $1,500,000,000,000, outside $1 to $1,000,000,000,000"},
      {"a company's dividend that is not a number, in kronor",
       [](GameState& s) {
         s.CurrencyCode = "SWE";
         s.CurrencySym.clear();
         ApplyCurrencyRow(s, "SWE");
         s.DV(300) = std::numeric_limits<double>::quiet_NaN();
       },
       "the dividend a share of {300} is not a number, outside 0 Kronor to 11,050,000.19 Kronor",
       [](GameState& s) {
         EXPECT_TRUE(std::isnan(s.DV(300)));
         s.DV(300) = 0;
       }},
      {"a company's name longer than the names table keeps",
       [](GameState& s) {
         s.NamesChanged = 1;
         s.CorpName(300) = std::string(45, 'N');
       },
       "the name of {300} has 45 characters, more than the 40 it may have: \"" + std::string(45, 'N') + "\""},
      {"two players on one turn", [](GameState& s) { s.TurnOrder(2) = s.TurnOrder(1); },
       "the players' records for player 2 (Trader 2): turn order "},
      // The name is plural.
      {"suit damages below 0", [](GameState& s) { s.SuitDamages = -1; },
       "the damages of the antitrust suit are $-1 million, outside $0 million to $1,000,000,000,000,000 million"},
      // Each cell of the header and of the industries' records is named.
      {"an economic phase past its top", [](GameState& s) { s.PhaseCount = 31; },
       "the economic phase is 31, outside -50 to 30"},
      {"a tax rate of 100 %", [](GameState& s) { s.CorpTaxRate = 100; },
       "the corporate tax rate, % is 100, outside -1 to 90"},
      {"an industry's volatility below 0",
       [](GameState& s) {
         s.IndName(7) = "OIL WELLS ";
         s.IDVOL(7) = -1;
       },
       "the volatility of industry 7 (OIL WELLS) is -1%, outside 0% to 100%"},
      {"a player's strategy past the last", [](GameState& s) { s.Strategy(2) = 13; },
       "the strategy of player 2 (Trader 2) is 13, outside 0 to 12"},
      // A year is told as the year, not as the file keeps it.
      {"a start year before the calendar's", [](GameState& s) { s.StartYear = 2020; },
       "the year the game started is 2020, outside 2021 to 9900"},
      // A bond's terms in a form the bond rules cannot read: the sentence
      // ends with what the form is.
      {"a company's bond terms with a two-digit year",
       [](GameState& s) { s.BCOUP(300) = "12cv|27845.79|@02.80"; },
       "the companies for {300}: bond terms \"12cv|27845.79|@02.80\", not of the form \"2040@07.25\" or "
       "\"2040cv|125.00|@07.25\""},
  };
  for (const Row& row : rows) {
    for (const Way way : {Way::kSave, Way::kSaveAs, Way::kSaveAsFree, Way::kAutoSave}) {
      SCOPED_TRACE(row.name + (way == Way::kSave         ? ", File / Save"
                               : way == Way::kSaveAs     ? ", Save As"
                               : way == Way::kSaveAsFree ? ", Save As into a free slot"
                                                         : ", auto-save"));
      auto s = Open(AsSlot(good));
      ASSERT_EQ(s->GameLoaded, 1);
      ASSERT_EQ(s->NumPlayers, 3);
      ASSERT_EQ(s->CorpName(2), "Trader 2");
      errors.Check();
      g.files().WriteAll(kWorkFile, kOldWork);
      g.files().WriteAll("GAME05.DAT", kOldSlot5);
      const Files files = Now();
      row.spoil(*s);
      // The game in play as a file would hold it.
      const auto as_it_stands = [&] {
        if (!row.stand_in) return AsItStands(*s);
        row.stand_in(*s);
        std::string bytes = AsItStands(*s);
        row.spoil(*s);
        return bytes;
      };
      const std::string game = as_it_stands();
      const int32_t toggle = s->SaveToggle;

      const auto boxes = Save(*s, way);
      ASSERT_EQ(boxes.size(), 1u);
      const std::string slot = way == Way::kSaveAs       ? "GAME05.DAT"
                               : way == Way::kSaveAsFree ? "GAME06.DAT"
                                                         : "GAME01.DAT";
      const std::string told = text::Replace(row.told, "{300}", "company 300 (" + s->CorpName(300) + ")");
      EXPECT_EQ(boxes[0].rfind("The game cannot be saved as " + slot + ": " + told, 0), 0u) << boxes[0];
      const std::string kept = way == Way::kSaveAsFree ? "nothing was written to GAME06.DAT."
                                                       : slot + " keeps the game saved there before.";
      EXPECT_TRUE(boxes[0].ends_with(". A saved game holding that would not open again, so " + kept))
          << boxes[0];
      EXPECT_EQ(hp.ui.GetText(s->hForm1, kTickerLine), s->TickerText) << "the ticker's line, not the save's";
      EXPECT_EQ(boxes[0].find(".cpp"), std::string::npos) << "no place in the program: " << boxes[0];
      EXPECT_TRUE(Now() == files) << "slot, work file and LASTGAME.DAT as they were";
      EXPECT_TRUE(as_it_stands() == game) << "the game in play as it was";
      EXPECT_EQ(s->SaveToggle, toggle);
      EXPECT_EQ(s->GameNum, 1) << "the game keeps its number";
      EXPECT_TRUE(errors.empty());
    }
  }
}

// Save As into a slot that is refused leaves the game its number: the next
// save, asked for or automatic, writes the game's own slot and names it in
// LASTGAME.DAT, and never the slot the box said was kept.
TEST_F(RefusedSaveTest, ARefusedSaveAsLeavesTheGameItsNumberForTheNextSave) {
  auto s = Open(AsSlot(good));
  ASSERT_EQ(s->GameLoaded, 1);
  ASSERT_EQ(s->GameNum, 1);
  ASSERT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"1"});
  const double price = s->BondPrice(300).ToDouble();
  s->BondPrice(300) = text::Currency(-1);
  hp.ui.AnswerInput("Save Game As", "5");
  SaveGame(*s, 1);
  EXPECT_FALSE(g.files().Exists("GAME05.DAT"));
  EXPECT_EQ(s->GameNum, 1);
  EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"1"});

  s->BondPrice(300) = text::Currency(price);
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "the auto-save" : "File / Save");
    g.files().Delete("GAME01.DAT");
    const std::size_t inputs = hp.ui.Inputs().size();
    s->SaveState = automatic ? 1 : 0;
    SaveGame(*s, automatic ? 2 : 0);
    s->SaveState = 0;
    EXPECT_EQ(hp.ui.Inputs().size(), inputs) << "no question";
    EXPECT_TRUE(g.files().Exists("GAME01.DAT"));
    EXPECT_FALSE(g.files().Exists("GAME05.DAT"));
    EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"1"});
  }
  // Save As that the slot takes gives the game the slot's number.
  hp.ui.AnswerInput("Save Game As", "5");
  SaveGame(*s, 1);
  EXPECT_TRUE(g.files().Exists("GAME05.DAT"));
  EXPECT_EQ(s->GameNum, 5);
  EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"5"});
  EXPECT_TRUE(errors.empty());
}

// The company selected before a refused save stays the player's last one
// only in the game in play, as it was: the save that would have recorded
// it did not happen.
TEST_F(RefusedSaveTest, ARefusedSaveLeavesThePlayersLastCompany) {
  auto s = Open(AsSlot(good));
  ASSERT_EQ(s->GameLoaded, 1);
  ASSERT_GE(s->PLAYER, 1);
  s->LastSelected(s->PLAYER) = 0;
  s->LastCorp = 300;
  s->MergerPrice = text::Currency(-1);
  SaveGame(*s, 0);
  EXPECT_EQ(s->LastSelected(s->PLAYER), 0);
  s->MergerPrice = text::Currency(0);
  SaveGame(*s, 0);
  EXPECT_EQ(s->LastSelected(s->PLAYER), 300) << "a save that is made records it";
}

// A name given before a field the walk throws away is that field's: the
// field after it, refused, is told by its part of the file.
TEST(RefusedSaveNamesTest, ANameBeforeAnIgnoredFieldIsNotTheNextOnes) {
  text::RecordWriter w;
  save::RecordIo io(w);
  io.section = "the header";
  int32_t next = 5;
  io.Called("game's length").Ignored(30, save::kAnyInt32);
  try {
    io.One(next, save::k32, save::Range{0, 1});
    ADD_FAILURE() << "the save was not refused";
  } catch (const save::SaveRefused& refused) {
    EXPECT_EQ(refused.fault.name.what, nullptr);
  }
}

}  // namespace
}  // namespace tess::refused_saves_test
