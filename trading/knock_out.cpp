// A player whose cash stays negative with nothing left to sell goes broke
// and leaves the game.
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "market/holdings.h"
#include "platform/ui.h"
#include "reports/status.h"
#include "shell/main_ids.h"
#include "shell/play/update_main.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_review_steps.h"
#include "trading/futures.h"
#include "trading/insider_tips.h"
#include "trading/options.h"
#include "trading/watch_rows.h"

namespace tess::review {
namespace {

// Announce picks one by Seed % 4, so the number of entries and that divisor must change together.
const char* const kFarewells[] = {"retires in utter disgrace", "seeks warmer climate in Brazil",
                                  "flees from Sicilian creditors", "leaves Wall Street in rags..."};

// Fields are numbered from 1. An empty record is a free ledger entry and belongs to nobody, so it
// is ruled out before the number is read.
bool HeldBy(const std::string& record, int field, int32_t p) {
  return !record.empty() && text::Val(text::ParseField(record, "|", field)) == p;
}

void QueueNewsItem(GameState& g, int32_t p, const std::string& name) {
  g.PendingNewsCorp = p;
  g.PendingNewsAmt = 0;
  g.PendingNewsText = text::UCase(name);
  // The two items have about even odds.
  g.PendingNewsItem = 2 * g.rng.Rnd() > 1 ? 478 : 477;
  GetRemark(g);
}

// Tells the bankruptcy while the account still stands: the loan must be read here to report the
// broker's loss, and is then written off.
void Announce(GameState& g, int32_t p, const std::string& name) {
  Post(g, name + " unable to pay debts, " + kFarewells[g.Seed % 4]);
  g.TickerText = "  ....." + text::UCase(name) + " GOES BANKRUPT!   ";
  g.ui().SetText(g.hForm1, kTickerLine, g.TickerText);
  if (g.Loan(p) > 0) {
    Post(g, g.BrokerName + " incurs loss on " + g.CorpName(p) + "'s bad debt");
    g.Loan(p) = 0;
  }
}

// Overwrites PlayerStatus, from which KnockOut took the name, so whatever needs that name must
// have it already.
void CloseAccount(GameState& g, int32_t p) {
  g.PlayerStatus(p) = kOut;
  g.Cash(p) = 0;
  g.PL(p) = 0;
  g.XORD(p) = 0;
  g.ST(p) = 2;
  SetSummary(g, p, "BKRUP");
  // Only the player whose turn it is also has the name and watch list on the screen replaced.
  if (p == g.PLAYER) {
    g.CurPlayerName = kOut;
    g.TurnTrades = 7;
    BuildWatchListRows(g, 3);
  }
  g.TurnAtScreen = 0;
}

// The stock slots, the short margin and every option and futures contract
// of the player go.
void RemovePositions(GameState& g, int32_t p) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    g.HoldCorp(k, p) = 0;
    g.HoldShares(k, p) = 0;
  }
  g.ShortMargin(p) = 0;
  // From the end, since removing a futures record moves the last one in.
  for (int32_t i = kLedgerSize; i >= 1; --i) {
    // The holder is field 3 of an option record but field 2 of a futures record. One index serves
    // both ledgers, as they have the same size.
    if (HeldBy(g.OptionLedger(i), 3, p)) ContractsUpdate(g, g.OptionLedger(i), i);
    if (HeldBy(g.FuturesLedger(i), 2, p)) FuturesUpdate(g, g.FuturesLedger(i), i);
  }
  PakArray(g);
}

void EndTipAndMerger(GameState& g, int32_t p) {
  // There is one tip in the whole game, so it is cleared only if it is this player's; another
  // player's tip goes on.
  if (g.TipPlayer == p) {
    g.SecCaseStage(p) = -1;
    ClearInsiderTip(g);
  }
  if (g.MergerBidder == p || g.MergerTarget == p) CancelMerger(g, p);
  UpdateMain(g);
}

}  // namespace

// The order matters: the name is copied before CloseAccount replaces it with the out mark, and the
// screen is refreshed at the end, when the positions, tip and merger are gone.
void KnockOut(GameState& g, int32_t p) {
  const std::string name = g.PlayerStatus(p);
  QueueNewsItem(g, p, name);
  Announce(g, p, name);
  CloseAccount(g, p);
  RemovePositions(g, p);
  EndTipAndMerger(g, p);
}

}  // namespace tess::review
