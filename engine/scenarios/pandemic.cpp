// The pandemic: a new virus is reported and is either contained or spreads,
// crashing markets and the economy and shifting demand between industries
// over several economic years, until a recovery rally ends it. One stage at
// each economic new year, which the stage itself brings forward.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/industry_codes.h"
#include "core/int_set.h"
#include "engine/news/news.h"
#include "engine/scenarios/storylines.h"
#include "platform/clock.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/gold.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

// The stages push this industry's growth and target directly, on top of the extra demand it gets
// as one of the winners.
constexpr int32_t kGoldIndustry = 50;

bool Winner(int32_t i) {
  return In(i, {4, 14, 17, 21, 22, 26, 28, 29, 30, 31, 32, 34, 35, 39, 43, 46, 48, 50, 61, 62, 65});
}
bool HardestHit(int32_t i) { return In(i, {16, 23, 53, 54, 57, 59}); }
// Each of these is also a winner. Their share values sit out both the crash and the recovery
// rally, while their demand still grows in stages 5 to 2.
bool Spared(int32_t i) { return In(i, {4, 21, 22, 39}); }

using formula::LowOneIn;

// The seconds reading, 0 to 59, serves as the chance draw that decides how a reported virus turns
// out.
int ClockSecond(GameState& g) { return g.clock().Now().second; }

// Every active corporation outside the spared industries moves by f.
void PandemicMarketMove(GameState& g, double f) {
  for (int32_t n = kFirstCorp; n <= kLastCompany; ++n)
    if (g.ST(n) == 1 && !Spared(g.IndNum(n))) g.MktValue(n) *= 1 + f;
}

// The factor depends on the current PANDEMIC value, so callers must apply it before they change
// the stage. Demand of 1000 in an ordinary industry becomes 700 at stage 5, loses 6 percent in a
// middle stage and gains a quarter in the recovery.
double DemandFactor(GameState& g, int32_t i) {
  const int32_t p = g.PANDEMIC;
  if (Winner(i)) return p == -5 ? 1 : 1.2;
  if (HardestHit(i)) return p == 5 ? 0.47 : p == -5 ? 1.4 : 0.9;
  return p == 5 ? 0.7 : p == -5 ? 1.25 : 0.94;
}

void PandemicDemand(GameState& g) {
  for (int32_t i = kFirstIndustry; i <= kLastIndustry; ++i)
    g.IndDemand(i) = ToInt64(static_cast<double>(g.IndDemand(i)) * DemandFactor(g, i));
}

void PandemicHeadline(GameState& g, const std::string& h) {
  g.Headline = h;
  AddNews(g, 0, 0);
}

void PandemicNotice(GameState& g, const std::string& title, const std::string& h) {
  std::string text = title + "\r\n\r\n" + h;
  ShowMesg(g, text);
}

float Drift(GameState& g, double above) { return static_cast<float>(g.GoldDrift + above); }

// ---- Recovery ----

void Recovery(GameState& g) {
  // Demand is shifted while PANDEMIC is still -5. After the change to -1 below, the same call
  // would cut most industries instead of reviving them.
  PandemicMarketMove(g, 0.3);
  PandemicDemand(g);
  const std::string h = "PANDEMIC IS OVER! STOCKS MOUNT MASSIVE RECOVERY RALLY!";
  PandemicNotice(g, "Latest Pandemic News Update:", h);
  PandemicHeadline(g, h);
  g.PANDEMIC = -1;
  // The seed picks gold's fate: remainder 1 sets a moderate target and cuts a high price,
  // remainder 2 sets a high target after a small dip, and remainder 0 leaves gold alone.
  if (g.Seed % 3 == 1) {
    g.GoldTarget = static_cast<float>(1400 + 600 * g.rng.Rnd() + g.GoldDrift);
    if (GoldBasePrice(g) > 2500) g.GoldPrice = static_cast<float>(g.GoldPrice - 400 - 300 * g.rng.Rnd());
  } else if (g.Seed % 3 == 2) {
    g.GoldPrice -= 73;
    g.GoldTarget = Drift(g, 4400);
  }
}

// ---- A reported virus ----

// The threat passes: markets and growth pick up and gold gives back.
void ThreatOver(GameState& g, double target, double base, double cut) {
  PandemicMarketMove(g, 0.05);
  g.GDPTarget += 2;
  g.PANDEMIC = 0;
  // Gold is only brought down, never up: a target within 1200 of the drift stays, and the price is
  // cut only when the base price is above the caller's limit.
  if (g.GoldTarget > g.GoldDrift + 1200) g.GoldTarget = Drift(g, target);
  if (GoldBasePrice(g) > base) g.GoldPrice = static_cast<float>(g.GoldPrice - cut - 200 * g.rng.Rnd());
}

