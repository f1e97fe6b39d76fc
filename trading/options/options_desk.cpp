// The options desk (FORM22): seven kinds of option transaction on the
// selected company, GO, CLOSE and the player's option list.
#include <cstdlib>
#include <string>

#include "market/holdings.h"
#include "market/stock_price.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options/orders.h"
#include "trading/options/station.h"
#include "trading/options_desk.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

constexpr const char* kForm = "FORM22";
// The choices take ids 492 to 498, right below the list button at 499, so an eighth would collide
// with it. It would also need its own caption and a case in RunChoice, whose default opens the
// advanced station.
constexpr int kChoices = 7;

enum : int {
  kGo = 1,
  kClose = 2,
  kHoldingsLine = 490,
  kFrame = 491,
  kFirstChoice = 492,  // choice n is control 491 + n
  kList = 499,
};

// Finds the form by name, so it can be called whether or not a desk is open; the open flag is
// cleared either way.
void EndDesk(GameState& g) {
  if (const FormHandle f = g.ui().FindForm(kForm)) g.ui().EndForm(f, 0);
  g.Form22Open = 0;
}

std::string DeskCaption(GameState& g) {
  std::string caption = "Options Trading Desk: ";
  if (g.Selected <= 10) return caption;
  // PriceText is read only after StockPrice has run for the selected company with PriceMode at 0.
  g.PriceMode = 0;
  StockPrice(g, g.Selected);
  return caption + g.Sym(g.Selected) + " price = " + g.PriceText;
}

std::string HoldingsLine(GameState& g) {
  const int32_t c = g.Selected;
  const int32_t slot = HoldingSlot(g, g.PLAYER, c);
  // Slot 0 means no holding and counts as no shares; the sign of any other slot is dropped before
  // it is used as an index.
  const int64_t shares = slot == 0 ? 0 : g.HoldShares(std::abs(slot), g.PLAYER);
  const std::string head = (shares < 0 ? "YOU ARE SHORT " : "YOU OWN ") +
                           (shares == 0 ? std::string("0") : Num("* ###,", static_cast<double>(std::llabs(shares)))) +
                           " SHARES OF ";
  const std::string line = head + g.CorpName(c);
  // With no shares the head takes 20 characters, so a name of up to 28 still fits the limit of 48;
  // a longer one gives way to the symbol.
  return line.size() > 48 ? head + g.Sym(c) : line;
}

void AddButton(GameState& g, FormHandle f, int id, const std::string& text, int x, int w, const char* tip) {
  ControlSpec b{ControlKind::kButton, id, text, x, 179, w, 15};
  b.style.default_button = id == kGo;
  g.ui().AddControl(f, b);
  g.ui().SetTooltip(f, id, tip);
}

void AddControls(GameState& g, FormHandle f) {
  static constexpr const char* kCaptions[kChoices] = {
      "Buy Call Options",      "Sell Call Options",    "Buy Put Options", "Sell Put Options",
      "Exercise Call Options", "Exercise Put Options", "Advanced Trading"};
  platform::Ui& ui = g.ui();
  // The line names the company as written, an "&" in its name included.
  ControlSpec holdings{ControlKind::kLabel, kHoldingsLine, HoldingsLine(g), 21, 8, 132, 19};
  holdings.style.no_prefix = true;
  ui.AddControl(f, holdings);
  ui.AddControl(f, {ControlKind::kGroupFrame, kFrame, "SELECT OPTIONS TRANSACTION", 21, 32, 132, 140});
  for (int id : {kHoldingsLine, kFrame}) ui.SetColours(f, id, 0, 14);
  for (int n = 1; n <= kChoices; ++n) {
    const int id = kFirstChoice + n - 1;
    // Rows are 17 apart: the seventh starts at 50 + 102 = 152 and ends at 164, inside the frame,
    // which ends at 172.
    ui.AddControl(f, {ControlKind::kOptionButton, id, kCaptions[n - 1], 30, 50 + 17 * (n - 1), 115, 12});
    ui.SetColours(f, id, 14, 0);
  }
  AddButton(g, f, kGo, "&GO", 4, 45, "Carry out the kind of options trade chosen above");
  ui.SetColours(f, kGo, 14, 0);
  AddButton(g, f, kClose, "CL&OSE", 52, 45, "Close the options desk");
  AddButton(g, f, kList, "&LIST OPTIONS", 100, 72, "List your option positions; click one to trade it");
}

