// The new-year scenarios of wars and peace, sovereign defaults, the
// European crisis, the biotech famine, the Taiwan vote, the halted Gulf
// Stream and the tsunami. Most hit the companies of one or more countries
// and leave an effect code that moves oil, defence and the economy.
#include <initializer_list>
#include <string>

#include "core/entity_ranges.h"
#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "engine/tick/new_year.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// These numbers index the country data, and the bare lists in EuropeanCrisis use the same
// numbering, so a renumbering must reach both.
constexpr int32_t kUnitedStates = 0;
constexpr int32_t kBrazil = 5;
constexpr int32_t kFrance = 15;
constexpr int32_t kGermany = 16;
constexpr int32_t kGreece = 17;
constexpr int32_t kItaly = 25;
constexpr int32_t kNetherlands = 30;
constexpr int32_t kSpain = 43;
constexpr int32_t kTaiwan = 47;
constexpr int32_t kUnitedKingdom = 50;

void Hit(GameState& g, int32_t country) { CountryCrisis(g, country); }

// A block with no report whose effect code stands.
void Quiet(ScenarioRun& s, int32_t code) {
  s.line_count = -1;
  s.code = code;
}

std::string MixedName(const GameState& g, int32_t country) { return text::MixedCase(g.CountryName(country)); }

// ---- War and peace ----

void War(GameState& g, ScenarioRun& s) {
  // The city follows the year's seed, while HumorText and the region below take fresh random
  // draws.
  const std::string city = SeedMod(g, 2) == 1 ? "Damascus" : "Cairo";
  g.HumorText = Rnd(g) < 0.5 ? "Syria" : "Iran";
  std::string place = "ON THE INDIAN SUBCONTINENT!";
  // The draw stands first in the test, so it is consumed even when state 5 already rules out the
  // Middle East.
  if (Rnd(g) < 0.5 || g.ScenState(14) == 5) {
    FutureText(g, 65, "");
  } else {
    g.ScenState(14) = 4;  // the war may come once more
    place = "IN THE MIDDLE EAST!";
    FutureText(g, 66, city);
  }
  g.Headline = "WAR BREAKS OUT " + place;
  Quiet(s, 25);
}

void Peace(GameState& g, ScenarioRun& s) {
  // An oil crisis already running rules out the peace pact, so the scenario goes to PutBack before
  // anything is changed.
  if (g.OilCrisis > 0) return PutBack(g, s);
  g.Headline = "Defense industry faces hard times, as peace pact is signed in Cairo.";
  FutureText(g, 43, "");
  Quiet(s, 6);
}

// The oil region's war: a missile strike, shelled refineries, a closed
// strait or the seizure of oil fields, by the year's seed.
void OilWar(GameState& g, ScenarioRun& s) {
  if (g.OilCrisis > 0) return PutBack(g, s);
  // Both slots are marked whichever of 22 and 23 was drawn, as the two numbers share this one
  // event.
  g.ScenState(22) = g.ScenState(23) = 9;
  g.PhaseCount = -5;
  Quiet(s, 26);
  // Only number 22 can bring the missile strike, with a chance of one in three; for 23 the test
  // stops before drawing.
  if (s.n == 22 && Rnd(g) * 3 < 1) {
    g.Headline = "Saudi holy city of Medina leveled by Long Dong nuclear missile.";
    FutureText(g, 49, "");
    return;
  }
  // The shelling is the default, kept when the seed's remainder by 3 is neither 1 nor 2.
  std::string what = "shelling of Abu Dhabi by Iranian gunboats";
  std::string headline = "WAR! IRANIAN NAVY SHELLS OIL REFINERIES IN ABU DHABI!";
  if (SeedMod(g, 3) == 1) {
    std::string place = "Persian Gulf";
    if (Rnd(g) < 0.5) place = "Straits of Hormuz";
    // This second draw overrides the first, which leaves Bab-el-Mandeb 25 percent and the other
    // two places 37.5 percent each.
    if (Rnd(g) < 0.25) place = "Bab-el-Mandeb Strait between Yemen and Djibouti";
    what = "closing of the " + place;
    headline = "Oil prices soar on news of the " + what;
  } else if (SeedMod(g, 3) == 2) {
    what = Rnd(g) < 0.5 ? "Iranian annexation of Kuwait" : "ISIS (Islamic State) bombing of Saudi oil fields";
    headline = "Oil price rises, after " + what;
  }
  g.Headline = text::UCase(headline);
  FutureText(g, 50, what);
}

