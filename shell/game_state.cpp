#include "shell/game_state.h"

namespace tess {

std::unique_ptr<GameState> MakeGameState(platform::Platform& p) {
  return std::make_unique<GameState>(p);
}

}  // namespace tess
