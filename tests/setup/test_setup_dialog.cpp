#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/setup_dialog.h"
#include "setup_fixture.h"
#include "support/typed_answers.h"
#include "shell/settings.h"
#include "text/strings.h"

namespace tess::setup_dialog_test {
namespace {

using platform::headless::FormDriver;

class SetupDialogTest : public testing::SetupTest {
 protected:
  SetupDialogTest() {
    g.NumPlayers = 3;
    g.CurrencyCode = "USA";
    g.NextCurrency = "EUR";
    g.GameYears = 3;
    g.Difficulty = 2;
  }
  // Types a valid name into every seat shown.
  static void NameSeats(FormDriver& f, int count) {
    for (int i = 1; i <= count; ++i) f.Type(kSetupNameBox1 + i - 1, "Player Number " + std::to_string(i));
  }
  // Opens the dialog, runs `action` on it and checks that it closed.
  void Run(std::function<void(FormDriver&)> action) {
    hp.ui.OnForm("FORM6", std::move(action));
    SetupDialog(g, 0);
    EXPECT_FALSE(hp.ui.IsOpen(g.hForm6));
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
  }
};

TEST_F(SetupDialogTest, SixPlayersMakeTheDialogTallerAndMoveTheLowerBlock) {
  int height[2] = {0, 0};
  int ok_y[2] = {0, 0};
  for (int players : {5, 6}) {
    g.NumPlayers = players;
    Run([&](FormDriver& f) {
      height[players - 5] = f.state().spec.h;
      ok_y[players - 5] = f.state().Find(kSetupOk)->spec.y;
      EXPECT_EQ(f.Visible(kSetupNameBox1 + 5), players == 6);
      NameSeats(f, players);
      f.Click(kSetupOk);
    });
  }
  EXPECT_EQ(height[0], 177);
  EXPECT_EQ(height[1] - height[0], 15);
  EXPECT_EQ(ok_y[1] - ok_y[0], 15);
}

TEST_F(SetupDialogTest, RefusedEntriesKeepTheDialogOpen) {
  Run([&](FormDriver& f) {
    NameSeats(f, 3);
    f.Type(kSetupNameBox1, "Bob");
    f.Click(kSetupOk);
    EXPECT_TRUE(f.IsOpen());
    f.Type(kSetupNameBox1, "Bobby Tables");
    f.Type(kSetupNameBox1 + 2, "     ");
    f.Click(kSetupOk);
    f.Type(kSetupNameBox1 + 2, "Ann B");  // five characters with a blank inside
    f.Type(kSetupLengthBox, "31");
    f.Click(kSetupOk);
    EXPECT_EQ(f.Text(kSetupLengthBox), "30");
    f.Type(kSetupLengthBox, "0");
    f.Click(kSetupOk);
    f.Type(kSetupLengthBox, "30");
    f.Type(kSetupLevelBox, "4");
    f.Click(kSetupOk);
    f.Type(kSetupLevelBox, "");
    f.Click(kSetupOk);
    EXPECT_TRUE(f.IsOpen());
    f.Type(kSetupLevelBox, "3");
    f.Click(kSetupOk);
  });
  const std::string level_notice =
      "Please enter Difficulty Level of 1 (no taxes on players) or 2 (players subject to income "
      "taxes) or 3 (income taxes on players and various capital taxes on companies).";
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "Please enter a name for Player 1 (minimum of 5 characters)",
                           "Please enter a name for Player 3 (minimum of 5 characters)",
                           "Enter game length of 1 to 30 years.",
                           "Enter game length of 1 to 30 years.",
                           level_notice,
                           level_notice,
                       }));
  EXPECT_EQ(g.GameYears, 30);
  EXPECT_EQ(g.EndYear, 30);
  EXPECT_EQ(g.Difficulty, 3);
  EXPECT_EQ(g.CorpName(3), "Ann B");
}

