// The trading privileges a player reaches (`TradingLevel`), in the order they
// come, and the net worth each needs.
#pragma once

#include <cstdint>

namespace tess {

inline constexpr int32_t kMarginLevel = 200;        // buying on margin
inline constexpr int32_t kShortLevel = 300;         // short selling
inline constexpr int32_t kOptionsLevel = 400;       // options trading
inline constexpr int32_t kFuturesLevel = 500;       // futures trading
inline constexpr int32_t kMillionaireLevel = 1000;  // a million, in a game in U.S. dollars

// The net worth a level needs: a thousand U.S. dollars a point of the level
// (a game in another currency multiplies it by the exchange rate).
constexpr double LevelWorth(int32_t level) { return 1000.0 * level; }

}  // namespace tess
