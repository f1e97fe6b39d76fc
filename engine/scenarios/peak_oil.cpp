// The peak-oil crisis: world oil output has peaked, prices soar, fuel users
// shrink while producers boom, and in the end the world recovers. One step
// a year, at the economic new year.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "engine/scenarios/storylines.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

// The commodity exchange where crude oil trades.
constexpr const char* kOilExchange = "MIDLAND COMMODITY EXCHANGE";

int16_t Whole16(double v) { return ToInt16(v); }

using formula::ScaleDemand;

// ---- The crisis step ----

void DrawLevel(GameState& g) {
  // WarState numbers the crisis steps and is raised first, so the rest of the step sees its own
  // number. The level is mild in steps 1 and 2, then jumps: step 3 draws 3.6 to 5.6.
  ++g.WarState;
  double level;
  if (g.WarState == 1) {
    level = 0.5 + 0.7 * g.rng.Rnd();
  } else if (g.WarState == 2) {
    level = 1.1 + 0.5 * g.rng.Rnd();
  } else {
    level = 3 + 2 * g.rng.Rnd() + 0.2 * g.WarState;
  }
  g.OilCrisisLevel = static_cast<float>(level);
  // Small levels add to a low target, so 0.8 plus a level of 1 gives 1.8. From step 5 the level is
  // at least 4 and replaces the target outright.
  if (g.OilTarget < 3 && g.OilCrisisLevel < 4) {
    g.OilTarget += g.OilCrisisLevel;
  } else {
    g.OilTarget = g.OilCrisisLevel;
  }
}

void SqueezeEconomy(GameState& g) {
  // The target sinks by 3 a step until it reaches -7 or lower: 2, -1, -4, -7 and then no further.
  if (g.GDPTarget > -7) g.GDPTarget -= 3;
  g.EconFactor = 0.5 + 0.3 * g.rng.Rnd();
  if (g.rng.Rnd() * 5 < 1) g.FedRate = static_cast<float>(10 + 7 * g.rng.Rnd());
}

// Demand is multiplied by a factor between base - spread and base. Growth gains up to 8, but only
// while it is under a limit drawn between ceiling and ceiling + 20.
void Booming(GameState& g, int32_t i, double base, double spread, double ceiling) {
  ScaleDemand(g, i, base - spread * g.rng.Rnd());
  if (g.IDGRO(i) < ceiling + 20 * g.rng.Rnd()) g.IDGRO(i) = Whole16(g.IDGRO(i) + 8 * g.rng.Rnd());
}

// Each group reacts for a limited time: industries 7 and 8 boom through step 10, 50 and 62 through
// step 6, and the others shrink through step 15. Industry 14 is left out of both.
void ShiftIndustries(GameState& g) {
  const int32_t w = g.WarState;
  for (int32_t i = kFirstIndustry; i <= kLastIndustry; ++i) {
    if (i == 7 || i == 8) {
      if (w < 11) Booming(g, i, 1.15, 0.14, 40);
    } else if (i == 50 || i == 62) {
      if (w < 7) Booming(g, i, 1.12, 0.13, 30);
    } else if (i != 14 && w < 16) {
      // The factor runs from 0.88 to 1.02, so an industry may gain slightly in one step though the
      // trend is down.
      ScaleDemand(g, i, 0.88 + 0.14 * g.rng.Rnd());
      if (g.IDGRO(i) > -20 - 10 * g.rng.Rnd()) g.IDGRO(i) = Whole16(g.IDGRO(i) - 4 * g.rng.Rnd());
    }
    // Damping applies to every industry, even after its boom or slump has ended, and keeps growth
    // from running away in either direction: 40 becomes 28.
    if (std::abs(g.IDGRO(i)) > 35) g.IDGRO(i) = Whole16(0.7 * g.IDGRO(i));
  }
}

// The running counter steps back, wrapping from below 11 to the top.
void SeedBack(GameState& g) {
  // The same counter picks wording and amounts in the mortgage and pandemic storylines, so
  // stepping it here changes their choices too. The wrap keeps it positive, as the remainder tests
  // expect.
  --g.Seed;
  if (g.Seed < 11) g.Seed = 32000;
}

// The result runs from 1 up to at most 1 + spread. The tables it indexes therefore need one row
// more than the spread and are read at pick - 1.
int32_t Pick(GameState& g, double spread) { return text::CInt(1 + spread * g.rng.Rnd()); }

struct CrisisNames {
  std::string place, nationality, force, region, oil_nationality, price;
};

