#include "shell/game_state.h"

#include "shell/trap_count.h"

namespace tess {

std::unique_ptr<GameState> MakeGameState(platform::Platform& p) {
  return std::make_unique<GameState>(p);
}

namespace trap {

namespace {
uint64_t trapped_errors = 0;
}  // namespace

uint64_t Caught() { return trapped_errors; }

void Report(GameState& g, int number, std::string_view routine, std::string diagnostic, int32_t entity) {
  ++trapped_errors;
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
