// A company name that ends in its own period ("Holdfast Co.") is not
// followed by a second one in a headline, while an ellipsis stays whole.
#include <gtest/gtest.h>

#include "shell/play/headlines.h"
#include "tests/shell/clock_fixture.h"

namespace tess::testing::headline_periods_test {
namespace {

TEST(HeadlinePeriods, NamesEndingInAPeriodTakeNoSecondStop) {
  const struct {
    std::string raw, posted;
  } cases[] = {
      {"Ann buys 100 shares of Holdfast Co..", "Ann buys 100 shares of Holdfast Co."},
      {"Ann sells Holdfast Co.", "Ann sells Holdfast Co."},
      {"Holdfast Co.. and Acme Inc.. merge", "Holdfast Co. and Acme Inc. merge."},
      {"...Time progresses...", "...Time progresses..."},
  };
  for (const auto& c : cases) {
    ClockWorld w;
    w.StartGame();
    w.g.Headline = c.raw;
    AddNews(w.g, 0, 0);
    EXPECT_EQ(w.g.Headlines(60), c.posted) << c.raw;
  }
}

}  // namespace
}  // namespace tess::testing::headline_periods_test
