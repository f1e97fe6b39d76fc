// The symbol entry box FORM5: a stock symbol to select a company, the number
// of players of a new game, or the credit information of the selected company.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Control ids of FORM5.
enum SymbolBoxControl : int {
  kInBoxOk = 1,
  kInBoxCancel = 2,
  kInBoxPrompt = 306,
  kInBoxText = 308,
  kInBoxEntry = 310,
  kInBoxLookUp = 312,
};

// Shows box `code` (1 credit information, 2 number of players, 3 stock
// symbol) with the texts InfoText1..3 and waits for the answer in DlgResult
// ("Cancel" when cancelled). Unless ModeWord is "CHANGESYM" or "GETDATA" the
// box counts as code + 2 afterwards. Code 2 stores NumPlayers; code 3
// selects the company entered. Returns 0.
int32_t InBox(GameState& g, int32_t code);

}  // namespace tess
