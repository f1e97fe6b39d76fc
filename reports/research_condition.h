// The closing section of the research report, written for every company and
// fund: financial condition and credit, dividend, goodwill, storylines, a
// frozen credit line, antitrust suits, a pending merger or spin-off, bonds
// coming due, special taxes, control, tax-loss carryover, shares
// outstanding and option positions. Its paragraphs live in three files,
// joined here; each writes at the report's counter and moves it on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "reports/research_report.h"

namespace tess::condition {

// What the credit paragraph reads of the company, gathered after it was
// valued, so that the wording can be checked for any figures.
struct CreditStanding {
  std::string symbol;
  std::string rating;  // RatingText
  int32_t code = 0;    // CredRating
  int32_t entity = 0;
  int32_t industry = 0;
  double net_worth = 0, total_assets = 0, total_debt = 0, cash = 0;
  double credit_left = 0;  // credit left once the report covered an overdraft
  int32_t cash_flow = 0;   // status code of the cash-flow projection
  bool bonds_due = false;  // the bond issue falls due before the company's next year
};

// The two lines of the credit paragraph: "<< S ... It currently has a
// credit" and "   rating of ..." with the ending the standing calls for.
std::pair<std::string, std::string> CreditLines(const CreditStanding& s);

// The due year of the company's bond issue, from its descriptor.
int32_t BondDueYear(const GameState& g, int32_t e);

// The paragraphs in report order.
void Credit(GameState& g, ResearchText& r);
void Dividend(GameState& g, ResearchText& r);
void Goodwill(GameState& g, ResearchText& r);
void Storylines(GameState& g, ResearchText& r);
void FrozenCredit(GameState& g, ResearchText& r);
void Antitrust(GameState& g, ResearchText& r);
void Merger(GameState& g, ResearchText& r);
void SpinOff(GameState& g, ResearchText& r);
void Bonds(GameState& g, ResearchText& r);
void SpecialTaxes(GameState& g, ResearchText& r);
void Control(GameState& g, ResearchText& r);
void TaxLoss(GameState& g, ResearchText& r);
void SharesOutstanding(GameState& g, ResearchText& r);
void Options(GameState& g, ResearchText& r);

}  // namespace tess::condition
