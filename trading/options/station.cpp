// The advanced options station's window (FORM31): the refusals before it
// opens, its grid and headings, and what its buttons do.
#include "trading/options/station.h"

#include <string>

#include "core/errors.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/play/ticker.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"
#include "trading/options/station_grid.h"
#include "trading/options_desk.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;
using platform::Notify;
using namespace station;

// Stops short of the 1,000 contracts that LedgerFullNotice speaks of. If each leg takes one
// record, a full grid of eight entered at 989 ends at 997, still within the limit.
constexpr double kLedgerRefusal = 990;
constexpr double kLowestPrice = 10;
constexpr double kHighestPrice = 1000;
constexpr const char* kForm = "FORM31";

enum : int {
  kCalc = 1,
  kHelpLine = 1280,
  kStockLine = 1307,
  kLimitHeading = 1317,
  kInstructions = 1370,
  kClearAll = 1372,
  kSubmit = 1374,
  kHelp = 1376,
  kClose = 1378,
  kList = 1379,
  kCloseAll = 1380,
  kAutoTrade = 1382,
  kStockLabel = 1386,
};

// What the station's run leaves to do once its window has ended.
struct Run {
  int pending_cell = 0;  // the buy-or-sell cell that has the focus
  bool burst = false;    // the turn's last transaction was made
  bool reopen = false;   // the player picked another company
};

// Always returns true, so a check can show its message and report the refusal in one return
// statement. The text is copied first because the parameter is const and ShowMesg is handed a
// plain string variable.
bool Refused(GameState& g, const std::string& why) {
  std::string text = why;
  ShowMesg(g, text);
  return true;
}

bool PriceRefused(GameState& g, int32_t c) {
  // The fraction is dropped before both comparisons: 9.99 counts as 9 and is refused, while
  // 1000.75 counts as 1000 and passes.
  const double whole = text::Fix(station::StationBounds(g, c).price);
  if (whole < kLowestPrice)
    return Refused(g, "Complex options strategies on low-priced stocks (under 10.00) are not practical. Try a "
                      "different stock or do single trades");
  if (whole > kHighestPrice) return Refused(g, "Trading of new options on stocks priced over 1000.00 is not available");
  return false;
}

bool CompanyFailing(GameState& g, int32_t c) {
  CorpInfoItems(g, c);
  const int32_t rating = g.CredRating(c);
  // A rating of 0 is refused outright. A rating of 1 passes only with positive projected earnings
  // and an industry number other than 1; ratings other than 0 and 1 pass without a look at either.
  if (rating != 0 && (rating != 1 || (g.ProjEarn(c) > 0 && g.IndNum(c) != 1))) return false;
  return Refused(g,
                 "Under Options Exchange rules, no new options can be bought or sold short on a stock of a company "
                 "that has filed for bankruptcy protection and is in danger of being liquidated, such as " +
                     text::EndSentence(g.CorpName(c)));
}

// The checks run from the general to the particular and stop at the first that fails, so the
// player sees one message. The test of Selected must stay ahead of the last two, which use it as a
// company number.
bool StationRefused(GameState& g) {
  if (LedgerStatedCount(g.OptionLedger) >= kLedgerRefusal) {
    LedgerFullNotice(g);
    return true;
  }
  if (g.Selected < 11)
    return Refused(g, "You need to choose a company as the 'Selected Entity' on whose stock you will buy or sell "
                      "options");
  return PriceRefused(g, g.Selected) || CompanyFailing(g, g.Selected);
}

// The labels show their texts as written: the stock line holds a company's
// name, which may have an "&".
void Label(GameState& g, FormHandle f, int id, const std::string& text, int x, int y, int w, int h,
           int bg = 25) {
  ControlSpec label{ControlKind::kLabel, id, text, x, y, w, h};
  label.style.no_prefix = true;
  g.ui().AddControl(f, label);
  g.ui().SetColours(f, id, 0, bg);
}

void Edit(GameState& g, FormHandle f, int id, int x, int y, int w, bool upper, bool digits) {
  ControlSpec c{ControlKind::kEdit, id, "", x, y, w, 13};
  c.style.notify = true;
  c.style.upper_case = upper;
  c.style.numbers_only = digits;
  g.ui().AddControl(f, c);
}