CrisisNames DrawNames(GameState& g) {
  static const char* const kPlaces[][2] = {{"EUROPE", "MEXICAN"},       {"BRAZIL", "CANADIAN"},
                                           {"INDIA", "INDONESIAN"},     {"RUSSIA", "IRANIAN"},
                                           {"CALIFORNIA", "VENEZUELAN"}, {"CALIFORNIA", "VENEZUELAN"}};
  static const char* const kForces[] = {"FRENCH LEGIONNAIRES", "ITALIAN COMMANDOS", "DUTCH PARATROOPERS",
                                        "BRITISH MARINES",     "JAPANESE FORCES",   "U.S. SPECIAL FORCES",
                                        "U.S. SPECIAL FORCES"};
  static const char* const kRegions[][2] = {{"VIETNAM", "LIBYAN"},
                                            {"INDIA, NEPAL", "NIGERIAN"},
                                            {"SIBERIA", "KUWAITI"},
                                            {"THAILAND", "IRAQI"},
                                            {"THAILAND", "IRAQI"}};
  CrisisNames n;
  const int32_t k = Pick(g, 5), m = Pick(g, 6), j = Pick(g, 4);
  n.place = kPlaces[k - 1][0];
  n.nationality = kPlaces[k - 1][1];
  n.force = kForces[m - 1];
  n.region = kRegions[j - 1][0];
  n.oil_nationality = kRegions[j - 1][1];
  // OilPrice is in hundreds of dollars, so 1.47 is printed as 147. It is read before
  // CrisisHeadline may cut the price.
  n.price = text::Trim(text::Str(text::CInt(100 * g.OilPrice)));
  return n;
}

// Each test on the running counter overrides the text before it; some step
// the counter back when the last headline was of the same kind.
std::string CrisisHeadline(GameState& g, const CrisisNames& n) {
  const std::string& last = g.LastOilHeadline;
  // LastOilHeadline still holds the previous step's text here; OilCrisisStep replaces it only
  // after this function returns.
  SeedBack(g);
  std::string h = "OIL NOW TRADING AT $" + n.price + " PER BARREL, AS SHORTAGES PERSIST";
  auto again = [&g](bool same) {
    if (same) SeedBack(g);
  };
  // The remainders must be tested in falling order. If 8 would repeat an "EXPERTS" headline, the
  // counter steps back to remainder 7 and the next test supplies a different text.
  if (g.Seed % 9 == 8) {
    h = "EXPERTS WARN: 'PEAK OIL' CRISIS IS JUST BEGINNING";
    again(last.starts_with("EXPERTS"));
  }
  if (g.Seed % 9 == 7) h = n.nationality + " FORCES DEFEND OIL FIELDS, REPEL " + n.force;
  if (g.Seed % 9 == 6) h = "CHAOS REIGNS IN " + n.place + ", AS MOBS LOOT, BURN, SEEKING FUEL";
  if (g.Seed % 9 == 5) {
    h = "HUNGRY CHINESE HORDES INVADE " + n.region + ", IN SEARCH OF FOOD";
    again(last.starts_with("HUNGRY"));
  }
  if (g.Seed % 9 == 4) {
    h = "FAMINES SPREAD AS FUEL SHORTAGE DECIMATES FOOD PRODUCTION";
    again(last.starts_with("FAMINES"));
  }
  if (g.Seed % 9 == 3) {
    h = "U.S. ECONOMY IN DANGER OF COLLAPSE, DUE TO ENERGY SHORTAGES";
    again(last.find("COLLAPSE") != std::string::npos);
  }
  if (g.Seed % 9 == 2) {
    h = "U.S. MARINES SEIZE " + n.nationality + " OIL FIELDS, IN FIERCE FIGHTING";
    again(last.find("U.S. MARINES") != std::string::npos);
  }
  if (g.Seed % 9 == 1) h = n.force + " TAKE CONTROL OF " + n.oil_nationality + " OIL FIELDS";
  // This one has real effects besides its text: the oil target falls by 30 percent and the price
  // by 32 percent.
  if (g.rng.Rnd() * 8 < 1 && g.OilCrisisLevel < 6) {
    h = "OIL PRICES FALLING, AS WORLD POPULATION DIES OFF, REDUCING DEMAND";
    g.OilTarget *= 0.7f;
    g.OilPrice *= 0.68f;
  }
  return h;
}

// Remainders 2, 3 and 4 announce the peak itself; with 0 or 1 the ordinary crisis headline stands.
std::string FirstStepHeadline(GameState& g, std::string h) {
  switch (g.Seed % 5) {
    case 2: return "PEAK OIL PRODUCTION REACHED: OPEC CAN NO LONGER MEET DEMAND";
    case 3: return "PRODUCTION COLLAPSING AT MEXICO'S GIANT CANTARELLE OILFIELD";
    case 4: return "SAUDIS: PRODUCTION NEAR COLLAPSE AT GIANT GHAWAR OILFIELD";
    default: return h;
  }
}

