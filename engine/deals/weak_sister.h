// Businesses and stakes changing hands between corporations: the weak
// sister's asset sale, random liquidations of subsidiaries and stake sales.
#pragma once

#include "shell/game_state.h"

namespace tess {

// A parent drawn at random may fold a wholly owned subsidiary into itself.
void RandLiq(GameState& g);
// The tick's company may buy part of the business of the weak sister
// (CashStep) of its industry; a sale clears the mark.
void WeakSist(GameState& g);
// A corporation short of cash may sell part of one of its stakes.
void RandStakeSale(GameState& g);

// The steps for a chosen parent p or seller s (the two above draw them).
void LiquidateSubsidiaryOf(GameState& g, int32_t p);
void SellPartOfStake(GameState& g, int32_t s);

// The percentage (-50..75) by which an asset sale of company c is priced
// above or below book: its management and its industry's coming shortage;
// 0 outside the operating companies. Clears PassVal1..PassVal3.
int32_t AssetSalePremium(GameState& g, int32_t c);

}  // namespace tess
