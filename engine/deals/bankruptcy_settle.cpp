// What the holders of a bankrupt company's stock and bonds lose, and of a
// company that has left the game, whose stock and bonds are worthless.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "engine/deals/bankruptcy.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/short_positions.h"

namespace tess::bankruptcy {
namespace {

// Passes a company's collapse on to whoever holds its stock, long or short, and its bonds.
// SettleStock and SettleBonds search the holders' slots and apply the mode and fractions of the
// Case, booking results to CapGains for players and to XORD for companies. The bonds are cut
// holder by holder before the issue itself shrinks. WriteOffPositionsIn uses the same slot
// routines, with everything cancelled, for a company that has left the game.
constexpr int32_t kLastBondHolder = 130;
constexpr int32_t kFirstBondFund = 1582;
constexpr int32_t kLastBondFund = 1583;

struct Position {
  int32_t j = 0, slot = 0;
  bool is_short = false;
  bool recaptured = false;
};

void BenefitsFromShort(GameState& g, const Case& k, int32_t j, long double gain) {
  // The gain is booked before the quiet test, which silences only the headline.
  g.CapGains(j) += gain;
  if (k.quiet && j != g.PLAYER) return;
  Post(g, g.Sym(j) + " benefits from short position in " + g.Sym(k.N) + " bankruptcy.", j, k.N);
}

// The position is gone; its cost counts as lost (or, short, as gained).
void EndPosition(GameState& g, const Case& k, const Position& p) {
  // Copied, because the slot is cleared at the end and the amount is still needed for the booking.
  const long double cost = g.HoldCost(p.slot, p.j);
  if (IsPlayer(p.j) && p.is_short) {
    BenefitsFromShort(g, k, p.j, cost);
  } else if (IsPlayer(p.j)) {
    g.CapGains(p.j) -= cost;
    g.Headline = g.Sym(p.j) + " has loss on worthless " + g.Sym(k.N) + " stock" + (k.bankrupt ? " in bankruptcy" : "");
    if (p.j == g.PLAYER) AddNews(g, k.N, p.j);
  } else {
    g.XORD(p.j) -= ToInt64(static_cast<double>(cost));
  }
  g.HoldCorp(p.slot, p.j) = 0;
  g.HoldCost(p.slot, p.j) = 0;
}

void LossHeadline(GameState& g, const Case& k, const Position& p) {
  // The company's own lender gets no stock-loss headline here, nor does a short seller, whose gain
  // is reported separately.
  if (k.quiet || p.j == g.BA(k.N) || p.is_short) return;
  Flush(g);
  g.Headline = g.Sym(p.j) + (p.recaptured ? " has economic loss, taxable gain" : " incurs capital loss") +
               " on stock of bankrupt " + g.Sym(k.N);
  if (IsPlayer(p.j)) AddNews(g, k.N, p.j);
}

// A cut position, or one whose cost is an excess-loss account.
void CutPosition(GameState& g, const Case& k, Position& p) {
  long double& cost = g.HoldCost(p.slot, p.j);
  const int64_t amount = g.HoldShares(p.slot, p.j);
  // Worked out before the cost is reduced, so the loss booked matches the cut.
  const long double part = cost * k.r;
  if (IsPlayer(p.j) && p.is_short)
    BenefitsFromShort(g, k, p.j, part);
  else if (IsPlayer(p.j))
    g.CapGains(p.j) -= part;
  else if (cost > 0)
    g.XORD(p.j) -= ToInt64(static_cast<double>(part));
  if (!(amount == 0 && cost >= 0)) {
    if (cost > 0) cost *= 1 - k.r;
    // A negative cost is an excess-loss account and is not scaled by the cut. Once a corporate
    // holder falls below 80, it is recaptured as income.
    if (!IsPlayer(p.j) && amount < 80 && cost < 0) {
      RecaptureExcessLoss(g, k.N, p.j);
      p.recaptured = true;
    }
  }
  // The slot is released only now, as RecaptureExcessLoss is given just the company and the holder
  // and may have to look the position up.
  if (amount == 0) g.HoldCorp(p.slot, p.j) = 0;
  LossHeadline(g, k, p);
}

// Moves a position toward 0 from either side: at 0.3, 100 becomes 70 and -100 becomes -70. A
// single unit, long or short, goes entirely.
int64_t CutAmount(int64_t amount, double r) {
  if (std::llabs(amount) == 1) return 0;
  if (amount >= 0) return ToInt64(static_cast<double>(amount) * (1 - r));
  return ToInt64(static_cast<double>(amount) + std::fabs(static_cast<double>(amount) * r));
}

void SettleHolder(GameState& g, const Case& k, int32_t j, int32_t slot) {
  // The side is noted before the cut, since an amount of 0 no longer shows whether the position
  // was short.
  Position p{.j = j, .slot = slot, .is_short = g.HoldShares(slot, j) < 0};
  int64_t& amount = g.HoldShares(slot, j);
  amount = CutAmount(amount, k.r);
  if (k.mode == kCancelled) amount = 0;
  if (amount == 0 && g.HoldCost(slot, j) >= 0)
    EndPosition(g, k, p);
  else
    CutPosition(g, k, p);
}

bool BondHolder(int32_t i) {
  return (i >= 1 && i <= kLastBondHolder) || (i >= kFirstBondFund && i <= kLastBondFund);
}

void BondLossHeadline(GameState& g, const Case& k, int32_t i) {
  if (k.quiet && i != g.PLAYER) return;
  const std::string verb = g.Seed % 3 == 2 ? " suffers" : " incurs";
  const std::string text =
      g.Sym(i) + verb + (k.bankrupt ? " loss on junk bonds of bankrupt " : " loss on worthless bonds of ") + g.Sym(k.N);
  // Both verbs are checked, because the one used depends on Seed; otherwise the same holder could
  // be listed twice.
  const bool listed = HeadlineListed(g, g.Sym(i) + " incurs") == 1 || HeadlineListed(g, g.Sym(i) + " suffers") == 1;
  if (!listed) {
    g.Headline = text;
    if (IsPlayer(i)) AddNews(g, i, k.N);
  }
  ++g.Seed;
}

void CutBondSlot(GameState& g, const Case& k, int32_t i, int32_t slot) {
  const bool wipe = k.mode == kCancelled;
  const double h = wipe ? 1 : k.h;
  int64_t& face = g.BondHoldFace(slot, i);
  face = wipe ? 0 : ToInt64(static_cast<double>(face) * (1 - k.h));
  long double& cost = g.BondHoldCost(slot, i);
  // The loss comes from the old cost: with a face of 200, a cost of 180 and a cut of 0.2, the face
  // becomes 160, 36 is lost and 144 remains.
  const long double lost = cost * h;
  if (IsPlayer(i))
    g.CapGains(i) -= lost;
  else
    g.XORD(i) -= ToInt64(static_cast<double>(lost));
  cost = face == 0 ? 0 : cost * (1 - k.h);
  if (face == 0) EmptyBondSlot(g, i, slot);
  BondLossHeadline(g, k, i);
}

void CutIssue(GameState& g, const Case& k) {
  const int32_t before = g.JBOS(k.N);
  g.JBOS(k.N) = ToInt32((1 - k.h) * before);
  if (k.mode == kCancelled || g.JBOS(k.N) == 0) {
    g.JBOS(k.N) = 0;
    g.BCOUP(k.N).clear();
    g.BondPrice(k.N) = text::Currency{};
  }
  // Cancelled debt reduces the tax loss: when 500 of bonds become 400, a carry of -300 becomes
  // -200, stopping at 0.
  if (g.TaxLossCarry(k.N) < 0) g.TaxLossCarry(k.N) = std::min(0.0, g.TaxLossCarry(k.N) + (before - g.JBOS(k.N)));
}

}  // namespace

void SettleStock(GameState& g, Case& k) {
  // Remembered separately because the mode may change before the bonds are settled, and
  // ExchangePercent asks about the stock later.
  k.last_cancelled = k.mode == kCancelled;
  if (k.mode == kCancelled) {
    ClearHistoryRows(g, k.N);
    if (!k.complete) Post(g, "All old stock of " + g.Sym(k.N) + " has been canceled, new stock issued.");
  }
  for (int32_t j = 1; j <= kMaxEntity; ++j)
    for (int32_t slot = 1; slot <= kHoldSlots; ++slot)
      if (g.HoldCorp(slot, j) == k.N) SettleHolder(g, k, j, slot);
}

void SettleBonds(GameState& g, Case& k) {
  // CutIssue brings this count to 0 when the bonds are wiped out, so it has to come after the
  // holders' slots.
  if (g.JBOS(k.N) == 0) return;
  // Repeated partial cuts pass without a general headline, but a total loss is announced even in a
  // quiet case.
  if (!k.quiet || k.mode == kCancelled) {
    Flush(g);
    if (k.mode == kCancelled)
      Post(g, "Bond holdings in " + g.Sym(k.N) + " totally wiped out in bankruptcy reorganization.", k.N);
    else
      g.Headline = "Bondholders of " + g.Sym(k.N) + " incur losses on its bankruptcy.";
  }
  for (int32_t i = 1; i <= kMaxEntity; ++i) {
    if (!BondHolder(i)) continue;
    for (int32_t slot = 1; slot <= kHoldSlots; ++slot)
      if (g.BondHoldIssuer(slot, i) == k.N) CutBondSlot(g, k, i, slot);
  }
  CutIssue(g, k);
  if (!k.quiet) Flush(g);
}

}  // namespace tess::bankruptcy

namespace tess {

// Whoever still holds stock or bonds of a company that has left the game
// holds nothing of worth: a player's short position is covered at nothing,
// and every other position ends as a complete liquidation ends it.
void WriteOffPositionsIn(GameState& g, int32_t N, LeftBy how) {
  using bankruptcy::Case;
  // Covered before the loop, so that the player's short position is closed as a trade and not
  // ended as a worthless holding.
  ShortCover(g, 5, 0, N, 0);
  const Case k{.N = N,
               .complete = true,
               .bankrupt = how == LeftBy::kBankruptcy,
               .mode = bankruptcy::kCancelled,
               .r = 1,
               .h = 1};
  for (int32_t j = 1; j <= kMaxEntity; ++j) {
    // Holders that are no longer active are passed over, as is the company itself.
    if (g.ST(j) != 1 || j == N) continue;
    for (int32_t slot = 1; slot <= kHoldSlots; ++slot) {
      if (g.HoldCorp(slot, j) == N) bankruptcy::SettleHolder(g, k, j, slot);
      if (g.BondHoldIssuer(slot, j) == N) bankruptcy::CutBondSlot(g, k, j, slot);
    }
  }
}

}  // namespace tess
