#include "shell/calendar.h"

namespace tess {

int32_t FileExists(GameState& g, const std::string& path) { return g.files().Exists(path) ? -1 : 0; }
void InitMonthNames(GameState& g) { (void)g; }
int32_t DayOfMonth(GameState& g, int32_t month, double fraction) { (void)g; (void)month; (void)fraction; return 1; }
void ShowGameDate(GameState& g) { (void)g; }
std::string TradeDateText(GameState& g) { (void)g; return "Trade Date: "; }
void ShowNextReport(GameState& g) { (void)g; }
std::string NextReportDate(GameState& g, int32_t entity) { (void)g; (void)entity; return {}; }
std::string NumberWord(GameState& g, int32_t n, int32_t longest, int32_t percent) { (void)g; (void)longest; (void)percent; return " " + std::to_string(n); }
int32_t HumansStillIn(GameState& g) { (void)g; return 0; }
int32_t MagVsIndustry(GameState& g, int32_t entity, int32_t mode) { (void)g; (void)entity; (void)mode; return 0; }
void CloseAllPopups(GameState& g, int32_t mode) { (void)g; (void)mode; }

}  // namespace tess
