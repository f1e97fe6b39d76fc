// The notes text of the information submenu and the status dialog: the
// frame that picks the body for the subject, the first-year guide, the
// newest headline about the subject, and the clean-up of the finished text.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "reports/analysis.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "shell/play/main_refresh.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {

NotesMoney NotesCurrency(const GameState& g) {
  if (g.CurrencyCode == "UK") return {"", " pounds"};
  if (g.CurrencyCode == "JAP") return {"", " yen"};
  const std::string prefix = text::Trim(g.CurrencySym);
  if (g.CurrencyCode == "SWI") return {prefix, " Swiss Francs"};
  return {prefix, g.CurrencyUnit};
}

std::string NotesAmount(const NotesMoney& m, const char* mask, double value) {
  return m.prefix + text::Trim(text::Using(mask, value)) + m.suffix;
}

std::string NotesIndustryName(const GameState& g, int32_t industry) {
  return text::Replace(text::MixedCase(g.IndName(industry)), "&", "and");
}

bool Cheated(const GameState& g, int32_t player) {
  if (!IsPlayer(player)) return false;
  const int32_t mark = g.CheatMark(player);
  return mark >= 6 && mark <= 99;
}

namespace {

constexpr const char* kGuide = "HOW TO USE THIS MENU: Click on any of buttons shown on the right side of this menu";

// The opening of the first year's guide; the company submenu finishes it
// here, the commentary of the other submenu its own way.
void FirstYearGuide(GameState& g, int32_t subject) {
  if (g.Year != g.StartYear || subject <= kMaxPlayers) return;
  g.Form2Text = kGuide;
  if (g.InfoMode != 1) return;
  g.Form2Text += " to view detailed financial information about the current Selected Company, " + g.Sym(subject) +
                 ", or to see industry information about the " + NotesIndustryName(g, g.IndNum(subject)) +
                 " industry. Use the buttons below to change the Selected Company. ";
  g.Form2Text += kParagraph;
}

// The newest of the kept headlines that names the subject's symbol, not
// counting mentions inside an earnings figure.
void RecentNews(GameState& g, int32_t subject) {
  const std::string ticker = g.Sym(subject);
  if (ticker.empty()) return;
  std::string newest;
  for (int32_t k = 1; k <= 60; ++k) {
    const std::string h = " " + g.Headlines(k) + " ";
    if (NewsAbout(h, ticker)) newest = h;
  }
  if (newest.empty()) return;
  if (!g.Form2Text.empty() && !EndsWithBreak(g.Form2Text)) g.Form2Text += kParagraph;
  g.Form2Text += "RECENT NEWS: " + text::Trim(newest);
}

// Pound and yen signs go, runs of blanks shrink to one, and a dollar sign
// is never followed by a blank.
void CleanUp(std::string& s) {
  std::erase(s, '\xA3');
  std::erase(s, '\xA5');
  while (Has(s, "  ") || Has(s, "$ ")) {
    Sub(s, "  ", " ");
    Sub(s, "$ ", "$");
  }
}

void Compose(GameState& g, int32_t entity) {
  if (entity != 0) g.InfoMode = 1;
  UpdateAll(g);
  const int32_t subject = entity != 0 ? entity : g.Selected;
  const NotesMoney money = NotesCurrency(g);
  g.Form2Text.clear();
  if (g.InfoMode != 1 && g.InfoMode != 2) return;
  FirstYearGuide(g, subject);
  if (g.InfoMode == 2) {
    MarketCommentary(g);
  } else if (IsPlayer(subject) && subject <= g.NumPlayers) {
    if (g.NoGame == "Y") {
      FinalAnalysis(g, subject, money);
      return;
    }
    PlayerStatusNotes(g, subject, money);
    TaxSituation(g, subject, money);
    RecentNews(g, subject);
  } else if (IsCorp(subject) && g.ST(subject) == 1) {
    CompanyNotes(g, subject, money);
    RecentNews(g, subject);
  }
  CleanUp(g.Form2Text);
}

}  // namespace

void GetForm2Txt(GameState& g, int32_t ActventyNum) {
  Trap(
      g, "GetForm2Txt", [&] { Compose(g, ActventyNum); },
      [&] { return "  ActventyNum = #" + std::to_string(g.Selected); },
      [&] { return ActventyNum != 0 ? ActventyNum : g.Selected; });
}

}  // namespace tess
