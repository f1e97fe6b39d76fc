// New companies: an industry's entrant takes a dormant slot of the industry,
// a holding company re-enters, or a free slot is used.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/new_entities.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/active_corps.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/vacate.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr int32_t kLastReentrySlot = 1500;  // holding slots above it may be taken whole

enum class Kind { kNone, kReentry, kNewMoney, kEntry, kExpansion };

struct Candidate {
  int32_t k = 0;
  Kind kind = Kind::kNone;
};

bool Crowded(GameState& g, int32_t industry) {
  const bool draw = g.rng.Rnd() * 30 > 1;
  if (draw && g.ActiveCorps > 1300 + 50 * g.rng.Rnd()) return true;
  if (g.ST(kLastCompany) == 0 && industry == g.IndStep) return true;
  int32_t active = 0;
  for (int32_t k = kFirstCompany; k <= kLastCompany; ++k)
    if (g.ST(k) == 1 && g.IndNum(k) == industry) ++active;
  if (active <= 25) return false;
  g.IndStep = industry;
  return true;
}

// Nobody but the company itself holds its stock, and no player holds a
// stake or an option in it. An inactive slot has no holders to ask about.
bool Unheld(GameState& g, int32_t k) {
  if (g.ST(k) == 1) {
    CorpControl(g, k);
    if (g.PublicPct != 100) return false;
  }
  return PlayerWithStake(g, k) == 0;
}

// What slot k offers by itself; a holding slot of another industry may
// become the fallback.
Candidate Examine(GameState& g, int32_t k, int32_t industry, int32_t& fallback) {
  const bool active = g.ST(k) == 1;
  const int32_t ind = g.IndNum(k);
  if (ind == kFundIndustry || (active && ind != kHoldingIndustry)) return {};
  if (ind == kHoldingIndustry && k <= kLastReentrySlot) {
    if (active && k >= kFirstHoldingSlot) return {};
    if (SlotIndustry(k) == industry) return {k, active ? Kind::kReentry : Kind::kNewMoney};
    if (fallback == 0 && Unheld(g, k)) fallback = k;
    return {};
  }
  if (ind == industry && g.ST(k) == 0) return {k, Kind::kExpansion};
  if (k >= kFirstHoldingSlot && ind == kHoldingIndustry) return {k, Kind::kEntry};
  return {};
}

// The last resort: the fallback holding slot, else a free slot drawn at random.
Candidate LastResort(GameState& g, int32_t fallback) {
  if (fallback > 0) return {fallback, g.ST(fallback) == 1 ? Kind::kExpansion : Kind::kEntry};
  for (int i = 0; i < 50; ++i) {
    const auto k = static_cast<int32_t>(g.rng.Range(kFirstCompany, kLastCompany));
    if (g.ST(k) != 1) return {k, Kind::kEntry};
  }
  return {};
}

// The tests every candidate must pass; an inactive one is reset on the way.
bool Passes(GameState& g, const Candidate& c) {
  if (!Unheld(g, c.k)) return false;
  if (g.ST(c.k) != 1) {
    CleanSlotForNewcomer(g, c.k);
    return true;
  }
  if (c.kind == Kind::kReentry && g.TaxLossCarry(c.k) < -100 * g.ExchRate) return false;
  return g.Cash(c.k) >= 500 * g.ExchRate;
}

Candidate ChooseSlot(GameState& g, int32_t industry) {
  int32_t fallback = 0;
  for (int32_t k = kFirstCompany; k <= kLastCompany; ++k) {
    Candidate c = Examine(g, k, industry, fallback);
    if (c.k == 0 && k == kLastCompany) c = LastResort(g, fallback);
    if (c.k > 0 && Passes(g, c)) return c;
  }
  return {};
}

// A lending bank from the upper bank range, else any active bank; 0 when no
// bank is active.
int32_t DrawLender(GameState& g) {
  auto active_bank = [&g](int32_t b) { return g.ST(b) == 1 && g.IndNum(b) == kBankIndustry; };
  const auto first = static_cast<int32_t>(g.rng.Range(61, kLastBank));
  if (active_bank(first)) return first;
  bool any = false;
  for (int32_t b = kFirstBank; b <= kLastBank && !any; ++b) any = active_bank(b);
  while (any) {
    const auto b = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
    if (active_bank(b)) return b;
  }
  return 0;
}

