// The errors a test's game states report, checked when the test ends: every
// report the test did not expect fails it, with the routine, the error number
// and the diagnostic, and so does an expected error that never came. A test
// that provokes an error on purpose says so with Expect before it checks what
// was reported.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/errors.h"
#include "shell/game_state.h"

namespace tess::testing {

class ErrorLog {
 public:
  static constexpr int kAnyNumber = -1;

  ErrorLog() = default;
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  ~ErrorLog() { Check(); }

  // Makes this log the reporter of `g`. The log must outlive what `g` runs.
  void Watch(GameState& g) {
    g.report_error = [this](GameState&, const ErrorReport& r) { reports_.push_back(r); };
  }

  // Lets `times` reports of `routine` through (of error `number`, or of any
  // number), and fails the test unless exactly that many come.
  void Expect(const std::string& routine, int number = kAnyNumber, int times = 1) {
    expected_.push_back({routine, number, times, true});
  }

  // Lets any number of reports of `routine` (of error `number`) through,
  // none included: for a report that a run may or may not reach.
  void Allow(const std::string& routine, int number = kAnyNumber) {
    expected_.push_back({routine, number, 1, false});
  }

  // Fails the test for what arrived unexpected or was expected and did not
  // come, then starts over with no reports and no expectations.
  void Check() {
    for (const auto& r : reports_)
      if (!Consume(r))
        ADD_FAILURE() << "unexpected error report: " << r.routine << " error " << r.number << " \""
                      << r.diagnostic << "\" (entity " << r.entity << ")";
    for (const auto& e : expected_)
      if (e.required && e.times > 0)
        ADD_FAILURE() << "expected error report missing: " << e.routine << " error "
                      << (e.number == kAnyNumber ? std::string("(any)") : std::to_string(e.number))
                      << ", " << e.times << " more time(s) than reported";
    reports_.clear();
    expected_.clear();
  }

  // The reports so far, oldest first.
  const std::vector<ErrorReport>& reports() const { return reports_; }
  std::size_t size() const { return reports_.size(); }
  bool empty() const { return reports_.empty(); }
  const ErrorReport& operator[](std::size_t i) const { return reports_.at(i); }
  const ErrorReport& front() const { return reports_.at(0); }
  const ErrorReport& back() const { return reports_.at(reports_.size() - 1); }
  auto begin() const { return reports_.begin(); }
  auto end() const { return reports_.end(); }

 private:
  struct Expectation {
    std::string routine;
    int number;
    int times;
    bool required;  // false: any number of times, none included
  };

  bool Consume(const ErrorReport& r) {
    for (auto& e : expected_)
      if (e.times > 0 && e.routine == r.routine && (e.number == kAnyNumber || e.number == r.number)) {
        if (e.required) --e.times;
        return true;
      }
    return false;
  }

  std::vector<ErrorReport> reports_;
  std::vector<Expectation> expected_;
};

}  // namespace tess::testing
