// Least version until the earnings report's closing sections are built: the
// story ends with its results and the recent headlines.
#include "reports/earnings_story.h"

namespace tess {

void EarningsClosing(GameState& g, EarningsStory& s) { RecordCall(g, "EarningsClosing", s.entity); }

}  // namespace tess
