// The reload check: a played game saved, opened in a program started
// afresh and saved again gives the same file, so that what a player saves is
// the game they get back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "soak/shipped_game.h"
#include "soak/soak_checks.h"

namespace tess::soak {

// A cell of the saved game whose value the Open command sets anew on
// purpose, so that a save and the save of its reload may differ there: the
// cell, why, and where it lies: the line (the first is 1, the slot file's
// "@EC" line not counted; 0 for the cryptocurrency record, the last line
// before the names table) and the field on that line (the first is 1).
struct Recomputed {
  const char* cell;
  const char* why;
  int32_t line;
  int32_t field;
};

// Every such cell.
const std::vector<Recomputed>& RecomputedOnLoad();

// Saves `game` as the File menu's Save does, opens the slot in a program
// started afresh in a folder with `data_dir`'s world files (as Open Saved
// Game does: a fresh world, then the file, settled but not yet played on)
// and writes the loaded game into its slot there as it stands. The second
// write leaves out the Save command's valuation of the banks: that draws on
// the random generator and works from the file's 15-digit figures, so it is
// the Save at work, not the load. The two slot files are compared line by
// line: one fault when they differ outside RecomputedOnLoad (naming the
// first such line, both texts and how many more differ), one for each error
// the reloading program reports, one when the save does not load. Errors of
// the first save go to the game's own list. The game is put back as it was
// before its save (which compacts the holdings and settles shorts and
// futures), so the check does not change how it goes on.
std::vector<Fault> CheckReload(ShippedGame& game, const std::string& data_dir);

// The faults of comparing two slot files' lines (with their "@EC" line):
// `again` written by `g`, the game loaded from `saved`.
std::vector<Fault> CompareSaves(GameState& g, const std::vector<std::string>& saved,
                                const std::vector<std::string>& again);

}  // namespace tess::soak
