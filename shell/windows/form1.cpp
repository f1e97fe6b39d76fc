/*
 * Builds the trading desk window from a table of controls, runs it modally and answers its events.
 * ShowMainWindow creates the form, attaches the menus, adds the controls and only then enables
 * them and installs MainWindowProc. From there menu items go to MainMenuCommand, control
 * notifications to MainButtonCommand, and the close box to CloseRequested, which takes the other
 * windows down before this one. The form's handle is shared through hForm1, and the control ids
 * are how later updates find their labels.
 */
#include "shell/windows/main_window.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/clock.h"
#include "platform/ui.h"
#include "setup/file_menu.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/play/command_guard.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_bar.h"
#include "shell/play/menu_commands.h"
#include "shell/windows/buttons.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::Align;
using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

// A control of the window: its description, its font entry and its colours
// (palette numbers of the text and the background; -1 keeps the platform's).
struct MainControlSpec {
  ControlSpec spec;
  int font = 0;
  // Left at -1, this makes AddControls skip the colour call, so bg_colour has no effect without a
  // text colour.
  int text_colour = -1;
  int bg_colour = -1;
};

ControlSpec Label(int id, const std::string& text, int x, int y, int w, int h) {
  return {ControlKind::kLabel, id, text, x, y, w, h};
}

ControlSpec Centred(ControlSpec c) {
  c.style.align = Align::kCentre;
  return c;
}

// A framed label used as a button; all of them start disabled.
ControlSpec FramedButton(int id, const std::string& text, int x, int y, int w, int h) {
  ControlSpec c{ControlKind::kFramedLabel, id, text, x, y, w, h};
  c.style.align = Align::kCentre;
  c.style.notify = true;
  // EnableMainControls is called once all the controls exist.
  c.style.disabled = true;
  return c;
}

ControlSpec PushButton(int id, const std::string& text, int x, int y, int w, int h,
                       bool is_default) {
  ControlSpec c{ControlKind::kButton, id, text, x, y, w, h};
  c.style.default_button = is_default;
  c.style.disabled = true;
  return c;
}

std::string PlayerLabelText(GameState& g) {
  // Both a player number above 0 and a name are needed; otherwise the label reads "Not Selected".
  const bool current = g.PLAYER > 0 && !g.CurPlayerName.empty();
  return " Player:  " + (current ? g.CurPlayerName : std::string("Not Selected"));
}

std::string SymbolBoxText(GameState& g) {
  // The symbol is looked up only when the selection is a company; any other selection shows "N/A".
  if (IsCorp(g.Selected)) return g.Sym(g.Selected);
  return "N/A";
}

