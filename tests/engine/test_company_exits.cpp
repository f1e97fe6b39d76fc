// A company that leaves the game (bankruptcy, liquidation into its parent,
// taxable liquidation, a shell winding itself up) no longer stays named
// where a company in the game is due (the takeover target, a side of the
// pending merger, the company of an option), so that a game saved right
// after its exit, before the next tick, opens again. The stock and bonds
// still held in it are worthless, by one rule wherever the game meets them:
// in a liquidation in bankruptcy, in the write-off every exit ends with, and
// in a game saved before that write-off (as earlier versions saved it) and
// opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/bankruptcy.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "market/vacate.h"
#include "setup/file_menu.h"
#include "setup/slot_files.h"
#include "shell/play/headlines.h"
#include "soak/reload_check.h"
#include "soak/shipped_game.h"
#include "tests/engine/books_fixture.h"
#include "tests/support/fault_text.h"
#include "text/currency.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "trading/options.h"
#include "trading/short_positions.h"
#include "trading/trading_tables.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::company_exits_test {
namespace {

using tess::testing::ShippedDataDir;

using tess::testing::Describe;

struct Exit;

class CompanyExits : public ::testing::Test {
 protected:
  std::vector<Exit> Exits();

  // A game of three seats, played by the computer for a quarter, or of
  // `spec` for `ticks`.
  explicit CompanyExits(const soak::GameSpec& spec = {3, 1, 5, 2004}, int32_t ticks = 1600) : game(ShippedDataDir(), spec) {
    game.AllComputer();
    game.hp.ui.AcceptAllBoxes();
    game.FastForward(ticks);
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
    EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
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
    EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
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
  EXPECT_EQ(Describe(soak::CheckReload(game, ShippedDataDir())), "");
  EXPECT_TRUE(game.errors.empty()) << game.errors[0].routine << " " << game.errors[0].diagnostic;
}

enum class Kind { kStock, kBonds };

// One holder's position in the company that goes, and what its books show
// once the position is written off.
struct Row {
  std::string name;
  int32_t holder;
  Kind kind;
  int64_t amount;  // shares (negative: short), a stake in percent, or a face
  long double cost;
  long double gains;  // the change of a player's realised gains
  int64_t xord;       // of a corporation's extraordinary items
  double pl;          // of a corporation's profit of the period
  // A headline the write-off posts, in any of these wordings; none checked
  // when empty.
  std::vector<std::string> headline;
};

// A holder's books before the write-off.
struct Books {
  long double gains = 0;
  int64_t xord = 0;
  double pl = 0;
  double cash = 0;
  long double margin = 0;
};

Books BooksOf(const GameState& g, int32_t holder) {
  Books b;
  if (IsPlayer(holder)) {
    b.gains = g.CapGains(holder);
    b.margin = g.ShortMargin(holder);
  } else {
    b.xord = g.XORD(holder);
    b.pl = g.PL(holder);
  }
  b.cash = g.Cash(holder);
  return b;
}

// A game of seven seats, played by the computer for a while.
class WorthlessPositions : public CompanyExits {
 protected:
  WorthlessPositions() : CompanyExits({7, 1, 5, 2004}, 400) {}

  // The positions in company n, each of a holder of its own: players 5 and
  // 7 among them, and the current player's long position, whose loss is
  // told, as a bankruptcy's when the company went `bankrupt`.
  std::vector<Row> Rows(int32_t n, bool bankrupt) {
    GameState& g = *game.g;
    std::vector<int32_t> low;  // players 1 to 4 other than the current one
    for (int32_t p = 1; p <= 4; ++p)
      if (p != g.PLAYER) low.push_back(p);
    const int32_t staked = Loner(n);
    const int32_t recaptured = Loner(staked);
    int32_t bank = kFirstBank;
    while (g.ST(bank) != 1 || bank == g.BA(n)) ++bank;
    const std::string& N = g.Sym(n);
    const std::string bonds = bankrupt ? " loss on junk bonds of bankrupt " : " loss on worthless bonds of ";
    const auto junk = [&](int32_t p) {
      return std::vector<std::string>{g.Sym(p) + " incurs" + bonds + N, g.Sym(p) + " suffers" + bonds + N};
    };
    return {
        {"the current player's shares", g.PLAYER, Kind::kStock, 100, 1500, -1500, 0, 0,
         {g.Sym(g.PLAYER) + " has loss on worthless " + N + " stock" + (bankrupt ? " in bankruptcy" : "")}},
        {"player 7's shares", 7, Kind::kStock, 60, 900, -900, 0, 0, {}},
        {"a player's short position", low[0], Kind::kStock, -100, 4990, 4990, 0, 0,
         {g.Sym(low[0]) + " shorting of " + N + " stock yields 100% gain."}},
        {"player 5's short position", 5, Kind::kStock, -40, 2000, 2000, 0, 0,
         {g.Sym(5) + " shorting of " + N + " stock yields 100% gain."}},
        {"a company's stake at a cost", staked, Kind::kStock, 20, 400, 0, -400, 0, {}},
        {"a company's stake with an excess-loss account", recaptured, Kind::kStock, 30, -250, 0, 0, 250,
         {"Excess Losses recaptured as " + g.Sym(recaptured) + " holding of " + N + " falls below 80%."}},
        {"a player's bonds", low[1], Kind::kBonds, 10000, 9500, -9500, 0, 0, junk(low[1])},
        {"a bank's bonds", bank, Kind::kBonds, 50, 48, 0, -48, 0, {}},
    };
  }

