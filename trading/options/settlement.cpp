/*
 * Answers the small questions that settling an option raises, such as price, moneyness and shares
 * held, and writes the results back as booked gains and rewritten ledger records.
 */
#include "trading/options/settlement.h"

#include <cstdlib>

#include "core/errors.h"
#include "market/holdings.h"
#include "text/numbers.h"

namespace tess::opt {

double SharePrice(GameState& g, int32_t company) { return Div(g.MktValue(company), g.Shares(company)); }

std::string TypeWord(double type) { return type == kPutOption ? "put" : "call"; }

bool OutOfTheMoney(double type, double price, double strike) {
  strike = std::abs(strike);
  return type == kPutOption ? price >= strike : price <= strike;
}

// A player's gain is added unrounded; a corporation's is rounded half to even, so 2.5 adds 2.
// Holder numbers below 1 book nothing.
void BookGain(GameState& g, int32_t holder, double gain, bool corporate) {
  if (holder >= 1 && holder <= kMaxPlayers) {
    g.CapGains(holder) += gain;
  } else if (corporate && holder > kMaxPlayers) {
    g.XORD(holder) += ToInt64(text::RoundHalfEven(gain));
  }
}

void RewriteRecord(GameState& g, long slot, const OptionRecord& r) {
  g.OptionLedger(slot) = OptionRecordText(r);
}

int64_t SharesHeld(GameState& g, int32_t holder, int32_t company) {
  const int32_t k = HoldingSlot(g, holder, company);
  return k == 0 ? 0 : g.HoldShares(std::abs(k), holder);
}

}  // namespace tess::opt
