// The technology or biotechnology bubble: over about five years demand
// growth in the bubble industries runs far above normal, the bubble bursts,
// demand collapses and the industries slowly recover, while their labour
// market swings from shortage to layoffs.
#include <string>
#include <vector>

#include "engine/news/news.h"
#include "engine/scenarios/storylines.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Below this COCNT a call does labour news, and beyond that only a state of exactly 100 goes on to
// the main step; from it on, every running stage does.
constexpr int32_t kSecondBubbleTick = 1400;

struct Bubble {
  int32_t stage = 0;  // 100..120
  bool biotech = false;
  std::string kind;   // "Tech" or "Biotech"
  std::string lower;  // "tech" or "biotech"
};

// The result is a snapshot: later changes to ScenarioState do not reach it, so one call works with
// one stage throughout.
Bubble ReadBubble(const GameState& g) {
  Bubble b;
  b.biotech = g.ScenarioState >= 200;
  // Biotech states sit 100 above the tech ones, so 205 and 105 both give stage 105 and share the
  // stage tables.
  b.stage = b.biotech ? g.ScenarioState - 100 : g.ScenarioState;
  b.kind = b.biotech ? "Biotech" : "Tech";
  b.lower = text::LCase(b.kind);
  return b;
}

const std::vector<int32_t>& BubbleIndustries(const Bubble& b) {
  static const std::vector<int32_t> kBiotech = {4, 21};
  static const std::vector<int32_t> kTech = {10, 24, 26, 30, 35, 37, 39, 40, 61};
  return b.biotech ? kBiotech : kTech;
}

bool PopupsAllowed(const GameState& g) { return g.SuppressPopupSetting == 0; }

void ShowHeadline(GameState& g) {
  std::string text = g.Headline;
  ShowMesg(g, text);
}

// ---- Labour headlines ----

std::string LaborHeadline(const Bubble& b) {
  switch (b.stage) {
    case 105: return b.kind + " firms raising pay levels, due to drastic worker shortage";
    case 107: return b.kind + " companies cut back on First-Class air travel, other fringes";
    case 108: return b.kind + " workers: No more free massages, personal trainers at work";
    case 109: return b.kind + " employees: Can now only take paid days off on national holidays";
    case 110: return b.kind + " firms, reeling, cut out the free Alpenquell water and Copperpot lattes for staff";
    case 111: return b.kind + " worker layoffs grow; no more free beer, parties on Fridays";
    case 112: return b.kind + " firms lay off thousands of unneeded workers, as profits sink";
    case 113: return b.kind + " sector continues to suffer in aftermath of 'bubble.'";
    case 117: return b.kind + " companies finally beginning to show signs of making comeback";
    default: return "";
  }
}

// Stages without a labour headline leave g.Headline, the news and LastLaborStage untouched.
void LaborNews(GameState& g, const Bubble& b) {
  // BubbleItemShown keeps this item from repeating while the state stays at stage 102 over several
  // calls.
  if (b.stage == 102 && g.BubbleItemShown == 0) {
    FutureText(g, b.biotech ? 490 : 491, "");
    g.BubbleItemShown = 1;
  }
  const std::string h = LaborHeadline(b);
  if (h.empty()) return;
  g.Headline = h;
  // The popup has one chance in three, and none once LastLaborStage holds this stage. The random
  // number is drawn only if the first two tests pass, so reordering them would shift later draws.
  if (PopupsAllowed(g) && b.stage != g.LastLaborStage && g.rng.Rnd() * 3 < 1) ShowHeadline(g);
  AddNews(g, 0, 0);
  g.LastLaborStage = b.stage;
}

// ---- The main step ----

int32_t Whole(double v) { return text::CInt(v); }

int32_t StageGrowth(GameState& g, int32_t s) {
  // Drawn before the switch, so stage 110 and the default use up a random number too.
  const double r = g.rng.Rnd();
  switch (s) {
    case 100: return Whole(25 + 10 * r);
    case 101: return Whole(30 + 10 * r);
    case 102: return Whole(34 + 10 * r);
    case 103: return Whole(38 + 10 * r);
    case 104: return Whole(42 + 8 * r);
    case 105: return Whole(45 + 6 * r);
    case 106: return Whole(25 + 10 * r);
    case 107: return Whole(8 * r);
    case 108:
    case 109: return Whole(-20 + 10 * r);
    case 110: return -5;
    // Recovery climbs by one point a stage, from 3 at stage 111 to 12 at stage 120.
    default: return s - 108;
  }
}

