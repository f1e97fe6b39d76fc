// The steps of a bankruptcy, shared by the files that build it: the case
// being worked, the settlements of the old stock and bonds, and the three
// ways an insolvent entity is reorganized.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess::bankruptcy {

inline constexpr int32_t kLiquidation = 7;
inline constexpr int32_t kInsolvency = 11;

enum Settlement { kPartialCut = 1, kCancelled = 2 };

struct Case {
  int32_t N = 0;
  int32_t reason = 0, flag = 0, type = 0;
  double old_loan = 0;
  bool complete = false;      // a complete liquidation
  // The company went bankrupt, as the headlines of its holders' losses say;
  // not so for one that left the game otherwise.
  bool bankrupt = true;
  Settlement mode = kPartialCut;
  double r = 0, h = 0;        // stock and bond cut fractions
  bool quiet = false;         // headlines only for the current player's losses
  int64_t loss = 0;           // the lender's accumulated loss
  std::string writeoff;       // the pending write-off headline
  double insurer_relief = 0;  // debt relief of an insurer's takeover
  bool last_cancelled = false;  // the last stock settlement cancelled the old stock
  int32_t lender = 0;         // the lending bank as the last valuation found it
};

// The lender's loss is large enough to be news, and to be paid in stock.
bool LargeLoss(GameState& g, const Case& k);

// Settles the entity's futures positions and closes them.
void CloseContracts(GameState& g, int32_t N);

// Headline buffer: set, post a text, post what is pending.
void Post(GameState& g, const std::string& text, int32_t first = 0, int32_t second = 0);
void Flush(GameState& g);

// An amount written with thousands separators, without blanks.
std::string Amount(double v);

// Fills the one-slot queued news item.
void QueueNews(GameState& g, int32_t N, int32_t item, const std::string& text = {}, double amount = 0);

// Charges `amount` to the bad-debt reserve of a bank; a reserve below 0 is
// brought to `floor` and the shortfall goes to the bank's PL (or XORD).
// Entities that are not banks are not written to.
void ChargeReserve(GameState& g, int32_t bank, double amount, double floor, bool to_xord = false);

void SettleStock(GameState& g, Case& k);
void SettleBonds(GameState& g, Case& k);

void BankFailure(GameState& g, Case& k);
void InsurerTakeover(GameState& g, Case& k);
void Reorganize(GameState& g, Case& k);
// The lending bank takes part of the reorganized company's stock for its
// loss.
void SwapDebtForEquity(GameState& g, Case& k);

}  // namespace tess::bankruptcy
