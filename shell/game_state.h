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

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

// The tables of one game, listed once: the state is made of them and the
// program's own cells, and whatever copies, resets or puts back a game's
// tables (GameTables, setup/new_game.h) takes them from this list, so that
// a table added here is one of each.
template <typename... T>
struct TablesOfAGame : T... {
  // The list given to another template: F<T...>.
  template <template <typename...> class F>
  using Each = F<T...>;
};
using GameTableList = TablesOfAGame<EntityTables, ShellTables, MarketTables, ValuationTables, EarningsTables,
                                    EconomyTables, SetupTables, EngineTables, TradingTables, ReportsTables,
                                    SingleTables>;

struct GameState : ProgramTables, GameTableList {
  explicit GameState(platform::Platform& p) : plat(&p) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  platform::Platform* plat;
  Rng rng;
  // Where trapped run-time errors go: the game's error reporter, installed at
  // start. Unset, errors are dropped.
  std::function<void(GameState&, const ErrorReport&)> report_error;
  // How many errors the traps have caught so far, reported or dropped: work
  // that must not be taken as finished after an error tells by it whether
  // one came up meanwhile.
  uint64_t errors_caught = 0;
  // Where routines note their calls (core/call_recorder.h): installed by a
  // test that watches calls, none in play.
  CallRecorder* recorder = nullptr;
  // Called after every tick of a burst, when set: the soak checks the game
  // there, as it stands between two ticks, where a player may stop the
  // clock and save. None in play.
  std::function<void(const GameState&)> after_tick;

  platform::Ui& ui() { return *plat->ui; }
  platform::Files& files() { return plat->files; }
  platform::Clock& clock() { return *plat->clock; }
  platform::Printer& printer() { return *plat->printer; }
};

// Allocates a state on the heap; it is far too large for the stack. Out of
// line, so that the state's constructor is compiled once, not in every file.
std::unique_ptr<GameState> MakeGameState(platform::Platform& p);

// Notes a call into the installed recorder, if any.
template <typename... Args>
void RecordCall(GameState& g, std::string_view name, const Args&... args) {
  RecordCall(g.recorder, name, args...);
}

namespace trap {

// Hands a trapped error to the state's reporter; out of line, as errors are rare.
[[gnu::cold]] void Report(GameState& g, int number, std::string_view routine, std::string diagnostic,
                          int32_t entity);

template <typename T>
struct IsFunction : std::false_type {};
template <typename R, typename... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

// What an optional callable gives: nothing when none was passed (nullptr,
// or an empty std::function), else its result.
template <typename R, typename F>
R Call(F& f) {
  using D = std::decay_t<F>;
  if constexpr (std::is_null_pointer_v<D>) {
    return R{};
  } else if constexpr (IsFunction<D>::value) {
    return f ? R(f()) : R{};
  } else {
    return R(f());
  }
}

}  // namespace trap

// Runs a routine's body under its error trap; errors go to the reporter. A
// RuntimeError is reported with its number, std::bad_alloc as error 7,
// std::out_of_range as 9 and any other std::exception as 5, with the
// diagnostic and the entity that the optional callables give at that moment.
// Returns true when the body finished without error. A template rather than
// std::function parameters, so that routines called thousands of times a
// quarter pay for no wrapper and allocate nothing.
template <typename Body, typename Diagnostic = std::nullptr_t, typename Entity = std::nullptr_t>
bool Trap(GameState& g, std::string_view routine, Body&& body, Diagnostic&& diagnostic = nullptr,
          Entity&& entity = nullptr) {
  int number = 0;
  try {
    body();
    return true;
  } catch (...) {
    number = ErrorNumberOf(std::current_exception());  // other kinds propagate from there
  }
  std::string text = trap::Call<std::string>(diagnostic);
  const auto n = trap::Call<int32_t>(entity);
  trap::Report(g, number, routine, std::move(text), n);
  return false;
}

}  // namespace tess
