/*
 * Advances the economy by one tick per call of MoveToTarget, with COCNT as the clock within the
 * quarter. GDP growth moves on three fixed ticks, the tax rules run on every tick outside a
 * freeze, and multiples of 297 also move company sentiment and industry growth. Taxes reach growth
 * through GDPTarget, which the next growth step reads. Each tax rate doubles as its state: 0 is
 * undecided, a positive number is in force, and -1 is final, since no rule here leaves it again.
 */
#include "market/economy.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/market_series.h"
#include "engine/news/news.h"
#include "reports/history_stats.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

using formula::U;

using formula::Scale;

void Post(GameState& g, const std::string& headline) {
  g.Headline = headline;
  AddNews(g, 0, 0);
}

void ShowAndPost(GameState& g, const std::string& headline) {
  std::string notice = headline;
  ShowMesg(g, notice);
  Post(g, headline);
}

// GDP growth moves a fifth of its gap to the target, with noise; a small
// gap moves the target itself instead.
void MoveGrowth(GameState& g) {
  if (g.COCNT != 495 && g.COCNT != 990 && g.COCNT != 1485) return;
  OilPriceNews(g);
  const double target = g.GDPTarget;
  double s = (target - g.GDPRate) / 5;
  const double d = 2 * U(g);
  if (s > 3) {
    s = s + d - 1;
  } else if (s < -3) {
    s = s + d + 1;
  } else {
    // Measured before the noise goes in: within 0.75 of the target, the target is redrawn up to 3
    // points either side, otherwise it drifts by up to 1. The step s is still added afterwards.
    const bool near = std::fabs(target - g.GDPRate) < 0.75;
    g.GDPRate += static_cast<float>(1 - 2 * U(g));
    if (near)
      g.GDPTarget = static_cast<float>(target + 3 - 6 * U(g));
    else
      g.GDPTarget += static_cast<float>(1 - 2 * U(g));
  }
  // One step in six turns the wrong way, unless growth is more than 3 points off the old target.
  // Noise aside, with a target of 4 and growth at -1, s is 1; turned to -1, it is made 1 again and
  // growth rises to 0.
  if (6 * U(g) < 1) s = -s;
  if (g.GDPRate < target - 3)
    s = std::fabs(s);
  else if (g.GDPRate > target + 3 && s > 0)
    s = -s;
  g.GDPRate += static_cast<float>(s);
  // Brake on a boom: a LongBondPrice of 50 puts the first limit at 4, and the second is drawn
  // between 5 and 6.2. Past either, growth loses 0.8 to 1.2 points.
  if (g.GDPRate > 0.08 * g.LongBondPrice || g.GDPRate > 5 + 1.2 * U(g))
    g.GDPRate -= static_cast<float>(0.8 + 0.4 * U(g));
  if (g.GDPRate > 6.9f)
    g.GDPRate = 6.8f;
  else if (g.GDPRate < -21.5f)
    g.GDPRate = -20.7f;
  g.GDPRate = static_cast<float>(text::Val(text::Using("##.#", g.GDPRate)));
}

// What an enacted tax does to the economy besides its own rate: a lower
// growth target, a dented market, a chosen economy factor, a freeze on
// further decisions and dearer gold.
struct Blow {
  float growth_cut;
  // The cut applies only above the threshold: with 0.7 and 0.1, a level of 0.75 drops to 0.65 and
  // one of 0.6 stays.
  float level_above, level_cut;
  double factor;
  int32_t freeze_years;
};

void TakeTheBlow(GameState& g, int32_t& decided_year, const Blow& b) {
  g.GDPTarget -= b.growth_cut;
  decided_year = g.Year;
  if (g.MarketLevel > b.level_above) g.MarketLevel -= b.level_cut;
  g.EconFactor = b.factor;
  // Decisions resume in the year stored here: a tax enacted in 2000 with a freeze of 2 lets the
  // rules run again in 2002.
  g.TaxFreezeYear = g.Year + b.freeze_years;
  Scale(g.GoldTarget, 1.1);
}

