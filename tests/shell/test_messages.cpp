#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/messages.h"

namespace tess::messages_test {
namespace {

using platform::headless::HeadlessPlatform;
using platform::headless::TempFolder;

struct Messages : ::testing::Test {
  Messages() {
    g->PathSpec = dir.path();
    hp.clock.Set({2026, 5, 4, 10, 0, 0, 0.0});  // 36000 s since midnight
  }
  // The order of these three members matters. They are built from top to bottom, the platform from
  // the folder's path and the game state from the platform, and destroyed in reverse, so nothing
  // outlives what it was built from.
  TempFolder dir;
  HeadlessPlatform hp{dir.path()};
  std::unique_ptr<GameState> g = MakeGameState(hp.platform);
};

TEST_F(Messages, NoticeIsCodedWrittenAndShownWhileTheClockIsHeld) {
  int32_t deadline_while_shown = -1;
  std::vector<std::string> args_seen;
  hp.processes.Register("tavrin", [&](const std::vector<std::string>& args) {
    // Read while the popup runs, because the value changes again afterwards. From 36000 it is two
    // seconds ahead during the popup (36002) and one second ahead once the notice is gone (36001).
    deadline_while_shown = g->TickDeadline;
    args_seen = args;
    return 0;
  });
  std::string text = "A\r\n\r\nB\r\nC";
  ShowMesg(*g, text);

  EXPECT_EQ(text, "A@@B##C");  // the caller's copy comes back coded
  EXPECT_EQ(hp.platform.files.ReadAll("TMP_TAVRIN.DAT"), "A@@B##C\r\n");
  ASSERT_EQ(hp.processes.Started().size(), 1u);
  EXPECT_EQ(hp.processes.Started()[0].name, "tavrin");
  EXPECT_TRUE(hp.processes.Started()[0].wait);
  EXPECT_EQ(args_seen, std::vector<std::string>{dir.path()});
  EXPECT_EQ(deadline_while_shown, 36002);
  EXPECT_EQ(g->TickDeadline, 36001);
  // The file stays for the next notice to replace.
  EXPECT_TRUE(hp.platform.files.Exists("TMP_TAVRIN.DAT"));
}

TEST_F(Messages, StandInShowsTheDecodedText) {
  std::string text = "Line one\r\nLine two";
  ShowMesg(*g, text);
  ASSERT_EQ(hp.processes.Notices().size(), 1u);
  EXPECT_EQ(hp.processes.Notices()[0], "Line one\r\nLine two");
}

TEST(NoticeCoding, LineBreakPairsOnly) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"A\r\n\r\nB\r\nC", "A@@B##C"},
      {"A\r\n\r\n\r\nB", "A@@##B"},  // three breaks: the pair first
      {"A\nB\rC", "A\nB\rC"},        // lone LF and CR stay
      {"A\r\r\n\nB", "A\r##\nB"},
      {"plain", "plain"},
  };
  // Double breaks have to be replaced before single ones. In the other order the first row would
  // give A####B##C and no @@ would ever appear.
  for (const auto& c : cases) EXPECT_EQ(CodeNoticeText(c.in), c.out) << c.in;
}

// An empty text starts no program and writes no file, but the deadline still moves to one second
// ahead, as after a real notice.
TEST_F(Messages, EmptyTextShowsNothingAndHoldsOneSecond) {
  std::string text;
  ShowMesg(*g, text);
  EXPECT_TRUE(hp.processes.Started().empty());
  EXPECT_FALSE(hp.platform.files.Exists("TMP_TAVRIN.DAT"));
  EXPECT_EQ(g->TickDeadline, 36001);
}

TEST_F(Messages, MissingPopupProgramLosesTheNoticeSilently) {
  hp.processes.Unregister("tavrin");
  std::string text = "lost";
  ShowMesg(*g, text);
  // The attempt to start is recorded even though the program isn't there. No box replaces the lost
  // notice, and the deadline ends as usual.
  EXPECT_EQ(hp.processes.Started().size(), 1u);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g->TickDeadline, 36001);
}

TEST_F(Messages, ErrorNotices) {
  g->CorpName(12) = "Acme Widgets";
  g->COCNT = 0;
  const struct {
    int32_t number;
    std::string routine, diagnostic;
    int32_t entity;
    std::string notice;
  } cases[] = {
      {76, "BigLoop", "x", 0,
       "Error number 76 Path not found detected in subprogram or function BigLoop.... "
       "(Diagnostic:  x) COCNT = 0  Continuing momentarily...."},
      {99, "SupplyDemand", "", 0,
       "Error number 99 (Unspecified error)# detected in subprogram or function "
       "SupplyDemand.... COCNT = 0  Continuing momentarily...."},
      {151, "X", "", 12,
       "Error number 151 (Attempt to divide by zero) detected in subprogram or function X....  "
       "Company or Player # 12 (Acme Widgets) COCNT = 0  Continuing momentarily...."},
      // A loop counter beyond the entity tables: the number alone.
      {9, "ReadAll", "", 1612,
       "Error number 9 (Out of range) detected in subprogram or function ReadAll....  "
       "Company or Player # 1612 COCNT = 0  Continuing momentarily...."},
      {6, "LoadConfig", "", 0,
       "Error number 6 (Overflow) detected in subprogram or function LoadConfig.... COCNT = 0  "
       "Continuing momentarily...."},
      {13, "ReadAll", "", 0,
       "Error number 13 (Type mismatch) detected in subprogram or function ReadAll.... "
       "COCNT = 0  Continuing momentarily...."},
      {53, "", "", -3,
       "Error number 53 (File not found) detected in subprogram or function .... COCNT = 0  "
       "Continuing momentarily...."},
  };
  // All reports are sent first and compared by position afterwards, so the count must match before
  // the indexing is valid.
  for (const auto& c : cases) ReportError(*g, c.number, c.routine, c.diagnostic, c.entity);
  ASSERT_EQ(hp.processes.Notices().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(hp.processes.Notices()[i], cases[i].notice);
}

TEST_F(Messages, TrappedErrorsReachTheReporter) {
  // Has to come before the trap, so that the raised error has a reporter to reach. The two small
  // functions supply the diagnostic and the entity; company 12 has no name in this test, hence the
  // empty brackets in the notice.
  InstallErrorReporter(*g);
  g->COCNT = 140;
  Trap(*g, "BigLoop", [] { Raise(kErrDivideByZero); }, [] { return std::string("k = 3"); },
       [] { return 12; });
  ASSERT_EQ(hp.processes.Notices().size(), 1u);
  EXPECT_EQ(hp.processes.Notices()[0],
            "Error number 151 (Attempt to divide by zero) detected in subprogram or function "
            "BigLoop.... (Diagnostic:  k = 3)  Company or Player # 12 () COCNT = 140  "
            "Continuing momentarily....");
}

}  // namespace
}  // namespace tess::messages_test
