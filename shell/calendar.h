// Calendar and small text utilities of the shell: the game date, the date of
// a company's next report, numbers in words, the count of humans still in,
// management quality against the industry, a file test, and closing every
// pop-up window.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// -1 when a file or folder exists at `path` (hidden entries do not count),
// else 0. A relative path is looked up in the program folder.
int32_t FileExists(GameState& g, const std::string& path);

// Fills MonthName 1..12.
void InitMonthNames(GameState& g);

// The day reached after `fraction` of month `month` (1..12); leaves the
// month's length in PassVal1 for the caller to read and clear.
int32_t DayOfMonth(GameState& g, int32_t month, double fraction);

// The month of the year that the game date shows, 1..12: the month that
// the entity counter has reached, rounded up.
int32_t DateMonth(GameState& g);

// Writes the game date into the main window's date label (141).
void ShowGameDate(GameState& g);

// The game's first month (the first quarter of its first year, before
// entity 503), while the broker still reviews the applications for options
// and futures trading: those desks open to a qualified player in February.
bool ApplicationsPending(const GameState& g);

// "Trade Date: " + the game date.
std::string TradeDateText(GameState& g);

// Writes the next-report line of Selected into label 120 of the main window.
void ShowNextReport(GameState& g);

// The date of entity's next quarterly turn: "Month day, year".
std::string NextReportDate(GameState& g, int32_t entity);

// " " + n in words (or digits), with "%" or " percent" when percent > 0.
std::string NumberWord(GameState& g, int32_t n, int32_t longest, int32_t percent);

// The number of human players still in the game.
int32_t HumansStillIn(GameState& g);

// Management quality of `entity` against the midpoint of its industry; mode
// 1 returns the midpoint kept by the last computation for the industry.
int32_t MagVsIndustry(GameState& g, int32_t entity, int32_t mode);

// Closes every pop-up window; mode 1 also closes the information submenu.
void CloseAllPopups(GameState& g, int32_t mode);

}  // namespace tess
