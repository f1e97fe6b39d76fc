// The commodity trading desk: a player with futures privileges picks a
// commodity with one of six buttons, and the same buttons then buy, sell,
// cover a short position or sell short; a positions button lists the
// player's futures and closes the one picked.
#include <string>

#include "core/market_series.h"
#include "core/trading_levels.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/desk_figures.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/ticker.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

enum : int {
  kSelectedLabel = 540,
  kCrude = 542,  // the six commodity buttons, two ids apart
  kBuy = 542,    // ... and what they do once one is picked
  kSell = 544,
  kCoverShort = 546,
  kSellShort = 548,
  kReselect = 550,
  kIndexLabel = 552,
  kPositions = 554,
  kClose = 556,
};

struct Button {
  int id;
  const char* first;        // picks the commodity
  const char* picked;       // once one is picked
  const char* first_tip;    // what the button does, before and after a pick
  const char* picked_tip;
};

constexpr const char* kNoAction = "---------";

constexpr Button kButtons[] = {
    {542, "&CRUDE OIL", "&BUY", "Trade crude oil futures", "Buy futures contracts: a new long position"},
    {544, "&GOLD", "&SELL", "Trade gold futures", "Sell futures contracts you hold long"},
    {546, "&SILVER", "&COVER SHORT", "Trade silver futures", "Buy back futures contracts you sold short"},
    {548, "&WHEAT", "SE&LL SHORT", "Trade wheat futures", "Sell futures contracts short: a new short position"},
    {550, "CO&RN", "&RE-SELECT", "Trade corn futures", "Pick another commodity"},
    {552, "STOCK INDE&X", kNoAction, "Trade stock index futures", ""},
    {554, "&POSITIONS", "&POSITIONS", "List your futures positions; click one to close it",
     "List your futures positions; click one to close it"},
    {556, "CL&OSE", "CL&OSE", "Close the commodity desk", "Close the commodity desk"},
};

constexpr const char* kCommodities[] = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS"};

// What the open desk has picked: 1 oil .. 5 corn, 6 the stock index, 0
// nothing. The desk's own, for as long as it is open.
struct Desk {
  FormHandle form = 0;
  int32_t DeskCommodNo = 0;
};

// ---- Eligibility ----

std::string Amount500k(GameState& g) {
  return text::Trim(g.CurrencySym) + Num("* ####,", LevelWorth(kFuturesLevel) * g.ExchRate) + g.CurrencyUnit;
}

std::string AbroadDollars(const GameState& g) { return g.CurrencyCode != "USA" ? " ($500,000 U.S.)" : ""; }

std::string FirstMonthNotice(GameState& g) {
  return "However, you should be cleared for trading " +
         std::string("commodity futures by the beginning of February, if your net worth is sufficient. To qualify, "
                     "the net value ") +
         "of your account must be at least " + Amount500k(g) + AbroadDollars(g) +
         (g.NetWorth < 350000.0 * g.ExchRate ? ". Good luck with that." : "") + kCR + kCR +
         "Meanwhile, we have your application for a commodities trading account on file, and we will notify " +
         "you when your application is approved (once you meet the net worth requirement)." + kCR + kCR +
         "If ever.";
}

// How far the player is from the level, by the net worth.
std::string DistanceRemark(GameState& g) {
  CorpInfoItems(g, g.PLAYER);
  const double w = g.NetWorth, x = g.ExchRate;
  if (w > 400000 * x && w < 500000 * x) return "(You are almost there!)";
  if (w >= 100000 * x && w < 200000 * x) return "You've got a long way to go, based on the current size of your account....";
  if (w < 100000 * x) return "Good luck with that!";
  return "";
}

std::string BelowLevelNotice(GameState& g) {
  return "You will need to increase the net worth of your brokerage account with " + g.BrokerName + " to at " +
         "least " + Amount500k(g) + " " + "before you can be trusted to engage in highly risky futures trading" +
         AbroadDollars(g) + "." + kCR + kCR +
         "If trading options is like playing with fire, trading futures, with 20-to-1 " +
         "leverage, is like playing with plutonium, and is not suitable for any but the most " +
         "fearless and successful traders, since you can be bankrupted in a matter of minutes " +
         "by a futures trade that goes bad. Only sophisticated investors who meet the above minimum " +
         "net worth requirement will be approved for a commodity margin account." + kCR + kCR +
         "We have your application for a commodities trading account on file, and you will be " +
         "notified you when your application is approved (once you meet the net worth requirement)." + kCR + kCR +
         DistanceRemark(g);
}

