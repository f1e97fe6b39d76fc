// The stock quote's dividend yield is the one the portfolio lists: for a
// company from its dividend per share, for a fund from the distribution
// field of its quarterly record.
#include <string>

#include "engine/tick/corp_summary.h"
#include "tests/trading/desk_fixture.h"
#include "tests/trading/report_capture.h"
#include "trading/account_views.h"
#include "trading/stock_desk.h"

namespace tess::testing::quote_yield_test {
namespace {

struct YieldWorld : TradingWorld, ReportCapture {
  // The quote shown for a purchase of C, declined.
  std::string Quote() {
    hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
    FrontTradeStock(g, 1, 0);
    return Box("ACME Stock Quotation").text;
  }
  // The stock row of C in the player's portfolio listing.
  std::string PortfolioRow() {
    Hold(P, 1, C, 100, 4000);
    g.CurrencyName = "U.S. Dollar";
    g.PassVal1 = 1;
    g.PickWhat = "ChangeCorp";
    Arm(hp, g);
    MyPortfolio(g, 0, 1);
    return Find([](const std::string& l) { return l.find("ACME") != std::string::npos && l.find('%') != std::string::npos; });
  }
};

TEST(QuoteYield, QuoteAndPortfolioShowTheSameYield) {
  const struct {
    const char* what;
    bool fund;
  } cases[] = {{"company paying 1.15 a share", false}, {"fund, last distribution field 287.50", true}};
  for (const auto& c : cases) {
    YieldWorld w;
    if (c.fund) {
      w.g.IndNum(C) = 71;
      SetSummary(w.g, C, "0|0|0|0|0|0|0|0|0|0|0|287.50|");  // 4 x 287.50 / 500 = 2.3 %
    } else {
      w.g.DV(C) = 1.15;  // 1.15 / 50.00 = 2.3 %
    }
    const std::string quote = w.Quote();
    EXPECT_NE(quote.find("Dividend Yield:  2.3%"), std::string::npos) << c.what << "\n" << quote;
    EXPECT_NE(w.PortfolioRow().find("  2.3%"), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace tess::testing::quote_yield_test