// The game length and the level take every key, so that what was typed is
// read as typed: a whole number in range is stored, anything else is told,
// what is wrong with it first, and the dialog stays open for another try.
TEST_F(SetupDialogTest, HostileLengthsAndLevelsAreToldAndAskedAgain) {
  const std::string length = "Enter game length of 1 to 30 years.";
  const std::string level =
      "Please enter Difficulty Level of 1 (no taxes on players) or 2 (players subject to income "
      "taxes) or 3 (income taxes on players and various capital taxes on companies).";
  std::vector<testing::UnreadableAnswer> rows = testing::WholeNumberRows();
  for (const char* whole : {"0", "-3", "", "31", "4"}) rows.push_back({whole, ""});
  const struct {
    int box;
    const std::string& takes;
    const char* good;
    int32_t ProgramTables::*stored;
  } boxes[] = {{kSetupLengthBox, length, "25", &ProgramTables::GameYears},
               {kSetupLevelBox, level, "3", &ProgramTables::Difficulty}};
  for (const auto& box : boxes) {
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::Message() << box.box << " " << row.typed);
      const std::string typed = row.typed;
      // Only a level of 4 or a length of 31 is in the other box's range.
      if ((box.box == kSetupLengthBox && typed == "4") || (box.box == kSetupLevelBox && typed == "31")) continue;
      const std::size_t notices = Notices().size();
      std::string kept;
      Run([&](FormDriver& f) {
        NameSeats(f, 3);
        f.Type(box.box, typed);
        kept = f.Text(box.box);
        f.Click(kSetupOk);
        EXPECT_TRUE(f.IsOpen());
        f.Type(box.box, box.good);
        f.Click(kSetupOk);
      });
      EXPECT_EQ(kept, typed) << "every key is taken";
      const std::vector<std::string> told = *row.told ? testing::ToldFor(row, box.takes)
                                                      : std::vector<std::string>{box.takes};
      EXPECT_EQ(std::vector<std::string>(Notices().begin() + static_cast<std::ptrdiff_t>(notices), Notices().end()),
                told);
      EXPECT_EQ(g.*box.stored, std::stoi(box.good));
    }
  }
}

TEST_F(SetupDialogTest, AcceptedEntriesAreCleanedAndStored) {
  g.NumPlayers = 4;
  Run([&](FormDriver& f) {
    NameSeats(f, 4);
    f.Type(kSetupNameBox1 + 1, " Ann|\"Lee\"   Fox ");
    f.Type(kSetupLengthBox, "12");
    f.Type(kSetupLevelBox, "1");
    f.Click(kSetupOk);
  });
  EXPECT_TRUE(Notices().empty());
  // Bar and quotes become blanks, each pair of blanks one blank, then trimmed.
  EXPECT_EQ(g.CorpName(2), "Ann Lee  Fox");
  EXPECT_EQ(g.PlayerStatus(2), "Ann Lee  Fox");
  EXPECT_EQ(g.SetupName(2), "Ann Lee  Fox");
  EXPECT_EQ(g.CorpName(4), "Player Number 4");
  EXPECT_EQ(g.CorpName(5), "");
  for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(g.Cash(i), 100000);
  EXPECT_DOUBLE_EQ(g.Cash(5), 0);
  EXPECT_EQ(g.StartMoney, 100000);
  EXPECT_DOUBLE_EQ(g.GameStartMoney, 100000);
  EXPECT_EQ(g.EndYear, 12);
  EXPECT_EQ(g.GameYears, 12);
  EXPECT_EQ(g.Difficulty, 1);
  EXPECT_GE(g.MarketLevel, 0.65f);
  EXPECT_LT(g.MarketLevel, 0.65f + 0.25f);
  // The settings file now carries the next game's currency and the names.
  const auto lines = g.files().ReadLines("cfig.klv");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(text::ParseField(lines[0], "|", 1), "EUR");
  EXPECT_EQ(text::ParseField(lines[1], "|", 2), "Ann Lee  Fox");
}

TEST_F(SetupDialogTest, MoneyFieldShowsTheGameCurrency) {
  const struct {
    std::string code, sym;
    float rate;
    std::string shown;
  } cases[] = {
      {"USA", "$ ", 1.0f, "$100K"},
      {"UK", "\xA3 ", 0.79f, "\xA3" "79K"},
      {"EUR", "", 0.93f, "93K"},
      {"JAP", "\xA5 ", 0.146f, "15K"},
  };
  for (const auto& c : cases) {
    g.CurrencyCode = c.code;
    g.CurrencySym = c.sym;
    g.ExchRate = c.rate;
    Run([&](FormDriver& f) {
      EXPECT_EQ(f.Text(kSetupMoneyBox), c.shown);
      EXPECT_FALSE(f.Enabled(kSetupMoneyBox));
      NameSeats(f, 3);
      f.Click(kSetupOk);
    });
  }
}

