// The tax and policy scenarios of the new year: corporate tax changes, tax
// cuts under pressure, the capital-gains rate, inflation, deflation, tight
// money, a senator's warning, a national default, a desperate central bank,
// the tax on corporate stock and the confiscation of gold.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "engine/tick/new_year.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/gold.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

// Gives the scenario numbers of this family blocks that change tax rates, metal, oil and grain
// prices, bond holdings or the shares tax, and that word the news. TaxScenarios picks the block
// from s.n. A block whose preconditions fail generally calls PutBack and leaves line_count at 0,
// so that ShowScenarioNews drops the code. Otherwise numbers 2 to 10 fill numbered report lines,
// while the rest set line_count to -1 and tell any news through Headline and FutureText.
constexpr int32_t kLastDefaultCorp = 1581;
constexpr int32_t kFavouredCountry = 52;  // the country the shares tax favours
const std::string kTitleIndent(18, ' ');

using formula::F;
int32_t Nearest(double v) { return text::CInt(v); }

// ---- Scenarios 2 to 8: a corporate tax change ----

int32_t ProposedRate(GameState& g) {
  // The result only decides the direction of the change in CorporateTaxChange; it never becomes
  // the rate. At difficulty 1 it lies between 40 and 44, so a rate of 45 is always cut and one of
  // 40 always raised.
  if (g.Difficulty == 1) return Nearest(44 - 4 * g.rng.Rnd());
  if (g.Difficulty == 2) return Nearest(48 - 6 * g.rng.Rnd());
  return Nearest(52 - 8 * g.rng.Rnd());
}

struct TaxChange {
  std::string verb, reason;
};

TaxChange TaxCut(GameState& g, ScenarioRun& s) {
  g.GoldTarget = F(g.GoldTarget * 0.9);
  const int32_t old = g.CorpTaxRate;
  g.CorpTaxRate -= static_cast<int32_t>(5 * g.rng.Rnd()) + 3;
  if (g.IndivTaxRate > 12) g.IndivTaxRate -= 5;
  TaxChange t{"lowered", "in an effort to stimulate the weak economy."};
  if (g.GDPRate > 1.5f) {
    t.reason = "despite strong protests from labor organizations, which have";
    s.Line(7) = "  argued that tax rates of" + NumText(old) + "% were already much too low.";
  }
  s.code = 7;
  return t;
}

std::string Gift(GameState& g, int32_t n, int32_t k) {
  if (n == 8) return k == 2 ? "free massages" : "free cable TV";
  if (k == 1) return 3 * g.rng.Rnd() < 1 ? "free streaming from Flickerbox" : "free airline travel";
  if (k == 2) return 2 * g.rng.Rnd() < 1 ? "auto insurance coverage" : "free tattoos";
  return "big screen TV sets";
}

std::string GiftReason(GameState& g, int32_t n, int32_t k) {
  static const char* const kReceivers[] = {"most citizens.",     "all voters.",       "all citizens.",
                                           "the homeless.",      "all non-citizens.", "middle-class voters."};
  const std::string gift = Gift(g, n, k);
  const std::string receivers = kReceivers[g.rng.Range(1, 6) - 1];
  const std::string verb = gift.size() + receivers.size() > 44 ? "give " : "provide ";
  return "in order to " + verb + gift + " to " + receivers;
}

std::string RaiseReason(GameState& g, ScenarioRun& s, int32_t k) {
  switch (s.n) {
    case 2:
      s.Line(8) = "  More taxes were badly needed to balance the government budget,";
      s.Line(9) = g.GDPRate < 1 ? "  although the increases are expected to worsen a weak economy."
                                : "  as the governent continues to incur massive deficits.";
      return "and increased the individual capital gains rate to" + NumText(g.IndivTaxRate) + "%.";
    case 3: return "to pay for the recent pre-election increase in social benefits.";
    case 4:
      s.Line(7) = 3 * g.rng.Rnd() < 1 ? "  add to ammunition stockpiles of various government agencies."
                                      : "  buy armored vehicles and RPG's for the Health Services agency.";
      return "to subsidize public employees' union pension funds and";
    case 5:
    case 6: {
      const std::string group = k == 1 ? "public employees." : (k == 2 ? "elected officials." : "postal workers.");
      return (k == 2 ? "to fund increased pay and benefits for " : "to expand vacation time for ") + group;
    }
    default: return GiftReason(g, s.n, k);
  }
}

