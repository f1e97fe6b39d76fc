// The research report's last paragraphs on the company's standing: the
// special taxes it owes or escapes, who controls it, its tax-loss
// carryover, the shares outstanding and option positions on its stock.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/control.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/research_condition.h"
#include "trading/options.h"

namespace tess::condition {
namespace {

// Industries taxed for health care, and the oil industries a windfall tax
// reaches once crude costs at least 80 dollars a barrel.
bool HealthCare(int32_t industry) { return In(industry, {4, 21, 22, 56}); }
bool OilProducer(int32_t industry) { return In(industry, {7, 8, 63}); }
constexpr float kWindfallOilPrice = 0.8f;

void CarbonTax(GameState& g, ResearchText& r) {
  const int32_t e = r.entity, industry = g.IndNum(e);
  if (g.CarbonTaxRate <= 0 || industry == kFundIndustry) return;
  const std::string sym = g.Sym(e);
  if (!CarbonUser(industry)) return r.Put("<< " + sym + "'s industry is exempt from the global U.N. Carbon Tax.");
  if (g.CarbonTaxAmt == 0 && g.WorkingCapital(e) < 1000 * g.ExchRate)
    return r.Put("<< As a small company, " + sym + " is exempt from the U.N. Carbon Tax.");
  r.Put("<< " + sym + "'s industry is subject to the global U.N. Carbon Tax.");
  // The tax is not levied on companies of these two countries.
  if (In(g.Country(e), {8, 21}))
    r.Put("   However, " + sym + " is incorporated in " + g.CountryName(g.Country(e)) + ", and thus is exempt.");
}

void OtherTaxes(GameState& g, ResearchText& r) {
  const int32_t e = r.entity, industry = g.IndNum(e);
  if (g.SharesTaxCountry > 0 && g.SharesTaxAmt > 0)
    r.Put("<< Corporate Shares Tax is imposed on stock " + g.Sym(e) + " owns.");
  if (g.HealthTaxRate > 0 && HealthCare(industry))
    r.Put(std::string("<< The company is ") + (g.HealthTaxAmt == 0 ? "exempted from" : "subject to") +
          " the Health Care Industries tax.");
  if (g.OilTaxRate <= 0 || g.OilPrice < kWindfallOilPrice || !OilProducer(industry)) return;
  if (g.OilTaxAmt == 0) return r.Put("<< " + g.Sym(e) + " is a small company, exempt from the Oil Windfall Profits Tax.");
  r.Put("<< The Oil Windfall Profits Tax on capital applies to the company.");
}

}  // namespace

void SpecialTaxes(GameState& g, ResearchText& r) {
  CorpInfoItems(g, r.entity);
  SpecialLevy(g, r.entity);
  CarbonTax(g, r);
  OtherTaxes(g, r);
}

void Control(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  CorpControl(g, e);
  if (g.PublicPct == 0) r.Put("<< The company's stock is not publicly traded.");
  if (g.WhollyOwner > 10) return r.Put("<< " + g.Sym(e) + " is a wholly-owned subsidiary of " + g.CorpName(g.WhollyOwner) + ".");
  if (g.Controller > 0 && g.Controller != e) r.Put("<< The company is controlled by " + g.CorpName(g.Controller) + ".");
  if (g.LargestHolder <= 0) return;
  std::string line = "   Its largest stockholder is also " + g.CorpName(g.LargestHolder) + ".";
  if (g.LargestHolder != g.Controller) Sub(line, "also ", "");
  if (g.LargestHolder == g.WhollyOwner) Sub(line, "largest", "sole");
  r.Put(line);
}

void TaxLoss(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const bool fund = g.IndNum(e) == kFundIndustry;
  // A fund carries over the capital result of its year.
  if (fund) g.TaxLossCarry(e) = static_cast<double>(g.XORD(e));
  if (g.TaxLossCarry(e) >= -300) return;
  r.Put("<< " + g.Sym(e) + " has a large " + (fund ? "capital" : "tax") + " loss carryover of " + MoneySign(g) +
        Masked(kWholeMask, std::fabs(g.TaxLossCarry(e))) + " " + MillionText(g) + g.CurrencyUnit + ".");
}

void SharesOutstanding(GameState& g, ResearchText& r) {
  r.Put("<< There are " + Masked(kMoneyMask, 100 * g.Shares(r.entity)) + " " + MillionText(g) +
        " shares of stock outstanding.");
}

// Only the reader's own positions, and the first player's, are named.
void Options(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  FindOptionPositions(g, 0, e, 0, 0);
  if (g.OptListed(e) != 1) return;
  std::string line = "<< An unknown holder has large option positions on " + g.Sym(e) + "'s stock.";
  if (FindOptionPositions(g, 1, e, 0, 0) != 0) Sub(line, "An unknown holder", g.PlayerStatus(1));
  if (FindOptionPositions(g, g.PLAYER, e, 0, 0) != 0)
    line = "<< " + g.CurPlayerName + " has option positions on " + g.Sym(e) + "'s stock.";
  r.Put(line);
}

}  // namespace tess::condition
