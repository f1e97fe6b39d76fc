// The lawsuit scenarios of the new year: the malpractice verdict shared with
// an insurer and the product-liability suits, drawn through the real draw.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "market/valuation.h"
#include "tests/engine/scenario_world.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::lawsuit_scenarios_test {
namespace {

constexpr int32_t kHealthCare = 56;

// World for scenario 40. The damages and the insurer are not known beforehand, so the helpers
// recover them from what the draw leaves behind: the headline and the changed cash.
class MalpracticeTest : public ScenarioWorld {
 protected:
  MalpracticeTest() {
    // Eight providers; the largest of the first seven is sued, not the
    // larger eighth.
    const double values[] = {5, 9, 20, 1, 20, 1, 1, 50};
    // The value 20 stands at both 902 and 904, so expecting 902 also settles that the first of two
    // equals is sued.
    for (int32_t k = 0; k < 8; ++k) {
      Corp(900 + k, kHealthCare, "HC" + std::to_string(k), values[k]);
      g.Cash(900 + k) = 100000;
    }
  }
  static constexpr int32_t kSued = 902;

  // Fills every slot from 86 to 130 alike, so whichever the scenario picks finds the same
  // conditions. The common cash of 50000 is the mark PayingInsurer compares against.
  void Insurers(bool active) {
    for (int32_t i = 86; i <= 130; ++i) {
      Corp(i, 2, "INS" + std::to_string(i), 100);
      g.ST(i) = active ? 1 : 0;
      g.Cash(i) = 50000;
    }
  }
  // The damages, read back from the held-liable headline.
  double Damages() const {
    // All posted headlines are searched, because the insurer's headline is the newest when one
    // pays. Val reads the number at the start of the rest, and -1 means no verdict was posted,
    // which fails the callers' range checks.
    const std::string prefix = "HC2 held liable for $";
    for (const std::string& h : AllPosted())
      if (h.rfind(prefix, 0) == 0) return text::Val(h.substr(prefix.size()));
    return -1;
  }
  // Returns the first insurer whose cash has moved, or 0 if none paid. It works only after
  // Insurers has set the cash.
  int32_t PayingInsurer() const {
    for (int32_t i = 86; i <= 130; ++i)
      if (g.Cash(i) != 50000) return i;
    return 0;
  }
};

TEST_F(MalpracticeTest, TheInsurerPaysItsShareWhileTheNewsShowsNineTenthsOfIt) {
  Insurers(true);
  EXPECT_EQ(Draw(40), 0);
  EXPECT_EQ(g.ScenState(40), 4);  // it may come once more
  const double d = Damages();
  ASSERT_GE(d, 5000);
  ASSERT_LE(d, 12000);
  // With damages of 8000 the insurer's share is 5200 and the defendant pays 2800, leaving them
  // 44800 and 97200. The news tells 0.9 x 5200 = 4680.
  const double share = text::RoundHalfEven(0.65 * d);
  EXPECT_NEAR(g.Cash(kSued), 100000 - 0.35 * d, 1e-6);
  const int32_t i = PayingInsurer();
  ASSERT_NE(i, 0);
  EXPECT_NEAR(g.Cash(i), 50000 - share, 1e-6);
  EXPECT_NEAR(g.InsInForce(i), -share, 1e-6);
  EXPECT_NEAR(g.PL(i), -share, 1e-6);
  const std::string told = "$" + text::Using("#####", 0.9 * share) + " million";
  EXPECT_EQ(Newest(), "Insurer INS" + std::to_string(i) + " must pay " + told + " in HC2 medical malpractice suit.");
  EXPECT_EQ(Item(64), "item 64 [" + told + "] {} <HC2 Corp>");
  EXPECT_EQ(g.PricePremium(kSued), -20);
  EXPECT_EQ(g.PricePremium(i), -15);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
}

TEST_F(MalpracticeTest, AFreeInsurerSlotLeavesTheWholeDamagesToTheDefendant) {
  // The slots are filled but inactive, so an insurer picked there cannot take its share. Damages
  // of 8000 then cost the defendant 2800 + 5200, the full sum.
  Insurers(false);
  Draw(40);
  const double d = Damages();
  ASSERT_GT(d, 0);
  EXPECT_NEAR(g.Cash(kSued), 100000 - 0.35 * d - text::RoundHalfEven(0.65 * d), 1e-6);
  // The two payments are converted to whole numbers one by one, so XORD need not equal the
  // converted total.
  EXPECT_EQ(g.XORD(kSued), -ToInt64(0.35 * d) - ToInt64(text::RoundHalfEven(0.65 * d)));
  EXPECT_EQ(PayingInsurer(), 0);
  EXPECT_EQ(Newest().rfind("HC2 held liable for $", 0), 0u);
}

TEST_F(MalpracticeTest, TheSecondVerdictShowsItsReport) {
  Insurers(true);
  // Starting from state 4, which the first verdict leaves, the draw ends in state 5 and opens a
  // report window in place of item 64.
  Draw(40, 4);
  EXPECT_EQ(g.ScenState(40), 5);
  EXPECT_FALSE(ItemShown(64));
  ASSERT_EQ(windows.size(), 1u);
  const auto& w = windows[0];
  ASSERT_EQ(w.size(), 15u);
  // Str puts one character before the digits of a positive number; substr(1) drops it so that the
  // amount follows the dollar sign directly.
  const std::string held = "HC2 held liable for $" + text::Str(Damages()).substr(1) + " M. in damages to aggrieved patient.";
  EXPECT_TRUE(Listed(held));
  EXPECT_EQ(w[1], "   HC2 HELD LIABLE FOR $" + text::Str(Damages()).substr(1) + " M. IN DAMAGES TO AGGRIEVED PATIENT.");
  EXPECT_EQ(w[7], "   damages judgment against HC2 Corp in the amount");
  EXPECT_EQ(w[8], "   of $ " + text::Str(Damages()).substr(1) + " million.");
}

TEST_F(MalpracticeTest, PutBackInTheFirstYearsOrWithoutAProvider) {
  // Two separate reasons for putting the scenario back: first the year is too early with the
  // providers in place, then a year later none of them is active. State 0 means it was not used
  // up.
  g.Year = g.StartYear + 4;
  EXPECT_EQ(Draw(40), 0);
  EXPECT_EQ(g.ScenState(40), 0);
  g.Year = g.StartYear + 5;
  for (int32_t k = 0; k < 8; ++k) g.ST(900 + k) = 0;
  EXPECT_EQ(Draw(40), 0);
  EXPECT_EQ(g.ScenState(40), 0);
  EXPECT_FALSE(Posted());
  EXPECT_FALSE(AnyItem());
}

// ---- Product liability ----

// Every operating company slot holds an active company of the industry.
void Companies(ScenarioWorld& w, int32_t industry, double cash = 2000, double working = 400) {
  // With every slot from 131 to 1578 filled alike, the random choice of a company cannot affect
  // whether a suit is possible.
  for (int32_t n = 131; n <= 1578; ++n) {
    w.Corp(n, industry, "S" + std::to_string(n), 10);
    w.g.Cash(n) = cash;
    w.g.WorkingCapital(n) = working;
    w.g.BusinessAssets(n) = working / 4;
    // Sued finds the defendant by its premium of -40, so no old mark may remain.
    w.g.PricePremium(n) = 0;
  }
}
// The defendant: the company whose premium was set to -40.
int32_t Sued(const ScenarioWorld& w) {
  // Returns the lowest marked slot, or 0 when there was no suit. Marks of an earlier draw must be
  // cleared first, or an old defendant could be returned.
  for (int32_t n = 131; n <= 1578; ++n)
    if (w.g.PricePremium(n) == -40) return n;
  return 0;
}

// The members forward to the free functions above, which exist separately because the table test
// runs them on worlds of its own.
class ProductLiabilityTest : public ScenarioWorld {
 protected:
  void Companies(int32_t industry, double cash = 2000, double working = 400) {
    lawsuit_scenarios_test::Companies(*this, industry, cash, working);
  }
  int32_t Sued() const { return lawsuit_scenarios_test::Sued(*this); }
  // A fresh suit: no premium marks, any industry may be sued.
  void Fresh() {
    for (int32_t n = 131; n <= 1578; ++n) g.PricePremium(n) = 0;
    // DrugFlag is left as it is; the drug test depends on it staying set through its repeated
    // draws.
    g.LastSuitInd = 0;
  }
};

TEST_F(ProductLiabilityTest, EachIndustryHasItsItemAndHeadline) {
  const struct {
    int32_t industry, item;
    std::string before, after;  // around the symbol; empty: the generic headline
  } cases[] = {
      {3, 107, "", "'s SUVs found hazardous to other drivers."},
      {68, 107, "", "'s SUVs found hazardous to other drivers."},
      {4, 130, "", " cancels major new drug, due to high fatality rate in tests."},
      {16, 110, "Air carrier ", " sued by passengers for health problems."},
      {17, 111, "Drinkers win massive product liability judgment against ", "."},
      {51, 112, "Chemical company ", " sued as public nuisance."},
      {29, 115, "", " TV/movies held to incite violent crimes by viewers."},
      {30, 116, "", " rocked by damage suit, cellphone-cancer connection."},
      {34, 117, "", " held liable for its sugary soft drinks."},
      {57, 118, "Restaurant chain ", " sued for fattening its customers."},
      {69, 119, "", " successfully sued for health risks from its power lines."},
      {6, 108, "", ""},
      {15, 109, "", ""},
      {24, 113, "", ""},
      {28, 114, "", ""},
  };
  for (const auto& c : cases) {
    // A new world holding a single industry makes the defendant's industry certain, and no last
    // industry from an earlier case can block the suit.
    ScenarioWorld w;
    lawsuit_scenarios_test::Companies(w, c.industry);
    EXPECT_EQ(w.Draw(89), 0);
    EXPECT_EQ(w.g.ScenState(89), 1) << c.industry;  // it may recur
    const int32_t s = lawsuit_scenarios_test::Sued(w);
    ASSERT_NE(s, 0) << c.industry;
    const std::string& sym = w.g.Sym(s);
    const std::string item = w.Item(c.item);
    ASSERT_FALSE(item.empty()) << c.industry;
    // Cuts out the text between the brackets: in "item 117 [$5 M.]" they stand at 9 and 15, so 15
    // - 9 - 1 = 5 characters from position 10 give "$5 M.".
    const std::string amount = item.substr(item.find('[') + 1, item.find(']') - item.find('[') - 1);
    EXPECT_EQ(amount.rfind("$", 0), 0u) << amount;
    EXPECT_NE(amount.substr(0, 2), "$ ");
    // Industry 16 spells out " million.", nine characters; the others end in " M.", three.
    EXPECT_EQ(amount.substr(amount.size() - (c.industry == 16 ? 9 : 3)), c.industry == 16 ? " million." : " M.");
    if (c.before.empty() && c.after.empty()) {
      // The generic headline has two wordings, and either may be drawn.
      EXPECT_TRUE(w.Newest() == sym + " hit for " + amount + " in damages, in product liability lawsuit." ||
                  w.Newest() == sym + " must pay damages of " + amount + " in product liability case.")
          << w.Newest();
    } else {
      EXPECT_EQ(w.Newest(), c.before + sym + c.after);
    }
    EXPECT_EQ(w.g.LastSuitInd, c.industry);
    EXPECT_EQ(w.g.PassVal1 + w.g.PassVal2 + w.g.PassVal3, 0);
  }
}

TEST_F(ProductLiabilityTest, TheDamagesComeFromWorkingCapitalAndNetWorth) {
  Companies(34);
  // Leaves the net worth of company 131 in g.NetWorth. It is taken before the draw, while no
  // company has paid yet, and holds for whichever one is sued.
  CorpInfoItems(g, 131);
  const double worth = g.NetWorth;  // every company alike
  Draw(88);
  const int32_t s = Sued();
  ASSERT_NE(s, 0);
  const double paid = 2000 - g.Cash(s);
  // For a net worth of 1000 the damages would lie between 0.5 x (120 + 400) = 260 and 0.5 x (120 +
  // 1200) = 660.
  EXPECT_GE(paid, 0.5 * (0.3 * 400 + 0.4 * worth) - 1e-6);
  EXPECT_LE(paid, 0.5 * (0.3 * 400 + 1.2 * worth) + 1e-6);
  EXPECT_EQ(g.XORD(s), -ToInt64(paid));
  const std::string amount = "$" + text::Trim(text::Using("* #################", paid)) + " M.";
  EXPECT_TRUE(ItemShown(117));
  EXPECT_EQ(Item(117), "item 117 [" + amount + "] {} <" + g.CorpName(s) + ">");
}

TEST_F(ProductLiabilityTest, NeverTheSameIndustryTwiceInARow) {
  Companies(34);
  // All companies are in the industry sued last, so the draw has no defendant to take and must
  // leave the state at 0.
  g.LastSuitInd = 34;
  EXPECT_EQ(Draw(90), 0);
  EXPECT_EQ(g.ScenState(90), 0);
  EXPECT_EQ(Sued(), 0);
  EXPECT_FALSE(Posted());
  // Two industries: suits alternate between them.
  for (int32_t n = 131; n <= 1578; n += 2) g.IndNum(n) = 57;
  int32_t last = 0;
  for (int run = 0; run < 12; ++run) {
    for (int32_t n = 131; n <= 1578; ++n) g.PricePremium(n) = 0;  // the last industry stays
    Draw(88);
    const int32_t s = Sued();
    if (s == 0) continue;  // put back: the draw found the same industry
    EXPECT_NE(g.IndNum(s), last);
    last = g.IndNum(s);
  }
  // Without this the loop could pass with every run put back and nothing compared.
  EXPECT_NE(last, 0);
}

TEST_F(ProductLiabilityTest, AfterADrugCompanyIsHitNoDrugOrBiotechCompanyIsChosen) {
  Companies(21);
  Draw(88);
  const int32_t s = Sued();
  ASSERT_NE(s, 0);
  EXPECT_EQ(g.DrugFlag, 1);
  // A short name: the remark says how and when.
  EXPECT_NE(Item(130).find("] {large drugmaker, sank sharply today} <" + g.CorpName(s) + ">"), std::string::npos)
      << Item(130);
  // Only drug and biotech companies left: no defendant.
  for (int32_t n = 131; n <= 1578; n += 2) g.IndNum(n) = 4;
  // Odd slots are now industry 4 and even ones still 21. Fresh clears the last industry before
  // each draw, so only DrugFlag can rule these companies out.
  for (int run = 0; run < 5; ++run) {
    Fresh();
    Draw(89);
    EXPECT_EQ(g.ScenState(89), 0);
    EXPECT_EQ(Sued(), 0);
  }
  // With others among them, the others are chosen.
  for (int32_t n = 131; n <= 1578; n += 4) g.IndNum(n) = 34;
  // A quarter of the slots are now industry 34. If the others were not passed over, five evenly
  // spread picks would all land there only about once in 1024 times.
  for (int run = 0; run < 5; ++run) {
    Fresh();
    Draw(89);
    ASSERT_NE(Sued(), 0);
    EXPECT_EQ(g.IndNum(Sued()), 34);
  }
}

TEST_F(ProductLiabilityTest, ASmallDefendantLeavesNoTrace) {
  Companies(34, 10, 20);
  const struct {
    int32_t state, after;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}};
  for (const auto& c : cases) {
    Forget();
    Fresh();
    Draw(88, c.state);
    // A suit too small to bring puts back the state the draw began with, so Draw(88, 3) leaves 3
    // and not a reset to 0.
    EXPECT_EQ(g.ScenState(88), c.after) << c.state;
    EXPECT_EQ(Sued(), 0);
    EXPECT_FALSE(Posted());
    EXPECT_FALSE(AnyItem());
    // Every slot is checked, since no premium mark tells which company was considered. ASSERT
    // stops at the first difference, where EXPECT could report up to 1448.
    for (int32_t n = 131; n <= 1578; ++n) ASSERT_EQ(g.Cash(n), 10);
  }
}

}  // namespace
}  // namespace tess::testing::lawsuit_scenarios_test
