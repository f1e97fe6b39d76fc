// A company that leaves the game (bankruptcy, liquidation into its parent,
// taxable liquidation, a shell winding itself up) no longer stays named
// where a company in the game is due (the takeover target, a side of the
// pending merger, the company of an option), so that a game saved right
// after its exit, before the next tick, opens again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/bankruptcy.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "tests/engine/books_fixture.h"
#include "text/currency.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options.h"
#include "trading/trading_tables.h"

namespace tess::testing::company_exits_test {
namespace {

std::string DataDir() { return std::string(TESS_SOURCE_DIR) + "/data/"; }

std::string Describe(const std::vector<soak::Fault>& faults) {
  std::string text;
  for (const soak::Fault& f : faults) text += f.kind + ": " + f.detail + "\n";
  return text;
}

struct Exit;

class CompanyExits : public ::testing::Test {
 protected:
  std::vector<Exit> Exits();

  // A game of three seats, played by the computer for a quarter.
  CompanyExits() : game(DataDir(), {3, 1, 5, 2004}) {
    game.AllComputer();
    game.hp.ui.AcceptAllBoxes();
    game.FastForward(1600);
  }
  void SetUp() override { ASSERT_TRUE(game.generated()); }

  // Whether any entity holds stock of n.
  bool Held(int32_t n) const {
    const GameState& g = *game.g;
    for (int32_t e = 1; e <= kMaxEntity; ++e)
      for (int32_t k = 1; k <= kHoldSlots; ++k)
        if (g.HoldCorp(k, e) == n) return true;
    return false;
  }

  // An active operating company above `after` that nobody holds, without
  // bonds or holdings of its own.
  int32_t Loner(int32_t after) const {
    const GameState& g = *game.g;
    for (int32_t n = after + 1; n < kFirstHoldingSlot; ++n)
      if (g.ST(n) == 1 && g.IndNum(n) >= kFirstIndustry && g.IndNum(n) <= kLastIndustry &&
          g.JBOS(n) == 0 && g.HoldCorp(0, n) == 0 && !Held(n) && n != g.Selected && n != g.LastCorp)
        return n;
    return 0;
  }

  // Company n with nothing but `cash` and a `loan`: no business left, no
  // results, taxes or reserves.
  void Shell(int32_t n, double cash, double loan) {
    GameState& g = *game.g;
    g.IndNum(n) = kHoldingIndustry;
    for (auto* t : {&g.WorkingCapital, &g.BusinessAssets, &g.Goodwill, &g.PL, &g.DV1, &g.DV2, &g.TaxAccrued,
                    &g.TaxLossCarry, &g.ContingencyReserve, &g.PendingCharge})
      (*t)(n) = 0;
    g.XORD(n) = 0;
    g.Cash(n) = cash;
    g.Loan(n) = loan;
    g.MktValue(n) = 5;
  }

  // Parent p holds all of n.
  void WhollyOwned(int32_t p, int32_t n) {
    GameState& g = *game.g;
    int32_t k = 1;
    while (g.HoldCorp(k, p) != 0) ++k;
    g.HoldCorp(k, p) = static_cast<int16_t>(n);
    g.HoldShares(k, p) = 100;
    g.HoldCost(k, p) = 10;
    g.HoldCorp(0, p) = static_cast<int16_t>(std::max<int32_t>(g.HoldCorp(0, p), k));
    g.Owner(n) = p;
    g.MktValue(n) = 10;  // small enough to be liquidated at once
  }

