/*
 * Checks the two routines that settle who controls a company and undo circular ownership. Tests
 * lay out stakes with Give and Hold, run CorpControl or CircControl, and then read what was left
 * in the shared game state g, in the headlines and in the pop-up notices. CorpControl both returns
 * its findings through fields such as Controller and PublicPct and acts on them, by settling
 * players' positions, ending a fund's status or passing control on to majority holdings.
 * CircControl depends on a random draw as well, so its tests fix the seed after the holdings are
 * in place.
 */
#include "engine/tick/corp_summary.h"
#include "market/control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/rng.h"
#include "market/holdings.h"

#include "tests/market/fixture.h"

namespace tess::testing::control_test {
namespace {

constexpr int N = 400;  // the company whose control is computed

// The stake is a percentage of N, not a number of shares: 100 means the whole company even where a
// test sets Shares(N) to 10.
struct Stake {
  int holder;
  int pct;
  int owner = 0;  // the holder's own controller
};

class ControlTest : public MarketTest {
 protected:
  ControlTest() {
    Activate(N);
    g.Sym(N) = "TGT";
    g.Shares(N) = 100;  // priced at 10 a share, as a listed company is
    g.MktValue(N) = 1000;
    g.Year = 2031;
  }
  // Gives each holder its stake in N in the holder's first free slot.
  void Give(const std::vector<Stake>& stakes) {
    // Stakes add to whatever the holders already have, so a loop over cases must clear HoldCorp
    // first. Clearing that table is enough, because Hold overwrites the amount when it fills the
    // slot again.
    for (const Stake& s : stakes) {
      Activate(s.holder);
      g.Owner(s.holder) = s.owner;
      // Slot 0 holds the highest slot in use, not a holding, so the search starts at 1.
      int k = 1;
      while (g.HoldCorp(k, s.holder) != 0) ++k;
      Hold(s.holder, k, N, s.pct);
    }
  }
  // The last headline posted.
  std::string LastHeadline() { return g.Headlines(60); }
};

TEST_F(ControlTest, ControllerFromTheHolderGroups) {
  struct Case {
    const char* what;
    std::vector<Stake> stakes;
    int controller;  // 0: N itself
    // The public share is 100 less all the stakes, the outside share 100 less ctrl_count. Stakes
    // of 30, 30 and 35 leave 5 public but 65 outside the controlling 35. Two separate stakes of 10
    // give a ctrl_count of 19, the level a group has to beat, and not the size of either stake.
    int public_pct, ctrl_count, outside_pct, largest;
  };
  // Holders with the same controller count as one group, so 12 + 10 under 900 make 22 and control
  // N, though neither would alone. A tie for the largest group leaves N its own controller, while
  // the largest holder is still the first of the tied ones.
  const Case cases[] = {
      {"no corporate holder", {}, 0, 100, 0, 100, 0},
      {"85 % public", {{500, 15}}, 0, 85, 0, 100, 0},
      {"30/30 tie", {{500, 30}, {501, 30}}, 0, 40, 30, 70, 500},
      {"a third group of 35 controls", {{500, 30}, {501, 30}, {502, 35}}, 502, 5, 35, 65, 502},
      {"12 + 10 under one controller", {{500, 12, 900}, {501, 10, 900}}, 900, 78, 22, 78, 0},
      {"no group above 19", {{500, 10}, {501, 10}}, 0, 80, 19, 81, 0},
      {"a later larger group breaks an earlier tie", {{500, 25}, {501, 25}, {502, 26}}, 502, 24,
       26, 74, 502},
      {"a tie at the top after a leader", {{500, 40}, {501, 40}}, 0, 20, 40, 60, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.HoldCorp.Clear();
    Give(c.stakes);
    CorpControl(g, N);
    const int expected = c.controller == 0 ? N : c.controller;
    EXPECT_EQ(g.Controller, expected);
    EXPECT_EQ(g.Owner(N), expected);
    EXPECT_EQ(g.PublicPct, c.public_pct);
    EXPECT_EQ(g.CtrlCount, c.ctrl_count);
    EXPECT_EQ(g.OutsidePct, c.outside_pct);
    EXPECT_EQ(g.LargestHolder, c.largest);
    EXPECT_EQ(g.InputText, "TGT");
  }
  EXPECT_TRUE(errors.empty());
}

// Were the second slot read too, or instead, 500 would hold at least 60 % and control N; the 90 %
// left public shows that just the 10 was counted.
TEST_F(ControlTest, OnlyTheFirstSlotNamingTheCompanyCounts) {
  Activate(500);
  Hold(500, 1, N, 10);
  Hold(500, 2, N, 60);
  CorpControl(g, N);
  EXPECT_EQ(g.PublicPct, 90);
  EXPECT_EQ(g.Controller, N);
}

TEST_F(ControlTest, WhollyOwnedCompanyGoesPrivate) {
  Give({{500, 100}});
  g.Shares(N) = 10;
  g.MktValue(N) = 200;  // 20 a share
  g.ExchRate = 1;
  g.NumPlayers = 2;
  // The two headlines take the player's name from different tables: the cash-out from CorpName,
  // the forced cover from Sym.
  g.CorpName(1) = "Ann";
  g.Sym(2) = "Bob";
  Hold(1, 1, N, 100);  // long: cashed out at 20, less the commission of 10 x ExchRate
  Hold(2, 1, N, -50);  // short: bought back through the cover order
  // The first field, 400, names N, which ties this entry to the company going private.
  g.OptionLedger(7) = "400|1| 1| 5| 20| 6| 2032| 300.00";
  CorpControl(g, N);
  EXPECT_EQ(g.WhollyOwner, 500);
  EXPECT_EQ(g.TaxParent, 500);
  EXPECT_EQ(g.LargestHolder, 500);
  EXPECT_EQ(g.Controller, 500);
  EXPECT_EQ(g.PublicPct, 0);
  EXPECT_EQ(g.OptionLedger(7), "");
  EXPECT_EQ(g.OptListed(N), 0);
  // Ann gets 100 x 20 = 2000 less 10; Bob pays 50 x 20 = 1000 plus 10.
  EXPECT_EQ(g.Cash(1), 1990);
  EXPECT_EQ(g.Cash(2), -1010);  // bought back at 20, with the commission
  EXPECT_EQ(g.HoldCorp(1, 1), 0);
  EXPECT_EQ(g.HoldCorp(1, 2), 0);
  // New headlines enter at 60 and push older ones down, so these three also pin the order: options
  // first, then the short position, then the long one.
  EXPECT_EQ(g.Headlines(58), "All options on TGT have been settled, as it's now a private company.");
  EXPECT_EQ(g.Headlines(59), "Bob forced to cover short position, as TGT is no longer public.");
  EXPECT_EQ(g.Headlines(60), "Ann stock cashed out, as TGT goes private.");
}

// Stakes of 60 and 40 leave nothing public, but with no options and no player holding N there is
// nothing to settle or announce.
TEST_F(ControlTest, GoingPrivateWithoutOptionsPostsNoOptionHeadline) {
  Give({{500, 60}, {501, 40}});
  CorpControl(g, N);
  EXPECT_TRUE(calls.calls.empty());
  EXPECT_EQ(g.Headlines(60), "");
}

TEST_F(ControlTest, FundWithOneHolderOf16PercentLosesItsStatus) {
  g.IndNum(N) = 71;
  Give({{500, 16}});
  // Nonzero values, so that the zeros expected below can only come from the loss of status.
  g.PL1(N) = g.PL2(N) = g.PL3(N) = g.PL4(N) = 5;
  g.EarnYTD(N) = g.PL(N) = g.TaxLossCarry(N) = g.DV2(N) = 3;
  g.XORD(N) = 7;
  CorpControl(g, N);
  EXPECT_EQ(g.IndNum(N), 70);
  EXPECT_EQ(g.Controller, N);
  EXPECT_EQ(g.CtrlCount, 0);
  const std::string first = "TGT has lost its tax-exempt status as an investment company.";
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0],
            first + "\r\n\r\nThe fund's investment manager, Seedy Capital & Co., has been fired.");
  EXPECT_EQ(g.Headlines(60), first);
  for (double v : {g.PL1(N), g.PL2(N), g.PL3(N), g.PL4(N), g.EarnYTD(N), g.PL(N),
                   g.TaxLossCarry(N), g.DV2(N)})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(g.XORD(N), 0);
}

// The limit applies to each holder, not to the sum: 10 + 15 = 25 passes, as 15 is still allowed
// where 16 is not.
TEST_F(ControlTest, FundHeldByTheManyKeepsItsStatus) {
  g.IndNum(N) = 71;
  Give({{500, 10}, {501, 15}});
  CorpControl(g, N);
  EXPECT_EQ(g.IndNum(N), 71);
  EXPECT_EQ(g.Controller, N);
  EXPECT_EQ(g.CtrlCount, 0);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ControlTest, FiredManagerName) {
  struct Case {
    int country;
    const char* city;
    int seed;
    int adviser;
    const char* name;
  };
  const Case cases[] = {
      {0, "WALL STREET", 0, 0, "Seedy Capital & Co."},
      {2, "SYDNEY", 1, 0, "Sydney Asset Management"},
      {29, "MEXICO CITY", 5, 0, "Mexico City Fund Advisors"},
      {26, "TOKYO", 3, 0, "Far East  Capital Group"},
      {99, "", 0, 0, "Seedy Capital & Co."},  // beyond the country table
      {54, "", 0, 0, "Seedy Capital & Co."},  // a table entry without a city
      {2, "SYDNEY", 0, 20, "Harrow Trust"},
  };
  g.CorpName(20) = "Harrow Trust";
  int shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before turned N into an ordinary company, so the fund's industry has to be set
    // again.
    g.IndNum(N) = 71;
    g.HoldCorp.Clear();
    Give({{500, 30}});
    g.Country(N) = c.country;
    // Country 99 lies outside the city table and must not be written there; CorpControl still has
    // to cope with it.
    if (g.CountryCity.InRange(c.country)) g.CountryCity(c.country) = c.city;
    g.Seed = c.seed;
    g.FundAdviser(N) = c.adviser;
    g.FundFee(N) = 0.5f;
    CorpControl(g, N);
    // Notices pile up over the cases, so each one must add exactly one.
    ASSERT_EQ(Notices().size(), static_cast<size_t>(++shown));
    EXPECT_NE(Notices().back().find(std::string("manager, ") + c.name + ", has"), std::string::npos)
        << Notices().back();
    if (c.adviser != 0) {
      EXPECT_EQ(g.FundAdviser(N), 0);
      EXPECT_EQ(g.FundFee(N), 0);
    }
  }
}

