// The one game state.
//
// Every table and cell of the game lives here, allocated once when the state
// is made; routines take the state as their first argument. The program's own
// cells, kept from game to game, are the ProgramTables; every other folder's
// tables belong to the game in memory. Each folder
// declares its own tables (shell/shell_tables.h, market/market_tables.h, ...)
// and this struct composes them, so code reads the cells by their one name
// everywhere: g.COCNT, g.Cash(n), g.HoldCorp(k, n). A name declared by
// two folders does not compile, which keeps one thing from living twice.
//
// The tables headers hold data only, so the state sits with the shared
// services, below the game's rules and the windows that use it (layers.txt).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/call_recorder.h"
#include "core/entity_tables.h"
#include "core/errors.h"
#include "core/rng.h"
#include "engine/engine_tables.h"
#include "market/earnings_tables.h"
#include "market/economy_tables.h"
#include "market/market_tables.h"
#include "market/valuation_tables.h"
#include "platform/platform.h"
#include "reports/reports_tables.h"
#include "setup/setup_tables.h"
#include "shell/program_tables.h"
#include "shell/shell_tables.h"
#include "single/single_tables.h"
#include "trading/trading_tables.h"

namespace tess {

struct GameState : ProgramTables,
                   EntityTables,
                   ShellTables,
                   MarketTables,
                   ValuationTables,
                   EarningsTables,
                   EconomyTables,
                   SetupTables,
                   EngineTables,
                   TradingTables,
                   ReportsTables,
                   SingleTables {
  explicit GameState(platform::Platform& p) : plat(&p) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  platform::Platform* plat;
  Rng rng;
  // Where trapped run-time errors go: the game's error reporter, installed at
  // start. Unset, errors are dropped.
  std::function<void(GameState&, const ErrorReport&)> report_error;
  // Where least versions note their calls: installed by a test that watches
  // calls, none in play.
  CallRecorder* recorder = nullptr;

  platform::Ui& ui() { return *plat->ui; }
  platform::Files& files() { return plat->files; }
  platform::Clock& clock() { return *plat->clock; }
  platform::Printer& printer() { return *plat->printer; }
};

// Allocates a state on the heap; it is far too large for the stack. Out of
// line, so that the state's constructor is compiled once, not in every file.
std::unique_ptr<GameState> MakeGameState(platform::Platform& p);

// Notes a call of a least version into the installed recorder, if any.
template <typename... Args>
void RecordCall(GameState& g, std::string_view name, const Args&... args) {
  RecordCall(g.recorder, name, args...);
}

// Runs a routine's body under its error trap; errors go to the reporter.
inline bool Trap(GameState& g, const std::string& routine, const std::function<void()>& body,
                 const std::function<std::string()>& diagnostic = {},
                 const std::function<int32_t()>& entity = {}) {
  return Trap(
      routine, body,
      [&g](const ErrorReport& r) {
        if (g.report_error) g.report_error(g, r);
      },
      diagnostic, entity);
}

}  // namespace tess
