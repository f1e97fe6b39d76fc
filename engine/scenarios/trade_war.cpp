// The trade war, told over several economic years: a soaring trade deficit,
// protests, tariffs, a global trade war, and in the end a trade pact or a
// depression followed by punitive taxes. Numbers 32 to 36 all lead into it;
// its stage S lives in ScenState(32): 0 not started (9 after a first draw of
// 32), 1..5 the stage reached, 6 closed (called off or a pact), 7 ended in
// a depression, which calls for the aftermath, number 37.
#include <algorithm>
#include <string>

#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "platform/clock.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kStage = 32;
constexpr int32_t kAftermath = 37;
constexpr int32_t kFirstStageItem = 54;  // stage k shows item 54 + k

// The two public figures quoted on the trade war; which one speaks depends
// on the month of the computer's calendar.
constexpr const char* kEvenMonthFigure = "Pendleford";
constexpr const char* kOddMonthFigure = "Marchetti";

int32_t& Stage(GameState& g) { return g.ScenState(kStage); }
bool NotStarted(GameState& g) { return Stage(g) == 0 || Stage(g) == 9; }

// The start test, the freeing of the other entry numbers and the chance that
// the storyline is called off. False when nothing is told this year.
bool Advances(GameState& g, ScenarioRun& s) {
  if (NotStarted(g) && (g.GDPRate < 2 || g.GDPRate > 5.2)) {
    Stage(g) = 0;
    return false;
  }
  if (s.n > kStage && Stage(g) < 6) g.ScenState(s.n) = 0;
  if (NotStarted(g)) Stage(g) = 4 * Rnd(g) < 3 ? 6 : 0;
  return Stage(g) <= 5;
}

struct StageNews {
  const char* headline;
  int32_t code;
};

// Stage k = 6 is the depression ending of stage 5.
StageNews Told(GameState& g, int32_t k, std::string& text) {
  switch (k) {
    case 1:
      g.GDPTarget = static_cast<float>(3 + Rnd(g));
      text = text::Trim(text::Using("##.0", g.GDPTarget));
      if (g.GDPRate < 3) g.GDPRate += 0.5f;
      if (g.GDPRate > 4) g.GDPRate -= 0.6f;
      return {"U.S. TRADE DEFICIT SOARS!", 11};
    case 2:
      return {"MOBS PROTEST FLOOD OF IMPORTS INTO U.S., DEMAND ACTION", 46};
    case 3:
      return {"U.S. ENACTS TRADE TARIFFS ON ALL IMPORTS!", 27};
    case 4:
      return {"GLOBAL TRADE WAR ERUPTS!", 77};
    case 5:
      Stage(g) = 6;
      return {"STOCKS ROCKET UPWARD, ON NEWS OF TRADE PACT!", 71};
    default:
      Stage(g) = 7;
      return {"DEPRESSION! TRADE WAR LAYING WASTE TO WORLD ECONOMIES.", 87};
  }
}

void TellStage(GameState& g, ScenarioRun& s) {
  s.line_count = -1;
  if (s.n > kStage) ++Stage(g);
  if (Stage(g) == 0) Stage(g) = 1;
  int32_t k = std::min(Stage(g), 5);
  const bool settled = g.Quarter == 4 && k >= 3;
  if (settled) k = 5;
  if (k == 5 && !settled && 3 * Rnd(g) >= 1) k = 6;
  std::string text = g.clock().Now().month % 2 == 1 ? kOddMonthFigure : kEvenMonthFigure;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  const StageNews news = Told(g, k, text);
  s.code = news.code;
  FutureText(g, kFirstStageItem + k, text);
  g.Headline = news.headline;
  AddNews(g, 0, 0);
}

// The depression's aftermath: tight money and punitive taxes.
void Aftermath(GameState& g, ScenarioRun& s) {
  if (Stage(g) == 6) return;
  if (Stage(g) != 7) return PutBack(g, s);
  s.line_count = -1;
  s.code = 92;
  if (g.CorpTaxRate < 55) {
    g.CorpTaxRate = 55;
    g.IndivTaxRate = 40;
  }
  FutureText(g, 61, "");
}

}  // namespace

bool TradeWarScenario(GameState& g, ScenarioRun& s) {
  if (s.n < kStage || s.n > kAftermath) return false;
  if (s.n == kAftermath) {
    Aftermath(g, s);
  } else if (Advances(g, s)) {
    TellStage(g, s);
  }
  return true;
}

}  // namespace tess
