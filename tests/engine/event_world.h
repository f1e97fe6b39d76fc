// A running game for the random event draw: one operating company of a
// chosen industry as the candidate, amounts in dollar millions, the clock at
// 9:00:37 (so a finished event starts a cool-down of 57 ticks), and helpers
// to run a chosen event number and read what was posted.
#pragma once

#include <string>
#include <vector>

#include "core/industry_codes.h"
#include "engine/news/event_draw.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing {

// Public, so that a test can make worlds of its own beside its fixture.
class EventWorld : public TickTest {
 public:
  static constexpr int32_t kCand = 500;
  void TestBody() override {}
  using TickTest::Corp;
  using TickTest::g;
  using TickTest::hp;
  using TickTest::Seat;

  EventWorld() {
    hp.clock.Set({2026, 1, 1, 9, 0, 37, 0.0});
    g.MillionWord = "m";
    g.Difficulty = 2;
    g.Year = g.StartYear + 6;
    g.GDPRate = 3;
    Candidate(5);
  }

  // The candidate, a company "Acme Corp (ACME)" of the industry, worth 10.
  void Candidate(int32_t industry, double value = 10) {
    Corp(kCand, industry, "ACME", value);
    g.CorpName(kCand) = "Acme Corp";
    g.Owner(kCand) = kCand;
    g.WorkingCapital(kCand) = 1000;
    g.Cash(kCand) = 5000;
  }

  void Draw(int32_t x) { EventDraw(g, kCand, x); }

  // The newest headline, and whether anything was posted since the last
  // call of Forget.
  const std::string& Newest() const { return g.Headlines(60); }
  bool Posted() const { return !g.Headlines(60).empty(); }
  void Forget() {
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
  std::vector<std::string> AllPosted() const {
    std::vector<std::string> out;
    for (int i = 1; i <= 60; ++i)
      if (!g.Headlines(i).empty()) out.push_back(g.Headlines(i));
    return out;
  }
};

inline bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace tess::testing
