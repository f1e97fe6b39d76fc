/*
 * Checks the exchange by file between the game and the external lawsuit program, with a lambda
 * registered as the process so that both directions can be inspected. A test takes a world with a
 * suit in progress, calls Module to choose the reply, runs ATrustGoEXE or ATrustProceed, and then
 * looks at the captured arguments, the captured case and the game state. Module has to come before
 * the run, since its handler is what fills the captured values. Verdict builds a complete reply,
 * and text replacement spoils it where a broken one is wanted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/deals/antitrust.h"
#include "market/stock_price.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "tests/engine/antitrust_world.h"
#include "text/record.h"
#include "text/strings.h"

namespace tess::testing::lawsuit_handover_test {
namespace {

// RIV's suit against DOM in progress, with the lawsuit module played by the
// test in a program folder whose name holds blanks and shell characters.
struct HandoverWorld : AntitrustWorld {
  std::vector<std::string> args;  // what the module was started with
  std::string sent;               // the case as the module found it

  HandoverWorld() {
    // The path ends in a slash because File and Module append the file name to it directly. Passed
    // through a shell unquoted, this name would be split at the blanks and partly run as commands.
    g.PathSpec = dir.path() + "my games; $(rm x) & co/";
    std::filesystem::create_directory(g.PathSpec);
    // The settings from here on come back as fields of the case: 21 ends its third line, and Y,
    // the two currency texts and difficulty 2 stand in its fifth.
    g.CorpTaxRate = 21;
    g.ComputerPlayers = "Y";
    g.CurrencySym = "$ ";
    g.CurrencyUnit = " dollars";
    g.Difficulty = 2;
    g.XORD(kLeader) = 70;
    g.PL(kRival) = 12.5;
    // With slot 1 taken, a newly recorded plaintiff belongs in slot 2, which is where the tests
    // look for it.
    g.RecentPlaintiff(1) = 300;
    g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Main", 0, 0, 300, 200});
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, kTransactionsLabel, "", 0, 0, 100, 10});
    Suit(63);
  }

  std::string File() const { return g.PathSpec + kLawsuitFile; }
  // The module keeps the case it was sent and writes `reply` over it; an
  // empty reply leaves the case as it came, as a module that cannot decide.
  void Module(const std::string& reply) {
    // The handler holds a pointer to this world and its own copy of the reply, so it can run
    // repeatedly but must not outlive the world. It reads the case before writing, because the
    // reply goes into the same file.
    hp.processes.Register("lawsuit", [this, reply](const std::vector<std::string>& a) {
      args = a;
      sent = g.files().ReadAll(a.at(0) + kLawsuitFile);
      if (!reply.empty()) g.files().WriteAll(a.at(0) + kLawsuitFile, reply);
      return 0;
    });
  }
  void GoEXE() {
    // Set to something other than 0 so that the tests can see ATrustGoEXE clear it, which it does
    // even when it sends nothing.
    g.PassVal1 = 2;
    ATrustGoEXE(g);
  }
  std::string UpdateAllLabel() { return hp.ui.GetText(g.hForm1, kTransactionsLabel); }
};

// Empty parts are kept, so "a,b," split at "," gives "a", "b" and "". Quotes are not respected,
// and the separator must not be empty, since the search would then never advance.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, from)) {
    parts.push_back(s.substr(from, at - from));
    from = at + sep.size();
  }
  parts.push_back(s.substr(from));
  return parts;
}

// A finished suit: DOM pays; W = 12 and C = 8.
std::string Verdict(const std::string& headline) {
  text::RecordWriter w;
  // The status comes first: "Y" for a decided suit, where the outgoing case carries "N". The
  // headline has no full stop; the game adds it when posting.
  w.WriteText("Y").EndLine().WriteText(headline).EndLine();
  // XORD of defendant and plaintiff, then PL in the same order.
  w.WriteInt(111).WriteInt(-222).WriteDouble(33.5).WriteDouble(-44.5).EndLine();
  // The defendant's cash, market value and contingency reserve, then W. The plaintiff's cash, loan
  // and market value follow on the next line, then the lender's cash and PL, then C.
  w.WriteInt(1500).WriteDouble(90).WriteDouble(75).WriteDouble(12).EndLine();
  w.WriteInt(900).WriteDouble(250).WriteDouble(60).EndLine();
  w.WriteDouble(19000).WriteDouble(55).EndLine();
  w.WriteDouble(8).EndLine();
  // The ten recent plaintiffs, one to a line: 300, 410 and eight zeros. The whole list replaces
  // the game's.
  for (int k = 1; k <= 10; ++k) w.WriteInt(k == 1 ? 300 : k == 2 ? AntitrustWorld::kRival : 0).EndLine();
  return w.Take();
}

// The fixture is itself a world, so simple tests use g and hp directly. Tests that loop over cases
// build a new HandoverWorld each time, so that no case sees what an earlier one changed.
class LawsuitHandoverTest : public ::testing::Test, public HandoverWorld {};

TEST_F(LawsuitHandoverTest, TheCaseGoesOutInTwentyTwoLinesAndTheModuleGetsTheFolderAsOneArgument) {
  Module("");
  GoEXE();
  ExpectNoErrors();
  ASSERT_EQ(hp.processes.Started().size(), 1u);
  EXPECT_EQ(hp.processes.Started()[0].name, "lawsuit");
  // The game has to wait for the process, since it takes the reply from the same file afterwards.
  EXPECT_TRUE(hp.processes.Started()[0].wait);
  EXPECT_EQ(args, std::vector<std::string>{g.PathSpec});
  EXPECT_EQ(g.PassVal1, 0);
  const auto lines = Split(sent, "\r\n");
  ASSERT_EQ(lines.size(), 23u) << sent;  // 22 lines, each ended by CR LF
  EXPECT_EQ(lines[0], "\"N\"");
  EXPECT_EQ(lines[1], "\"\"");
  EXPECT_EQ(lines[2], "400,410,63,1,21");
  EXPECT_EQ(lines[3], "\"Company DOM\",\"Company RIV\",\"DOM\",\"RIV\"");
  EXPECT_EQ(lines[4], "\"Y\",\"M\",\"$ \",\" dollars\",2");
  EXPECT_EQ(lines[5], "2,12345,400,410,0");
  EXPECT_EQ(lines[6], "70,0,0,12.5");
  // Only the leading fields of this line and of the ninth are compared by value; the field counts
  // still catch one added or lost.
  EXPECT_EQ(text::Left(lines[7], 5), "2000,");
  EXPECT_EQ(Split(lines[7], ",").size(), 3u);
  EXPECT_EQ(text::Left(lines[8], 15), "500,0,12,0,100,");
  EXPECT_EQ(Split(lines[8], ",").size(), 6u);
  EXPECT_EQ(lines[9], "20000,0");
  EXPECT_EQ(lines[10], "0");
  EXPECT_EQ(lines[11], "\"CHEMICALS\"");
  EXPECT_EQ(lines[12], "300");
  for (int k = 13; k < 22; ++k) EXPECT_EQ(lines[k], "0");
  EXPECT_EQ(lines[22], "");
}

TEST_F(LawsuitHandoverTest, AFinishedSuitIsAppliedWholeAndAnnounced) {
  // A value the computation is not expected to produce, so any change shows that earnings were
  // recomputed.
  g.ProjEarn(kLeader) = g.ProjEarn(kRival) = -999;
  const double eqn_d = g.EQN(kLeader), eqn_p = g.EQN(kRival);
  Module(Verdict("RIV wins antitrust suit against DOM"));
  GoEXE();
  ExpectNoErrors();
  EXPECT_EQ(g.XORD(kLeader), 111);
  EXPECT_EQ(g.XORD(kRival), -222);
  EXPECT_DOUBLE_EQ(g.PL(kLeader), 33.5);
  EXPECT_DOUBLE_EQ(g.PL(kRival), -44.5);
  EXPECT_DOUBLE_EQ(g.Cash(kLeader), 1500);
  EXPECT_DOUBLE_EQ(g.ContingencyReserve(kLeader), 75);
  EXPECT_DOUBLE_EQ(g.Cash(kRival), 900);
  EXPECT_DOUBLE_EQ(g.Loan(kRival), 250);
  EXPECT_DOUBLE_EQ(g.Cash(kLender), 19000);
  EXPECT_DOUBLE_EQ(g.PL(kLender), 55);
  EXPECT_EQ(g.RecentPlaintiff(2), kRival);
  // W is added to the defendant's EQN and C taken from the plaintiff's, so both are compared with
  // the values saved before the run.
  EXPECT_DOUBLE_EQ(g.EQN(kLeader), eqn_d + 12);
  EXPECT_DOUBLE_EQ(g.EQN(kRival), eqn_p - 8);
  EXPECT_DOUBLE_EQ(g.ContingencyReserve(kRival), 8);
  EXPECT_NE(g.ProjEarn(kLeader), -999) << "earnings recomputed";
  EXPECT_NE(g.ProjEarn(kRival), -999);
  EXPECT_TRUE(SuitCleared());
  EXPECT_FALSE(g.files().Exists(File()));
  EXPECT_EQ(g.Headlines(60), "RIV wins antitrust suit against DOM.");
  EXPECT_EQ(UpdateAllLabel(), "Transactions Remaining:  5");
  // Both prices were set to their computed values, not the module's.
  for (const int n : {kLeader, kRival}) {
    // Read before StockPrice runs again: had the handover stored anything but the computed price,
    // this second pricing would move it.
    const double price = g.MktValue(n);
    EXPECT_NE(price, n == kLeader ? 90 : 60);
    g.PriceMode = 3;
    StockPrice(g, n);
    EXPECT_DOUBLE_EQ(g.MktValue(n), price);
  }
}

TEST_F(LawsuitHandoverTest, APendingOrDroppedSuitKeepsItsEarningsAndASilentEndMovesNoPrice) {
  const struct {
    std::string headline;
    bool posted, recomputed;
  } cases[] = {{"RIV drops antitrust suit against DOM", true, false},
               {"Ruling pending in RIV vs. DOM", true, false},
               {"", false, true}};
  for (const auto& c : cases) {
    HandoverWorld w;
    w.g.ProjEarn(kLeader) = w.g.ProjEarn(kRival) = -999;
    w.Module(Verdict(c.headline));
    w.GoEXE();
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.ProjEarn(kLeader) != -999, c.recomputed) << c.headline;
    EXPECT_EQ(w.g.ProjEarn(kRival) != -999, c.recomputed) << c.headline;
    // W reaches EQN in all three cases, from 0 to 12; the headline decides only about news,
    // earnings and prices.
    EXPECT_DOUBLE_EQ(w.g.EQN(kLeader), 12) << c.headline;
    EXPECT_TRUE(w.SuitCleared());
    EXPECT_EQ(w.g.Headlines(60) == c.headline + ".", c.posted);
    // The reply's market value of 90 survives only in the silent case; a posted headline brings a
    // new pricing.
    EXPECT_EQ(w.g.MktValue(kLeader) == 90, !c.posted) << c.headline;
    EXPECT_EQ(w.UpdateAllLabel(), "Transactions Remaining:  5");
  }
}

TEST_F(LawsuitHandoverTest, AnUndecidedSuitChangesNothingButTheFileIsGone) {
  Module("");  // the module leaves "N" and an empty headline
  GoEXE();
  ExpectNoErrors();
  EXPECT_EQ(g.Defendant, kLeader);
  EXPECT_EQ(g.ATrustPtf, kRival);
  EXPECT_EQ(g.SuitStrength, 63);
  EXPECT_EQ(g.SuitDamages, 12345);
  EXPECT_DOUBLE_EQ(g.Cash(kLeader), 2000);
  EXPECT_DOUBLE_EQ(g.MktValue(kLeader), 100);
  EXPECT_EQ(g.RecentPlaintiff(1), 300);
  EXPECT_EQ(g.Headlines(60), "");
  EXPECT_FALSE(g.files().Exists(File()));
  EXPECT_EQ(UpdateAllLabel(), "Transactions Remaining:  5");
}

TEST_F(LawsuitHandoverTest, ABrokenReplyIsReportedAndNothingOfItIsApplied) {
  const std::string good = Verdict("RIV wins antitrust suit against DOM");
  const struct {
    const char* what;
    std::string reply;
  } cases[] = {
      {"cut off after the plaintiff's line", good.substr(0, good.find("19000"))},
      {"a field that is no number", text::Replace(good, "900,250", "abc,250")},
      {"a number in quotes", text::Replace(good, "900,250", "\"900\",250")},
      {"a field missing", text::Replace(good, "19000,55", "19000")},
      {"a recent plaintiff out of range", text::Replace(good, "\r\n410\r\n", "\r\n99999\r\n")},
      {"an unquoted status", text::Replace(good, "\"Y\"", "Y")},
  };
  for (const auto& c : cases) {
    HandoverWorld w;
    // Guards the table itself: a replacement that found nothing would leave a good reply and test
    // nothing.
    ASSERT_NE(c.reply, good) << c.what;
    w.Module(c.reply);
    w.errors.Expect("ATrustGoEXE");
    w.GoEXE();
    ASSERT_EQ(w.errors.size(), 1u) << c.what;
    EXPECT_EQ(w.errors[0].routine, "ATrustGoEXE");
    EXPECT_EQ(w.errors[0].diagnostic, "ATrustPtf = 410 Defendant = 400");
    // The reply cut at 19000 still has valid lines for both parties, so cash staying at 2000 shows
    // that the reply is read to its end before any of it is stored.
    EXPECT_DOUBLE_EQ(w.g.Cash(kLeader), 2000) << c.what;
    EXPECT_EQ(w.g.XORD(kLeader), 70) << c.what;
    EXPECT_DOUBLE_EQ(w.g.Cash(kLender), 20000) << c.what;
    EXPECT_EQ(w.g.RecentPlaintiff(2), 0) << c.what;
    EXPECT_EQ(w.g.Defendant, kLeader) << c.what;
    EXPECT_EQ(w.g.SuitDamages, 12345) << c.what;
    EXPECT_EQ(w.g.Headlines(60), "") << c.what;
    // After an error the file stays, unlike after a decided or undecided suit.
    EXPECT_TRUE(w.g.files().Exists(w.File())) << c.what;
  }
}

TEST_F(LawsuitHandoverTest, AMissingModuleIsReportedAndTheNextProceedingRetries) {
  // With the reporter installed the error arrives as a notice, which is why Notices is read below
  // and not errors.
  InstallErrorReporter(g);
  hp.processes.Unregister("lawsuit");
  ATrustProceed(g);  // a strength of 63 is never withdrawn
  ASSERT_FALSE(hp.processes.Notices().empty());
  const std::string notice = hp.processes.Notices().back();
  EXPECT_NE(notice.find("ATrustGoEXE"), std::string::npos) << notice;
  EXPECT_NE(notice.find("ATrustPtf = 410 Defendant = 400"), std::string::npos) << notice;
  EXPECT_TRUE(g.files().Exists(File()));
  EXPECT_EQ(g.Defendant, kLeader);
  EXPECT_EQ(g.ATrustPtf, kRival);
  // The suit outlived the failure, so a second proceeding can finish it, even with the first
  // attempt's case file still lying there.
  Module(Verdict("RIV wins antitrust suit against DOM"));
  ATrustProceed(g);
  EXPECT_TRUE(SuitCleared());
  EXPECT_FALSE(g.files().Exists(File()));
}

TEST_F(LawsuitHandoverTest, DecimalsGoOutSoThatTheyReadBackTheSame) {
  // 0.1 + 0.2 is 0.30000000000000004 and needs 17 significant digits to come back as the same
  // double, so the comparisons below are exact.
  g.PL(kLeader) = 1.0 / 3;
  g.PL(kRival) = 0.1 + 0.2;
  g.ContingencyReserve(kLeader) = 123456789.123456789;
  g.CorpName(kLeader) = "Dom \"Big\" Co";
  Module("");
  GoEXE();
  text::RecordReader r(sent);
  // The first five lines hold 1 + 1 + 5 + 4 + 5 = 16 fields; four more lead to the fifth field of
  // the sixth line. ReadText skips numbers as well as texts.
  for (int k = 0; k < 20; ++k) r.ReadText();  // up to the defendant's reserve
  EXPECT_EQ(r.ReadDouble(), 123456789.123456789);
  // Passes over the two XORD fields that stand before the PL values.
  r.ReadText();
  r.ReadText();
  EXPECT_EQ(r.ReadDouble(), 1.0 / 3);
  EXPECT_EQ(r.ReadDouble(), 0.1 + 0.2);
  EXPECT_NE(sent.find("\"Dom 'Big' Co\""), std::string::npos) << "a quote inside a name would end its field";
}

TEST_F(LawsuitHandoverTest, ADefendantOutsideTheIndustriesGoesOutWithTheIndustryNameNull) {
  g.IndNum(kLeader) = 70;
  Module("");
  GoEXE();
  const auto lines = Split(sent, "\r\n");
  ASSERT_GT(lines.size(), 11u);
  EXPECT_EQ(lines[11], "\"NULL\"");
}

TEST_F(LawsuitHandoverTest, PartiesBelowTheCompaniesAreNotSent) {
  // Each turn replaces one party by entity 100 and keeps the other a company, so either one alone
  // must stop the handover.
  for (const int insurer : {kLeader, kRival}) {
    HandoverWorld w;
    (insurer == kLeader ? w.g.Defendant : w.g.ATrustPtf) = 100;
    w.Module("");
    w.GoEXE();
    EXPECT_TRUE(w.hp.processes.Started().empty());
    EXPECT_FALSE(w.g.files().Exists(w.File()));
    EXPECT_EQ(w.g.PassVal1, 0);
    EXPECT_EQ(w.g.SuitStrength, 63);
  }
}

TEST_F(LawsuitHandoverTest, ProceedingWithdrawsWeakSuitsAndDropsSuitsOfGoneParties) {
  for (int seed = 0; seed < 30; ++seed) {
    HandoverWorld strong, weak;
    // Both worlds get the same seed, and the outcome must hold for all 30: strength 51 goes to the
    // module, 42 is withdrawn without it.
    strong.g.rng.Seed(seed);
    weak.g.rng.Seed(seed);
    strong.Module("");
    strong.Suit(51);
    ATrustProceed(strong.g);
    EXPECT_EQ(strong.g.Defendant, kLeader) << seed;
    EXPECT_EQ(strong.hp.processes.Started().size(), 1u) << seed;
    weak.Suit(42);
    ATrustProceed(weak.g);
    EXPECT_TRUE(weak.SuitCleared()) << seed;
    EXPECT_EQ(weak.g.Headlines(60), "Antitrust suit by RIV vs. DOM is withdrawn.") << seed;
    EXPECT_EQ(weak.g.RecentPlaintiff(2), kRival) << seed;
    EXPECT_TRUE(weak.hp.processes.Started().empty()) << seed;
  }
  // With every slot taken the oldest recent plaintiff makes room.
  for (int k = 1; k <= 10; ++k) g.RecentPlaintiff(k) = 300 + k;
  Suit(42);
  ATrustProceed(g);
  // The list held 301 to 310: 301 drops out, the others move down one slot, and 410 takes the
  // tenth.
  EXPECT_EQ(g.RecentPlaintiff(1), 302);
  EXPECT_EQ(g.RecentPlaintiff(9), 310);
  EXPECT_EQ(g.RecentPlaintiff(10), kRival);
  // A party gone since: the suit ends without the module.
  Suit(63);
  g.ST(kRival) = 2;
  ATrustProceed(g);
  EXPECT_TRUE(SuitCleared());
  EXPECT_TRUE(hp.processes.Started().empty());
}

}  // namespace
}  // namespace tess::testing::lawsuit_handover_test