std::vector<MainControlSpec> MainControls(GameState& g) {
  constexpr int kYellow = 14, kBlack = 0, kWhite = 15, kNavy = 1;
  // For a picture the text field holds the name of its bitmap.
  ControlSpec logo{ControlKind::kPicture, kLogo, "FORM1_ORVEXLOGO_BMP", 55, 6, 243, 24};
  logo.style.notify = true;
  ControlSpec frame{ControlKind::kGroupFrame, kSelectedFrame, "Selected Company:", 3, 82, 128, 50};
  frame.style.transparent = true;
  ControlSpec worth = Centred(Label(kNetWorthFigure, "100,000.00", 210, 123, 78, 10));
  worth.style.sunken = true;
  // The figure notifies like a button because a click on it runs MyChartBtn, the same routine as
  // MY CHART.
  worth.style.notify = true;
  // 33 units wide, up to the Go button, so that a symbol of five wide
  // capitals ("WORSU") shows whole in the toolkit's bold system font.
  ControlSpec symbol{ControlKind::kEdit, kSymbolBox, SymbolBoxText(g), 72, 98, 33, 12};
  symbol.style.upper_case = true;
  symbol.style.sunken = true;
  symbol.style.disabled = true;
  symbol.style.notify = true;  // gaining the focus empties it
  ControlSpec news{ControlKind::kListBox, kNewsList, "", 4, 162, 350, 42};
  news.style.vscroll = true;
  news.style.sunken = true;
  // A player's name is shown as typed: an "&" in it is no access key.
  ControlSpec player = Label(kPlayerLabel, PlayerLabelText(g), 0, 60, 190, 16);
  player.style.no_prefix = true;
  // Only the first 60 characters of the ticker text are put in the line when the window is built.
  ControlSpec ticker = Label(kTickerLine, text::Left(g.TickerText, 60), 52, 212, 303, 12);
  ticker.style.no_prefix = true;
  ticker.style.sunken = true;
  // The clock's year only fills the label's opening text; with a game loaded, AddControls has
  // ShowGameDate write the date instead.
  const int year = g.clock().Now().year;
  // Each row is a control, its font entry, text colour and background. Fields left out keep the
  // defaults, so {news} gets font 0 and no colours, while {ticker, 1, kNavy, kWhite} gets font 1
  // and navy text on white.
  return {
      {logo},
      {{ControlKind::kPicture, kHeadlineBanner, "FORM1_FINANHEADLINE_BMP", 66, 146, 226, 14}},
      {Label(kNextReportLabel, "", 190, 32, 170, 14), 0, kBlack, kYellow},
      {player, 0, kBlack, kYellow},
      {Label(kDateLabel, " Date: January 1, " + std::to_string(year), 0, 32, 190, 14), 0,
       kBlack, kYellow},
      {Label(kStockLabel, StockLabelText(g.SelectedName), 0, 46, 190, 14), 0, kBlack, kYellow},
      {Label(kPriceLabel, "Stock Price: (N/A)", 190, 46, 170, 14), 0, kBlack, kYellow},
      {Label(kTransactionsLabel, "Transactions Remaining:   5", 190, 60, 170, 16), 0, kBlack,
       kYellow},
      {FramedButton(kEndTurnButton, "END MY TURN", 302, 136, 44, 24), 0, 11, kBlack},
      {FramedButton(kMyChartButton, "MY CHART", 294, 118, 60, 16), 0, kBlack, 11},
      {FramedButton(kStockChartButton, "STOCK CHART", 10, 136, 44, 24), 0, kBlack, 11},
      {PushButton(kChangeButton, "&Change", 6, 116, 50, 14, true)},
      {PushButton(kSelectLastButton, "&Select Last", 60, 116, 66, 14, false)},
      {Centred(Label(kNetWorthTitle, "My Net Worth:", 135, 123, 76, 12)), 0, 11, kBlack},
      {worth, 0, kNavy, kWhite},
      {frame, 0, kBlack, kYellow},
      {Centred(Label(kSymbolTitle, "Symbol:", 6, 98, 65, 12)), 0, 11, kBlack},
      {symbol},
      {PushButton(kGoButton, "&Go", 106, 98, 20, 14, true)},
      {news},
      {FramedButton(kTickerButton, "START TICKER", 4, 206, 44, 24), 0, kNavy, 10},
      {FramedButton(kTradeMenuButton, "TRADE MENU", 134, 88, 38, 26), 0, kBlack, 12},
      {FramedButton(kResearchMenuButton, "RESEARCH MENU", 176, 88, 56, 26), 0, kBlack, 12},
      {FramedButton(kMyFinInfoButton, "MY FIN. INFO", 236, 88, 42, 26), 0, kBlack, 12},
      {FramedButton(kCorpInfoButton, "CORP. INFO", 282, 88, 38, 26), 0, kBlack, 12},
      {FramedButton(kMiscMenuButton, "MISC MENU", 324, 88, 34, 26), 0, kBlack, 12},
      {ticker, 1, kNavy, kWhite},
  };
}

void AddControls(GameState& g, FormHandle form) {
  auto& ui = g.ui();
  // Controls are added in the order of the table, and each gets its font and colours as soon as it
  // exists.
  for (const MainControlSpec& c : MainControls(g)) {
    ui.AddControl(form, c.spec);
    ui.SetFont(form, c.spec.id, g.FontTable(c.font));
    if (c.text_colour >= 0) ui.SetColours(form, c.spec.id, c.text_colour, g.BrushTable(c.bg_colour));
    // These three refreshes run right after their own control is added, so that there is something
    // to write to. The date waits for a loaded game; the other two run either way.
    if (c.spec.id == kNextReportLabel) ShowNextReport(g);
    if (c.spec.id == kDateLabel && g.GameLoaded == 1) ShowGameDate(g);
    if (c.spec.id == kNewsList) RefreshNewsList(g);
  }
}

