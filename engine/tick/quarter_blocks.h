// The blocks of an entity's quarterly turn. Each is a piece of BigLoop: it
// acts on the tick's entity t.N, shares the tick's working values and its
// error trap, accepts an entity of any kind and status and tests its own
// conditions.
#pragma once

#include "engine/tick/tick_context.h"
#include "shell/game_state.h"

namespace tess {

// Economy step and interim income projection of all corporations; acts on
// COCNT 291, 581, 871, 1161 and 1451.
void EconomyBlock(GameState& g, TickContext& t);
// A fifth of a quarter's income of active corporation N; reports its own
// errors as "InterimCalcs".
void InterimCalcs(GameState& g, int32_t N);

// Corporate events tied to the calendar, and the corporation's own moves
// for the quarter with their closing blocks.
void CorpEventsBlock(GameState& g, TickContext& t);
void CorpMovesBlock(GameState& g, TickContext& t);
void SpendLevelBlock(GameState& g, TickContext& t);
void TurnaroundNews(GameState& g, TickContext& t);

// Spending, market share and growth.
// Whether the central bank is easing (MonetaryState 0) or buying bonds
// (-1): while it does, growth is neither held to targets nor cut.
bool MoneyEased(const GameState& g);
void SpendingBlock(GameState& g, TickContext& t);
// The growth response of company N to its margin (a fraction), industry and
// market share (%).
void SpendGrowthEffect(GameState& g, int32_t N, double margin, int32_t industry, int32_t share);
// The random walk of N's management code.
void MgmtDriftBlock(GameState& g, TickContext& t);
// Companies of 131..850 (COCNT 117) or 851..1600 push for market share or
// raise their spending, until three have; only at difficulty 2 and up.
void BoostRD(GameState& g);

// Quarter close of the books, reset of the period, summary record and tax.
void QuarterCloseBlock(GameState& g, TickContext& t);
void PeriodResetBlock(GameState& g, TickContext& t);
void SummaryBlock(GameState& g, TickContext& t);
void TaxBlock(GameState& g, TickContext& t);
// Adds the quarter's net income to EarnYTD (the first quarter starts it).
void YearToDate(GameState& g, TickContext& t);

// Earnings report, dividends and fund distributions.
void EarningsBlock(GameState& g, TickContext& t);
void FundDistBlock(GameState& g, TickContext& t);
// A company of the tick (COCNT) with a large tax-loss carryover sells part
// of an appreciated holding and may report the profit taking.
void TaxShelteredSale(GameState& g);

// Cash-shortage ladder: an insurer, company or fund with negative cash
// borrows, sells what it holds and its operating assets, and is left with
// BankruptcyReason 7 (an insurer 11) when it has nothing left.
void CashShortBlock(GameState& g, TickContext& t);
// An operating company sells working capital and business assets in blocks
// of 100 at a price set by its spending and margin, or withdraws.
void AssetSaleBlock(GameState& g, TickContext& t);
// A company with too little working capital left withdraws from its
// industry and becomes a holding company.
void WithdrawBlock(GameState& g, TickContext& t);

// Security issues and bond interest.
void SecurityIssueBlock(GameState& g, TickContext& t);
void BondInterestBlock(GameState& g, TickContext& t);

// Bonds due this year or earlier: the lender may call its loan first; a "D"
// issuer defaults; the issue is paid off to its holders, refinanced through
// a forced sale, or left past due.
void DebtMaturityBlock(GameState& g, TickContext& t);

// The bank and insurer quarters.
void BankBlock(GameState& g, TickContext& t);
void InsurerBlock(GameState& g, TickContext& t);

// A free insurer slot is refilled now and then, and an industry short of
// capacity (EntrantInd) gets a new company, less often in a crowded market.
void NewEntrantBlock(GameState& g, TickContext& t);

}  // namespace tess
