#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/turns.h"

namespace tess::turns_test {
namespace {

using platform::Answer;
using platform::Icon;
using testing::DeskWorld;
using testing::Seat;

constexpr const char* kOut = "...OUT...";

struct TurnsTest : ::testing::Test, DeskWorld {
  std::vector<std::vector<std::string>> glimmer_runs;

  TurnsTest() {
    hp.processes.Register("glimmer", [this](const std::vector<std::string>& args) {
      glimmer_runs.push_back(args);
      return 0;
    });
  }

  bool HasHeadline(const std::string& text) const {
    for (int i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }
  bool HasNotice(const std::string& part) const {
    for (const auto& n : Notices())
      if (n.find(part) != std::string::npos) return true;
    return false;
  }
  long BoxesWith(const std::string& part) const {
    long n = 0;
    for (const auto& b : Boxes()) n += b.find(part) != std::string::npos;
    return n;
  }
  // Records the captions of the report windows shown from now on.
  void WatchReports() {
    hp.ui.OnEveryForm("FORM4", [this](platform::headless::FormDriver& f) {
      report_captions.push_back(f.Caption());
      f.Close();
    });
  }
  long FinalStandingsShown() const {
    long n = 0;
    for (const auto& c : report_captions) n += c.find(":  FINAL STANDINGS ===") != std::string::npos;
    return n;
  }
  std::vector<std::string> report_captions;
};

TEST_F(TurnsTest, EndMyTurnHandsTheTurnToTheNextHumanWithHisOwnCompany) {
  StartGame({{"A"}, {"B"}});
  Company(200, "ACME INC", "ACM");
  Company(210, "BOLT CO", "BLT");
  Company(300, "CRANE LTD", "CRN");
  Company(310, "DELTA AG", "DLT");
  g.Cash(310) = 50;  // not an empty shell that its quarterly turn winds up,
  g.JBOS(310) = 5;   // nor one with nothing but cash that may be liquidated
  g.BCOUP(310) = "2040@05.00";
  g.Selected = 200;
  g.LastCorp = 210;
  g.PlayerSelected(2) = 300;
  hp.ui.AnswerBox("B's turn begins now...", Answer::kOk);

  Desk().Click(kEndTurnButton);

  EXPECT_EQ(g.PLAYER, 2);
  EXPECT_EQ(g.Selected, 300);
  EXPECT_EQ(Label(kPlayerLabel), " Player:  B");
  EXPECT_EQ(Label(kStockLabel), " Stock:  CRANE LTD");
  EXPECT_EQ(Label(kSymbolBox), "CRN");
  EXPECT_EQ(g.TurnAtScreen, 1);

  // B looks at another company; A's own two come back on A's turn.
  g.Selected = 310;
  g.LastCorp = 300;
  hp.ui.AnswerBox("A's turn begins now...", Answer::kOk);
  Desk().Click(kEndTurnButton);

  EXPECT_EQ(g.PLAYER, 1);
  EXPECT_EQ(g.Selected, 200);
  EXPECT_EQ(g.LastCorp, 210);
  EXPECT_EQ(Label(kSelectLastButton), "Se&lect BLT");
  EXPECT_EQ(g.PlayerSelected(2), 310);
  EXPECT_EQ(g.LastSelected(2), 300);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// The next player is announced by a box in the game's first quarter or after
// a turn ended with the trade count 7, else through the pop-up.
TEST_F(TurnsTest, AnnouncementChannel) {
  struct Case {
    int32_t quarter, year, trades;
    bool by_box;
  };
  const Case cases[] = {
      {1, 2026, 0, true}, {2, 2026, 7, true}, {2, 2026, 3, false}, {1, 2027, 5, false}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}, {"B"}});
    w.g.Quarter = c.quarter;
    w.g.Year = c.year;
    w.g.TurnTrades = c.trades;
    if (c.by_box) w.hp.ui.AnswerBox("B's turn begins now...", Answer::kOk);
    TurnEnded(w.g);
    const bool noticed = !w.Notices().empty() && w.Notices().back() == "B's turn begins now...";
    EXPECT_EQ(noticed, !c.by_box) << c.quarter << " " << c.year << " " << c.trades;
    EXPECT_EQ(w.g.TurnTrades, 0);
  }
}

TEST_F(TurnsTest, ComputerPlayerMovesBetweenTwoHumansWithTheTickerOff) {
  StartGame({{"A"}, {"C", true}, {"B"}});
  g.TickerOn = 1;
  g.TickerState = "RUN";
  g.Loan(2) = 500;
  g.Cash(2) = 200;
  hp.ui.AnswerBox("B's turn begins now...", Answer::kOk);

  TurnEnded(g);

  EXPECT_NE(g.Strategy(2), 0);  // the computer player has played
  EXPECT_EQ(g.PLAYER, 3);
  EXPECT_EQ(g.TickerOn, 0);
  EXPECT_EQ(g.TickerState, "STOP");
  EXPECT_EQ(g.TickerHeld, "Y");
  EXPECT_EQ(g.ModeWord, "");
  EXPECT_TRUE(HasHeadline("... C (computer player) has finished a turn...."));
  // Trading level 0: the margin debt is paid from cash, into the red.
  EXPECT_EQ(g.Loan(2), 0);
  EXPECT_EQ(g.Cash(2), -300);
  EXPECT_EQ(g.ActivePlayer, 3);
  EXPECT_EQ(Label(kPlayerLabel), " Player:  B");
}

// The computer player's headline: in the first half-year of the game, or
// with fewer than three players.
TEST_F(TurnsTest, ComputerHeadlineOnlyEarlyOrInSmallGames) {
  struct Case {
    std::vector<Seat> seats;
    int32_t quarter;
    bool headline;
  };
  const Case cases[] = {
      {{{"A"}, {"C", true}, {"B"}}, 2, true},
      {{{"A"}, {"C", true}, {"B"}}, 3, false},
      {{{"A"}, {"C", true}}, 4, true},
  };
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame(c.seats);
    w.g.Quarter = c.quarter;
    w.hp.ui.AcceptAllBoxes();
    TurnEnded(w.g);
    bool found = false;
    for (int i = 1; i <= 60; ++i) found |= w.g.Headlines(i) == "... C (computer player) has finished a turn....";
    EXPECT_EQ(found, c.headline) << c.quarter << " " << c.seats.size();
  }
}

