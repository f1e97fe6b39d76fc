// A running game for the storylines: the event world's calendar and
// company, a news-item file whose items each say their own number, and the
// news windows, notices and headlines they bring.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "tests/engine/echo_news.h"
#include "tests/engine/event_world.h"

namespace tess::testing {

class StorylineWorld : public EventWorld {
 public:
  using TickTest::errors;
  StorylineWorld() {
    WriteEchoNewsFile(dir, "");
    hp.ui.OnEveryForm("FORM4", [this](platform::headless::FormDriver& f) {
      for (const std::string& line : f.Items(301))
        if (line.find("item ") != std::string::npos) items.push_back(line.substr(line.find("item ")));
      f.Close();
    });
  }

  // The clock at second s of the current minute.
  void AtSecond(int s) { hp.clock.Set({2026, 1, 1, 9, 0, s, 0.0}); }

  const std::vector<std::string>& Notices() const { return hp.processes.Notices(); }
  bool ItemShown(int n) const {
    for (const std::string& s : items)
      if (s.rfind("item " + std::to_string(n), 0) == 0) return true;
    return false;
  }

  std::vector<std::string> items;  // "item N ..." of each news window shown
};

}  // namespace tess::testing
