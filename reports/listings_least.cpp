// Least versions until the shareholder list and the portfolio listing are
// built: each tells the player so.
#include "reports/listings.h"

#include "shell/not_built.h"

namespace tess {

void DispShareList(GameState& g, int32_t entity, int32_t mode) {
  RecordCall(g, "DispShareList", entity, mode);
  NotInThisVersion(g, "The list of shareholders");
}

void Portfolio(GameState& g, int32_t entity) {
  RecordCall(g, "Portfolio", entity, g.PassVal1);
  g.PassVal1 = 0;
  NotInThisVersion(g, "The portfolio listing");
}

}  // namespace tess
