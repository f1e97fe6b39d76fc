// The overdraft notice: the player at the screen whose cash stays negative
// chooses which stock to sell, or leaves the choice to the broker.
#include <cmath>

#include "engine/finance/liquidity.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/main_refresh.h"
#include "text/strings.h"
#include "trading/account_review_steps.h"
#include "trading/account_views.h"
#include "trading/desk_text.h"
#include "trading/stock_desk.h"

namespace tess::review {
namespace {

using platform::Answer;

struct LongPositions {
  int32_t count = 0;
  int32_t slot = 0;  // the slot of the last one found
};

LongPositions CountLongPositions(GameState& g, int32_t p) {
  LongPositions l;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, p) > 10 && g.HoldShares(k, p) > 0) {
      ++l.count;
      l.slot = k;
    }
  }
  return l;
}

Answer AskToChoose(GameState& g, int32_t p) {
  const bool margin_account = g.TradingLevel(p) != 0;
  const std::string caption = margin_account ? "Margin Call for: " + g.CurPlayerName : "Cash Account Overdraft Notice";
  const std::string text =
      "DUE TO A MARGIN CALL FROM YOUR BROKER OR OTHER REASONS, YOU HAVE A CASH ACCOUNT DEFICIT (NEGATIVE "
      "BALANCE) OF " +
      MoneyText(g, "* ###,.00", std::fabs(g.Cash(p)), text::UCase(g.CurrencyUnit)) + "!" + kCR + kCR +
      "You will have to sell stock to raise cash to cover the shortage, since you" +
      (margin_account ? " have no more borrowing power in your " : " do not have a ") + "margin account." + kCR +
      kCR + "Do you want to select the stock or stocks to be sold?";
  return AskBox(g, text, caption, platform::Buttons::kYesNo, platform::Icon::kQuestion);
}

bool HoldsLong(GameState& g, int32_t p, int32_t c) {
  const int32_t k = HoldingSlot(g, p, c);
  return c > 10 && k > 0 && g.HoldShares(k, p) > 0;
}

// The player picks a stock from the portfolio and sells it at the desk.
// False when the broker had to sell instead.
bool SellPickedStock(GameState& g, int32_t p) {
  CloseAllPopups(g, 1);
  DisableMainControls(g);
  g.PassVal1 = 1;
  g.PickWhat = "ChangeCorp";
  MyPortfolio(g, 0, 0);
  if (HoldsLong(g, p, g.Selected)) {
    // The desk runs ticks when the turn's trades are used up, and this runs
    // inside a tick: leave room for this one sale instead.
    if (g.TurnTrades >= kTradesPerTurn) g.TurnTrades = kTradesPerTurn - 1;
    FrontTradeStock(g, 2, 0);
    if (g.TurnTrades >= kTradesPerTurn && g.Cash(p) < 0) g.TurnTrades = kTradesPerTurn - 1;
    EnableMainControls(g);
    return true;
  }
  StockLiq(g, p);
  EnableMainControls(g);
  return false;
}

// One round of the notice. False when the notice is over.
bool NoticeRound(GameState& g, int32_t p) {
  UpdateAll(g);
  CorpInfoItems(g, p);
  if (g.Cash(p) >= 0) return false;
  PakArray(g);
  const LongPositions l = CountLongPositions(g, p);
  if (l.count == 0) return false;
  if (l.count == 1) {
    if (l.slot == 1) StockLiq(g, p);
    return false;
  }
  // The desk and the portfolio serve the player whose turn it is; another
  // player's stock can only be sold by the broker.
  const double before = g.Cash(p);
  bool chosen = false;
  if (p == g.PLAYER && AskToChoose(g, p) == Answer::kYes) {
    chosen = SellPickedStock(g, p);
  } else {
    StockLiq(g, p);
  }
  UpdateAll(g);
  // A forced sale that raised nothing would only be asked for again.
  if (!chosen && g.Cash(p) <= before) return false;
  return g.Cash(p) < 0;
}

}  // namespace

void OverdraftNotice(GameState& g, Review& r) {
  while (NoticeRound(g, r.p)) {
  }
}

}  // namespace tess::review
