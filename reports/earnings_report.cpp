// The earnings report of one corporation, written as a wire-service story
// from its quarterly summary record: the entry checks, the banner and
// headline, the sections in their order, the recent headlines about the
// company, and the hand-off to the report window.
#include <algorithm>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "reports/earnings.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// A summary record shorter than this: the company has had no quarterly turn.
constexpr std::size_t kNoRecordYet = 20;

void CloseDesks(GameState& g) {
  DestroyWindow(g, "FORM20");
  DestroyWindow(g, "FORM22");
  DestroyWindow(g, "FORM23");
  g.Form20Open = g.Form22Open = g.Form23Open = 0;
}

// Whether the person at the screen may see a report now: not while the
// computer players play on their own or have the turn.
bool Watching(const GameState& g) {
  if (g.ModeWord == "AUTO") return false;
  const bool computer = g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers && g.IsComputer(g.PLAYER) == 1;
  return !(computer && g.NoGame != "Y");
}

// A player or no company was asked for: the player picks a company, and
// time moves on a little. Returns the company picked, or 0.
int32_t AskForCompany(GameState& g) {
  std::string notice =
      "A corporate Earnings Report is only available for a corporation you have selected. "
      "Please select the company for which you see an earnings report.";
  return tess::AskForCompany(g, notice);
}

// Tells what became of a gone entity; true when there is no report to write.
bool NotActive(GameState& g, int32_t entity) {
  if (g.ST(entity) == 1) return false;
  if (g.ST(entity) == 2) Status2Mesg(g, entity);
  return true;
}

// The banner, the headline centred over its underline, and the report's
// industry, quarter and year.
void Frame(GameState& g, EarningsStory& s) {
  s.lines(3) = "=========================  FINANCIAL NEWS REPORT  =============================";
  const double code = StoryField(g, s, 16);
  s.industry = code >= 1 && code <= kFundIndustry ? text::CInt(code) : g.IndNum(s.entity);
  s.quarter = text::CInt(StoryField(g, s, 6));
  s.year = s.quarter == 4 && g.Quarter == 1 ? g.Year - 1 : g.Year;
  const std::string period = s.quarter == 4 ? Masked("####", s.year) : "QUARTERLY";
  const std::string headline =
      s.entity % 2 == 0 ? period + " EARNINGS FOR " + s.name + " ANNOUNCED"
                        : s.name + " RESULTS FOR " + (s.quarter >= 4 ? "YEAR" : "QUARTER") + " REPORTED";
  const long x = static_cast<long>(headline.size()) + 7;
  const long pad = 40 - x / 2;
  const std::string margin = text::Space(pad < 1 ? 0 : pad);
  s.lines(5) = margin + headline;
  if (s.industry == kFundIndustry && s.entity % 2 == 0) Sub(s.lines(5), "EARNINGS", "RESULTS");
  s.lines(6) = margin + text::RepeatChar(x - 7, '-');
  s.position = 7;
}

}  // namespace

// The headlines that name the company, in list order (the newest last). A
// list too long to leave the end marker within the lines the window gets
// keeps its newest headlines and drops the oldest.
void RecentHeadlines(GameState& g, EarningsStory& s) {
  const int32_t title = s.position + 2;
  int32_t last = title + 1;
  const std::string ticker = g.Sym(s.entity);
  std::vector<std::string> about;
  for (int32_t k = 1; k <= 60; ++k) {
    const std::string h = " - " + g.Headlines(k) + " ";
    if (NewsAbout(h, ticker)) about.push_back(text::RTrim(h));
  }
  const auto room = static_cast<std::size_t>(std::max(0, kHandedOver - 3 - last));
  const std::size_t first = about.size() > room ? about.size() - room : 0;
  for (std::size_t i = first; i < about.size(); ++i) s.lines(++last) = about[i];
  if (last > title + 1) {
    s.lines(title) = "   RECENT NEWS HEADLINES REGARDING " + s.name + ":";
    s.lines(title + 1) = "   " + text::RepeatChar(static_cast<long>(s.lines(title).size()) - 3, '-');
  }
  s.lines(std::min(last + 3, kHandedOver)) = "@END";
}

namespace {

void HandOver(GameState& g, EarningsStory& s) {
  for (int32_t i = 1; i <= kHandedOver; ++i) g.ReportLines(i) = s.lines(i);
  g.ReportCaption = "           === LATEST EARNINGS REPORT OF " + s.name + " (" + g.Sym(s.entity) + ") ===";
  g.ReportPrintable = 1;
  g.PickMode = "64";
  ShowReport(g);
}

void WriteStory(GameState& g, EarningsStory& s) {
  if (g.CorpSummary(s.entity).size() < kNoRecordYet) {
    s.lines(3) = "No prior earnings reports are available yet for " + s.name + ".";
    s.position = 6;
  } else {
    Frame(g, s);
    if (s.industry != kFundIndustry) {
      EarningsResults(g, s);
      EarningsNotes(g, s);
    }
    EarningsClosing(g, s);
  }
  RecentHeadlines(g, s);
  HandOver(g, s);
}

void Report(GameState& g, int32_t& entity) {
  EarningsStory s;
  if (entity > kMaxPlayers) s.name = g.CorpName(entity);
  CloseDesks(g);
  if (!Watching(g)) return;
  if (entity > 0 && NotActive(g, entity)) return;
  if (entity < kFirstCorp) {
    entity = AskForCompany(g);
    if (entity == 0) return;
    s.name = g.SelectedName;
    if (NotActive(g, entity)) return;
  }
  s.entity = entity;
  WriteStory(g, s);
}

}  // namespace

void EarnReport(GameState& g, int32_t entity) {
  Trap(
      g, "EarnReport", [&] { Report(g, entity); }, nullptr, [&] { return entity; });
}

}  // namespace tess