TaxChange TaxRaise(GameState& g, ScenarioRun& s) {
  g.GoldTarget = F(g.GoldTarget * 1.1);
  // At difficulty 1 this adds 2 to 4 points, at difficulty 3 it adds 4 to 6.
  g.CorpTaxRate += static_cast<int32_t>(g.rng.Range(1, 3)) + g.Difficulty;
  g.IndivTaxRate = Nearest(g.IndivTaxRate + g.Difficulty + 4 * g.rng.Rnd());
  const int32_t k = static_cast<int32_t>(3 * g.rng.Rnd());
  TaxChange t{"raised", RaiseReason(g, s, k)};
  // About half of the raises carry code 0, yet their report still appears because line_count is
  // set to 16.
  s.code = 2 * g.rng.Rnd() < 1 ? 68 : 0;
  return t;
}

// The official word that follows a raise above 40 %.
void Quotation(GameState& g, ScenarioRun& s) {
  const int32_t rate = g.CorpTaxRate;
  if (rate <= 40 || rate >= 52) return;
  const int32_t from = s.n == 2 ? 12 : (s.n == 4 ? 9 : 8);
  const std::string q = "\"";
  if (rate < 44) {
    s.Line(from) = "  A tax official said the increase will fund all foreseeable future";
    s.Line(from + 1) = "  government spending programs, and that " + q + "It is inconceivable that";
    s.Line(from + 2) = "  any further tax increases will ever be needed in our lifetimes." + q;
  } else if (rate <= 46) {
    s.Line(from) = "  A legislator who led the push for the latest tax increase said";
    s.Line(from + 1) = "  that " + q + "Taxpayers can rest assured that no more tax increases will";
    s.Line(from + 2) = "  ever be needed after this one." + q;
  } else {
    s.Line(from) = "  A Government spokesperson assured voters that " + q + "This is the final,";
    s.Line(from + 1) = "  final, time we will ever ask taxpayers to tighten their belts." + q;
  }
}

std::string RaiseTitle(int32_t rate) {
  if (rate > 45) return "YET ANOTHER ";
  if (rate > 41) return "ANOTHER ";
  return "MAJOR ";
}

void CorporateTaxChange(GameState& g, ScenarioRun& s) {
  const bool cut = ProposedRate(g) < g.CorpTaxRate;
  const TaxChange t = cut ? TaxCut(g, s) : TaxRaise(g, s);
  s.Line(3) = kTitleIndent + (cut ? "MAJOR TAX CUT ENACTED!" : RaiseTitle(g.CorpTaxRate) + "TAX INCREASE ENACTED!");
  s.Line(5) = "  The Government has " + t.verb + " corporate income tax rates to" + NumText(g.CorpTaxRate) + "%,";
  s.Line(6) = "  " + t.reason;
  if (!cut) Quotation(g, s);
  g.Headline = "Corporate income tax rates have been " + t.verb + " to" + NumText(g.CorpTaxRate) + "%.";
  s.line_count = 16;
}

// ---- Scenarios 9 to 12: cuts under pressure, the capital-gains rate ----

void MajorTaxCuts(GameState& g, ScenarioRun& s) {
  if (g.CorpTaxRate < 32 || g.GDPRate > 2.5f) return PutBack(g, s);
  g.CorpTaxRate = Nearest(g.CorpTaxRate * (0.5 + 0.35 * g.rng.Rnd()));
  if (g.IndivTaxRate > 12) g.IndivTaxRate = Nearest(0.6 * g.IndivTaxRate);
  s.Line(3) = "          UNDER PRESSURE, GOVERNMENT ADOPTS MAJOR TAX CUTS";
  s.Line(5) = "Personal income tax rates have been slashed to" + NumText(g.CorpTaxRate + 5) + "%, in the wake of";
  s.Line(6) = "peaceful but large demonstrations by huge crowds of angry taxpayers,";
  s.Line(7) = "outraged at frequent tax increases and wild spending sprees, which";
  s.Line(8) = "have resulted in a 99.8% re-election rate for incumbent politicians.";
  g.Headline = "Tax rates cut to" + NumText(g.CorpTaxRate) + "% " +
               (g.GDPRate > 0.8f ? "as government runs large budget surplus." : "as economy sputters.");
  s.line_count = 9;
  s.code = 63;
}