// In the opening moments of a game with computer players the ticker keeps
// running through a turn change.
TEST_F(TurnsTest, TickerStopsExceptInTheOpeningMoments) {
  struct Case {
    int32_t cocnt;
    bool running;
  };
  for (const Case& c : {Case{5, true}, Case{10, false}}) {
    DeskWorld w;
    w.StartGame({{"A"}, {"B"}, {"C", true}});
    w.g.COCNT = c.cocnt;
    w.g.TickerOn = 1;
    w.g.TickerState = "RUN";
    w.hp.ui.AnswerBox("B's turn begins now...", Answer::kOk);
    TurnEnded(w.g);
    EXPECT_EQ(w.g.TickerOn == 1, c.running) << c.cocnt;
    EXPECT_EQ(w.g.TickerState, c.running ? "RUN" : "STOP") << c.cocnt;
  }
}

// A next human without a company of his own is shown the company selected
// when the turn ended, if it lies above the first company; the first company
// itself counts as no selection there.
TEST_F(TurnsTest, TheNextHumanWithoutACompanyOfHisOwn) {
  const struct {
    int32_t selected, shown;
    const char* symbol;
  } cases[] = {{12, 12, "SND"}, {11, 0, ""}};
  for (const auto& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}, {"B"}});
    w.g.Quarter = 2;
    w.Company(11, "FIRST CO", "FST");
    w.Company(12, "SECOND CO", "SND");
    w.g.Selected = c.selected;
    w.g.PlayerSelected(2) = 0;

    TurnEnded(w.g);

    EXPECT_EQ(w.g.PLAYER, 2);
    EXPECT_EQ(w.g.Selected, c.shown) << c.selected;
    EXPECT_EQ(w.Label(kSymbolBox), c.symbol) << c.selected;
  }
}

// After a turn change the ticker button offers a fresh start while two or
// more humans play, or when the player is at the main window.
TEST_F(TurnsTest, TickerButtonAfterATurnChange) {
  struct Case {
    std::vector<Seat> seats;
    bool elsewhere;  // another window is in front
    bool start;
  };
  const Case cases[] = {{{{"A"}, {"B"}}, true, true},
                        {{{"A"}, {"C", true}}, true, false},
                        {{{"A"}, {"C", true}}, false, true}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame(c.seats);
    w.g.Quarter = 2;
    w.hp.ui.SetText(w.g.hForm1, kTickerButton, "STOP TICKER");
    if (c.elsewhere) {
      const auto watch = w.hp.ui.NewForm(0, {"FORM27", "Streaming Quotes", 0, 0, 100, 100});
      w.hp.ui.ShowModeless(watch, true);
    }

    TurnEnded(w.g);

    EXPECT_EQ(w.Label(kTickerButton), c.start ? "START TICKER" : "STOP TICKER")
        << c.seats.size() << " " << c.elsewhere;
  }
}

