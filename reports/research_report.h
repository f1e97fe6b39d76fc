// The research report while it is written: its 150 lines, the line counter,
// and the figures the frame works out for the narrative sections. The frame
// (research_report.cpp) prepares the company, writes the header and calls
// the sections in their order; each section writes at the counter and
// leaves it on the line after its last.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "shell/game_state.h"

namespace tess {

inline constexpr int32_t kResearchLines = 150;
// The report window gets only the first 90 lines of the report.
inline constexpr int32_t kResearchShown = 90;

// The whole-number and money masks of every research sentence.
inline constexpr const char* kWholeMask = "#################,";
inline constexpr const char* kMoneyMask = "##############,.00";

struct ResearchText {
  int32_t entity = 0;
  std::string name;  // SelectedName: the company's name in the report
  Table<std::string> lines{1, kResearchLines};
  int32_t counter = 7;       // the next line to write
  double credit_left = 0;    // CreditAvail after the overdraft cover
  int64_t futures_gain = 0;  // FuturesUnreal, rounded
  int32_t growth = 0;        // 1 after the strong-growth paragraph, 2 when the advice says so

  // Writes `text` at the counter and moves the counter on.
  void Put(std::string text) { lines(counter++) = std::move(text); }
};

// The earnings history, projection, valuation, volatility, trend and
// 52-week sections of every company but a fund.
void ResearchEarnings(GameState& g, ResearchText& r);

// The sections other reports build on the same frame, in report order:
// the largest subsidiary; a bank's or insurer's business; industry and
// operations; a bank's overhead; management and spending; a fund's
// narrative; financial condition and corporate status.
void ResearchSubsidiary(GameState& g, ResearchText& r);
void ResearchBanksInsurers(GameState& g, ResearchText& r);
void ResearchOperations(GameState& g, ResearchText& r);
void ResearchBankOverhead(GameState& g, ResearchText& r);
void ResearchManagement(GameState& g, ResearchText& r);
void ResearchFund(GameState& g, ResearchText& r);
void ResearchCondition(GameState& g, ResearchText& r);

}  // namespace tess
