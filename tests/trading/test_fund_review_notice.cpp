// The notice of a stock fund's share issue after its yearly review: the
// index's five-year change as the notice words it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_fixture.h"
#include "trading/funds.h"
#include "trading/market_steps.h"

namespace tess::testing::fund_review_notice_test {
namespace {

constexpr int32_t kFund = 1590;
constexpr int32_t kFirm = 700;

// A health-care fund that tripled in five years, selected by the player,
// with a loan that keeps it from being too rich in cash to issue shares.
class FundReviewNoticeTest : public GameTest {
 protected:
  FundReviewNoticeTest() {
    g.ExchRate = 1;
    g.Year = 2030;
    g.Quarter = 4;
    g.COCNT = kFund;  // the fund's turn
    for (const int32_t n : {kFund, kFirm}) {
      g.ST(n) = 1;
      g.Owner(n) = n;
      g.MktValue(n) = 10;
      g.Shares(n) = 1;
      g.Cash(n) = 1000;
      g.CredRating(n) = 8;
    }
    g.IndNum(kFund) = 71;
    g.Sym(kFund) = "HLTF";
    g.CorpName(kFund) = "HEALTH FUND";
    g.IndNum(kFirm) = 37;
    g.Sym(kFirm) = "FIRM";
    g.FundAdviser(kFund) = kFirm;
    g.FundFee(kFund) = 0.5f;
    g.SubsidSince(kFund) = 2020;
    g.Loan(kFund) = 100;
    g.Selected = kFund;
    History(kFund, 100, 300);
  }
  void History(int32_t n, double from, double to) {
    g.SP_LAST(0, n) = 60;
    for (int m = 1; m <= 60; ++m) g.SP_LAST(m, n) = from + (to - from) * (m - 1) / 59.0;
  }
};

// The change is rounded to a whole percent before it is worded: a fall of
// less than half a percent is a 0 % rise.
TEST_F(FundReviewNoticeTest, TheIndexChangeIsWordedAsItIsRounded) {
  const struct {
    double index_end;  // from 5,000
    const char* words;
  } cases[] = {{4985, " 0% rise"}, {5000, " 0% rise"}, {4950, " 1% decline"}, {5100, " 2% rise"}};
  for (const auto& c : cases) {
    History(1605, 5000, c.index_end);
    g.Cash(kFund) = 1000;
    g.Loan(kFund) = 100;
    const std::size_t before = hp.processes.Notices().size();
    Performance(g, kFund);
    std::string notice;
    for (std::size_t i = before; i < hp.processes.Notices().size(); ++i)
      if (hp.processes.Notices()[i].find("handily beaten") != std::string::npos) notice = hp.processes.Notices()[i];
    EXPECT_NE(notice.find(std::string("has handily beaten the") + c.words + " in the Global Stock Index"),
              std::string::npos)
        << c.index_end << ": " << notice;
  }
}

}  // namespace
}  // namespace tess::testing::fund_review_notice_test
