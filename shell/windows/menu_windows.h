// What the separate windows share: refusing without a game, one menu window
// at a time, building a window from framed menu labels, running it in a loop
// that serves every window of the program, and letting a little time pass
// after a command (shell/play/shared_buttons.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui.h"
#include "shell/form_utils.h"
#include "shell/game_state.h"
#include "shell/play/shared_buttons.h"

namespace tess {

// Shows `refusal` and answers true when no game is in memory.
bool RefusedWithoutGame(GameState& g, const std::string& refusal);


// Ends the research, trading, miscellaneous and account windows and clears
// their open flags: only one of them exists at a time.
void DestroyMenuWindows(GameState& g);

// A bordered, centred pop-up window without a title bar on a black ground.
platform::FormHandle NewMenuWindow(GameState& g, const char* name, const std::string& caption, int w,
                                   int h);
// A window with a title bar and a close box at x, y on a black ground.
platform::FormHandle NewToolWindow(GameState& g, const char* name, const std::string& caption, int x,
                                   int y, int w, int h);

// The window's title frame, black on yellow.
void AddTitleFrame(GameState& g, platform::FormHandle f, int id, const std::string& text, int x, int y,
                   int w, int h);
// A framed, centred label that reports clicks, black on cyan.
void AddMenuLabel(GameState& g, platform::FormHandle f, int id, const std::string& text, int x, int y,
                  int w, int h, int font = 0);
// The default push button 1 "CL&OSE" with its tooltip.
void AddCloseButton(GameState& g, platform::FormHandle f, int x, int y, int w, int h);

// Shows the window and pumps messages for every window of the program until
// it has been destroyed. Nothing else is disabled meanwhile.
void RunSeparateWindow(GameState& g, platform::FormHandle f);

// The window's click handlers by control id; a callback built from them runs
// a handler on a click only, and shows the main window on a close request.
using ClickHandlers = std::function<bool(int id)>;
platform::FormCallback SeparateWindowProc(GameState& g, ClickHandlers clicks);

// Hides the window while `screen` runs and shows it again afterwards, unless
// it was destroyed meanwhile.
void HiddenWhile(GameState& g, const char* name, const std::function<void()>& screen);

// Opens a menu window: the other menu windows and the pop-ups go, the main
// window hides, the window `build` makes runs with `open_flag` 1 until it is
// destroyed, then the ticker pauses a second and the main window shows.
void OpenMenuWindow(GameState& g, int32_t& open_flag, const std::function<platform::FormHandle()>& build);

// The end of every separate window's run: a one-second ticker pause and the
// main window shown.
void AfterSeparateWindow(GameState& g);

// The company caption of the research window: the symbol, or the name when
// it is shorter than `max_name` characters; "XYZ" without a selected
// company. Ampersands are doubled so that they show.
std::string CompanyCaption(GameState& g, std::size_t max_name);

}  // namespace tess
