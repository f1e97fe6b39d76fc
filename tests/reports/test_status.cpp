#include "engine/tick/corp_summary.h"
#include "reports/status.h"

#include <algorithm>
#include <string>

#include "libs/marrowby/remarks.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing::status_test {
namespace {

class StatusTest : public ReportWorld {
 protected:
  StatusTest() {
    g.NumPlayers = 3;
    g.CorpName(2) = "Bo Brant";
    Company(300, 5, "Zinc Works", 10, 10, 5);
    Company(400, 5, "Acme Holdings", 10, 10, 5);
  }
  // The newest notice, or "" when none was shown.
  std::string Shown() const {
    const auto& n = hp.processes.Notices();
    return n.empty() ? "" : n.back();
  }
  // Shows the status of n and returns what was shown ("" for nothing).
  std::string StatusOf(int32_t n) {
    const size_t before = hp.processes.Notices().size();
    Status2Mesg(g, n);
    return hp.processes.Notices().size() == before ? "" : Shown();
  }
};

TEST_F(StatusTest, AGoneEntityIsToldInOneSentence) {
  const struct {
    int32_t n;
    const char* record;
    const char* sentence;
  } cases[] = {
      {300, "400", "Zinc Works has been liquidated into Acme Holdings and no longer exists."},
      {300, " 400.2", "Zinc Works has been liquidated into Acme Holdings and no longer exists."},
      {300, "", "Zinc Works has been liquidated, and no longer exists."},
      {300, "BKRUP", "Zinc Works has gone broke, and no longer exists."},
      // A successor that is no company: a player, a market series.
      {300, "7", "Zinc Works has been liquidated, and no longer exists."},
      {300, "10.4", "Zinc Works has been liquidated, and no longer exists."},
      {300, "1601", "Zinc Works has been liquidated, and no longer exists."},
      {300, "BKRUPT", "Zinc Works has been liquidated, and no longer exists."},
  };
  for (const auto& c : cases) {
    g.ST(300) = 2;
    SetSummary(g, 300, c.record);
    EXPECT_EQ(StatusOf(300), c.sentence) << "record \"" << c.record << "\"";
  }
}

TEST_F(StatusTest, AnActiveEntityOrAFreeSlotShowsNothing) {
  for (const int32_t status : {1, 0}) {
    g.ST(300) = status;
    SetSummary(g, 300, "BKRUP");
    Status2Mesg(g, 300);
  }
  EXPECT_TRUE(hp.processes.Notices().empty());
}

// A broke player gets a remark of the remarks library, kept in HumorText
// for the news items; a broke company never does.
TEST_F(StatusTest, ABrokePlayerGetsARemark) {
  g.ST(2) = 2;
  SetSummary(g, 2, "BKRUP");
  Status2Mesg(g, 2);
  const std::string remark = g.HumorText;
  EXPECT_NE(std::find(marrowby::kRemarkTable.begin(), marrowby::kRemarkTable.end(), remark),
            marrowby::kRemarkTable.end())
      << remark;
  EXPECT_EQ(Shown(), "Bo Brant has gone broke, and " + remark + ".");

  g.HumorText = "kept";
  g.ST(300) = 2;
  SetSummary(g, 300, "BKRUP");
  Status2Mesg(g, 300);
  EXPECT_EQ(g.HumorText, "kept");
}

TEST_F(StatusTest, AnEmptyRemarkGivesTheFixedOne) {
  for (auto source : {+[](int32_t) -> const char* { return ""; }, +[](int32_t) -> const char* { return nullptr; }}) {
    g.RemarksSource = source;
    g.ST(2) = 2;
    SetSummary(g, 2, "BKRUP");
    EXPECT_EQ(StatusOf(2), "Bo Brant has gone broke, and has fled the country, hiding from creditors.");
  }
}

// Seats above the number of players are not players' seats any more.
TEST_F(StatusTest, ABankruptSeatBeyondThePlayersGetsNoRemark) {
  g.NumPlayers = 1;
  g.ST(2) = 2;
  SetSummary(g, 2, "BKRUP");
  Status2Mesg(g, 2);
  EXPECT_EQ(Shown(), "Bo Brant has gone broke, and no longer exists.");
}

}  // namespace
}  // namespace tess::testing::status_test
