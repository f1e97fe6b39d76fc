#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "market/member_lists.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "setup/saved_game_fixture.h"

namespace tess::testing::member_lists_test {
namespace {

// Pricing reads each bank's borrowers and each industry's companies from
// kept lists. The same game priced once with the lists and once surveying
// every entity must come out the same to the last bit, also after loans turn
// negative, borrowers change banks, companies leave and change industry
// between two valuations.
class MemberListsTest : public SavedGameTest {
 protected:
  void SetUp() override {
    Generate();
    ASSERT_TRUE(WriteAll(g, "PRICED.DAT"));
  }

  // The generated game, loaded into a state of its own.
  std::unique_ptr<GameState> Loaded(bool lists) {
    auto s = Fresh();
    EXPECT_TRUE(ReadAll(*s, "PRICED.DAT"));
    s->Members.enabled = lists;
    s->rng = g.rng;
    return s;
  }

  // Values one entity as the market does: a player's account, a
  // corporation's stock price with a move.
  static void Price(GameState& s, int32_t n) {
    if (n <= 10) {
      CorpInfoItems(s, n);
      return;
    }
    s.PriceMode = 1;
    StockPrice(s, n);
  }

  // The cells a valuation leaves, as bit patterns, so that -0 and 0 or two
  // NaNs do not pass for each other.
  static std::vector<uint64_t> Results(GameState& s, int32_t n) {
    std::vector<uint64_t> bits;
    for (double v : {s.NetWorth, s.TotalAssets, s.TotalDebt, s.AdjNetWorth, s.CreditAvail, s.BorrowPower,
                     s.LoanBook, s.BizLoanPort, s.LargestLoan, s.IndTotal, s.SharePrice, s.PriceAux,
                     s.MktValue(n), s.Cash(n), static_cast<double>(s.Loan(n)), s.BondPrice(n).ToDouble(),
                     static_cast<double>(s.YieldAux), static_cast<double>(s.LongBondPrice)}) {
      uint64_t b;
      std::memcpy(&b, &v, sizeof b);
      bits.push_back(b);
    }
    for (int64_t v : {int64_t{s.CurLender}, int64_t{s.IndStep}, int64_t{s.CreditLine(n)}, int64_t{s.CredRating(n)},
                      int64_t{s.GR(n)}, s.BondFaceTotal})
      bits.push_back(static_cast<uint64_t>(v));
    return bits;
  }

  // The same changes to both states.
  static int32_t ActiveFrom(GameState& s, int32_t lo) {
    for (int32_t n = lo; n <= kMaxEntity; ++n)
      if (s.ST(n) == 1) return n;
    return 0;
  }
  static void FirstChanges(GameState& s) {
    const int32_t c = ActiveFrom(s, 200), d = ActiveFrom(s, 400), bank = ActiveFrom(s, 20);
    s.Loan(c) = -5;  // cleared by the next survey of any bank's book
    s.Loan(bank) = -3;
    s.BA(d) = static_cast<int16_t>(bank);  // moves to another lender
    s.Loan(d) = 20000;                      // and is its largest borrower
  }
  static void LaterChanges(GameState& s) {
    const int32_t gone = ActiveFrom(s, 900), moved = ActiveFrom(s, 1000), other = ActiveFrom(s, 1200);
    s.ST(gone) = 2;
    s.IndNum(moved) = s.IndNum(other);
    s.WorkingCapital(moved) = 5000;
    s.Loan(ActiveFrom(s, 1300)) = -1;
    s.BA(ActiveFrom(s, 1400)) = 0;  // given a lender again when next valued
  }
};

TEST_F(MemberListsTest, PricingEveryEntityMatchesASurveyOfTheWorld) {
  auto with = Loaded(true);
  auto without = Loaded(false);
  FirstChanges(*with);
  FirstChanges(*without);
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    if (n == 800) {
      LaterChanges(*with);
      LaterChanges(*without);
    }
    Price(*with, n);
    Price(*without, n);
    ASSERT_EQ(Results(*with, n), Results(*without, n)) << "entity " << n;
  }
  // The changes took effect: the negative loans were cleared on the way.
  EXPECT_EQ(with->Loan(ActiveFrom(*with, 200)), 0);
  EXPECT_EQ(with->rng.Rnd(), without->rng.Rnd());
  ASSERT_TRUE(WriteAll(*with, "WITH.DAT"));
  ASSERT_TRUE(WriteAll(*without, "WITHOUT.DAT"));
  EXPECT_TRUE(Bytes("WITH.DAT") == Bytes("WITHOUT.DAT")) << "the two games differ in some saved cell";
  EXPECT_TRUE(errors.empty());
}

// The lists follow the tables whoever writes them: a borrower that changes
// banks leaves one list and joins the other in entity order.
TEST_F(MemberListsTest, ListsFollowTheTables) {
  const int32_t c = ActiveIn(131, 1578);
  const int32_t old_bank = g.BA(c);
  const int32_t new_bank = old_bank == 12 ? 13 : 12;
  const std::vector<int16_t> before = Borrowers(g, new_bank);
  g.BA(c) = static_cast<int16_t>(new_bank);
  const std::vector<int16_t>& after = Borrowers(g, new_bank);
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
  for (int16_t j : Borrowers(g, old_bank)) EXPECT_NE(j, c);
  const int32_t industry = g.IndNum(c);
  g.ST(c) = 2;
  for (int16_t e : IndustryMembers(g, industry)) EXPECT_NE(e, c);
}

// The soak's check: the kept lists, loan sums and record of negative loans
// agree with a survey while the tables are written only through their cells;
// each kind of staleness is found, and what was dropped is made afresh.
TEST_F(MemberListsTest, TheCheckFindsEachKindOfStalenessAndRebuilds) {
  const int32_t c = ActiveIn(131, 1578);
  const int32_t bank = g.BA(c), industry = g.IndNum(c);
  using Tamper = void (*)(GameState&, int32_t bank, int32_t industry, int32_t c);
  const std::vector<std::pair<const char*, Tamper>> tamperings = {
      {"a borrower too many", [](GameState& s, int32_t b, int32_t, int32_t) { s.Members.borrowers[b].push_back(kMaxEntity); }},
      {"an industry member too few", [](GameState& s, int32_t, int32_t i, int32_t) { s.Members.industry[i].clear(); }},
      {"a loan sum off", [](GameState& s, int32_t b, int32_t, int32_t) { s.Members.loans[b].sums.total += 1; }},
      {"a negative loan unrecorded",
       [](GameState& s, int32_t, int32_t, int32_t e) {
         s.Loan(e) = -1;
         s.Loan.NoSignSet();
       }},
  };
  for (const auto& [name, tamper] : tamperings) {
    SCOPED_TRACE(name);
    auto s = Loaded(true);
    (void)IndustryMembers(*s, industry);
    (void)BorrowerLoans(*s, bank);
    EXPECT_TRUE(MemberListsHold(*s));
    tamper(*s, bank, industry, c);
    EXPECT_FALSE(MemberListsHold(*s));
    EXPECT_TRUE(s->Loan.MaySignSet());
    const std::vector<int16_t> kept = Borrowers(*s, bank), members = IndustryMembers(*s, industry);
    const double total = BorrowerLoans(*s, bank).total;
    EXPECT_TRUE(MemberListsHold(*s));
    s->Members.enabled = false;
    EXPECT_EQ(kept, Borrowers(*s, bank));
    EXPECT_EQ(members, IndustryMembers(*s, industry));
    EXPECT_EQ(total, BorrowerLoans(*s, bank).total);
  }
}

}  // namespace
}  // namespace tess::testing::member_lists_test
