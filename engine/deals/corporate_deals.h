// Corporate actions that the corporate moves of the quarterly pass call:
// stakes, the offers board, capital infusions, voluntary liquidation and the
// asbestos storyline.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The quarterly step of the asbestos storyline of AsbestosCorp; acts on
// that company's own tick and ends the storyline by clearing the cell.
void AsbestosPay(GameState& g);

// A stake purchase in the bargain company (or now and then a random one),
// while the market level is at most 1.1.
void RandBuyStock(GameState& g);

// The corporation of the tick (COCNT) may put a block of stock or part of
// its business on the offers board.
void MakeOffer(GameState& g);
// It may buy an offered part of another company's business: 1 when it did.
int32_t BuyBusiness(GameState& g);
// Buyer b takes `amount` of working capital from the seller of the business
// offer in board slot `slot`, at 5 % off between groups.
void ExitIndustry(GameState& g, int32_t b, int32_t slot, int64_t amount);
// It may buy an offered block of stock in a private deal.
void PrivateDeal(GameState& g);

// A stake purchase or tender offer of PassVal1 percent (cleared).
void BuyStock(GameState& g, int32_t buyer, int32_t company);
// The value of the whole target with the tender premium for `percent` of
// it, the float before the purchase being `float_pct` percent.
double TenderPrice(GameState& g, int32_t buyer, int32_t target, double percent, int32_t float_pct);
// Sells the seller's stake in the company: a wholly owned one is divested,
// otherwise (part of) it goes to the open market.
void SellStake(GameState& g, int32_t seller, int32_t company);

// The taxable voluntary liquidation of company N, when it holds nothing but
// cash: the loan is repaid (with a prepayment penalty at the hardest level),
// the final tax return filed and the rest paid to every holder as a
// liquidating dividend; the slot is given up. Cancelled with a notice when
// the company can no longer pay its debts.
void Liquidate2(GameState& g, int32_t N);

// The parent injects capital into its wholly owned subsidiary.
void Infusion(GameState& g, int32_t parent, int32_t subsidiary);

}  // namespace tess