// Why the player may not trade futures now; empty when he may.
std::string Refusal(GameState& g) {
  const int32_t p = g.PLAYER;
  std::string notice;
  const std::string head =
      "You do not yet have commodity futures or stock index futures trading privileges." + kCR + kCR;
  if (ApplicationsPending(g))
    notice = head + FirstMonthNotice(g);
  else if (g.TradingLevel(p) < kFuturesLevel)
    notice = head + BelowLevelNotice(g);
  if (g.TradingLevel(p) < kFuturesLevel && g.CheatMark(p) > 5 && g.CheatMark(p) < 100)
    notice = "You are not eligible to trade futures, for the rest of this game, since you used the 'cheat' features " +
             std::string("before you had earned eligibility for futures trading.");
  return notice;
}

// ---- The dialog ----

std::string Caption(const GameState& g) {
  return "Commodity " + std::string(g.CurPlayerName.size() > 15 ? "" : "Trading ") + "Desk -- " + g.CurPlayerName;
}

// "Crude Oil", "Gold", ..., "Stock Index".
std::string ShownName(int32_t n) {
  if (n == 1) return "Crude Oil";
  if (n == 6) return "Stock Index";
  return text::MixedCase(kCommodities[n - 1]);
}

// The index button has no action while it shows dashes (a commodity is
// picked, or the desk is in its physical mode): it is greyed then.
void SetIndexButton(GameState& g, const Desk& d, bool picked) {
  platform::Ui& ui = g.ui();
  const bool idle = picked || g.CommodDeskMode == "PHYSICAL";
  if (idle) {
    ui.SetText(d.form, kIndexLabel, kNoAction);
    ui.SetTooltip(d.form, kIndexLabel, "");
  }
  ui.Enable(d.form, kIndexLabel, !idle);
}

void SetCaptions(GameState& g, const Desk& d, bool picked) {
  platform::Ui& ui = g.ui();
  for (const Button& b : kButtons) {
    ui.SetText(d.form, b.id, picked ? b.picked : b.first);
    ui.SetTooltip(d.form, b.id, picked ? b.picked_tip : b.first_tip);
  }
  SetIndexButton(g, d, picked);
  ui.SetFocus(d.form, kClose);
}

void ShowFirstCaptions(GameState& g, const Desk& d) {
  SetCaptions(g, d, false);
  g.ui().SetText(d.form, kSelectedLabel, "Selected:  None");
}

void Pick(GameState& g, Desk& d, int32_t n) {
  d.DeskCommodNo = n;
  g.CommodSel = kCommodities[n - 1];
  SetCaptions(g, d, true);
  g.ui().SetText(d.form, kSelectedLabel, "Selected:  " + ShownName(n));
}

void Reselect(GameState& g, Desk& d) {
  d.DeskCommodNo = 0;
  g.CommodSel.clear();
  ShowFirstCaptions(g, d);
  g.ui().Enable(d.form, kCoverShort, true);
  g.ui().Enable(d.form, kSellShort, true);
}

void AddControls(GameState& g, FormHandle f) {
  platform::Ui& ui = g.ui();
  ui.AddControl(f, {ControlKind::kLabel, kSelectedLabel, "Selected:  None", 48, 7, 101, 12});
  ui.SetColours(f, kSelectedLabel, 0, 22);
  int y = 30;
  for (const Button& b : kButtons) {
    ui.AddControl(f, {ControlKind::kButton, b.id, b.first, 61, y, 75, 15});
    y += 22;
  }
}

void EndDesk(GameState& g, Desk& d) {
  d.DeskCommodNo = 0;
  g.CommodSel.clear();
  g.ui().EndForm(d.form, 0);
  g.Form18Open = 0;
}

