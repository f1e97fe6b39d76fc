// Convertible bonds: retiring an issue, and keeping the conversion terms in
// line with payouts and changes of the share count.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Retires the company's bond issue, converting convertibles into stock where
// that is worth more than cash: mode 1 at maturity, 0 when the company calls
// it. 1 when the issue was retired, else 0.
int32_t RedeemCV(GameState& g, int32_t company, int32_t mode);

// With pct_change 0 the company paid `amount` (millions) out to its
// shareholders: conversion prices and option strikes fall by the amount per
// share. Otherwise its share count changed by pct_change % through a stock
// issue (amount > 0) or buy-back (amount < 0), which SummaryAux2 collects.
void AdjustCVTerms(GameState& g, int32_t company, double amount, int32_t pct_change);

}  // namespace tess
