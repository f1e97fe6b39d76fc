// The working parts of a computer player's turn, shared by the turn itself
// and the twelve strategy blocks: how a block ends, what the turn knows from
// its start, and the steps every block may take.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess::autoplay {

// How a block leaves the turn: it ends (the turn compacts the holdings and
// finishes), it finishes the turn itself (the margin loan is paid off from
// cash), or it ends the turn at once (nothing more is done).
enum class TurnEnd { kBlockDone, kFinish, kAtOnce };

// What the turn learned at its start, before any company was valued.
struct Turn {
  GameState& g;
  int32_t p;                    // the computer player
  int32_t richest = 0;          // the richest player who has not cheated
  double richest_worth = 0;     // and its net worth
  double credit_avail = 0;      // its unused credit
  double stock_port_val = 0;    // the value of its stocks
  // Set by AutoRebalance when it cut a purchase to 95% of a positive cash
  // balance.
  bool rebalance_cut = false;
};

// The share price of company c; a company without shares is an error.
double Price(GameState& g, int32_t c);
// The number of stock positions of player p (slot 0 of the holdings).
int32_t Holdings(GameState& g, int32_t p);
// Whether the player bought in this quarter already, and the stamp that
// says it did.
bool BoughtThisQuarter(const Turn& t);
void SetBuyStamp(const Turn& t);
// Fills `shares` of company c's price from `amount`: amount / price, with
// the fraction dropped or rounded.
int64_t SharesFor(GameState& g, double amount, int32_t c, bool rounded);

// Whether company c, qualified, takes the place of `best` (quality
// `best_quality`): a higher or equal MgmtQuality wins, except that on equal
// quality an earlier best with a higher CredRating stays.
bool Outranks(GameState& g, int32_t c, int32_t best, int32_t best_quality);
// The asbestos and Superfund storylines' companies are never bought.
bool IsStoryCompany(const GameState& g, int32_t c);

// The shared steps of the blocks.
void AutoPrepayTax(const Turn& t);
void AutoBorrow(const Turn& t);
// kind 1 the short government bond, anything else the long one.
void AutoBuyGovtBonds(const Turn& t, int64_t count, int32_t kind);
TurnEnd AutoRebalance(Turn& t);
// Buys with AutoStockBuy and posts the headline about `company` on success.
bool BuyAndPost(const Turn& t, int32_t company, int64_t shares);
// Sells the whole holding of `company` and posts the headline on success.
bool SellAllAndPost(const Turn& t, int32_t company);

// The strategy blocks, by number; any other number runs nothing.
TurnEnd RunStrategy(Turn& t, int32_t strategy);
TurnEnd TrendFollower(Turn& t);        // 1
TurnEnd FiveIndustries(Turn& t);       // 2
TurnEnd InsurersAndBonds(Turn& t);     // 3
TurnEnd TenIndustries(Turn& t);        // 4
TurnEnd BanksAndBonds(Turn& t);        // 5
TurnEnd Funds(Turn& t);                // 6
TurnEnd IndustryGiants(Turn& t);       // 7
TurnEnd AnalystFollower(Turn& t);      // 8
TurnEnd Oil(Turn& t);                  // 9
TurnEnd CorporateBonds(Turn& t);       // 10
TurnEnd HoldingCompanies(Turn& t);     // 11
TurnEnd TrustsAndLeaders(Turn& t);     // 12

}  // namespace tess::autoplay