void ReportedVirus(GameState& g) {
  const int second = ClockSecond(g);
  if (g.PANDEMIC == -2 && second < 30) {
    FutureText(g, 136, "");
    PandemicHeadline(g, "FEAR OF ANOTHER PANDEMIC WAS FALSE ALARM; LIFE BACK TO NORMAL");
    ThreatOver(g, 1000, 1600, 250);
    return;
  }
  const std::string V = g.PANDEMIC == -2 ? "WUHAN VIRUS" : "KIEV VIRUS";
  // The KIEV virus is contained above 30 seconds and spreads at 30 or below.
  if (second > 30) {
    PandemicHeadline(g, LowOneIn(g, 2) ? V + " MUTATED TO HARMLESS BUG; PANDEMIC THREAT ENDED"
                        : V + " EPIDEMIC CONTAINED, NO LONGER A PANDEMIC THREAT");
    // This has to run before ThreatOver, which resets PANDEMIC to 0.
    if (g.PANDEMIC == -2) g.ScenState(77) = 9;
    ThreatOver(g, 900, 1400, 150);
    return;
  }
  g.Headline = "WORLD SHAKEN BY NEWS OF '" + V + "' BUT STOCKS SHRUG IT OFF";
  AddNews(g, 0, 0);
  // The item number uses the old state, 135 for -2 and 134 for -3, so it must be shown before
  // PANDEMIC becomes 5.
  FutureText(g, 137 + g.PANDEMIC, "");
  PandemicMarketMove(g, -0.02);
  g.PANDEMIC = 5;
  g.PhaseCount = 5;
  AddNews(g, 0, 0);
}

void IslandVirus(GameState& g) {
  const std::string h = LowOneIn(g, 3) ? "DESPITE HIGH DEATH TOLL, HAINAN VIRUS HAS BEEN CONTAINED"
                                    : "RUMORS PERSIST THAT HAINAN VIRUS HAS SPREAD TO CHINA MAINLAND";
  FutureText(g, 138, "");
  // Readings under 20, a third of the minute, end the threat. Otherwise only the state changes
  // here, and the crash of stage 5 comes with the next call.
  if (ClockSecond(g) < 20) {
    g.PANDEMIC = 0;
    g.ScenState(76) = 9;
  } else {
    g.PANDEMIC = 5;
  }
  std::string text = h;
  ShowMesg(g, text);
  PandemicHeadline(g, h);
}

// ---- The stages ----

void GoldIndustryBoom(GameState& g, double spread) {
  // Growth already at 30 or more is kept, so repeated stages do not pull a stronger boom back
  // down.
  if (g.IndGrowth(kGoldIndustry) < 30)
    g.IndGrowth(kGoldIndustry) = ToInt16(30 + text::RoundHalfEven(spread * g.rng.Rnd()));
  g.TARG(kGoldIndustry) = 50;
}

void GrowthFalls(GameState& g, double above, double by) {
  if (g.GDPRate > above) g.GDPRate = static_cast<float>(g.GDPRate - by);
}

std::string StageFive(GameState& g) {
  const std::string h = LowOneIn(g, 2) ? "NEW PANDEMIC MAY BE DEADLIER, MORE DEVASTATING THAN COVID-19"
                                    : "PANDEMIC DEATH TOLL RISING FAST, GLOBAL LOCK-DOWN IN PLACE";
  PandemicHeadline(g, h);
  // One draw, a loss of 41 to 49 percent, drives both the rate step and the share values. At -0.45
  // a company worth 1000 falls to 550.
  const double f = -0.49 + 0.08 * g.rng.Rnd();
  g.RateStep = ToInt32((1 + f) * g.RateStep);
  PandemicMarketMove(g, f);
  g.GDPRate = static_cast<float>(-20 + 2 * g.rng.Rnd());
  g.GDPTarget = -20;
  PandemicDemand(g);
  FutureText(g, 137, "");
  // Stage may add a further 200 to 400 after this, since it makes its own test of the base price.
  if (GoldBasePrice(g) < 2300) g.GoldPrice += 223;
  g.GoldTarget = Drift(g, 3200);
  return h;
}

// The middle stages: growth falls, demand shifts, gold is sought and the
// gold miners boom. Gold's target is `gold` above the drift, or 1500 one
// time in `odds`.
void MiddleStage(GameState& g, double above, double by, double gold, int odds, double spread) {
  GrowthFalls(g, above, by);
  PandemicDemand(g);
  g.GoldTarget = Drift(g, LowOneIn(g, odds) ? 1500 : gold);
  GoldIndustryBoom(g, spread);
}

std::string StageFour(GameState& g) {
  const std::string h = LowOneIn(g, 2) ? "W.H.O. SAYS THE PANDEMIC MAY LAST ANOTHER 5 YEARS OR MORE"
                                    : "PANDEMIC DEATH TOLL PASSES 200 MILLION AS VIOLENCE SPREADS";
  // Growth of -2 falls to -12 here. The later stages test against -8 and -6, so they leave a rate
  // that low unchanged.
  MiddleStage(g, -10, 10, 3600, 2, 5);
  return h;
}

