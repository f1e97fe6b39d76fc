/*
 * Opens the main window on a headless toolkit and checks its labels, menus and closing behaviour
 * against the game state. Each test prepares the state, registers a script for FORM1 and calls
 * ShowMainWindow, which plays the script and returns once the window is closed. Some values are
 * read from the state as the window opens; others change only when a menu function is called while
 * it is open, so those calls sit inside the script. Closing sets NoGame to "Y", and asks first if
 * a game is running.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "shell/play/menu_state.h"
#include "shell/program_folder.h"
#include "shell/windows/main_window.h"
#include "tests/support/shown_names.h"

namespace tess::main_window_test {
namespace {

using platform::headless::FormDriver;
using testing::ProgramFolder;

// A state as start-up leaves it just before the main loop.
struct MainWindow : ::testing::Test {
  MainWindow() {
    g->ProgTitle = "Tessarine: The Stock Trading Simulation";
    g->Version = "4.11";
    g->PathSpec = pf.dir.path();
    g->TickerText = "...Time progresses as the stock ticker moves...";
    g->TickerSpeed = 50;
    g->CurrencyCode = "USA";
    g->ChartSize = 2;
    CreateColorBrushes(*g);
    LoadStockFonts(*g);
  }
  // Shows the window, lets `look` read it, then closes it with the close box.
  void Show(const std::function<void(FormDriver&)>& look) {
    // Registered before ShowMainWindow, since that call does not return until the window is
    // closed. The IsOpen check lets a test close the window itself without a second Close.
    pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
      look(f);
      if (f.IsOpen()) f.Close();
    });
    // Starting from "N" means that a "Y" found afterwards can only come from the closing.
    // GameLoaded is left alone, so with no game loaded the close box asks nothing.
    g->NoGame = "N";
    ShowMainWindow(*g, 0);
  }

  // The order of these two members matters: g is made by pf, so pf must be constructed first, and
  // it is destroyed last.
  ProgramFolder pf;
  std::unique_ptr<GameState> g = pf.NewState();
};

TEST_F(MainWindow, LabelsButtonsAndColoursOfAFreshWindow) {
  Show([](FormDriver& f) {
    EXPECT_EQ(f.Text(140), " Player:  Not Selected");
    EXPECT_EQ(f.Text(169), " (No Stock Selected)");
    EXPECT_EQ(f.Text(202), "N/A");
    EXPECT_EQ(f.Text(218), "100,000.00");
    EXPECT_EQ(f.Text(123), "...Time progresses as the stock ticker moves...");
    for (int id : {244, 1040, 170, 168, 173, 202, 1, 249, 1065, 1060, 1055, 1045, 1050})
      EXPECT_FALSE(f.Enabled(id)) << id;
    EXPECT_EQ(f.Colours(249), std::make_pair(1, 10));
    EXPECT_EQ(f.Colours(141), std::make_pair(0, 14));
    EXPECT_EQ(f.Colours(123), std::make_pair(1, 15));
    EXPECT_EQ(f.Colours(1050), std::make_pair(0, 12));
    EXPECT_EQ(f.Colours(244), std::make_pair(11, 0));
    EXPECT_EQ(f.MenuItem(650).text, "Ticker &Speed: 50");
    EXPECT_EQ(f.MenuItem(651).text, "Reselect Currenc&y: (USA)");
    EXPECT_EQ(f.MenuItem(671).text, "Chart Si&ze: Small");
    EXPECT_EQ(f.MenuItem(676).text, "Tessarine: The Stock Trading Simulation &HELP   -   F1");
  });
  // The form's state can still be read by its handle after the window has closed.
  const auto* form = pf.hp.ui.State(g->hForm1);
  EXPECT_EQ(form->icon, "PROGRAM");
  EXPECT_EQ(form->spec.bg_colour, 0);
  EXPECT_EQ(g->hFocus, g->hForm1);
}

// Every menu path the start text in the news list names ("File / New
// Game", "Settings / Reselect Currency") is a pop-up of the menu bar with an
// item of that name, with or without the other edition in the program folder.
TEST_F(MainWindow, StartTextNamesOnlyMenuItemsTheWindowHas) {
  // The order of the passes matters: the trader file is written once and never removed, so the
  // pass without it has to come first. InitNewsLines runs again in each pass because the start
  // text depends on the folder, and the window shows the lines as they stand when it opens.
  for (const bool trader : {false, true}) {
    if (trader) pf.dir.Write("trader");
    InitNewsLines(*g);
    Show([&](FormDriver& f) {
      std::string text;
      for (const std::string& line : f.Items(kNewsList)) text += line;
      const std::vector<testing::MenuPath> paths = testing::MenuPathsIn(text);
      EXPECT_GE(paths.size(), trader ? 4u : 3u) << text;
      for (const testing::MenuPath& path : paths)
        EXPECT_TRUE(testing::MenuHasPath(pf.hp.ui, f.state().menu_bar, path))
            << (trader ? "with" : "without") << " trader: the menus have no " << path.menu << " / " << path.item;
    });
  }
}

TEST_F(MainWindow, LongTickerTextShowsItsFirstSixtyCharacters) {
  // This makes 61 characters: 59 times "a", then "b" as the 60th, which is kept, and "c" as the
  // 61st, which is cut.
  g->TickerText = std::string(59, 'a') + "bc";
  Show([](FormDriver& f) { EXPECT_EQ(f.Text(123), std::string(59, 'a') + "b"); });
}

TEST_F(MainWindow, OptionalProgramsShapeTheGameOptionsMenu) {
  const struct {
    bool trader, tailorix;
  } cases[] = {{false, false}, {true, true}};
  // Files written for one case stay for the next, so the case without them must run first. The two
  // programs act differently: without trader item 657 is missing altogether, while without
  // tailorix item 655 is there but disabled.
  for (const auto& c : cases) {
    if (c.trader) pf.dir.Write("trader");
    if (c.tailorix) pf.dir.Write("tailorix");
    Show([&](FormDriver& f) {
      EXPECT_EQ(f.MenuItem(657).exists, c.trader);
      EXPECT_TRUE(f.MenuItem(655).exists);
      EXPECT_EQ(f.MenuItem(655).enabled, c.tailorix);
    });
  }
}

TEST_F(MainWindow, SelectedCompanyAndPlayer) {
  g->SelectedName = "A&B";
  g->Selected = 200;
  g->Sym(200) = "AB";
  g->PLAYER = 1;
  g->CurPlayerName = "A & B Trust";
  Show([](FormDriver& f) {
    // A single "&" in a label marks an access key, so the stored text doubles it; Shown gives what
    // the user sees, with one "&".
    EXPECT_EQ(f.Text(169), " Stock:  A&&B");
    EXPECT_EQ(f.Shown(169), " Stock:  A&B");
    EXPECT_EQ(f.Text(202), "AB");
    // The player's name as typed: its "&" is no access key.
    EXPECT_EQ(f.Shown(140), " Player:  A & B Trust");
  });
}

// The general exercise setting starts at 1 and player 2's own at 0. The menu says No and the
// general setting ends at 0, so the player's value is copied over the general one when the window
// opens.
TEST_F(MainWindow, PlayersOwnExerciseAndSweepSettingsShowInTheMenu) {
  g->PLAYER = 2;
  g->ExerciseSetting = 1;
  g->AutoSweepSetting = 1;
  g->ExerciseOpts(2) = 0;
  g->AutoSweep(2) = 1;
  Show([](FormDriver& f) {
    EXPECT_EQ(f.MenuItem(669).text, "E&xercise Options? No");
    EXPECT_EQ(f.MenuItem(670).text, "AutoSweep Cash to &Margin Acct.? Yes");
  });
  EXPECT_EQ(g->ExerciseSetting, 0);
}

TEST_F(MainWindow, CloseBoxEndsTheProgramAndClosesOtherWindows) {
  // The stamp file is deleted on closing only with this word; StampStaysWhereTheVersionWordIsNotXP
  // covers the opposite case.
  g->OSWord = "XP";
  pf.dir.Write("GTIME.DAT", "14:23:4\r\n");
  g->ChartEntity = 300;
  platform::FormHandle watch = 0;
  // The second window is opened from inside the script because it needs hForm1 as its parent, and
  // that handle belongs to the window now showing.
  Show([&](FormDriver&) {
    watch = pf.hp.ui.NewForm(g->hForm1, {"FORM27", "Watch List", 0, 0, 100, 100});
    pf.hp.ui.ShowModeless(watch, true);
  });
  EXPECT_EQ(g->NoGame, "Y");
  EXPECT_EQ(g->TickerHeld, "Y");
  EXPECT_EQ(g->ChartEntity, 0);
  EXPECT_FALSE(pf.hp.ui.IsOpen(watch));
  EXPECT_FALSE(pf.Has("GTIME.DAT"));
}

// The close box loses no running game unasked: it asks what File > Exit
// asks (No is played on the desk drawn by the toolkit, with a real game).
TEST_F(MainWindow, CloseBoxAsksWhileAGameRuns) {
  const struct {
    const char* what;
    int32_t loaded;
    const char* no_game;
    bool asks;
  } cases[] = {
      {"running game", 1, "N", true},
      {"game over", 1, "Y", false},
      {"no game", 0, "N", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The toolkit keeps its boxes across the cases, so each case counts only those added since
    // this point.
    const std::size_t boxes_before = pf.hp.ui.Boxes().size();
    pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
      g->GameLoaded = c.loaded;
      g->NoGame = c.no_game;
      if (c.asks) pf.hp.ui.AnswerBox("Are you sure you want to quit?", platform::Answer::kYes);
      f.Close();
    });
    // The case before may have left a game loaded. The window is opened without one, and the
    // script then sets the state under test just before closing.
    g->GameLoaded = 0;
    ShowMainWindow(*g, 0);
    EXPECT_EQ(pf.hp.ui.Boxes().size() - boxes_before, c.asks ? 1u : 0u);
    EXPECT_EQ(g->NoGame, "Y");
    EXPECT_FALSE(pf.hp.ui.IsOpen(g->hForm1));
  }
}

TEST_F(MainWindow, StampStaysWhereTheVersionWordIsNotXP) {
  pf.dir.Write("GTIME.DAT", "14:23:4\r\n");
  Show([](FormDriver&) {});
  EXPECT_TRUE(pf.Has("GTIME.DAT"));
}

TEST_F(MainWindow, FileMenuFollowsTheGame) {
  const struct {
    int32_t loaded;
    std::string no_game;
    std::string first_item;
    bool open, save, autosave;
  } cases[] = {
      {0, "N", "&New Game", true, false, true},
      {1, "N", "&Restart Game", false, true, true},
      {1, "Y", "&Restart Game", false, false, false},
  };
  // The three cases are no game, a running game and a finished one. Saving needs a running game,
  // opening needs none loaded, and autosave is disabled only once the game is over.
  for (const auto& c : cases) {
    pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
      g->GameLoaded = c.loaded;
      g->NoGame = c.no_game;
      SetFileMenuState(*g);
      EXPECT_EQ(f.MenuItem(605).text, c.first_item);
      EXPECT_TRUE(f.MenuItem(605).enabled);
      EXPECT_EQ(f.MenuItem(610).enabled, c.open);
      EXPECT_EQ(f.MenuItem(615).enabled, c.save);
      EXPECT_EQ(f.MenuItem(620).enabled, c.save);
      EXPECT_EQ(f.MenuItem(668).enabled, c.autosave);
      EXPECT_EQ(f.MenuItem(672).enabled, c.loaded == 1);
      // Only the running game makes Close ask, and the answer has to be queued before the call.
      if (c.loaded == 1 && c.no_game == "N")
        pf.hp.ui.AnswerBox("Are you sure you want to quit?", platform::Answer::kYes);
      f.Close();
    });
    g->GameLoaded = 0;
    ShowMainWindow(*g, 0);
  }
}

TEST_F(MainWindow, SelectLastOffersActiveCompaniesOnly) {
  g->Sym(300) = "XYZ";
  g->ST(300) = 1;
  g->ST(301) = 2;
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    SelectLastLabel(*g, 300);
    EXPECT_EQ(f.Text(173), "Se&lect XYZ");
    EXPECT_TRUE(f.Enabled(173));
    EXPECT_EQ(g->LastCorp, 300);
    // Status 2 is not active, so the button returns to its neutral text and the company remembered
    // from the call before is forgotten.
    SelectLastLabel(*g, 301);
    EXPECT_EQ(f.Text(173), "Se&lect Last");
    EXPECT_EQ(g->LastCorp, 0);
    SelectLastLabel(*g, 7);  // a player: nothing happens
    EXPECT_EQ(f.Text(173), "Se&lect Last");
    f.Close();
  });
  ShowMainWindow(*g, 0);
}

TEST_F(MainWindow, OptionsMenuLabelsTakeAHumanPlayersOwnSettings) {
  g->NumPlayers = 3;
  g->PLAYER = 2;
  g->SuppressPopups(2) = 1;
  g->AutoSave(2) = 1;
  g->ExerciseOpts(2) = 0;
  g->AutoAdd(2) = 0;
  // The general setting is the opposite of player 2's own, so the Off label and the 0 below show
  // that the player's value was taken.
  g->AutoAddSetting = 1;
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    OptionsMenuLabels(*g);
    EXPECT_EQ(f.MenuItem(665).text, "Suppress P&opups: On");
    EXPECT_EQ(f.MenuItem(668).text, "AutoSa&ve is: On");
    EXPECT_EQ(f.MenuItem(669).text, "E&xercise Options? No");
    EXPECT_EQ(f.MenuItem(673).text, "&AutoAdd To Watch List is: Off");
    EXPECT_EQ(g->AutoAddSetting, 0);
    EXPECT_EQ(g->SuppressPopupSetting, 1);

    // A computer player, or a number beyond the players, changes nothing.
    g->IsComputer(2) = 1;
    // The player's value now differs from the label on show. Had either call below refreshed the
    // menu from player 2, it would read Off instead of On.
    g->SuppressPopups(2) = 0;
    OptionsMenuLabels(*g);
    g->PLAYER = 5;
    OptionsMenuLabels(*g);
    EXPECT_EQ(f.MenuItem(665).text, "Suppress P&opups: On");
    f.Close();
  });
  ShowMainWindow(*g, 0);
}

TEST_F(MainWindow, PlayerNumberBeyondTheTablesIsNeverUsedAsAnIndex) {
  // With 99 players claimed, number 12 passes a check against the player count alone, so only a
  // check against the table size can keep it from being used as an index.
  g->NumPlayers = 99;
  g->PLAYER = 12;
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    OptionsMenuLabels(*g);
    f.Close();
  });
  ShowMainWindow(*g, 0);
  EXPECT_EQ(g->NoGame, "Y");
}

}  // namespace
}  // namespace tess::main_window_test