  void Place(int32_t n, const Row& r) {
    GameState& g = *game.g;
    const int32_t h = r.holder;
    if (r.kind == Kind::kStock) {
      const int32_t k = FindHoldingSlot(g, h, n);
      ASSERT_GT(k, 0) << r.name;
      g.HoldCorp(k, h) = static_cast<int16_t>(n);
      g.HoldShares(k, h) = r.amount;
      g.HoldCost(k, h) = r.cost;
      g.HoldCorp(0, h) = static_cast<int16_t>(std::max<int32_t>(g.HoldCorp(0, h), k));
    } else {
      const int32_t k = FindBondSlot(g, h, n);
      ASSERT_GT(k, 0) << r.name;
      g.BondHoldIssuer(k, h) = n;
      g.BondHoldFace(k, h) = r.amount;
      g.BondHoldCost(k, h) = r.cost;
      g.BondHoldIssuer(0, h) = std::max(g.BondHoldIssuer(0, h), k);
    }
  }

  // Company n with an issue of bonds out and every row's position in it,
  // the tables packed and marked as a save leaves them; the books before.
  std::vector<Books> Ready(int32_t n, const std::vector<Row>& rows) {
    GameState& g = *game.g;
    // A holder's loss on junk bonds is told once while the news keeps it:
    // each way starts with news of its own.
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.JBOS(n) = 500;
    g.BCOUP(n) = "2040@08.00";
    for (const Row& r : rows) Place(n, r);
    ClearArray(g, 2);
    PakArray(g);
    MarkToMarket(g);
    int32_t all = 0;
    MarkFuturesToMarket(g, all);
    std::vector<Books> before;
    for (const Row& r : rows) before.push_back(BooksOf(g, r.holder));
    return before;
  }

};

// Each row's position is gone from `s`, its cost booked as the row says and
// its headline posted; a short position's margin is released into cash.
void ExpectWrittenOff(GameState& s, int32_t n, const std::vector<Row>& rows, const std::vector<Books>& before) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    const int32_t h = r.holder;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      EXPECT_NE(s.HoldCorp(k, h), n);
      EXPECT_NE(s.BondHoldIssuer(k, h), n);
    }
    const Books after = BooksOf(s, h);
    if (IsPlayer(h)) {
      EXPECT_EQ(after.gains, before[i].gains + r.gains);
      EXPECT_EQ(s.ShortMargin(h), ShortLiability(s, h));
      EXPECT_DOUBLE_EQ(after.cash + static_cast<double>(after.margin),
                       before[i].cash + static_cast<double>(before[i].margin));
    } else {
      EXPECT_EQ(after.xord, before[i].xord + r.xord);
      EXPECT_DOUBLE_EQ(after.pl, before[i].pl + r.pl);
    }
    if (r.headline.empty()) continue;
    bool posted = false;
    for (const std::string& text : r.headline) posted |= HeadlineListed(s, text) == 1;
    EXPECT_TRUE(posted) << r.headline[0];
  }
}

// The ways a company is let go of, each leaving the game that plays on.
struct Way {
  std::string name;
  bool bankrupt;  // the company left in a bankruptcy
  std::function<soak::ShippedGame&(int32_t n)> leave;
};

TEST_F(WorthlessPositions, EveryHolderLosesWhatTheRuleSaysWhereverTheCompanyIsLetGoOf) {
  GameState& g = *game.g;
  ASSERT_GE(g.NumPlayers, 7);
  ASSERT_LE(g.PLAYER, 4);
  std::unique_ptr<soak::ShippedGame> reopened;
  const Way ways[] = {
      {"liquidated in bankruptcy", true,
       [&](int32_t n) -> soak::ShippedGame& {
         g.PassVal1 = bankruptcy::kLiquidation;
         Bankruptcy(g, n);
         return game;
       }},
      {"written off as every exit ends", false,
       [&](int32_t n) -> soak::ShippedGame& {
         g.ST(n) = 2;
         CleanCo(g, n);
         --g.ActiveCorps;
         LetGoOfGoneCompany(g, n);
         return game;
       }},
      {"saved before the write-off and opened", false,
       [&](int32_t n) -> soak::ShippedGame& {
         g.ST(n) = 2;
         SaveGame(g, 0);
         reopened = std::make_unique<soak::ShippedGame>(ShippedDataDir());
         reopened->hp.ui.AcceptAllBoxes();
         reopened->dir.Write(SlotFileName(g.GameNum), g.files().ReadAll(g.PathSpec + SlotFileName(g.GameNum)));
         EXPECT_TRUE(OpenSlot(*reopened->g, g.GameNum));
         return *reopened;
       }},
  };
  int32_t after = kFirstCompany;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    const int32_t n = Loner(after);
    const std::vector<Row> rows = Rows(n, w.bankrupt);
    const std::vector<Books> before = Ready(n, rows);
    for (const Row& r : rows) after = std::max(after, r.holder);
    soak::ShippedGame& played = w.leave(n);
    ASSERT_EQ(played.g->ST(n), 2);
    ExpectWrittenOff(*played.g, n, rows, before);
    // A company that left without a bankruptcy is not called bankrupt in
    // its holders' headlines.
    if (!w.bankrupt)
      for (int32_t i = 1; i <= played.g->Headlines.Hi(); ++i) {
        const std::string& h = played.g->Headlines(i);
        EXPECT_EQ(h.find(g.Sym(n) + " stock in bankruptcy"), std::string::npos) << h;
        EXPECT_EQ(h.find("of bankrupt " + g.Sym(n)), std::string::npos) << h;
      }
    EXPECT_TRUE(played.errors.empty()) << played.errors[0].routine << " " << played.errors[0].diagnostic;
    EXPECT_EQ(Describe(soak::CheckReload(played, ShippedDataDir())), "");
  }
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