void HealthTaxEnacted(GameState& g) {
  if (!(g.GDPRate < 0 && g.Year > g.StartYear + 1 && g.HealthTaxRate == 0)) return;
  // The Seed can rule the tax out: 13 % 7 is 6, so Seed 13 declines it for good.
  if (g.Seed % 7 == 6 || g.Difficulty < 3) {
    g.HealthTaxRate = -1;
    Scale(g.GoldTarget, 0.9);
    return;
  }
  g.HealthTaxRate = static_cast<int32_t>(g.rng.Range(1, 3));
  std::string rate = text::Str(g.HealthTaxRate);
  g.HumorText = text::Trim(g.CurrencySym) + "1 " + g.MillionWord;
  g.Headline = "NEW " + rate + "% TAX ON HEALTH CARE INDUSTRIES ENACTED.";
  FutureText(g, 472, rate);
  AddNews(g, 0, 0);
  TakeTheBlow(g, g.HealthTaxYear, {2, 0.7f, 0.1f, 0.8, 2});
}

// A raise beyond 2 % may meet a revolt that cuts the rate by two points.
void HealthTaxRaised(GameState& g) {
  int32_t& rate = g.HealthTaxRate;
  if (!(g.GDPRate > 4 && g.Year > g.HealthTaxYear + 2 && rate > 0 && rate < 5 && g.TaxCoolDown == 0))
    return;
  ++rate;
  g.HealthTaxYear = g.Year;
  std::string headline = "CITING RISING COSTS, GOVT. RAISES HEALTH CARE TAX RATE TO" + text::Str(rate) + "%.";
  // Tested on the rate just raised, one time in five: 2 goes up to 3 and falls back to 1. That is
  // the lowest result, so a revolt never ends the tax.
  if (rate > 2 && 5 * U(g) > 4) {
    rate -= 2;
    headline = "FACING CITIZEN REVOLT, GOVERNMENT CUTS HEALTH CARE TAX RATE TO" + text::Str(rate) + "%.";
    g.EconFactor = 1.25;
    Scale(g.GoldTarget, 0.9);
  } else {
    g.EconFactor = 0.8;
    Scale(g.GoldTarget, 1.1);
  }
  ShowAndPost(g, headline);
  g.GDPTarget -= 1;
  // One cool-down serves all three taxes, so this also holds back a carbon or oil raise for 600
  // ticks.
  g.TaxCoolDown = 600;
}

void CarbonTaxEnacted(GameState& g) {
  if (!(g.GDPRate > 5 && g.Year > g.StartYear + 3 && g.CarbonTaxRate == 0)) return;
  if (g.Seed % 7 < 2 || g.Difficulty < 3) {
    g.CarbonTaxRate = -1;
    Scale(g.OilTarget, 0.9);
    Scale(g.GoldTarget, 0.9);
    return;
  }
  g.CarbonTaxRate = static_cast<int32_t>(g.rng.Range(1, 3));
  std::string rate = text::Str(g.CarbonTaxRate);
  g.Headline = "U.N. ADOPTS GLOBAL BUSINESS TAX ON CARBON USERS AND PRODUCERS";
  FutureText(g, 475, rate);
  AddNews(g, 0, 0);
  TakeTheBlow(g, g.CarbonTaxYear, {5, 0.7f, 0.17f, 0.7, 3});
  Scale(g.OilTarget, 1.1);
}

// A tax on carbon or on oil raised by a point: announced, and the economy
// slows.
void RaiseTax(GameState& g, int32_t& rate, int32_t& decided_year, const std::string& wording,
              double factor, int32_t cool_down) {
  ++rate;
  decided_year = g.Year;
  ShowAndPost(g, wording + text::Str(rate) + "%.");
  g.GDPTarget -= 1;
  g.EconFactor = factor;
  g.TaxCoolDown = cool_down;
  Scale(g.OilTarget, 1.1);
  Scale(g.GoldTarget, 1.1);
}

void CarbonTaxRaised(GameState& g) {
  const int32_t rate = g.CarbonTaxRate;
  if (g.GDPRate > 4 && g.Year > g.CarbonTaxYear + 1 && rate > 0 && rate < 5 && g.TaxCoolDown == 0)
    RaiseTax(g, g.CarbonTaxRate, g.CarbonTaxYear,
             "U.N. CITES SUCCESS (COOLER CLIMATE), INCREASES CARBON TAX RATE TO", 0.75, 400);
}

bool OilIndustry(GameState& g, int32_t n) {
  const int32_t k = g.IndNum(n);
  return k == 7 || k == 8 || k == 63;
}

// The oil companies' windfall: decided when an oil company whose turn it is
// earns more than 40 % a year on its working capital.
bool OilWindfall(GameState& g) {
  const int32_t n = g.COCNT;
  // The range test on n must stay ahead of OilIndustry and CorpSummary, which use n as an index.
  return g.OilPrice > 0.9f && g.Year > g.StartYear + 4 && n >= kFirstCompany && n <= kMaxEntity && g.OilTaxRate == 0 &&
         OilIndustry(g, n) && text::Val(text::ParseField(g.CorpSummary(n), "|", 30)) > 40;
}

