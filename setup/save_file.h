// The saved-game record file: the whole state of a running game written to
// the work file OLDGAME.DAT and read back, field for field in one order.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// The work file's name in the program folder.
inline constexpr const char* kWorkFile = "OLDGAME.DAT";
inline constexpr const char* kLastGameFile = "LASTGAME.DAT";

// Compacts the holdings, settles shorts and futures, flips SaveToggle and
// writes the game into PathSpec + file, then GameNum into LASTGAME.DAT, both
// as scratch files not flushed to disk: a save makes the slot file from the
// first and flushes that, and a crash that loses the second only loses which
// game was played last.
// Returns false, with the error reported and neither file changed, when the
// write fails; the report names the file as `shown_as` (the slot the player
// chose) when given, and names no entity once the game has been walked.
bool WriteAll(GameState& g, const std::string& file, const std::string& shown_as = {});

// Reads the game from PathSpec + file into the game state. A file of a
// version below 1 is refused with a box; any other failure is reported,
// naming the file as `shown_as` (the slot the player chose) when given.
// Either way NoGame becomes "Y", the main window is closed and the result is
// false; cells read before the failure keep what was read.
bool ReadAll(GameState& g, const std::string& file, const std::string& shown_as = {});

// Writes one record with GameNum into LASTGAME.DAT.
void WriteLastGame(GameState& g);

}  // namespace tess
