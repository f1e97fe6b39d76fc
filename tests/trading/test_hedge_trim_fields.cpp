// The quarterly hedge trim rewrites a futures record's contracts and
// notional only.
#include <gtest/gtest.h>

#include <string>

#include "futures_world.h"
#include "trading/futures.h"

namespace tess::testing::hedge_trim_fields_test {
namespace {

// December 2030: an oil company's hedge delivering in December 2032, 24
// months off, keeps 30 of its 40 contracts and three quarters of its
// notional.
class HedgeTrimFieldsTest : public FuturesTest {
 protected:
  HedgeTrimFieldsTest() {
    g.Quarter = 4;
    g.COCNT = 1400;
    g.IndNum(kCo) = 7;
  }
};

// The other fields keep their text as it was written: blanks, trailing
// zeros and all.
TEST_F(HedgeTrimFieldsTest, TheOtherFieldsKeepTheirText) {
  const struct {
    const char* record;
    std::string trimmed;
  } cases[] = {
      {"OIL|600|40|12|2032|2|0.80", "OIL|600|30|12|2032|1.5|0.80"},
      {"OIL| 600|40| 12| 2032|2| 1950.40", "OIL| 600|30| 12| 2032|1.5| 1950.40"},
  };
  for (const auto& c : cases) {
    Records({c.record});
    ASSERT_EQ(CashInFutures(g, kCo, 3, 0), 1) << c.record;
    EXPECT_EQ(g.FuturesLedger(1), c.trimmed);
  }
}

}  // namespace
}  // namespace tess::testing::hedge_trim_fields_test
