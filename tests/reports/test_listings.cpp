/*
 * Checks the captured text of two reports: the shareholder list of DispShareList and the portfolio
 * listing of Portfolio. The fixture seeds companies without holdings, a test adds positions, and a
 * helper runs the report. Both helpers return a reference to the same `shown`, so a result must be
 * read before the next run refills it. Requests that are refused leave notices instead, which pile
 * up in call order within a test.
 */
#include <string>
#include <vector>

#include "reports/listings.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::listings_test {
namespace {

constexpr int Ann = 1, Bo = 2;
constexpr int C = 401, H = 100, F = 1590, Bond = 403;  // H an insurer

class ListingTest : public NotesWorld {
 protected:
  ListingTest() {
    g.PLAYER = Ann;
    g.MillionWord = "m";
    g.CurrencyName = "Dollar";
    g.CountryName(1) = "U.S.A.";
    // The value is in hundred millions: 300 of them over 1,000 million shares make 30.00 a share.
    Company(C, 10, "Acme Tools", 100, 50, 300);  // 30.00 a share
    Company(H, 2, "Holdfast Group", 100, 50, 800);
    Company(Bond, 10, "Bolt Works", 100, 50, 500);
    g.Country(C) = 1;
    g.BCOUP(Bond) = "2040@06.50";
    g.BondPrice(Bond) = 98.5;
  }

  const ShownReport& ShareList(int entity) {
    Capture();
    g.PickWhat = "ChangeCorp";
    DispShareList(g, entity, 1);
    return shown;
  }
  // The mode reaches Portfolio through g.PassVal1, so it has to be set before the call. In these
  // tests 0 lists stocks and then bonds, 2 has the bond caption, and -1 shows the tax basis.
  const ShownReport& Listing(int entity, double mode) {
    Capture();
    g.PassVal1 = mode;
    g.PickWhat = "ChangeCorp";
    Portfolio(g, entity);
    return shown;
  }
  // Gives the 1-based number of the first matching line, ready for r.Line, which leaves 0 free to
  // mean that no line matches.
  static size_t LineOf(const ShownReport& r, const std::string& part) {
    for (size_t i = 0; i < r.lines.size(); ++i)
      if (r.lines[i].find(part) != std::string::npos) return i + 1;
    return 0;
  }
  static bool Shows(const ShownReport& r, const std::string& part) { return LineOf(r, part) != 0; }
};

// ---- The shareholder list ----

TEST_F(ListingTest, ACompanyHeldOnlyByThePublic) {
  const auto& r = ShareList(C);
  EXPECT_EQ(r.Line(1), "  Incorporated in:  U.S.A.");
  // The rule is as long as the text above it without the indent: 16 + 2 + 6 characters make 24.
  EXPECT_EQ(r.Line(2), "  " + std::string(24, '-'));
  EXPECT_EQ(r.Line(4), "  LIST OF SHAREHOLDERS OF Acme Tools (S401):");
  EXPECT_EQ(r.Line(7), "  Public owns:                        100% (1,000.00 million shares)");
  EXPECT_EQ(r.Line(10), "  CONTROLLED BY:  ...No One...");
  EXPECT_EQ(r.caption, "           === CORPORATE STOCKHOLDER RECORDS FOR Acme Tools (S401) ===");
}

TEST_F(ListingTest, CorporateHoldersAndTheController) {
  // For a corporate holder the last argument is a percentage: 60 % of 1,000 million shares is the
  // 600 million expected below.
  Hold(H, 1, C, 60);
  g.Owner(C) = H;
  const auto& r = ShareList(C);
  EXPECT_EQ(r.Line(4), "  LIST OF CORPORATE SHAREHOLDERS OF Acme Tools (S401):");
  const std::string holder = r.Line(6);
  EXPECT_EQ(holder.substr(0, 66), "Holdfast Group (S100)                  60% (600.00 million shares)");
  EXPECT_EQ(holder.substr(holder.size() - 6), "@C0100");
  // An empty line and the end mark close the report, so the controller is on line n - 2 of n.
  const std::string controller = r.Line(r.lines.size() - 2);
  EXPECT_EQ(controller.substr(0, 39), "  CONTROLLED BY:  Holdfast Group (S100)");
  EXPECT_EQ(controller.substr(controller.size() - 6), "@C0100");
}

// Ann is g.PLAYER, so her shares bring the "You own" text and Bo's the text on other players. When
// she has none, one line remains and the blank line before it goes.
TEST_F(ListingTest, ThePlayersShares) {
  const struct {
    int64_t own, others;
    std::vector<std::string> tail;
  } cases[] = {
      {1, 600000000, {"  CONTROLLED BY:  ...No One...", "", "  (You are one of the small 'public' shareholders of S401.",
                      "   You own one share of its stock. Other players own 600,000,000 shares.)"}},
      {5000, 1, {"  CONTROLLED BY:  ...No One...", "", "  (You are one of the 'public' shareholders of S401.",
                 "   You own 5,000 shares of its stock. Other players own 1 share.)"}},
      {1, 0, {"  CONTROLLED BY:  ...No One...", "", "  (You are one of the small 'public' shareholders of S401.",
              "   You own one share of its stock.)"}},
      {0, 2500, {"  CONTROLLED BY:  ...No One...", "  (Players own a total of 2,500 shares of S401 stock.)"}},
      // A small holder owns fewer than 1,000 shares.
      {1000, 0, {"  CONTROLLED BY:  ...No One...", "", "  (You are one of the 'public' shareholders of S401.",
                 "   You own 1,000 shares of its stock.)"}},
      {0, 1, {"  CONTROLLED BY:  ...No One...", "  (Players own a total of 1 share of S401 stock.)"}},
  };
  for (const auto& c : cases) {
    // For a player the last argument counts shares, not percent. Slot 1 is written again in each
    // pass, so a 0 removes what the previous row left.
    Hold(Ann, 1, C, c.own);
    Hold(Bo, 1, C, c.others);
    const auto& r = ShareList(C);
    // The last lines before the empty one and the end mark.
    const std::vector<std::string> tail(r.lines.end() - static_cast<long>(c.tail.size()) - 2, r.lines.end() - 2);
    EXPECT_EQ(tail, c.tail) << c.own;
  }
}

// The refusals are for a player, an entity without a name, a company whose g.ST is 2, and a named
// entity that is no company. Without a name the notice falls back on "That entity (or player)".
TEST_F(ListingTest, OnlyActiveCorporationsHaveShareholderLists) {
  EXPECT_FALSE(ShareList(Ann).shown);
  g.CorpName(9) = "";
  g.ST(9) = 1;
  ShareList(9);
  g.ST(C) = 2;
  ShareList(C);
  g.CorpName(10) = "Jo";
  g.ST(10) = 1;
  ShareList(10);
  const auto& n = Notices();
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[0], "Ann is not a corporation, and thus has no shareholders.");
  EXPECT_EQ(n[1], "That entity (or player) is not a corporation, and thus has no shareholders.");
  EXPECT_EQ(n[3], "Jo is not a corporation, and thus has no shareholders.");
  EXPECT_FALSE(shown.shown);
}

