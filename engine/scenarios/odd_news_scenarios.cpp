// The odd news of the new year: scenario numbers 41 to 76 each stand for
// one item (n - 40) of the news-item file, mostly whimsical, a few with real
// consequences. ScenYears latches the family: 0 open, 1 while an item is
// chosen, -1 once one was shown, after which 41..75 are used up silently
// until a draw of 76 opens it again.
#include <string>

#include "core/entity_ranges.h"
#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int32_t kFirstOdd = 41;
constexpr int32_t kReopen = 76;
constexpr int32_t kKorea = 27;
constexpr int32_t kJapan = 26;
constexpr int32_t kUnitedKingdom = 50;

// The item being chosen: its number and the text it shows.
struct Odd {
  int32_t k = 0;
  std::string text;
};

bool From(const GameState& g, int32_t years) { return g.Year >= g.StartYear + years; }
bool Within(const GameState& g, int32_t from, int32_t to) {
  return g.Year >= g.StartYear + from && g.Year <= g.StartYear + to;
}
bool MortgageQuiet(const GameState& g) { return g.SubprimeStage == -1 || g.SubprimeStage == 0; }

void ScaleAll(GameState& g, double factor) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1) g.MktValue(n) *= factor;
}

void Crisis(GameState& g, int32_t country) { CountryCrisis(g, country); }

void PostHeadline(GameState& g, const std::string& headline) {
  g.Headline = headline;
  AddNews(g, 0, 0);
}

// ---- The items with consequences ----

void EasternWar(GameState& g) {
  g.WheatTarget *= 1.1f;
  g.CornTarget *= 1.07f;
  if (g.PANDEMIC == 0 && g.OilCrisis <= 0 && MortgageQuiet(g) && g.GDPRate > 1.5f && 3 * Rnd(g) > 1) {
    g.PANDEMIC = -3;
    g.Headline = "EASTERN EUROPE IN CHAOS, FAMINE, IN WAKE OF RUSSIA/UKRANIA WAR";
  }
}

bool Slump(GameState& g) {
  if (!From(g, 6) || g.MarketLevel < 0.85f) return false;
  g.MarketLevel *= 0.7f;
  ScaleAll(g, 0.94);
  return true;
}

void CrimeWave(GameState& g) {
  g.IndDemand(3) = ToInt64(g.IndDemand(3) * 1.15);
  g.IndDemand(62) = ToInt64(g.IndDemand(62) * 1.2);
  g.IDGRO(62) = ToInt16(g.IDGRO(62) + 3);
  g.Headline = Rnd(g) < 0.5 ? "U.S. crime wave benefits firms in Security Services industry."
                            : "U.S. carmakers benefit from wave of carjackings.";
}

bool BankVirus(GameState& g) {
  if (!From(g, 4)) return false;
  const int32_t b = kFirstBank + g.Quarter % 2;
  const double loss = 6 * g.MktValue(b);
  g.Cash(b) -= loss;
  g.XORD(b) -= ToInt64(loss);
  g.Headline = g.Sym(b) + " incurs huge losses from computer virus attack.";
  return true;
}

bool Asbestos(GameState& g) {
  if (!From(g, 3)) return false;
  const auto c = static_cast<int32_t>(g.rng.Range(181, 240));
  if (g.ST(c) == 1) {
    g.AsbestosCorp = -c;
    g.Headline = g.Sym(c) + " targeted in new asbestos liability litigation.";
  }
  return true;
}

// The Korean company hit hardest: the largest by value and working capital,
// provided that reaches 100.
int32_t KoreanLeader(const GameState& g) {
  int32_t best = 0;
  double most = 0;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.Country(n) != kKorea) continue;
    const double size = 3 * g.MktValue(n) + 0.2 * g.WorkingCapital(n);
    if (size >= 100 && size > most) {
      best = n;
      most = size;
    }
  }
  return best;
}

bool KoreanInvasion(GameState& g) {
  if (!Within(g, 2, 12)) return false;
  PostHeadline(g, "N. KOREA INVADES, OVERRUNS SOUTH KOREA, IN LIGHTNING ATTACK!");
  PostHeadline(g, "CHINA WARNS OF AID CUT-OFF, UNLESS N. KOREA WITHDRAWS TROOPS....");
  const int32_t c = KoreanLeader(g);
  if (c > 0) g.Headline = g.Sym(c) + " incurs massive losses, in N. Korean invasion of S. Korea";
  Crisis(g, kKorea);
  return true;
}

