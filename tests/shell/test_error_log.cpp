// The tests' error log: a report nobody expected fails the test, an expected
// one passes, and an expected one that never came fails too.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "tests/support/error_log.h"

namespace tess::testing::error_log_test {
namespace {

struct Report {
  std::string routine;
  int number;
};

struct Case {
  std::string name;
  std::vector<Report> reported;
  std::vector<Report> expected;      // each once
  std::vector<std::string> failures;  // a part of each failure's text, in order
};

// The failures `check` adds to the test, as their texts.
template <typename F>
std::vector<std::string> FailuresOf(F check) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter capture(&results);
    check();
  }
  std::vector<std::string> texts;
  for (int i = 0; i < results.size(); ++i) texts.push_back(results.GetTestPartResult(i).message());
  return texts;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ErrorLog, FailsOnEveryReportNotExpectedAndEveryExpectationNotMet) {
  const Case cases[] = {
      {"nothing reported", {}, {}, {}},
      {"an unexpected report", {{"StockPrice", 9}}, {}, {"unexpected error report: StockPrice error 9 \"d\""}},
      {"an expected report", {{"StockPrice", 9}}, {{"StockPrice", 9}}, {}},
      {"any number expected", {{"StockPrice", 151}}, {{"StockPrice", ErrorLog::kAnyNumber}}, {}},
      {"another number",
       {{"StockPrice", 151}},
       {{"StockPrice", 9}},
       {"unexpected error report: StockPrice error 151", "expected error report missing: StockPrice error 9"}},
      {"another routine",
       {{"UpdateAll", 9}},
       {{"StockPrice", 9}},
       {"unexpected error report: UpdateAll error 9", "expected error report missing: StockPrice error 9"}},
      {"expected, never came", {}, {{"StockPrice", 9}}, {"expected error report missing: StockPrice error 9"}},
      {"one more than expected",
       {{"StockPrice", 9}, {"StockPrice", 9}},
       {{"StockPrice", 9}},
       {"unexpected error report: StockPrice error 9"}},
      {"two expected, two came", {{"StockPrice", 9}, {"StockPrice", 9}}, {{"StockPrice", 9}, {"StockPrice", 9}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorLog log;
    for (const auto& e : c.expected) log.Expect(e.routine, e.number);
    for (const auto& r : c.reported) {
      platform::headless::TempFolder dir;
      platform::headless::HeadlessPlatform hp(dir.path());
      auto g = MakeGameState(hp.platform);
      log.Watch(*g);
      g->report_error(*g, {r.number, r.routine, "d", 0});
    }
    const auto failures = FailuresOf([&] { log.Check(); });
    ASSERT_EQ(failures.size(), c.failures.size()) << ::testing::PrintToString(failures);
    for (std::size_t i = 0; i < failures.size(); ++i)
      EXPECT_TRUE(Contains(failures[i], c.failures[i])) << failures[i];
  }
}

// A trapped routine's error reaches the log, and the log checks itself when
// it goes out of scope, so a fixture that holds one needs no teardown.
TEST(ErrorLog, ATrappedErrorFailsTheTestWhenTheLogEnds) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto g = MakeGameState(hp.platform);
  EXPECT_NONFATAL_FAILURE(
      {
        ErrorLog log;
        log.Watch(*g);
        Table<int> t(1, 3);
        Trap(*g, "ShowGameDate", [&] { t(4) = 1; }, [] { return "x"; }, [] { return 12; });
        EXPECT_EQ(log.size(), 1u);
      },
      "unexpected error report: ShowGameDate error 9 \"x\" (entity 12)");
}

// Checking starts over: what was expected before does not let a later report
// through.
TEST(ErrorLog, ACheckStartsOver) {
  ErrorLog log;
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto g = MakeGameState(hp.platform);
  log.Watch(*g);
  log.Expect("StockPrice", 9, 2);
  g->report_error(*g, {9, "StockPrice", "", 0});
  g->report_error(*g, {9, "StockPrice", "", 0});
  log.Check();
  EXPECT_TRUE(log.empty());
  g->report_error(*g, {9, "StockPrice", "", 0});
  EXPECT_NONFATAL_FAILURE(log.Check(), "unexpected error report: StockPrice error 9");
}

}  // namespace
}  // namespace tess::testing::error_log_test
