// The options desk's window as the player meets it: a caption that follows
// the price, and tooltips in words.
#include <gtest/gtest.h>

#include <string>

#include "station_world.h"
#include "trading/options_desk.h"

namespace tess::testing::options_desk_window_test {
namespace {

enum : int { kDeskGo = 1, kDeskClose = 2, kExerciseCalls = 496, kList = 499 };

class OptionsDeskWindowTest : public ::testing::Test, public StationWorld {};

// The price in the caption is the one of now, not of when the desk opened:
// after an order (which may move the price) the caption is written again.
TEST_F(OptionsDeskWindowTest, TheCaptionFollowsThePrice) {
  std::string opened, after;
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    opened = d.Caption();
    Price(C, 45);  // the market moved while the player looked
    d.Click(kExerciseCalls);
    d.Click(kDeskGo);  // no calls to exercise: the order ends at once
    after = d.Caption();
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_EQ(opened, "Options Trading Desk: ACME price = 40.00");
  EXPECT_EQ(after, "Options Trading Desk: ACME price = 45.00");
}

TEST_F(OptionsDeskWindowTest, TooltipsSayWhatTheButtonsDo) {
  std::string go, close, list;
  hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    go = d.Tooltip(kDeskGo);
    close = d.Tooltip(kDeskClose);
    list = d.Tooltip(kList);
    d.Click(kDeskClose);
  });
  OptionsDesk(g, 0);
  EXPECT_EQ(go, "Carry out the kind of options trade chosen above");
  EXPECT_EQ(close, "Close the options desk");
  EXPECT_EQ(list, "List your option positions; click one to trade it");
}

}  // namespace
}  // namespace tess::testing::options_desk_window_test