void AddHeadings(GameState& g, FormHandle f, const Bounds& b) {
  Label(g, f, kStockLine, "Stock / Price: " + g.CorpName(g.Selected) + " / " + text::Trim(text::Using("* ###.00", b.price)),
        10, 8, 374, 11);
  Label(g, f, kHelpLine, "Click on HELP-F1 for Instructions on Structuring Complex Options Transactions", 10, 22,
        374, 11, 19);
  Label(g, f, 1310, "Option Type:", 10, 40, 50, 22);
  Label(g, f, 1320, "Buy or Sell:   B or S", 64, 40, 54, 22);
  Label(g, f, 1313, "Strike Price: (" + std::to_string(b.low) + " to" + text::Str(b.high) + ")", 122, 40, 66, 22);
  Label(g, f, 1316, "Exp. Date: " + MonthYear(b.first_month, b.first_year) + " to " +
                        MonthYear(b.last_month, b.last_year), 192, 40, 66, 22);
  // Reads g.StationLimit, which ShowStation sets for the selected company before the controls are
  // added; built earlier, the heading would show the limit of the company before.
  Label(g, f, kLimitHeading, "Number of Options (Up To" + text::Str(g.StationLimit) + ")", 262, 40, 62, 22);
  Label(g, f, 1318, "Option Price", 328, 40, 56, 22);
}

void AddRow(GameState& g, FormHandle f, int r) {
  // The label numbers do not follow the column + row scheme of the cells, so they are listed by
  // row: the first four for puts, the last four for calls.
  static constexpr int kLabels[kRows] = {1295, 1298, 1301, 1304, 1283, 1286, 1289, 1292};
  // Rows are 18 units apart, from 68 for row 1 to 194 for row 8, which leaves the stock cell at
  // 220 clear below them.
  const int y = 68 + 18 * (r - 1);
  Label(g, f, kLabels[r - 1], RowType(r) == kPutOption ? "PUT" : "CALL", 10, y + 2, 50, 11);
  Edit(g, f, kBuySell + r, 64, y, 54, true, false);
  Edit(g, f, kStrike + r, 122, y, 66, false, true);
  Edit(g, f, kExpiry + r, 192, y, 66, false, false);
  Edit(g, f, kCount + r, 262, y, 62, false, true);
  ControlSpec price{ControlKind::kEdit, kPrice + r, "", 328, y, 56, 13};
  // The price is a result and not an entry, so the player cannot type in this column.
  price.style.read_only = true;
  price.style.align = platform::Align::kCentre;
  g.ui().AddControl(f, price);
}

void AddButton(GameState& g, FormHandle f, int id, const std::string& text, const std::string& tip, int x, int y,
               int w = 90) {
  ControlSpec b{ControlKind::kButton, id, text, x, y, w, 16};
  // CALC PRICES is the default button, so the Enter key prices the grid and does not carry out
  // trades.
  b.style.default_button = id == kCalc;
  g.ui().AddControl(f, b);
  g.ui().SetTooltip(f, id, tip);
}

void AddButtons(GameState& g, FormHandle f) {
  // The symbol is fixed in the button's caption and tooltip when the window is built. This is one
  // reason a change of company needs a new window and not just an emptied grid.
  const std::string sym = g.Sym(g.Selected);
  AddButton(g, f, kCalc, "&CALC PRICES", "Price each option entered and total the cost of them all", 10, 318);
  AddButton(g, f, kSubmit, "&SUBMIT", "Carry out every trade entered, as one transaction", 104, 318);
  AddButton(g, f, kClearAll, "CLEAR &ALL", "Empty every cell of the grid", 198, 318);
  AddButton(g, f, kClose, "CL&OSE", "Close the station", 292, 318);
  // The lower row gives CLOSE ALL room for a five-letter symbol with a
  // margin on either side; the row ends where the upper one does.
  AddButton(g, f, kList, "&LIST OPTIONS", "List your option positions", 10, 342, 82);
  AddButton(g, f, kCloseAll, "CLOSE ALL " + sym + " O&PTIONS",
            "Close every option position you hold on " + sym + " at today's prices", 96, 342, 114);
  AddButton(g, f, kAutoTrade, "AUTO-&TRADE", "Fill the grid with the legs of a ready-made strategy", 214, 342, 82);
  AddButton(g, f, kHelp, "&HELP - F1", "How to structure complex options trades", 300, 342, 82);
}