TEST_F(ControlTest, SubsidiaryYearFollowsTheTaxParent) {
  auto summary = [](int parent) {
    std::string s;
    // Builds 31 fields parted by bars, all 0 but the 28th, which holds the parent recorded at the
    // last close.
    for (int f = 1; f <= 31; ++f) s += (f > 1 ? "|" : "") + std::to_string(f == 28 ? parent : 0);
    return s;
  };
  Give({{500, 85}});
  CorpControl(g, N);
  EXPECT_EQ(g.SubsidSince(N), 2031);

  g.Year = 2034;
  SetSummary(g, N, summary(500));
  CorpControl(g, N);
  EXPECT_EQ(g.SubsidSince(N), 2031);  // same parent

  SetSummary(g, N, summary(777));  // the parent recorded at the last close differs
  CorpControl(g, N);
  EXPECT_EQ(g.SubsidSince(N), 2034);

  g.Year = 2035;
  SetSummary(g, N, "1|2|3");  // too few fields to tell
  CorpControl(g, N);
  EXPECT_EQ(g.SubsidSince(N), 2034);

  // Slot 1 is where Give put the stake. At 50 % the holder no longer counts as tax parent, so the
  // year is cleared.
  g.HoldShares(1, 500) = 50;
  CorpControl(g, N);
  EXPECT_EQ(g.SubsidSince(N), 0);
}

