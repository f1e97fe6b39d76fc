/*
 * Turns the game's step counter into calendar dates and writes them to the main window's labels. A
 * counter value becomes a fractional month through GameMonth, SplitMonth divides that into month
 * and fraction, and DayOfMonth makes the day, handing back the month's length in the shared
 * PassVal1. InitMonthNames has to run before a date is built, since the texts read MonthName. The
 * rest are helpers on the same game state: a file test, number wording, a count of human players,
 * an industry comparison and the closing of popup windows.
 */
#include "shell/calendar.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/industry_codes.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

namespace {

// A month's length and the divisor that turns counter steps into days. The
// divisors are 500 / length as the game has always stored them, some in
// single precision, which shows in the days they round to.
struct MonthSpan {
  int32_t days;
  // Each divisor lies slightly above 500 / length, so a fraction just under 1 rounds up to the
  // month's last day and not past it.
  double divisor;
};

MonthSpan SpanOf(int32_t month, int32_t year) {
  switch (month) {
    case 4: case 6: case 9: case 11:
      return {30, 16.66667};
    case 2:
      if (year % 4 == 0) return {29, static_cast<double>(17.2415f)};
      return {28, 17.85715};
    default:
      return {31, static_cast<double>(16.1291f)};
  }
}

// A fractional month split into the month it falls in and its fraction.
struct MonthPoint {
  int32_t month;
  double fraction;
};

// 3.5 gives month 4 and fraction 0.5. A whole 3.0 gives month 3 with fraction 0, which DayOfMonth
// would show as day 1, so callers force the last day there.
MonthPoint SplitMonth(double m) {
  return {static_cast<int32_t>(std::ceil(m)), m - std::floor(m)};
}

// Day of a month point; `last_day` forces the month's last day.
int32_t DayAt(GameState& g, MonthPoint p, bool last_day) {
  // DayOfMonth leaves the month's length in PassVal1, so it must run before the next line reads
  // it.
  int32_t day = DayOfMonth(g, p.month, p.fraction);
  const int32_t days = static_cast<int32_t>(g.PassVal1);
  g.PassVal1 = 0;
  return last_day ? days : day;
}

bool LastDayCounter(int32_t c) { return c >= 1500 || c == 500 || c == 1000; }

// The single-screen desk names a company's next quarterly report by its
// earnings; a fund's stays a report.
std::string NextReportTitle(const GameState& g) {
  if (g.SingleScreen != 1) return "Next Report";
  const int32_t s = g.Selected;
  // The range test comes first, so IndNum is read only for a slot inside it.
  const bool fund = s > kLastCompany && s <= kMaxEntity && g.IndNum(s) == kFundIndustry;
  return fund ? "Next Report" : "Next Earnings";
}

// " March 16, 2026 -- Ends in 2029"
std::string GameDateText(GameState& g) {
  const MonthPoint p = SplitMonth(GameMonth(g, g.COCNT));
  int32_t day = DayAt(g, p, LastDayCounter(g.COCNT) || g.COCNT <= g.NumPlayers);
  // This overrides even a last day forced by the line above.
  if (g.COCNT == 11) day = 1;
  // The single-screen desk's date line starts with the month's name.
  const std::string lead = g.SingleScreen == 1 ? "" : " ";
  return lead + g.MonthName(p.month) + text::Str(day) + "," + text::Str(g.Year) +
         " -- Ends in" + text::Str(g.EndYear);
}

const std::map<int64_t, std::string>& NumberWords() {
  static const std::map<int64_t, std::string> words = {
      {1, "one"},       {2, "two"},           {3, "three"},     {4, "four"},
      {5, "five"},      {6, "six"},           {7, "seven"},     {8, "eight"},
      {9, "nine"},      {10, "ten"},          {11, "eleven"},   {12, "twelve"},
      {13, "thirteen"}, {14, "fourteen"},     {15, "fifteen"},  {16, "sixteen"},
      {17, "seventeen"}, {18, "eighteen"},    {19, "nineteen"}, {20, "twenty"},
      {25, "twenty-five"}, {30, "thirty"},    {40, "forty"},    {50, "fifty"},
      {60, "sixty"},    {70, "seventy"},      {75, "seventy-five"}, {80, "eighty"},
      {90, "ninety"}};
  return words;
}

}  // namespace

// Returns -1 for found and 0 for not found; a directory counts as found too.
int32_t FileExists(GameState& g, const std::string& path) {
  if (path.empty()) return 0;
  const std::filesystem::path p(g.files().Path(path));
  const std::string name = p.filename().string();
  if (!name.empty() && name[0] == '.') return 0;  // hidden entries do not count
  // With an error code, a failed lookup counts as not found instead of throwing.
  std::error_code ec;
  return std::filesystem::exists(p, ec) ? -1 : 0;
}

