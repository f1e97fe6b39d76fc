// The monthly storage charge: it begins at a yearly cost of 1 (million),
// and the player hears of it above 5 or 10 a month.
#include <gtest/gtest.h>

#include <string>

#include "tests/trading/futures_world.h"
#include "trading/market_steps.h"
#include "trading/physical.h"
#include "trading/swaps.h"

namespace tess::testing::storage_charge_test {
namespace {

class StorageChargeTest : public FuturesTest {
 protected:
  // Wheat priced at nothing costs its storage alone, 0.00125 a unit and
  // year; a coin gives the company something of value to store.
  void StoreWheat(int units) {
    g.WheatPrice = 0;
    g.BitcoinPrice = 40000;
    g.PhysLedger.Clear();
    g.PhysLedger(0) = "2";
    g.PhysLedger(1) = "WHEAT|600|" + std::to_string(units) + "|1";
    g.PhysLedger(2) = "BITCOIN|600|1|1";
  }
};

TEST_F(StorageChargeTest, AYearlyCostOfOneIsChargedAndOneJustBelowIsNot) {
  const struct Case {
    int units;
    double yearly;
    bool charged;
  } cases[] = {{800, 1.0, true}, {799, 0.99875, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    StoreWheat(c.units);
    g.Cash(kCo) = 100;
    g.PL(kCo) = 0;
    ASSERT_NEAR(StorageCost(g, kCo), c.yearly, 1e-12);
    ChargeStorageCosts(g);
    const double month = c.charged ? c.yearly / 12 : 0;
    EXPECT_NEAR(static_cast<double>(g.Cash(kCo)), 100 - month, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.PL(kCo)), -month, 1e-12);
  }
}

// The monthly charge is announced for a company that the player at the
// turn controls when it is above 5, and for the company selected at the
// screen when it is above 10 and no other headline waits; 48,000 units of
// wheat cost 5 a month.
TEST_F(StorageChargeTest, TheChargeIsAnnouncedAboveFiveForTheTurnsCompanyAndAboveTenWhenSelected) {
  const struct Case {
    int units;
    bool controlled, selected;
    const char* waiting;  // a headline pending before the charge
    const char* posted;   // the headline posted, "" for none
  } cases[] = {
      {48000, true, false, "", ""},
      {49200, true, false, "", "Monthly commodity storage costs for ACME are $5 M."},
      {96000, false, true, "", ""},
      {97200, false, true, "", "Monthly commodity storage costs for ACME are $10 M."},
      {97200, false, true, "Rates unchanged.", "Rates unchanged."},
      {97200, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    StoreWheat(c.units);
    g.PLAYER = g.ActivePlayer = kPlayer;
    g.Owner(kCo) = c.controlled ? kPlayer : kCo;
    g.Selected = c.selected ? kCo : 0;
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.Headline = c.waiting;
    ChargeStorageCosts(g);
    EXPECT_EQ(g.Headlines(60), c.posted);
    EXPECT_EQ(Headlines(), *c.posted ? 1 : 0);
  }
}

}  // namespace
}  // namespace tess::testing::storage_charge_test
