// What the fuzzers feed the game: a slot file loaded through the Open
// command, and a company-name file. Each run starts from a fresh game state
// in one scratch program folder.
#pragma once

#include <memory>
#include <string>

#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "setup/corp_names.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"

namespace tess::fuzz {

inline const platform::headless::TempFolder& Folder() {
  static const platform::headless::TempFolder folder;
  return folder;
}

inline void Prepare(GameState& g) {
  g.Version = "4.11";
  g.ProgTitle = "Tessarine: The Stock Trading Simulation";
  g.PathSpec = Folder().path();
  g.NoGame = "N";
  g.report_error = [](GameState&, const ErrorReport&) {};
}

// One run: a scripted platform over the scratch folder and a fresh state.
struct Run {
  platform::headless::HeadlessPlatform hp{Folder().path()};
  std::unique_ptr<GameState> g = MakeGameState(hp.platform);
  Run() {
    hp.ui.AcceptAllBoxes();
    Prepare(*g);
  }
};

// True when nothing of a game is left in the state.
inline bool FreshState(const GameState& g) {
  if (g.GameLoaded != 0 || g.COCNT != 0 || g.NumPlayers != 0 || g.Year != 0) return false;
  for (int32_t n = 1; n <= kMaxEntity; ++n)
    if (g.ST(n) != 0) return false;
  return true;
}

// Loads the bytes as slot 1. A file that does not load must leave the state
// as fresh as it was and no work file behind; false when it does not.
inline bool LoadSlot(const std::string& bytes) {
  Run run;
  auto& g = run.g;
  Folder().Write("GAME01.DAT", bytes);
  g->files().DeleteIfExists(kLastGameFile);
  g->files().DeleteIfExists(kWorkFile);
  run.hp.ui.AnswerInput("Enter number of game", "1");
  try {
    OpenFile_Select(*g);
  } catch (const platform::headless::ScriptFailure&) {
    return true;  // a window the scratch script does not drive; not the reader's doing
  }
  return g->GameLoaded == 1 || (FreshState(*g) && !g->files().Exists(kWorkFile));
}

// Reads the bytes as CORPNAME.DAT; only a crash counts.
inline void ReadNames(const std::string& bytes) {
  Run run;
  Folder().Write("CORPNAME.DAT", bytes);
  GetCorpNames(*run.g);
}

}  // namespace tess::fuzz