void AddControls(GameState& g, FormHandle f, const Bounds& b) {
  AddHeadings(g, f, b);
  for (int r = 1; r <= kRows; ++r) AddRow(g, f, r);
  Label(g, f, kStockLabel, "NUMBER OF SHARES OF STOCK TO BUY:", 10, 222, 180, 11);
  Edit(g, f, kStockCell, 192, 220, 66, false, true);
  ControlSpec note{ControlKind::kEdit, kInstructions,
                   "Enter details for multiple options contracts, then click on SUBMIT to create all of the options "
                   "at once, such as straddles, strangles, etc..",
                   10, 244, 374, 24};
  note.style.read_only = true;
  note.style.multiline = true;
  g.ui().AddControl(f, note);
  Label(g, f, kStatus, "", 10, 276, 374, 11);
  AddButtons(g, f);
}

// The cells are 1321 to 1328. The base number itself is excluded because 1320 is the column's
// heading label.
bool IsBuySellCell(int id) { return id > kBuySell && id <= kBuySell + kRows; }

// A buy-or-sell cell the focus leaves holds "B", "S" or nothing.
void CheckLeftCell(GameState& g, Run& run, int now) {
  const int cell = run.pending_cell;
  // The new cell is remembered before anything is shown, so a focus event that arrives while the
  // notice is up does not check the old cell a second time. Moving to a control outside the column
  // stores 0.
  run.pending_cell = IsBuySellCell(now) ? now : 0;
  // There is nothing to check when no cell of the column was left, or when the focus has come back
  // to the same one.
  if (cell == 0 || cell == now) return;
  const std::string letter = text::Trim(Cell(g, cell));
  if (letter.empty() || letter == "B" || letter == "S") return;
  Notice(g, "Must enter 'B' or 'S' for 'Buy' or 'Sell'");
  SetCell(g, cell, "");
}

// Only the buy-or-sell column counts as a started leg. A strike, an expiry or a number of shares
// entered alone does not, so the window then closes without a word.
bool LegsPending(GameState& g) {
  for (int r = 1; r <= kRows; ++r)
    if (!text::Trim(Cell(g, kBuySell + r)).empty()) return true;
  return false;
}

void StartHelp(GameState& g) { StartHelpViewer(g, g.PathSpec + "|ADV|", true); }

void ClosePressed(GameState& g, FormHandle f) {
  // With no legs entered the question is skipped. With some entered only Yes closes the window; No
  // and Cancel both leave the grid as it was.
  if (LegsPending(g) &&
      AskBox(g, "Are you sure you want to exit the Advanced Options Trading Station without completing your "
                "transactions?",
             "Close Without Executing Trades?", platform::Buttons::kYesNoCancel, platform::Icon::kQuestion,
             2) != platform::Answer::kYes)
    return;
  g.ui().EndForm(f, 0);
}

// After a transaction: the turn's fifth closes the station, and time moves.
void AfterTransaction(GameState& g, FormHandle f, Run& run) {
  // Checks the turn's count but does not raise it: CLOSE ALL adds its trade before calling, while
  // after SUBMIT the count is taken as AdvancedOptions left it. The time step waits in run.burst
  // until the window has ended.
  if (g.TurnTrades < kTradesPerTurn) return;
  run.burst = true;
  g.ui().EndForm(f, 0);
}

void ListPressed(GameState& g, FormHandle f, Run& run) {
  CloseAllPopups(g, 1);
  g.ui().ShowForm(f, false);
  // The option list can change the selected company. The headings, limit and symbol of this window
  // would then belong to the old one, so it is ended while still hidden and AdvancedStation opens
  // another.
  const int32_t before = g.Selected;
  ListOptions(g, g.PLAYER, 0, 0);
  if (g.Selected != before) {
    run.reopen = true;
    g.ui().EndForm(f, 0);
    return;
  }
  g.ui().ShowForm(f, true);
}

