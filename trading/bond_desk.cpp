// The bond trading desk: six transactions, GO, CLOSE and the player's bond
// list.
#include "trading/bond_desk.h"

#include <string>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/play/main_refresh.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_views.h"
#include "trading/bonds.h"
#include "trading/desk_text.h"
#include "trading/govt_bonds.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

enum : int {
  kGo = 1,
  kClose = 2,
  kBondGroup = 480,
  kFirstOption = 482,  // choice n is control 481 + n
  kListBonds = 488,
};

void EndDesk(GameState& g) {
  if (const FormHandle f = g.ui().FindForm("FORM13")) g.ui().EndForm(f, 0);
  g.Form13Open = 0;
}

bool BackgroundCheckPending(GameState& g) {
  if (g.Year != g.StartYear || g.Quarter != 1 || g.COCNT >= 250) return false;
  const std::string agency = g.CurrencyCode == "USA" ? "S.E.C." : "Stock Exchange";
  Notice(g, "Your background check should be finished by about January 15th. " +
                std::string("Until it is completed, you may not execute any bond trades, pursuant to ") + agency +
                " regulations. " + "(Your arrest record is still being examined in detail....)");
  return true;
}

// The caption with the company's bond price as it stands. It only reads:
// valuing the company here would re-rate it and draw from the game's random
// sequence, so that merely opening the desk would change the game.
std::string PriceCaption(GameState& g) {
  const int32_t s = g.Selected;
  if (s > 10 && g.JBOS(s) > 0 && static_cast<double>(g.BondPrice(s)) > 0) {
    const std::string who = g.CorpName(s).size() < 13 ? g.CorpName(s) : g.Sym(s);
    return "Bond Trading Desk - " + who + " bond price: " +
           Num("* ###.00", static_cast<double>(g.BondPrice(s)));
  }
  const std::string sym = s >= 1 && s <= kMaxEntity ? g.Sym(s) : "";
  return "Bond Trading Desk - " + sym + " has no bonds issued.";
}

std::string CorporateLabel(GameState& g) {
  const int32_t s = g.Selected;
  return g.Sym(s) + " Corporate Bonds" + (g.JBOS(s) > 0 ? " of " + text::Left(g.BCOUP(s), 4) : "? (N/A)");
}

void AddOption(GameState& g, FormHandle f, int choice, const std::string& text, int w) {
  const int id = kFirstOption + choice - 1;
  g.ui().AddControl(f, {ControlKind::kOptionButton, id, text, 40, 30 + 17 * (choice - 1), w, 12});
  g.ui().SetColours(f, id, 15, 2);
}

void AddButton(GameState& g, FormHandle f, int id, const std::string& text, int x, int w) {
  ControlSpec b{ControlKind::kButton, id, text, x, 142, w, 15};
  b.style.default_button = id == kGo;
  g.ui().AddControl(f, b);
}

void AddBondControls(GameState& g, FormHandle f) {
  g.ui().AddControl(f, {ControlKind::kGroupFrame, kBondGroup, "SELECT BOND TRANSACTION", 22, 12, 215, 123});
  g.ui().SetColours(f, kBondGroup, 0, 14);
  const std::string long_year = text::Left(g.LongBondDue, 4);
  const std::string short_year = text::Left(g.ShortBondDue, 4);
  AddOption(g, f, 1, "Buy the Long Government Bond of " + long_year, 194);
  AddOption(g, f, 2, "Sell the Long Government Bond of " + long_year, 194);
  AddOption(g, f, 3, "Buy the Short Government Bond of " + short_year, 194);
  AddOption(g, f, 4, "Sell the Short Government Bond of " + short_year, 194);
  if (g.Selected > 10) {
    AddOption(g, f, 5, "Buy " + CorporateLabel(g), 185);
    AddOption(g, f, 6, "Sell " + CorporateLabel(g), 185);
  }
  AddButton(g, f, kGo, "&GO", 25, 53);
  AddButton(g, f, kClose, "CL&OSE", 81, 53);
  AddButton(g, f, kListBonds, "&LIST MY BONDS", 137, 96);
}

