// How the lawsuit module decides one antitrust suit: dismissed in silence,
// dropped by the plaintiff, settled, or tried to a judgment for the
// plaintiff, a countersuit for the defendant or a loss for the plaintiff;
// then the money moves between the defendant, the plaintiff and the
// plaintiff's lending bank.
#pragma once

#include <cstdint>

#include "core/rng.h"
#include "lawsuit/case_file.h"

namespace tess::lawsuit {

// The draws and the clock of one run: two luck draws (1..3) made once when
// the case is read, and the time number (seconds since midnight x 0.3,
// rounded).
struct Luck {
  int32_t first = 1, second = 1;
  int64_t time_number = 0;
};

// Decides the case in place. A party below 11 raises Illegal function call
// (5) before anything changes; the status becomes "Y" once the module is
// done with the suit.
void AntiTrustsuit(Case& c, const Luck& luck, Rng& rng);

// The plaintiff goes into the last slot of the recent plaintiffs, the
// others moving up one.
void AddPlaintiff(Case& c);

}  // namespace tess::lawsuit