TEST_F(TurnsTest, RotationWrapsAroundAndSkipsPlayersWhoAreOut) {
  StartGame({{"A"}, {"B"}, {"C"}, {"D"}});
  g.Quarter = 2;
  g.TurnOrder(1) = 3;
  g.TurnOrder(2) = 1;
  g.TurnOrder(3) = 4;
  g.TurnOrder(4) = 2;
  g.PLAYER = 2;  // last in the order
  g.PlayerStatus(3) = kOut;

  TurnEnded(g);

  EXPECT_EQ(g.PLAYER, 1);
  EXPECT_EQ(Notices().back(), "A's turn begins now...");
}

TEST_F(TurnsTest, LastYearEndsTheGameAndShowsTheFinalBoxOncePerRun) {
  StartGame({{"A"}, {"B"}});
  g.Year = g.EndYear = 2029;
  hp.ui.AcceptAllBoxes();
  WatchReports();

  TurnEnded(g);
  TurnEnded(g);

  EXPECT_EQ(BoxesWith("THE GAME IS OVER....\r\rClick on 'OK' to display final results!"), 1);
  EXPECT_EQ(g.FinalShown, 1);
  EXPECT_EQ(g.NoGame, "Y");
  EXPECT_EQ(g.TurnTrades, 5);
  EXPECT_EQ(Label(kDateLabel), " January 1, 2029 -- Game Over");
  EXPECT_EQ(Label(kTradeMenuButton), "Final Report");
  EXPECT_TRUE(HasNotice("performance report ('Final Report' button) for that player."));
  EXPECT_EQ(FinalStandingsShown(), 2);
  EXPECT_TRUE(hp.ui.IsFormVisible(g.hForm1));
  EXPECT_EQ(g.PLAYER, 1);
}

TEST_F(TurnsTest, OnlyComputerPlayersLeftEndsTheGameWithThePicture) {
  StartGame({{"A"}, {"C", true}, {"D", true}});
  g.PlayerStatus(1) = kOut;
  hp.ui.AnswerBox("Investment I.Q. Assessment", Answer::kOk);
  WatchReports();

  TurnEnded(g);

  const auto& box = hp.ui.Boxes().back().box;
  EXPECT_EQ(box.caption, "Tessarine Investment I.Q. Assessment");
  EXPECT_EQ(box.icon, Icon::kInformation);
  EXPECT_EQ(box.text.find("You humans don't do very well"), 0u);
  EXPECT_NE(box.text.find("futures....\r\rAnd now, for a word from our sponsor..."), std::string::npos);
  ASSERT_EQ(glimmer_runs.size(), 1u);
  EXPECT_EQ(glimmer_runs[0], std::vector<std::string>{"SHR|" + g.PathSpec});
  EXPECT_TRUE(hp.processes.Started().back().wait);
  EXPECT_EQ(g.NoGame, "Y");
  EXPECT_EQ(g.PlayersIn, -1);
  EXPECT_EQ(Label(kTradeMenuButton), "Final Report");
  EXPECT_TRUE(HasNotice("('My Final Report' button)"));
  EXPECT_EQ(FinalStandingsShown(), 1);
  EXPECT_EQ(g.Strategy(2), 0);  // no computer player has played
  EXPECT_EQ(g.Strategy(3), 0);
}

// The last computer player still in ends the game as well.
TEST_F(TurnsTest, ALoneComputerPlayerLeftEndsTheGame) {
  StartGame({{"A"}, {"C", true}, {"D", true}});
  g.PlayerStatus(1) = g.PlayerStatus(3) = kOut;
  hp.ui.AnswerBox("Investment I.Q. Assessment", Answer::kOk);
  WatchReports();

  TurnEnded(g);

  EXPECT_EQ(g.PlayersIn, -1);
  EXPECT_EQ(g.NoGame, "Y");
  EXPECT_EQ(glimmer_runs.size(), 1u);
}

