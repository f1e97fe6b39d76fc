// Which order each of the desk's choices runs, and the list buttons of the
// desk and of the advanced station.
#include <gtest/gtest.h>

#include <string>

#include "station_world.h"
#include "text/strings.h"
#include "trading/options_desk.h"

namespace tess::testing::options_desk_choices_test {
namespace {

enum : int { kDeskGo = 1, kDeskClose = 2, kFirstChoice = 492, kDeskList = 499, kStationList = 1379 };

class DeskChoiceTest : public ::testing::Test, public StationWorld {};

// Each choice is told apart by the first thing its order asks or says; the
// player cancels there. A wrong order (or type) asks something the script
// did not foresee, which fails the run.
TEST(DeskChoices, GoRunsTheChosenOrderForTheChosenType) {
  const struct {
    int choice;
    const char* prompt;  // the input box cancelled; "" when a notice comes first
    const char* notice;
  } cases[] = {
      {1, "call options you wish to buy", ""},
      {2, "call options you wish to sell", ""},
      {3, "put options you wish to buy", ""},
      {4, "put options you wish to sell", ""},
      {5, "", "You do not own any call options on the stock of Acme Widgets."},
      {6, "", "You do not own any put options on the stock of Acme Widgets."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    StationWorld w;
    w.hp.ui.AcceptAllBoxes();  // a note on the contracts offered, if one comes
    if (*c.prompt != 0) w.hp.ui.AnswerInput(c.prompt, "");
    w.hp.ui.OnForm("FORM22", [&](FormDriver& d) {
      d.Click(kFirstChoice + c.choice - 1);
      d.Click(kDeskGo);
      d.Click(kDeskClose);
    });
    OptionsDesk(w.g, 0);
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
    if (*c.prompt != 0) {
      ASSERT_EQ(w.hp.ui.Inputs().size(), 1u);
      EXPECT_TRUE(w.Has(w.hp.ui.Inputs()[0].prompt, c.prompt)) << w.hp.ui.Inputs()[0].prompt;
    } else {
      EXPECT_TRUE(w.hp.ui.Inputs().empty());
      EXPECT_TRUE(w.Noticed(c.notice)) << w.LastNotice();
    }
    EXPECT_EQ(w.g.TurnTrades, 0);
    EXPECT_EQ(LedgerStatedCount(w.g.OptionLedger), 0);
  }
}

// The desk's list shows the player's positions, then the desk comes back;
// once it closes two silent ticks pass.
TEST_F(DeskChoiceTest, TheDesksListShowsThePositionsAndTheDeskAgain) {
  g.GameLoaded = 1;  // the clock runs only with a game loaded
  Records({Rec(C, 1, P, 3, 40, 12, 2030, 638)});
  auto& lines = PickLine(0);
  int desks = 0;
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    ++desks;
    d.Click(kDeskList);
  });
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    ++desks;
    d.Click(kDeskClose);
  });
  const int32_t before = g.COCNT;
  OptionsDesk(g, 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "     LISTING OF ALL LONG AND SHORT PUT AND CALL OPTION POSITIONS HELD:");
  EXPECT_EQ(desks, 2);
  EXPECT_EQ(g.COCNT, before + 2);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// While the ticker runs no time is added.
TEST_F(DeskChoiceTest, TheDesksListAddsNoTicksWhileTheTickerRuns) {
  g.GameLoaded = 1;
  g.TickerState = "RUN";
  Records({Rec(C, 1, P, 3, 40, 12, 2030, 638)});
  PickLine(0);
  hp.ui.OnForm("FORM22", [&](FormDriver& d) { d.Click(kDeskList); });
  hp.ui.OnForm("FORM22", [&](FormDriver& d) { d.Click(kDeskClose); });
  const int32_t before = g.COCNT;
  OptionsDesk(g, 0);
  EXPECT_EQ(g.COCNT, before);
}

// The station's list hides the station, shows the positions and brings the
// same station back with its grid as it was.
TEST_F(DeskChoiceTest, TheStationsListBringsTheStationBack) {
  Records({Rec(C, 2, P, 2, 40, 12, 2030, 300)});
  auto& lines = PickLine(0);
  bool visible_again = false;
  std::string kept;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Type(Strike(5), "45");
    f.Click(kStationList);
    visible_again = f.IsOpen() && f.state().visible;
    kept = f.Text(Strike(5));
  }));
  bool listed = false;
  for (const auto& l : lines) listed = listed || Has(l, "PUT OPTIONS:   LONG POSITIONS");
  EXPECT_TRUE(listed);
  EXPECT_TRUE(visible_again);
  EXPECT_EQ(kept, "45");
}

}  // namespace
}  // namespace tess::testing::options_desk_choices_test
