// The working values of one stock-for-stock merger and the stages that
// ExecuteMerger runs in turn, shared by its three source files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::merger {

// What the settlement needs of one side: the cost bases of every corporate
// holding of its stock (plus its public float at market), the excess-loss
// account of a corporate holder and its holder, and the stake this side
// holds in the other side with its cost.
struct Side {
  double base = 0;
  double ela = 0;
  int32_t ela_holder = 0;
  int64_t cross_pct = 0;
  double cross_cost = 0;
};

struct Deal {
  int32_t& A;
  int32_t& T;
  int32_t P = 0;
  double mv0 = 0;            // the target's market value before the offer
  std::string price_text;    // its quoted price per share
  double C = 0;              // merger costs, millions
  std::string attempt = " attempt";
  int32_t V = 100;           // votes in favour, %
  int32_t L = 0;             // largest other holder of the target
  int32_t target_float = 0;  // the target's public float, %
  std::string rating;        // the acquirer's rating text
  double net_worth = 0;      // and its net worth, as valued for the costs
  Side a, t;                 // the acquirer's side and the target's
  int32_t proposer = 0;      // pays the costs, even after the roles swap
  bool swapped = false;      // the roles swapped: the target stands at its own value
  // Corporations that received stock of A for stock of T, and those whose
  // holding of A was diluted and kept.
  std::vector<int32_t> received, diluted;
};

// Stages. A stage returning false ends the merger.
void Prepare(GameState& g, Deal& d);          // tax bases, excess losses, cross holdings
bool Vote(GameState& g, Deal& d);             // holders and the float; false when rejected
bool Settle(GameState& g, Deal& d);           // roles, approvals and the exchange
// Charges the costs C to the proposer, naming the other company.
void ChargeCosts(GameState& g, Deal& d);

}  // namespace tess::merger