  soak::ShippedGame game;
};

// One way out of the game: how the company is made ready for it, the exit
// itself, which side of a pending merger the company is on, and who holds
// an option on it (0: nobody may, as for a taxable liquidation; -1: a
// corporation, as a shell is wound up only without player options).
struct Exit {
  std::string name;
  std::function<void(GameState&, int32_t n, int32_t other)> ready;
  std::function<void(GameState&, int32_t n, int32_t other)> leave;
  bool bidder;
  int32_t option_holder;
};

// The option records that name `company`.
int OptionsOn(const GameState& g, int32_t company) {
  int count = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!g.OptionLedger(i).empty() && text::Val(text::ParseField(g.OptionLedger(i), "|", 1)) == company) ++count;
  return count;
}

// The ways out of the game, each as the test before any is taken.
std::vector<Exit> CompanyExits::Exits() {
  return {
      {"liquidated in bankruptcy", [](GameState&, int32_t, int32_t) {},
       [](GameState& s, int32_t n, int32_t) {
         s.PassVal1 = bankruptcy::kLiquidation;
         Bankruptcy(s, n);
       },
       false, 1},
      {"liquidated into its parent", [this](GameState&, int32_t n, int32_t p) { WhollyOwned(p, n); },
       [](GameState& s, int32_t n, int32_t p) { Liquidate(s, p, n); }, true, 1},
      {"wound up in a taxable liquidation", [this](GameState&, int32_t n, int32_t) { Shell(n, 50, 0); },
       [](GameState& s, int32_t n, int32_t) { Liquidate2(s, n); }, false, 0},
      {"a merger target winding itself up", [this](GameState&, int32_t n, int32_t) { Shell(n, 5, 20); },
       [](GameState& s, int32_t n, int32_t) { KillSmallCo(s, n); }, false, -1},
      {"a merger bidder winding itself up", [this](GameState&, int32_t n, int32_t) { Shell(n, 5, 20); },
       [](GameState& s, int32_t n, int32_t) { KillSmallCo(s, n); }, true, -1},
  };
}

TEST_F(CompanyExits, ACompanyThatLeavesIsNamedNoLongerWhereACompanyInTheGameIsDue) {
  GameState& g = *game.g;
  int32_t other = kFirstCompany;
  for (const Exit& e : Exits()) {
    SCOPED_TRACE(e.name);
    const int32_t n = Loner(other);
    other = Loner(n);
    ASSERT_GT(other, 0);
    e.ready(g, n, other);
    g.TakeoverTarget = static_cast<int16_t>(n);
    const int32_t partner = Loner(other);
    g.MergerBidder = e.bidder ? n : partner;
    g.MergerTarget = e.bidder ? partner : n;
    g.MergerPlayer = 1;
    g.MergerVoteTick = 1500;
    g.MergerPrice = text::Currency(12.5);
    if (e.option_holder != 0) {
      const int32_t holder = e.option_holder > 0 ? e.option_holder : partner;
      const std::string next = std::to_string(g.Year + 1);
      ContractsUpdate(g, std::to_string(n) + "|2|" + std::to_string(holder) + "|-1|60|6|" + next + "|800", 0);
      ASSERT_EQ(OptionsOn(g, n), 1);
    }
    e.leave(g, n, other);
    ASSERT_NE(g.ST(n), 1);
    EXPECT_EQ(g.TakeoverTarget, 0);
    EXPECT_EQ(g.MergerBidder, 0);
    EXPECT_EQ(g.MergerTarget, 0);
    EXPECT_EQ(g.MergerPlayer, 0);
    EXPECT_EQ(OptionsOn(g, n), 0);
    EXPECT_EQ(Describe(soak::CheckReload(game, DataDir())), "");
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors[0].routine << " " << game.errors[0].diagnostic;
}

// Every exit leaves the company named nowhere a holder could still buy or
// hold it: the bargain the next dividend raise would buy into is none, and
// a stake or a bond position the exit itself did not settle (a stake of 0 %
// with a cost left, a bond slot of an issue no longer outstanding) goes as
// worthless, its cost the holder's loss. The game saves and opens.
TEST_F(CompanyExits, NobodyHoldsOrIsOfferedACompanyThatLeaves) {
  GameState& g = *game.g;
  constexpr int32_t kBank = kFirstBank;
  int32_t other = kFirstCompany;
  for (const Exit& e : Exits()) {
    SCOPED_TRACE(e.name);
    const int32_t n = Loner(other);
    other = Loner(n);
    const int32_t holder = Loner(other);
    ASSERT_GT(holder, 0);
    e.ready(g, n, other);
    g.BargainCorp = n;
    const int32_t k = FindHoldingSlot(g, holder, n);
    g.HoldCorp(k, holder) = static_cast<int16_t>(n);
    g.HoldShares(k, holder) = 0;
    g.HoldCost(k, holder) = 40;
    g.HoldCorp(0, holder) = static_cast<int16_t>(std::max<int32_t>(g.HoldCorp(0, holder), k));
    const int32_t b = FindBondSlot(g, kBank, n);
    ASSERT_GT(b, 0);
    g.BondHoldIssuer(b, kBank) = n;
    g.BondHoldFace(b, kBank) = 100;
    g.BondHoldCost(b, kBank) = 95;
    g.BondHoldIssuer(0, kBank) = std::max(g.BondHoldIssuer(0, kBank), b);
    const int64_t holder_xord = g.XORD(holder);
    const int64_t bank_xord = g.XORD(kBank);

    e.leave(g, n, other);
    ASSERT_NE(g.ST(n), 1);
    EXPECT_EQ(g.BargainCorp, 0);
    EXPECT_FALSE(Held(n));
    for (int32_t j = 1; j <= kHoldSlots; ++j) EXPECT_NE(g.BondHoldIssuer(j, kBank), n);
    EXPECT_EQ(g.XORD(holder), holder_xord - 40);
    EXPECT_EQ(g.XORD(kBank), bank_xord - 95);
    EXPECT_EQ(Describe(soak::CheckReload(game, DataDir())), "");
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors[0].routine << " " << game.errors[0].diagnostic;
}

// A fund that lost its status is a holding company; liquidating a wholly
// owned operating subsidiary into it gives it the subsidiary's industry, as
// any parent takes it. Its game saves and opens.
TEST_F(CompanyExits, AFundThatTakesInAnOperatingBusinessSavesAndOpens) {
  GameState& g = *game.g;
  int32_t fund = kFirstFund;
  while (fund <= kMaxEntity && g.ST(fund) != 1) ++fund;
  ASSERT_LE(fund, kMaxEntity);
  g.IndNum(fund) = kHoldingIndustry;
  g.FundAdviser(fund) = 0;
  g.FundFee(fund) = 0;
  const int32_t subsidiary = Loner(kFirstCompany);
  const int32_t industry = g.IndNum(subsidiary);
  WhollyOwned(fund, subsidiary);
  Liquidate(g, fund, subsidiary);
  ASSERT_NE(g.ST(subsidiary), 1);
  ASSERT_EQ(g.IndNum(fund), industry);
  EXPECT_EQ(Describe(soak::CheckReload(game, DataDir())), "");
  EXPECT_TRUE(game.errors.empty()) << game.errors[0].routine << " " << game.errors[0].diagnostic;
}

// ---- The positions others held in a company that left ----

class WrittenOff : public BooksTest {
 protected:
  static constexpr int32_t kGone = 500, kNext = 600, kBuyer = 300;

  // The cells a write-off may book a loss to.
  struct Books {
    long double gains;
    int64_t xord;
    double pl, cash;
    bool operator==(const Books&) const = default;
  };
  Books BooksOf(int32_t h) const {
    return {IsPlayer(h) ? g.CapGains(h) : 0, g.XORD(h), g.PL(h), g.Cash(h)};
  }
  static Books Change(const Books& from, const Books& to) {
    return {to.gains - from.gains, to.xord - from.xord, to.pl - from.pl, to.cash - from.cash};
  }
};

// Every seat, the tenth as the first, and every corporation from 11 on
// loses its stake (30 %, cost 40) and its bonds (cost 95) in a company that
// left: the slots are empty, shares and cost included, and the cost leaves
// the holder's books, each seat's in the same way. A stake the corporation
// buys later goes into its freed slot and is all that slot holds.
TEST_F(WrittenOff, EveryHolderFromTheFirstSeatOnLetsGo) {
  Seat(10);
  Corp(kGone, 5, "GONE");
  Corp(kNext, 6, "NEXT");
  Corp(kBuyer, 5, "BUYR");
  Corp(11, 1, "BANK");
  const int32_t holders[] = {1, 4, 5, 10, 11, kBuyer};
  std::vector<Books> before;
  for (int32_t h : holders) {
    Holds(h, 1, kGone, 30, 40);
    g.BondHoldIssuer(1, h) = kGone;
    g.BondHoldFace(1, h) = 100;
    g.BondHoldCost(1, h) = 95;
    g.BondHoldIssuer(0, h) = 1;
    before.push_back(BooksOf(h));
  }
  g.ST(kGone) = 2;
  LetGoOfGoneCompany(g, kGone);
  const Books first_seat = Change(before[0], BooksOf(1));
  EXPECT_EQ(first_seat.cash, 0);
  EXPECT_EQ(static_cast<double>(first_seat.gains) + static_cast<double>(first_seat.xord) + first_seat.pl, -135);
  for (std::size_t i = 0; i < std::size(holders); ++i) {
    const int32_t h = holders[i];
    SCOPED_TRACE(h);
    EXPECT_EQ(g.HoldCorp(1, h), 0);
    EXPECT_EQ(g.HoldShares(1, h), 0);
    EXPECT_EQ(g.HoldCost(1, h), 0);
    EXPECT_EQ(g.BondHoldIssuer(1, h), 0);
    EXPECT_EQ(g.BondHoldFace(1, h), 0);
    EXPECT_EQ(g.BondHoldCost(1, h), 0);
    const Books change = Change(before[i], BooksOf(h));
    if (IsPlayer(h)) {
      EXPECT_TRUE(change == first_seat);
    } else {
      EXPECT_EQ(static_cast<double>(change.xord) + change.pl, -135);
    }
  }
  g.Cash(kBuyer) = 10000;
  g.PassVal1 = 5;
  BuyStock(g, kBuyer, kNext);
  EXPECT_EQ(HoldingSlot(g, kBuyer, kNext), 1);
  EXPECT_EQ(g.HoldShares(1, kBuyer), 5);
  EXPECT_DOUBLE_EQ(g.HoldCost(1, kBuyer), 10000 - g.Cash(kBuyer));
}

}  // namespace
}  // namespace tess::testing::company_exits_test
