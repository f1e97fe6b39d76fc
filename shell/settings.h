// The settings file cfig.klv and the files the game cannot start without.
//
// cfig.klv holds two lines ended by CR LF: the 16 settings joined by "|"
// (the currency code, then whole numbers each with a blank in front when 0 or
// more), and the ten player names of the last set-up joined by "|".
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// The longest player name the set-up dialog takes, and so the longest the
// settings file gives a set-up slot.
inline constexpr int kLongestPlayerName = 20;

// Checks the required files (notices and NoGame "Y" when one is missing),
// then reads cfig.klv into the settings cells, or sets the defaults when
// there is no such file. A file that cannot be read or is of the wrong shape
// gives the defaults, and a field that is no number, a value the setting
// cannot take, a currency code the currency table does not know or a name
// longer than a player's gives that setting its default, each with a notice
// that names the file and what it could not give; the ticker speed is kept
// within 1..100.
void LoadConfig(GameState& g);

// A ticker speed the ticker can run at: 0 (no setting) is the middle speed
// 50, anything else is kept within 1 (slowest) to 100 (fastest).
int32_t UsableTickerSpeed(int32_t speed);

// Tests one file of the program folder; a missing one is appended to
// `missing`, followed by two blanks.
void CheckDataFile(GameState& g, const std::string& name, std::string& missing);

// Writes every setting and the ten set-up names to cfig.klv, with `currency`
// as the currency code; fills the zero settings and the empty names first.
void SaveConfig(GameState& g, const std::string& currency);

// The name the settings file gives an empty set-up slot (1..10).
std::string DefaultSetupName(int32_t slot);

}  // namespace tess
