// The trading window FORM25: buy and sell the selected company's stock, and
// the bond, options and futures desks.
#include <string>

#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/play/desk_figures.h"
#include "shell/play/main_refresh.h"
#include "shell/play/ticker.h"
#include "shell/trading_window_ids.h"
#include "shell/windows/menu_windows.h"
#include "shell/windows/separate_windows.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_views.h"
#include "trading/bond_desk.h"
#include "trading/desk_text.h"
#include "trading/futures_desk.h"
#include "trading/options_desk.h"
#include "trading/stock_desk.h"

namespace tess {
namespace {

using platform::FormHandle;

// The sell label takes its id from a shared header, so it must be changed there and not here. The
// close button is id 1.
enum TradingControl : int {
  kFuturesLabel = 1150,
  kOptionsLabel = 1155,
  kBondsLabel = 1160,
  kSellLabel = kTradingSellLabel,
  kBuyLabel = 1170,
  kTradingFrame = 1175,
};

// The industry number by which NameOrSymbol recognises a fund.
constexpr int kFundIndustry = 71;

// A single ampersand in a control's text marks a shortcut letter and is not shown, so "A&B"
// becomes "A&&B" and appears as "A&B".
std::string Doubled(const std::string& t) { return text::Replace(t, "&", "&&"); }

// The selected company's name when shorter than `limit` characters, else its
// symbol; " ETF" follows for a fund when asked.
std::string NameOrSymbol(GameState& g, std::size_t limit, bool etf) {
  const int32_t n = g.Selected;
  // The limit itself is already too long: with 7, a name of six characters is kept and one of
  // seven gives way to the symbol. The " ETF" added below is not counted.
  std::string t = g.CorpName(n).size() < limit ? g.CorpName(n) : g.Sym(n);
  if (etf && g.IndNum(n) == kFundIndustry) t += " ETF";
  return t;
}

// The sign is what matters to the captions: negative for a short position, zero for none, positive
// for shares owned.
int32_t PlayerHolding(GameState& g) { return HoldingSlot(g, g.PLAYER, g.Selected); }

}  // namespace

// A negative holding makes a purchase a buy-back. That wording is longer, so names must be under 7
// characters instead of 12 and no " ETF" is added. A name of eight letters therefore shows in full
// on an ordinary purchase but as its symbol on a buy-back.
std::string BuyCaption(GameState& g) {
  if (g.Selected < 11) return "Buy XYZ Stock";
  if (PlayerHolding(g) < 0) return "Buy Back " + Doubled(NameOrSymbol(g, 7, false)) + " Stock";
  return "Buy " + Doubled(NameOrSymbol(g, 12, true)) + " Stock";
}

// A holding of zero counts as a short sale, as there is nothing to sell: 0 gives " Short" and 100
// gives " Stock".
std::string SellCaption(GameState& g) {
  if (g.Selected < 11) return "Sell XYZ Short";
  const std::string end = PlayerHolding(g) <= 0 ? " Short" : " Stock";
  return "Sell " + Doubled(NameOrSymbol(g, 11, true)) + end;
}

std::string OptionsCaption(GameState& g) {
  const std::string o = g.Selected < 11 ? "XYZ" : Doubled(NameOrSymbol(g, 8, false));
  return "Trade " + o + " Options";
}

namespace {

std::string BondRefusal(GameState& g) {
  const std::string r = g.CurrencyCode == "USA" ? "S.E.C." : "Stock Exchange";
  return "Your background check is not yet completed, but should be finished by about January 15th. "
         "Until it is, you may not execute any bond trades, pursuant to " +
         r +
         " regulations. "
         "(You seem to have a colorful past, according to your police files....)";
}

// The limit is exclusive and holds only in the first quarter of the starting year. With 250, a
// COCNT of 249 is still too early and 250 is not.
bool FirstQuarterBefore(GameState& g, int32_t cocnt) {
  return g.Year == g.StartYear && g.Quarter == 1 && g.COCNT < cocnt;
}

// After a trade: the window closes once the turn's five transactions are
// used, else it shows again; the holdings are compacted. The desks refresh
// the main window before they count the trade, so its transactions
// remaining are written again here.
void AfterTrade(GameState& g, bool close) {
  // Found by name, since the handlers that lead here do not carry the window's handle.
  const FormHandle f = g.ui().FindForm("FORM25");
  if (close || g.TurnTrades >= kTradesPerTurn) {
    g.ui().EndForm(f, 0);
    // The open flag is cleared together with the window, so the two agree at once and not only
    // when the window's loop has ended.
    g.Form25Open = 0;
  } else {
    g.ui().ShowForm(f, true);
  }
  std::string pause;
  ShowMesg(g, pause);
  PakArray(g);
  ShowTransactionsLeft(g);
}

// Whoever hides the window must go on to AfterTrade, which either shows it again or ends it.
// Otherwise it would stay open but out of sight.
void HideTradingWindow(GameState& g) { g.ui().ShowForm(g.ui().FindForm("FORM25"), false); }

void BuyStockBtn(GameState& g) {
  HideTradingWindow(g);
  FrontTradeStock(g, 1, 0);
  // A purchase can turn "Sell ... Short" into "Sell ... Stock", so the sell label is rewritten
  // once shares are owned. This comes before AfterTrade, which may end the window.
  if (PlayerHolding(g) > 0) g.ui().SetText(g.ui().FindForm("FORM25"), kSellLabel, SellCaption(g));
  AfterTrade(g, false);
}

// The second argument of FrontTradeStock tells the trades apart: 2 sells, 1 buys.
void SellStockBtn(GameState& g) {
  HideTradingWindow(g);
  FrontTradeStock(g, 2, 0);
  AfterTrade(g, false);
}

void BondsBtn(GameState& g) {
  // Refused before anything is hidden, so the early return has no window to restore and skips
  // AfterTrade.
  if (FirstQuarterBefore(g, 250)) {
    std::string notice = BondRefusal(g);
    ShowMesg(g, notice);
    return;
  }
  HideTradingWindow(g);
  BondDesk(g, 0);
  AfterTrade(g, false);
}

// Runs a desk with the trading and watch-list windows hidden; the watch
// list shows again afterwards.
template <typename Desk>
void WithWatchListHidden(GameState& g, Desk desk) {
  // Only the watch list is shown again here. The trading window is left hidden for the caller's
  // AfterTrade, because it may have to close instead.
  platform::Ui& ui = g.ui();
  HideTradingWindow(g);
  ui.ShowForm(ui.FindForm("FORM27"), false);
  desk();
  ui.ShowForm(ui.FindForm("FORM27"), true);
}

void FuturesBtn(GameState& g) {
  // The mode must be set before the desk opens.
  g.CommodDeskMode = "FUTURES";
  WithWatchListHidden(g, [&] { FuturesDesk(g, 0); });
  AfterTrade(g, false);
}

void OptionsBtn(GameState& g) {
  // An empty answer means that options may be traded. Otherwise the text is shown and the window
  // stays as it was, with two ticks passing.
  std::string m = OptionsRefusal(g);
  if (!m.empty()) {
    AskBox(g, m, "NO TRADE POSSIBLE", platform::Buttons::kOk, platform::Icon::kStop);
    TickBurst(g, 2);
    return;
  }
  const int32_t before = g.Selected;
  WithWatchListHidden(g, [&] { OptionsDesk(g, 0); });
  // The labels name the company selected when the window was built, so the window closes if the
  // desk changed the selection, even with transactions left. Opening it again builds fresh
  // captions.
  AfterTrade(g, g.Selected != before);
  UpdateAll(g);
}

void TradingMenuClose(GameState& g, FormHandle f) {
  g.ui().EndForm(f, 0);
  g.ui().ShowForm(g.hForm1, true);
}

// Returns true even when a handler refused the trade; false is only for ids without a case here.
bool TradingClick(GameState& g, FormHandle f, int id) {
  switch (id) {
    case kBuyLabel: BuyStockBtn(g); return true;
    case kSellLabel: SellStockBtn(g); return true;
    case kBondsLabel: BondsBtn(g); return true;
    case kOptionsLabel: OptionsBtn(g); return true;
    case kFuturesLabel: FuturesBtn(g); return true;
    case 1: TradingMenuClose(g, f); return true;
    default: return false;
  }
}

FormHandle BuildTradingWindow(GameState& g) {
  const FormHandle f = NewMenuWindow(g, "FORM25", "TRADING MENU", 164, 160);
  AddTitleFrame(g, f, kTradingFrame, "Trading Platform:", 8, 8, 148, 124);
  // The stock and options captions depend on the selection and the player's holding at this
  // moment. Later only the sell label is rewritten, by BuyStockBtn.
  const std::pair<int, std::string> rows[] = {{kBuyLabel, BuyCaption(g)},
                                              {kSellLabel, SellCaption(g)},
                                              {kBondsLabel, "Buy or Sell Bonds"},
                                              {kOptionsLabel, OptionsCaption(g)},
                                              {kFuturesLabel, "Trade Futures"}};
  // The five labels stand at 28, 48, 68, 88 and 108. The last ends at 122, inside the frame, which
  // ends at 132, so one more row would need a taller frame and window.
  int y = 28;
  for (const auto& [id, caption] : rows) {
    AddMenuLabel(g, f, id, caption, 20, y, 124, 14, 5);
    y += 20;
  }
  AddCloseButton(g, f, 56, 140, 40, 14);
  g.ui().SetCallback(f, SeparateWindowProc(g, [&g, f](int id) { return TradingClick(g, f, id); }));
  g.ui().SetFocus(f, kBuyLabel);
  return f;
}

}  // namespace

void ShowTradingMenu(GameState& g, FormHandle) {
  if (RefusedWithoutGame(g, "Trading is not available until a game is started or reloaded")) return;
  // A finished game is still in memory and passes the first check, so it is caught here and gets
  // the status dialog instead of a trading window.
  if (g.NoGame == "Y") {
    CloseAllPopups(g, 1);
    StatusUpdateDialog(g, 0);
    return;
  }
  // The same limit closes the window in AfterTrade. Once it is reached, asking for the window only
  // lets ten ticks pass until the count is lowered again.
  if (g.TurnTrades >= kTradesPerTurn) {
    TickBurst(g, 10);
    return;
  }
  OpenMenuWindow(g, g.Form25Open, [&g] { return BuildTradingWindow(g); });
}

}  // namespace tess
