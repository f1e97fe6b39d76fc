// Stored commodities that change hands outside a purchase: gold taken by the
// government against part of its value, and the holdings of a subsidiary
// liquidated into its parent, sold or handed over.
#include <string>

#include "core/industry_codes.h"
#include "core/entity_ranges.h"
#include "market/control.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/commodities/physical_common.h"
#include "trading/commodity_values.h"
#include "trading/gold.h"
#include "trading/physical.h"

namespace tess {
namespace {

// Gold miners, and companies wholly owned by a bank or an insurer, keep
// their gold.
bool Exempt(GameState& g, int32_t o) {
  if (o <= kMaxPlayers) return false;
  if (g.IndNum(o) == kGoldMiners) return true;
  CorpControl(g, o);
  return g.WhollyOwner >= kFirstCorp && g.WhollyOwner <= kLastInsurer;
}

int32_t Confiscate(GameState& g, int32_t percent) {
  int32_t last = 0;
  for (long i = 1; i <= 1000; ++i) {
    for (;;) {  // the record that moves into a freed element is examined too
      const std::string r = g.PhysLedger(i);
      if (r.empty() || text::Left(text::Trim(r), 4) != "GOLD") break;
      const int32_t o = static_cast<int32_t>(phys::Field(r, 2));
      if (o < 1 || o > kMaxEntity || Exempt(g, o)) break;
      g.Cash(o) += phys::OwnersMoney(o, percent / 100.0 * PhysHoldingValue(g, o, "GOLD"));
      PhysArrayUpdate(g, "", static_cast<int32_t>(i));
      last = o;
    }
  }
  if (last == 0) return 0;
  g.Headline = g.Sym(last) + "'s physical gold holdings confiscated, at" + text::Str(percent) + "% of value";
  AddNews(g, last, 0);
  return last;
}

void Transfer(GameState& g, int32_t to, int32_t from) {
  bool moved = false;
  for (long i = 1; i <= 1000; ++i) {
    const std::string& r = g.PhysLedger(i);
    if (!phys::OwnedBy(r, from)) continue;
    g.PhysLedger(i) = phys::WithOwner(r, to);
    moved = true;
  }
  if (moved) {
    g.Headline = "Stored commodities of " + g.Sym(from) + " transferred to " + g.Sym(to) + " in liquidation";
    AddNews(g, from, to);
  }
  PhysDuplcates(g, to);
}

}  // namespace

int32_t ConfiscateGold(GameState& g, int32_t percent) {
  int32_t last = 0;
  Trap(g, "ConfiscateGold", [&] { last = Confiscate(g, percent); });
  return last;
}

void SellLiquidatedPhys(GameState& g, int32_t entity) {
  for (long i = 1; i <= 1000; ++i) {
    while (phys::OwnedBy(g.PhysLedger(i), entity)) {
      const std::string before = g.PhysLedger(i);
      FrontSellPhysCommod(g, entity, static_cast<int32_t>(i), 2, 100);
      if (g.PhysLedger(i) == before) break;  // a sale that failed moves on
    }
  }
}

void TransferPhysCommod(GameState& g, int32_t parent, int32_t subsidiary) {
  Trap(
      g, "TransferPhysCommod", [&] { Transfer(g, parent, subsidiary); },
      [] { return std::string("Error in liquidation transfer of physical commodities"); }, [parent] { return parent; });
}

}  // namespace tess
