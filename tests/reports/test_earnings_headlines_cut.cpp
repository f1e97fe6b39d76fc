// The earnings report's recent headlines when more name the company than
// the report has room for.
#include <gtest/gtest.h>

#include <string>

#include "reports/earnings_story.h"
#include "tests/reports/earnings_fixture.h"

namespace tess::testing::earnings_headlines_cut_test {
namespace {

class EarningsHeadlinesCutTest : public EarningsWorld {};

// All 60 kept headlines name ACME, the newest in the list's last element.
// A story that has reached line 40 leaves room for 44 of them: the newest
// 44, items 17 to 60, in the list's order, with the end marker on line 90.
TEST_F(EarningsHeadlinesCutTest, TheNewestHeadlinesAreKept) {
  for (int k = 1; k <= 60; ++k) g.Headlines(k) = "NEWS ITEM " + std::to_string(k) + " ON ACME.";
  EarningsStory s;
  s.entity = kCo;
  s.name = "ACME STEEL";
  s.position = 40;
  RecentHeadlines(g, s);
  EXPECT_EQ(s.lines(43), "   " + std::string(43, '-'));
  for (int32_t line = 44; line <= 87; ++line)
    EXPECT_EQ(s.lines(line), " - NEWS ITEM " + std::to_string(line - 27) + " ON ACME.") << line;
  EXPECT_EQ(s.lines(90), "@END");
}

}  // namespace
}  // namespace tess::testing::earnings_headlines_cut_test
