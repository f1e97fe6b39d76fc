// The miscellaneous window FORM26: margin loans, the recent headlines, the
// market prices and watch-list windows and price alerts.
#include <string>

#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/report_window.h"
#include "shell/windows/buttons.h"
#include "shell/windows/menu_windows.h"
#include "shell/windows/separate_windows.h"
#include "text/numbers.h"

namespace tess {
namespace {

using platform::FormHandle;

enum MiscControl : int {
  kMiscFrame = 700,
  kAlertLabel = 702,
  kWatchLabel = 703,
  kPricesLabel = 705,
  kHeadlinesLabel = 710,
  kRepayLabel = 715,
  kBorrowLabel = 720,
};

// Headlines holding this marker are fillers that the report leaves out, as
// it leaves out the empty entries of a list not yet full.
const std::string kFillerMarker = ".............";

void HeadlineReport(GameState& g) {
  long line = 0;
  for (long i = 1; i <= 60; ++i) {
    const std::string& h = g.Headlines(i);
    if (h.empty() || h.find(kFillerMarker) != std::string::npos) continue;
    g.ReportLines(++line) = " - " + h;
  }
  g.ReportLines(line + 1) = "@END";
  g.ReportCaption = "===  Recent News Headlines  ===";
  g.ReportPrintable = 1;
  g.PickMode = "64";
  ShowReport(g);
}

// The market prices and watch-list windows open beside the main window with
// the ticker stopped.
void OpenBeside(GameState& g, void (*window)(GameState&, FormHandle)) {
  CloseAllPopups(g, 1);
  TickerOff(g);
  window(g, 0);
}

void MiscMenuClose(GameState& g, FormHandle f) {
  DestroyWindow(g, "FORM17");
  g.ui().ShowForm(g.hForm1, true);
  g.ui().EndForm(f, 0);
}

bool MiscClick(GameState& g, FormHandle f, int id) {
  switch (id) {
    case kBorrowLabel: BorrowBtn(g); return true;
    case kRepayLabel: RepayMarginBtn(g); return true;
    case kHeadlinesLabel: HeadlineReport(g); return true;
    case kPricesLabel: OpenBeside(g, ShowMarketPrices); return true;
    case kWatchLabel: OpenBeside(g, ShowWatchList); return true;
    case kAlertLabel: PriceAlertBtn(g); return true;
    case 1: MiscMenuClose(g, f); return true;
    default: return false;
  }
}

FormHandle BuildMiscWindow(GameState& g) {
  const FormHandle f = NewMenuWindow(g, "FORM26", "MISCELLANEOUS MENU", 172, 190);
  AddTitleFrame(g, f, kMiscFrame, "Miscellaneous Functions", 10, 8, 152, 146);
  struct Row {
    int id, y;
    const char* caption;
  };
  const Row rows[] = {{kBorrowLabel, 24, "Borrow from Broker"},     {kRepayLabel, 44, "Repay Margin Loan"},
                      {kHeadlinesLabel, 66, "View Recent Headlines"}, {kPricesLabel, 88, "Commodity Prices, Etc."},
                      {kWatchLabel, 110, "Streaming Quotes List"},   {kAlertLabel, 132, "Set Price or Rate Alert"}};
  for (const Row& r : rows) AddMenuLabel(g, f, r.id, r.caption, 20, r.y, 134, 14, 5);
  AddCloseButton(g, f, 60, 164, 44, 18);
  g.ui().SetCallback(f, SeparateWindowProc(g, [&g, f](int id) { return MiscClick(g, f, id); }));
  return f;
}

}  // namespace

void ShowMiscMenu(GameState& g, FormHandle) {
  if (RefusedWithoutGame(g,
                         "The Miscellaneous Functions (borrow, repay margin loan, etc.) are not available "
                         "until a game is started or reloaded"))
    return;
  OpenMenuWindow(g, g.Form26Open, [&g] { return BuildMiscWindow(g); });
}

}  // namespace tess