std::string StageThree(GameState& g) {
  std::string h = "PANDEMIC LEADS TO WIDESPREAD LOOTING, RIOTING CAUSING HAVOC";
  if (g.Seed % 4 == 1) h = "OFFICIALS SAY PANDEMIC IS WINDING DOWN, MAY SOON BE OVER";
  if (g.Seed % 4 == 2) h = "FED PRINTING MONEY AT FURIOUS PACE DURING PANDEMIC";
  if (g.Seed % 4 == 3) h = "CHINA'S VACCINE GIVES NEW HOPE OF FINALLY ENDING PANDEMIC";
  MiddleStage(g, -8, 11, 4000, 2, 5);
  return h;
}

std::string StageTwo(GameState& g) {
  const std::string h = LowOneIn(g, 2) ? "HEALTH EXPERTS ARE WARNING: NO END OF PANDEMIC IN SIGHT"
                                    : "MANY NATIONS NEAR TOTAL SOCIAL COLLAPSE AS PANDEMIC RAGES!";
  MiddleStage(g, -6, 8, 5000, 3, 9);
  return h;
}

std::string StageOne(GameState& g) {
  const std::string h = LowOneIn(g, 2) ? "CHINA'S VACCINE GIVES NEW HOPE OF FINALLY ENDING PANDEMIC"
                                    : "MILLIONS STILL DYING, BUT PANDEMIC MAY SOON BURN ITSELF OUT";
  GrowthFalls(g, -4, 5);
  // Seeds with remainder 3 or 4 keep gold and its miners in favour; the other three remainders let
  // both fade. Unlike the stages before it, this one does not shift demand.
  const bool hopeful = g.Seed % 5 > 2;
  g.GoldTarget = Drift(g, hopeful ? 3000 : 800);
  g.TARG(kGoldIndustry) = hopeful ? 20 : -9;
  return h;
}

std::string StageOwnPart(GameState& g) {
  switch (g.PANDEMIC) {
    case 5: return StageFive(g);
    case 4: return StageFour(g);
    case 3: return StageThree(g);
    case 2: return StageTwo(g);
    default: return StageOne(g);
  }
}

// Stage 5 is followed by 4 without a skip; after that one may be jumped, so the shortest run is 5,
// 4, 2 and then recovery. Zero and below must become -5, because EpidemicBody does nothing at 0 or
// -1 and the recovery would never come.
void NextStage(GameState& g) {
  --g.PANDEMIC;
  if (g.PANDEMIC < 4 && LowOneIn(g, 3)) --g.PANDEMIC;
  if (g.PANDEMIC <= 0) g.PANDEMIC = -5;
}

void Stage(GameState& g) {
  // The stage is saved because NextStage changes PANDEMIC before the last test below.
  const int32_t stage = g.PANDEMIC;
  const std::string h = StageOwnPart(g);
  if (GoldBasePrice(g) < g.GoldDrift + 3200) g.GoldPrice = static_cast<float>(g.GoldPrice + 200 + 200 * g.rng.Rnd());
  g.GoldCeiling = Drift(g, 5000);
  if (stage < 5) PandemicNotice(g, "Pandemic News Update:", h);
  // Stage 1 leaves these depressed levels unset, so the economy is no longer held down as the
  // pandemic fades.
  if (stage > 1) {
    g.MarketLevel = 0.7f;
    g.EconFactor = 0.7;
    g.IndAdjust = 1;
  }
  NextStage(g);
  g.PhaseCount = 5;
  if (stage != 5) g.Headline = h;  // stage 5 posted its own at once
  AddNews(g, 0, 0);
}

// PANDEMIC selects the handler: -2 and -3 are reported viruses, 6 the island virus, 5 down to 1
// the stages and -5 the recovery. At 0 and -1 nothing happens, but they differ for the odd news,
// which can start a virus only from 0.
void EpidemicBody(GameState& g) {
  switch (g.PANDEMIC) {
    case 0:
    case -1: return;
    case -5: return Recovery(g);
    case -2:
    case -3: return ReportedVirus(g);
    case 6: return IslandVirus(g);
    default:
      if (g.PANDEMIC >= 1 && g.PANDEMIC <= 5) Stage(g);
  }
}

}  // namespace

void Epidemic(GameState& g) {
  // The state text is passed as a function, so it shows PANDEMIC as it stands when Trap asks for
  // it, not as it was on entry.
  Trap(g, "SUB Epidemic", [&] { EpidemicBody(g); },
       [&g] { return "PANDEMIC% =" + text::Str(g.PANDEMIC); });
}

}  // namespace tess
