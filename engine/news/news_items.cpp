// The items of the news-item file and the one-slot queue that shows them on
// the tick after the event that queued them.
#include <string>
#include <vector>

#include "engine/news/events.h"
#include "engine/news/news.h"
#include "engine/news/news_file.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr const char* kNewsFile = "MSCNEWS.DAT";
constexpr const char* kNewsCaption = "       === BUSINESS AND WORLD NEWS UPDATE ===     ";
constexpr const char* kNewsIndent = "       ";
constexpr const char* kNewsWidening = "30";  // dialog units wider and lower
constexpr int32_t kFillerItems = 36;     // filler items are 1..35
constexpr int32_t kPastYearItem = 13;    // told two years back
constexpr int32_t kOldYearItem = 26;     // told twenty years back
constexpr int32_t kFutureYearItem = 130; // told four years ahead

// Raises Seed until it names a filler item 1..35, which it returns.
int32_t DrawFillerItem(GameState& g) {
  do {
    g.Seed += 1;
  } while (g.Seed % kFillerItems < 1);
  return g.Seed % kFillerItems;
}

int32_t StoryYear(const GameState& g, int32_t item) {
  switch (item) {
    case kPastYearItem: return g.Year - 2;
    case kOldYearItem: return g.Year - 20;
    case kFutureYearItem: return g.Year + 4;
    default: return g.Year;
  }
}

// What the placeholders of an item stand for.
struct NewsFill {
  std::string year, corp, amount, text, humor;
};

// Takes the amount and the entity the caller left in PassVal1 and
// PassVal2, and clears both.
NewsFill TakeCallerData(GameState& g, const std::string& text) {
  NewsFill fill;
  fill.amount = text::Trim(text::Using("* ######################,", g.PassVal1)) + " " + g.UnitLetter;
  g.PassVal1 = 0;
  const double entity = g.PassVal2;
  g.PassVal2 = 0;
  if (entity > 0) fill.corp = g.CorpName(text::CInt(entity));
  fill.text = text;
  fill.humor = g.HumorText;
  return fill;
}

std::string Filled(const std::string& line, const NewsFill& fill) {
  std::string s = text::Replace(line, "@YEAR", fill.year);
  s = text::Replace(s, "@CORP", fill.corp);
  s = text::Replace(s, "@AMT", fill.amount);
  s = text::Replace(s, "@TEXTSTRING", fill.text);
  return text::Replace(s, "@HUMOR", fill.humor);
}

// Shows the lines in the report window, with the main window out of sight
// meanwhile, and holds the clock for two seconds afterwards.
void ShowNewsReport(GameState& g, const std::vector<std::string>& lines, const NewsFill& fill) {
  long i = 1;
  for (const std::string& line : lines) g.ReportLines(i++) = kNewsIndent + Filled(line, fill);
  g.ReportLines(i) = "@END";
  g.ReportCaption = kNewsCaption;
  g.PickWhat.clear();
  g.PickMode = kNewsWidening;
  CloseAllPopups(g, 1);
  g.ui().ShowForm(g.hForm1, false);
  ShowReport(g);
  g.ui().ShowForm(g.hForm1, true);
  PauseTicker(g, 2.0);
}

void FutureTextBody(GameState& g, int32_t& item, const std::string& text, size_t& kept) {
  NewsFill fill = TakeCallerData(g, text);
  if (item < 1) item = DrawFillerItem(g);
  fill.year = text::Str(StoryYear(g, item));
  const NewsItemLines read = ReadNewsItem(g.files().ReadAll(g.PathSpec + kNewsFile), item);
  kept = read.lines.size();
  if (read.error != 0) Raise(read.error, "news item " + std::to_string(item) + " cannot be read");
  ShowNewsReport(g, read.lines, fill);
}

}  // namespace

void FutureText(GameState& g, int32_t item, const std::string& text) {
  size_t kept = 0;
  Trap(
      g, "FutureText", [&] { FutureTextBody(g, item, text, kept); },
      [&] { return " ITEMNUM% =" + text::Str(item); },
      [&] { return static_cast<int32_t>(kept); });
}

void ShowPendingNews(GameState& g) {
  if (g.PendingNewsCorp < 1) return;
  g.PassVal1 = g.PendingNewsAmt;
  g.PassVal2 = g.PendingNewsCorp;
  const int32_t item = g.PendingNewsItem;
  const std::string text = g.PendingNewsText;
  g.PendingNewsCorp = g.PendingNewsItem = 0;
  g.PendingNewsAmt = 0;
  g.PendingNewsText.clear();
  if (g.SuppressEarnSetting != 0 && g.PassVal2 >= kFirstCorp) {
    g.PassVal1 = g.PassVal2 = 0;
    return;
  }
  FutureText(g, item, text);
}

}  // namespace tess
