// The company database search's settings and its screen's cells. They belong
// to the program run, not to one game: a loaded game keeps the last search,
// and nothing of them is saved.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui_handles.h"

namespace tess {

// Every criterion of the search, its limit and the texts the search screen
// shows. A flag is 1 for on and 0 for off; all start at zero or empty.
struct DbSearchSettings {
  int32_t RoeOn = 0, RoeMin = 0;          // return on equity at least RoeMin %
  int32_t PeOn = 0, PeMax = 0;            // price/earnings at most PeMax
  int32_t BookOn = 0, BookPct = 0;        // market value at most BookPct % of net worth
  int32_t YieldOn = 0, YieldMin = 0;      // dividend yield at least YieldMin %
  int32_t CapOn = 0, CapMin = 0, CapMax = 0;  // market value between the bounds (millions)
  int32_t EarnUpOn = 0, EarnUpPct = 0;    // projected earnings up EarnUpPct % on the quarter
  int32_t EarnYrsOn = 0, EarnYrs = 0;     // yearly profit rising over the last 1..3 years
  int32_t MgmtOn = 0;
  std::string MgmtText;                   // "Good", "Average" or "Poor"
  int32_t CredOn = 0;
  std::string CredText;                   // "AAA" .. "D"
  int32_t CredMin = 0;                    // its code, as CredRating counts ("D" is 0)
  int32_t AnalystOn = 0;
  std::string AnalystText;                // "Strong Buy" .. "Strong Sell"
  int32_t AnalystCode = 0;                // 1 .. 5
  int32_t DemandOn = 0;                   // industry supply and demand improving
  int32_t NoFinOn = 0;                    // no banks, insurers, holding companies, thin working capital
  int32_t BondsOn = 0;                    // list bond issues instead of companies
  int32_t ConvOn = 0, ConvPremMax = 0;    // convertible issues only; premium limit % (0 = none)
  int32_t SearchInd = 0;                  // 0 all, 1..70 one industry, 71 while picking
  std::string SearchIndText;              // the industry as the screen names it
  int32_t CashFlowOn = 0, PreDebtOn = 0;  // cash flow positive; or positive before debt payments
  int32_t ShortOn = 0, NoBankruptOn = 0;  // short-sale candidates; without companies rated D
  int32_t SearchReady = 0;                // the first opening's defaults are in
  int32_t SearchEntered = 0;              // the screen's limits have been read at least once
  int32_t BondHintShown = 0;              // the bond list's sort hint has been shown
};

struct SearchTables {
  DbSearchSettings SearchSettings;
  platform::FormHandle hForm10 = 0;  // the search screen while it exists
  // 1 while the screen counts: a field text the count rewrites must not set
  // off another count.
  int32_t SearchCounting = 0;
  // 1 when Clear asks for the screen to be built afresh.
  int32_t SearchRebuild = 0;
};

}  // namespace tess