void DeleteStartStamp(GameState& g) {
  try {
    // A RuntimeError from the delete is dropped, so a stamp that cannot be removed stops neither
    // the opening nor the closing of the window.
    g.files().DeleteIfExists(g.PathSpec + "GTIME.DAT");
  } catch (const RuntimeError&) {
  }
}

void CloseForm(GameState& g, const std::string& name) {
  // A form that is not open yields a null handle and is passed over, which lets CloseRequested try
  // names without knowing which are open.
  if (const FormHandle f = g.ui().FindForm(name)) g.ui().Close(f);
}

// The close box: the program ends, every other window goes with it. A game
// running is not lost to it unasked: the box asks what File > Exit asks.
void CloseRequested(GameState& g, FormHandle form) {
  // Nothing has been closed or changed by this routine yet, so a refusal leaves the desk as it
  // was.
  if (!ConfirmQuit(g)) return;
  if (g.OSWord == "XP" || g.CmdWord == "INSTALL") DeleteStartStamp(g);
  // These three also fall within the range of the loop below, but they are closed first, before
  // the ticker and game flags change.
  for (const char* name : {"FORM17", "FORM27", "FORM28"}) CloseForm(g, name);
  g.TickerHeld = "Y";
  g.NoGame = "Y";
  // The count starts at 2 because FORM1 is this window itself; it is ended last, once the others
  // are gone.
  for (int n = 2; n <= 99; ++n) CloseForm(g, "FORM" + std::to_string(n));
  CloseOtherWindows(g);
  g.ChartEntity = 0;
  g.ui().EndForm(form, 0);
}

}  // namespace

void ShowMainWindow(GameState& g, FormHandle parent) {
  if (g.OSWord == "XP") DeleteStartStamp(g);
  platform::FormSpec spec{"FORM1",
                          "TESSARINE: The Stock Trading Simulation v. " + g.Version +
                              " -- Trading Desk",
                          0, 0, 360, 232};
  spec.style.minimize_box = true;
  spec.style.centred = true;
  spec.bg_colour = g.BrushTable(0);
  auto& ui = g.ui();
  // The handle is stored before the controls are added, because the refreshes called while adding
  // them receive only g and not the form.
  g.hForm1 = ui.NewForm(parent, spec);
  g.hFocus = g.hForm1;
  AttachMainMenus(g, g.hForm1, kMultiScreenMenus);
  AddControls(g, g.hForm1);
  // The tooltip is attached by control id, so this has to follow AddControls.
  ui.SetTooltip(g.hForm1, kTransactionsLabel, kTransactionsTip);
  EnableMainControls(g);
  SetFileMenuState(g);
  // Without a loaded game the labels keep the opening texts of the table, such as "Stock Price:
  // (N/A)".
  if (g.GameLoaded == 1) UpdateAll(g);
  // The callback holds g by reference, so g must outlive the window. Notifications raised while
  // the controls were being added come before it is installed and do not reach MainWindowProc.
  ui.SetCallback(g.hForm1, [&g](FormHandle f, const platform::Event& e) {
    return MainWindowProc(g, f, e);
  });
  ui.ShowModal(g.hForm1);
}

bool MainWindowProc(GameState& g, FormHandle form, const platform::Event& e) {
  switch (e.kind) {
    case platform::EventKind::kInit:
      g.ui().SetIcon(form, "PROGRAM");
      return true;
    case platform::EventKind::kHelp:
      ShowHelp(g);
      return true;
    case platform::EventKind::kCloseRequest:
      // The event counts as handled even when the player declines to quit; CloseRequested has then
      // returned without ending the form.
      CloseRequested(g, form);
      return true;
    case platform::EventKind::kMenu:
      return MainMenuCommand(g, e.id, "Form1_MenuCommand");
    case platform::EventKind::kCommand: {
      // Starts as true so that a click whose routine fails inside Guarded, before the assignment,
      // still counts as handled.
      bool handled = true;
      Guarded(g, "Form1_ButtonCommand", [&] { handled = MainButtonCommand(g, e); });
      return handled;
    }
    default:
      return false;
  }
}


}  // namespace tess