// ---- Sovereign default ----

struct Default {
  // The cause is a phrase such as "low export", worded to fit before "prices for oil" in the
  // report.
  std::string country, cause;
  int32_t code = 0;
};

Default Defaulter(GameState& g, int32_t n) {
  // Cheap oil ruins an exporter, but only while no oil crisis is running.
  if (g.OilPrice <= 0.8f && g.OilCrisis <= 0) {
    std::string country = "Mexico";
    if (n == 25) country = Rnd(g) < 0.5 ? "Indonesia" : "Venezuela";
    return {country, "low export", 31};
  }
  // Dear oil ruins an importer: number 24 names Chile and 25 Argentina, with no random draw.
  if (g.OilPrice >= 1.3f) return {n == 24 ? "Chile" : "Argentina", "high import", 1};
  const int32_t k = SeedMod(g, 3);
  return {k == 1 ? "Spain" : k == 2 ? "Ireland" : "Greece", "", 0};
}

void SovereignDefault(GameState& g, ScenarioRun& s) {
  // Both ends are excluded, so a price of exactly 0.8 or 1.3 counts as an oil case, matching the
  // tests in Defaulter.
  const bool middling = g.OilPrice > 0.8f && g.OilPrice < 1.3f;
  // With oil at a middling price, only a prime target above 7.5 makes a debt crisis believable.
  // The test precedes Defaulter, so nothing is drawn or written for a scenario put back.
  if (middling && g.PrimeTarget <= 7.5f) return PutBack(g, s);
  const Default d = Defaulter(g, s.n);
  const std::string extra = g.PrimeTarget > 8.7f ? ", high interest rates" : "";
  s.code = d.code;
  s.line_count = 9;
  s.Line(2) = text::UCase(d.country) + " DEFAULT ON SOVEREIGN DEBT RATTLES FINANCIAL MARKETS";
  s.Line(5) = d.country + " announced to the world today that it has no choice but" + (d.country.size() < 9 ? " to" : "");
  s.Line(6) = "default on its sovereign debts. News of its default shook global";
  s.Line(7) = "financial markets. Officials of " + d.country + "'s central bank blamed";
  s.Line(8) = "the default on " + d.cause + " prices for oil" + extra + ".";
  g.Headline = d.country + " defaults on its debt, blaming " + text::ParseField(d.cause, " ", 1) + " oil prices.";
  if (!middling) return;
  s.Line(8) = "the crisis on excessive, unsustainable government debt levels";
  s.Line(9) = "and unconscionably high interest rates the country must pay.";
  s.line_count = 10;
  g.Headline = d.country + " defaults on its external debts, rattling world markets.";
  // The debt default cuts the economy by 15 percent and the market by 5 directly; the oil defaults
  // leave both untouched here.
  g.EconFactor *= 0.85;
  g.MarketLevel *= 0.95f;
}

// ---- Regional crises ----

void BiotechFamine(GameState& g, ScenarioRun& s) {
  if (g.ScenState(19) == 0 || g.ScenarioState < 208) return PutBack(g, s);
  // The range starts at 1, so the United States, number 0, is never the famine's country.
  const auto k = static_cast<int32_t>(g.rng.Range(1, 52));
  Hit(g, k);
  const std::string name = MixedName(g, k);
  g.Headline = "Biotech disaster causing severe famine in " + name + ".";
  // Wheat opens between 11 and 15, so it may start on either side of its target of 14 but stays
  // below the ceiling of 17. Corn follows the same pattern from 10 to 14.
  g.WheatPrice = static_cast<float>(11 + 4 * Rnd(g));
  g.WheatTarget = 14;
  g.WheatCeiling = 17;
  g.CornPrice = static_cast<float>(10 + 4 * Rnd(g));
  g.CornTarget = 13;
  g.CornCeiling = 15.5f;
  FutureText(g, 47, name);
  Quiet(s, 76);
}

void TaiwanVote(GameState& g, ScenarioRun& s) {
  // Both ends count: a game begun in 2000 allows the vote from 2005 through 2012.
  const bool years = g.Year >= g.StartYear + 5 && g.Year <= g.StartYear + 12;
  const std::string& code = g.CurrencyCode;
  if (!years || !(code == "JAP" || code == "SWE" || code == "NOR" || code == "DAN")) return PutBack(g, s);
  Hit(g, kTaiwan);
  g.Headline = "STOCKS PLUNGE IN TAIWAN, IN THE WAKE OF REUNIFICATION VOTE!";
  // The text receives the years since 1949, so a vote in 2030 passes 81.
  FutureText(g, 62, text::Trim(text::Str(g.Year - 1949)));
  Quiet(s, 0);
}

