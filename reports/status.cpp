/*
 * Tells the player how a company or player that is gone came to its end. Status2Mesg checks the
 * state and shows the notice; Fate words it from the CorpSummary record, which is either BKRUP or
 * the number of the company it went into.
 */
#include "reports/status.h"

#include <string>

#include "core/entity_ranges.h"
#include "libs/marrowby/marrowby.h"
#include "shell/messages.h"
#include "text/numbers.h"

namespace tess {
namespace {

// The part after the name: what became of n.
std::string Fate(GameState& g, int32_t n) {
  const std::string& record = g.CorpSummary(n);
  if (record == "BKRUP") {
    if (n > g.NumPlayers) return " has gone broke, and no longer exists";
    // Refills HumorText just before it is read; an empty one falls back to the fixed phrase.
    GetRemark(g);
    return " has gone broke, and " +
           (g.HumorText.empty() ? std::string("has fled the country, hiding from creditors") : g.HumorText);
  }
  const double m = text::RoundHalfEven(text::Val(record));
  if (m >= kFirstCorp && m <= kMaxEntity)
    return " has been liquidated into " + g.CorpName(static_cast<int32_t>(m)) + " and no longer exists";
  return " has been liquidated, and no longer exists";
}

}  // namespace

void Status2Mesg(GameState& g, int32_t n) {
  Trap(
      g, "Status2Mesg",
      [&] {
        if (g.ST(n) != 2) return;
        std::string notice = g.CorpName(n) + Fate(g, n) + ".";
        ShowMesg(g, notice);
      },
      nullptr, [n] { return n; });
}

void GetRemark(GameState& g) {
  RemarksClock(g.plat->clock);
  // A RemarksSource, when set, replaces the library's own function.
  const char* remark = (g.RemarksSource ? g.RemarksSource : &RemarksData)(1);
  g.HumorText = remark ? remark : "";
}

}  // namespace tess
