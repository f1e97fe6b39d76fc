// Least versions until the reports are built: the status sentence without the
// remarks library's remark, no remark fetched, and a record of each call.
#include <string>

#include "reports/status.h"
#include "shell/messages.h"
#include "text/numbers.h"

namespace tess {

void Status2Mesg(GameState& g, int32_t n) {
  RecordCall(g, "Status2Mesg", n);
  if (g.ST(n) != 2) return;
  std::string s = " has been liquidated";
  const double m = text::RoundHalfEven(text::Val(g.CorpSummary(n)));
  s += m >= kFirstCorp && m <= kMaxEntity ? " into " + g.CorpName(static_cast<int32_t>(m)) + " and " : ", and ";
  std::string t = "no longer exists";
  if (g.CorpSummary(n) == "BKRUP") {
    s = " has gone broke, and ";
    if (n <= g.NumPlayers) t = "has fled the country, hiding from creditors";
  }
  std::string notice = g.CorpName(n) + s + t + ".";
  ShowMesg(g, notice);
}

void GetRemark(GameState& g) { RecordCall(g, "GetRemark"); }

}  // namespace tess