void OilTaxEnacted(GameState& g) {
  if (!OilWindfall(g)) return;
  if (g.Seed % 7 == 6) {
    g.OilTaxRate = -1;
    return;
  }
  g.OilTaxRate = static_cast<int32_t>(g.rng.Range(2, 5));
  g.HumorText = text::Trim(text::Str(g.OilTaxRate));
  Post(g, "WINDFALL PROFITS TAX ON OIL COMPANIES AND OIL-RELATED INDUSTRIES!");
  std::string amount = "$100";
  FutureText(g, 473, amount);
  TakeTheBlow(g, g.OilTaxYear, {1, 0.8f, 0.17f, 0.85, 3});
  Scale(g.OilTarget, 1.1);
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || !OilIndustry(g, n)) continue;
    g.MktValue(n) *= 0.93;
    g.PricePremium(n) -= 20;
  }
}

void OilTaxRaised(GameState& g) {
  const int32_t rate = g.OilTaxRate;
  if (g.GDPRate > 2 && g.COCNT > 300 && g.Year > g.OilTaxYear + 2 && rate > 0 && rate < 6 &&
      g.OilPrice > 1.3f && g.TaxCoolDown == 0)
    RaiseTax(g, g.OilTaxRate, g.OilTaxYear, "GOVERNMENT INCREASES OIL WINDFALL PROFITS TAX' RATE TO", 0.9,
             200);
}

// The wording follows crude oil's last two months.
std::string LoweredOilTaxHeadline(GameState& g) {
  std::string h = "OIL WINDFALL PROFITS TAX LOWERED TO" + text::Str(g.OilTaxRate) + "%, AS CRUDE PRICE MODERATES";
  if (TrendDirection(g, kOilSeries, 2, 1) < 0) return text::Replace(h, "PRICE MODERATES", "KEEPS FALLING");
  // Each test makes a fresh draw. Unless oil is falling, the wording stays MODERATES in 9 of 27
  // cases, and becomes STILL LOW in 6, LOWER NOW in 4 and STAYS LOW in 8.
  if (!(3 * U(g) > 1)) return h;
  h = text::Replace(h, "MODERATES", "STAYS LOW");
  if (3 * U(g) < 1) return text::Replace(h, "STAYS", "STILL");
  if (3 * U(g) > 2) return text::Replace(h, "STAYS LOW", "LOWER NOW");
  return h;
}

void OilTaxLowered(GameState& g) {
  if (!(g.OilTaxRate > 4 && g.OilPrice < 1 && g.COCNT < 700 && g.OilTaxCoolDown == 0)) return;
  --g.OilTaxRate;
  ShowAndPost(g, LoweredOilTaxHeadline(g));
  Scale(g.OilTarget, 0.9);
  g.OilTaxCoolDown = 1200;
}

void OilTaxRepealed(GameState& g) {
  // The price limit, 0.4 to 0.6, is drawn anew on each try, so a price of 0.5 passes about every
  // second time.
  if (!(g.OilTaxRate > 0 && g.OilPrice < 0.4 + 0.2 * U(g) && g.COCNT > 900 && g.OilTaxCoolDown == 0))
    return;
  g.OilTaxRate = -1;
  ShowAndPost(g, "OIL WINDFALL PROFITS TAX REPEALED, AS CRUDE PRICE SINKS LOWER");
  g.GDPTarget += 2;
  if (g.EconFactor < 1.2) g.EconFactor = 1.2;
  Scale(g.MarketLevel, 1.1);
  Scale(g.OilTarget, 0.9);
  Scale(g.OilPrice, 0.96);
  Scale(g.GoldTarget, 0.9);
  g.OilTaxCoolDown = 650;
}

void SpecialTaxes(GameState& g) {
  // Looked at once per tick: when a tax enacted below sets the freeze, the calls after it still
  // run in this tick.
  if (g.Year < g.TaxFreezeYear) return;
  HealthTaxEnacted(g);
  HealthTaxRaised(g);
  CarbonTaxEnacted(g);
  CarbonTaxRaised(g);
  // Has to come before OilTaxEnacted, which has no difficulty test of its own.
  if (g.Difficulty < 3) g.OilTaxRate = -1;
  OilTaxEnacted(g);
  OilTaxRaised(g);
  OilTaxLowered(g);
  OilTaxRepealed(g);
}

