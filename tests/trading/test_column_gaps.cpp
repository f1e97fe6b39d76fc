// The stock portfolio's symbol column holds a five-letter symbol whole,
// between the blank after the name and the right-aligned share count.
#include <string>

#include "tests/trading/desk_fixture.h"
#include "tests/trading/report_capture.h"
#include "trading/account_views.h"

namespace tess::testing::column_gaps_test {
namespace {

struct SymbolWorld : TradingWorld, ReportCapture {};
class PortfolioSymbolTest : public ::testing::Test, public SymbolWorld {};

TEST_F(PortfolioSymbolTest, FiveLetterSymbolsShowWhole) {
  g.CurrencyName = "U.S. Dollar";
  g.CorpName(C) = "Elkhorn Timber";
  g.Sym(C) = "ELKTI";
  Hold(P, 1, C, 100, 4000);
  g.PassVal1 = 1;
  g.PickWhat = "ChangeCorp";
  Arm(hp, g);
  MyPortfolio(g, 0, 1);
  const std::string row = Find([](const std::string& l) { return l.find("Elkhorn") == 0; });
  EXPECT_EQ(row.substr(0, 41), "Elkhorn Timber       ELKTI            100");
}

}  // namespace
}  // namespace tess::testing::column_gaps_test
