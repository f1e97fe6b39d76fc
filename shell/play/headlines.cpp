#include "shell/play/headlines.h"

#include <vector>

#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "shell/play/menu_commands.h"
#include "shell/messages.h"
#include "text/strings.h"
#include "trading/options.h"

namespace tess {

namespace {

constexpr int kNewest = 60;

// Whether news about entity e (a corporation) concerns human player h: it is
// the selected company, or h holds its stock or an option on it.
bool ConcernsPlayer(GameState& g, int32_t e, int32_t h) {
  if (e == g.Selected) return true;
  if (h <= 0) return false;
  if (HoldingSlot(g, h, e) != 0) return true;
  return FindOptionPositions(g, h, e, 0, 0) != 0;
}

// During a computer player's turn only news about the selected company
// concerns the human, whatever the other subject.
void TestCorp(GameState& g, int32_t e, int32_t h, bool& flag) {
  if (ConcernsPlayer(g, e, h)) flag = true;
  if (e != g.Selected && g.ModeWord == "AUTO") flag = false;
}

bool ConcernsHuman(GameState& g, int32_t first, int32_t second) {
  const int32_t p = g.PLAYER;
  const int32_t h = (p >= 1 && p <= kMaxPlayers && g.IsComputer(p) != 1) ? p : 0;
  bool flag = (first > 0 && first == h) || (second > 0 && second == h);
  if (first >= kFirstCorp) TestCorp(g, first, h, flag);
  if (second >= kFirstCorp && !flag) TestCorp(g, second, h, flag);
  return flag;
}

// A name's own closing period ("Holdfast Co.") followed by the sentence's
// stop reads as one period; a run of three or more dots stays.
std::string OnePeriodAfterNames(const std::string& h) {
  std::string out;
  for (std::size_t i = 0; i < h.size(); ++i) {
    const bool pair = h[i] == '.' && i + 1 < h.size() && h[i + 1] == '.';
    const bool run = pair && ((i + 2 < h.size() && h[i + 2] == '.') || (i > 0 && h[i - 1] == '.'));
    if (pair && !run) continue;
    out += h[i];
  }
  return out;
}

// Quotes and bars would break the record files the headlines are saved in;
// a headline ends with a punctuation mark.
void CleanHeadline(std::string& h) {
  h = OnePeriodAfterNames(text::Replace(text::Replace(h, "\"", "'"), "|", " "));
  if (h.empty() || std::string_view(".!?'-_:)").find(h.back()) == std::string_view::npos)
    h += ".";
}

bool IsKept(GameState& g, const std::string& h) {
  for (int i = 1; i <= kNewest; ++i)
    if (g.Headlines(i) == h) return true;
  return false;
}

}  // namespace

void AddNews(GameState& g, int32_t first, int32_t second) {
  if (g.Headline.empty() || g.Headline == g.Headlines(kNewest)) {
    g.NothingPosted = "Y";
    return;
  }
  g.Headline = text::Trim(g.Headline);
  bool pop_up = ConcernsHuman(g, first, second);
  CleanHeadline(g.Headline);
  const bool duplicate = IsKept(g, g.Headline);
  if (duplicate) pop_up = false;
  if (pop_up && g.SuppressPopupSetting == 0) ShowMesg(g, g.Headline);
  if (duplicate) {
    g.Headline.clear();
    return;
  }
  for (int i = 1; i < kNewest; ++i) g.Headlines(i) = g.Headlines(i + 1);
  g.Headlines(kNewest) = g.Headline;
  g.Headline.clear();
  g.LastNewsTick = g.COCNT;
}

void RefreshNewsList(GameState& g) {
  platform::Ui& ui = g.ui();
  ui.ListClear(g.hForm1, kNewsList);
  // The desk window's list is taller: it shows the seven newest.
  const int first = g.SingleScreen == 1 ? 54 : 57;
  for (int i = first; i <= kNewest; ++i) ui.ListAdd(g.hForm1, kNewsList, g.Headlines(i));
}

namespace {

// The currency item's name as the menu shows it for `code`, without its
// access key and the code after the colon ("Reselect Currency").
std::string CurrencyItemName(const GameState& g, const std::string& code) {
  const std::string item = text::Replace(CurrencyItemText(g, code), "&", "");
  return item.substr(0, item.find(':'));
}

// The start text of the multi-screen edition's four-line news list; it names
// the menu items as the menus show them.
std::vector<std::string> MainStartLines(GameState& g, const std::string& code) {
  std::vector<std::string> lines = {
      " Click on File / New Game or File / Open Saved Game to start/resume game....",
      " BEFORE you start a new game, click on Settings / " + CurrencyItemName(g, code) + " to change",
      " the selected currency (XXX). (Saved games use the currency that was selected",
      " for that game.) Game Options / Single Screen Version changes screen size."};
  // The Single Screen entry is there only with the other edition in the
  // program folder; the start text names no entry the menu lacks.
  if (!g.plat->ProgramExists("ZAVEZE.EXE")) lines.back() = " for that game.)";
  return lines;
}

// The start text of the single-screen desk's seven-line news list, which
// also points at the desk's clickable market figures.
std::vector<std::string> DeskStartLines(GameState& g, const std::string& code) {
  std::vector<std::string> lines = {
      " Click on File / New Game or File / Open Saved Game to start/resume game....",
      " BEFORE you start a new game, click on Settings / " + CurrencyItemName(g, code),
      " to change the selected currency (XXX). (Saved games use the currency that",
      " was selected for that game.) Once a game runs, click on the stock index, a",
      " rate or a commodity price below to see its chart history, and on START TICKER",
      " to let time move on. Click on Game Options / Multi-Screen Version to trade",
      " from separate windows instead of this single large screen."};
  if (!g.plat->ProgramExists("ORVO.EXE")) {
    lines.pop_back();
    lines.back() = " to let time move on.";
    lines.insert(lines.begin(), "");
  }
  return lines;
}

}  // namespace

void InitNewsLines(GameState& g) {
  const std::string code = g.NextCurrency.empty() ? g.CurrencyCode : g.NextCurrency;
  const std::vector<std::string> lines = g.SingleScreen == 1 ? DeskStartLines(g, code) : MainStartLines(g, code);
  // The start text ends in the newest entry, the list's last line.
  const int first = kNewest + 1 - static_cast<int>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    g.Headlines(first + static_cast<int>(i)) = text::Replace(lines[i], "XXX", code);
}

int32_t HeadlineListed(GameState& g, const std::string& text) {
  if (text.empty()) return 0;
  for (int i = 1; i <= kNewest; ++i)
    if (g.Headlines(i).find(text) != std::string::npos) return 1;
  return 0;
}

}  // namespace tess
