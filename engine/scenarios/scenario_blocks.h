// The blocks of the new-year scenarios that NewYrScen draws. A block tests
// its preconditions, changes the world, writes its headline and fills the
// news lines of its report; it leaves a line count and an effect code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// One scenario in the making, local to one draw.
struct ScenarioRun {
  int32_t n = 0;           // the scenario number, 1..103
  int32_t code = 0;        // the effect code for the new year
  // 0: no report and the code is dropped; -1: no report, the code stands;
  // above 0: a report of that many lines plus three.
  int32_t line_count = 0;
  std::array<std::string, 101> lines{};  // news lines 1..100

  std::string& Line(int32_t i) { return lines.at(static_cast<size_t>(i)); }
};

// The scenario's output: posts a pending headline, drops the effect code
// of a block that names no line count, and shows the news lines of a block
// that filled them in the report window (printable), with the main window
// out of sight meanwhile; the ticker then pauses 2 seconds.
void ShowScenarioNews(GameState& g, ScenarioRun& s);
// Nothing of the scenario happened: it may be drawn again in a later year.
void PutBack(GameState& g, ScenarioRun& s);
// A number joined into a text: a leading blank when it is not negative.
std::string NumText(double v);
// Arms the mortgage crisis with probability p while no storyline runs.
void MortgageTrigger(GameState& g, double p);

// Every active corporation of `country` (0..52) loses management, cash and
// market value; a company with large working capital loses part of it too.
void CountryCrisis(GameState& g, int32_t& country);

// The catalogue, one routine per family; each returns false when n is not
// one of its numbers.
bool TaxScenarios(GameState& g, ScenarioRun& s);
bool WarScenarios(GameState& g, ScenarioRun& s);
bool MarketScenarios(GameState& g, ScenarioRun& s);
bool EnergyScenarios(GameState& g, ScenarioRun& s);
bool TradeWarScenario(GameState& g, ScenarioRun& s);
bool LawsuitScenarios(GameState& g, ScenarioRun& s);
bool OddNewsScenarios(GameState& g, ScenarioRun& s);

}  // namespace tess
