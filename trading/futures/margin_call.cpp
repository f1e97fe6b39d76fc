// The futures margin call of a player whose cash has gone below zero: the
// player closes positions picked from the positions report, one order at a
// time, until the cash is covered; a player who picks none has them closed
// by force.
#include <cmath>
#include <string>

#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/selection.h"
#include "text/strings.h"
#include "trading/contract_ledger.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Asks the player whether futures go first (with stocks to sell) or tells
// him they must (without). False when the player keeps them.
bool FuturesFirst(GameState& g, int32_t player) {
  if (g.StockPortVal > 0) {
    const std::string text =
        "You have a negative cash balance and have received a margin call." + kCR + kCR +
        "You have stocks you can sell and commodity or index futures you can " +
        "liquidate, to try to cover your bank OVERDRAFT of " + text::Trim(g.CurrencySym) +
        Num("* ######,.00", std::fabs(g.Cash(player))) + " " + g.UnitLetter + "." + g.CurrencyUnit + kCR + kCR +
        "DO YOU WISH TO FIRST LIQUIDATE COMMODITY/INDEX FUTURES BEFORE SELLING STOCKS? (Y/N)";
    return AskBox(g, text, "Liquidate Futures Positions?", Buttons::kYesNo, Icon::kQuestion) != Answer::kNo;
  }
  AskBox(g,
         "You have a bank OVERDRAFT and will need to close some or all of your commodity or index futures "
         "positions." + kCR + kCR + "Click 'OK' to list your futures positions and select positions to close.",
         "Insufficient Funds -- Close Futures Positions", Buttons::kOk, Icon::kStop);
  return true;
}

// The position the player picks to close, from a clear screen.
int32_t PickPosition(GameState& g) {
  g.CommodSel.clear();
  PakArray(g);
  CloseAllPopups(g, 1);  // the desk and the information window among them
  ChangeSelectedCompany(g, 1);
  DisableMainControls(g);
  return ListCommodities(g, g.ActivePlayer, 4);
}

void ForcedClose(GameState& g, int32_t player, int32_t& result) {
  const int32_t closed = CashInFutures(g, player, 1, 1);
  if (closed > 0) {
    g.Headline = g.CorpName(player) + " forced to liquidate futures contract" + (closed > 1 ? "s" : "") + ".";
    AddNews(g, 0, 0);
    result = 1;
  }
  EnableMainControls(g);
}

// One round of the call: false when it ends.
bool Round(GameState& g, int32_t player, int32_t& result) {
  CorpInfoItems(g, player);
  if (g.Cash(player) >= 0 || g.CommodMargin(player) == 0) return false;
  if (!FuturesFirst(g, player)) {
    result = 0;
    return false;
  }
  const int32_t pick = PickPosition(g);
  if (pick < 1 || pick > StatedCount(g.FuturesLedger)) {
    ForcedClose(g, player, result);
    return false;
  }
  const std::string& record = g.FuturesLedger(pick);
  if (futures::OwnerOf(record) != player) {
    EnableMainControls(g);
    return false;
  }
  const futures::Record r = futures::Parse(record);
  g.CommodSel = r.name;
  if (r.contracts < 0)
    FrontBuyCommod(g, 2, player, pick);
  else
    FrontSellCommod(g, 2, player, pick);
  EnableMainControls(g);
  MarkFuturesToMarket(g, player);
  return g.CommodMargin(player) != 0 && g.Cash(player) < 0;
}

}  // namespace

int32_t FuturesMarginCall(GameState& g, int32_t player) {
  int32_t result = 0;
  while (Round(g, player, result)) {
  }
  return result;
}

}  // namespace tess