void AutoTradePressed(GameState& g, FormHandle f) {
  g.ui().ShowForm(f, false);
  const std::string name = AutoOptCreate(g, g.Selected);
  if (!name.empty()) {
    // The posted legs are priced at once, in the mode that does not trade. The status line is
    // written after that, so the strategy's name is what the player finds there.
    AdvancedOptions(g, 0);
    SetCell(g, kStatus, "Strategy selected: " + text::MixedCase(name));
  }
  g.ui().ShowForm(f, true);
}

bool Clicked(GameState& g, FormHandle f, Run& run, int id) {
  switch (id) {
    case kCalc: AdvancedOptions(g, 0); return true;
    case kSubmit:
      AdvancedOptions(g, 1);
      AfterTransaction(g, f, run);
      return true;
    case kClearAll: ClearStationGrid(g); return true;
    case kHelp: StartHelp(g); return true;
    case kClose: ClosePressed(g, f); return true;
    case kList: ListPressed(g, f, run); return true;
    case kCloseAll:
      // Only a return of 1 means the positions were closed; a refusal or a declined question uses
      // up none of the turn's trades.
      if (CloseMyXOptions(g, g.Selected) == 1) {
        g.TurnTrades += 1;
        AfterTransaction(g, f, run);
      }
      return true;
    case kAutoTrade: AutoTradePressed(g, f); return true;
    default: return false;
  }
}

bool Form31Proc(GameState& g, FormHandle f, Run& run, const Event& e) {
  switch (e.kind) {
    case EventKind::kHelp: StartHelp(g); return true;
    case EventKind::kCloseRequest:
      // A close request from the window itself gives a notice and ends the form regardless, unlike
      // the CLOSE button, which lets the player stay.
      if (LegsPending(g)) Notice(g, "Exiting Advanced Options Trading Station without completing your transactions");
      g.ui().EndForm(f, 0);
      return true;
    case EventKind::kCommand:
      if (e.notify == Notify::kGotFocus) {
        CheckLeftCell(g, run, e.id);
        return true;
      }
      if (e.notify != Notify::kClicked) return false;
      // A click also counts as leaving the cell, so a wrong letter still waiting for its check is
      // cleared before the button acts on the grid.
      CheckLeftCell(g, run, e.id);
      return Clicked(g, f, run, e.id);
    default: return false;
  }
}

// Shows the station for the Selected company; true when it is to open
// again for a company picked meanwhile.
bool ShowStation(GameState& g, FormHandle parent) {
  CorpInfoItems(g, g.PLAYER);
  g.StationLimit = OptionLiquidityLimit(g, g.Selected);
  const Bounds b = StationBounds(g, g.Selected);
  platform::FormSpec spec{kForm, "Advanced Options Trading Station", 0, 0, 394, 373};
  spec.style.centred = true;
  spec.bg_colour = 25;
  platform::Ui& ui = g.ui();
  const FormHandle f = ui.NewForm(parent, spec);
  AddControls(g, f, b);
  Run run;
  // The callback holds run by reference. That works because ShowModal returns before run goes out
  // of scope.
  ui.SetCallback(f, [&g, &run](FormHandle form, const Event& e) { return Form31Proc(g, form, run, e); });
  // Cell and SetCell reach the window through this handle, so it must be set before the first
  // event can arrive. It goes back to 0 once the window has ended.
  g.hForm31 = f;
  ui.ShowModal(f);
  g.hForm31 = 0;
  // Time moves only here, after the window is gone and its handle cleared, so the ticks do not run
  // with the station still open.
  if (run.burst) TickBurst(g, 5);
  return run.reopen;
}

}  // namespace

void AdvancedStation(GameState& g, FormHandle parent) {
  Trap(g, "AdvancedStation", [&] {
    // Each round repeats every refusal, because the company picked from the option list may itself
    // be too cheap, too dear or failing.
    while (!StationRefused(g) && ShowStation(g, parent)) {
    }
  });
}

void ClearStationGrid(GameState& g) {
  for (int r = 1; r <= kRows; ++r)
    for (int column : {kBuySell, kStrike, kExpiry, kCount, kPrice}) SetCell(g, column + r, "");
  SetCell(g, kStockCell, "");
  SetCell(g, kStatus, "");
}

}  // namespace tess
