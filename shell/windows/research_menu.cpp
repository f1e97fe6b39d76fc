// The research window FORM24: the selected company's reports, its
// information submenu and chart, the industry submenu and the database
// search.
#include <string>

#include "platform/ui.h"
#include "reports/earnings.h"
#include "reports/research.h"
#include "reports/search.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/play/info_menu.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "shell/windows/buttons.h"
#include "shell/windows/menu_windows.h"
#include "shell/windows/separate_windows.h"

namespace tess {
namespace {

using platform::FormHandle;

// The first three report ids share one handler, ReportLabel, which tells them apart by id. The
// close button is id 1.
enum ResearchControl : int {
  kResearchFrame = 1100,
  kResearchReportLabel = 1102,
  kProfileLabel = 1104,
  kEarningsLabel = 1106,
  kRecallSearchLabel = 1108,
  kSearchLabel = 1110,
  kChartLabel = 1115,
  kIndustryInfoLabel = 1120,
  kCompanyInfoLabel = 1125,
  kChangeCorpButton = 1130,
};

// Research captions show a name only when it is shorter than 12 characters.
constexpr std::size_t kResearchNameLimit = 12;
// Limit handed to QuietTicksOrPause after a search that left the selection as it was.
constexpr int32_t kSearchSilentLimit = 1590;

// One table serves both the first build and later rewrites, so a caption reads the same either
// way. Each suffix brings its own leading space.
struct CompanyLabel {
  int id;
  const char* suffix;
};
// Only labels that name the selected company belong here. The industry and search labels have
// fixed texts, so RefreshMenuCaptions leaves them alone.
constexpr CompanyLabel kCompanyLabels[] = {
    {kResearchReportLabel, " Research Report"}, {kProfileLabel, " Financial Profile"},
    {kEarningsLabel, " Earnings Report"},       {kCompanyInfoLabel, " Company Info"},
    {kChartLabel, " Stock Chart"}};

// With "XYZ" and kChartLabel this gives "XYZ Stock Chart". An id outside the table gets the bare
// company caption.
std::string LabelText(const std::string& t, int id) {
  for (const CompanyLabel& l : kCompanyLabels)
    if (l.id == id) return t + l.suffix;
  return t;
}

// Looks the window up by name each time, because it may have been destroyed while another screen
// ran; then nothing is shown.
void ShowResearchWindow(GameState& g) {
  if (const FormHandle f = g.ui().FindForm("FORM24")) g.ui().ShowForm(f, true);
}

// A screen that may select another company: afterwards the chart window goes
// and the captions follow the new selection. True when it changed.
bool SelectionChanged(GameState& g, int32_t before) {
  if (g.Selected == before) return false;
  DestroyWindow(g, "FORM17");
  RefreshMenuCaptions(g);
  return true;
}

// The selection is noted before the report runs, and compared only for the financial profile, the
// one report here after which a new company is followed up. The comparison waits until HiddenWhile
// is done.
void ReportLabel(GameState& g, int id) {
  g.PickWhat.clear();
  const int32_t before = g.Selected;
  HiddenWhile(g, "FORM24", [&] {
    if (id == kResearchReportLabel) ResearchReport(g);
    if (id == kProfileLabel) Profiles(g, g.Selected);
    if (id == kEarningsLabel) EarnReport(g, g.Selected);
  });
  if (id == kProfileLabel) SelectionChanged(g, before);
}

void IndustryInfoBtn(GameState& g) {
  // Both parts must be missing for a refusal: ids below 11 are not companies, and SelectedInd 0
  // means no industry. With Selected 3 and SelectedInd 5 the submenu still opens.
  if (g.Selected < 11 && g.SelectedInd == 0) {
    std::string notice =
        "No specific company or industry information is available until you have selected a company "
        "for viewing, trading, etc.";
    ShowMesg(g, notice);
    return;
  }
  g.ui().ShowForm(g.ui().FindForm("FORM24"), false);
  const int32_t before = g.Selected;
  // PassVal1 is set before the submenu opens: 2 here for the industry side, 1 in RecallSearchBtn
  // for a newly found company.
  g.PassVal1 = 2;
  ShowInfoSubmenu(g, 0);
  TickBurst(g, 1);
  // The captions are rewritten while the window is still hidden, so it comes back already naming
  // the new company.
  SelectionChanged(g, before);
  ShowResearchWindow(g);
}

void DatabaseSearchBtn(GameState& g) {
  const int32_t before = g.Selected;
  CloseAllPopups(g, 2);
  HiddenWhile(g, "FORM24", [&] {
    ShowDBSearch(g, 0);
    // SelectionChanged also does the follow-up work, so this call must stay even if the ticks go.
    // Time passes only when the search brought no new company.
    if (!SelectionChanged(g, before)) QuietTicksOrPause(g, 4, kSearchSilentLimit);
  });
}

void RecallSearchBtn(GameState& g) {
  HiddenWhile(g, "FORM24", [&] {
    const int32_t before = g.Selected;
    CloseAllPopups(g, 1);
    // An answer of 0 from the recalled list leads to a fresh search. Either screen may select a
    // company, so the selection is compared once, after both.
    if (SearchDisplay(g, 3) == 0) ShowDBSearch(g, 0);
    // A new company leads straight to its information submenu, and no ticks pass here. The
    // research window stays hidden throughout and returns when the submenu is done.
    if (SelectionChanged(g, before)) {
      g.PassVal1 = 1;
      ShowInfoSubmenu(g, 0);
    } else {
      QuietTicksOrPause(g, 4, kSearchSilentLimit);
    }
  });
}

void ResearchMenuClose(GameState& g, FormHandle f) {
  CloseAllPopups(g, 1);
  g.ui().ShowForm(g.hForm1, true);
  g.ui().EndForm(f, 0);
}

// Returns false for an id that has no handler here, and true once a handler has run, even if that
// handler refused or closed the window.
bool ResearchClick(GameState& g, FormHandle f, int id) {
  switch (id) {
    case kResearchReportLabel:
    case kProfileLabel:
    case kEarningsLabel: ReportLabel(g, id); return true;
    case kCompanyInfoLabel: ResearchCompanyInfoBtn(g); return true;
    case kIndustryInfoLabel: IndustryInfoBtn(g); return true;
    case kChartLabel: StockChartBtn(g); return true;
    case kSearchLabel: DatabaseSearchBtn(g); return true;
    case kRecallSearchLabel: RecallSearchBtn(g); return true;
    case kChangeCorpButton: ChangeSelectedBtn(g); return true;
    case 1: ResearchMenuClose(g, f); return true;
    default: return false;
  }
}

FormHandle BuildResearchWindow(GameState& g) {
  const FormHandle f = NewMenuWindow(g, "FORM24", "RESEARCH MENU", 188, 236);
  AddTitleFrame(g, f, kResearchFrame, "RESEARCH MENU", 8, 14, 172, 190);
  // Worked out once and shared by the five company rows, so they all use either the name or the
  // symbol.
  const std::string t = CompanyCaption(g, kResearchNameLimit);
  struct Row {
    int id, y;
    std::string caption;
    int font;
  };
  // The rows keep to the order shown. The last one ends at y 198, inside the frame, which ends at
  // 204, and the buttons below start at 212.
  const Row rows[] = {{kResearchReportLabel, 32, LabelText(t, kResearchReportLabel), 0},
                      {kProfileLabel, 52, LabelText(t, kProfileLabel), 0},
                      {kEarningsLabel, 74, LabelText(t, kEarningsLabel), 0},
                      {kCompanyInfoLabel, 96, LabelText(t, kCompanyInfoLabel), 5},
                      {kIndustryInfoLabel, 118, "Industry and Economic Info", 5},
                      {kChartLabel, 140, LabelText(t, kChartLabel), 5},
                      {kSearchLabel, 162, "Database Search", 0},
                      {kRecallSearchLabel, 184, "Recall Database Search List", 0}};
  for (const Row& r : rows) AddMenuLabel(g, f, r.id, r.caption, 18, r.y, 152, 14, r.font);
  // The single ampersand marks C as the shortcut letter. In company captions ampersands are
  // doubled to avoid just that.
  g.ui().AddControl(f, {platform::ControlKind::kButton, kChangeCorpButton, "&Change Selected Corp.", 66,
                        212, 106, 16});
  g.ui().SetTooltip(f, kChangeCorpButton, "Choose another company to research");
  AddCloseButton(g, f, 16, 212, 40, 16);
  g.ui().SetCallback(f, SeparateWindowProc(g, [&g, f](int id) { return ResearchClick(g, f, id); }));
  g.ui().SetFocus(f, kCompanyInfoLabel);
  return f;
}

}  // namespace

void RefreshMenuCaptions(GameState& g) {
  // Without a selected company, or when its ST is not 1, the captions stay as they are, so they
  // can still name the previous company.
  if (g.Selected < 11 || g.ST(g.Selected) != 1) return;
  const std::string t = CompanyCaption(g, kResearchNameLimit);
  const FormHandle f = g.ui().FindForm("FORM24");
  for (const CompanyLabel& l : kCompanyLabels) g.ui().SetText(f, l.id, t + l.suffix);
}

// The refresh goes along as a callback, since CompanyInfoBtn is shared with the single-screen
// desk, which calls it without one.
void ResearchCompanyInfoBtn(GameState& g) { CompanyInfoBtn(g, RefreshMenuCaptions); }

void ShowResearchMenu(GameState& g, FormHandle) {
  if (RefusedWithoutGame(g, "No research is available until a game is started or reloaded")) return;
  // The window is built inside the callback, so it is created only after OpenMenuWindow has
  // removed the other menu windows.
  OpenMenuWindow(g, g.Form24Open, [&g] { return BuildResearchWindow(g); });
}

}  // namespace tess