// Number 11 acts only in weak growth and number 12 only in strong growth; an empty verb afterwards
// means that neither applied, and the number is put back.
void CapitalGainsTax(GameState& g, ScenarioRun& s) {
  std::string verb;
  if (s.n == 11 && g.GDPRate < 1) {
    verb = "SLASHES";
    g.IndivTaxRate = Nearest(0.65 * g.IndivTaxRate);
    g.CorpTaxRate -= 5;
    s.code = 73;
  } else if (s.n == 12 && g.GDPRate > 3) {
    verb = "BOOSTS";
    g.IndivTaxRate = Nearest(1.3 * g.IndivTaxRate);
    s.code = 77;
  }
  // Holds the individual rate near the corporate one: 30 boosted to 39 against a corporate rate of
  // 32 exceeds 37 and becomes 35. The test comes ahead of the put-back.
  if (g.IndivTaxRate > g.CorpTaxRate + 5) g.IndivTaxRate = g.CorpTaxRate + 3;
  if (verb.empty()) return PutBack(g, s);
  g.Headline = "GOVERNMENT " + verb + " THE TAX RATE ON CAPITAL GAINS";
  s.line_count = -1;
}

// ---- Scenarios 16, 17, 18 and 21: money and the economy ----

void Inflation(GameState& g, ScenarioRun& s) {
  if (g.MonetaryState > 0) return PutBack(g, s);
  g.Headline = "Inflation spins out of control; interest rates soaring.";
  FutureText(g, 44, "");
  g.PrimeTarget = 2.5f;
  g.GoldPrice = F(g.GoldPrice * 1.43);
  g.SilverPrice = F(g.SilverPrice * 1.37);
  if (5 * g.rng.Rnd() < 2 && GoldBasePrice(g) > 200 && g.SilverPrice - 0.01 * g.GoldDrift > 8.5) {
    // Taken from the price already raised above: gold at 1000 goes to 1430, and its target and
    // floor to 1072.5, just over the old price.
    g.GoldTarget = g.GoldFloor = F(0.75 * g.GoldPrice);
    g.SilverTarget = g.SilverFloor = F(0.7 * g.SilverPrice);
  }
  g.WheatPrice = F(g.WheatPrice + 1 + g.rng.Rnd());
  g.WheatTarget = F(g.WheatTarget * 1.22);
  g.CornPrice += 1.23f;
  g.CornTarget = F(0.92 * g.WheatTarget);
  s.line_count = -1;
  s.code = 80;
}

// True as soon as one condition speaks against deflation. It goes ahead only with growth of -1 or
// less, a MonetaryState of at least 2, and gold at 1340 or less that is in a falling run and down
// 10% or more by PctChange. A PANDEMIC of -1 does not count as a pandemic here.
bool DeflationUnlikely(GameState& g) {
  const bool pandemic = g.PANDEMIC < -1 || g.PANDEMIC > 0;
  return g.OilCrisis > 0 || pandemic || g.MonetaryState < 2 || g.GDPRate > -1 ||
         TrendRun(g, kGoldSeries) >= 0 || PctChange(g, kGoldSeries, 12) > -10 || g.GoldPrice > 1340;
}

// A metal's price falls by a drawn share; its target follows and its floor
// is drawn anew, lifting the target when it lands above it.
struct Slump {
  // Falls and target shares are fractions of the price, floors are absolute prices. A fall_from of
  // 0.7 with a span of 0.2 means that 70 to 90% of the price remains.
  double fall_from, fall_span, target_share, floor_from, floor_span;
};

void MetalSlump(GameState& g, float& price, float& target, float& floor, const Slump& m) {
  price = F(price * (m.fall_from + m.fall_span * g.rng.Rnd()));
  target = F(m.target_share * price);
  floor = F(m.floor_from + m.floor_span * g.rng.Rnd());
  // The floor does not depend on the price, so it can land above the target: gold at 500 may drop
  // to 350 with a target of 315, and a floor of 400 then lifts the target to 420.
  if (floor > target) target = F(1.05 * floor);
}

void Deflation(GameState& g, ScenarioRun& s) {
  if (DeflationUnlikely(g)) return PutBack(g, s);
  g.Headline = "DEFLATION FEARS RISE, AS COMMODITY PRICES TUMBLE !";
  g.PrimeTarget = 10;
  MetalSlump(g, g.GoldPrice, g.GoldTarget, g.GoldFloor, {0.7, 0.2, 0.9, 400, 100});
  MetalSlump(g, g.SilverPrice, g.SilverTarget, g.SilverFloor, {0.6, 0.2, 0.85, 4, 2});
  g.OilPrice = F(g.OilPrice * 0.95);
  g.OilTarget = F(g.OilTarget * 0.9);
  FutureText(g, 45, "");
  // A probability of 1 arms the crisis whenever MortgageTrigger's own tests pass; they still
  // refuse a PANDEMIC of -1, which gets past DeflationUnlikely.
  MortgageTrigger(g, 1);
  s.line_count = -1;
  s.code = 56;
}

