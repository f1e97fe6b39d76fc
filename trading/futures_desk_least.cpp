// Least versions until the futures desk is built: each tells the player so.
#include "trading/futures_desk.h"

#include "shell/not_built.h"

namespace tess {

void FuturesDesk(GameState& g, int32_t) { NotInThisVersion(g, "The futures trading desk"); }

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
