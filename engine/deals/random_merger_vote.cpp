// The pending merger offer at its vote tick, the merger itself, and what
// the news makes of the outcome (the inside tip's stories included).
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/merger.h"
#include "engine/deals/random_merger_steps.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/holdings.h"
#include "reports/history.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/desk_text.h"
#include "trading/insider_common.h"
#include "trading/insider_tips.h"

namespace tess::random_merger {
namespace {

// VoteTick reloads the pending pair from GameState, measures what is left of the premium, and then
// sweetens the offer, withdraws it or passes it to Execute. Execute can also be called directly
// with a premium; it runs the tipped player's story first, attempts the merger and ends in
// Aftermath. Success is judged afterwards from the target's status and the bidder's holding, not
// from a return value. Stories travel through g.Headline, and Aftermath files whatever headline
// the outcome leaves there.
void Tell(GameState& g, std::string text) { ShowMesg(g, text); }

// An offer of 140 for a target now worth 112 leaves 25. The result is floored, so an offer
// slightly below the market gives a negative number: 100 against 103 gives -3. The target's value
// must not be zero, which VoteTick checks first.
int32_t RemainingPremium(GameState& g, int32_t T) {
  return static_cast<int32_t>(std::floor(100 * (Div(g.MergerPrice.ToDouble(), g.MktValue(T)) - 1)));
}

// P is measured again after the raise because Execute passes it on to the merger. An offer of 105
// on a value of 100 rises to 115.5, and P goes from 5 to 15.
void Sweeten(GameState& g, const Pair& p, int32_t& P) {
  g.MergerPrice = g.MergerPrice * 1.1;
  P = RemainingPremium(g, p.T);
  const std::string price = Num("###,.00", Div(g.MergerPrice.ToDouble(), g.Shares(p.T)));
  const std::string verb = g.rng.Rnd() * 2 > 1 ? " increases offer price for " : " sweetens offer for ";
  g.Headline = g.Sym(p.B) + verb + g.Sym(p.T) + " to " + price + " a share";
  AddNews(g, p.B, p.T);
}

void Withdraw(GameState& g, const Pair& p, int32_t P) {
  // A premium this large means that the target has dropped far below the fixed offer, hence the
  // extra cut here and the message about its deteriorating price.
  if (P > 80) {
    g.MktValue(p.T) *= 0.9;
    ChartsInsert(g, p.T);
  }
  g.Headline = "Citing market conditions, " + g.Sym(p.B) + " cancels merger with " + g.Sym(p.T);
  AddNews(g, 0, 0);
  g.PricePremium(p.T) -= 30;
  // One time in three the bidder's stock gains from the withdrawal.
  if (g.rng.Rnd() * 3 > 2) {
    g.PricePremium(p.B) += 30;
    g.MktValue(p.B) *= 1.06;
  }
  g.MktValue(p.T) *= 0.92;
  // The charts are updated after the values change, so that they take in the new ones.
  ChartsInsert(g, p.B);
  ChartsInsert(g, p.T);
  if (p.tipped() && g.rng.Rnd() * 3 < 2) ClearInsiderTip(g);
  Tell(g, g.CorpName(p.B) + " has withdrawn its offer to do a stock-for-stock merger with " + g.CorpName(p.T) + ", " +
              (P > 80 ? "citing the deteriorating " + g.Sym(p.T) + " stock price"
                      : "stating that certain contingencies in the merger agreement were not met"));
}

// The tipped player long the target while investigated: the deal collapses
// and he may be charged with fraud.
bool Collapse(GameState& g, const Pair& p) {
  const int32_t me = g.PLAYER;
  // The last test is a one in five chance, and its random number is drawn only when the player is
  // long and his case is past stage 1.
  if (HoldingSlot(g, me, p.T) <= 0 || g.SecCaseStage(me) <= 1 || !(g.rng.Rnd() * 5 > 4)) return false;
  g.Headline = g.Sym(p.B) + " calls off merger with " + g.Sym(p.T) + " -- cites irregularities";
  AddNews(g, p.B, p.T);
  g.Headline = "Insiders took early positions in " + g.Sym(p.T) + " -- killed merger with " + g.Sym(p.B);
  AddNews(g, p.B, p.T);
  g.MktValue(p.T) *= 0.82;
  ChartsInsert(g, p.T);
  g.PricePremium(p.T) -= 20;
  if (g.IndNum(p.T) < kHoldingIndustry) g.MgmtQuality(p.T) -= ToInt32(7 * g.rng.Rnd());
  if (g.rng.Rnd() * 3 > 2) {
    // TippedVote calls this only when the current player is the tipped one, so the name in the
    // charge and the indicted player agree.
    g.IndictedPlayer = g.TipPlayer;
    const std::string charge = "Government charges " + g.CurPlayerName + " with securities fraud";
    Tell(g, charge + ", citing insider trading based on advance knowledge of planned offer by " + g.Sym(p.B) +
                " to acquire " + g.Sym(p.T));
    g.Headline = charge;
    AddNews(g, 0, 0);
  }
  ClearInsiderTip(g);
  return true;
}

// The tipped offer comes to the vote. False when the event ends here.
bool TippedVote(GameState& g, const Pair& p) {
  const int32_t me = g.PLAYER;
  // False stops Execute before the merger and the aftermath. Collapse has by then told its own
  // story and cleared the tip.
  if (me != g.TipPlayer || Collapse(g, p)) return false;
  // A player who holds no position in the target has not used the tip, so his count drops by one
  // and an indictment against him is lifted.
  if (!Positioned(g, me, p.T) && g.SecCaseStage(me) > 0) {
    g.InsiderTrades(me) -= 1;
    if (g.IndictedPlayer == me) g.IndictedPlayer = 0;
  }
  const std::string head = g.Sym(p.T) + " shareholders ready to vote on a merger offer from " + g.Sym(p.B);
  Tell(g, head + ", which is offering a significant premium over the current stock price of " + g.CorpName(p.T) +
              ", in a proposed stock-for-stock takeover transaction");
  g.Headline = head;
  AddNews(g, 0, 0);
  return true;
}

bool HeldLong(GameState& g, int32_t c) { return HoldingSlot(g, g.PLAYER, c) > 0; }

// The player's stake in the bidder has gained at least 10 %.
bool BigGain(GameState& g, int32_t B) {
  const int32_t k = HoldingSlot(g, g.PLAYER, B);
  // A player's HoldShares counts shares, so it is multiplied by the price per share. A stake that
  // cost 20,000 must be worth 22,000. The caller makes sure that there is a long holding first.
  const double worth = static_cast<double>(g.HoldShares(k, g.PLAYER)) * Div(g.MktValue(B), g.Shares(B));
  return worth >= 1.1 * static_cast<double>(g.HoldCost(k, g.PLAYER));
}

std::string WinnerHeadline(GameState& g, const std::string& deal) {
  const std::string& me = g.CurPlayerName;
  if (g.Seed % 3 == 1) return me + " makes major score, in " + deal;
  if (g.Seed % 3 == 2) return me + " is main beneficiary of " + deal;
  return me + " is the big winner, in " + deal;
}

void TippedOutcome(GameState& g, const Pair& p, bool failed, const std::string& deal) {
  const std::string b = g.CorpName(p.B), t = g.CorpName(p.T);
  if (failed) {
    g.PricePremium(p.T) -= 20;
    g.MktValue(p.T) *= 0.87;
    if (g.rng.Rnd() * 2 > 1)
      Tell(g, "Stock trader " + g.CurPlayerName + (g.rng.Rnd() * 2 > 1 ? " is loser" : " stunned") + ", as " + deal +
                  " voted down");
    else
      Tell(g, "Planned " + deal + " is abandoned after shareholder vote");
  } else {
    // A target that is no longer active was absorbed; one still active lives on as a subsidiary.
    const bool gone = g.ST(p.T) != 1;
    Tell(g, "The proposed merger of " + b + " and " + t + " has been approved by shareholders of " + t +
                " and all necessary government approvals have been obtained. " + t +
                (gone ? " has been merged into " + b + " in a non-taxable liquidation"
                      : " is now a wholly-owned subsidiary of " + b));
    // A player with any position left in the surviving target gets no winner's headline.
    const bool also_in_target = !gone && HoldingSlot(g, g.PLAYER, p.T) != 0;
    if (HeldLong(g, p.B) && !also_in_target) {
      g.Headline = WinnerHeadline(g, deal);
      // The headline stands only if the stake in the bidder shows the gain.
      if (!BigGain(g, p.B)) g.Headline.clear();
    }
  }
  ClearInsiderTip(g);
}

void OtherOutcome(GameState& g, const Pair& p, const std::string& deal) {
  g.PricePremium(p.T) -= 15;
  g.MktValue(p.T) *= 0.89;
  // Seed decides the bidder's fate: remainder 1 lifts it, 2 lowers it, and otherwise it stays as
  // it was.
  if (g.Seed % 3 == 1) {
    g.PricePremium(p.B) += ToInt32(20 + 30 * g.rng.Rnd());
    g.MktValue(p.B) *= 1.08;
  } else if (g.Seed % 3 == 2) {
    g.PricePremium(p.B) -= ToInt32(20 + 30 * g.rng.Rnd());
    g.MktValue(p.B) *= 0.93;
  }
  Tell(g, "Proposed " + deal + " not approved, and is canceled");
}

// Whether B now owns all of T.
bool OwnsAll(GameState& g, int32_t B, int32_t T) {
  // A corporation's HoldShares is a percentage, unlike a player's, so 100 means the whole company.
  const int32_t k = HoldingSlot(g, B, T);
  return k > 0 && g.HoldShares(k, B) >= 100;
}

void Aftermath(GameState& g, const Pair& p, bool tipped) {
  CorpControl(g, p.T);
  const std::string deal = g.Sym(p.T) + " merger with " + g.Sym(p.B);
  // The vote failed if the target is still active and not wholly owned by the bidder. This also
  // covers a merger that the regulators stopped.
  const bool failed = g.ST(p.T) == 1 && !OwnsAll(g, p.B, p.T);
  if (tipped) TippedOutcome(g, p, failed, deal);
  else if (failed && HeldLong(g, p.B)) OtherOutcome(g, p, deal);
  ChartsInsert(g, p.T);
  AddNews(g, 0, 0);
}

}  // namespace

void VoteTick(GameState& g, Pair& p) {
  p.B = g.MergerBidder;
  p.T = g.MergerTarget;
  // Either company may have gone since the offer, and a zero value would spoil the division in
  // RemainingPremium.
  if (g.ST(p.B) != 1 || g.ST(p.T) != 1 || g.MktValue(p.T) == 0) {
    CancelMerger(g, 0);
    return;
  }
  int32_t P = RemainingPremium(g, p.T);
  // These shifts come before the choice below. At P = 0 with offer and value both 100, the value
  // falls to 80, and a sweetened 110 then gives P = 37.
  if (P < 3) g.MktValue(p.T) *= 0.8;
  if (P > 80) {
    g.MktValue(p.T) *= 1.1;
    // A P of 85 becomes 75 and the deal goes on, while 95 becomes 85 and is withdrawn.
    P -= 10;
  }
  if (P > -5 && P < 10 && p.tipped()) Sweeten(g, p, P);
  else if (P < 3 || P > 80) {
    Withdraw(g, p, P);
    CancelMerger(g, 0);
    return;
  }
  // The pending offer is cleared before the merger runs; p still carries the pair.
  CancelMerger(g, 0);
  Execute(g, p, P);
}

void Execute(GameState& g, Pair& p, int32_t P) {
  // The answer is taken before ExecuteMerger runs, so the aftermath follows the pair as it stood
  // at the start.
  const bool tipped = p.tipped();
  if (tipped && !TippedVote(g, p)) return;
  // Without a slot for the target the bidder cannot take the stock, and the news blames the
  // regulators.
  if (FindHoldingSlot(g, p.B, p.T) > 0) {
    int32_t mode = 2;
    ExecuteMerger(g, p.B, p.T, mode, P);
  } else {
    g.Headline = "Govt. regulators kill proposed merger of " + g.Sym(p.B) + " and " + g.Sym(p.T);
    AddNews(g, p.B, p.T);
  }
  Aftermath(g, p, tipped);
}

}  // namespace tess::random_merger