// More holders than a report of ninety lines could take are all listed.
TEST_F(ListingTest, AWidelyHeldCompanyListsEveryHolder) {
  for (int h = 500; h < 600; ++h) {
    Company(h, 10, "Holder " + std::to_string(h), 100, 50, 100);
    Hold(h, 1, C, 1);
  }
  const auto& r = ShareList(C);
  EXPECT_EQ(r.Line(6).substr(0, 16), "Holder 500 (S500");
  EXPECT_EQ(r.Line(105).substr(0, 16), "Holder 599 (S599");
  EXPECT_TRUE(Shows(r, "  Public owns:                        ")) << "the list runs to its end";
}

// ---- The portfolio listing ----

TEST_F(ListingTest, ACompanyWithOnlyBondsSaysSoAndListsThem) {
  HoldBond(H, 1, Bond, 2, 1900);
  const auto& r = Listing(H, 0);
  EXPECT_EQ(r.Line(2), " STOCK PORTFOLIO FOR HOLDFAST GROUP (S100) (In Dollars) (Millions)");
  // Bonds alone are enough for a report, with this sentence in place of stock rows. An entity with
  // neither gets a notice.
  EXPECT_EQ(r.Line(7), "  Holdfast Group HAS NO STOCKS AT PRESENT....");
  EXPECT_EQ(r.Line(12), "   BOND PORTFOLIO FOR HOLDFAST GROUP (S100) (In Dollars)");
  const size_t row = LineOf(r, "Bolt Works");
  ASSERT_GT(row, 0u);
  EXPECT_EQ(r.Line(row).substr(26, 14), " 6.50% of 2040");
  EXPECT_EQ(r.Line(row).substr(r.Line(row).size() - 6), "@C0403");
  EXPECT_TRUE(Shows(r, "   TOTAL BOND PORTFOLIO VALUE ($ Million):"));
  EXPECT_EQ(r.caption, "===  STOCK PORTFOLIO LISTING FOR HOLDFAST GROUP (S100) ===");
  EXPECT_EQ(r.extra_width, 127);
}

