// Withdrawing the pending stock-for-stock merger offer.
#include <string>

#include "core/entity_ranges.h"
#include "engine/finance/corporate_services.h"
#include "shell/messages.h"

namespace tess {

// Reports the pending merger as canceled by the liquidation of `entity`, then clears the offer.
void CancelMerger(GameState& g, int32_t entity) {
  Trap(g, "CancelMerger", [&] {
    if (entity < kFirstCorp || entity > kMaxEntity || g.ST(entity) != 2) return;
    std::string text = "The pending merger between " + g.CorpName(g.MergerBidder) + " and " +
                       g.CorpName(g.MergerTarget) + " has been canceled, due to the liquidation of " +
                       g.CorpName(entity) + ".";
    ShowMesg(g, text);
  });
  // The reset stands outside the lambda, so the early return above skips only the message. It
  // comes last because the text reads the bidder and target ids.
  g.MergerBidder = g.MergerTarget = g.MergerPlayer = g.MergerVoteTick = 0;
  g.MergerPrice = text::Currency{};
}

}  // namespace tess
