/*
 * Keeps the main window's menus, "Select Last" button and stock label text in step with the game.
 * One table ties each on/off setting to its menu item, its global value and the players' own
 * copies; the label and lookup functions all work from it. SetFileMenuState switches items by
 * whether a game is loaded and hands a finished game on to SetGameOverMenus.
 */
#include "shell/play/menu_state.h"

#include <stdexcept>

#include "platform/ui.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::FormHandle;

constexpr SettingItem kSettingItems[] = {
    {kMenuSuppressPopups, "Suppress P&opups: ", false, &ProgramTables::SuppressPopupSetting,
     &ShellTables::SuppressPopups},
    {kMenuSuppressEarnings, "Suppress &Earn Rept.: ", false, &ProgramTables::SuppressEarnSetting,
     &ShellTables::SuppressEarnRept},
    {kMenuSuppressCashFlow, "Suppress Cash Flow &Warnings: ", false, &ProgramTables::SuppressCashSetting,
     &ShellTables::SuppressCashWarn},
    {kMenuAutoSave, "AutoSa&ve is: ", false, &ProgramTables::AutoSaveSetting, &ShellTables::AutoSave},
    {kMenuExerciseOptions, "E&xercise Options? ", true, &ProgramTables::ExerciseSetting,
     &ShellTables::ExerciseOpts},
    {kMenuAutoSweep, "AutoSweep Cash to &Margin Acct.? ", true, &ProgramTables::AutoSweepSetting,
     &ShellTables::AutoSweep},
    {kMenuAutoAdd, "&AutoAdd To Watch List is: ", false, &ProgramTables::AutoAddSetting,
     &ShellTables::AutoAdd},
};

}  // namespace

std::string StockLabelText(const std::string& selected_name) {
  if (selected_name.empty()) return " (No Stock Selected)";
  // A single "&" in a label marks the next letter as a shortcut, so it is doubled to be shown:
  // "A&B" becomes "A&&B".
  return " Stock:  " + text::Replace(selected_name, "&", "&&");
}

void SetFileMenuState(GameState& g) {
  // When DeskCall returns true, the menu work below is skipped.
  if (DeskCall(g, g.desk.DeskFileMenu)) return;
  auto& ui = g.ui();
  const FormHandle f = g.hForm1;
  const bool loaded = g.GameLoaded == 1;
  if (loaded) ui.SetMenuText(f, kMenuNewGame, "&Restart Game");
  ui.EnableMenuItem(f, kMenuNewGame, true);
  ui.EnableMenuItem(f, kMenuOpenGame, !loaded);
  for (int id : {kMenuSaveGame, kMenuSaveGameAs, kMenuAutoSweep, kMenuClearChartHistory})
    ui.EnableMenuItem(f, id, loaded);
  // Must come last, because the loop above has just enabled the two save items that a finished
  // game greys.
  if (loaded && g.NoGame == "Y") SetGameOverMenus(g);
}

void SetGameOverMenus(GameState& g) {
  auto& ui = g.ui();
  const FormHandle f = g.hForm1;
  ui.SetMenuText(f, kMenuNewGame, "&Restart Game");
  ui.EnableMenuItem(f, kMenuNewGame, true);
  for (int id : {kMenuSaveGame, kMenuSaveGameAs, kMenuAutoSave}) ui.EnableMenuItem(f, id, false);
  // AutoAddHeld remembers that the setting was on before it is cleared. A second call finds 0 and
  // leaves the remembered 1 alone.
  if (g.AutoAddSetting != 0) g.AutoAddHeld = 1;
  g.AutoAddSetting = 0;
}

void SelectLastLabel(GameState& g, int32_t entity) {
  if (!IsCorp(entity)) return;
  g.LastCorp = entity;
  std::string word = "Last";
  if (g.ST(entity) == 1) {
    g.ui().Enable(g.hForm1, kSelectLastButton, true);
    word = g.Sym(entity);
  } else {
    // An inactive company is forgotten, and the caption falls back to "Se&lect Last"; an active
    // one shows its symbol, as in "Se&lect ABC".
    g.LastCorp = 0;
  }
  g.ui().SetText(g.hForm1, kSelectLastButton, "Se&lect " + word);
}

void OptionsMenuLabels(GameState& g) {
  const int32_t p = g.PLAYER;
  // For a computer player the globals and captions stay as they were. The test against kMaxPlayers
  // keeps p within the per-player tables.
  if (p < 1 || p > g.NumPlayers || p > kMaxPlayers || g.IsComputer(p) != 0) return;
  for (const SettingItem& item : SettingItems()) {
    // The member pointer picks the player table and (p) the entry in it; the brackets are needed
    // because a call binds tighter than ".*".
    const int32_t own = (g.*item.own)(p);
    g.*item.setting = own;
    g.ui().SetMenuText(g.hForm1, item.id, SettingItemText(item, own));
  }
}

std::span<const SettingItem> SettingItems() { return kSettingItems; }

const SettingItem& SettingItemFor(int id) {
  for (const SettingItem& item : kSettingItems)
    if (item.id == id) return item;
  throw std::logic_error("no setting item " + std::to_string(id));
}

std::string SettingItemText(const SettingItem& item, int32_t value) {
  const bool on = value == 1;
  return item.stem + std::string(item.yes_no ? (on ? "Yes" : "No") : (on ? "On" : "Off"));
}
}  // namespace tess
