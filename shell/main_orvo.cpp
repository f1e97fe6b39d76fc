// Orvo, the multi-screen edition of the game.
#include "shell/game_state.h"
#include "platform/wx/wx_main.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform& p) {
    auto g = tess::MakeGameState(p);
    tess::ProgramMain(*g);
    return 0;
  });
}
