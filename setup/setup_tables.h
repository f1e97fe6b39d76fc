// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "platform/ui_handles.h"

namespace tess {

// The longest game the set-up offers, in years.
inline constexpr int kLongestGame = 30;

struct SetupTables {
  // ---- Industries 0..71, filled from the world data file ----
  Table<int16_t> IDGRO{0, 71};       // long-term demand growth, %
  Table<int16_t> BaseGrowth{0, 71};  // the same figure as the file gave it
  Table<int16_t> IDVOL{0, 71};       // demand volatility, %
  Table<std::string> IndName{0, 71};

  // ---- The game's currency ----
  std::string CurrencyName;
  std::string CurrencySym;   // put before amounts, one trailing blank once set up
  std::string CurrencyUnit;  // put after amounts, with a leading blank
  std::string CentralBank;
  std::string UnitLetter;    // "M" or "B": corporate amounts in millions or billions
  std::string MillionWord;   // "m" or "b", joined with "illions" in texts
  // Currency units per U.S. dollar; thousands of units for the billion rows.
  float ExchRate = 0;
  int32_t CurrencyLocked = 0;  // 1 once the world of the game has been built

  // Countries and financial centres companies are incorporated in, 0..53.
  Table<std::string> CountryName{0, 55};
  Table<std::string> CountryCity{0, 55};

  // ---- New game ----
  std::string ComputerPlayers;  // "Y" or "N"; "" when the set-up was abandoned
  int32_t GameNum = 0;          // the game slot, 1..50
  int32_t IndexStart = 0;       // opening level of the stock index
  int32_t StartYear = 0;
  int64_t MaxBondIssue = 0;     // largest corporate bond issue, millions
  Table<int32_t> CheatMark{1, 10};
  int32_t SetupFlag = 0;    // 1 once the world's finances are built; the quarter's first wrap clears it

  // ---- Starting economy the set-up draws ----
  float FedRate = 0;          // the central bank's policy rate, %
  float MarketLevel = 0;      // market valuation factor
  double EconFactor = 0;      // economy multiplier
  int32_t RateStep = 0;       // economic output level
  float OilPrice = 0;         // hundreds of U.S. dollars a barrel
  int32_t HousingStarts = 0;  // thousand units a year
  int32_t CorpTaxRate = 0;    // %
  int32_t IndivTaxRate = 0;   // %
  // Special taxes: -1 ruled out for the game, 0 not decided, above 0 in force.
  int32_t CarbonTaxRate = 0;
  int32_t OilTaxRate = 0;
  int32_t SharesTaxCountry = 0;
  int32_t HealthTaxRate = 0;

  // ---- Turns ----
  Table<int32_t> TurnOrder{1, 10};  // players in playing order
  int32_t ActivePlayer = 0;         // the entity acting at the screen; 0 for a computer
  std::string ActivePlayerName;

  // ---- Symbol entry box hand-over ----
  std::string DlgResult;  // the answer text, "Cancel" when cancelled
  std::string InfoText1;  // prompt label
  std::string InfoText2;  // explanatory text
  std::string InfoText3;  // caption

  // ---- Saved games ----
  int32_t SaveToggle = 0;    // flipped by every save; nothing else reads it
  std::string FileVersion;   // version text of the saved game last read
  int32_t SaveState = 0;     // 1 while the quarter-end save runs, 2 while it writes
  int16_t NamesChanged = 0;  // 1: the saved game carries its own company names
  // Slots of the saved game that no rule uses; kept as read.
  int16_t EventCount = 0;
  std::string ReservedText57;
  int16_t Reserved58 = 0;
  int16_t Reserved59 = 0;
  int16_t Reserved79 = 0;
  std::string ReservedText80;
  std::string DataDirWord;
  int16_t AsbestosStage = 0;
  double IndexPrev = 0;
  // Spare tables of the saved game; some entries carry cells of their own
  // (see setup/save_header.cpp).
  Table<std::string> SpareName10{0, 10};
  Table<int64_t> SpareAmount10{0, 10};
  Table<int16_t> Spare200{1, 200};
};

}  // namespace tess
