// What the parts of the player's personal statement share: its numbered
// lines and the way it writes amounts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::statement {

inline constexpr int32_t kLocalLines = 1500;

// The statement's lines, numbered from 1; entry 0 is not used.
using Lines = std::vector<std::string>;

// The statement's amount mask: without decimals once its amounts run large.
struct Mask {
  const char* mask;
};

Mask ChooseMask(const GameState& g, int32_t p);

// The amount in the mask, trimmed and right-justified in 23 columns.
std::string AmountField(Mask m, double v);

// The rule line of the statement's sections.
std::string Rule();

// The tax block from line 34; returns the next free line.
int32_t TaxLines(GameState& g, int32_t p, Mask m, Lines& lines);

// The unrealised gain or loss on the Selected company from line `at`, when
// the player has stock, options or convertible bonds of it; returns the
// next free line.
int32_t UnrealisedLines(GameState& g, int32_t p, Mask m, Lines& lines, int32_t at);

// The sections of recent headlines that concern the player and what he
// holds, from line `at`; each headline listed once. Returns the next free
// line.
int32_t HeadlineLines(GameState& g, int32_t p, Lines& lines, int32_t at);

}  // namespace tess::statement
