// The players' part in a company and in the game: the float left to them,
// their holdings, who has a stake, and who is richest.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Shares of company c the players may still buy: the public's part of the
// shares outstanding less the players' long positions. Reads PublicPct, so
// CorpControl(c) must have run just before.
int64_t TradableShares(GameState& g, int32_t c);

// The shares of c held long by all players (mode 2), or else their whole
// percentage of the shares outstanding, rounded up; 0 when none are held.
int64_t PlayersShares(GameState& g, int32_t c, int32_t mode);

// The whole percentage of company c that corporations may hold beside the
// players' long shares: 100 less the players' percentage, rounded up, and
// never below 0.
int64_t CorporateRoom(GameState& g, int32_t c);

// The most whole points by which company c's shares may shrink with every
// player's position in it, long or short, still short of the shares left:
// 99 less the largest position's percentage, rounded down; 100 when no
// player holds c.
int32_t ShrinkRoom(GameState& g, int32_t c);

// Minus the player holding the first option record on `company`; else the
// first active player 1..NumPlayers holding its stock, long or short; else 0.
int32_t PlayerWithStake(GameState& g, int32_t company);

// The player still in the game with the highest positive net worth (mode 0
// passes over players who cheated), 0 when none; the net worth is left in
// PassVal1 for the caller to read and clear.
int32_t RichestPlayerIn(GameState& g, int32_t mode);

}  // namespace tess
