// The windows both editions open through the game's rules (the information
// menus, the database search, the report window, the desks, the options
// station, the alert dialog, the set-up questions and dialog) and the help
// viewer's contents, each built as the game builds it on the scripted
// platform and closed again at once, so that their names can be read.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "helpview/help_text.h"
#include "helpview/help_viewer.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "reports/search.h"
#include "setup/new_game.h"
#include "shell/game_state.h"
#include "shell/play/info_menu.h"
#include "shell/play/report_window.h"
#include "shell/play/selection.h"
#include "tests/support/shown_names.h"
#include "trading/alerts.h"
#include "trading/bond_desk.h"
#include "trading/futures_desk.h"
#include "trading/options/station.h"
#include "trading/options_desk.h"

namespace tess::testing {

// The modal windows the game's routines open (reports, desks, dialogs); each is closed as soon as it comes up.
inline constexpr const char* kRulesWindows[] = {"FORM2",  "FORM4",  "FORM5",  "FORM6",  "FORM7",
                                                "FORM10", "FORM12", "FORM13", "FORM18", "FORM20",
                                                "FORM21", "FORM22", "FORM23", "FORM30", "FORM31",
                                                "FORM32"};

// The player's hands closing a window: the close box, then OK or Cancel.
inline void CloseAtOnce(platform::headless::FormDriver& d) {
  d.Close();
  for (int id : {1, 2})
    if (d.IsOpen() && d.Has(id) && d.Enabled(id)) d.Click(id);
}

// Runs `open`; a box or window the script did not foresee fails the test
// with what was being opened.
inline void Opening(const char* what, const std::function<void()>& open) {
  try {
    open();
  } catch (const platform::headless::ScriptFailure& f) {
    ADD_FAILURE() << "opening " << what << ": " << f.message;
  }
}

// Every box gets its default answer, every input box is cancelled and
// every such modal window is closed as soon as it comes up.
inline void CloseWhatComesUp(platform::headless::HeadlessUi& ui) {
  ui.AcceptAllBoxes();
  for (int i = 0; i < 40; ++i) ui.AnswerInput("", "");
  for (const char* name : kRulesWindows) ui.OnEveryForm(name, CloseAtOnce);
}

// In a running game where the human player 1 may trade everything and
// `company` (an industrial), `bank` and the bitcoin trust are active.
inline void OpenTheRulesWindows(GameState& g, platform::headless::HeadlessUi& ui, int32_t company, int32_t bank) {
  CloseWhatComesUp(ui);
  g.TickerHeld = "Y";  // no tick runs between the windows
  g.TradingLevel(1) = 1000;
  g.ST(kBitcoinTrust) = 1;
  g.IndNum(kBitcoinTrust) = 70;
  g.CorpName(kBitcoinTrust) = "Coin Trust";
  g.Sym(kBitcoinTrust) = "COIN";
  const auto select = [&g](int32_t n) {
    g.Selected = n;
    g.SelectedName = g.CorpName(n);
  };
  // The company menu offers what the company's kind has: a bank's loans,
  // a trust's coins, an industrial's commodities.
  for (int32_t n : {bank, kBitcoinTrust, company}) {
    select(n);
    g.PassVal1 = 1;
    Opening("the company information menu", [&] { ShowInfoSubmenu(g, 0); });
  }
  g.SelectedInd = g.IndNum(company);
  g.PassVal1 = 2;
  Opening("the industry and economy menu", [&] { ShowInfoSubmenu(g, 0); });
  Opening("the database search", [&] { ShowDBSearch(g, 0); });
  Opening("the report window", [&] {
    g.ReportLines(1) = "A report";
    g.ReportLines(2) = "@END";
    ShowReport(g);
  });
  Opening("the symbol entry box", [&] { ChangeSelectedCompany(g, 3); });
  select(company);
  Opening("the options desk", [&] { OptionsDesk(g, 0); });
  Opening("the options station", [&] { AdvancedStation(g, 0); });
  Opening("the strategies", [&] { StrategyDialog(g, 0); });
  Opening("the bond desk", [&] { BondDesk(g, 0); });
  Opening("the futures desk", [&] { FuturesDesk(g, 0); });
  Opening("the alert dialog", [&] { SetPriceAlert(g); });
}

// Before a game: the new-game questions (five players, two of them people)
// and the set-up dialog, where the look ends: the dialog cannot be
// cancelled, and the world it would build is not wanted here.
inline void OpenTheSetUp(GameState& g, platform::headless::HeadlessUi& ui) {
  static const std::string kSeen = "the set-up dialog came up";
  ui.AcceptAllBoxes();
  ui.AnswerBox("Number of Players?", platform::Answer::kYes);
  ui.OnForm("FORM5", [](platform::headless::FormDriver& f) {
    f.Type(310, "5");
    f.Click(1);
  });
  ui.AnswerInput("HUMAN players", "2");
  ui.OnForm("FORM6", [](platform::headless::FormDriver&) { throw platform::headless::ScriptFailure{kSeen}; });
  try {
    Getdata(g);
    ADD_FAILURE() << "the new-game questions ended before the set-up dialog";
  } catch (const platform::headless::ScriptFailure& f) {
    if (f.message != kSeen) ADD_FAILURE() << "opening the set-up: " << f.message;
  }
}

// The help viewer's contents, as `viewer` shows them.
inline void OpenTheHelpContents(ShownNames& shown, help::Viewer viewer) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  hp.platform.command_tail = dir.path();
  hp.ui.OnForm("FORM1", CloseAtOnce);
  Opening("the help contents", [&] { help::HelpViewerMain(hp.platform, viewer); });
  shown.AddEverythingBuilt(hp.ui);
}

// Every section of the help file `file` of the program folder, read as
// the viewer shows it: each name it gives is one the game shows.
inline void ExpectTheHelpNamesWhatIsShown(const ShownNames& shown, const std::string& file) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  const std::vector<std::string> lines = folder.ReadLines(file);
  for (const std::string& line : lines) {
    if (line.size() < 6 || line.compare(0, 2, "@I") != 0) continue;
    const std::string code = line.substr(0, 6) + "|" + line.substr(2, 4);
    for (const std::string& name : NamesInHelp(help::CollectTopic(lines, code)))
      EXPECT_TRUE(shown.Has(name)) << file << " " << code << " names \"" << name
                                   << "\", which no window, menu or input box of the game shows";
  }
}

// Every menu path a start text gives ("Settings / Reselect Currency") is a
// pop-up of the menus shown with an item of that very name; the text gives
// at least `least` of them.
inline void ExpectTheStartTextNamesMenuItems(const ShownNames& shown, const std::vector<std::string>& lines,
                                             std::size_t least) {
  std::string text;
  for (const std::string& line : lines) text += line;
  const std::vector<MenuPath> paths = MenuPathsIn(text);
  EXPECT_GE(paths.size(), least) << text;
  for (const MenuPath& path : paths)
    EXPECT_TRUE(shown.HasMenuItem(path.menu, path.item))
        << "the start text names \"" << path.menu << " / " << path.item << "\", which no menu shows: " << text;
}

}  // namespace tess::testing