// A fund's SubsidSince holds the year its adviser was appointed: a recount
// keeps it while the fund keeps its status, and clears it once the fund
// becomes an ordinary company or is gone.
TEST_F(ControlTest, FundKeepsItsAdviserYearWhileItKeepsItsStatus) {
  const struct {
    const char* name;
    std::vector<Stake> stakes;
    int status;
    int industry_after;
    int since_after;
  } cases[] = {
      {"held by the many", {{500, 10}, {501, 15}}, 1, 71, 2028},
      {"one holder of 16 %", {{500, 16}}, 1, 70, 0},
      {"gone", {}, 2, 71, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.HoldCorp.Clear();
    g.IndNum(N) = 71;
    g.ST(N) = c.status;
    g.SubsidSince(N) = 2028;
    Give(c.stakes);
    CorpControl(g, N);
    EXPECT_EQ(g.IndNum(N), c.industry_after);
    EXPECT_EQ(g.SubsidSince(N), c.since_after);
  }
}

// Control of N brings 500 control of company 600, of which N holds 60 %, but not of 601: exactly
// half is no majority.
TEST_F(ControlTest, MajorityHoldingsFollowANewController) {
  Activate(600);
  Activate(601);
  Hold(N, 1, 600, 60);
  Hold(N, 2, 601, 50);
  Give({{500, 30}});
  CorpControl(g, N);
  EXPECT_EQ(g.Controller, 500);
  EXPECT_EQ(g.Owner(600), 500);
  EXPECT_EQ(g.Owner(601), 0);
}

TEST_F(ControlTest, ZeroEntityIsReportedAndChangesNothing) {
  // Marker values, which a call that got past the zero check would overwrite.
  g.Controller = 77;
  g.InputText = "KEEP";
  CorpControl(g, 0);
  errors.Expect("CorpControl", kErrIllegalCall);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "CorpControl");
  EXPECT_EQ(errors[0].diagnostic, "Zero value in CorpControl");
  EXPECT_EQ(g.Controller, 77);
  EXPECT_EQ(g.InputText, "KEEP");
}

