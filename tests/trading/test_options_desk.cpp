// The options desk played through its window: when it opens, its holdings
// line, GO with and without a choice, and the end of the turn.
#include <gtest/gtest.h>

#include <string>

#include "station_world.h"
#include "trading/options_desk.h"

namespace tess::testing::options_desk_test {
namespace {

// Ids of controls on the desk's window, FORM22. Clicking kAdvanced only marks the choice; it is
// kDeskGo that opens the station, FORM31.
enum : int { kDeskGo = 1, kDeskClose = 2, kHoldings = 490, kAdvanced = 498 };

class OptionsDeskTest : public ::testing::Test, public StationWorld {};

TEST_F(OptionsDeskTest, WithTheTurnUsedUpTimeMovesInstead) {
  g.GameLoaded = 1;  // the clock runs only with a game loaded
  // Five transactions make up a turn, so none is left and the desk must not open: LastForm stays
  // 0, and the clock moves on by 10 instead.
  g.TurnTrades = 5;
  const int32_t before = g.COCNT;
  OptionsDesk(g, 0);
  EXPECT_EQ(hp.ui.LastForm("FORM22"), 0);
  EXPECT_EQ(g.COCNT, before + 10);
}

TEST_F(OptionsDeskTest, TheHoldingsLineAndTheCaption) {
  const struct {
    int64_t shares;
    const char* line;
  } cases[] = {{-1500, "YOU ARE SHORT 1,500 SHARES OF Acme Widgets"},
               {2500, "YOU OWN 2,500 SHARES OF Acme Widgets"},
               {0, "YOU OWN 0 SHARES OF Acme Widgets"}};
  for (const auto& c : cases) {
    // A world for each case, hiding the fixture's own, so that shares held in one case cannot add
    // to the next.
    StationWorld w;
    // The zero case runs with no holding set up at all, and must still read as owning 0 shares.
    if (c.shares != 0) w.Hold(P, 1, C, c.shares);
    std::string line, caption;
    // The script has to be in place before OptionsDesk is called, because the desk is played
    // inside that call. The texts are copied out before the click that closes the window.
    w.hp.ui.OnForm("FORM22", [&](FormDriver& d) {
      line = d.Text(kHoldings);
      caption = d.Caption();
      d.Click(kDeskClose);
    });
    OptionsDesk(w.g, 0);
    EXPECT_EQ(line, c.line);
    EXPECT_TRUE(caption.starts_with("Options Trading Desk: ACME price = ")) << caption;
    EXPECT_EQ(w.g.Form22Open, 0);
  }
}

TEST_F(OptionsDeskTest, ALongNameGivesWayToTheSymbol) {
  // 32 characters, against the 12 of "Acme Widgets", which the line shows in full.
  g.CorpName(C) = "Amalgamated Consolidated Widgets";
  Hold(P, 1, C, -1500);
  std::string line;
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    line = d.Text(kHoldings);
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_EQ(line, "YOU ARE SHORT 1,500 SHARES OF ACME");
}

TEST_F(OptionsDeskTest, GoWithoutAChoiceSaysSo) {
  bool open = false;
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    d.Click(kDeskGo);
    // Read before the closing click, after which it could no longer tell whether GO had left the
    // desk open.
    open = d.IsOpen();
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_TRUE(open);
  EXPECT_EQ(LastNotice(), "No selection made. Click on the type of options trade you wish to make.");
}

TEST_F(OptionsDeskTest, GoRepeatsTheRememberedChoice) {
  int stations = 0;
  // One station script for each of the two GO clicks below. Control 1378 leaves the station
  // without a trade.
  for (int i = 0; i < 2; ++i)
    hp.ui.OnForm("FORM31", [&](FormDriver& f) {
      ++stations;
      f.Click(1378);
    });
  bool visible_again = false;
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    d.Click(kAdvanced);
    d.Click(kDeskGo);
    d.Click(kDeskGo);
    visible_again = d.IsOpen() && d.state().visible;
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_EQ(stations, 2);
  EXPECT_TRUE(visible_again);
  EXPECT_EQ(g.PassVal1, 0);
  // The choice outlives the desk.
  hp.ui.OnForm("FORM31", [&](FormDriver& f) {
    ++stations;
    f.Click(1378);
  });
  // No click on kAdvanced this time: GO alone must open the station, taking the count from 2 to 3.
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    d.Click(kDeskGo);
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_EQ(stations, 3);
}

TEST_F(OptionsDeskTest, TheTurnsLastTransactionClosesTheDesk) {
  // Four of the five are used, so the single order placed below is the last: 4 + 1 = 5.
  g.TurnTrades = 4;
  hp.ui.AnswerBox("Execute Trade(s) Now?", Answer::kYes);
  hp.ui.OnForm("FORM31", [&](FormDriver& f) {
    Row(f, 5, "B", "40", "12/2030", "1");
    f.Click(1374);
  });
  bool open = true;
  // The script never clicks kDeskClose, so the desk can be found shut only if it closed by itself
  // after the trade.
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    d.Click(kAdvanced);
    d.Click(kDeskGo);
    open = d.IsOpen();
  });
  OptionsDesk(g, 0);
  EXPECT_FALSE(open);
  EXPECT_EQ(g.TurnTrades, 5);
  EXPECT_EQ(LedgerStatedCount(g.OptionLedger), 1);
  // ... and says why, rather than vanishing by itself.
  EXPECT_EQ(LastNotice(), "That was the last of the five transactions of your turn, so the options desk closes.");
}

// In the single-screen edition the main window makes way while the order
// runs and comes back once the desk has closed; a company picked meanwhile
// does not close the desk.
TEST_F(OptionsDeskTest, TheSingleScreenMainWindowMakesWay) {
  g.SingleScreen = 1;
  // The main window must exist and be showing first, or finding it hidden during the order would
  // prove nothing.
  g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Main", 0, 0, 100, 100});
  hp.ui.ShowModeless(g.hForm1, true);
  bool main_during = true, desk_after = false;
  hp.ui.OnForm("FORM31", [&](FormDriver& f) {
    // Sampled from within the station, the only time the main window should be hidden.
    main_during = hp.ui.IsFormVisible(g.hForm1);
    g.Selected = C + 1;
    f.Click(1378);
  });
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    d.Click(kAdvanced);
    d.Click(kDeskGo);
    desk_after = d.IsOpen();
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_FALSE(main_during);
  EXPECT_TRUE(desk_after);
  EXPECT_TRUE(hp.ui.IsFormVisible(g.hForm1));
}

}  // namespace
}  // namespace tess::testing::options_desk_test
