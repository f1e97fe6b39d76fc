// New-game generation: the players, the currency, the set-up dialog, the
// starting economy, the world from the world data file, its finances, and
// the first player.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Builds a whole new world. The caller sets GameNum and IndexStart first and
// afterwards tests GameLoaded: 1 when play can begin, 0 when the set-up was
// abandoned or stopped.
void Getdata(GameState& g);

// A Treasury bond's descriptor "yyyy@cc.cc": the year the bond is due and
// its coupon, the yield taken down to a quarter point.
std::string BondDue(int32_t year, double yield);

// Draws who plays first; a computer player drawn first plays its turn at once.
void FirstPlayer(GameState& g);

// A set of the state's table folders, copied out of a state and back in.
template <typename... T>
struct TableSet {
  std::tuple<T...> tables;
  static TableSet Of(const GameState& g) { return {std::tuple<T...>(static_cast<const T&>(g)...)}; }
  void Into(GameState& g) const { ((static_cast<T&>(g) = std::get<T>(tables)), ...); }
};

// Every table of one game: the whole state but the program's own cells,
// as the state lists them.
using GameTables = GameTableList::Each<TableSet>;

// The game in memory copied aside whole, with the program's own cells and
// the random generator: what a load that fails puts back.
struct GameCopy {
  explicit GameCopy(const GameState& g) : tables(GameTables::Of(g)), program(g), rng(g.rng) {}
  void PutBack(GameState& g) const {
    tables.Into(g);
    static_cast<ProgramTables&>(g) = program;
    g.rng = rng;
  }
  GameTables tables;
  ProgramTables program;
  Rng rng;
};

// Sets every table and cell of the game back to the form a freshly started
// program has, keeping the program's own cells (settings, paths, fonts,
// windows) and the slot number and index start the caller of Getdata has set.
void ResetWorld(GameState& g);

// The computer seats of a game of `players` players of whom `humans` are
// human: seat 1 always, seat 2 never.
std::vector<int32_t> ComputerSeats(int32_t players, int32_t humans);

// Subsidiaries held 80 % or more by an active corporation date from 1950.
void MarkSubsidiaries(GameState& g);

}  // namespace tess
