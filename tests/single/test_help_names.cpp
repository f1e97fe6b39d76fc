// The single-screen help names only what the single-screen edition shows:
// every button, menu item, menu, setting and window a topic of HELP.TXT
// names is found among the windows, menus and input boxes the game builds,
// and every menu item the start text names is in the menus as it names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpview/help_topics.h"
#include "helpview/help_viewer.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "tests/single/desk_world.h"
#include "tests/support/rules_windows.h"

namespace tess::single_help_names_test {
namespace {

using platform::headless::FormDriver;
using testing::ShownNames;

// The desk before a game, with both optional programs in the program
// folder, then the new-game questions and the set-up dialog; the start text
// of its news list goes to `start_text`.
void BeforeAGame(ShownNames& shown, std::vector<std::string>& start_text) {
  testing::DeskWindowWorld world;
  world.pf.dir.Write("Orvo");
  world.pf.dir.Write("tailorix");
  InitNewsLines(world.g);
  world.Show([&](FormDriver& f) { start_text = f.Items(kNewsList); });
  testing::OpenTheSetUp(world.g, world.pf.hp.ui);
  shown.AddEverythingBuilt(world.pf.hp.ui);
}

// The desk of a finished game.
void AfterTheGame(ShownNames& shown) {
  testing::DeskWindowWorld world;
  world.StartGame();
  world.g.NoGame = "Y";
  world.Show([](FormDriver&) {});
  shown.AddEverythingBuilt(world.pf.hp.ui);
}

// The desk of a running game, then the modal windows the game's routines open.
void InAGame(ShownNames& shown) {
  constexpr int32_t kBank = 11;
  testing::DeskWindowWorld world;
  world.StartGame();
  world.Company(kBank, "First Bank", "FBK", 1);
  world.Select(world.kAcme);
  world.Show([](FormDriver&) {});
  testing::OpenTheRulesWindows(world.g, world.pf.hp.ui, world.kAcme, kBank);
  shown.AddEverythingBuilt(world.pf.hp.ui);
}

TEST(HelpNames, TheSingleScreenHelpNamesOnlyWhatTheGameShows) {
  ShownNames shown;
  shown.StandIn("ACME");
  std::vector<std::string> start_text;
  BeforeAGame(shown, start_text);
  InAGame(shown);
  AfterTheGame(shown);
  testing::OpenTheHelpContents(shown, help::Viewer::kKlvhelp);
  testing::ExpectTheHelpNamesWhatIsShown(shown, help::HelpFileName(help::Viewer::kKlvhelp));
  testing::ExpectTheStartTextNamesMenuItems(shown, start_text, 4);
}

}  // namespace
}  // namespace tess::single_help_names_test
