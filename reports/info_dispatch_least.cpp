// Least version until the analysis texts are built: the dispatcher records
// the button.
#include <string>

#include "reports/info_dispatch.h"

namespace tess {

void InfoMenuChoice(GameState& g, int32_t k) {
  RecordCall(g, "InfoMenuChoice", k);
}

}  // namespace tess
