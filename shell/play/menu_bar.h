// The menu bar of either edition's main window: File, Game Options,
// Settings and Help, and the commands behind their items.
#pragma once

#include <string>

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// What tells the two editions' menus apart.
struct MainMenuShape {
  const char* options_title;   // the Game Options pop-up's title
  const char* other_program;   // the other edition's program file
  int other_item;              // the item that switches to it
  const char* other_text;      // and its text
  bool price_alert;            // the Settings menu ends with the price alert item
};

inline constexpr MainMenuShape kMultiScreenMenus = {"Game &Options", "ZAVEZE.EXE", 657,
                                                    "&Single Screen Version", false};

// Builds the four pop-ups with their items as the settings stand, keeps
// their handles in the state and attaches the bar to `form`. The other
// edition's item is there only when its program is in the program folder;
// the Tailorix item is greyed without its program.
void AttachMainMenus(GameState& g, platform::FormHandle form, const MainMenuShape& shape);

// Runs the command of menu item `id` under the error trap of `routine`;
// false when no item has that id.
bool MainMenuCommand(GameState& g, int id, const std::string& routine);

}  // namespace tess