void TightMoney(GameState& g, ScenarioRun& s) {
  if (g.MonetaryState > 0 || g.GDPRate < 1.5f || RecentRecession(g) == 1) return PutBack(g, s);
  g.Headline = "Money grows extremely tight; interest rates soaring";
  g.PrimeTarget = 6;
  FutureText(g, 46, 2 * g.rng.Rnd() < 1 ? "Hawkridge" : "Penwhistle");
  MortgageTrigger(g, 0.25);
  s.line_count = -1;
  s.code = 92;
}

void DepressionWarning(GameState& g, ScenarioRun& s) {
  if (g.GDPRate < 3.5f || RecentRecession(g) == 1) return PutBack(g, s);
  static const char* const kSenators[] = {"Blusterby", "Fogwhistle", "Dimbulbe"};
  // The senator depends on Seed and not on the random stream, so the name stays the same as long
  // as Seed does. Adding 3 keeps the index valid for a negative seed: -1 gives 2.
  const std::string senator = kSenators[((g.Seed % 3) + 3) % 3];
  g.Headline = "U.S. Sen. " + senator + " warns of depression, need to raise taxes.";
  FutureText(g, 48, senator);
  MortgageTrigger(g, 0.5);
  s.line_count = -1;
  s.code = 22;
}

// ---- Scenario 87: the national default ----

// Cuts one government bond holding by the haircut; returns the cost cut.
double CutBond(int64_t& face, long double& cost, double haircut) {
  // Holdings of 2 or less are left whole. Otherwise, with a haircut of 0.3, a face of 1000 and a
  // cost of 900 become 700 and 630, and 270 is returned.
  if (face <= 2) return 0;
  face = ToInt64((1 - haircut) * static_cast<double>(face));
  const double cut = haircut * static_cast<double>(cost);
  cost -= cut;
  return cut;
}

void Haircut(GameState& g, int32_t n, double h) {
  double cut = CutBond(g.ShortBondFace(n), g.ShortBondCost(n), h);
  cut += CutBond(g.LongBondFace(n), g.LongBondCost(n), h);
  const int64_t loss = ToInt64(cut);
  if (IsPlayer(n)) g.CapGains(n) -= loss;
  else g.XORD(n) -= loss;
}

void NationalDefault(GameState& g, ScenarioRun& s) {
  if (g.PrimeTarget < 11.5f || g.CorpTaxRate < 40 || g.GDPRate < -14 || g.GDPRate > 1) return PutBack(g, s);
  const int32_t h = Nearest(20 + 40 * g.rng.Rnd());
  for (int32_t n = 1; n <= kLastDefaultCorp; ++n) {
    // Passes over the numbers between the last player and the first corporation, and whatever is
    // not active.
    if ((n > g.NumPlayers && n < kFirstCorp) || g.ST(n) != 1) continue;
    Haircut(g, n, h / 100.0);
  }
  g.HumorText = g.CurrencyName;
  FutureText(g, 106, text::Trim(text::Str(h)));
  g.HumorText = text::UCase(g.HumorText);
  if (text::Instr(g.HumorText, "EUROPEAN") > 0) g.HumorText = "EURO";
  g.Headline = "GOVERNMENT DEFAULTS ON NATIONAL DEBT! " + g.HumorText + " COLLAPSES!";
  s.line_count = -1;
  s.code = 91;
}

// ---- Scenario 91: the desperate central bank ----

void DesperateBank(GameState& g, ScenarioRun& s) {
  const bool fed = text::Instr(g.CentralBank, "Federal Reserve") > 0;
  if (g.PrimeTarget > 4.75f || g.GDPRate > 1.3f || !fed || g.GDPRate < g.GDPTarget || g.MonetaryState > 0)
    return PutBack(g, s);
  FutureText(g, 68, "");
  g.Headline = "Fed becoming desperate, in its attempts to revive economy.";
  // The levels move with GoldDrift: a drift of 500 gives gold a target of 4500 and a ceiling of
  // 4700, and silver 60 and 62.
  g.GoldTarget = F(g.GoldDrift + 4000);
  g.GoldCeiling = F(g.GoldDrift + 4200);
  g.SilverTarget = F(0.01 * g.GoldDrift + 55);
  g.SilverCeiling = F(0.01 * g.GoldDrift + 57);
  if (g.OilCrisis == 0) {
    g.OilTarget = 2;
    g.CommodCarry(1) = 185;
  }
  s.line_count = -1;
}

// ---- Scenario 98: the tax on corporate stock ----

void PostPending(GameState& g) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

