// FORM6, the set-up dialog of a new game: the players' names, the starting
// money (shown only), the game length and the difficulty level.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// Control ids of the set-up dialog.
enum SetupControl : int {
  kSetupOk = 1,
  kSetupHint = 314,
  kSetupLevelNote = 315,
  kSetupLevelLabel = 316,
  kSetupMoneyNote = 317,
  kSetupMoneyLabel = 318,
  kSetupLengthNote = 319,
  kSetupLengthLabel = 320,
  kSetupNamesTitle = 331,
  kSetupSeatLabel1 = 332,   // "Player 1:" .. 341 "Player 10:"
  kSetupNameBox1 = 342,     // the name boxes, 342 .. 351
  kSetupMoneyBox = 352,
  kSetupLengthBox = 354,
  kSetupLevelBox = 356,
};

// The "(Computer)" label of a seat; seat 2 has none (0).
int SetupComputerLabelId(int seat);

// The starting money as the dialog shows it, before its "K".
std::string SetupMoneyText(GameState& g);

// Builds the dialog and shows it modally until its OK has been accepted.
void SetupDialog(GameState& g, platform::FormHandle parent);

// The dialog's callback: help key, OK button; the close request is refused,
// since the new game needs the dialog's entries.
bool SetupDialogProc(GameState& g, platform::FormHandle form, const platform::Event& e);

// Checks the entries from the first seat on; a refused entry is explained and
// keeps the dialog open. Once all are valid, stores them, saves the settings
// and closes the dialog.
void SetupDialogOk(GameState& g, platform::FormHandle form);

}  // namespace tess
