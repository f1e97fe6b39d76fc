// trader, the single-screen edition of the game.
#include "platform/wx/wx_main.h"
#include "shell/game_state.h"
#include "single/trader_start.h"

int main(int argc, char** argv) {
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform& p) {
    auto g = tess::MakeGameState(p);
    tess::TraderMain(*g);
    return 0;
  });
}
