// Least versions until the database search is built: each tells the
// player so.
#include "reports/search.h"

#include "shell/not_built.h"

namespace tess {

void ShowDBSearch(GameState& g, int32_t) { NotInThisVersion(g, "The company database search"); }

// Answers 1, as a search list shown would, so that the caller does not open
// the search dialog on top of the notice.
int32_t SearchDisplay(GameState& g, int32_t) {
  NotInThisVersion(g, "The company database search");
  return 1;
}

}  // namespace tess
