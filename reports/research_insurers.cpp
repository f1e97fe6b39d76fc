// The research report's paragraphs on an insurer: how fast its insurance in
// force grows and what that does to underwriting, how profitable its
// underwriting is, a warning of heavy underwriting losses, write-downs and
// holdings of subprime mortgage securities, and the funds it manages.
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "engine/tick/corp_summary.h"
#include "reports/earnings_story.h"
#include "reports/research_insurer.h"
#include "shell/calendar.h"
#include "text/numbers.h"
#include "trading/funds.h"
#include "trading/swaps.h"

namespace tess {
namespace {

// The summary fields of the last quarter's underwriting result and of its
// write-down of mortgage securities.
constexpr long kUnderwritingField = 18;
constexpr long kWriteDownField = 22;

// The quarter's underwriting result so far; negative for a loss.
double Underwriting(const GameState& g, int32_t e) { return g.InsInForce(e); }

bool HeavyUnderwritingLoss(const GameState& g, int32_t e) { return Underwriting(g, e) < -20 * g.ExchRate; }

// Rapid growth (above 8%) or shrinkage (below -5%) and what it does to
// underwriting and the asset base; growth bought with bad risks says so.
void RapidChange(GameState& g, ResearchText& r) {
  const int32_t e = r.entity, gr = g.GR(e);
  const bool growing = gr >= 0;
  r.Put("<< " + g.Sym(e) + " is rapidly " + (growing ? "expand" : "shrink") + "ing its insurance in force, which is");
  r.Put(std::string("   currently ") + (growing ? "depress" : "improv") + "ing its underwriting profitability, but");
  r.Put(std::string("   which will, in the long run, eventually ") + (growing ? "in" : "de") + "crease its asset");
  std::string base = "   base on which it can earn investment income. ";
  const bool bad_risks =
      gr > 3 + g.SpendRate(e) && HeavyUnderwritingLoss(g, e) && SummaryField(g, e, kUnderwritingField) < 0;
  if (!bad_risks) return r.Put(base);
  r.Put(base + "Its rapid growth");
  r.Put("   in business is due largely to lower underwriting standards,");
  r.Put("   which means insuring more bad risks, thus higher claims losses.");
}

void PremiumGrowth(GameState& g, ResearchText& r) {
  const int32_t gr = g.GR(r.entity);
  if (gr > 8 || gr < -5) return RapidChange(g, r);
  if (std::abs(gr) > 5) return;
  r.Put(std::string("<< The company's insurance in force is no") + (gr == 0 ? "t" : "w") + " growing at");
  r.Put(std::string("   a") + (gr > 0 ? " very slow pace" : gr < 0 ? " negative rate" : "ll") + ".");
}

// Profitability against management quality; returns whether it was called
// unprofitable, or nothing was said and the quarter lost heavily.
bool Profitability(GameState& g, ResearchText& r) {
  const int32_t e = r.entity, quality = g.MgmtQuality(e);
  const bool profitable = std::abs(quality) > 7 && Underwriting(g, e) >= 0;
  const bool unprofitable = quality < 0;
  if (!profitable && !unprofitable) return HeavyUnderwritingLoss(g, e);
  const std::string note = unprofitable && g.GR(e) < -3 ? " negative" : "";
  r.Put("<< " + g.Sym(e) + " is relatively " + (unprofitable ? "un" : "") + "profitable in its insurance");
  r.Put("   underwriting, considering its" + note + " growth rate.");
  return unprofitable;
}

void LossWarning(GameState& g, ResearchText& r, bool losing) {
  const int32_t e = r.entity;
  if (!losing || std::abs(Underwriting(g, e)) <= g.MktValue(e)) return;
  r.Put("<< The company is warning that it has incurred substantial");
  r.Put("   insurance underwriting losses in the current quarter.");
}

// An amount in the whole-number mask with the currency sign and the unit
// letter.
std::string UnitAmount(const GameState& g, double amount) {
  return MoneySign(g) + Masked(kWholeMask, amount) + " " + g.UnitLetter;
}

void WriteDown(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int64_t w = ToInt64(SummaryField(g, e, kWriteDownField));
  if (w <= 80) return;
  r.Put("<< During the last quarter, " + g.Sym(e) + " wrote down the value of its");
  r.Put("   holdings of (subprime) mortgage-backed securities by " + UnitAmount(g, w) + ".,");
  r.Put("   noting that many of the mortgages underlying these securities");
  r.Put("   are in default.");
}

void SubprimeHoldings(GameState& g, ResearchText& r) {
  const double subprime = static_cast<double>(g.Subprime(r.entity));
  if (subprime <= 100 || g.TotalAssets <= 0) return;
  const int32_t share = text::CInt(100 * subprime / g.TotalAssets) - 1;
  if (share <= 40 || share >= 98) return;
  r.Put("<< The insurer has invested heavily in 'subprime' mortgage");
  r.Put("   securities, for the high yields. At present, the company");
  r.Put("   has committed over " + std::to_string(share) + "% of its total assets to holding such");
  r.Put("   high-yield but risky mortgage-backed securities.");
}

void FundsManaged(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t k = FundsAdvised(g, e);
  if (k <= 0) return;
  r.Put("<< " + g.Sym(e) + " " +
        (k >= kFirstFund ? "is investment manager of " + g.CorpName(k) + " (" + g.Sym(k) + ")."
                         : "is the advisor to" + NumberWord(g, k, 5, 0) + " Exchange-Traded Funds (ETFs)."));
  const double fees = AdviserFeeIncome(g, e);
  if (fees > 2) r.Put("   Estimated quarterly pre-tax management fee income is " + UnitAmount(g, fees) + ".");
}

}  // namespace

void ResearchInsurer(GameState& g, ResearchText& r) {
  PremiumGrowth(g, r);
  LossWarning(g, r, Profitability(g, r));
  WriteDown(g, r);
  SubprimeHoldings(g, r);
  FundsManaged(g, r);
}

}  // namespace tess