void InitMonthNames(GameState& g) {
  static const char* const kNames[] = {"January", "February", "March",     "April",
                                        "May",     "June",     "July",      "August",
                                        "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) g.MonthName(m) = kNames[m - 1];
}

int32_t DayOfMonth(GameState& g, int32_t month, double fraction) {
  g.PassVal1 = 0;
  const MonthSpan span = SpanOf(month, g.Year);
  // Half of a 30-day month is 250 / 16.66667, just under 15, and rounds up to day 15.
  int32_t day = static_cast<int32_t>(std::ceil(500.0 * fraction / span.divisor));
  if (day == 0) day = 1;
  g.PassVal1 = span.days;
  return day;
}

int32_t DateMonth(GameState& g) { return SplitMonth(GameMonth(g, g.COCNT)).month; }

void ShowGameDate(GameState& g) {
  std::string date = GameDateText(g);
  // " March 16, 2026 -- Ends in 2029" has 31 characters and gets the prefix; the same date in
  // September has 35 and goes without.
  if (date.size() < 32) date = " Date: " + date;
  g.ui().SetText(g.hForm1, kDateLabel, date);
}

bool ApplicationsPending(const GameState& g) { return g.Year == g.StartYear && g.Quarter == 1 && g.COCNT < 503; }

std::string TradeDateText(GameState& g) {
  ShowGameDate(g);
  const std::string date = GameDateText(g);
  // Cuts before the first dash, which drops the "Ends in" part.
  return "Trade Date: " + text::Left(date, text::Instr(date, "-") - 1);
}

std::string NextReportDate(GameState& g, int32_t entity) {
  if (g.GameLoaded == 0)
    return "March 31, " + std::to_string(g.clock().Now().year);
  const double now = GameMonth(g, g.COCNT);
  // The entity's own number serves as a counter value: it marks the point in the quarter when its
  // report falls due.
  double m = GameMonth(g, entity);
  if (now >= m && g.COCNT != g.NumPlayers + 1) m += 3;  // its turn this quarter has passed
  int32_t y = g.Year;
  // 13.5 becomes 1.5, in February of the next year; exactly 12 stays, as the end of December.
  if (m > 12) {
    m -= 12;
    y += 1;
  }
  const MonthPoint p = SplitMonth(m);
  const int32_t day = DayAt(g, p, LastDayCounter(entity));
  return g.MonthName(p.month) + text::Str(day) + "," + text::Str(y);
}

void ShowNextReport(GameState& g) {
  std::string line = NextReportTitle(g);
  if (g.NoGame == "Y")
    line += " Date: Game Over";
  else
    line += ": " + NextReportDate(g, g.Selected);
  g.ui().SetText(g.hForm1, kNextReportLabel, line);
}

// The sign is dropped and the result starts with a blank. 25 with percent set gives " twenty-five
// percent"; if `longest` is 10, those 19 characters do not fit and it becomes " 25%".
std::string NumberWord(GameState&, int32_t n, int32_t longest, int32_t percent) {
  // Widening first gives the lowest 32-bit value an absolute value that fits.
  const int64_t a = std::llabs(static_cast<int64_t>(n));
  const auto found = NumberWords().find(a);
  const bool digits = found == NumberWords().end();
  std::string w = digits ? std::to_string(a) : found->second;
  if (percent > 0) w += (digits && a > 0) ? "%" : " percent";
  if (longest > 0 && static_cast<int64_t>(w.size()) > longest)
    w = std::to_string(a) + (percent > 0 ? "%" : "");
  return " " + w;
}

int32_t HumansStillIn(GameState& g) {
  int32_t count = 0;
  for (int32_t n = 1; n <= g.NumPlayers && n <= kMaxPlayers; ++n)
    if (g.PlayerStatus(n) != "...OUT..." && g.IsComputer(n) != 1) ++count;
  return count;
}

// Mode 1 only returns the midpoint stored by an earlier call in another mode. Other modes rescan
// the industry's active entities, store the midpoint and return the entity's distance from it:
// with qualities from 2 to 10 the midpoint is 6, so a 9 returns 3.
int32_t MagVsIndustry(GameState& g, int32_t entity, int32_t mode) {
  if (!IsCorp(entity)) return 0;
  const int32_t ind = g.IndNum(entity);
  if (!g.MagMidpoint.InRange(ind)) return 0;
  if (mode == 1) return g.MagMidpoint(ind);
  if (ind >= 70) return 0;
  int32_t hi = -99, lo = 99;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.IndNum(n) != ind || g.ST(n) != 1) continue;
    hi = std::max(hi, g.MgmtQuality(n));
    lo = std::min(lo, g.MgmtQuality(n));
  }
  // Cleared before the spread test, so an industry with a spread of 5 or less, or with no active
  // entity (hi stays -99, lo 99), keeps 0 and no stale midpoint.
  g.MagMidpoint(ind) = 0;
  if (hi - lo <= 5) return 0;
  const int32_t mid = lo + text::CInt((hi - lo) / 2.0);
  g.MagMidpoint(ind) = mid;
  return g.MgmtQuality(entity) - mid;
}

void CloseAllPopups(GameState& g, int32_t mode) {
  platform::Ui& ui = g.ui();
  // A form that is not found is skipped, so FORM17 below can be closed without an open flag.
  auto close = [&ui](const char* form) {
    if (const platform::FormHandle h = ui.FindForm(form)) ui.EndForm(h, 0);
  };
  if (mode == 1) {
    close("FORM2");
    if (g.Form2Open > 0) g.Form2Open -= 1;
  }
  if (g.ReportCount > 0) {
    close("FORM4");
    g.ReportCount = 0;
  }
  // The pairs hold pointers to the flags, so the loop resets the game state itself and not copies.
  const std::pair<const char*, int32_t*> popups[] = {
      {"FORM5", &g.Form5Open},   {"FORM7", &g.Form7Open},   {"FORM10", &g.Form10Open},
      {"FORM12", &g.Form12Open}, {"FORM13", &g.Form13Open}, {"FORM18", &g.Form18Open},
      {"FORM20", &g.Form20Open}, {"FORM21", &g.Form21Open}, {"FORM22", &g.Form22Open},
      {"FORM23", &g.Form23Open}};
  for (const auto& [form, flag] : popups) {
    if (*flag <= 0) continue;
    close(form);
    *flag = 0;
  }
  close("FORM17");
  g.ChartEntity = 0;
}

}  // namespace tess
