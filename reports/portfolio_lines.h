// What the two halves of the portfolio listing share while it is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::portfolio {

// The entity's valuation as CorpInfoItems left it, kept apart because
// valuing the companies listed overwrites the cells.
struct Values {
  double stocks = 0, corp_bonds = 0, gov_bonds = 0, gov_long = 0, gov_short = 0;
  double options = 0, long_options = 0, option_cost = 0;
};

// Values the entity and keeps its figures.
Values ValueEntity(GameState& g, int32_t entity);

struct Listing {
  int32_t entity = 0;
  int32_t mode = 0;    // 0 stocks and bonds, 1 stocks, 2 bonds, 3 both with a grand total
  bool tax = false;    // the tax basis in place of the rating and the yield
  std::string symbol;  // " (SYM)" for a corporation
  std::string word;    // the currency word after "(In"
  std::vector<std::string> lines{""};  // numbered from 1
  bool listed = false;                 // a stock or bond line was listed
  Values v;
  double stock_total = 0, stock_basis = 0;
  double gov_total = 0, corp_total = 0, bond_basis = 0;

  void Add(std::string line) { lines.push_back(std::move(line)); }
  bool Picking(const GameState& g) const;
};

// The bond section: its header, the government and corporate rows and the
// total. Returns without a total where the listing ends early.
void BondSection(GameState& g, Listing& l);

// The column of a bond row or total: the amount in `mask` after 13 blanks,
// the last `width` characters.
std::string BondColumn(const char* mask, double v, long width);

}  // namespace tess::portfolio
