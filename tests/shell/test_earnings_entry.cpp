// The earnings and research reports asked for without a company: the player
// picks one in the symbol entry while a little time passes, then reads its
// report.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reports/earnings.h"
#include "reports/research.h"
#include "selection_fixture.h"
#include "shell/play/symbol_box.h"
#include "tests/market/report_capture.h"

namespace tess::testing::earnings_entry_test {
namespace {

using platform::headless::FormDriver;

struct EntryWorld : SelectionWorld {
  EntryWorld() {
    IndexMember();
    g.TickerSpeed = 50;
    g.TickerText = std::string(200, 'x');
  }
};

struct Asked {
  std::function<void(GameState&)> open;
  const char* notice;
  const char* caption;
  const char* line;  // a line of the report, by its number
  size_t at;
};

const Asked kReports[] = {
    {[](GameState& g) { EarnReport(g, 1); },
     "A corporate Earnings Report is only available for a corporation you have selected. "
     "Please select the company for which you see an earnings report.",
     "           === LATEST EARNINGS REPORT OF ACME STEEL (ABC) ===",
     "No prior earnings reports are available yet for ACME STEEL.", 3},
    {[](GameState& g) {
       g.Selected = 0;  // nothing selected
       ResearchReport(g);
     },
     "Ann Able: You must first select the corporation on which you wish to see a Research Report.",
     "=== RESEARCH REPORT PREPARED FOR ANN ABLE on ACME STEEL ===", "     RESEARCH REPORT ON ACME STEEL", 3},
};

TEST(ReportEntryTest, APlayerPicksTheCompanyWhileTimeMovesOn) {
  const struct {
    const char* typed;
    const char* ticker;
    int32_t cocnt;
    int32_t ticks;
    bool report;
  } cases[] = {
      {"ABC", "", 100, 5, true},
      {"ABC", "RUN", 100, 0, true},   // the running ticker moves time itself
      {"ABC", "", 1578, 0, true},     // the quarter is about to close
      {"QQQ", "", 100, 5, false},     // nothing picked: no report
  };
  for (const Asked& asked : kReports) {
    for (const auto& c : cases) {
      EntryWorld w;
      w.g.COCNT = c.cocnt;
      w.g.TickerState = c.ticker;
      w.g.TickerOn = c.ticker[0] ? 1 : 0;
      w.hp.ui.AcceptAllBoxes();
      const std::string typed = c.typed;
      w.hp.ui.OnForm("FORM5", [typed](FormDriver& f) {
        EXPECT_EQ(f.Caption(), "CHANGE SELECTED COMPANY");
        f.Type(kInBoxEntry, typed);
        f.Click(kInBoxOk);
      });
      ShownReport report;
      if (c.report) CaptureReport(w.hp.ui, report);
      asked.open(w.g);
      ASSERT_FALSE(w.Notices().empty());
      EXPECT_EQ(w.Notices()[0], asked.notice);
      EXPECT_EQ(w.g.COCNT - c.cocnt, c.ticks) << asked.caption << c.typed << c.ticker << c.cocnt;
      EXPECT_EQ(report.shown, c.report);
      if (!c.report) continue;
      EXPECT_EQ(w.g.Selected, 131);
      EXPECT_EQ(w.g.SelectedName, "ACME STEEL");
      EXPECT_EQ(report.caption, asked.caption);
      EXPECT_EQ(report.Line(asked.at), asked.line);
      if (c.ticks == 0) continue;
      EXPECT_EQ(w.g.ModeWord, "");
      EXPECT_EQ(w.g.TickerOn, 0);
      EXPECT_EQ(w.g.TickerState, "");
    }
  }
}

}  // namespace
}  // namespace tess::testing::earnings_entry_test