// GO carries out the chosen transaction; a choice is remembered within the
// tick, so GO again repeats it.
void GoPressed(GameState& g, FormHandle f) {
  if (g.COCNT != g.BondChoiceTick) g.BondChoice = 0;
  g.BondChoiceTick = g.COCNT;
  if (g.PassVal1 > 0) {
    g.BondChoice = text::CInt(g.PassVal1);
    g.PassVal1 = 0;
  }
  const int32_t choice = g.BondChoice;
  if (choice < 1 || choice > 6) {
    Notice(g, "No selection made. Click on type of bonds you wish to buy or sell.");
    return;
  }
  g.ui().ShowForm(f, false);
  if (choice <= 4)
    FrontTradeGovtBonds(g, choice);
  else
    FrontTradeBonds(g, choice == 5 ? 1 : 2);
  // The desk comes back with the price the order's quote gave.
  g.ui().SetCaption(f, PriceCaption(g));
  PakArray(g);
  UpdateAll(g);
  if (g.TurnTrades >= kTradesPerTurn) {
    g.BondChoice = g.BondChoiceTick = 0;
    g.ui().EndForm(f, 0);
    g.Form13Open = 0;
  } else {
    g.ui().ShowForm(f, true);
  }
}

// One silent tick once the list's desk has closed, while the clock stands.
void SilentTick(GameState& g) {
  if (g.NoGame == "Y" || g.TickerState == "RUN" || g.COCNT >= kLastCompany) return;
  g.TickDeadline = 0;
  g.TickerState.clear();
  g.TickerOn = 0;
  g.ModeWord = "SUPP";
  TickBurst(g, 1);
  g.ModeWord.clear();
}

// The player's bonds in the report window; a company picked there becomes
// the Selected Company, and the desk opens again for it.
void ListBondsPressed(GameState& g, FormHandle f) {
  CloseAllPopups(g, 1);
  g.PassVal1 = 2;
  g.PickWhat = "ChangeCorp";
  const int32_t before = g.Selected;
  MyPortfolio(g, 0, 0);
  if (g.Selected != before) {
    g.ui().EndForm(f, 0);
    BondDesk(g, 0);
    return;
  }
  BondDesk(g, 0);
  SilentTick(g);
}

bool Form13Proc(GameState& g, FormHandle f, const Event& e) {
  if (e.kind == EventKind::kCloseRequest) {
    EndDesk(g);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (e.id >= kFirstOption && e.id < kFirstOption + 6) {
    g.PassVal1 = e.id - kFirstOption + 1;
  } else if (e.id == kGo) {
    GoPressed(g, f);
  } else if (e.id == kClose) {
    g.ui().EndForm(f, 0);
    g.Form13Open = 0;
  } else if (e.id == kListBonds) {
    ListBondsPressed(g, f);
  } else {
    return false;
  }
  return true;
}

void ShowDesk(GameState& g) {
  platform::FormSpec spec{"FORM13", PriceCaption(g), 0, 0, 261, 164};
  spec.style.centred = true;
  spec.bg_colour = 2;
  platform::Ui& ui = g.ui();
  const FormHandle f = ui.NewForm(g.hForm1, spec);
  AddBondControls(g, f);
  ui.SetCallback(f, [&g](FormHandle form, const Event& e) { return Form13Proc(g, form, e); });
  g.PassVal1 = 0;
  g.Form13Open = 1;
  ui.ShowModal(f);
  g.Form13Open = 0;
}

}  // namespace

void BondDesk(GameState& g, int32_t) {
  EndDesk(g);
  if (g.TurnTrades >= kTradesPerTurn) {
    TickBurst(g, 10);
    return;
  }
  if (BackgroundCheckPending(g)) return;
  ShowDesk(g);
}

}  // namespace tess