// The business of an active company: bought with its cash at a 12 % premium.
void FundFromCash(GameState& g, int32_t k, int32_t industry) {
  g.WorkingCapital(k) = std::min(0.6 * g.Cash(k), 0.02 * static_cast<double>(g.IndDemand(industry)));
  g.Cash(k) -= 1.12 * g.WorkingCapital(k);
}

// A fresh start: new money, a business sized to the industry's demand.
void FundFresh(GameState& g, int32_t k, int32_t industry) {
  g.Cash(k) += 300 * g.ExchRate;
  g.WorkingCapital(k) = 0.025 * static_cast<double>(g.IndDemand(industry));
  if (g.WorkingCapital(k) > 5000 * g.ExchRate) g.WorkingCapital(k) = g.ExchRate * (4000 + 1200 * g.rng.Rnd());
  g.GR(k) = ToInt16(20 + 40 * g.rng.Rnd());
  g.MgmtQuality(k) = ToInt32(10 * g.rng.Rnd() - 3);
  g.SpendRate(k) = static_cast<int16_t>(2 + std::abs(g.MgmtQuality(k)));
}

// Status, lender, shares and first price of a company started in a free slot.
void StartUp(GameState& g, int32_t k) {
  g.ST(k) = 1;
  g.Owner(k) = k;
  if (g.CorpSummary(k).size() < 21) SetSummary(g, k, "");
  g.BA(k) = static_cast<int16_t>(DrawLender(g));
  g.Shares(k) = 1;
  g.PassVal3 = g.WorkingCapital(k) + g.BusinessAssets(k) + 200;
  g.PL(k) -= 200 * g.rng.Rnd() * g.ExchRate;
  g.PriceMode = 3;
  StockPrice(g, k);
  AdjIndexDivisor(g, k, 0);
}

const char* Verb(Kind kind) {
  switch (kind) {
    case Kind::kReentry: return " re-enters ";
    case Kind::kNewMoney: return " (new) raises money, enters ";
    case Kind::kExpansion: return " expanding rapidly in ";
    default: return " enters ";
  }
}

void Announce(GameState& g, const Candidate& c, int32_t industry) {
  if (HeadlineListed(g, "expanding rapidly") == 1) return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(c.k) + Verb(c.kind) + text::MixedCase(g.IndName(industry)) + " industry.";
  if (g.Headline.size() < 48) g.Headline = text::UCase(g.Headline);
  AddNews(g, 0, 0);
}

// A company started in a free slot keeps no holdings of the slot's former
// user: they go with the other inactive slots' while the slot still looks inactive.
void Close(GameState& g, const Candidate& c, int32_t former_status) {
  if (former_status != 1) {
    g.ST(c.k) = former_status;
    ClearArray(g, 2);
    g.ST(c.k) = 1;
    CountActiveCorps(g);
    g.SubsidSince(c.k) = g.Year;
  }
  if (c.kind != Kind::kReentry && g.TaxLossCarry(c.k) < 0) g.TaxLossCarry(c.k) = 0;
}

int32_t Found(GameState& g, int32_t industry, int32_t& slot) {
  if (Crowded(g, industry)) return 0;
  const Candidate c = ChooseSlot(g, industry);
  slot = c.k;
  if (c.k == 0) return 0;
  const int32_t former_status = g.ST(c.k);
  const bool fresh = former_status != 1;
  if (fresh) FundFresh(g, c.k, industry);
  else FundFromCash(g, c.k, industry);
  g.BusinessAssets(c.k) = 0.12 * g.WorkingCapital(c.k);
  g.IndNum(c.k) = industry;
  if (industry != kHoldingIndustry) g.SpendRate(c.k) = ToInt16(5 + 10 * g.rng.Rnd());
  g.TaxCred(c.k) += 0.07 * g.WorkingCapital(c.k);
  if (fresh) StartUp(g, c.k);
  if (former_status == 0 && c.k > 1500 && g.rng.Rnd() * 3 > 1)
    FindDormantCo(g, c.k, static_cast<int16_t>(industry));
  Announce(g, c, industry);
  g.PassVal1 = 0;
  Close(g, c, former_status);
  return c.k;
}

}  // namespace

int32_t CreateNewCo(GameState& g, int32_t industry) {
  int32_t result = 0, slot = 0;
  Trap(
      g, "CreateNewCo", [&] { result = Found(g, industry, slot); },
      [&] { return "  Industry # " + std::to_string(industry) + "  Corp. # " + std::to_string(slot) + " (N2)"; });
  g.PassVal1 = 0;
  return result;
}

}  // namespace tess