TEST_F(ListingTest, ANegativeTaxBasisIsMarkedAndExplained) {
  Hold(H, 1, C, 85);
  // This is the cost of the position in slot 1, entered just above; being negative, it earns the
  // asterisk.
  g.HoldCost(1, H) = -12;
  const auto& r = Listing(H, -1);
  EXPECT_EQ(r.Line(4), "                             STOCK PCT%   SHARE   DIV.     VALUE:       TAX BASIS");
  const std::string row = r.Line(7);
  EXPECT_EQ(row.substr(0, 39), "Acme Tools                   S401   85%");
  EXPECT_NE(row.find("-12*"), std::string::npos) << row;
  const size_t note = LineOf(r, "    * Negative tax basis is 'Excess Loss Account' for stock of 80%-owned");
  ASSERT_GT(note, 0u);
  EXPECT_EQ(r.Line(note + 3), "      income in the event its holdings of the subsidiary fall below 80%.");
}

TEST_F(ListingTest, StockFundsNeverShowABondSection) {
  Company(F, 71, "Sector Fund", 0, 50, 800);
  Hold(F, 1, C, 3);
  // The fund does hold government bonds, so the missing bond section cannot come from an empty
  // holding.
  g.LongBondFace(F) = 1000;
  for (const int mode : {0, 1, 3}) {
    EXPECT_FALSE(Shows(Listing(F, mode), "BOND PORTFOLIO FOR")) << mode;
    EXPECT_TRUE(Shows(shown, "Acme Tools")) << mode;
  }
}

// The later rows change one setting each: growth of -11 lowers the rating from AAA to AA, and
// NoGame "Y" turns the percentage before it into N/A.
TEST_F(ListingTest, GovernmentBondsInARecessionAndAfterTheGame) {
  g.LongBondFace(H) = 1000;
  const struct {
    float gdp;
    const char* no_game;
    const char* ending;
  } cases[] = {
      {2, "N", "%    AAA"},
      {-11, "N", "%     AA"},
      {2, "Y", "     N/A       AAA"},
  };
  for (const auto& c : cases) {
    g.GDPRate = c.gdp;
    g.NoGame = c.no_game;
    const auto& r = Listing(H, 2);
    const size_t row = LineOf(r, "GOVERNMENT LONG BONDS");
    ASSERT_GT(row, 0u);
    const std::string& line = r.Line(row);
    EXPECT_EQ(line.substr(line.size() - std::string(c.ending).size()), c.ending) << line;
    EXPECT_EQ(r.caption, "===  BOND PORTFOLIO LISTING FOR HOLDFAST GROUP (S100) ===");
  }
}

// A listing longer than ninety lines still ends with its end mark.
TEST_F(ListingTest, AFullListingKeepsItsEnd) {
  g.LongBondFace(H) = g.ShortBondFace(H) = 1000;
  for (int k = 1; k <= 15; ++k) {
    Company(500 + k, 10, "Stock " + std::to_string(k), 100, 50, 100);
    Hold(H, k, 500 + k, 1);
    Company(600 + k, 10, "Issuer " + std::to_string(k), 100, 50, 100);
    g.BCOUP(600 + k) = "2040@05.00";
    g.BondPrice(600 + k) = 100;
    HoldBond(H, k, 600 + k, 1, 1);
  }
  g.HoldCost(1, H) = -1;  // with the footnote
  const auto& r = Listing(H, -3);
  // In a listing of ninety lines or fewer the checks below would prove nothing about a long one.
  EXPECT_GT(r.lines.size(), 90u);
  EXPECT_TRUE(Shows(r, "Issuer 15"));
  // The grand total and its rule, then the empty line and the end mark.
  EXPECT_EQ(LineOf(r, "   TOTAL VALUE OF STOCK AND BOND HOLDINGS: $"), r.lines.size() - 3);
}

TEST_F(ListingTest, AnEntityWithNothingGetsANotice) {
  EXPECT_FALSE(Listing(H, 0).shown);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "No positions found...\r\n\r\nHoldfast Group does not own any stocks or bonds at present.");
}

}  // namespace
}  // namespace tess::testing::listings_test