void RunChoice(GameState& g, int32_t choice) {
  switch (choice) {
    case 1: FrontBuyOptions(g, 1); break;
    case 2: FrontSellOptions(g, 1); break;
    case 3: FrontBuyOptions(g, 2); break;
    case 4: FrontSellOptions(g, 2); break;
    case 5: FrontExercise(g, 1); break;
    case 6: FrontExercise(g, 2); break;
    default: AdvancedStation(g, 0); break;
  }
}

void TurnOver(GameState& g) {
  EndDesk(g);
  TurnOverNotice(g, "options desk");
}

// GO runs the chosen transaction; the choice is remembered, so GO again
// repeats it until another is clicked.
void GoPressed(GameState& g, FormHandle f) {
  // PassVal1 holds a click that GO has not yet taken up. Zeroing it once it is copied leaves
  // OptDeskChoice in force for the next GO.
  if (g.PassVal1 > 0) {
    g.OptDeskChoice = text::CInt(g.PassVal1);
    g.PassVal1 = 0;
  }
  const int32_t choice = g.OptDeskChoice;
  if (choice < 1 || choice > kChoices) {
    Notice(g, "No selection made. Click on the type of options trade you wish to make.");
    return;
  }
  platform::Ui& ui = g.ui();
  ui.ShowForm(f, false);
  const bool single = g.SingleScreen == 1;
  // On a single screen the main window stays hidden after the order too; OptionsDesk shows it
  // again when its modal form ends.
  if (single) ui.ShowForm(g.hForm1, false);
  const int32_t before = g.Selected;
  RunChoice(g, choice);
  PakArray(g);
  if (g.Selected != before && !single) EndDesk(g);
  ui.ShowForm(f, true);
  if (g.TurnTrades >= kTradesPerTurn && g.GameOverFlag == 0) return TurnOver(g);
  ui.SetCaption(f, DeskCaption(g));  // the order may have moved the price
}

// Two silent ticks once the rebuilt desk has closed, while the clock stands.
void SilentTicks(GameState& g) {
  if (g.NoGame == "Y" || g.TickerState == "RUN" || g.COCNT >= 1578) return;
  SilentFastForward(g, 2);
}

// The list offers every position of the player, and a pick there can change the selected company,
// so the desk is built anew for its caption and holdings line. The new desk is modal: the
// comparison below runs after it closes and also sees a company change made while it was open.
void ListPressed(GameState& g) {
  const int32_t before = g.Selected;
  CloseAllPopups(g, 1);
  ListOptions(g, g.PLAYER, 0, 0);
  OptionsDesk(g, 0);
  if (g.Selected == before) SilentTicks(g);
}

bool Form22Proc(GameState& g, FormHandle f, const Event& e) {
  if (e.kind == EventKind::kCloseRequest) {
    EndDesk(g);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (e.id >= kFirstChoice && e.id < kFirstChoice + kChoices) {
    // A click only notes the choice, and nothing is traded until GO: id 495 gives 495 - 492 + 1 =
    // 4, Sell Put Options.
    g.PassVal1 = e.id - kFirstChoice + 1;
  } else if (e.id == kGo) {
    GoPressed(g, f);
  } else if (e.id == kClose) {
    EndDesk(g);
  } else if (e.id == kList) {
    ListPressed(g);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Ends a desk that is still open before building another, so the lookup by name finds the current
// one. Once the turn's trades are used up, no desk opens and a burst of ticks runs instead.
void OptionsDesk(GameState& g, int32_t) {
  EndDesk(g);
  if (g.TurnTrades >= kTradesPerTurn) {
    TickBurst(g, 10);
    return;
  }
  platform::FormSpec spec{kForm, DeskCaption(g), 0, 0, 176, 199};
  spec.style.centred = true;
  spec.bg_colour = 0;
  platform::Ui& ui = g.ui();
  const FormHandle f = ui.NewForm(g.hForm1, spec);
  AddControls(g, f);
  // The callback keeps a reference to the game state, which must therefore outlive the form.
  ui.SetCallback(f, [&g](FormHandle form, const Event& e) { return Form22Proc(g, form, e); });
  // Drops a value left in PassVal1, which GO would otherwise take for a click. OptDeskChoice is
  // kept, so GO on a reopened desk can repeat the last transaction.
  g.PassVal1 = 0;
  g.Form22Open = 1;
  ui.ShowModal(f);
  g.Form22Open = 0;
  if (g.SingleScreen == 1) ui.ShowForm(g.hForm1, true);
}

}  // namespace tess
