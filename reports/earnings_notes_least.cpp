// Least version until the earnings report's notes on taxes, margins and
// special items are built: the story goes on without them.
#include "reports/earnings_story.h"

namespace tess {

void EarningsNotes(GameState& g, EarningsStory& s) { RecordCall(g, "EarningsNotes", s.entity); }

}  // namespace tess
