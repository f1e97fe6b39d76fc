// Small routines of the market model that many subsystems call: the index
// divisor, the split trigger, the recent-issuer list, excess-loss recapture,
// rates of return and lending, industry measures, the analyst rating of a
// stock and the rival stock issue after a turn.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Rescales IndexRatio for a change of N's market value by pct % (pct 0: the
// amount of money in PassVal3, which is cleared), so that the index does
// not jump when value enters or leaves it. Funds never change it.
void AdjIndexDivisor(GameState& g, int32_t N, int32_t pct);

// Calls SplitStock for N while its share price is out of range (125 or
// more, or below 5), at most 21 times; a company in which a player has a
// stake only at 500 or more, or at 3 or less.
void SplitCheck(GameState& g, int32_t N);

// The recent-issuer list: 1 when +N is listed, else -1 when -N is, else 0.
int32_t RecentIssuerCheck(GameState& g, int32_t N);
// Shifts the list one slot toward slot 1 and enters +N (mode 1) or -N
// (mode 2) in slot 10.
void RecentIssuerAdd(GameState& g, int32_t N, int32_t mode);
// Clears every entry of N, either sign, without moving the others.
void RecentIssuerDrop(GameState& g, int32_t N);

// Recaptures into the holder's results the negative cost basis of a stake in
// `held` below 80 %; b is the holder (b + 1 is looked at too), or 0..10 to
// look at every corporation. At most one stake per call.
void RecaptureExcessLoss(GameState& g, int32_t held, int32_t b);

// Yearly return on a company's business assets as a fraction, 0.05..0.20
// by its management against its industry; 0.12 for banks, insurers,
// holding companies, funds and inactive entities.
double AssetReturnRate(GameState& g, int32_t N);

// Lending and securities rates, % a year: class 1 consumer loans, 2 prime
// mortgages, 3 subprime mortgage securities; 0 for any other class.
double RateByClass(GameState& g, int32_t rate_class);

// The percentage a bank with management code m loses on a forced sale of
// subprime securities; 0 or more. The first argument is not read.
int32_t PolicyScore(GameState& g, int32_t unused, int16_t m);

// The industry's mean of management less spending, plus its shortfall half
// a year ahead; the scratch cells are cleared.
float IndustryAvgRating(GameState& g, int16_t ind);

// The industry's leader by working capital where its leadership is
// contested (the runner-up has at least a third of its size), with the
// runner-up in PassVal2; else 0 and PassVal2 0.
int32_t IndustryLeader(GameState& g, int16_t ind);

// The analyst rating of N's stock, 1 (Strong Buy) .. 5 (Strong Sell), with
// RatingWord and the one-line quote RatingLine; 0 and nothing changed for an
// entity outside 11..1600 or inactive. Leaves the control cells of N and,
// for a non-fund, its evaluated stock price cells.
int32_t StockRatingLine(GameState& g, int32_t N);

// After a turn, on the higher difficulty levels and at most once a year: a
// competitor of the company in which a player holds the largest stake may
// raise capital through a public stock issue.
void LeaderRivalStep(GameState& g);

}  // namespace tess
