// Refresh of the main screen: the figures of the main window and the market
// prices window, the small market moves of a running game, and which of the
// main window's controls a player may use.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// The index levels the refresh takes as sound: outside them it shows the
// box "Stock Index error in UpdateAll" (and goes on).
inline constexpr double kIndexFloor = 300;
inline constexpr double kIndexCeiling = 120000;

// The members' market value the refresh divides by the divisor (IndexRatio)
// for the index's level: every active corporation but the funds.
double IndexSum(const GameState& g);
// The level the next refresh gives the index, IndexSum over the divisor;
// for a divisor above 0 (the refresh sets one of 0 or less anew).
inline double IndexLevel(const GameState& g) { return IndexSum(g) / g.IndexRatio; }
// Whether the refresh takes `level` as sound.
inline bool SoundIndexLevel(double level) { return level >= kIndexFloor && level <= kIndexCeiling; }

// Refreshes the whole screen; while a game runs it also moves the market a
// little: random re-quotes on the ticker, a cryptocurrency quote, the Global
// Stock Index with its headline, commodity jiggles and the monthly histories.
void UpdateAll(GameState& g);
// Enables the main window's controls that the game's state allows; does
// nothing until a game is loaded.
void EnableMainControls(GameState& g);
// Disables the controls that EnableMainControls switches.
void DisableMainControls(GameState& g);

// A figure of the market prices window (FORM28) as its value label `id`
// shows it: formatted by the label's mask, cut to the label's width.
std::string MarketFigureText(int id, double value);

}  // namespace tess
