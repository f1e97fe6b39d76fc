// Government bonds held by banks, insurers and funds.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Pays the quarter's coupon on every holding of government bonds.
void TBondInterest(GameState& g);

// Bank or insurer N sells government bonds when its cash runs short and
// buys more when cash piles up.
void ManageTBonds(GameState& g, int32_t N);

// The coupon text of a new long bond auctioned at `yield` percent: the
// yield rounded down to a quarter point, two digits before the point
// ("04.75"), held to 0 .. kHighestCoupon.
inline constexpr double kHighestCoupon = 99.75;
std::string AuctionCoupon(double yield);

}  // namespace tess
