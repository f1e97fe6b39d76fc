// Least version until the commodity trading desk is built: a player with
// futures privileges answers two input boxes, the commodity (unless the
// chart window chose it) and the transaction, which runs the purchase or
// sale order or the positions report.
#include "trading/futures_desk.h"

#include <string>

#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

constexpr int32_t kFuturesLevel = 500;
constexpr const char* kCommodities[] = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS"};

// The commodity of the charted market series 1605..1610, when the chart
// window opened the desk.
std::string Preselected(GameState& g) {
  if (g.PassVal1 != -999) return "";
  g.PassVal1 = 0;
  const int32_t series = g.ChartEntity;
  if (series == 1605) return "STOCKS";
  if (series >= 1606 && series <= 1610) return kCommodities[series - 1606];
  return "";
}

int Choice(GameState& g, const std::string& prompt) {
  const std::string title = "Commodity Trading Desk -- " + g.CurPlayerName;
  return static_cast<int>(text::Fix(TypedNumber(g.ui().InputBox(prompt, title, ""))));
}

std::string AskCommodity(GameState& g) {
  const int c = Choice(g, "Enter the number of the commodity to trade: " + kCR + kCR + "1 Crude Oil" + kCR +
                              "2 Gold" + kCR + "3 Silver" + kCR + "4 Wheat" + kCR + "5 Corn" + kCR + "6 Stock Index");
  return c >= 1 && c <= 6 ? kCommodities[c - 1] : "";
}

void Trade(GameState& g) {
  const int t = Choice(g, "Enter the number of the futures transaction in " + g.CommodSel + ": " + kCR + kCR +
                              "1 Buy" + kCR + "2 Sell" + kCR + "3 Cover Short" + kCR + "4 Sell Short" + kCR +
                              "5 Positions");
  switch (t) {
    case 1: FrontBuyCommod(g, 1, g.PLAYER, 0); break;
    case 2: FrontSellCommod(g, 2, g.PLAYER, 0); break;
    case 3: FrontBuyCommod(g, 2, g.PLAYER, 0); break;
    case 4: FrontSellCommod(g, 1, g.PLAYER, 0); break;
    case 5:
      g.CommodSel.clear();
      PakArray(g);
      CloseOutFutures(g, ListCommodities(g, g.PLAYER, 4));
      break;
    default: break;
  }
}

}  // namespace

void FuturesDesk(GameState& g, int32_t) {
  if (g.TurnTrades >= 5) {
    TickBurst(g, 10);
    return;
  }
  g.ActivePlayer = g.PLAYER;
  g.ActivePlayerName = g.CurPlayerName;
  const std::string chosen = Preselected(g);
  if (g.TradingLevel(g.PLAYER) < kFuturesLevel) {
    Notice(g, "You do not yet have commodity futures or stock index futures trading privileges.");
    return;
  }
  g.CommodSel = chosen.empty() ? AskCommodity(g) : chosen;
  if (!g.CommodSel.empty()) Trade(g);
}

}  // namespace tess