// The player whose turn ends keeps the first company of all as his last
// one, and is marked as having ended his turn.
TEST_F(TurnsTest, TheTurnJustEndedIsRemembered) {
  StartGame({{"A"}, {"B"}});
  g.Quarter = 2;
  g.PLAYER = g.ActivePlayer = 1;
  g.LastCorp = 11;

  TurnEnded(g);

  EXPECT_EQ(g.PLAYER, 2);
  EXPECT_EQ(g.LastSelected(1), 11);
  EXPECT_EQ(g.TurnEndMark(1), 1);
}

// Nobody left to play, also when the playing order has lost the player who
// is out: the program ends after the picture.
TEST_F(TurnsTest, AllPlayersBrokeEndsTheProgram) {
  struct Case {
    const char* what;
    bool b_out;
    std::vector<int32_t> order;
  };
  const Case cases[] = {{"every player out", true, {1, 2}}, {"order without PLAYER", false, {2, 2}}};
  for (const Case& c : cases) {
    DeskWorld w;
    std::vector<std::string> glimmer;
    w.hp.processes.Register("glimmer", [&glimmer](const std::vector<std::string>& args) {
      glimmer = args;
      return 0;
    });
    w.StartGame({{"A"}, {"B"}});
    w.g.PlayerStatus(1) = kOut;
    if (c.b_out) w.g.PlayerStatus(2) = kOut;
    w.g.TurnOrder(1) = c.order[0];
    w.g.TurnOrder(2) = c.order[1];
    w.hp.ui.AnswerBox("All players are broke", Answer::kOk);

    TurnEnded(w.g);

    EXPECT_EQ(w.Boxes().back(), "All players are broke; game is over!\r\r'There's a sucker born every minute.'")
        << c.what;
    EXPECT_EQ(glimmer, std::vector<std::string>{"SHR|" + w.g.PathSpec}) << c.what;
    EXPECT_EQ(w.g.NoGame, "Y") << c.what;
    EXPECT_FALSE(w.hp.ui.IsOpen(w.g.hForm1)) << c.what;
  }
}

TEST_F(TurnsTest, LoneHumanAmongPlayersWhoAreOutPlaysOnWithoutTurnChanges) {
  StartGame({{"A"}, {"B"}, {"C", true}});
  g.PlayerStatus(2) = g.PlayerStatus(3) = kOut;

  TurnEnded(g);
  EXPECT_EQ(g.GameOverFlag, 1);
  EXPECT_EQ(g.PLAYER, 1);
  const auto calls_before = calls.calls.size();
  const auto notices = Notices().size();

  g.TurnTrades = 5;
  TurnEnded(g);
  EXPECT_EQ(g.TurnTrades, 0);
  EXPECT_EQ(calls.calls.size(), calls_before);  // returned before the rotation
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Notices().size(), notices);
}

TEST_F(TurnsTest, ErrorsAreReportedWithThePlayer) {
  StartGame({{"A"}, {"B"}});
  g.PLAYER = 0;
  g.CurPlayerName = "nobody";
  errors.Expect("TurnEnded", 9);

  TurnEnded(g);

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].diagnostic, "  Player =nobody 0");
  EXPECT_EQ(errors[0].entity, 0);
}

// Two humans and a computer player play several rounds through the button.
TEST_F(TurnsTest, SeveralRoundsThroughEndMyTurn) {
  StartGame({{"A"}, {"C", true}, {"B"}});
  g.Quarter = 2;
  Company(200, "ACME INC", "ACM");
  Company(300, "CRANE LTD", "CRN");
  g.Selected = 200;
  g.PlayerSelected(3) = 300;

  for (int round = 0; round < 3; ++round) {
    Desk().Click(kEndTurnButton);
    EXPECT_EQ(g.PLAYER, 3);
    EXPECT_EQ(g.Selected, 300);
    Desk().Click(kEndTurnButton);
    EXPECT_EQ(g.PLAYER, 1);
    EXPECT_EQ(g.Selected, 200);
  }

  EXPECT_NE(g.Strategy(2), 0);
  std::vector<std::string> expected;
  for (int round = 0; round < 3; ++round) {
    expected.push_back("B's turn begins now...");
    expected.push_back("A's turn begins now...");
  }
  std::vector<std::string> announced;
  for (const auto& n : Notices())
    if (n.find("'s turn begins now...") != std::string::npos) announced.push_back(n);
  EXPECT_EQ(announced, expected);
  EXPECT_EQ(g.COCNT, 300 + 6 * 20);
  EXPECT_EQ(g.TickerHeld, "N");
}

}  // namespace
}  // namespace tess::turns_test
