// What the market stories share: the rule that lets their texts through
// only now and then, and the words of a market's name.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess::commod {

// When a story asks whether the current player holds futures. Asking
// values his futures and marks them to market, so the answer has effects
// of its own: the market moves ask whenever pop-ups are on, text or not;
// the shocks ask only for a text that goes out.
enum class FuturesAsked { kWithPopups, kForAText };

// The notice rule of a story: its text goes out only when the quarter is
// two away from the quarter of its last notice (Headline is emptied
// otherwise); a text that goes out is also shown to the current player when
// pop-ups are on and the player holds futures, which makes this the
// quarter of the last notice. Then the text is posted.
void NoticeRule(GameState& g, int32_t& last_notice_quarter, FuturesAsked asked);

// "GOLD" as "Gold".
std::string Capital(const std::string& name);

}  // namespace tess::commod
