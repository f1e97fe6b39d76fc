// What soak checks after every quarter of a game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::soak {

struct Fault {
  std::string kind;    // what went wrong, e.g. "not finite"
  int32_t entity = 0;  // the entity concerned; 0 for the market as a whole
  std::string detail;  // the cell or the report, as text
};

// Cells of money, price or shares that are NaN or infinite; share counts
// below zero; holdings below zero or above the held company's shares.
std::vector<Fault> CheckState(const GameState& g);

// One fault for each error report and for each box or notice, among those
// given, in which the game tells of an error: an anomalous value, or any
// text with the word "error" ("Stock Index error in UpdateAll").
std::vector<Fault> CheckReports(const std::vector<ErrorReport>& errors,
                                const std::vector<std::string>& box_texts);

// The rules a saved game's reader holds the file to, on the game in memory,
// so that a state a player could save and not open again is a fault where
// it arises. The cells' agreement among themselves, as the reader checks it
// once it has read the whole file: at most one fault ("cells disagree"),
// the first disagreement.
std::vector<Fault> CheckCellsAgree(const GameState& g);
// Each cell's range and each ledger record's fields, as the reader's walk
// checks them: a fault ("cell out of range") for each cell outside, or, for
// an amount of a held range, which the next save would hold at its end,
// `kAmountPastItsEnd`: no game played from a sound start gets there. The
// game is left as it was.
inline constexpr const char* kAmountPastItsEnd = "amount past its end";
std::vector<Fault> CheckCellRanges(GameState& g);

// Counts the ticks of the game's bursts while it lives and, when asked to
// `check`, checks the cells' agreement after every one. A disagreement is a fault at the first tick it is met, with that
// tick in its text, and again only once it has changed or gone and come
// back, so that a state lasting many ticks is told once.
class TickWatch {
 public:
  TickWatch(GameState& g, bool check);
  ~TickWatch();
  TickWatch(const TickWatch&) = delete;
  TickWatch& operator=(const TickWatch&) = delete;

  // The ticks run so far.
  long ticks() const { return ticks_; }
  // Checks the cells as they stand now, as after a tick, without counting
  // one: a game opened to be played on has played the Open command's tick
  // before a watch could be set on it.
  void CheckNow() { Look(g_); }
  // The faults found since the last call.
  std::vector<Fault> Take();

 private:
  void Tick(const GameState& g);
  void Look(const GameState& g);

  GameState& g_;
  bool check_;
  long ticks_ = 0;
  std::string last_;  // the last tick's disagreement, "" for none
  std::vector<Fault> found_;
};

}  // namespace tess::soak
