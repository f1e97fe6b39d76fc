// Forced sales of an overdrawn entity's bond holdings: government bonds
// first, then corporate bonds, lot by lot until its cash is back at zero.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/liquidity.h"
#include "market/holdings.h"
#include "shell/play/headlines.h"
#include "trading/bonds.h"

namespace tess {
namespace {

// Sells an overdrawn entity's bonds lot by lot, testing its cash before each lot, so selling stops
// with the lot that brings it back to zero. BondLiq runs the government pass and then, if cash is
// still negative, the corporate one. Both wrap a holding in a Position and pass it to SellLot,
// which moves face, cost, cash and gain together. Players and other entities count in different
// units, so proceeds, interest and the booking of gains branch on IsPlayer.
constexpr double kCommission = 50;
constexpr int32_t kLongBond = 1;
constexpr int32_t kShortBond = 2;

// One bond position being sold: its face and cost cells, price and interest.
struct Position {
  // Face and cost are references into the game state, so a Position passed by value still changes
  // the entity's own holding.
  int64_t& face;
  long double& cost;
  double price;         // percent of par
  double interest;      // accrued interest of one unit
  double haircut;       // share of the price the forced sale fetches
};

void ChargeCommission(GameState& g, int32_t E) {
  g.Cash(E) -= kCommission;
  g.CapGains(E) -= kCommission;
}

// Sells one lot of the position; returns the count it adds.
double SellLot(GameState& g, int32_t E, Position& p) {
  const bool player = IsPlayer(E);
  int64_t lot = 1;
  // The face must be above zero here, which both callers check before selling a lot.
  long double cost_part = p.cost / static_cast<long double>(p.face);
  // A deeply overdrawn player sells a tenth at a time: with a face of 250 and cash of -30000, the
  // lot is 25 units.
  if (player && p.face > 10 && -g.Cash(E) > 20000) {
    lot = std::llround(p.face / 10.0);
    cost_part = p.cost / 10;
  }
  // At a price of 98 and a haircut of 0.998, one unit brings a player 978.04 and another entity
  // 0.97804.
  const double proceeds = player ? p.haircut * p.price * 10 * lot : p.haircut * p.price / 100;
  const double interest = p.interest * static_cast<double>(lot);
  p.face -= lot;
  p.cost -= cost_part;
  g.Cash(E) += proceeds + interest;
  g.PL(E) += interest;
  const long double gain = proceeds - cost_part;
  if (player) g.CapGains(E) += gain;
  else g.XORD(E) += std::llround(static_cast<double>(gain));
  return player ? 1 : std::round(p.price / 100);
}

double SellPosition(GameState& g, int32_t E, Position p) {
  double count = 0;
  while (p.face > 0 && g.Cash(E) < 0) count += SellLot(g, E, p);
  return count;
}

double OneBondInterest(GameState& g, int32_t E, int32_t bond) {
  const double i = BondAccruedInterest(g, 1, bond);
  return IsPlayer(E) ? i : i / 1000;
}

// A player's count only tells that something was sold.
double Counted(int32_t E, double count) { return IsPlayer(E) && count > 0 ? 1 : count; }

void AnnounceSale(GameState& g, int32_t E, const std::string& what) {
  // Posts a headline still waiting, which the next assignment would overwrite.
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(E) + " must sell off " + what + " to raise cash";
  AddNews(g, E, 0);
}

double SellGovernmentBonds(GameState& g, int32_t E) {
  if (g.ShortBondFace(E) + g.LongBondFace(E) <= 0) return 0;
  if (IsPlayer(E) && g.SingleScreen != 1) ChargeCommission(g, E);
  double count = 0;
  while (g.ShortBondFace(E) + g.LongBondFace(E) > 0 && g.Cash(E) < 0) {
    // The larger side usually goes first, but one draw in three picks the short side regardless.
    // That side may be empty, in which case the pass sells nothing and the loop draws again.
    const bool short_side =
        g.LongBondFace(E) <= 0 || 3 * g.rng.Rnd() > 2 || g.ShortBondFace(E) > g.LongBondFace(E);
    Position p = short_side ? Position{g.ShortBondFace(E), g.ShortBondCost(E), g.ShortBondPrice,
                                       OneBondInterest(g, E, kShortBond), 0.998}
                            : Position{g.LongBondFace(E), g.LongBondCost(E), g.LongBondPrice,
                                       OneBondInterest(g, E, kLongBond), 0.998};
    if (p.face > 0) count += SellLot(g, E, p);
  }
  if (g.IndNum(E) == kInsurerIndustry && E > 85 && g.GR(E) > 3) g.GR(E) -= 5;
  if (!IsPlayer(E) && count > 0) AnnounceSale(g, E, "government bonds");
  for (auto [face, cost] : {std::pair{&g.ShortBondFace(E), &g.ShortBondCost(E)},
                            std::pair{&g.LongBondFace(E), &g.LongBondCost(E)}})
    if (*face <= 0) {
      *face = 0;
      *cost = 0;
    }
  return Counted(E, count);
}

double SellCorporateBonds(GameState& g, int32_t E) {
  double count = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t Q = g.BondHoldIssuer(k, E);
    if (Q <= 0) continue;
    if (IsPlayer(E) && g.Cash(E) < 0) ChargeCommission(g, E);
    count += SellPosition(g, E, Position{g.BondHoldFace(k, E), g.BondHoldCost(k, E),
                                         static_cast<double>(g.BondPrice(Q)), OneBondInterest(g, E, Q), 0.995});
    // A slot sold only in part keeps its issuer; later slots sell nothing once cash is back at
    // zero.
    if (g.BondHoldFace(k, E) <= 0) EmptyBondSlot(g, E, k);
  }
  if (!IsPlayer(E) && count > 0) AnnounceSale(g, E, "corporate bond holdings");
  return Counted(E, count);
}

}  // namespace

// Kind 1 stops after government bonds, kind 2 goes straight to corporate bonds, and other values
// try both in that order. A nonzero figure1 turns the government count negative.
double BondLiq(GameState& g, int32_t entity, int32_t kind, double figure1, double) {
  double result = 0;
  Trap(
      g, "BondLiq",
      [&] {
        if (kind != 2) {
          result = SellGovernmentBonds(g, entity);
          if (figure1 != 0) result = -result;
          if (g.Cash(entity) >= 0 || kind == 1) return;
        }
        result = SellCorporateBonds(g, entity);
      },
      {}, [&] { return entity; });
  return result;
}

}  // namespace tess
