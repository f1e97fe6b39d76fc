// Company selection: what a typed entry names, and how a picked company
// becomes the selected company with every main-window field that follows it.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Resolves a typed entry (a stock symbol, an entity number or a player's
// number) into PendingPick, SymText and InputText, with the refusal notices
// of entries that may not be selected; selects nothing itself. Returns 0.
int32_t FindSym(GameState& g, const std::string& entry);

// Makes PendingPick the selected company, unless it is 0 or selected already.
void SymChanged(GameState& g);

// Mode 3 asks for a symbol in the symbol entry box, mode 2 lists the player's
// own companies to pick from, a negative mode -n looks at player n (after the
// game, that player's final situation); any other mode only refreshes.
void ChangeSelectedCompany(GameState& g, int32_t mode);

// A report asked for without a company: shows `notice`, closes the pop-ups
// and opens the symbol entry; with the ticker stopped, and the quarter not
// about to close, 5 ticks pass silently. Returns the company then selected
// (with SelectedName set), or 0 when none is.
int32_t AskForCompany(GameState& g, std::string notice);

}  // namespace tess
