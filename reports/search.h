// The company database search: the search screen FORM10, where the player
// checks criteria and types their limits while a count follows every change,
// and the search itself, which tests every company against the criteria and
// lists the companies (or their bond issues) that meet them all.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Controls of the search screen.
enum SearchControl : int {
  kSearchFrame = 280,
  kSearchHint = 282,
  kSearchCountLabel = 283,
  kSearchRoeBox = 284,
  kSearchRoeField = 285,
  kSearchPeBox = 286,
  kSearchPeField = 288,
  kSearchBookBox = 290,
  kSearchBookField = 292,
  kSearchYieldBox = 294,
  kSearchYieldField = 296,
  kSearchEarnUpBox = 298,
  kSearchCashFlowBox = 358,
  kSearchPreDebtBox = 360,
  kSearchShortBox = 361,
  kSearchNoBankruptBox = 362,
  kSearchEarnUpField = 363,
  kSearchEarnYrsBox = 364,
  kSearchEarnYrsButton = 366,
  kSearchEarnYrsField = 368,
  kSearchCapBox = 370,
  kSearchCapMaxField = 371,
  kSearchCapMinField = 372,
  kSearchMgmtBox = 373,
  kSearchIndustryBox = 374,
  kSearchMgmtButton = 375,
  kSearchMgmtField = 378,
  kSearchCredBox = 379,
  kSearchCredButton = 380,
  kSearchCredField = 381,
  kSearchDemandBox = 382,
  kSearchConvBox = 383,
  kSearchNoFinBox = 384,
  kSearchBondsBox = 385,
  kSearchClearButton = 386,
  kSearchDisplayButton = 387,
  kSearchCloseButton = 388,
  kSearchCountField = 389,
  kSearchHelpButton = 390,
  kSearchAnalystBox = 391,
  kSearchAnalystButton = 392,
  kSearchAnalystField = 393,
};

// Builds and runs the search screen until the player closes it or picks a
// company from its results (Selected then differs). The argument is the
// parent window, 0 for none.
void ShowDBSearch(GameState& g, int32_t parent);

// Runs the search. Mode 1 counts the companies that meet the criteria into
// the screen's count field; mode 2 counts and lists them; mode 3 recalls the
// last search with the stored settings: it sets mode to 2 and lists, or,
// when no search was ever set up in this run, says so. Modes 1 and 2 read
// the screen's limits first. Returns 1 for a recall that listed, else 0.
int32_t SearchDisplay(GameState& g, int32_t& mode);

// Reads the seven limit fields of the open search screen into the settings,
// clamping them; a limit at or below its floor turns its criterion off. A
// field that holds no whole number leaves its limit as it was; a count or a
// search then does not run: the count shows no figure, the search tells
// what the field takes.
void DBDiagnose(GameState& g);

// Sets every check box of the search screen from the settings.
void SetSearchChecks(GameState& g);

// The industry picker: lists the industries 1..70 by name and returns the
// one the player clicks, or 0 (with a notice) when none.
int32_t GetInd(GameState& g);

}  // namespace tess
