// Least version until the events are built: the multiple without the
// headline on banks tightening or loosening credit.
#include <algorithm>

#include "engine/story.h"
#include "text/numbers.h"

namespace tess {

void CreditLimits(GameState& g) {
  RecordCall(g, "CreditLimits");
  const double prime = g.PrimeRate;
  double x = 0;
  if (prime > 6.5) {
    x = -std::min(0.7 * (prime - 5.5), 5.0);
  } else if (prime < 4.75) {
    x = std::min(1.7 * (5.5 - prime), 5.0);
  }
  g.CreditMultiple = 0.1 * text::RoundHalfEven(x + 25);
  if (g.Difficulty < 3) g.CreditMultiple -= 1;
}

}  // namespace tess
