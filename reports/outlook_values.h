// The values the industry outlook computes at entry and hands from one
// paragraph to the next, and the steps that write its paragraphs.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

struct OutlookValues {
  int16_t IndNo = 0;
  int16_t VarKey = 0;    // IndNo + Quarter; its remainders pick wordings
  int32_t GdpTrend = 0;  // GDP growth against three months ago: +1, -1 or 0
  int32_t month = 0;     // the game month rounded up, 1..12
  float ProjRating = 0;  // the industry's profitability, half a year ahead
  float CurRating = 0;   // the same on the current shortfall of capacity
  int32_t leader = 0;    // the active company with the most working capital
  double ProjectedCapacity = 0;
  double capacity = 0;      // IndTotal: the capacity now
  float CurrentGap = 0;     // demand over capacity, %, now
  float ProjectedGap = 0;   // the same half a year ahead
  int32_t LeaderShare = 0;  // the leader's share of the capacity, %
  std::string IndDisplayName;
  std::string IndLower;
  int32_t DemandTrend = 0;   // 1 target growth above the current, 2 below, else 0
  int32_t OutlookClass = 0;  // 1 (most favourable) .. 10
  int32_t EconRemarks = 0;   // economy sentences the first paragraph wrote itself
  bool growing = false;      // capacity grows half a year ahead
};

// The industry's name as the outlook and its comments write it: mixed
// case, "&" as "and", " -- " as " - ", and six industries under a fixed
// name. The notes write theirs without the last two (NotesIndustryName).
std::string OutlookIndustryName(const GameState& g, int16_t industry);

// The class 1..10 from the band of ProjRating, the gaps and the capacity trend.
int32_t ClassOf(const OutlookValues& v);

// The first paragraph, with its economy remarks and appended comment.
std::string FirstParagraph(GameState& g, OutlookValues& v);

// The band's reason as far as its verdict and reason go; sets the verdict.
std::string BandA(GameState& g, OutlookValues& v, std::string& verdict);
std::string BandB(GameState& g, OutlookValues& v, std::string& verdict);
std::string BandC(GameState& g, OutlookValues& v, std::string& verdict);

// The economy remarks every band adds to its reason.
void EconomyRemarks(GameState& g, OutlookValues& v, std::string& reason);

// The economy comment appended to the reason; "" when none applies.
std::string OutlookComment(GameState& g, const OutlookValues& v, const std::string& reason);

// Corn and wheat; silver with gold's base price, both in U.S. dollars.
double GrainLevel(const GameState& g);
double MetalsLevel(GameState& g);

// The paragraph by industry group that follows the first.
std::string OutlookGroupParagraph(GameState& g, const OutlookValues& v, const std::string& first);

// The paragraphs on long-term growth, the demand forecast, special taxes and
// past booms that close the outlook of industries 3..69.
std::string OutlookClosingParagraphs(GameState& g, const OutlookValues& v);

// The whole outlook of banks (1), insurers (2), holding companies (70) and
// funds (71).
std::string OutlookWithoutMarket(GameState& g, int16_t industry);

}  // namespace tess