// Sentiment about a company fades; good or poor management colours it, and
// now and then it turns over.
void FadeSentiment(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) {
      g.PricePremium(n) = 0;
      continue;
    }
    double x = g.PricePremium(n);
    if (x > 50) x = 50;
    if (x < -50) x = -40;
    x *= 0.9;
    const int32_t m = g.MgmtQuality(n);
    // Quality from -2 to 5 lets sentiment simply fade. With quality 8 a premium of 30 becomes 27 +
    // 4 = 31, which one time in five flips to -40.
    if (m < -2 || m > 5) x += 0.5 * m;
    if (5 * U(g) > 4) {
      if (x > 15)
        x = -40;
      else if (x < -13)
        x = 50;
    }
    g.PricePremium(n) = ToInt32(x);
  }
}

using formula::SetTarg;
using formula::SetGrowth;

void Depression(GameState& g, int32_t k) {
  if (g.TARG(k) > -7) SetTarg(g, k, g.TARG(k) - 7 * U(g));
  if (g.IndGrowth(k) > g.TARG(k) - 3) SetGrowth(g, k, g.IndGrowth(k) - (3 + 5 * U(g)));
  // The limit is drawn between -4 and 1, so a figure above 1 always costs demand: 100,000 falls to
  // 98,000, and on to 95,060 when the figure is above 15.
  if (g.IndCapacity(k) > 1 - 5 * U(g)) {
    g.IndDemand(k) = ToInt64(g.IndDemand(k) * 0.98);
    if (g.IndCapacity(k) > 15) g.IndDemand(k) = ToInt64(g.IndDemand(k) * 0.97);
  }
}

// Current growth steps toward the target, a third to a sixth of the gap,
// at least a random point, and now and then the wrong way.
void GrowthStep(GameState& g, int32_t k) {
  if (g.TARG(k) > 60 + 10 * U(g)) SetTarg(g, k, 70 - 15 * U(g));
  if (g.IndGrowth(k) > 60 + 5 * U(g)) SetGrowth(g, k, 60 - 10 * U(g));
  if (g.IndGrowth(k) == g.TARG(k)) {
    SetGrowth(g, k, g.IndGrowth(k) + 6 * U(g) - 3);
    return;
  }
  // With target 20 and growth 8, the gap of 12 gives a step of 2 to 4.
  double q = (g.TARG(k) - g.IndGrowth(k)) / (3 + 3 * U(g));
  if (std::fabs(q) < 1) q = 2 * U(g) - 1;
  if (8 * U(g) > 7) q = -q;
  SetGrowth(g, k, g.IndGrowth(k) + q);
}

void IndustryCycle(GameState& g) {
  const bool depression = g.GDPRate < -9 && g.GDPTarget < -11;
  const auto spared = {14, 17, 28, 31, 32, 46, 50, 62};
  for (int32_t k = 3; k <= 69; ++k) {
    const bool oil_story = (k == 7 || k == 8) && g.OilCrisis == 1;
    if (depression && !oil_story && std::find(spared.begin(), spared.end(), k) == spared.end())
      Depression(g, k);
    // Runs after Depression, so the step heads for the target that the slump has just lowered.
    GrowthStep(g, k);
  }
}

void MoveToTargetBody(GameState& g) {
  // A year of 0 would make a tax already in force look long overdue for a raise. Seeded in 2000,
  // carbon gets 2000 and the other two 1999, and with their different waiting times all three can
  // first be raised in 2002.
  if (g.CarbonTaxYear == 0) g.CarbonTaxYear = g.Year;
  if (g.OilTaxYear == 0) g.OilTaxYear = g.Year - 1;
  if (g.HealthTaxYear == 0) g.HealthTaxYear = g.Year - 1;
  MoveGrowth(g);
  // Counted down before the rules run, so a cool-down of 1 is over in time for this tick's
  // decisions.
  if (g.TaxCoolDown > 0) --g.TaxCoolDown;
  if (g.OilTaxCoolDown > 0) --g.OilTaxCoolDown;
  SpecialTaxes(g);
  // 0 is a multiple of 297 too; the second test keeps it out.
  if (g.COCNT % 297 != 0 || g.COCNT < 297) return;
  FadeSentiment(g);
  IndustryCycle(g);
}

}  // namespace

void MoveToTarget(GameState& g) {
  Trap(
      g, "MoveToTarget", [&] { MoveToTargetBody(g); },
      [&] { return " Year =" + text::Str(g.Year); }, [] { return 0; });
}

}  // namespace tess
