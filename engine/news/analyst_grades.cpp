// Expectations that move without money: the management of young companies
// that spend little wears down, and the analysts run a grading wave over one
// industry at a time (the stock valuation reads the wave's industry and
// stage).
#include <string>

#include "core/industry_codes.h"
#include "engine/news/estimates.h"
#include "platform/clock.h"
#include "shell/play/headlines.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kWaveStart = 80;
constexpr int32_t kWaveEnd = 76;  // a stage below this lets a new wave start

int16_t DrawPeak(const GameState& g) { return static_cast<int16_t>(2 * (80 + g.Seed % 51)); }

void EndWave(GameState& g) {
  g.BubbleInd = 0;
  g.BubbleStage = 0;
}

std::string WaveIndustry(const GameState& g) { return text::LCase(g.IndName(g.BubbleInd)); }

void Post(GameState& g, const std::string& text) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = text;
  AddNews(g, 0, 0);
}

// The storylines that stop the analysts: a multi-year scenario, or a
// shrinking economy in the oil or mortgage crisis (which also ends a wave).
bool Stopped(GameState& g) {
  if (g.ScenarioState > 0) return true;
  if (g.GDPRate < 0.2 && (g.OilCrisis == 1 || g.SubprimeStage > 0)) {
    EndWave(g);
    return true;
  }
  return false;
}

bool Gradable(const GameState& g, int32_t i) {
  return !(i > 2 && g.TARG(i) < 3) && !g.GradedInds.test(static_cast<size_t>(i));
}

void StartWave(GameState& g) {
  EndWave(g);
  for (int draw = 0; draw < 20; ++draw) {
    const auto i = static_cast<int32_t>(g.rng.Range(1, 69));
    if (!Gradable(g, i)) continue;
    g.BubbleInd = i;
    g.GradedInds.set(static_cast<size_t>(i));
    g.BubbleStage = kWaveStart;
    g.GradePeak = DrawPeak(g);
    if (g.clock().Now().second % 10 == 7)
      Post(g, std::string("Top stock analyst ") + (g.GradePeak > 190 ? "down" : "up") + "grades " +
                  WaveIndustry(g) + " industry");
    return;
  }
}

void ScaleDemand(GameState& g, double f) {
  if (g.BubbleInd > 2) g.IndDemand(g.BubbleInd) = ToInt64(f * static_cast<double>(g.IndDemand(g.BubbleInd)));
}

// A rising wave climbs 6 a call, then 2 from 140; past its peak the odd
// stage falls by 10, then by 2 below 105.
void StepStage(GameState& g) {
  int32_t& s = g.BubbleStage;
  if (s % 2 == 0) s += s < 140 ? 6 : 2;
  else s -= s < 105 ? 2 : 10;
}

void RunWave(GameState& g) {
  if (g.GradePeak < g.BubbleStage) {
    g.BubbleStage -= 3;
    ScaleDemand(g, 0.95);
    return;
  }
  if (g.BubbleStage == 200 || g.BubbleStage == 201) {
    Post(g, "Analysts say " + WaveIndustry(g) + " stocks are " +
                (g.clock().Now().second <= 20 ? "over" : "under") + "valued");
    if (g.BubbleStage == 200) ScaleDemand(g, 1.05);
  }
  StepStage(g);
}

void Grade(GameState& g) {
  if (Stopped(g)) return;
  if (g.GradePeak == 0) {
    g.GradePeak = DrawPeak(g);
    g.BubbleStage = 0;
  }
  if (g.Seed % 100 == 97 && g.BubbleInd > 2 && g.IndGrowth(g.BubbleInd) < -3) g.BubbleInd = 0;
  if (g.GDPRate < -1) return EndWave(g);
  if (g.BubbleInd == 0 || g.BubbleStage < kWaveEnd) return StartWave(g);
  RunWave(g);
}

}  // namespace

void MgmtDrift(GameState& g) {
  const int32_t n = g.COCNT;
  if (n < kFirstCorp || n > kMaxEntity || g.ST(n) != 1 || g.IndNum(n) > kUtilityIndustry) return;
  if (n % 4 != g.Quarter || g.PL4(n) != 0) return;
  const int32_t d = 1 + (g.PL2(n) == 0 && g.Difficulty > 1 ? 1 : 0) + (g.PL1(n) == 0 ? 1 : 0);
  if (g.SpendRate(n) < g.rng.Range(0, 10) + 4) g.MgmtQuality(n) -= d;
}

void AnalystGrades(GameState& g) {
  Trap(g, "AnalystGrades", [&] { Grade(g); });
}

}  // namespace tess