// Closes the subject: -1 bars the forced draw of 98 and state 5 the random one. If no tax was
// imposed, SharesTaxCountry is 0 and no news is given, but GDPTarget still gains 1.
void RepealSharesTax(GameState& g) {
  if (g.SharesTaxCountry > 0) {
    PostPending(g);
    g.Headline = "U.S. court kills unconstitutional tax on corporate stock";
    AddNews(g, 0, 0);
    FutureText(g, 471, text::MixedCase(g.CountryName(g.SharesTaxCountry)));
  }
  g.SharesTaxCountry = -1;
  g.ScenState(98) = 5;
  g.GDPTarget += 1;
}

void ImposeSharesTax(GameState& g) {
  int32_t k = static_cast<int32_t>(g.rng.Range(1, 52));
  if (3 * g.rng.Rnd() < 1) k = kFavouredCountry;
  g.SharesTaxCountry = k;
  std::string name = text::MixedCase(g.CountryName(k));
  if (In(k, {11, 30, 35, 50})) name = "the " + name;
  PostPending(g);
  g.Headline = "Government of " + name + " imposes new tax on corporate stock";
  AddNews(g, 0, 0);
  // Left in the buffer for ShowScenarioNews to post; the headline before it has to be posted here,
  // as the buffer holds one at a time.
  g.Headline = "U.S. imposes 2% shares tax on the stock of U.S.-based corporations";
  g.HumorText = name;
  FutureText(g, 125, (name.size() < 12 ? "...uh, " : "") + name);
  if (g.GDPTarget > -13) g.GDPTarget -= 2;
  // Frees the number so that a later draw can reach the repeal.
  g.ScenState(98) = 0;
}

void SharesTax(GameState& g, ScenarioRun& s) {
  // SharesTaxCountry is negative once the matter is closed, 0 while no tax stands, and otherwise
  // the country that imposed it.
  if (g.SharesTaxCountry < 0) {
    g.ScenState(98) = 5;
    return;
  }
  if (g.Year < g.StartYear + 1) return PutBack(g, s);
  // With a Seed of 5 the first run goes straight to the repeal, so no tax is imposed at all.
  if (g.Seed % 4 == 1 || g.SharesTaxCountry > 0) {
    RepealSharesTax(g);
  } else {
    ImposeSharesTax(g);
  }
  s.line_count = -1;
}

// ---- Scenario 101: gold confiscated ----

void ConfiscationGold(GameState& g, ScenarioRun& s) {
  if (GoldBasePrice(g) < 2200 || g.GDPRate > 0.5f) return PutBack(g, s);
  const int32_t p = Nearest(40 + 21 * g.rng.Rnd());
  if (ConfiscateGold(g, p) == 0) return PutBack(g, s);
  std::string who = "tax authorities";
  if (g.CurrencyCode == "USA") who = "U.S. Internal Revenue Service";
  if (g.CurrencyCode == "UK") who = "U.K. Inland Revenue";
  FutureText(g, 131, who);
  g.Headline = "GOVERNMENTS CONFISCATE GOLD HOLDINGS, AT" + NumText(p) + "% OF VALUE!";
  g.GoldPrice = F(g.GoldPrice * 0.87);
  // State 9 marks the first use. Half the time it is lowered to 4, which MarkUsed turns into 5 at
  // the next draw, so gold can be seized once more; at p = 50 a target of 3000 then drops to 1500.
  if (g.ScenState(101) == 9 && 2 * g.rng.Rnd() < 1) {
    g.ScenState(101) = 4;
    for (float* v : {&g.GoldTarget, &g.GoldCeiling, &g.GoldFloor}) *v = F(*v * p / 100.0);
  }
  s.line_count = -1;
  s.code = 80;
}

}  // namespace

// True means that the number belongs here, even if its block put it back, so RunBlock tries no
// other family.
bool TaxScenarios(GameState& g, ScenarioRun& s) {
  const int32_t n = s.n;
  if (n >= 2 && n <= 8) CorporateTaxChange(g, s);
  else if (n == 9 || n == 10) MajorTaxCuts(g, s);
  else if (n == 11 || n == 12) CapitalGainsTax(g, s);
  else if (n == 16) Inflation(g, s);
  else if (n == 17) Deflation(g, s);
  else if (n == 18) TightMoney(g, s);
  else if (n == 21) DepressionWarning(g, s);
  else if (n == 87) NationalDefault(g, s);
  else if (n == 91) DesperateBank(g, s);
  else if (n == 98) SharesTax(g, s);
  else if (n == 101) ConfiscationGold(g, s);
  else return false;
  return true;
}

}  // namespace tess
