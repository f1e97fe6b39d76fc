// The multi-screen help names only what the multi-screen edition shows:
// every button, menu item, menu, setting and window a topic of ORVOHELP.TXT
// names is found among the windows, menus and input boxes the game builds,
// and every menu item the start text names is in the menus as it names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpview/help_topics.h"
#include "helpview/help_viewer.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "shell/play/menu_state.h"
#include "shell/program_folder.h"
#include "shell/windows/main_window.h"
#include "shell/windows/separate_windows.h"
#include "shell/windows_fixture.h"
#include "tests/support/rules_windows.h"

namespace tess::help_names_test {
namespace {

using platform::headless::FormDriver;
using testing::ShownNames;

// The main window before a game, with both optional programs in the
// program folder, then the new-game questions and the set-up dialog; the
// start text of its news list goes to `start_text`.
void BeforeAGame(ShownNames& shown, std::vector<std::string>& start_text) {
  testing::ProgramFolder pf;
  pf.dir.Write("trader");
  pf.dir.Write("tailorix");
  std::unique_ptr<GameState> state = pf.NewState();
  GameState& g = *state;
  g.ProgTitle = "Tessarine: The Stock Trading Simulation";
  g.Version = "4.11";
  g.PathSpec = pf.dir.path();
  g.TickerText = "...Time progresses as the stock ticker moves...";
  g.CurrencyCode = "USA";
  CreateColorBrushes(g);
  LoadStockFonts(g);
  // The File menu's first item as a game shows it, then the window closed.
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    shown.AddEverythingBuilt(pf.hp.ui);
    start_text = f.Items(kNewsList);
    g.GameLoaded = 1;
    SetFileMenuState(g);
    g.GameLoaded = 0;
    testing::CloseAtOnce(f);
  });
  g.NoGame = "N";
  InitNewsLines(g);
  ShowMainWindow(g, 0);
  testing::OpenTheSetUp(g, pf.hp.ui);
  shown.AddEverythingBuilt(pf.hp.ui);
}

// A running game: the six separate windows, then the modal windows the game's routines open.
void InAGame(ShownNames& shown) {
  using Opener = void (*)(GameState&, platform::FormHandle);
  const struct {
    const char* name;
    Opener open;
  } windows[] = {{"FORM24", ShowResearchMenu}, {"FORM25", ShowTradingMenu}, {"FORM26", ShowMiscMenu},
                 {"FORM27", ShowWatchList},    {"FORM28", ShowMarketPrices}, {"FORM29", ShowMyAccount}};
  // Each window with no company selected, then with one the player holds
  // selected, and once the game is over.
  for (const auto& w : windows) {
    for (const int look : {0, 1, 2}) {
      testing::WindowsWorld world;
      if (look == 1) {
        world.Select(world.kAcme);
        world.Holds(world.kAcme, 100);
      }
      if (look == 2) world.g.NoGame = "Y";
      testing::CloseWhatComesUp(world.hp.ui);
      world.InWindow(w.name, [](FormDriver&) {});
      w.open(world.g, 0);
      shown.AddEverythingBuilt(world.hp.ui);
    }
  }
  testing::WindowsWorld world;
  testing::OpenTheRulesWindows(world.g, world.hp.ui, world.kAcme, world.kBank);
  shown.AddEverythingBuilt(world.hp.ui);
}

TEST(HelpNames, TheMultiScreenHelpNamesOnlyWhatTheGameShows) {
  ShownNames shown;
  shown.StandIn("ACME");
  std::vector<std::string> start_text;
  BeforeAGame(shown, start_text);
  InAGame(shown);
  testing::OpenTheHelpContents(shown, help::Viewer::kOrvohelp);
  testing::ExpectTheHelpNamesWhatIsShown(shown, help::HelpFileName(help::Viewer::kOrvohelp));
  testing::ExpectTheStartTextNamesMenuItems(shown, start_text, 4);
}

}  // namespace
}  // namespace tess::help_names_test
