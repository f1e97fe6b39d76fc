/*
 * Checks that a management change moves a company's quality code and, for an operating company
 * whose summary record is long enough, adds the same delta to field 30 of that record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/news/events.h"
#include "engine/tick/corp_summary.h"
#include "tests/engine/tick_fixture.h"
#include "text/strings.h"

namespace tess::testing::change_mgmt_test {
namespace {

class ChangeMgmtTest : public TickTest {};

// Each field holds its own index except field 30, and the closing bar makes one more, empty part,
// so 29 fields count as 30 parts.
std::string Record(int fields, const std::string& f30) {
  std::string r;
  for (int i = 1; i <= fields; ++i) r += (i == 30 ? f30 : std::to_string(i)) + "|";
  return r;
}

TEST_F(ChangeMgmtTest, OperatingCompanyRecordsTheChangeInItsSummary) {
  const struct {
    int32_t n, industry, delta;
    // Compared as text, so the single decimal counts: 5.0 + 12 must read "17.0".
    std::string record, mgmt_field;
    int32_t mgmt;
  } cases[] = {
      {500, 5, 12, Record(41, "5.0"), "17.0", 2},
      {500, 5, -7, Record(41, "2.5"), "-4.5", -17},
      {500, 5, 12, Record(30, "5.0"), "17.0", 2},  // 30 fields and the closing bar: 31 parts
      {500, 5, 12, Record(29, "5.0"), "", 2},       // 30 parts: the record stays
      {50, 1, 12, Record(41, "5.0"), "5.0", 2},   // a bank: only its code moves
      {100, 2, 12, Record(41, "5.0"), "5.0", 2},  // an insurer likewise
      {1500, 70, -3, Record(41, "5.0"), "5.0", -13},  // and a holding company
      {500, 5, 0, Record(41, "5.0"), "5.0", -10},
      {8, 0, 12, Record(41, "5.0"), "5.0", -10},  // not a corporation
  };
  for (const auto& c : cases) {
    // Cases share one game state and reuse company 500, so each resets all three inputs.
    g.IndNum(c.n) = c.industry;
    g.MgmtQuality(c.n) = -10;
    SetSummary(g, c.n, c.record);
    ChangeMgmt(g, c.n, c.delta);
    EXPECT_EQ(g.MgmtQuality(c.n), c.mgmt) << c.n << " " << c.delta;
    EXPECT_EQ(text::ParseField(g.CorpSummary(c.n), "|", 30), c.mgmt_field);
    // Rewriting field 30 must neither add nor drop a bar.
    EXPECT_EQ(text::ParseCount(g.CorpSummary(c.n), "|"), text::ParseCount(c.record, "|"));
  }
}

}  // namespace
}  // namespace tess::testing::change_mgmt_test