std::string StageHeadline(GameState& g, const Bubble& b) {
  const std::string& k = b.kind;
  const std::string& l = b.lower;
  switch (b.stage) {
    case 101: return "Respected Wall St. analyst wary, sees signs of " + l + " stock bubble";
    case 102:
      return std::string(g.rng.Rnd() * 3 < 1 ? "Economists discount fears of" : "Fed chairman warns of") +
             " growing bubble in " + l + " industries.";
    case 103:
      return g.rng.Rnd() * 5 > 3 ? "Experts say " + l + " stocks can only go up from here."
                                 : k + " stocks continue to soar, as boom continues.";
    case 104:
      return g.rng.Rnd() * 2 > 1 ? k + " stocks still undervalued, according to analysts."
                                 : k + " boom is overextended, says leading investment guru.";
    case 105:
      return b.biotech ? "Biotech Bubble shows no signs of bursting, say experts."
                       : "Productivity gains are spurring rapid growth in tech industries.";
    case 106:
      return g.rng.Rnd() * 3 < 1 ? "Money managers project slowing growth in " + l + " industries."
                                 : "Analysts expect growth rates to accelerate in " + l + " industries.";
    case 107:
      return g.rng.Rnd() * 3 > 2 ? "Analysts see explosive growth resuming in " + l + " sector."
                                 : "Serious excess capacity seen developing in " + l + " sector.";
    case 118: return "Some analysts see value in the ashes of the " + l + " collapse.";
    default: return "";
  }
}

void MoveIndustry(GameState& g, const Bubble& b, int32_t i, int32_t growth) {
  const int32_t s = b.stage;
  // Growth is below zero only in stages 108 to 110; the last line of this function takes over
  // IDGRO from 111, so the two never compete.
  if (growth < 0) g.IDGRO(i) = ToInt16(Whole((b.biotech ? 8 : 7) * g.rng.Rnd()));
  // The target scatters up to 4 points around the shared growth figure, so the industries differ.
  g.TARG(i) = ToInt16(Whole(growth - 4 + 8 * g.rng.Rnd()));
  // Growth catches up in steps of 10 while it is under 60 % of the stage's figure: with 50, a
  // value of 29 becomes 39 and one of 30 stays.
  if (growth > 25 && 0.6 * growth > g.IndGrowth(i)) g.IndGrowth(i) = ToInt16(g.IndGrowth(i) + 10);
  // Passing through both stages leaves about 72 % of demand (0.85 * 0.85).
  if (s == 108 || s == 109) g.IndDemand(i) = ToInt64(0.85 * static_cast<double>(g.IndDemand(i)));
  if (s > 110) g.IDGRO(i) = ToInt16(Whole(growth - 2 + 4 * g.rng.Rnd()));
}

void MainStep(GameState& g, const Bubble& b, int32_t& ind) {
  const int32_t s = b.stage;
  const int32_t growth = StageGrowth(g, s);
  std::string h = StageHeadline(g, b);
  // From stage 104 a third of the headlines are dropped; the number is drawn even when there is no
  // headline.
  if (s >= 104 && g.rng.Rnd() * 3 > 2) h.clear();
  if (s <= 106 && g.GDPTarget < 4.5f) g.GDPTarget += 1;
  if (!h.empty()) {
    g.Headline = h;
    if (PopupsAllowed(g)) ShowHeadline(g);
    AddNews(g, 0, 0);
  }
  for (const int32_t i : BubbleIndustries(b)) {
    // Noted before the move, so that an error notice names the industry in progress.
    ind = i;
    MoveIndustry(g, b, i, growth);
  }
  g.ScenarioState += 1;
  // One time in six a stage below 113 leaps six ahead in all: 103 goes to 109, and 107 to 113,
  // past both demand cuts. The limit keeps the leap from passing 118.
  if (g.rng.Rnd() * 6 < 1 && s < 113) g.ScenarioState += 5;
  g.PhaseCount -= 2;
  // Must follow the advance, which it overwrites; -1 is below 100, so later calls do nothing.
  if (s >= 120) g.ScenarioState = -1;
}

void BubbleBody(GameState& g, int32_t& ind) {
  if (g.ScenarioState < 100) return;
  const Bubble b = ReadBubble(g);
  if (g.COCNT < kSecondBubbleTick) {
    LaborNews(g, b);
    // Biotech recovers faster: in stages 112 to 117 these earlier calls also advance the state,
    // without moving the industries.
    if (g.ScenarioState >= 212 && g.ScenarioState <= 217) g.ScenarioState += 1;
    if (g.ScenarioState != 100) return;
  }
  MainStep(g, b, ind);
}

}  // namespace

void BubbleChange(GameState& g) {
  // Declared outside both lambdas and captured by reference, so the notice can read how far the
  // body got; 0 means no industry had been reached.
  int32_t ind = 0;  // the industry being moved, for the error notice
  Trap(g, "BubbleChange", [&] { BubbleBody(g, ind); }, [&ind] { return "  N1 (Ind.#) = " + text::Str(ind); });
}

}  // namespace tess
