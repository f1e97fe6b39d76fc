#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "option_world.h"
#include "platform/headless/headless.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options_value.h"

namespace tess::option_positions_test {
namespace {

using testing::OptionTest;

class OptionPositionsTest : public OptionTest {
 protected:
  static constexpr int P = 1;
  static constexpr int D = 402;
  OptionPositionsTest() { Company(D, 40); }
  void Records(const std::vector<std::string>& records) {
    g.OptionLedger.Clear();
    g.OptionLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.OptionLedger(static_cast<long>(i + 1)) = records[i];
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : hp.ui.Boxes()) texts.push_back(b.box.text);
    return texts;
  }
};

// Three bought and two written calls on one company.
TEST_F(OptionPositionsTest, BoughtAndWrittenCallsOnOneCompany) {
  Records({Rec(C, 1, P, 2, 100, 6, 2031, 1), Rec(C, 1, P, 3, 110, 6, 2031, 1), Rec(C, 1, P, 1, 120, 9, 2031, 1),
           Rec(C, 1, P, -2, 90, 6, 2031, 1), Rec(C, 1, P, -1, 95, 9, 2031, 1)});
  EXPECT_EQ(FindOptionPositions(g, P, C, 1, 0), 2);
  EXPECT_EQ(FindOptionPositions(g, P, C, 2, 0), 0);
  g.OptListed(C) = 0;
  EXPECT_EQ(FindOptionPositions(g, P, 0, 0, 0), 42);
  EXPECT_EQ(g.OptListed(C), 1);
}

TEST_F(OptionPositionsTest, CodesByCompanyAndType) {
  const struct {
    const char* name;
    std::vector<std::string> records;
    int32_t company, mode, code;
  } cases[] = {
      {"bought calls", {Rec(C, 1, P, 2, 100, 6, 2031, 1)}, C, 1, 1},
      {"written calls", {Rec(C, 1, P, -2, 100, 6, 2031, 1)}, C, 1, -1},
      {"bought puts", {Rec(C, 2, P, 2, 100, 6, 2031, 1)}, C, 2, 31},
      {"both puts", {Rec(C, 2, P, 2, 100, 6, 2031, 1), Rec(C, 2, P, -2, 90, 6, 2031, 1)}, C, 2, 32},
      {"written, either type", {Rec(C, 2, P, -2, 100, 6, 2031, 1)}, C, 0, -51},
      {"both types", {Rec(C, 1, P, 2, 100, 6, 2031, 1), Rec(C, 2, P, -2, 90, 6, 2031, 1)}, C, 0, 52},
      {"another company's", {Rec(D, 1, P, 2, 40, 6, 2031, 1)}, C, 0, 0},
      {"another holder's", {Rec(C, 1, 2, 2, 100, 6, 2031, 1)}, C, 0, 0},
      {"any company, calls", {Rec(D, 1, P, 2, 40, 6, 2031, 1)}, 0, 1, 11},
      {"any company, written puts", {Rec(D, 2, P, -2, 40, 6, 2031, 1)}, 0, 2, -21},
      {"any company, both", {Rec(D, 2, P, -2, 40, 6, 2031, 1), Rec(C, 2, P, 1, 90, 6, 2031, 1)}, 0, 2, 22},
      {"any company, calls of puts", {Rec(D, 2, P, -2, 40, 6, 2031, 1)}, 0, 1, 0},
      {"a player as company", {Rec(C, 1, P, 2, 100, 6, 2031, 1)}, 5, 0, 0},
      {"a player, negative", {Rec(C, 1, P, 2, 100, 6, 2031, 1)}, -5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Records(c.records);
    EXPECT_EQ(FindOptionPositions(g, P, c.company, c.mode, 0), c.code);
  }
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_TRUE(errors.empty());
}

// The count in entry 0 is corrected from the records themselves, whichever
// form it was written in; the listing flag follows the records of the company.
TEST_F(OptionPositionsTest, RecountAndListingFlag) {
  Records({Rec(C, 1, P, 2, 100, 6, 2031, 1), Rec(C, 1, P, 3, 110, 6, 2031, 1), Rec(D, 1, 2, 1, 40, 9, 2031, 1),
           Rec(D, 1, P, -2, 40, 6, 2031, 1), Rec(C, 2, 2, -1, 95, 9, 2031, 1), Rec(C, 1, 3, 1, 95, 9, 2031, 1)});
  g.OptionLedger(0) = "7";
  EXPECT_EQ(FindOptionPositions(g, 0, D, 0, 0), 0);
  EXPECT_EQ(g.OptionLedger(0), " 6");
  EXPECT_EQ(g.OptListed(D), 1);
  g.OptionLedger(0) = " 6";
  FindOptionPositions(g, 0, C, 0, 0);
  EXPECT_EQ(g.OptionLedger(0), " 6");  // the same value: left as written

  g.OptionLedger(3).clear();
  g.OptionLedger(4).clear();
  EXPECT_EQ(FindOptionPositions(g, 0, D, 0, 0), 0);
  EXPECT_EQ(g.OptListed(D), 0);
  g.OptionLedger.Clear();
  g.OptListed(C) = 1;
  EXPECT_EQ(FindOptionPositions(g, P, C, 0, 0), 0);
  EXPECT_EQ(g.OptListed(C), 0);
  EXPECT_EQ(g.OptionLedger(0), "");  // reads as 0: left as it is
}

// The count is kept between lookups: after every lookup entry 0 states what
// a count of the records gives, however the ledger changed since (records
// added or removed, entry 0 written wrong, or nothing at all).
TEST_F(OptionPositionsTest, TheKeptCountFollowsTheLedger) {
  Records({Rec(C, 1, P, 2, 100, 6, 2031, 1), Rec(D, 1, 2, 1, 40, 9, 2031, 1)});
  std::mt19937 rng(5);
  const Ledger& ledger = g.OptionLedger;
  for (int step = 0; step < 400; ++step) {
    const long i = 1 + static_cast<long>(rng() % 12);
    switch (rng() % 4) {
      case 0: g.OptionLedger(i) = Rec(rng() % 2 ? C : D, 1, P, 1, 40, 9, 2031, 1); break;
      case 1: g.OptionLedger(i).clear(); break;
      case 2: g.OptionLedger(0) = std::to_string(rng() % 20); break;
      default: break;  // asked again with nothing changed
    }
    FindOptionPositions(g, 0, rng() % 2 ? C : D, 0, 0);
    long records = 0;
    for (long k = 1; k <= kLedgerSize; ++k) records += ledger(k).empty() ? 0 : 1;
    ASSERT_EQ(LedgerStatedCount(ledger), records) << "step " << step;
  }
}

TEST_F(OptionPositionsTest, UnknownModeOrCompanyShowsAnErrorBox) {
  Records({Rec(C, 1, P, 2, 100, 6, 2031, 1)});
  for (int i = 0; i < 3; ++i) hp.ui.AnswerBox("Erroneous CASE value", platform::Answer::kOk);
  EXPECT_EQ(FindOptionPositions(g, P, C, 3, 0), 0);
  EXPECT_EQ(FindOptionPositions(g, P, 0, -1, 0), 0);
  EXPECT_EQ(FindOptionPositions(g, P, -C, 0, 0), 0);
  const std::vector<std::string> expected = {"Erroneous CASE value in FindOptionPositions #1",
                                             "Erroneous CASE value in FindOptionPositions #2",
                                             "Erroneous CASE value in FindOptionPositions #3"};
  EXPECT_EQ(BoxTexts(), expected);
  EXPECT_EQ(g.OptListed(C), 1);
}

TEST_F(OptionPositionsTest, AnEntityWithoutRecordsHasNoOptionValue) {
  Records({Rec(C, 1, 2, 2, 100, 6, 2031, 1)});
  g.OptionsVal = g.LongOptVal = g.CiExt4 = 99;
  GetOptionsPortfolVal(g, P);
  EXPECT_EQ(g.OptionsVal, 0);
  EXPECT_EQ(g.LongOptVal, 0);
  EXPECT_EQ(g.CiExt4, 0);
}

// Bought contracts are worth the model's premium, written ones cost the asked
// price; the money of the records nets to CiExt4.
TEST_F(OptionPositionsTest, PositionsAreValuedAtModelPrices) {
  Records({Rec(C, 1, P, 3, 100, 6, 2031, 2500), Rec(C, 2, P, -2, 90, 6, 2031, 400.5),
           Rec(C, 1, 2, 7, 100, 6, 2031, 9999)});
  const double call = GetOptionPrice(g, C, 100, 2031, 6, 1, 0);
  const double put = GetOptionPrice(g, C, 90, 2031, 6, 2, 0);
  const double asked = MoneynessFactor(g, 2, C, 90) * put;
  GetOptionsPortfolVal(g, P);
  EXPECT_NEAR(g.LongOptVal, 300 * call, 0.005);
  EXPECT_NEAR(g.OptionsVal, 300 * call - 200 * asked, 0.01);
  EXPECT_EQ(g.CiExt4, 2500 - 400.5);
  EXPECT_TRUE(errors.empty());
}

// A written call whose model premium is 0 (out of the money, a month to run,
// no interest to earn at a prime-rate target of 0) still costs a cent a
// share to buy back: 1.00 a contract.
TEST_F(OptionPositionsTest, AWrittenOptionCostsAtLeastACentAShare) {
  g.PrimeTarget = 0;
  Records({Rec(C, 1, P, -4, 120, 7, 2030, 10)});
  ASSERT_EQ(GetOptionPrice(g, C, 120, 2030, 7, 1, 0), 0);
  GetOptionsPortfolVal(g, P);
  EXPECT_DOUBLE_EQ(g.OptionsVal, -4.00);
  EXPECT_EQ(g.LongOptVal, 0);
  EXPECT_EQ(g.CiExt4, -10);
}

}  // namespace
}  // namespace tess::option_positions_test
