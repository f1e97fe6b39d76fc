// Rules of the advanced station that decide what the player gets: the
// expiry window at the turn of the year, the caution about margin calls,
// and the strikes each strategy posts.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "station_world.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::option_station_rules_test {
namespace {

constexpr int kExpiryHeading = 1316;

// The window runs from the month after this one for 24 months; from
// January on it ends in December of the next year.
TEST(StationWindow, TheExpiryWindowStartsAfterThisMonth) {
  const struct {
    int quarter, cocnt;  // the game month, rounded up, is this month
    const char* heading;
    const char* last;      // the last month accepted
    const char* too_late;  // the month after it
  } cases[] = {
      {2, 1250, "Exp. Date: 07/2030 to 06/2032", "6/2032", "7/2032"},
      {4, 1000, "Exp. Date: 12/2030 to 11/2032", "11/2032", "12/2032"},
      {4, 1400, "Exp. Date: 01/2031 to 12/2032", "12/2032", "1/2033"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    StationWorld w;
    w.g.Quarter = c.quarter;
    w.g.COCNT = c.cocnt;
    std::string heading, last_price, late_cell;
    ASSERT_TRUE(w.Station([&](FormDriver& f) {
      heading = f.Text(kExpiryHeading);
      StationWorld::Row(f, 5, "B", "40", c.last, "1");
      f.Click(StationWorld::kCalc);
      last_price = f.Text(StationWorld::PriceCell(5));
      StationWorld::Row(f, 5, "B", "40", c.too_late, "1");
      f.Click(StationWorld::kCalc);
      late_cell = f.Text(StationWorld::Expiry(5));
    }));
    EXPECT_EQ(heading, c.heading);
    EXPECT_FALSE(last_price.empty());
    EXPECT_EQ(late_cell, "");
    EXPECT_TRUE(w.Noticed("Error on Line 5: Expiration month/year is out of allowable range"));
  }
}

// The amount of a pricing notice: the net cost ("would be $7,545, ...") or
// the net cash received ("net cash of $5,546.72 from ...").
double NetAmountShown(const std::string& notice) {
  std::smatch m;
  if (!std::regex_search(notice, m, std::regex(R"((would be|net cash of) \$\s*([\d,.]+)[, ])"))) return 0;
  return text::Val(text::Replace(m[2].str(), ",", ""));
}

// A package of options bought costs more than a fifth of the adjusted net
// worth, or one written brings in more than two fifths, and the player has
// borrowed: the pricing warns of margin calls. The player holds only cash,
// so the adjusted net worth is the cash less the loan; a put's money does
// not count as near the money here, so the whole net worth is the base.
TEST(StationCaution, MarginCallsAreForetoldAboveAFifthOfTheNetWorth) {
  const struct {
    const char* letter;
    double share;  // the package's net cost over the adjusted net worth
    const char* caution;  // "" for none
  } cases[] = {
      {"B", 0.19, ""},
      {"B", 0.21, "** CAUTION: Since the options being bought will become a significant proportion of your"},
      {"S", 0.38, ""},
      {"S", 0.42, "** CAUTION: Since the options being sold short will create a significant liability, in "
                  "relation to your 'adjusted net worth,'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.share));
    StationWorld w;
    std::string notice;
    ASSERT_TRUE(w.Station([&](FormDriver& f) {
      StationWorld::Row(f, 1, c.letter, "40", "12/2031", "20");
      f.Click(StationWorld::kCalc);
      const double net = NetAmountShown(w.LastNotice());
      ASSERT_NE(net, 0) << w.LastNotice();
      w.g.Loan(P) = 100000 - std::abs(net) / c.share;
      f.Click(StationWorld::kCalc);
      notice = w.LastNotice();
    }));
    if (*c.caution == 0) {
      EXPECT_FALSE(w.Has(notice, "CAUTION")) << notice;
    } else {
      EXPECT_TRUE(w.Has(notice, c.caution)) << notice;
    }
  }
}

struct Leg {
  int row;
  const char* letter;
  const char* strike;
};

// Each strategy posts its legs at its own fractions of the whole share
// price: at 100.00 the strike is the fraction in percent.
TEST(StationStrategies, EachStrategyPostsItsLegsAtItsStrikes) {
  const struct {
    int strategy;
    std::vector<Leg> legs;
    const char* stock;
  } cases[] = {
      {1, {{5, "S", "100"}}, "100"},
      {2, {{1, "B", "100"}}, "100"},
      {3, {{1, "B", "100"}, {5, "B", "100"}}, ""},
      {4, {{1, "S", "100"}, {5, "S", "100"}}, ""},
      {5, {{1, "B", "77"}, {5, "B", "123"}}, ""},
      {6, {{1, "S", "77"}, {5, "S", "123"}}, ""},
      {7, {{5, "B", "93"}, {6, "S", "114"}}, ""},
      {8, {{5, "S", "85"}, {6, "B", "105"}}, ""},
      {9, {{1, "B", "85"}, {2, "S", "107"}}, ""},
      {10, {{1, "B", "114"}, {2, "S", "85"}}, ""},
      {11, {{5, "B", "93"}, {6, "S", "113"}, {7, "S", "113"}, {8, "B", "123"}}, ""},
      {12, {{1, "S", "100"}, {2, "B", "77"}, {5, "S", "100"}, {6, "B", "123"}}, ""},
      {13, {{5, "B", "93"}, {6, "S", "109"}, {7, "S", "117"}, {8, "B", "123"}}, ""},
      {14, {{1, "S", "93"}, {5, "S", "109"}, {2, "B", "80"}, {6, "B", "120"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strategy);
    StationWorld w;
    w.Price(StationWorld::C, 100);
    w.hp.ui.AcceptAllBoxes();
    w.hp.ui.OnForm("FORM32", [&](FormDriver& d) {
      d.Click(1400 + 3 * c.strategy);
      d.Click(1);
    });
    w.hp.ui.AnswerInput("Expiration Month/Year", "12/2030");
    w.hp.ui.AnswerInput("Number of Option Contracts", "1");
    std::vector<std::string> letters(9), strikes(9);
    std::string stock;
    ASSERT_TRUE(w.Station([&](FormDriver& f) {
      f.Click(StationWorld::kAutoTrade);
      for (int r = 1; r <= 8; ++r) {
        letters[r] = f.Text(StationWorld::BuySell(r));
        strikes[r] = f.Text(StationWorld::Strike(r));
      }
      stock = f.Text(StationWorld::kStock);
    }));
    std::vector<std::string> want_letters(9), want_strikes(9);
    for (const Leg& l : c.legs) {
      want_letters[l.row] = l.letter;
      want_strikes[l.row] = l.strike;
    }
    EXPECT_EQ(letters, want_letters);
    EXPECT_EQ(strikes, want_strikes);
    EXPECT_EQ(stock, c.stock);
  }
}

}  // namespace
}  // namespace tess::testing::option_station_rules_test
