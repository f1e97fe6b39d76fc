/*
 * Builds the state on the heap and passes trapped errors to the installed reporter.
 */
#include "shell/game_state.h"

namespace tess {

std::unique_ptr<GameState> MakeGameState(platform::Platform& p) {
  return std::make_unique<GameState>(p);
}

namespace trap {

void Report(GameState& g, int number, std::string_view routine, std::string diagnostic, int32_t entity) {
  // Counted before the reporter check, so that a dropped error still shows.
  ++g.errors_caught;
  if (!g.report_error) return;
  ErrorReport r;
  r.number = number;
  r.routine = std::string(routine);
  r.diagnostic = std::move(diagnostic);
  r.entity = entity;
  g.report_error(g, r);
}

}  // namespace trap

}  // namespace tess