// PublicPct is not recomputed for an inactive entity, so a caller reading it afterwards sees the
// figure of an earlier call.
TEST_F(ControlTest, InactiveEntityHasNoControllerAndKeepsItsFloat) {
  Give({{500, 100}});
  g.ST(N) = 2;
  g.Owner(N) = 500;
  g.PublicPct = 55;
  CorpControl(g, N);
  EXPECT_EQ(g.Controller, 0);
  EXPECT_EQ(g.Owner(N), 0);
  EXPECT_EQ(g.PublicPct, 55);
  EXPECT_EQ(g.WhollyOwner, 0);
  EXPECT_TRUE(calls.calls.empty());
}

TEST_F(ControlTest, PlayerControlsItself) {
  g.Sym(3) = "P3";
  CorpControl(g, 3);
  EXPECT_EQ(g.Controller, 3);
  EXPECT_EQ(g.Owner(3), 3);
  EXPECT_EQ(g.InputText, "P3");
}

class CircControlTest : public ControlTest {
 protected:
  // Seeds the random source so that the one-in-five draw comes out `taken`.
  void DrawChain(bool taken) {
    // A probe with the same seed foretells the first number g.rng will give. A draw of 0.15 makes
    // 0.75 and is taken; 0.5 makes 2.5 and is not. Anything that draws between this call and
    // CircControl would spoil the match.
    for (uint32_t seed = 1;; ++seed) {
      Rng probe(seed);
      if ((5 * probe.Rnd() <= 1) == taken) return g.rng.Seed(seed);
    }
  }
  int Divests() {
    // Counts over the whole test so far, not since the last call.
    int n = 0;
    for (const auto& text : Notices()) n += text.rfind("DIVESTITURE ANNOUNCEMENT:", 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(CircControlTest, CrossHoldingOfTheLargestHolderIsSold) {
  const int L = 500;
  Give({{L, 30}});
  Hold(N, 1, L, 25);
  CircControl(g, N);
  EXPECT_EQ(HoldingSlot(g, N, L), 0);  // N sold its stake in L
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].rfind("DIVESTITURE ANNOUNCEMENT:  Pursuant to a government decree, ", 0), 0u);
}

TEST_F(CircControlTest, RingThroughTheCompanyIsBrokenOnOneDrawInFive) {
  // N is held by B, B by C, and C by N.
  const int B = 500, C = 501;
  // The draw not taken has to come first: its expected count of 0 would fail once the other pass
  // had posted its notice.
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    g.HoldCorp.Clear();
    calls.calls.clear();
    Give({{B, 30}});
    Activate(C);
    Hold(B, 2, C, 0);
    Hold(C, 1, B, 30);
    Hold(N, 1, C, 30);
    DrawChain(taken);
    CircControl(g, N);
    EXPECT_EQ(Divests(), taken ? 1 : 0);
    EXPECT_EQ(HoldingSlot(g, B, N) == 0, taken);  // B sold its stake in N
    EXPECT_NE(HoldingSlot(g, C, B), 0);
  }
}

// Going up from N the holders alternate B, C, B, C without ever coming back to N, so only the
// count ends the walk. With B as the first, C has the even places and is the 300th, hence the one
// that sells.
TEST_F(CircControlTest, RingBesideTheCompanyIsBrokenAtItsThreeHundredthMember) {
  // N is held by B; B and C hold each other.
  const int B = 500, C = 501;
  Give({{B, 30}});
  Activate(C);
  Hold(C, 1, B, 30);
  Hold(B, 2, C, 30);
  // Without any holding of its own N would be passed over before the walk begins.
  Hold(N, 1, 700, 5);  // N holds something, but not B
  DrawChain(true);
  CircControl(g, N);
  EXPECT_EQ(Divests(), 1);
  EXPECT_EQ(HoldingSlot(g, C, B), 0);  // C sold its stake in B
  EXPECT_NE(HoldingSlot(g, B, C), 0);
}

TEST_F(CircControlTest, NothingWithoutHoldingsOrACorporateHolder) {
  Give({{500, 30}});
  CircControl(g, N);  // N holds nothing
  Hold(N, 1, 700, 5);
  // Drops the stake of 500 as well, which leaves player 3 as the sole holder for the second call.
  g.HoldCorp.Clear();
  Hold(N, 1, 700, 5);
  Hold(3, 1, N, 100);  // only a player holds N
  CircControl(g, N);
  EXPECT_EQ(Divests(), 0);
}

}  // namespace
}  // namespace tess::testing::control_test