TEST_F(SetupDialogTest, ComputerLabelsFollowTheSeats) {
  g.NumPlayers = 5;
  g.ComputerPlayers = "Y";
  g.IsComputer(3) = 1;
  g.IsComputer(5) = 1;
  Run([&](FormDriver& f) {
    EXPECT_TRUE(f.Visible(321));   // seat 1, whatever its flag says
    EXPECT_TRUE(f.Visible(322));   // seat 3
    EXPECT_FALSE(f.Visible(323));  // seat 4, human
    EXPECT_TRUE(f.Visible(325));   // seat 5
    EXPECT_FALSE(f.Visible(326));  // seat 6 is not in the game
    EXPECT_EQ(f.Text(321), "(Computer)");
    NameSeats(f, 5);
    f.Click(kSetupOk);
  });
  g.ComputerPlayers = "N";
  Run([&](FormDriver& f) {
    for (int id : {321, 322, 323, 325}) EXPECT_FALSE(f.Visible(id)) << id;
    NameSeats(f, 5);
    f.Click(kSetupOk);
  });
  EXPECT_EQ(SetupComputerLabelId(2), 0);
  EXPECT_EQ(SetupComputerLabelId(10), 330);
}

TEST_F(SetupDialogTest, BoxesStartFromTheLastSetUpAndTheDefaults) {
  g.NumPlayers = 7;
  g.GameYears = 0;
  g.Difficulty = 0;
  g.SetupName(2) = "Last Time";
  g.SetupName(8) = "Kept Name";
  g.IsComputer(1) = 1;
  Run([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kSetupNameBox1 + 1), "Last Time");
    EXPECT_EQ(f.Text(kSetupLengthBox), "30");
    EXPECT_EQ(f.Text(kSetupLevelBox), "2");
    EXPECT_EQ(f.Caption(), "Enter startup choices for this game:");
    EXPECT_EQ(f.Tooltip(kSetupOk), "Start the game with the names and choices above");
    EXPECT_EQ(f.Colours(kSetupHint), std::make_pair(0, 14));
    EXPECT_EQ(f.Colours(kSetupSeatLabel1), std::make_pair(15, 0));
    EXPECT_EQ(f.Colours(kSetupLevelNote), std::make_pair(14, 0));
    // Seat 1, a computer without a name of its own, offers the settings'
    // first default.
    EXPECT_FALSE(f.Text(kSetupNameBox1).empty());
    f.Click(kSetupOk);  // seats 3 to 5 are empty: refused
    NameSeats(f, 5);
    f.Click(kSetupOk);
  });
  // Seats 6 to 10 get defaults in SetupName itself; seat 7 counts the players.
  EXPECT_EQ(g.SetupName(7), "Circle of Seven");
  EXPECT_EQ(g.SetupName(8), "Kept Name");
  for (int i = 6; i <= 10; ++i) EXPECT_GE(g.SetupName(i).size(), 5u) << i;
  EXPECT_EQ(g.CorpName(6), g.SetupName(6));
}

TEST_F(SetupDialogTest, SeatOneDefaultIsTheSettingsFilesFirstName) {
  // With no names at all, the settings file fills its own defaults.
  SaveConfig(g, "USA");
  const std::string first = text::ParseField(g.files().ReadLines("cfig.klv").at(1), "|", 1);
  for (int i = 1; i <= 10; ++i) g.SetupName(i) = "";
  g.IsComputer(1) = 1;
  Run([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kSetupNameBox1), first);
    NameSeats(f, 3);
    f.Click(kSetupOk);
  });
}

// The player names only the human seats: every computer seat without a name
// of its own starts with the settings file's name for that seat.
TEST_F(SetupDialogTest, ComputerSeatsNeedNoNameTyped) {
  SaveConfig(g, "USA");
  const std::string names = g.files().ReadLines("cfig.klv").at(1);
  for (int i = 1; i <= 10; ++i) g.SetupName(i) = "";
  g.NumPlayers = 5;
  g.ComputerPlayers = "Y";
  for (int seat : {1, 3, 5}) g.IsComputer(seat) = 1;
  Run([&](FormDriver& f) {
    f.Type(kSetupNameBox1 + 1, "Human Two");
    f.Type(kSetupNameBox1 + 3, "Human Four");
    f.Click(kSetupOk);
  });
  EXPECT_TRUE(Notices().empty()) << Notices().front();
  for (int seat : {1, 3, 5}) EXPECT_EQ(g.CorpName(seat), text::ParseField(names, "|", seat)) << seat;
  EXPECT_EQ(g.CorpName(4), "Human Four");
}

TEST_F(SetupDialogTest, CloseRequestDoesNotEndTheDialog) {
  Run([&](FormDriver& f) {
    f.Close();
    EXPECT_TRUE(f.IsOpen());
    NameSeats(f, 3);
    f.Click(kSetupOk);
  });
  EXPECT_EQ(g.CorpName(1), "Player Number 1");
}

}  // namespace
}  // namespace tess::setup_dialog_test
