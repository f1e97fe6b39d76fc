// The advanced options station: up to eight option legs on the selected
// company (four put rows, four call rows) and a purchase of the stock itself,
// priced together and executed as one transaction; the closing of every
// option position the player holds on the company; and the automatic fill of
// the grid with one of fourteen classic strategies.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui_handles.h"
#include "shell/game_state.h"

namespace tess {

// Opens the station (FORM31) over `parent` for the current player and the
// Selected company and returns once it has closed. Refused with a notice
// when the option ledger is nearly full, no company is selected, the share
// price lies outside 10..1000 or the company is failing.
void AdvancedStation(GameState& g, platform::FormHandle parent);

// Empties every cell of the open station's grid, its stock cell and its
// status line.
void ClearStationGrid(GameState& g);

// Reads and checks the legs of the open station and prices them; mode 0
// reports the package's cost, mode 1 asks and executes it as one
// transaction.
void AdvancedOptions(GameState& g, int32_t mode);

// Closes every option position of the current player on the company (which
// must be the Selected one) at the current bid or asked price. 1 when closed,
// 0 when refused or declined.
int32_t CloseMyXOptions(GameState& g, int32_t company);

// One strategy of the automatic fill: the name it is reported by, the
// caption of its choice in the dialog, and its legs as groups of three
// fields joined by "|": grid row (1-4 puts, 5-8 calls, 9 the stock), "B" or
// "S", and the strike as a factor of the share price.
struct StrategyScript {
  const char* name;
  const char* caption;
  const char* script;
};
inline constexpr int kStrategyCount = 14;
const std::array<StrategyScript, kStrategyCount>& OptionStrategyScript();

// The strategy dialog (FORM32): leaves the chosen strategy 1..14 in
// PassVal1, 0 when none was chosen.
void StrategyDialog(GameState& g, platform::FormHandle parent);

// Asks for a strategy, its expiry and its number of contracts and posts its
// legs to the open station's grid. Returns the strategy's name, empty when
// nothing was posted.
std::string AutoOptCreate(GameState& g, int32_t company);

}  // namespace tess