// An order runs with the desk hidden; the fifth transaction of the turn,
// or an order that ended the desk itself, leaves it closed.
template <typename Order>
void RunOrder(GameState& g, Desk& d, Order order) {
  platform::Ui& ui = g.ui();
  ui.ShowForm(d.form, false);
  order();
  // The main window stays in view beside the desk: its money figures and
  // transaction count follow each order.
  ShowAccountFigures(g);
  if (!ui.IsOpen(d.form)) {
    g.Form18Open = 0;
    return;
  }
  if (g.TurnTrades >= kTradesPerTurn) {
    EndDesk(g, d);
    return TurnOverNotice(g, "commodity desk");
  }
  ui.ShowForm(d.form, true);
  ui.SetFocus(d.form, kClose);
}

void Trade(GameState& g, Desk& d, int id) {
  const int32_t p = g.PLAYER;
  switch (id) {
    case kBuy: return RunOrder(g, d, [&] { FrontBuyCommod(g, 1, p, 0); });
    case kSell: return RunOrder(g, d, [&] { FrontSellCommod(g, 2, p, 0); });
    case kCoverShort: return RunOrder(g, d, [&] { FrontBuyCommod(g, 2, p, 0); });
    case kSellShort: return RunOrder(g, d, [&] { FrontSellCommod(g, 1, p, 0); });
    case kReselect: return Reselect(g, d);
    default: return;
  }
}

void Positions(GameState& g, Desk& d) {
  EndDesk(g, d);
  PakArray(g);
  CloseOutFutures(g, ListCommodities(g, g.PLAYER, 4));
}

bool Form18Proc(GameState& g, Desk& d, const Event& e) {
  if (e.kind == EventKind::kCloseRequest) {
    EndDesk(g, d);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (e.id >= kCrude && e.id <= kIndexLabel) {
    if (d.DeskCommodNo == 0)
      Pick(g, d, (e.id - kCrude) / 2 + 1);
    else
      Trade(g, d, e.id);
  } else if (e.id == kPositions) {
    Positions(g, d);
  } else if (e.id == kClose) {
    EndDesk(g, d);
  } else {
    return false;
  }
  return true;
}

// The market the chart window shows, when it opened the desk: 1605 the
// index, 1606 oil .. 1610 corn.
int32_t Preselection(GameState& g) {
  if (g.PassVal1 != -999) return 0;
  g.PassVal1 = 0;
  const int32_t series = g.ChartEntity;
  if (series == kStockIndexSeries) {
    g.CommodDeskMode = "FUTURES";
    return 6;
  }
  return series > kStockIndexSeries && series <= kStockIndexSeries + 5 ? series - kStockIndexSeries : 0;
}

void ShowDesk(GameState& g, int32_t preselected) {
  CorpInfoItems(g, g.PLAYER);
  g.CommodSel.clear();
  if (g.CommodDeskMode.empty()) g.CommodDeskMode = "FUTURES";
  platform::FormSpec spec{"FORM18", Caption(g), 0, 0, 207, 203};
  spec.style.centred = true;
  platform::Ui& ui = g.ui();
  Desk d;
  d.form = ui.NewForm(g.hForm1, spec);
  AddControls(g, d.form);
  ShowFirstCaptions(g, d);
  ui.SetCallback(d.form, [&g, &d](FormHandle, const Event& e) { return Form18Proc(g, d, e); });
  g.Form18Open = 1;
  if (preselected > 0) Pick(g, d, preselected);
  ui.ShowModal(d.form);
  g.Form18Open = 0;
}

}  // namespace

void FuturesDesk(GameState& g, int32_t) {
  if (const FormHandle open = g.ui().FindForm("FORM18"); open != 0 && g.ui().IsOpen(open)) g.ui().EndForm(open, 0);
  g.Form18Open = 0;
  const int32_t preselected = Preselection(g);
  if (g.TurnTrades >= kTradesPerTurn) {
    TickBurst(g, 10);
    return;
  }
  g.ActivePlayer = g.PLAYER;
  g.ActivePlayerName = g.CurPlayerName;
  CorpInfoItems(g, g.PLAYER);
  const std::string refusal = Refusal(g);
  if (!refusal.empty()) {
    AskBox(g, refusal, "TRADE NOT PERMITTED", platform::Buttons::kOk, platform::Icon::kStop);
    TickBurst(g, 2);
    return;
  }
  ShowDesk(g, preselected);
}

}  // namespace tess
