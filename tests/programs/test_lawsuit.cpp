#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/errors.h"
#include "lawsuit/case_file.h"
#include "lawsuit/decision.h"
#include "lawsuit/module.h"
#include "tests/programs/lawsuit_fixture.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "text/numbers.h"
#include "text/record.h"
#include "text/strings.h"

namespace tess::lawsuit {
namespace {

// Every pair of luck draws and both remainders of the time number that
// matter, over a few seeds: the decision's whole range of chance.
template <typename Check>
void ForAllLuck(const Case& start, Check check) {
  for (int32_t first = 1; first <= 3; ++first)
    for (int32_t second = 1; second <= 3; ++second)
      for (int64_t time = 1; time <= 2; ++time)
        for (uint32_t seed = 1; seed <= 12; ++seed) {
          Case c = start;
          Rng rng(seed);
          AntiTrustsuit(c, Luck{first, second, time}, rng);
          check(c);
        }
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The claim, read off the defence cost the defendant's reserve paid: with
// no tax and a large reserve the draw is the whole defence cost, the claim
// x (0.01 + 0.025 x the second luck draw).
double ClaimOf(Case c) {
  c.corp_tax_rate = 0;
  c.Defendant().reserve = 1e12;
  c.strength = 80;  // no cap on the war chest and no drop
  Rng rng(1);
  AntiTrustsuit(c, Luck{1, 2, 1}, rng);
  return c.reserve_draw / (double{0.01f} + double{0.025f} * 2);
}

TEST(LawsuitDecision, TheClaimIsMostOfTheDefendantsWorthWithAFloorAndACeiling) {
  const struct {
    double net_worth, exch_rate, claim;
  } cases[] = {{20000, 1, 19000},      {0, 1, 100},         {-5000, 1, 100}, {50, 1, 100},
               {1e6, 1, 400000},       {300000, 1, 250000}, {300000, 2, 285000},
               // either side of the ceiling: 0.95 of the worth is 209,000 below
               // 250,000 and stays; 256,500 above it falls back to 250,000
               {220000, 1, 209000},    {270000, 1, 250000},
               // the ceiling and its floor count in the game's currency
               {1e6, 2, 500000},       {2e6, 2, 800000},
               // the same two worths at a rate of 2: 418,000 under the
               // ceiling of 500,000, and 513,000 over it
               {440000, 2, 418000},    {540000, 2, 500000}};
  for (const auto& k : cases) {
    Case c = Fixture();
    c.defendant_net_worth = k.net_worth;
    c.exch_rate = k.exch_rate;
    EXPECT_NEAR(ClaimOf(c), k.claim, 1e-6 * k.claim) << k.net_worth << " at " << k.exch_rate;
  }
}

TEST(LawsuitDecision, AWeakSuitThatGoesToTrialAlwaysEndsInACountersuit) {
  for (const int32_t strength : {1, 10, 17}) {
    Case start = Fixture();
    start.strength = strength;
    int tried = 0;
    ForAllLuck(start, [&](const Case& c) {
      ASSERT_EQ(c.status, "Y");
      if (Has(c.headline, "settle")) return;
      ++tried;
      EXPECT_TRUE(Has(c.headline, "DOM awarded damages of $")) << strength << ": " << c.headline;
    });
    EXPECT_GT(tried, 20) << strength;
  }
}

TEST(LawsuitDecision, AStrongSuitOfACallerIsAlwaysTriedAndWon) {
  for (const int32_t strength : {76, 90, 100}) {
    Case start = Fixture();
    start.strength = strength;
    // A plaintiff that could never pay its cost: the caller's suit goes on.
    start.Plaintiff().cash = 0;
    start.credit_avail = 0;
    start.plaintiff_net_worth = 0;
    start.defendant_net_worth = 1e6;
    ForAllLuck(start, [&](const Case& c) {
      EXPECT_EQ(c.status, "Y");
      EXPECT_TRUE(Has(c.headline, "RIV wins $")) << strength << ": " << c.headline;
      EXPECT_EQ(c.recent[9], kRiv);
    });
  }
}

TEST(LawsuitDecision, APlaintiffWithAWarChestAboveFiftyNeverDrops) {
  Case start = Fixture();
  start.strength = 60;
  start.defendant_net_worth = 5e6;  // a claim far above what the plaintiff has
  start.Plaintiff().cash = 51;
  start.credit_avail = 0;
  start.plaintiff_net_worth = 1000;
  ForAllLuck(start, [](const Case& c) { EXPECT_FALSE(Has(c.headline, "drops")) << c.headline; });
  // Just below it the same suit is dropped, and nothing but the list moves.
  start.Plaintiff().cash = 49;
  Case c = start;
  Rng rng(1);
  AntiTrustsuit(c, Luck{2, 2, 1}, rng);
  EXPECT_EQ(c.status, "Y");
  EXPECT_EQ(c.headline, "RIV drops antitrust lawsuit against Dominion Chemicals (DOM)");
  EXPECT_EQ(c.Plaintiff().cash, 49);
  EXPECT_EQ(c.Defendant().cash, 5000);
  EXPECT_EQ(c.recent[9], kRiv);
  EXPECT_EQ(c.recent[0], 302);
}

// The amount a headline names after its currency sign, "1,234" read as
// 1234; -1 when the amount is not grouped by thousands.
double HeadlineAmount(const std::string& headline, const std::string& sign) {
  static const std::regex kAmount(R"(([0-9]{1,3}(,[0-9]{3})*)( |$))");
  std::smatch m;
  const std::string rest = headline.substr(headline.find(sign) + sign.size());
  if (!std::regex_search(rest, m, kAmount) || m.position(0) != 0) return -1;
  std::string digits = m[1];
  std::erase(digits, ',');
  return std::stod(digits);
}

TEST(LawsuitDecision, ACountersuitAgainstAPlaintiffWorthNothingCostsFifteenRates) {
  for (const double worth : {0.0, -800.0}) {
    Case start = Fixture();
    start.strength = 10;  // every trial ends in a countersuit
    start.exch_rate = 4;
    start.plaintiff_net_worth = worth;
    start.defendant_net_worth = 0;  // the least claim, which such a plaintiff can afford
    int counted = 0;
    ForAllLuck(start, [&](Case& c) {
      if (!Has(c.headline, "countersuit")) return;
      ++counted;
      const double damages = HeadlineAmount(c.headline, "$");
      EXPECT_GE(damages, std::round(0.6 * 60)) << c.headline;
      EXPECT_LE(damages, std::round(1.1 * 60)) << c.headline;
      // The plaintiff pays them on top of its cost, which stays in its PL.
      const double cost = 50 - c.Plaintiff().pl;
      EXPECT_DOUBLE_EQ(1e9 - cost - damages, c.Plaintiff().cash) << c.headline;
      EXPECT_DOUBLE_EQ(c.Defendant().mkt_value, 50 + damages / 100);
    });
    EXPECT_GT(counted, 20);
  }
}

// The first outcome over the seeds whose headline holds `kind`.
Case FirstOutcome(Case start, const std::string& kind) {
  for (uint32_t seed = 1; seed < 200; ++seed) {
    Case c = start;
    Rng rng(seed);
    AntiTrustsuit(c, Luck{3, 2, 1}, rng);
    if (Has(c.headline, kind)) return c;
  }
  ADD_FAILURE() << "no outcome with " << kind;
  return start;
}

TEST(LawsuitDecision, HeadlinesNameTheAmountsInTheGamesCurrency) {
  const struct {
    const char *sym, *unit, *sign;
  } currencies[] = {{"$ ", "", "$"}, {"", " Euros", " "}, {"\xA3 ", "", "\xA3"}};
  for (const auto& money : currencies) {
    Case start = Fixture();
    start.currency_sym = money.sym;
    start.currency_unit = money.unit;
    start.defendant_net_worth = 2e6;  // amounts in the thousands
    start.Defendant().reserve = 1e12;  // the reserve shows the defence cost
    start.Defendant().cash = 1e7;

    const Case settled = FirstOutcome(start, "settle");
    const double award = 1e7 - settled.Defendant().cash - settled.reserve_draw;
    const std::string settle_head = "DOM agrees to settle antitrust litigation, paying RIV " +
                                    std::string(money.sign == std::string(" ") ? "" : money.sign);
    EXPECT_EQ(settled.headline.rfind(settle_head, 0), 0u) << settled.headline;
    EXPECT_EQ(HeadlineAmount(settled.headline, settle_head), award) << settled.headline;
    EXPECT_TRUE(settled.headline.ends_with(std::string(" M.") + money.unit)) << settled.headline;

    start.strength = 80;
    const Case won = FirstOutcome(start, "wins");
    const double damages = 1e7 - won.Defendant().cash - won.reserve_draw;
    const std::string won_head = "RIV wins " + std::string(money.sign == std::string(" ") ? "" : money.sign);
    EXPECT_EQ(won.headline.rfind(won_head, 0), 0u) << won.headline;
    EXPECT_EQ(HeadlineAmount(won.headline, won_head), damages) << won.headline;
    EXPECT_TRUE(won.headline.ends_with(" MILLION" + std::string(money.unit) + " antitrust judgment against DOM"))
        << won.headline;
  }
}

TEST(LawsuitDecision, ASettlementPaysTheAwardAndMovesBothPrices) {
  Case start = Fixture();
  start.Defendant().reserve = 1e12;
  const Case c = FirstOutcome(start, "settle");
  const double defence = c.reserve_draw;
  const double award = 5000 - c.Defendant().cash - defence;
  EXPECT_GT(award, 0);
  EXPECT_DOUBLE_EQ(c.Defendant().pl, 100 - defence - award);
  EXPECT_DOUBLE_EQ(c.Plaintiff().mkt_value, 20 + award / 100);
  EXPECT_DOUBLE_EQ(c.Defendant().mkt_value, 50 * double{0.93f});
  EXPECT_DOUBLE_EQ(c.Defendant().reserve, 1e12 - defence);
  EXPECT_EQ(c.reserve_set_aside, 0);  // time number 1 sets nothing aside
}

// ---- The exchange file and the run ----

// The case in the 22 records the game writes.
std::string CaseText(Case c) {
  text::RecordWriter w;
  Books &d = c.Defendant(), &p = c.Plaintiff(), &bank = c.Lender();
  w.WriteText(c.status).EndLine().WriteText(c.headline).EndLine();
  w.WriteInt(c.defendant).WriteInt(c.plaintiff).WriteInt(c.strength).WriteDouble(c.exch_rate);
  w.WriteInt(c.corp_tax_rate).EndLine();
  w.WriteText(c.defendant_name).WriteText(c.plaintiff_name).WriteText(d.sym).WriteText(p.sym).EndLine();
  w.WriteText("Y").WriteText(c.unit_letter).WriteText(c.currency_sym).WriteText(c.currency_unit).WriteInt(2).EndLine();
  w.WriteInt(c.caller_code).WriteInt(999).WriteInt(d.owner).WriteInt(p.owner).WriteDouble(d.reserve).EndLine();
  w.WriteInt(d.xord).WriteInt(p.xord).WriteDouble(d.pl).WriteDouble(p.pl).EndLine();
  w.WriteDouble(d.cash).WriteDouble(c.defendant_net_worth).WriteDouble(d.mkt_value).EndLine();
  w.WriteDouble(p.cash).WriteDouble(p.loan).WriteInt(c.lender).WriteDouble(c.credit_avail);
  w.WriteDouble(p.mkt_value).WriteDouble(c.plaintiff_net_worth).EndLine();
  w.WriteDouble(bank.cash).WriteDouble(bank.pl).EndLine();
  w.WriteInt(0).EndLine().WriteText("CHEMICALS").EndLine();
  for (const int32_t slot : c.recent) w.WriteInt(slot).EndLine();
  return w.Take();
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", from)) {
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  EXPECT_EQ(from, bytes.size()) << "every line ends with CR LF";
  return lines;
}

// The case text with its first `from` replaced by `to`.
std::string Spoiled(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct ModuleRun {
  platform::headless::TempFolder dir;
  std::vector<platform::MessageBoxSpec> boxes;

  void Put(const std::string& bytes) const { dir.Write(kCaseFile, bytes); }
  std::string Reply() const { return platform::Files(dir.path()).ReadAll(kCaseFile); }
  void Run(uint32_t seed = 7, double seconds = 3601) {
    Rng rng(seed);
    boxes = RunLawsuit(dir.path(), rng, seconds);
  }
  std::string BoxText() const { return boxes.empty() ? "" : boxes[0].text; }
};

TEST(LawsuitModule, ATooShortCommandLineIsRefusedAndNothingIsWritten) {
  for (const std::string tail : {"", "/"}) {
    Rng rng(1);
    const auto boxes = RunLawsuit(tail, rng, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Access is Denied");
    EXPECT_EQ(boxes[0].caption, "Antitrust Lawsuit Module");
    EXPECT_EQ(boxes[0].icon, platform::Icon::kStop);
    EXPECT_FALSE(boxes[0].system_modal);
    EXPECT_FALSE(std::filesystem::exists(tail + kCaseFile));
  }
}

TEST(LawsuitModule, ADismissedSuitComesBackUnchangedWithBothCashValuesRounded) {
  Case recent = Fixture();
  recent.recent[4] = kRiv;
  Case one_group = Fixture();
  one_group.Plaintiff().owner = kDom;
  for (Case c : {recent, one_group}) {
    c.Defendant().cash = 5000.5;
    c.Plaintiff().cash = 1234.51;
    c.Plaintiff().loan = 100.25;
    ModuleRun m;
    m.Put(CaseText(c));
    m.Run();
    EXPECT_TRUE(m.boxes.empty()) << m.BoxText();
    const auto lines = Lines(m.Reply());
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "\"Y\"");
    EXPECT_EQ(lines[1], "\"\"");
    EXPECT_EQ(lines[2], "7,-3,100,50");
    EXPECT_EQ(lines[3], "5000,50,0,0");
    EXPECT_EQ(lines[4], "1235,100.25,20");
    EXPECT_EQ(lines[5], "100000,500");
    EXPECT_EQ(lines[6], "0");
    for (int k = 0; k < 10; ++k) EXPECT_EQ(lines[7 + k], std::to_string(c.recent[k]));
  }
}

TEST(LawsuitModule, TheReplyReadsBackToTheSameDoubles) {
  Case c = Fixture();
  c.status = "Y";
  c.headline = "RIV says \"enough\"";
  const double tricky[] = {1.0 / 3, 0.1 + 0.2, 3e-7, -123456789.123456789, 1e300, 2.5e15 + 0.5, 0};
  Books &d = c.Defendant(), &p = c.Plaintiff(), &bank = c.Lender();
  double* cells[] = {&d.pl, &p.pl, &d.mkt_value, &d.reserve, &c.reserve_draw, &p.loan,
                     &p.mkt_value, &bank.cash, &bank.pl, &c.reserve_set_aside};
  for (size_t i = 0; i < std::size(cells); ++i) *cells[i] = tricky[i % std::size(tricky)];
  d.cash = 1234.5;
  p.cash = -0.5;
  d.xord = -9000000000000;
  text::RecordReader r(ReplyText(c));
  r.SetStrict(true);
  EXPECT_EQ(r.ReadText(), "Y");
  r.EndRecord();
  EXPECT_EQ(r.ReadText(), "RIV says 'enough'") << "a quote would end the field early";
  r.EndRecord();
  EXPECT_EQ(r.ReadInt64(), d.xord);
  EXPECT_EQ(r.ReadInt64(), p.xord);
  EXPECT_EQ(r.ReadDouble(), d.pl);
  EXPECT_EQ(r.ReadDouble(), p.pl);
  r.EndRecord();
  EXPECT_EQ(r.ReadDouble(), 1234);  // cash goes back whole, halves to even
  EXPECT_EQ(r.ReadDouble(), d.mkt_value);
  EXPECT_EQ(r.ReadDouble(), d.reserve);
  EXPECT_EQ(r.ReadDouble(), c.reserve_draw);
  r.EndRecord();
  EXPECT_EQ(r.ReadDouble(), 0);
  EXPECT_EQ(r.ReadDouble(), p.loan);
  EXPECT_EQ(r.ReadDouble(), p.mkt_value);
  r.EndRecord();
  EXPECT_EQ(r.ReadDouble(), bank.cash);
  EXPECT_EQ(r.ReadDouble(), bank.pl);
  r.EndRecord();
  EXPECT_EQ(r.ReadDouble(), c.reserve_set_aside);
  r.EndRecord();
  for (const int32_t slot : c.recent) {
    EXPECT_EQ(r.ReadInt32(), slot);
    r.EndRecord();
  }
  EXPECT_TRUE(r.AtEnd());
}

TEST(LawsuitModule, OneSeedGivesOneVerdict) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    ModuleRun m;
    m.Put(CaseText(Fixture()));
    m.Run(12345, 40000);
    EXPECT_TRUE(m.boxes.empty()) << m.BoxText();
    const auto lines = Lines(m.Reply());
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_NE(lines[1], "\"\"");
    if (run == 0) {
      first = m.Reply();
    } else {
      EXPECT_EQ(m.Reply(), first);
    }
  }
}

TEST(LawsuitModule, ReserveDrawAndSetAsideAreZeroUnlessTheDecisionSetsThem) {
  Case c = Fixture();  // no reserve; a time number whose remainder sets nothing aside
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    ModuleRun m;
    m.Put(CaseText(c));
    m.Run(seed, 10);  // time number 3
    const auto lines = Lines(m.Reply());
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_TRUE(lines[3].ends_with(",0,0")) << lines[3];
    EXPECT_EQ(lines[6], "0");
  }
  // A big settlement on a time number that leaves 2 sets a quarter of the
  // gain aside; the defendant's reserve pays its defence.
  c.Defendant().reserve = 40;
  c.defendant_net_worth = 2e6;
  c.Defendant().cash = 1e7;
  c.exch_rate = 0.01;
  bool set_aside = false;
  for (uint32_t seed = 1; seed <= 20 && !set_aside; ++seed) {
    ModuleRun m;
    m.Put(CaseText(c));
    m.Run(seed, 16.7);  // 16.7 x 0.3 rounds to 5
    const auto lines = Lines(m.Reply());
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_TRUE(lines[3].ends_with(",0,40")) << "the whole reserve is drawn: " << lines[3];
    set_aside = lines[6] != "0";
  }
  EXPECT_TRUE(set_aside);
}

TEST(LawsuitModule, AnUnreadableCaseIsReportedAndGetsNoReply) {
  const std::string whole = CaseText(Fixture());
  const std::string short_case = whole.substr(0, whole.rfind("0\r\n"));  // 21 lines
  const struct {
    const char* what;
    bool present;
    std::string bytes, box;
  } cases[] = {
      {"missing", false, "", "GetDataFile SUB ERROR #  53 ATRUST # = 0  (Data file not found)"},
      {"21 lines", true, short_case, "GetDataFile SUB ERROR #  62 ATRUST # = 400"},
      {"empty", true, "", "GetDataFile SUB ERROR #  62 ATRUST # = 0"},
      {"no exchange rate", true, text::RecordWriter().WriteText("N").EndLine().WriteText("").EndLine()
                                      .WriteInt(400).WriteInt(410).WriteInt(60).WriteInt(0).WriteInt(0).EndLine().Take() +
                                  whole.substr(whole.find("\"Dominion")),
       "GetDataFile SUB ERROR #  13 ATRUST # = 400"},
      // Amounts no game has, whose sums would overflow in the decision.
      {"defendant's cash 1.7E+308", true, Spoiled(whole, "5000,20000,50", "1.7E+308,20000,50"),
       "GetDataFile SUB ERROR #  6 ATRUST # = 400"},
      {"plaintiff's loan -1E+300", true, Spoiled(whole, "1000000000,100,", "1000000000,-1E+300,"),
       "GetDataFile SUB ERROR #  6 ATRUST # = 400"},
      {"amount 1E+400", true, Spoiled(whole, "5000,20000,50", "1E+400,20000,50"),
       "GetDataFile SUB ERROR #  6 ATRUST # = 400"},
      // Fields of another form than the game writes, and figures no game has.
      {"defendant a quoted word", true, Spoiled(whole, "400,410,60", "\"Dominion\",410,60"),
       "GetDataFile SUB ERROR #  13 ATRUST # = 0"},
      {"plaintiff nan", true, Spoiled(whole, "400,410,60", "400,nan,60"),
       "GetDataFile SUB ERROR #  13 ATRUST # = 400"},
      {"a name unquoted", true, Spoiled(whole, "\"Dominion Chemicals\"", "Dominion Chemicals"),
       "GetDataFile SUB ERROR #  13 ATRUST # = 400"},
      {"a field more", true, Spoiled(whole, "5000,20000,50\r\n", "5000,20000,50,1\r\n"),
       "GetDataFile SUB ERROR #  13 ATRUST # = 400"},
      {"a field less", true, Spoiled(whole, "5000,20000,50\r\n", "5000,20000\r\n"),
       "GetDataFile SUB ERROR #  13 ATRUST # = 400"},
      {"defendant 1601", true, Spoiled(whole, "400,410,60", "1601,410,60"),
       "GetDataFile SUB ERROR #  9 ATRUST # = 0"},
      {"a recent plaintiff -5", true, Spoiled(whole, "\r\n301\r\n", "\r\n-5\r\n"),
       "GetDataFile SUB ERROR #  9 ATRUST # = 400"},
      {"cash 2E+10", true, Spoiled(whole, "5000,20000,50", "2E+10,20000,50"),
       "GetDataFile SUB ERROR #  6 ATRUST # = 400"},
      {"exchange rate 2000000", true, Spoiled(whole, "400,410,60,1,0", "400,410,60,2000000,0"),
       "GetDataFile SUB ERROR #  6 ATRUST # = 400"},
  };
  for (const auto& k : cases) {
    ModuleRun m;
    if (k.present) m.Put(k.bytes);
    m.Run();
    ASSERT_EQ(m.boxes.size(), 1u) << k.what;
    EXPECT_EQ(m.BoxText(), k.box) << k.what;
    EXPECT_EQ(std::filesystem::exists(m.dir.path() + kCaseFile), k.present) << k.what;
    if (k.present) {
      EXPECT_EQ(m.Reply(), k.bytes) << k.what;
    }
  }
  // The largest figures a game can send are decided.
  ModuleRun m;
  m.Put(Spoiled(Spoiled(whole, "5000,20000,50", "1E+10,20000,50"), "400,410,60,1,0", "400,410,60,1000000,0"));
  m.Run();
  EXPECT_TRUE(m.boxes.empty()) << m.BoxText();
}

// A party below 11 is refused with the decision's notice, and the suit goes
// back undecided.
TEST(LawsuitModule, APartyBelowElevenIsRefusedAndTheSuitStaysUndecided) {
  Case low_defendant = Fixture(), low_plaintiff = Fixture();
  low_defendant.defendant = 10;
  low_plaintiff.plaintiff = 10;
  const struct {
    const char* what;
    std::string bytes, box;
  } cases[] = {
      {"defendant 10", CaseText(low_defendant), "AntiTrustsuit SUB ERROR #  5 ATRUST # = 10"},
      {"plaintiff 10", CaseText(low_plaintiff), "AntiTrustsuit SUB ERROR #  5 ATRUST # = 400"},
  };
  for (const auto& k : cases) {
    ModuleRun m;
    m.Put(k.bytes);
    m.Run();
    ASSERT_EQ(m.boxes.size(), 1u) << k.what;
    EXPECT_EQ(m.BoxText(), k.box) << k.what;
    EXPECT_EQ(Lines(m.Reply()), (std::vector<std::string>{"\"N\"", "\"\""})) << k.what;
  }
}

// Every number field of the case's number records (3 and 6 to 22) spoiled
// in turn with "NaN", a word and 99999999999: each is refused with the
// reading's notice, and the case goes back unanswered, so that the game
// applies nothing. Read as 0, or as an amount no company has, they would be
// decided on figures the game never sent.
TEST(LawsuitModule, ASpoiledNumberFieldIsRefusedAndGetsNoReply) {
  const std::vector<std::string> lines = Lines(CaseText(Fixture()));
  ASSERT_EQ(lines.size(), 22u);
  const struct {
    std::string value;
    int error;
  } spoils[] = {{"NaN", kErrTypeMismatch}, {"LOTS", kErrTypeMismatch}, {"99999999999", kErrOverflow}};
  int fields = 0;
  for (size_t record = 3; record <= 22; ++record) {
    if (record >= 4 && record <= 5) continue;
    const std::string& line = lines[record - 1];
    if (line.starts_with("\"")) continue;  // the industry's name, a text
    const long count = std::count(line.begin(), line.end(), ',') + 1;
    for (long field = 1; field <= count; ++field) {
      ++fields;
      for (const auto& spoil : spoils) {
        std::vector<std::string> parts;
        for (long f = 1; f <= count; ++f) parts.push_back(text::ParseField(line, ",", f));
        parts[static_cast<size_t>(field - 1)] = spoil.value;
        std::string spoiled;
        for (size_t i = 0; i < lines.size(); ++i) {
          std::string l = lines[i];
          if (i == record - 1) {
            l.clear();
            for (const auto& p : parts) l += (l.empty() ? "" : ",") + p;
          }
          spoiled += l + "\r\n";
        }
        const std::string where = "record " + std::to_string(record) + " field " +
                                  std::to_string(field) + ": " + spoil.value;
        ModuleRun m;
        m.Put(spoiled);
        m.Run();
        const bool defendant = record == 3 && field == 1;
        ASSERT_EQ(m.boxes.size(), 1u) << where;
        EXPECT_EQ(m.BoxText(), "GetDataFile SUB ERROR # " + text::Str(spoil.error) +
                                   " ATRUST # =" + (defendant ? " 0" : " 400"))
            << where;
        EXPECT_EQ(m.Reply(), spoiled) << where;
      }
    }
  }
  EXPECT_EQ(fields, 36);
}

}  // namespace
}  // namespace tess::lawsuit
