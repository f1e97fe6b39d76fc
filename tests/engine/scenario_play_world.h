// A running game for the new-year scenarios: the storyline world with a
// news-item file whose items echo their number and the words filled into
// them, and a helper that plays one scenario number as the draw does.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scenarios/scenario_blocks.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"
#include "tests/engine/echo_news.h"
#include "tests/engine/storyline_world.h"
#include "text/strings.h"

namespace tess::testing {

class ScenarioPlayWorld : public StorylineWorld {
 public:
  using TickTest::calls;
  ScenarioPlayWorld() {
    WriteEchoNewsFile(dir, "|@TEXTSTRING|@AMT|@CORP");
    hp.ui.OnEveryForm("FORM4", [this](platform::headless::FormDriver& f) {
      windows.push_back(f.Items(301));
      for (const std::string& line : windows.back())
        if (line.find("item ") != std::string::npos) items.push_back(line.substr(line.find("item ")));
      f.Close();
    });
    g.rng.Fix(3);
    g.Year = g.StartYear + 10;
    g.Quarter = 2;
    g.GDPRate = 3;
    g.PrimeTarget = 7;
    g.OilPrice = 1;
  }

  // Marks n used as the draw does, runs its block and the scenario's output.
  ScenarioRun Play(int32_t n) {
    g.ScenState(n) = g.ScenState(n) == 0 ? 9 : g.ScenState(n) + 1;
    ScenarioRun s;
    s.n = n;
    for (auto family : {MarketScenarios, EnergyScenarios, TradeWarScenario})
      if (family(g, s)) break;
    ShowScenarioNews(g, s);
    return s;
  }

  // The text filled into news item n when it was shown, "-" when it was not.
  std::string Text(int n) const { return Field(n, 2); }
  std::string Amount(int n) const { return Field(n, 3); }
  std::string CorpText(int n) const { return Field(n, 4); }
  bool Shown(int n) const { return Text(n) != "-"; }
  int ItemsShown() const { return static_cast<int>(items.size()); }

  // The series' history has risen `run` months in a row up to this month.
  void Rising(int32_t series, int32_t run) {
    constexpr long kNow = 30;
    g.SP_LAST(0, series) = kNow;
    for (long k = 0; k <= run; ++k) g.SP_LAST(kNow - k, series) = 100 + run - k;
    g.SP_LAST(kNow - run - 1, series) = 101;
  }

  // Forgets what earlier plays posted, showed and called.
  void Fresh() {
    Forget();
    items.clear();
    windows.clear();
    calls.calls.clear();
  }

  // Whether `h` was posted; the news list ends a headline without a
  // closing mark with a full stop.
  bool Told(const std::string& h) { return HeadlineListed(g, h) != 0; }
  std::string NewestTold() const { return Posted() ? Newest() : ""; }

  std::vector<std::vector<std::string>> windows;  // the lines of each report window

 private:
  std::string Field(int n, long k) const {
    for (const std::string& line : items)
      if (text::ParseField(line, "|", 1) == "item " + std::to_string(n)) return text::ParseField(line, "|", k);
    return "-";
  }
};

}  // namespace tess::testing
