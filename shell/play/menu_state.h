// What the game keeps up to date on the main window beyond its figures: the
// File and Settings menus, the "Select Last" button and the stock label.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shell/game_state.h"
#include "shell/main_ids.h"

namespace tess {

// A Settings menu item that shows an on/off setting of the game, of which
// every human player keeps an own copy.
struct SettingItem {
  int id;
  const char* stem;  // the label before "On"/"Off" or "Yes"/"No"
  bool yes_no;
  int32_t ProgramTables::*setting;
  Table<int32_t> ShellTables::*own;
};
// The seven of them. The window builder, the copy of a player's own settings
// and the toggles all take their labels from this one table.
std::span<const SettingItem> SettingItems();
// The entry of the table for a menu item id; it must be one of the seven.
const SettingItem& SettingItemFor(int id);
// The label for the setting's value (1 on, anything else off):
// "Suppress P&opups: On", "E&xercise Options? No".
std::string SettingItemText(const SettingItem& item, int32_t value);

// Brings the File and Settings items in step with whether a game is loaded.
void SetFileMenuState(GameState& g);
// Greys what a finished game cannot do.
void SetGameOverMenus(GameState& g);
// Offers `entity` on the "Select Last" button (entities above 10 only).
void SelectLastLabel(GameState& g, int32_t entity);
// Copies the current human player's own settings into the global ones and
// into the Settings menu.
void OptionsMenuLabels(GameState& g);

// The seven settings toggles of the Settings menu: each flips its setting and
// the current player's own copy, stores the settings, rewrites its menu item
// and explains the change.
void ToggleSuppressPopups(GameState& g);
void ToggleSuppressEarnings(GameState& g);
void ToggleSuppressCashFlow(GameState& g);
void ToggleAutoSave(GameState& g);
void ToggleExerciseOptions(GameState& g);
void ToggleAutoSweep(GameState& g);
void ToggleAutoAdd(GameState& g);

// The stock label's text for the selected company's name.
std::string StockLabelText(const std::string& selected_name);

}  // namespace tess
