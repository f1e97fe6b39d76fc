// Amounts in the desks' notices stand right after the currency sign, as in
// "$500,000", although the game keeps the sign with a blank after it.
#include <gtest/gtest.h>

#include <string>

#include "futures_order_world.h"
#include "trading/futures_desk.h"

namespace tess::testing::desk_currency_sign_test {
namespace {

TEST(DeskCurrencySign, FuturesRefusalNamesTheSumWithoutABlank) {
  FuturesOrderWorld w;
  w.hp.ui.AcceptAllBoxes();
  w.g.CurrencySym = "$ ";
  w.g.TradingLevel(P) = 0;
  FuturesDesk(w.g, 0);
  const std::string text = w.Box("TRADE NOT PERMITTED").text;
  EXPECT_NE(text.find("to at least $500,000 before you can be trusted"), std::string::npos) << text;
}

}  // namespace
}  // namespace tess::testing::desk_currency_sign_test
