// What stored commodities cost their owners: storage and insurance charged
// every month, grain lost in the silos, and holdings sold off when an
// owner's cash runs out.
#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/physical_common.h"
#include "trading/commodity_values.h"
#include "trading/physical.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr double kInsuranceRate = 0.02;  // of market value, a year
constexpr long kLongestStorageHeadline = 70;

// Storage a unit costs a year, millions of U.S. dollars.
double StorageRate(const std::string& name) {
  if (name == "OIL") return 0.0025;
  if (name == "GOLD") return 0.0001;
  if (name == "SILVER" || name == "WHEAT" || name == "CORN") return 0.00125;
  return 0;
}

bool OneIn(GameState& g, double n) { return n * commod::Fraction(g) < 1; }

// The units a wheat or corn record of `u` units loses to spoilage this
// month; the table runs by size, each size in its own quarter.
double GrainLoss(GameState& g, double u) {
  const int32_t q = g.Quarter;
  if (u < 6) return 0;
  if (u < 10) return q == 4 && g.COCNT < 600 && OneIn(g, 10) ? 1 : 0;
  if (u < 30) return q == 3 && g.COCNT > 1500 && OneIn(g, 5) ? 1 : 0;
  if (u < 50) return q == 2 && OneIn(g, 10) ? 1 : 0;
  if (u < 100) return q == 1 && OneIn(g, 15) ? text::RoundHalfEven(1 + 2 * commod::Fraction(g)) : 0;
  if (u < 300) return q == 1 && OneIn(g, 10) ? text::RoundHalfEven(1 + 3 * commod::Fraction(g)) : 0;
  if (u < 500) return (q == 3 || q == 4) && OneIn(g, 10) ? text::RoundHalfEven(2 + 4 * commod::Fraction(g)) : 0;
  return q <= 3 && OneIn(g, 5) ? text::RoundHalfEven(u * (0.005 + 0.01 * commod::Fraction(g))) : 0;
}

// The first of the entity's grain records that loses units this month is
// rewritten; its other grain records are left alone until next month.
// The ledger is read through a const view, as in StorageCost: ChargeMonth
// calls both for every company in turn, and a writable read here would make
// each next company's holding value rebuild its list of owners' records.
void ShrinkGrain(GameState& g, int32_t n) {
  const long count = phys::Count(g);
  const Ledger& ledger = g.PhysLedger;
  for (const long i : PhysRecordsOf(g, n)) {
    if (i > count) break;
    const std::string& r = ledger(i);
    const std::string name = phys::Name(r);
    if (name != "WHEAT" && name != "CORN") continue;
    const double u = phys::Field(r, 3);
    const double lost = GrainLoss(g, u);
    if (lost <= 0) continue;
    g.PhysLedger(i) = phys::Record(name, n, u - lost, phys::Field(r, 4));
    return;
  }
}

// A monthly charge the player hears of: one of the player's own companies,
// or the company the player at the screen has selected when no other
// headline waits.
void StorageHeadline(GameState& g, int32_t n, double charge) {
  const bool own = g.Owner(n) == g.PLAYER && g.PLAYER >= 1 && charge > 5;
  const bool selected = n == g.Selected && g.ActivePlayer >= 1 && charge > 10 && g.Headline.empty();
  if (!own && !selected) return;
  const std::string h = "Monthly commodity storage costs for " + g.Sym(n) + " are " + text::Trim(g.CurrencySym) +
                        text::Trim(text::Using("* ########", charge)) + " " + g.UnitLetter + ".";
  if (static_cast<long>(h.size()) <= kLongestStorageHeadline) g.Headline = h;
}

void ChargeMonth(GameState& g) {
  if (phys::Count(g) < 1) return;
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    const double y = StorageCost(g, n);
    if (y >= 1) {
      g.Cash(n) -= y / 12;
      g.PL(n) -= y / 12;
      StorageHeadline(g, n, y / 12);
    }
    ShrinkGrain(g, n);
  }
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

int32_t RaiseCash(GameState& g, int32_t n) {
  if (n < kFirstCompany || PhysHoldingValue(g, n, "") <= 0) return 0;
  int32_t sold = 0;
  for (const char* c : phys::kCommodities) {
    if (PhysHoldingValue(g, n, c) <= 0) continue;
    g.CommodSel = c;
    for (float p : {20.0f, 25.0f, 33.0f, 50.0f, 100.0f}) {
      FrontSellPhysCommod(g, n, 0, 2, p);
      sold = 1;
      if (g.Cash(n) >= 0) return 1;
    }
  }
  return sold;
}

}  // namespace

double StorageCost(GameState& g, int32_t N) {
  double result = 0;
  Trap(
      g, "StorageCost",
      [&] {
        if (PhysHoldingValue(g, N, "") == 0) return;
        double storage = 0;
        double insurance = 0;
        const long count = phys::Count(g);
        // Read through a const ledger: a writable access would mark the
        // ledger changed and make the next holding value rebuild its list of
        // owners' records.
        const Ledger& ledger = g.PhysLedger;
        for (const long i : PhysRecordsOf(g, N)) {
          if (i > count) break;
          const std::string& r = ledger(i);
          const std::string name = phys::Name(r);
          if (phys::IsCoin(name)) continue;
          const double units = phys::Field(r, 3);
          storage += units * StorageRate(name);
          insurance += kInsuranceRate * units * phys::UnitQuantity(name) * 0.000001 * phys::SpotDollars(g, name);
        }
        result = (storage + insurance) * g.ExchRate;
      },
      nullptr, [N] { return N; });
  return result;
}

void ChargeStorageCosts(GameState& g) { Trap(g, "ChargeStorageCosts", [&] { ChargeMonth(g); }); }

int32_t RaiseCashFromPhys(GameState& g, int32_t entity) {
  int32_t result = 0;
  Trap(g, "RaiseCashFromPhys", [&] { result = RaiseCash(g, entity); }, nullptr, [entity] { return entity; });
  return result;
}

}  // namespace tess
