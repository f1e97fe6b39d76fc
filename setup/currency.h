// The game's national currency, chosen before the game starts: a row of the
// currency table (core/currency_table.h) applied to the game's cells, the new
// game's currency step, the Settings menu's currency line, the run of the
// currency picker for the next game, and the country table.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The exchange file the currency picker leaves in the program folder.
inline constexpr char kCurrencyExchangeFile[] = "TMPDAT.ZEP";

// Sets the currency defaults (rate 1.0, "Central Bank", millions) and then
// what the table's row of `code` gives; a code the table lacks keeps the
// defaults. Returns whether the code has a row.
bool ApplyCurrencyRow(GameState& g, const std::string& code);

// The new game's currency step: applies the row of CurrencyCode ("USA" when
// empty), offers to change the exchange rate of any other currency, posts
// the currency headlines and, for a currency other than "USA", shows them as
// one notice.
void SetGameCurrency(GameState& g);

// The exchange rates a player may give a game's currency at its set-up,
// units per U.S. dollar: 0.5 up to 100, or up to 500 for the Argentine peso.
// The U.S. dollar is never asked about and keeps its rate of 1.
inline constexpr double kLowestSetRate = 0.5;
inline constexpr double kHighestSetRate = 100;
inline constexpr double kHighestPesoRate = 500;
struct RateBand {
  double lo;
  double hi;
};
RateBand ChangeableRates(const std::string& code);

// Whether a game played in `code` can have the exchange rate `rate` (as its
// single-precision cell holds it): the rate of the code's row in the
// currency table, which the set-up keeps unless the player changes it, or
// one the player may set. None for a code the table lacks.
bool RateAllowed(const std::string& code, float rate);

// Writes the game's currency into the Settings menu.
void CurrencyMenuText(GameState& g);

// Runs the currency picker for the next game and takes its choice into
// NextCurrency; with no game loaded the start lines then name it.
void PickCurrency(GameState& g, int32_t unused);

// The countries of the game, numbered 0 to kCountryCount - 1.
inline constexpr int32_t kCountryCount = 54;

// Fills CountryName and CountryCity 0..53.
void LoadCountries(GameState& g);

}  // namespace tess
