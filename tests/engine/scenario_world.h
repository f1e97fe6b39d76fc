// A running game for the new-year scenarios: the event world's calendar and
// company, a news-item file whose items say their number, the text they were
// given and the remark and company of the tags, and every report window
// shown. A scenario is drawn through the real draw with every other number
// used up.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scenarios/scenarios.h"
#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "tests/engine/echo_news.h"
#include "tests/engine/event_world.h"

namespace tess::testing {

class ScenarioWorld : public EventWorld {
 public:
  using TickTest::errors;
  ScenarioWorld() {
    WriteEchoNewsFile(dir, " [@TEXTSTRING] {@HUMOR} <@CORP>");
    hp.ui.OnEveryForm("FORM4", [this](platform::headless::FormDriver& f) {
      windows.push_back(f.Items(301));
      f.Close();
    });
    g.rng.Fix(11);
    g.SharesTaxCountry = -1;  // nothing forces the shares tax
    g.COCNT = 600;
    g.ExchRate = 1;
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    g.UnitLetter = "M";
  }

  // Draws scenario n, which starts in `state` (0..4) while every other
  // number is used up; returns the effect code.
  int32_t Draw(int32_t n, int32_t state = 0) {
    Only(n, state);
    return NewYrScen(g);
  }
  void Only(int32_t n, int32_t state = 0) {
    for (int32_t k = 1; k <= 103; ++k) g.ScenState(k) = k == n ? state : 9;
  }

  // The line "item N [text] {remark} <company>" of a news window, or "".
  std::string Item(int n) const {
    const std::string head = "item " + std::to_string(n) + " ";
    for (const auto& lines : windows)
      for (const std::string& line : lines)
        if (line.find(head) != std::string::npos) return line.substr(line.find(head));
    return "";
  }
  bool ItemShown(int n) const { return !Item(n).empty(); }
  bool AnyItem() const {
    for (const auto& lines : windows)
      for (const std::string& line : lines)
        if (line.find("item ") != std::string::npos) return true;
    return false;
  }
  // Whether a headline was posted, anywhere in the list.
  bool Listed(const std::string& headline) const {
    const auto all = AllPosted();
    return std::find(all.begin(), all.end(), headline) != all.end();
  }
  // A company of the country, worth `value`.
  void CountryCorp(int32_t n, int32_t industry, int32_t country, double value = 10) {
    Corp(n, industry, "C" + std::to_string(n), value);
    g.Country(n) = country;
    g.Cash(n) = 1000;
  }

  std::vector<std::vector<std::string>> windows;  // the lines of each report window
};

}  // namespace tess::testing
