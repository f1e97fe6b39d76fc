// The paragraphs of the research report's operations section, shared among
// the files that write them: the industry and market position of an
// operating company, its futures and stored commodities, and what every
// company but a fund gets (swaps, a stock block for sale, extraordinary
// items). Each writes at the report's counter and moves it on.
#pragma once

#include <cstdint>
#include <string>

#include "reports/research_report.h"
#include "shell/game_state.h"

namespace tess {

// The industry of the investment firms, which trade futures and advise funds.
inline constexpr int32_t kBrokerageIndustry = 37;

// "profit" for a gain of 0 or more, else "loss".
inline const char* ProfitWord(double result) { return result >= 0 ? "profit" : "loss"; }

// An operating company's industry, operating assets, profitability and
// outlook, growth, tax credits and advisory business.
void IndustryProfile(GameState& g, ResearchText& r);

// Its market share, the industry's dominant company and the share of the
// company's group.
void MarketPosition(GameState& g, ResearchText& r);

// The hedges of a company in an industry that hedges its commodities;
// true when the company is counted as hedged.
bool CommodityHedging(GameState& g, ResearchText& r);

// Futures speculation (unless the positions were told as hedges) and
// stored commodities.
void Speculation(GameState& g, ResearchText& r, bool hedged);

// Interest-rate swaps, the stock block the company offers for sale and its
// extraordinary items.
void InterestRateSwaps(GameState& g, ResearchText& r);
void StockOffered(GameState& g, ResearchText& r);
void ExtraordinaryItems(GameState& g, ResearchText& r);

}  // namespace tess
