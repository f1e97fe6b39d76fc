// The watch-list window FORM27: the current player's streaming quotes beside
// the main window, with commands to add, select, clear and fill.
#include <string>

#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/windows/menu_windows.h"
#include "shell/windows/separate_windows.h"
#include "trading/watch_commands.h"
#include "trading/watch_labels.h"
#include "trading/watch_rows.h"
#include "trading/watch_toggle.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::FormHandle;

// Clicks on ids other than these and the close button 1 go to WatchRowClick as possible list rows.
enum WatchControl : int {
  kWatchTitle = 950,
  kAddDelLabel = 951,
  kSelectLabel = 952,
  kClearLabel = 953,
  kFillLabel = 954,
};

void WatchSelectBtn(GameState& g) {
  const int32_t before = g.Selected;
  CloseAllPopups(g, 1);
  PickFromWatchList(g, 1);
  if (g.Selected == before) return;
  // The research captions can be rewritten for the new company, but the trading window is
  // destroyed, because its captions also depend on the holding. Its open flag is cleared with it.
  RefreshMenuCaptions(g);
  DestroyWindow(g, "FORM25");
  g.Form25Open = 0;
}

// The four commands break out to the shared recolouring at the end, since each may change the list
// or the selection. Closing returns early, so no rows are coloured in a window that is ending, and
// row clicks return their own answer.
bool WatchClick(GameState& g, FormHandle f, int id) {
  switch (id) {
    case kAddDelLabel:
      ToggleWatchList(g, 0);
      CloseAllPopups(g, 1);
      break;
    case kSelectLabel: WatchSelectBtn(g); break;
    case kClearLabel:
      CloseAllPopups(g, 1);
      ClearWatchList(g);
      break;
    case kFillLabel:
      CloseAllPopups(g, 1);
      WatchAllHoldings(g);
      break;
    case 1:
      g.ui().EndForm(f, 0);
      g.ui().ShowForm(g.hForm1, true);
      return true;
    default: return WatchRowClick(g, id);
  }
  ColourWatchRows(g);
  return true;
}

// The label is centred and has notify set so that its clicks reach WatchClick. The last two
// numbers are colour indexes for text and ground.
void AddCommand(GameState& g, FormHandle f, int id, const char* caption, int x, int w, int text, int bg) {
  platform::ControlSpec label{ControlKind::kFramedLabel, id, caption, x, 20, w, 13};
  label.style.align = platform::Align::kCentre;
  label.style.notify = true;
  g.ui().AddControl(f, label);
  g.ui().SetFont(f, id, g.FontTable(0));
  g.ui().SetColours(f, id, text, bg);
}

FormHandle BuildWatchWindow(GameState& g) {
  const FormHandle f = NewToolWindow(g, "FORM27", "Streaming Quotes", 35, 175, 192, 280);
  platform::ControlSpec title{ControlKind::kLabel, kWatchTitle, "STREAMING QUOTES WATCH LIST", 12, 4, 172, 12};
  title.style.align = platform::Align::kCentre;
  g.ui().AddControl(f, title);
  g.ui().SetFont(f, kWatchTitle, g.FontTable(5));
  g.ui().SetColours(f, kWatchTitle, 0, 14);
  // The widths of 45 and 35 leave gaps of 8: the labels end at 55, 98, 141 and 184, within the
  // window's 192.
  AddCommand(g, f, kAddDelLabel, "Add/Del.", 10, 45, 15, 9);
  AddCommand(g, f, kSelectLabel, "Select", 63, 35, 15, 3);
  AddCommand(g, f, kClearLabel, "Clear", 106, 35, 15, 6);
  AddCommand(g, f, kFillLabel, "Fill", 149, 35, 0, 15);
  AddCloseButton(g, f, 72, 264, 40, 12);
  g.ui().SetCallback(f, SeparateWindowProc(g, [&g, f](int id) { return WatchClick(g, f, id); }));
  // The rows must exist before they can be coloured, so this order matters.
  BuildWatchListRows(g, 2);
  ColourWatchRows(g);
  g.ui().SetFocus(f, 1);
  return f;
}

}  // namespace

void ShowWatchList(GameState& g, FormHandle) {
  if (RefusedWithoutGame(g, "The stock quotes watch list is not available until a game is started or reloaded"))
    return;
  CloseAllPopups(g, 1);
  // A list that is still open is destroyed first, so there are never two windows named FORM27.
  DestroyWindow(g, "FORM27");
  g.clock().SleepMs(200);
  // It stands beside the main window, which a menu window may have hidden.
  g.ui().ShowForm(g.hForm1, true);
  // Returns only when the list has been destroyed; everything below is cleaning up after it.
  RunSeparateWindow(g, BuildWatchWindow(g));
  AfterSeparateWindow(g);
  CloseAllPopups(g, 1);
  // Menu windows may have been opened while the list ran. The miscellaneous menu that opened the
  // list may also still be waiting in its own loop, and destroying it lets that loop end once this
  // call returns.
  for (const char* name : {"FORM24", "FORM25", "FORM26"}) DestroyWindow(g, name);
  g.Form24Open = g.Form25Open = g.Form26Open = 0;
}

}  // namespace tess
