// The Who Owns What listings' rules that decide a line: the units of each
// physical commodity, the side of a futures position, the swap party that
// is a player, and a fund whose fee is out of range getting a new adviser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ownership.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing::ownership_listings_test {
namespace {

class OwnershipListingsTest : public ReportWorld {
 protected:
  OwnershipListingsTest() {
    g.Year = 2030;
    g.Quarter = 2;
    Company(500, 3, "ACME INC", 10, 5, 100);
  }

  // The listing's one data line, cut before its link tag.
  std::string OnlyLine(const std::vector<std::string>& records, tess::Ledger& ledger,
                       const std::function<void()>& list) {
    for (size_t i = 0; i < records.size(); ++i) ledger(static_cast<long>(i + 1)) = records[i];
    ledger(0) = std::to_string(records.size());
    Capture();
    list();
    std::vector<std::string> data;
    for (const std::string& l : shown.lines)
      if (l.size() > 250) data.push_back(l.substr(0, l.find_last_not_of(' ', 247) + 1));
    EXPECT_EQ(data.size(), 1u);
    return data.empty() ? "" : data[0];
  }
};

// The cost per unit: the total cost over the units times the commodity's
// factor, in U.S. dollars.
TEST_F(OwnershipListingsTest, EachCommodityHasItsOwnUnit) {
  const struct {
    const char* record;
    double exch_rate;
    const char* price;
  } cases[] = {
      {"OIL|500|2|0.004", 1, "2.00"},     {"BITCOIN|500|2|0.004", 1, "2.00"}, {"ETHEREUM|500|2|0.04", 1, "2.00"},
      {"GOLD|500|2|0.0004", 1, "2.00"},   {"SILVER|500|2|0.02", 1, "2.00"},   {"CORN|500|2|0.02", 1, "2.00"},
      {"SILVER|500|2|0.02", 2, "1.00"},
  };
  for (const auto& k : cases) {
    g.ExchRate = static_cast<float>(k.exch_rate);
    const std::string line = OnlyLine({k.record}, g.PhysLedger, [this] { ListFuturesHolders(g, 2); });
    EXPECT_TRUE(line.ends_with("  " + std::string(k.price))) << k.record << ": " << line;
  }
}

TEST_F(OwnershipListingsTest, NoContractsCountAsALongPosition) {
  const std::string line =
      OnlyLine({"WHEAT|500|0|6|2031|1000|3.5"}, g.FuturesLedger, [this] { ListFuturesHolders(g, 1); });
  EXPECT_NE(line.find("    Long  "), std::string::npos) << line;
}

// A player as the second party of a swap shows by its symbol when that is
// short enough, else as PLAYER and its number; a rate type other than prime
// or long bond is a short bond.
TEST_F(OwnershipListingsTest, APlayerPartyOfASwapAndTheShortBondRate) {
  const struct {
    const char* sym;
    const char* column;
  } cases[] = {{"ANNIE1", "  ANNIE1 "}, {"ANNETTE", " PLAYER2 "}};
  for (const auto& k : cases) {
    g.Sym(2) = k.sym;
    const std::string line =
        OnlyLine({"500|2|6.25|S|2031.1|2033.2|250"}, g.SwapLedger, [this] { ListSwapHolders(g); });
    EXPECT_EQ(line.substr(26, 9), k.column) << line;
    EXPECT_NE(line.find("2031.1 2033.2 SHORT BOND  6.25%"), std::string::npos) << line;
  }
}

// A fee from 0.2 to 1 % stays with its adviser; outside it, or without an
// adviser, the fund gets a new one (and a new fee, in steps of 0.1 %) before
// it is listed.
TEST_F(OwnershipListingsTest, AFundOutsideItsFeeRangeGetsANewAdviser) {
  const struct {
    float fee;
    int32_t adviser;
    bool replaced;
  } cases[] = {{0.2f, 500, false}, {1.0f, 500, false}, {0.19f, 500, true}, {1.01f, 500, true}, {0.55f, 0, true}};
  for (const auto& k : cases) {
    Company(1590, 71, "HIGH FUND", 0, 100, 100);
    g.FundAdviser(1590) = k.adviser;
    g.FundFee(1590) = k.fee;
    Capture();
    ListFundAdvisers(g);
    EXPECT_EQ(g.FundAdviser(1590) != k.adviser || g.FundFee(1590) != k.fee, k.replaced) << k.fee;
    EXPECT_GE(g.FundFee(1590), 0.2f) << k.fee;
    EXPECT_LE(g.FundFee(1590), 1.0f) << k.fee;
  }
}

}  // namespace
}  // namespace tess::testing::ownership_listings_test
