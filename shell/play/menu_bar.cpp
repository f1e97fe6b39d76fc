/*
 * Builds the main window's menu bar and runs the command behind a chosen item. AttachMainMenus
 * creates the four pop-ups from the current state and a MainMenuShape, which carries the
 * differences between the editions, and stores their handles in GameState. Later, MainMenuCommand
 * looks the item's id up in one fixed table and calls the handler under Guarded. An item therefore
 * needs both an AppendItem call in its builder and an entry in MenuHandlers.
 */
#include "shell/play/menu_bar.h"

#include <functional>
#include <map>

#include "setup/file_menu.h"
#include "shell/play/command_guard.h"
#include "shell/play/menu_state.h"
#include "shell/help.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/menu_commands.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int kPriceAlertItem = 674;

void AppendSetting(GameState& g, platform::MenuHandle m, int id) {
  // The item's setting is a pointer to member, so g.*item.setting reads the global value, not a
  // player's own copy. SettingItemFor throws for an id outside its table.
  const SettingItem& item = SettingItemFor(id);
  g.ui().AppendItem(m, id, SettingItemText(item, g.*item.setting));
}

platform::MenuHandle FileMenu(GameState& g) {
  auto& ui = g.ui();
  const platform::MenuHandle m = ui.NewMenu();
  ui.AppendItem(m, kMenuNewGame, "&New Game");
  ui.AppendItem(m, kMenuOpenGame, "&Open Saved Game");
  ui.AppendItem(m, kMenuSaveGame, "&Save Game");
  ui.AppendItem(m, kMenuSaveGameAs, "Save Game &As");
  ui.AppendSeparator(m);
  ui.AppendItem(m, kMenuExit, "E&xit   -   Alt+F4");
  return m;
}

platform::MenuHandle OptionsMenu(GameState& g, const MainMenuShape& shape) {
  auto& ui = g.ui();
  const platform::MenuHandle m = ui.NewMenu();
  ui.AppendItem(m, kMenuHighScore, "&High Score");
  ui.AppendItem(m, kMenuTailorix, "Tailorix Utilit&y", g.plat->ProgramExists("TAILORIX.EXE"));
  if (g.plat->ProgramExists(shape.other_program)) ui.AppendItem(m, shape.other_item, shape.other_text);
  ui.AppendItem(m, kMenuUpdates, "&Updates");
  return m;
}

platform::MenuHandle SettingsMenu(GameState& g, const MainMenuShape& shape) {
  // The player's own two settings must reach the globals before the loop below, because
  // AppendSetting builds the captions from the globals. The range test keeps PLAYER from indexing
  // the per-player tables when it names no player.
  if (g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers) {
    g.ExerciseSetting = g.ExerciseOpts(g.PLAYER);
    g.AutoSweepSetting = g.AutoSweep(g.PLAYER);
  }
  // A size of 0 counts as not yet set and becomes 2, which the caption below shows as "Small".
  if (g.ChartSize == 0) g.ChartSize = 2;
  auto& ui = g.ui();
  const platform::MenuHandle m = ui.NewMenu();
  ui.AppendItem(m, kMenuTickerSpeed, "Ticker &Speed:" + text::Str(g.TickerSpeed));
  ui.AppendItem(m, kMenuCurrency, CurrencyItemText(g, g.CurrencyCode));
  ui.AppendSeparator(m);
  for (int id : {kMenuSuppressPopups, kMenuSuppressEarnings, kMenuSuppressCashFlow, kMenuAutoSave,
                 kMenuExerciseOptions, kMenuAutoSweep})
    AppendSetting(g, m, id);
  ui.AppendItem(m, kMenuChartSize, std::string("Chart Si&ze: ") + (g.ChartSize == 1 ? "Large" : "Small"));
  ui.AppendItem(m, kMenuClearChartHistory, "Clear Chart &History of Selected Company");
  AppendSetting(g, m, kMenuAutoAdd);
  // The item depends on the shape, but its handler is in the table for both editions.
  if (shape.price_alert) ui.AppendItem(m, kPriceAlertItem, "Set &Price or Rate Alert (For stocks, etc.)");
  return m;
}

platform::MenuHandle HelpMenu(GameState& g) {
  auto& ui = g.ui();
  const platform::MenuHandle m = ui.NewMenu();
  ui.AppendItem(m, kMenuHelp, g.ProgTitle + " &HELP   -   F1");
  ui.AppendItem(m, kMenuAbout, "&About");
  return m;
}

const std::map<int, std::function<void(GameState&)>>& MenuHandlers() {
  // The table is built on the first call and kept for the life of the program, so the reference
  // returned stays valid. The handlers that need a further argument are wrapped in lambdas to fit
  // the common signature.
  static const std::map<int, std::function<void(GameState&)>> kHandlers = {
      {kMenuNewGame, NewGame},
      {kMenuOpenGame, OpenFile_Select},
      {kMenuSaveGame, [](GameState& g) { SaveGame(g, 0); }},
      {kMenuSaveGameAs, SaveGameAs},
      {kMenuExit, ExitGame},
      {kMenuHighScore, ShowHighScore},
      {kMenuTailorix, RunTailorix},
      {kMenuSingleScreen, SwitchEdition},
      {kMenuUpdates, OpenUpdatesPage},
      {kMenuTickerSpeed, SetTickerSpeed},
      {kMenuCurrency, ReselectCurrency},
      {kMenuSuppressPopups, ToggleSuppressPopups},
      {kMenuSuppressEarnings, ToggleSuppressEarnings},
      {kMenuSuppressCashFlow, ToggleSuppressCashFlow},
      {kMenuAutoSave, ToggleAutoSave},
      {kMenuExerciseOptions, ToggleExerciseOptions},
      {kMenuAutoSweep, ToggleAutoSweep},
      {kMenuChartSize, ToggleChartSize},
      {kMenuClearChartHistory, ClearChartHistory},
      {kMenuAutoAdd, ToggleAutoAdd},
      {kPriceAlertItem, PriceAlertBtn},
      {kMenuHelp, ShowHelp},
      {kMenuAbout, [](GameState& g) { ShowAbout(g, 1); }},
  };
  return kHandlers;
}

}  // namespace

void AttachMainMenus(GameState& g, platform::FormHandle form, const MainMenuShape& shape) {
  auto& ui = g.ui();
  g.hMenuBar = ui.NewMenu();
  g.hFileMenu = FileMenu(g);
  g.hOptionsMenu = OptionsMenu(g, shape);
  g.hSettingsMenu = SettingsMenu(g, shape);
  g.hHelpMenu = HelpMenu(g);
  ui.AppendPopup(g.hMenuBar, g.hFileMenu, "&File");
  ui.AppendPopup(g.hMenuBar, g.hOptionsMenu, shape.options_title);
  ui.AppendPopup(g.hMenuBar, g.hSettingsMenu, "&Settings");
  ui.AppendPopup(g.hMenuBar, g.hHelpMenu, "&Help");
  ui.AttachMenuBar(form, g.hMenuBar);
}

bool MainMenuCommand(GameState& g, int id, const std::string& routine) {
  const auto& handlers = MenuHandlers();
  const auto it = handlers.find(id);
  // An unknown id returns before Guarded is entered, so the caller can try it elsewhere. True
  // means that a handler was found, not that its command succeeded.
  if (it == handlers.end()) return false;
  Guarded(g, routine, [&] { it->second(g); });
  return true;
}

}  // namespace tess
