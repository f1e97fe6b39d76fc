// The economy comment that closes the industry outlook's first paragraph:
// one or two sentences tying an industry (3..69) to the state of the economy,
// or naming a factor that holds it back. Each returns the comment, whose
// sentences end in a blank, or the empty text; the arguments are the
// industry, the outlook's class 1..10 (0: none), the projected and current
// profitability ratings and the display name.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// A middling economy: an industry doing well in spite of slow growth, lagging
// in spite of solid growth, or prospering whatever the economy.
std::string COMMENT_MEDIOCRE_ECON(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                                  const std::string& IndDisplayName);

// A boom for a highly profitable industry, or a slump for a weak one.
std::string COMMENT_EXTREME_ECON(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                                 const std::string& IndDisplayName);

// An industry-specific drag on an industry that is not highly profitable, or
// the end of a speculative run in its shares.
std::string Comment_Negative(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                             const std::string& IndDisplayName);

}  // namespace tess