// From the fourth step the crisis may ease; otherwise it may run faster.
void MaybeEase(GameState& g) {
  if (g.WarState < 4 || g.WarState > 17) return;
  if (5 * g.rng.Rnd() > 4) {
    g.OilPrice *= 0.89f;
    g.OilTarget *= 0.7f;
    g.OilCrisisLevel *= 0.75f;
    // Step 18 lies beyond the limits in ShiftIndustries, so only the damping remains there, and
    // beyond the 17 tested above, so the crisis does not ease a second time while the counter
    // stays that high.
    g.WarState = 18;
  } else if (g.Seed % 3 == 1) {
    ++g.WarState;
  }
}

// The order matters: the level is drawn before the industries and headline that depend on it, and
// easing comes after the news, so it shows only from the next step.
void OilCrisisStep(GameState& g) {
  DrawLevel(g);
  SqueezeEconomy(g);
  ShiftIndustries(g);
  const CrisisNames names = DrawNames(g);
  std::string h = CrisisHeadline(g, names);
  if (g.WarState == 1) h = FirstStepHeadline(g, h);
  g.LastOilHeadline = h;
  g.Headline = h;
  AddNews(g, 0, 0);
  MaybeEase(g);
}

// ---- The recovery step ----

std::string EndOfCrisis(GameState& g) {
  std::string h = std::string("'PEAK OIL' CRISIS APPEARS TO NOW BE ") +
                  (g.Seed % 2 == 1 ? "OVER." : "A THING OF THE PAST.");
  // A crisis that lasted fewer than three steps gets no closing headline, unless the warning below
  // is drawn.
  if (g.WarState < 3) h.clear();
  if (g.rng.Rnd() * 3 < 1) h = "EXPERTS WARN: 'PEAK OIL' CRISIS IS JUST BEGINNING!";
  g.OilCrisisLevel = 0;
  // One time in four the level springs back to between 2 and 2.7, so recovery continues. Otherwise
  // the 0 set above stops PeakOil from calling RecoveryStep again.
  if (g.rng.Rnd() * 4 < 1) g.OilCrisisLevel = static_cast<float>(2 + 0.7 * g.rng.Rnd());
  return h;
}

// The level falls through the bands 7, 5, 3, 2 and 1; returns the headline.
std::string RecoveryBand(GameState& g) {
  // The band is chosen from this copy while the level itself is rewritten. A level of 8 falls to
  // 2.3, then to 1.3, then to between 0.4 and 1.05, and EndOfCrisis takes over once it is 1 or
  // less.
  const float c = g.OilCrisisLevel;
  float& level = g.OilCrisisLevel;
  if (c > 7) {
    level -= 5.7f;
    return "WORST OF 'PEAK OIL' CRISIS MAY BE OVER, SAY EXPERTS.";
  }
  if (c > 5) {
    level -= 3.2f;
    return "ENERGY PRICES FALL, AS WORLD BEGINS RECOVERY FROM OIL CRISIS";
  }
  if (c > 3) {
    level = static_cast<float>(level - 2.1 * g.rng.Rnd());
    return "OIL PRICES FALLING, AS SUPPLIES NOW EXCEED REDUCED DEMAND";
  }
  if (c > 2) {
    level = 1.3f;
    // The mask can pad a short number with spaces, which are removed so that the price follows the
    // dollar sign directly.
    return "CRUDE OIL TRADING AT $" + text::Replace(text::Using("####.##", 100.0 * g.OilPrice), " ", "") +
           " PER BARREL NOW ON THE " + kOilExchange;
  }
  if (c > 1) {
    level = static_cast<float>(0.4 + 0.65 * g.rng.Rnd());
    return "AIRLINES, TRUCKING SCHEDULES DISRUPTED DUE TO FUEL SHORTAGES";
  }
  return EndOfCrisis(g);
}

void RecoveryStep(GameState& g) {
  // The target is lifted to the level before the band lowers it, so it never sits below the level
  // the step began with.
  if (g.OilCrisisLevel > g.OilTarget) g.OilTarget = g.OilCrisisLevel;
  g.Headline = RecoveryBand(g);
  AddNews(g, 0, 0);
  // Growth is calmed more firmly than in the crisis, from 10 instead of 35, in both directions: 20
  // becomes 14 and then about 10, where it is left alone.
  for (int32_t i = kFirstIndustry; i <= kLastIndustry; ++i)
    if (std::abs(g.IDGRO(i)) > 10) g.IDGRO(i) = Whole16(0.7 * g.IDGRO(i));
}

}  // namespace

// A positive OilCrisis runs the crisis. At -1 recovery steps go on only while some level remains,
// and any other value does nothing.
void PeakOil(GameState& g) {
  if (g.OilCrisis > 0) {
    OilCrisisStep(g);
  } else if (g.OilCrisis == -1 && g.OilCrisisLevel != 0) {
    RecoveryStep(g);
  }
}

}  // namespace tess
