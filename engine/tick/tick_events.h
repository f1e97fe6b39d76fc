// The tick's event dispatcher: the schedule of steps it runs before the
// entity's quarterly turn, and the small world updates it makes itself.
#pragma once

#include "shell/game_state.h"

namespace tess {

// One line of the schedule: the step, and whether it runs on this tick.
// Rows are tested in order, each just before it would run, so a step sees
// what the steps before it in the same tick have done.
struct TickRow {
  const char* name;
  bool (*due)(GameState&);
  void (*run)(GameState&);
};

// Hands every row that is due to `runner`, in the schedule's order.
// TickEvents' runner runs the row's step; a test may watch instead.
using TickRunner = void (*)(GameState&, const TickRow&);
void DispatchTickRows(GameState& g, TickRunner runner);

// The updates the dispatcher makes itself.
// At COCNT 999, outside multi-year scenarios: industry growth drifts
// toward its base, and in long games the base erodes.
void GrowthDrift(GameState& g);
// Keeps one small company marked in TakeoverTarget.
void PickTarget(GameState& g);
// A corporate stake above 100 % is cut to what the other holders leave.
void CapCorporateStakes(GameState& g);
// Now and then re-prices the selected company, the last one and a
// watch-list row.
void RefreshQuotes(GameState& g);
// The holding company at COCNT may liquidate, cut its dividend, or absorb a
// wholly owned holding company.
void HoldingCompanyStep(GameState& g);
// Raises MaxBondIssue once a quarter from the fifth game year.
void BondIssueCeiling(GameState& g);
// The labour-unrest headline, from the wall clock's seconds.
void LabourHeadline(GameState& g);
// The company at COCNT fights back against the human player who is short it.
void ShortedCompanyResponse(GameState& g);
// Takes a seeded spin-off up as a rumour, and on the subsidiary's tick
// carries the spin-off out.
void SpinOffRumour(GameState& g);

}  // namespace tess
