// The daily market commentary of the industry and economy submenu, in its
// pieces: the economy, rates and stock market half, and the commodities
// half with the closing summary. Each piece appends to Form2Text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/game_state.h"

namespace tess {

// The growth figures the paragraphs share: g is GDP growth, gt the level it
// is moving toward; the two- and three-month directions of GDP growth.
struct EconomyView {
  float g = 0;
  float gt = 0;
  int32_t dir2 = 0;  // TrendDirection (GDP, 2, 1)
  int32_t T3 = 0;    // TrendDirection (GDP, 3, 3)
  int32_t T6 = 0;    // TrendDirection (GDP, 6, 6)
  // -12 after a recession a year ago, -6 after one six months ago, else 0;
  // and the growth of the last of those months read.
  int32_t Rc = 0;
  double Gp = 0;
  char sustain = ' ';  // 'Y' or 'N' once the moderate-growth band has judged it
};

EconomyView ReadEconomy(GameState& g);

// The value of subject n `back` months before its current month (0 when
// there is none).
double MonthsAgo(const GameState& g, int32_t n, int32_t back);

// The guide or the dated headline, the monetary policy, the crypto prices
// and the selected industry's outlook.
void CommentaryHead(GameState& g);

// "ECONOMY AND MARKETS": the growth band, its trend and the storylines.
void EconomyParagraph(GameState& g, EconomyView& e);

// The long bond's run and the prime rate's year.
void RatesParagraph(GameState& g, const EconomyView& e);

// The Global Stock Index's runs, its year, its month and its long trend.
void StockParagraph(GameState& g, const EconomyView& e);

// The forecast, crude oil, gold, silver, wheat, corn, one cryptocurrency and
// the summary of the conditions for growth.
void CommodityParagraphs(GameState& g, const EconomyView& e);

// The grain paragraphs: wheat, and corn, which opens otherwise after wheat.
std::string Wheat(GameState& g);
std::string Corn(GameState& g, bool after_wheat);

// The conditions for growth: oil, the prime rate and the corporate tax rate.
std::string ConditionsSummary(const GameState& g, const EconomyView& e);

// "$" + the price by `mask`, trimmed.
std::string Dollars(const char* mask, double price);

// Whether the commentary so far, with the paragraph being written, says
// `word` (in this letter case).
bool TextSays(const GameState& g, const std::string& paragraph, std::string_view word);

// `text` as a new paragraph of Form2Text; nothing when it is empty.
void AddParagraph(GameState& g, const std::string& text);

// Every "Fed" of a clause names the country's own central bank outside the
// U.S. currency.
std::string FedName(const GameState& g, std::string clause);

}  // namespace tess
