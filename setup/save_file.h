// The saved-game record file: the whole state of a running game written to
// the work file OLDGAME.DAT and read back, field for field in one order.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// Writes one record with GameNum into LASTGAME.DAT, flushed to disk before
// it replaces the old one, as a slot is: a crash after a save leaves the
// number of the game saved or the one before, never an empty file.
void WriteLastGame(GameState& g);

// The game number LASTGAME.DAT's bytes hold, as WriteLastGame writes it: one
// whole number on a line of its own, ended by its line end. 0 when they
// hold none (an empty, cut or binary file), which the Open command takes as
// no last game: the file only spares the player typing the number.
int32_t LastGameNumber(const std::string& bytes);

namespace save {

// What a damaged file's notice says when the file's cells disagree among
// themselves (each in its range), before the disagreement itself: "the
// saved game GAME01.DAT is damaged: its entries disagree with each other:
// turn order 0 (the players' records)".
inline constexpr const char* kCellsDisagree = "its entries disagree with each other: ";

// A cell that keeps a game from opening once saved: the part of the file (as
// a damaged file's notice names it), the entity, the cell, its value and
// the range it lies outside. A cell of the walk is named by the line of the
// walk that writes and reads it and its field on the record there; a cell
// the checks after the walk refuse, or a ledger record's field, by the
// check's own words, which hold the value.
struct CellFault {
  std::string section;
  int32_t entity = 0;
  std::string cell;
  std::string value;  // empty when `cell` holds it
  std::string range;  // likewise
  // An amount of a held range (or a text kept by its newest characters),
  // which the next save brings back to its end rather than refusing.
  bool held = false;
  // "the companies, entity 881: setup/save_sections.cpp:312 field 1 = 72,
  // outside 70..71".
  std::string Text() const;
};

// The checks a read runs once it has walked a whole file, run on the game
// in memory as a save would write it (a share price past its top is saved
// at the top): the first disagreement among its cells (a takeover target
// that has left the game, two players on one turn), or none. A game that
// holds one is saved into a file that does not open.
std::optional<CellFault> CellsDisagree(const GameState& g);

// The walk's range of every cell, and the field checks of every ledger
// record, on the game in memory as a save would write it (its holdings
// packed, shorts and futures marked), writing no file: every cell the
// reader would refuse, and (`held`) every amount past its end that the save
// would hold there, share prices among them. The game is put back as it was.
std::vector<CellFault> CellsOutOfRange(GameState& g);

}  // namespace save

}  // namespace tess
