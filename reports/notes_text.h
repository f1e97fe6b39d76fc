// The pieces of the notes text that the information submenu and the status
// dialog show: the currency words every amount uses, and the bodies that
// GetForm2Txt puts together. Each body appends to Form2Text, or replaces it
// where the text says so.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// What goes before and after every amount of the notes: the trimmed
// currency symbol and the unit word, except that pounds and yen are
// written as words after the number and Swiss francs get their own word.
struct NotesMoney {
  std::string prefix;
  std::string suffix;
};
NotesMoney NotesCurrency(const GameState& g);

// prefix + value by `mask`, trimmed + suffix.
std::string NotesAmount(const NotesMoney& m, const char* mask, double value);

// The industry's name as the notes write it: each word capitalised and "&"
// written "and". The industry outlook writes its own (OutlookIndustryName).
std::string NotesIndustryName(const GameState& g, int32_t industry);

// A player who has used a cheat: CheatMark 6..99.
bool Cheated(const GameState& g, int32_t player);

// The company notes of corporation N: identity, earnings, rating, price
// trend, control, finances, market share and the industry outlook.
void CompanyNotes(GameState& g, int32_t N, const NotesMoney& m);

// The FINANCES paragraph of N from its three-month cash-flow outlook; ""
// for banks, funds and a corporation without an outlook.
std::string FinancesParagraph(GameState& g, int32_t N);

// The trading status of player s while the game runs (privileges, net
// worth, standings, an insider case, credit, cheating, idle cash, the
// largest holding).
void PlayerStatusNotes(GameState& g, int32_t s, const NotesMoney& m);

// The credit, cheat, idle-cash and holding pieces that close the status.
// `option_value` is the long options kept out of the rating (0 for none);
// `insider` tells that an insider case is open.
struct StatusFigures {
  double net_worth = 0, total_assets = 0, capacity = 0, total_debt = 0, futures = 0;
  std::string rating_text;
};
std::string StatusClosing(GameState& g, int32_t s, const NotesMoney& m, const StatusFigures& f,
                          double option_value, bool insider);

// The tax situation of player s, after the status; may replace the whole
// text with the critical tax warning.
void TaxSituation(GameState& g, int32_t s, const NotesMoney& m);

// The investment performance analysis of player s once the game is over;
// replaces the whole text.
void FinalAnalysis(GameState& g, int32_t s, const NotesMoney& m);

// The daily market commentary of the industry and economy submenu.
void MarketCommentary(GameState& g);

}  // namespace tess
