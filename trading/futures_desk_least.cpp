// Least versions until the futures desk is built: the desk shows the
// futures prices of the commodity last chosen (gold at first) and then
// tells the player that trading them is not here yet; each order says so.
#include "trading/futures_desk.h"

#include <string>

#include "shell/not_built.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {

void FuturesDesk(GameState& g, int32_t) {
  const std::string chosen = text::Trim(g.CommodSel);
  const int32_t c = futures::CommodityNumber(chosen);
  FutureSelect(g, c >= 1 && c <= 6 ? chosen : "GOLD", 1);
  NotInThisVersion(g, "The futures trading desk");
}

int32_t ListCommodities(GameState& g, int32_t, int32_t) {
  NotInThisVersion(g, "The list of futures positions");
  return 0;
}

void FrontBuyCommod(GameState& g, int32_t, int32_t, int32_t) {
  NotInThisVersion(g, "Buying futures");
}

void FrontSellCommod(GameState& g, int32_t, int32_t, int32_t) {
  NotInThisVersion(g, "Selling futures");
}

}  // namespace tess
