// The pieces of the broker's account review (trading/account_review.h) that
// live in files of their own: the margin-call block, the interactive
// overdraft notice, the knock-out of a broke player and the commodity
// account's check.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess::review {

inline constexpr const char* kOut = "...OUT...";

// One review of one player's account.
struct Review {
  int32_t p = 0;
  int32_t loan_calls = 0;  // margin calls on the loan made in this review
};

bool IsOut(GameState& g, int32_t p);
bool IsHuman(GameState& g, int32_t p);

// Posts whatever headline is pending, about up to two entities.
void PostPending(GameState& g, int32_t first = 0, int32_t second = 0);
// Sets the headline and posts it.
void Post(GameState& g, const std::string& headline, int32_t first = 0, int32_t second = 0);

// The currency symbol, `value` by `mask` trimmed, and `unit`.
std::string MoneyText(GameState& g, const char* mask, double value, const std::string& unit);

// Margin calls, forced sales and, when nothing is left, the knock-out.
void MarginCallBlock(GameState& g, Review& r);
// The question to the player at the screen which stock to sell, while the
// cash stays negative.
void OverdraftNotice(GameState& g, Review& r);
// Takes a player who cannot pay his debts out of the game.
void KnockOut(GameState& g, int32_t p);
// Warns a player rated too low for a futures account, and closes it.
void CommodityAccountCheck(GameState& g, int32_t p);

}  // namespace tess::review