bool Pipelines(GameState& g) {
  if (!From(g, 3) || g.OilTarget < 1.22f || g.OilCrisis != 0) return false;
  g.OilTarget = static_cast<float>(g.OilTarget * (0.77 + 0.1 * Rnd(g)));
  g.OilPrice *= 0.94f;
  g.Headline = "OIL PRICE PLUNGES, AS NEW PIPELINES REDUCE IRAN THREAT";
  return true;
}

// While a pandemic runs the item is only news.
bool NewVirus(GameState& g) {
  if (g.PANDEMIC != 0) return true;
  if (!From(g, 3) || g.OilCrisisLevel != 0 || !MortgageQuiet(g) || g.GDPRate < 1.5f) return false;
  g.Headline = "NEW LETHAL VIRUS OUTBREAK IN WUHAN, BUT IT'S UNDER CONTROL";
  g.PANDEMIC = -2;
  ScaleAll(g, 0.992);
  g.GDPTarget -= 3;
  return true;
}

// A headline when the item's years have come.
bool HeadlineIf(GameState& g, bool years, const char* headline) {
  if (years) g.Headline = headline;
  return years;
}

// Tests item o.k and, when it passes, applies its changes and headline.
bool ItemPasses(GameState& g, Odd& o) {
  switch (o.k) {
    case 3: return HeadlineIf(g, Within(g, 5, 10), "Blizzard in Miami postpones global warming heresy trials");
    case 6: EasternWar(g); return true;
    case 11: return HeadlineIf(g, true, "Retail chains begin charging admission to shop in their stores");
    case 12: return Slump(g);
    case 13: CrimeWave(g); return true;
    case 15:
      if (!Within(g, 5, 12) || g.OilCrisis != -1) return false;
      o.text = NumText(g.Year - 1);
      g.Headline = "World population passes 8 billion mark, still growing.";
      return true;
    case 21: return g.Year >= 2031;
    case 22: return true;
    case 23: return BankVirus(g);
    case 24:
      if (!From(g, 4)) return false;
      Crisis(g, kUnitedKingdom);
      g.Headline = "BRITISH STOCKS PLUNGE, AFTER GAS ATTACK IN LONDON SUBWAY";
      return true;
    case 26: return HeadlineIf(g, From(g, 4), "Seattle residents stunned, blinded, by unexpected sunshine.");
    case 27: return Within(g, 5, 10);
    case 28: o.text = NumText(g.Year - 3); return From(g, 7);
    case 29:
      o.text = "Tessarine";
      return HeadlineIf(g, g.CurrencyCode == "SWI" && From(g, 19),
                        "Japanese authorities use harsh measures to quell stock market game cult");
    case 30: return Asbestos(g);
    case 31: return KoreanInvasion(g);
    case 32:
      if (!Within(g, 3, 13)) return false;
      g.Headline = "MILLIONS DEAD IN JAPAN FROM N. KOREAN NUCLEAR SNEAK ATTACK!";
      Crisis(g, kJapan);
      return true;
    case 33: return HeadlineIf(g, Within(g, 6, 9), "EXPERTS DISMISS MANHATTAN UFO SIGHTINGS AS 'MASS HYSTERIA'");
    case 34: o.text = g.Year == 2043 ? "298" : "286"; return g.Year == 2042 || g.Year == 2043;
    case 35: return Pipelines(g);
    case 36: return NewVirus(g);
    default: return From(g, 4);  // the items that are news only
  }
}

// Shows the item chosen and closes the latch, which items 30 and 35 leave
// open; the Korean wars keep their effect code and tighten money.
void Closing(GameState& g, ScenarioRun& s, const Odd& o) {
  if (g.ScenYears == 0) return PutBack(g, s);
  if (g.ScenYears == -1) return;
  FutureText(g, o.k, o.text);
  g.ScenYears = o.k == 30 || o.k == 35 ? 0 : -1;
  if (o.k == 31 || o.k == 32) {
    s.code = 92;
    s.line_count = -1;
    g.PrimeTarget = 9;
  }
}

}  // namespace

bool OddNewsScenarios(GameState& g, ScenarioRun& s) {
  if (s.n < kFirstOdd || s.n > kReopen) return false;
  if (s.n == kReopen) g.ScenYears = 0;
  Odd o;
  if (g.ScenYears == 0 && OneIn(g, 7)) {  // else nothing is chosen
    g.ScenYears = 1;
    o.k = s.n - kFirstOdd + 1;
    if (!ItemPasses(g, o)) g.ScenYears = 0;
  }
  Closing(g, s, o);
  return true;
}

}  // namespace tess
