// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

struct GameState;

// The desk's own routines that the shared refresh, turn and selection
// routines call in the single-screen edition, where the multi-screen edition
// writes its main window. The desk installs them when it starts
// (single/desk_controls.h); left empty, the shared routines keep their
// multi-screen behaviour.
struct DeskRoutines {
  void (*EnableDeskControls)(GameState&) = nullptr;
  void (*DisableDeskControls)(GameState&) = nullptr;
  void (*TradeCaptions)(GameState&) = nullptr;
  void (*ShowController)(GameState&) = nullptr;
  void (*UpdateLC)(GameState&) = nullptr;
  void (*ShowSelectedIndustry)(GameState&) = nullptr;
  void (*FillCombo)(GameState&) = nullptr;
  void (*DeskFileMenu)(GameState&) = nullptr;
  // The selected company's price and the player's balance sheet (176, 208,
  // 211, 214, 217, 218).
  void (*DeskFigures)(GameState&) = nullptr;
  // The selected company's price alone (176), as a re-quote leaves it.
  void (*DeskPrice)(GameState&) = nullptr;
};

struct SingleTables {
  // The industry combo box's entries: 0 the prompt, 1..71 the industry names
  // sorted, each padded and ending in its two-digit number; 72 stays empty.
  std::array<std::string, 73> IndustryList{};
  DeskRoutines desk;
};

// Calls the installed desk routine `r`; true when one was installed.
inline bool DeskCall(GameState& g, void (*r)(GameState&)) {
  if (r == nullptr) return false;
  r(g);
  return true;
}

}  // namespace tess