// Market value of every active corporation of the countries, scaled.
void ScaleCountries(GameState& g, std::initializer_list<int32_t> countries, double factor) {
  // The factor multiplies the present value, so a country listed in two calls would be cut twice.
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && In(g.Country(n), countries)) g.MktValue(n) *= factor;
}

void EuropeanCrisis(GameState& g, ScenarioRun& s) {
  if (g.GDPRate > 2) return PutBack(g, s);
  MortgageTrigger(g, 1);
  // The seed's remainder by 4 indexes this table, so the divisor must change with its length.
  static constexpr int32_t kBySeed[] = {kGreece, kFrance, kItaly, kSpain};
  const int32_t k = kBySeed[SeedMod(g, 4)];
  const std::string city = k == kItaly ? "ROME" : g.CountryCity(k);
  g.Headline = "EUROPEAN CRISIS WORSENS, AS MOBS RUN WILD IN " + city;
  g.HumorText = city;
  Hit(g, k);
  // The two lists share no country, so each company is cut once, by 14 or 8 percent. All four
  // possible crisis countries are in this harder-hit list, on top of their own Hit.
  ScaleCountries(g, {3, 4, 12, 15, 16, 17, 23, 25, 30, 37, 43}, 0.86);
  ScaleCountries(g, {0, 2, 6, 8, 26, 27, 31, 50}, 0.92);
  // A market already at 0.79 or lower is spared; one at 0.80 falls to 0.76.
  if (g.MarketLevel > 0.79f) g.MarketLevel *= 0.95f;
  FutureText(g, 70, MixedName(g, k));
  Quiet(s, 70);
}

void GulfStream(GameState& g, ScenarioRun& s) {
  // The season opens late in the third quarter, at tick 1005, and lasts through the fourth.
  const bool season = (g.Quarter == 3 && g.COCNT >= 1005) || g.Quarter == 4;
  if (!season || g.ScenState(85) == 0) return PutBack(g, s);
  g.ScenState(85) = 9;
  FutureText(g, 105, "");
  for (const int32_t k : {kFrance, kGermany, kNetherlands, kUnitedKingdom}) Hit(g, k);
  g.Headline = "Halted Gulfstream plunges much of Europe into new Ice Age";
  Quiet(s, 70);
}

// ---- The tsunami: a warning in the first ten years, the wave later ----

void TsunamiWarning(GameState& g, ScenarioRun& s) {
  if (g.Year > g.StartYear + 9) return;
  FutureText(g, 120, "");
  g.Headline = "Scientists warn of tsunami risk to East Coast of Americas.";
  Quiet(s, 0);
}

void Tsunami(GameState& g, ScenarioRun& s) {
  // The wave needs a nonzero state in slot 93, the warning's number, and starts in year 10, just
  // after the warning's last possible year.
  if (g.Year < g.StartYear + 10 || g.ScenState(93) == 0 || RecentRecession(g) == 1) return PutBack(g, s);
  if (g.Year > g.StartYear + 15) return;
  FutureText(g, 121, "");
  Hit(g, kUnitedStates);
  Hit(g, kBrazil);
  g.Headline = "GIANT TSUNAMI DESTROYS NEW YORK, RIO, AND SAO PAOLO!";
  Quiet(s, 88);
}

}  // namespace

// True means the number belongs to this group, even if its scenario was put back; false leaves s
// untouched for another group.
bool WarScenarios(GameState& g, ScenarioRun& s) {
  switch (s.n) {
    case 14: War(g, s); break;
    case 15: Peace(g, s); break;
    case 20: BiotechFamine(g, s); break;
    case 22:
    case 23: OilWar(g, s); break;
    case 24:
    case 25: SovereignDefault(g, s); break;
    case 38: TaiwanVote(g, s); break;
    case 80: EuropeanCrisis(g, s); break;
    case 86: GulfStream(g, s); break;
    case 93: TsunamiWarning(g, s); break;
    case 94: Tsunami(g, s); break;
    default: return false;
  }
  return true;
}

}  // namespace tess
