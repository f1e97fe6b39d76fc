// The saved-game record file: the whole state of a running game written to
// the work file OLDGAME.DAT and read back, field for field in one order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/split_index.h"
#include "shell/game_state.h"

namespace tess {

// The work file's name in the program folder.
inline constexpr const char* kWorkFile = "OLDGAME.DAT";
inline constexpr const char* kLastGameFile = "LASTGAME.DAT";

// Writes the game into PathSpec + file as a scratch file (a save makes the
// slot file from it and flushes that), with its holdings and ledgers
// compacted and its shorts and futures marked as the file keeps them, and
// flips SaveToggle: no other cell of the game changes. Every value is
// written so that the reader takes it back inside its range; a game holding
// a cell the reader would refuse (outside its range, not finite, cells that
// disagree) is not written: the player is told in a box naming the cell
// and its value, and the result is false with the file untouched. Returns
// false too, with the error reported and the file unchanged, when the
// write fails; the box and the report name the file as `shown_as` (the slot
// the player chose) when given, and the report names no entity once the
// game has been walked.
bool WriteAll(GameState& g, const std::string& file, const std::string& shown_as = {});

// Reads the game from PathSpec + file into the game state. A file of a
// version below 1 is refused with a box; any other failure is reported,
// naming the file as `shown_as` (the slot the player chose) when given.
// Either way NoGame becomes "Y", the main window is closed and the result is
// false; cells read before the failure keep what was read.
bool ReadAll(GameState& g, const std::string& file, const std::string& shown_as = {});

// Writes one record with GameNum into LASTGAME.DAT, flushed to disk before
// it replaces the old one, as a slot is: a crash after a save leaves the
// number of the game saved or the one before, never an empty file. A save
// writes it once its slot is in place, so that it never names a slot that
// does not hold the game it names.
void WriteLastGame(GameState& g);

// The rule of play that keeps every amount of the game inside what a saved
// game holds, run at the end of each pass over the entities whether or not
// the game is saved there: an amount play carried past an end of its held
// range (a balance at the top earning interest, a price following its
// target, a ledger record's amount) is set to that end, a share price past
// the top through the company's market value, and the ticker's line keeps
// its newest characters, and the stock index, which its members' value has
// carried out of the band the screen's refresh takes as sound, is split back
// into it (each split told, `kTold`, or not). A value that is not finite
// stays, for a save to refuse.
void HoldAmountsAtTheirEnds(GameState& g, IndexSplits splits);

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

// What a cell's number counts, for a player to read it: a plain number,
// money of the game's currency (a price), or an amount of the entity the
// cell belongs to, a player's in the currency and a corporation's in
// millions of it, or millions whoever it belongs to (a merger offer); or a
// percentage (a bond's price, % of its face).
enum class Worth { kNumber, kMoney, kHolderMoney, kMillions, kPercent };

// Whether a cell's name is a singular or a plural noun, which the box's
// verb agrees with: "the dividend ... is", "the demand deposits ... are".
enum class Noun { kOne, kMany };

// A cell as a player knows it: "cash and short margin", "dividend"; of
// industry `industry` when not 0 (an industry's record is no entity's).
struct CellName {
  const char* what = nullptr;
  Worth worth = Worth::kNumber;
  Noun noun = Noun::kOne;
  int32_t industry = 0;
};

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
  // For the player's box: the cell's name, and its number and range as
  // numbers (`numeric`), or for a text too long its length and longest.
  CellName name;
  bool numeric = false;
  long double number = 0, lo = 0, hi = 0;
  std::size_t length = 0;  // of a text longer than `hi` characters
  // "the companies, entity 881: setup/save_sections.cpp:312 field 1 = 72,
  // outside 70..71".
  std::string Text() const;
};

// The fault in a player's words, for the box that refuses a save: the cell
// by its name and its entity's, its value and range in the game's money
// ("the cash and short margin of player 2 (Ann) is -1,000,000,000,500,
// outside -1,000,000,000,000 to 1,000,000,000,000"), or the part of the
// game and the rule broken; never a place in the program.
std::string InPlayersWords(const GameState& g, const CellFault& fault);

// The checks a read runs once it has walked a whole file, run on the game
// in memory (a share price past its top and an index past its band pass:
// the next hold brings them back): the first disagreement among its cells (a takeover
// target that has left the game, two players on one turn), or none. A game
// that holds one cannot be saved.
std::optional<CellFault> CellsDisagree(const GameState& g);
// The same checks as a read runs them on the game a save writes, a share
// price past its top and an index past its band refused too.
std::optional<CellFault> CellsDisagreeInFile(const GameState& g);

// The walk's range of every cell, and the field checks of every ledger
// record, on the game in memory as a save would write it (its holdings
// packed, shorts and futures marked), writing no file: every cell the
// reader would refuse, and (`held`) every amount past its end that the
// hold at the pass's end (HoldAmountsAtTheirEnds) brings back, share prices
// and the index level among them; a save before that hold refuses the game. The game is put
// back as it was.
std::vector<CellFault> CellsOutOfRange(GameState& g);

// Brings the game into the form a save records it in, which the save itself
// makes only on the game it puts back: the holdings and ledgers compacted,
// shorts and futures marked. A test compares a reopened game with it.
void PrepareAsSaved(GameState& g);

}  // namespace save

}  // namespace tess
