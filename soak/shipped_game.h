// A new game on the shipped world, generated headless through the scripted
// set-up dialog in a temporary program folder, from a fixed seed: the
// starting point of soak runs, replay tests and benchmarks of whole games.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/game_state.h"

namespace tess::soak {

// A silent fast-forward of `ticks`, as a player's command runs it. The turn
// is not ended: with no human left the rotation would end the game.
void FastForward(GameState& g, int32_t ticks);

struct GameSpec {
  int32_t players = 10;
  int32_t humans = 1;
  int32_t years = 30;
  uint32_t seed = 7;
  // The currency code of the game (a row of the currency table), at its
  // default rate.
  std::string currency = "USA";
};

class ShippedGame {
 public:
  // Copies the world data, company-name and news-item files from
  // `data_dir` (ending with "/") and generates the game; generated() tells
  // whether it began. Every report window that comes up is closed.
  ShippedGame(const std::string& data_dir, const GameSpec& spec);

  // A program started afresh in a folder with those files: the company
  // names read as start-up reads them, and no game yet.
  explicit ShippedGame(const std::string& data_dir);

  // The program folder of this game, a state that has not started a game in
  // it yet, and what a freshly started program has in its own cells.
  ShippedGame();
  static void Prepare(GameState& s, const std::string& folder);

  // Generates a new game of `spec` in this state, as File / New Game does
  // after the set-up dialog: the seed fixed, the dialog answered.
  void Generate(const GameSpec& spec);

  bool generated() const { return g->GameLoaded == 1; }
  // Every seat is played by the computer from now on. Their turns never
  // end (see FastForward), so after their first the computer players make
  // no trades of their own.
  void AllComputer();
  void FastForward(int32_t ticks) { soak::FastForward(*g, ticks); }
  // The human player at the screen ends the turn with the "END MY TURN"
  // button, as a hotseat player who never trades: the computer players play
  // their turns in a row and the turn comes back to the human.
  void EndTurn();

  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp{dir.path()};
  std::unique_ptr<GameState> g = MakeGameState(hp.platform);
  // The errors reported so far; whoever reads them may clear them.
  std::vector<ErrorReport> errors;

 private:
  void ScriptSetUp(const GameSpec& spec);
};

}  // namespace tess::soak
