/*
 * Builds the trading desk window, runs it and closes it. The controls are described as DeskControl
 * values, panel by panel; BuildControls passes each batch to AddControls, which creates the
 * controls and then gives them fonts and colours. ShowDeskWindow makes the form, attaches the
 * menus, builds the controls, sets their enabled states and stays in ShowModal until the form is
 * ended. While it is open, events arrive in DeskWindowProc, which sends menu items and commands to
 * their handlers and a close request to CloseRequested. Control positions are measured from the
 * window's corner, not from the surrounding frame.
 */
#include "single/desk_window.h"

#include <functional>
#include <map>
#include <vector>

#include "core/market_series.h"
#include "platform/clock.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/command_guard.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_bar.h"
#include "shell/play/menu_commands.h"
#include "single/desk_controls.h"
#include "single/desk_ids.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/watch_rows.h"

namespace tess {
namespace {

using platform::Align;
using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

// Which stock font a control gets; kDialogFont keeps the window's own.
constexpr int kDialogFont = -1;
constexpr int kOemFont = 5;
constexpr int kFixedFont = 1;

// A control together with the looks AddControls gives it once it exists. Initialisers with fewer
// values rely on the defaults: platform colours and FontTable(0).
struct DeskControl {
  ControlSpec spec;
  int text_colour = -1;  // palette numbers; -1 keeps the platform's
  int bg_colour = -1;
  int font = 0;
};

ControlSpec Spec(ControlKind kind, int id, const std::string& text, int x, int y, int w, int h) {
  ControlSpec c{kind, id, text, x, y, w, h};
  // Plain labels may hold names from the game, where an ampersand is just a character. Button
  // captions such as Stock C&hart need it to mark their access key.
  c.style.no_prefix = kind == ControlKind::kLabel;
  return c;
}

DeskControl Frame(int id, const std::string& text, int x, int y, int w, int h, int fg, int bg) {
  ControlSpec c = Spec(ControlKind::kGroupFrame, id, text, x, y, w, h);
  c.style.transparent = true;
  return {c, fg, bg};
}

DeskControl Label(int id, const std::string& text, int x, int y, int w, int h, int fg, int bg,
                  Align align = Align::kLeft, int font = 0) {
  ControlSpec c = Spec(ControlKind::kLabel, id, text, x, y, w, h);
  c.style.align = align;
  return {c, fg, bg, font};
}

// A value: a label with a sunken edge; `clicks` when it reports clicks (those
// start disabled, as EnableDeskControls switches them).
DeskControl Value(int id, const std::string& text, int x, int y, int w, int h, int fg, int bg, Align align,
                  bool clicks = false, int font = kDialogFont) {
  DeskControl d = Label(id, text, x, y, w, h, fg, bg, align, font);
  d.spec.style.sunken = true;
  d.spec.style.notify = clicks;
  // The controller field starts enabled because kDeskEnableList does not contain it, so
  // EnableDeskControls would not switch it on.
  d.spec.style.disabled = clicks && id != kControllerValue;
  return d;
}

// A centred label with a raised frame that reports clicks, created disabled.
DeskControl ClickLabel(int id, const std::string& text, int x, int y, int w, int h, int fg, int bg) {
  // A label made here stays dead unless its id is in kDeskEnableList or other code enables it, so
  // a new one usually needs an entry there.
  ControlSpec c = Spec(ControlKind::kFramedLabel, id, text, x, y, w, h);
  c.style.align = Align::kCentre;
  c.style.notify = true;
  c.style.disabled = true;
  return {c, fg, bg};
}

// A centred label with a frame, written by the game.
DeskControl Framed(int id, const std::string& text, int x, int y, int w, int h) {
  DeskControl d = Label(id, text, x, y, w, h, 14, 1, Align::kCentre);
  d.spec.style.sunken = true;
  return d;
}

DeskControl Button(int id, const std::string& text, int x, int y, int w, int h) {
  ControlSpec c = Spec(ControlKind::kButton, id, text, x, y, w, h);
  c.style.disabled = true;
  return {c};
}

std::string PlayerLine(const GameState& g) {
  return "Player:  " + (g.CurPlayerName.empty() ? std::string("????") : g.CurPlayerName);
}

std::string SelectLastCaption(GameState& g) {
  return "Se&lect " + (g.LastCorp > kMaxPlayers ? g.Sym(g.LastCorp) : std::string("Last"));
}

// The date line starts as January 1 of the clock's current year; for a loaded game AddControls
// replaces it with the game date as soon as the label exists.
std::vector<DeskControl> TopControls(GameState& g) {
  ControlSpec logo = Spec(ControlKind::kPicture, kLogo, "FORM1_KLV_LOGO_BMP", 0, 0, 669, 68);
  logo.style.notify = true;
  return {
      {logo, -1, -1, kDialogFont},
      {Spec(ControlKind::kPicture, kHeadlineBanner, "FORM1_FINANHEADLINE_BMP", 171, 167, 299, 17), -1, -1,
       kDialogFont},
      Framed(kNextReportLabel, "", 323, 133, 173, 15),
      Framed(kPlayerLabel, PlayerLine(g), 147, 148, 173, 15),
      Framed(kDateLabel, "Date: January 1, " + std::to_string(g.clock().Now().year), 147, 133, 173, 15),
      Framed(kTransactionsLabel, "Transactions Remaining:  5", 323, 148, 173, 15),
  };
}

// The captions sit in rows at 86 and 108 inside frames that begin at 71. Moving a frame does not
// move them, so both have to change together. Buy and Sell get a company's symbol later, from
// TradeCaptions.
std::vector<DeskControl> TradingControls(GameState& g) {
  return {
      Frame(kMarginFrame, "Margin Debt:", 592, 71, 73, 59, 14, 0),
      ClickLabel(kBorrowLabel, "Borrow", 598, 86, 61, 17, 0, 14),
      ClickLabel(kRepayLabel, "Repay Loan", 598, 108, 61, 17, 0, 14),
      Frame(kTransactionsFrame, "Transactions:", 368, 71, 218, 59, 14, 0),
      ClickLabel(kBuyStockLabel, "Buy Stock", 373, 86, 68, 17, 1, 10),
      ClickLabel(kSellStockLabel, "Sell Stock", 373, 108, 68, 17, 15, 4),
      ClickLabel(kBondsLabel, "Bonds", 444, 86, 63, 17, 15, 3),
      ClickLabel(kOptionsLabel, "Options", 444, 108, 63, 17, 15, 3),
      ClickLabel(kFuturesLabel, "Futures", 510, 86, 72, 17, 15, 3),
      ClickLabel(kEndTurnButton, "End My Turn", 510, 108, 72, 17, 15, 3),
      Frame(kResearchFrame, "Research Menus and Tools:", 147, 71, 213, 59, 14, 0),
      Button(kStockChartButton, "Stock C&hart", 152, 86, 67, 17),
      Button(kChangeButton, "Select &Corp.", 152, 108, 67, 17),
      Button(kRecallSearchBtn, "&Recall Search", 221, 86, 64, 17),
      Button(kSelectLastButton, SelectLastCaption(g), 221, 108, 64, 17),
      Button(kCompanyInfoBtn, "Company &Info", 288, 86, 64, 17),
      Button(kGeneralBtn, "&General", 288, 108, 64, 17),
  };
}

std::vector<DeskControl> BalanceSheet() {
  std::vector<DeskControl> v = {Frame(kBalanceFrame, "My Balance Sheet:", 3, 177, 139, 106, 0, 14)};
  const struct {
    int caption_id;
    const char* caption;
    int fg, bg;
    int value_id;
    const char* value;
  } rows[] = {{139, "Cash Balance..", 15, 0, kCashValue, "0.00"},
              {138, "Other Assets.....", 15, 0, kOtherAssetsValue, "0.00"},
              {137, "Total Assets....", 15, 0, kTotalAssetsValue, "0.00"},
              {136, "Margin Debt....", 0, 4, kMarginDebtValue, "0.00"},
              {135, "Net Worth.........", 15, 0, kNetWorthFigure, "0.00"},
              {145, "My Buying Power...", 15, 0, kBuyingPower, "0.00"}};
  // Six rows at steps of 15 run from 192 to 267, and the last ends at 279, inside the frame's
  // lower edge at 283. A seventh would start at 282 and spill out.
  int y = 192;
  for (const auto& r : rows) {
    v.push_back(Label(r.caption_id, r.caption, 5, y, 61, 12, r.fg, r.bg, Align::kRight, kDialogFont));
    v.push_back(Value(r.value_id, r.value, 67, y, 72, 12, -1, -1, Align::kRight, r.value_id == kNetWorthFigure));
    y += 15;
  }
  return v;
}

// The gap to the right of the symbol caption, at 73, 101, is left for the edit box and Go button
// that SymbolControls adds later.
std::vector<DeskControl> SelectedCompany(GameState& g) {
  const bool none = g.SelectedName.empty();
  return {
      Frame(kSelectedFrame, "Selected Company:", 3, 71, 139, 76, 0, 14),
      Value(kStockLabel, none ? "(Select a Company)" : g.SelectedName, 5, 86, 135, 12, 0, 22, Align::kCentre),
      Label(kSymbolTitle, "Stock Symbol....", 5, 101, 67, 12, 15, 0, Align::kRight, kDialogFont),
      Label(151, "Stock Price.......", 5, 116, 67, 12, 15, 0, Align::kRight, kDialogFont),
      Value(kPriceLabel, "Start Game!", 73, 116, 67, 12, -1, -1, Align::kCentre),
      Label(148, "Controlled By.....", 5, 130, 67, 12, 15, 0, Align::kRight, kDialogFont),
      Value(kControllerValue, g.Selected == 0 ? "Start Game!" : "No One", 73, 130, 67, 12, 0, 7, Align::kCentre,
            true),
  };
}

// The commodity panel: caption and value pairs, each value opening the chart
// of its market series.
struct Figure {
  int caption_id;
  const char* caption;
  int cx, cw;
  Align caption_align;
  int value_id;
  const char* value;
  int vx, vw;
  Align value_align;
  int fg, bg;
  int y;
  int32_t series;
};

// Ten figures in two columns, starting at 11 and 157, and five rows 18 apart from 302 to 374. The
// y value places an entry, not its position in the table, so Silver at 338 stands beside Spot
// Crude.
constexpr Figure kFigures[] = {
    {117, "Stock Index:", 11, 67, Align::kLeft, kIndexFigure, "Market closed", 80, 72, Align::kLeft, 14, 9, 302, kStockIndexSeries},
    {116, "Prime Rate:", 157, 61, Align::kCentre, kPrimeFigure, " 7.25%", 219, 43, Align::kCentre, 0, 11, 302, kPrimeSeries},
    {115, "GDP Growth:", 11, 61, Align::kLeft, kGdpFigure, "     2.5%", 80, 72, Align::kCentre, 15, 6, 374, kGdpSeries},
    {118, "Spot Crude:", 11, 64, Align::kLeft, kCrudeFigure, "  $100.00", 80, 72, Align::kCentre, 15, 0, 338, kOilSeries},
    {160, "Spot Gold:", 11, 64, Align::kLeft, kGoldFigure, "  $1,200.00", 80, 72, Align::kCentre, 1, 14, 356, kGoldSeries},
    {162, "Silver:", 157, 61, Align::kLeft, kSilverFigure, "$20.00", 219, 43, Align::kCentre, 0, 15, 338, kSilverSeries},
    {164, "Spot Wheat:", 157, 61, Align::kLeft, kWheatFigure, "$5.00", 219, 43, Align::kCentre, 0, 10, 356, kWheatSeries},
    {166, "Spot Corn:", 157, 61, Align::kLeft, kCornFigure, "$5.00", 219, 43, Align::kCentre, 1, 22, 374, kCornSeries},
    {155, "Long Bond:", 11, 56, Align::kLeft, kLongBondFigure, " 7.25%", 80, 72, Align::kCentre, 15, 4, 320, kLongBondSeries},
    {156, "Short Bond:", 157, 61, Align::kLeft, kShortBondFigure, " 6.50%", 219, 43, Align::kCentre, 15, 3, 320, kShortBondSeries},
};

std::vector<DeskControl> CommodityPanel() {
  std::vector<DeskControl> v = {
      Frame(kCommodityFrame, "Commodity Prices/Indexes/Indicators:", 3, 287, 264, 104, 0, 14)};
  for (const Figure& f : kFigures) {
    v.push_back(Label(f.caption_id, f.caption, f.cx, f.y + 3, f.cw, 12, 15, 0, f.caption_align, kOemFont));
    // These values start disabled. Their ids are in kDeskEnableList and in neither the trading nor
    // the research group, so EnableDeskControls switches them on with a loaded game and leaves
    // them on at game over and under AUTO.
    v.push_back(Value(f.value_id, f.value, f.vx, f.y, f.vw, 12, f.fg, f.bg, f.value_align, true, kOemFont));
  }
  return v;
}

std::vector<DeskControl> AccountAndWatch(GameState& g) {
  std::vector<DeskControl> v = {Frame(kAccountFrame, "My Account Information:", 275, 287, 221, 104, 14, 0)};
  // Once a game has ended, the status entry holds the final report.
  const bool over = g.GameLoaded == 1 && g.NoGame == "Y";
  const struct {
    int id;
    const char* text;
  } entries[] = {{kNetWorthChartLabel, "My Net Worth Chart"},
                 {kCashFlowLabel, "My Annual Cash Flow"},
                 {kTradingStatusLabel, over ? "My Final Report" : "My Trading Status"},
                 {kMyStocksLabel, "My Stock Portfolio"},
                 {kMyOptionsLabel, "My Options Positions"},
                 {kAccountSummaryLabel, "My Account Summary"},
                 {kMyFuturesLabel, "My Futures Positions"},
                 {kMyBondsLabel, "My Bond Portfolio"},
                 {kCompanyEarningsLabel, "My Company Earnings"}};
  // Entries fill each column downward. Entry 5 gives column 5 / 3 = 1 and row 5 % 3 = 2, so My
  // Account Summary lands at 351, 361. The 9 must match the table's length.
  for (int k = 0; k < 9; ++k)
    v.push_back(ClickLabel(entries[k].id, entries[k].text, 280 + 71 * (k / 3), 299 + 31 * (k % 3), 69, 27, 0, 11));
  v.push_back(Frame(kWatchFrame, "Stock Quotes Watch List:", 501, 133, 165, 258, 14, 0));
  v.push_back(ClickLabel(kWatchAddDel, "Add/Del.", 504, 149, 45, 13, 15, 9));
  v.push_back(ClickLabel(kWatchSelect, "Select", 552, 149, 35, 13, 15, 3));
  v.push_back(ClickLabel(kWatchFill, "Fill", 589, 149, 35, 13, 0, 14));
  v.push_back(ClickLabel(kWatchClear, "Clear", 627, 149, 35, 13, 15, 6));
  return v;
}

// BuildControls picks these out by position: news list, button, ticker line. A change of order
// here has to be made there too.
std::vector<DeskControl> TickerControls(GameState& g) {
  ControlSpec news = Spec(ControlKind::kListBox, kNewsList, "", 147, 184, 349, 72);
  news.style.vscroll = true;
  DeskControl ticker = Value(kTickerLine, text::Left(g.TickerText, 60), 193, 263, 303, 13, 1, 15, Align::kLeft,
                             false, kFixedFont);
  return {{news, 0, 15}, ClickLabel(kTickerButton, "START TICKER", 147, 258, 43, 25, 1, 10), ticker};
}

std::vector<DeskControl> SymbolControls(GameState& g) {
  ControlSpec symbol = Spec(ControlKind::kEdit, kSymbolBox, g.Selected > kMaxPlayers ? g.Sym(g.Selected) : "N/A",
                            73, 101, 42, 12);
  symbol.style.upper_case = true;
  symbol.style.sunken = true;
  symbol.style.disabled = true;
  symbol.style.notify = true;  // gaining the focus empties it
  DeskControl go = Button(kGoButton, "Go", 117, 101, 24, 14);
  go.spec.style.default_button = true;
  return {{symbol, -1, -1, kDialogFont}, go};
}

void AddControls(GameState& g, const std::vector<DeskControl>& controls) {
  auto& ui = g.ui();
  const FormHandle f = g.hForm1;
  for (const DeskControl& c : controls) {
    // The control has to exist first, because the calls after it find it by id.
    ui.AddControl(f, c.spec);
    if (c.font != kDialogFont) ui.SetFont(f, c.spec.id, g.FontTable(c.font));
    if (c.text_colour >= 0) ui.SetColours(f, c.spec.id, c.text_colour, g.BrushTable(c.bg_colour));
    if (c.spec.id == kNextReportLabel) ShowNextReport(g);
    if (c.spec.id == kDateLabel && g.GameLoaded == 1) ShowGameDate(g);
  }
}

void BuildControls(GameState& g) {
  AddControls(g, TopControls(g));
  AddControls(g, TradingControls(g));
  AddControls(g, BalanceSheet());
  AddControls(g, SelectedCompany(g));
  AddControls(g, CommodityPanel());
  AddControls(g, AccountAndWatch(g));
  // Rows are built only for a game in progress. Otherwise the four buttons go off, and they stay
  // off when EnableDeskControls runs later: it returns at once without a loaded game, and at game
  // over it switches off the trading group that holds them.
  if (g.GameLoaded != 0 && g.NoGame != "Y") {
    BuildWatchListRows(g, 2);
  } else {
    for (int id : {kWatchAddDel, kWatchSelect, kWatchClear, kWatchFill}) g.ui().Enable(g.hForm1, id, false);
  }
  // The name of industry 70 tells whether the industry names are there to list; without it the box
  // is not made here.
  if (g.IndName(70).size() > 1) FillCombo(g);
  if (g.Selected > kMaxPlayers) TradeCaptions(g);
  // FillCombo ends by enabling controls, but those added from here on do not exist at that point;
  // the call in ShowDeskWindow reaches them.
  AddControls(g, SymbolControls(g));
  const std::vector<DeskControl> ticker = TickerControls(g);
  AddControls(g, {ticker[0]});
  // The news list must exist before it can be filled, which is why the ticker controls go in two
  // batches.
  RefreshNewsList(g);
  AddControls(g, {ticker[1], ticker[2]});
}

constexpr MainMenuShape kDeskMenus = {"&Game Options", "ORVO.EXE", kMenuMultiScreen, "&Multi-Screen Version", true};

// ---- closing ----

void DeleteStartStamp(GameState& g) {
  // A stamp that cannot be deleted stops neither the start nor the closing of the window: the
  // RuntimeError is dropped.
  try {
    g.files().DeleteIfExists(g.PathSpec + "GTIME.DAT");
  } catch (const RuntimeError&) {
  }
}

void EndOpenDialog(GameState& g, FormHandle f) {
  // A zero handle or a closed form is passed over, so the caller can go through its whole list
  // without knowing which dialogs are open.
  if (f != 0 && g.ui().IsOpen(f)) g.ui().EndForm(f, 0);
}

// The close box ends the open dialogs, stops the ticker and the game, and
// the program with them.
// A running game is not lost unasked: the box asks what File > Exit asks.
void CloseRequested(GameState& g, FormHandle form) {
  // Asked before anything is touched, so a refusal leaves dialogs, ticker and game to carry on.
  if (!ConfirmQuit(g)) return;
  if (g.OSWord == "XP" || g.CmdWord == "INSTALL") DeleteStartStamp(g);
  for (const char* name : {"FORM2", "FORM4", "FORM5", "FORM10", "FORM12", "FORM13", "FORM17", "FORM18",
                           "FORM20", "FORM21", "FORM22", "FORM23"})
    EndOpenDialog(g, g.ui().FindForm(name));
  EndOpenDialog(g, g.hTicker);
  // These are set before the desk form ends, so code that resumes when ShowModal returns finds the
  // game over and the ticker held.
  g.NoGame = "Y";
  g.TickerHeld = "Y";
  g.ChartEntity = 0;
  g.ui().EndForm(form, 0);
}

}  // namespace

void ShowDeskWindow(GameState& g, FormHandle owner) {
  if (g.OSWord == "XP") DeleteStartStamp(g);
  platform::FormSpec spec{"FORM1", "TESSARINE: THE STOCK TRADING SIMULATION v. " + g.Version + " -- Trading Desk",
                          0, 0, 669, 392};
  spec.style.minimize_box = true;
  spec.style.centred = true;
  spec.style.scrolls_on_small_screen = true;
  spec.bg_colour = g.BrushTable(0);
  auto& ui = g.ui();
  g.hForm1 = ui.NewForm(owner, spec);
  // No control can be made without the form, so NoGame is set for the caller and the function
  // returns before the handle is used.
  if (g.hForm1 == 0) {
    ReportError(g, 5, "ShowDeskWindow", "The desk window could not be created.", 0);
    g.NoGame = "Y";
    return;
  }
  g.hFocus = g.hForm1;
  AttachMainMenus(g, g.hForm1, kDeskMenus);
  BuildControls(g);
  ui.SetTooltip(g.hForm1, kTransactionsLabel, kTransactionsTip);
  // Needed after all controls are built, since the buttons and click labels were created disabled.
  // Without a loaded game it changes nothing and they stay so.
  EnableDeskControls(g);
  DeskFileMenu(g);
  if (g.GameLoaded == 1) UpdateAll(g);
  // The lambda holds g by reference, so the game state must outlive the window. ShowModal keeps
  // this function from returning until the form is ended.
  ui.SetCallback(g.hForm1, [&g](FormHandle f, const platform::Event& e) { return DeskWindowProc(g, f, e); });
  ui.ShowModal(g.hForm1);
}

bool DeskWindowProc(GameState& g, FormHandle form, const platform::Event& e) {
  switch (e.kind) {
    case platform::EventKind::kInit:
      g.ui().SetIcon(form, "PROGRAM");
      return true;
    case platform::EventKind::kHelp:
      ShowHelp(g);
      return true;
    case platform::EventKind::kCloseRequest:
      // The event counts as handled whatever the player answers, so declining to quit leaves the
      // window open.
      CloseRequested(g, form);
      return true;
    case platform::EventKind::kMenu:
      return MainMenuCommand(g, e.id, "DeskWindowProc");
    case platform::EventKind::kCommand: {
      // Stands if Guarded ends the command before DeskCommand returns its answer, so a command
      // broken off counts as handled.
      bool handled = true;
      Guarded(g, "DeskWindowProc", [&] { handled = DeskCommand(g, e); });
      return handled;
    }
    default:
      return false;
  }
}

}  // namespace tess
