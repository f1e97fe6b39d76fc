// The random event draw of a tick: one call may produce one event about a
// company, an industry or the markets. The branches live in several files
// and share the working values of one call and the common finish.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/int_set.h"
#include "shell/game_state.h"

namespace tess {

// The working values of one draw, fresh at every call.
struct EventCall {
  int32_t candidate = 0;    // the company drawn; 0 once a market-wide branch runs
  int32_t x = 0;            // the event number, 0..2000
  std::string label;        // CorpName + " (" + Sym + ")" of the candidate
  // Charged to the candidate's cash (negative: a gain), whole millions: a
  // multiple of a large company's market value passes 2^31 millions in a
  // currency worth a few hundred to the dollar.
  int64_t Amount = 0;
  float PriceFactor = 1.0f; // applied to the candidate's market value
  int32_t MgmtDelta = 0;    // change of its management code
  std::string suffix;       // the words after the company's name (incidents)
  std::string headline;     // what the finish posts; empty posts only a pending one
};

// How a branch ends: with the common finish (which starts the cool-down) or
// by returning without it.
enum class EventEnd { kReturn, kFinish };

// Runs event number x for the candidate (an active corporation that is not
// a fund), with the finish when its branch ends there. The draw of a tick
// calls it once the gates have passed; tests call it with a chosen x.
void EventDraw(GameState& g, int32_t candidate, int32_t x);

// ---- Shared by the branches ------------------------------------------------

double Rnd(GameState& g);
// A fresh draw coming up one time in n.
bool OneIn(GameState& g, int n);
int32_t SeedMod(const GameState& g, int32_t n);
// A text by the size of a draw r: texts[0], replaced in turn by texts[k]
// while r is above first + k - 1.
const char* Ladder(double r, std::initializer_list<const char*> texts, double first = 1);
// CurrencySym and the amount by the mask, both trimmed: "$1,234".
std::string MoneyText(GameState& g, const char* mask, double amount);
// Puts `text` into the headline buffer, posting a pending headline first,
// and posts it about `entity` (0 none). An empty text posts only what is
// pending.
void PostHeadline(GameState& g, const std::string& text, int32_t entity);

// ---- The branches ------------------------------------------------------------

// Company events.
EventEnd LawsuitSettlement(GameState& g, EventCall& e);
EventEnd ManagementChange(GameState& g, EventCall& e);
EventEnd Layoffs(GameState& g, EventCall& e);
EventEnd TaxCase(GameState& g, EventCall& e);
EventEnd TradingLosses(GameState& g, EventCall& e);
EventEnd EarningsGuidance(GameState& g, EventCall& e);
EventEnd PatentSuitWon(GameState& g, EventCall& e);
EventEnd SuperfundLiability(GameState& g, EventCall& e);
EventEnd AccountingFraud(GameState& g, EventCall& e);
EventEnd PensionPlan(GameState& g, EventCall& e);

// Industry incidents and windfalls.
EventEnd IndustryIncident(GameState& g, EventCall& e);
EventEnd Windfall(GameState& g, EventCall& e);
// The suffix (or own headline) of an incident in the candidate's industry,
// 3..70 but not the mining industries; false when the industry has nothing
// to report now and the draw returns.
bool IncidentText(GameState& g, EventCall& e);

// Market, commodity and economy news.
EventEnd CropNews(GameState& g, EventCall& e);
EventEnd CryptoBanNews(GameState& g, EventCall& e);
EventEnd SovereignAuction(GameState& g, EventCall& e);
EventEnd OilDisruption(GameState& g, EventCall& e);
EventEnd BondStreak(GameState& g, EventCall& e);
EventEnd EconomyNews(GameState& g, EventCall& e);
EventEnd CommodityNews(GameState& g, EventCall& e);
EventEnd GovernmentRescue(GameState& g, EventCall& e);

}  // namespace tess
