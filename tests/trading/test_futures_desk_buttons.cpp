// The commodity desk's buttons as the player meets them: the index button
// greyed while it has no action, tooltips in words that follow the picked
// state, the word said when the turn's last transaction closes the desk,
// and the close-out of a position picked from the list.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "futures_order_world.h"
#include "shell/play/shared_buttons.h"
#include "trading/futures_desk.h"

namespace tess::testing::futures_desk_buttons_test {
namespace {

using platform::headless::FormDriver;

constexpr int kGold = 544;
constexpr int kBuy = 542;
constexpr int kReselect = 550;
constexpr int kIndex = 552;
constexpr int kClose = 556;

class FuturesDeskButtonsTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  void Play(std::function<void(FormDriver&)> play) {
    hp.ui.OnForm("FORM18", [play](FormDriver& f) {
      play(f);
      if (f.IsOpen()) f.Click(kClose);
    });
    FuturesDesk(g, 0);
  }
};

// The index button shows dashes and does nothing once a commodity is picked
// (and in the physical mode): it is greyed then, and only then.
TEST_F(FuturesDeskButtonsTest, TheIndexButtonIsGreyedWhileItHasNoAction) {
  struct Seen {
    std::string text;
    bool enabled = false;
  };
  Seen first, picked, reselected;
  Play([&](FormDriver& f) {
    first = {f.Text(kIndex), f.Enabled(kIndex)};
    f.Click(kGold);
    picked = {f.Text(kIndex), f.Enabled(kIndex)};
    f.Click(kReselect);
    reselected = {f.Text(kIndex), f.Enabled(kIndex)};
  });
  EXPECT_EQ(first.text, "STOCK INDE&X");
  EXPECT_TRUE(first.enabled);
  EXPECT_EQ(picked.text, "---------");
  EXPECT_FALSE(picked.enabled);
  EXPECT_EQ(reselected.text, "STOCK INDE&X");
  EXPECT_TRUE(reselected.enabled);

  g.CommodDeskMode = "PHYSICAL";
  Play([&](FormDriver& f) { first = {f.Text(kIndex), f.Enabled(kIndex)}; });
  EXPECT_EQ(first.text, "---------");
  EXPECT_FALSE(first.enabled);
}

// A button's tooltip says what it does now: pick a commodity, or, once one
// is picked, the order it places.
TEST_F(FuturesDeskButtonsTest, TooltipsFollowWhatTheButtonsDo) {
  std::string before, after, back;
  Play([&](FormDriver& f) {
    before = f.Tooltip(kBuy);
    f.Click(kGold);
    after = f.Tooltip(kBuy);
    f.Click(kReselect);
    back = f.Tooltip(kBuy);
  });
  EXPECT_EQ(before, "Trade crude oil futures");
  EXPECT_EQ(after, "Buy futures contracts: a new long position");
  EXPECT_EQ(back, before);
}

// The fifth transaction of the turn closes the desk, with a word why.
TEST_F(FuturesDeskButtonsTest, TheTurnsLastTransactionClosesTheDeskWithAWord) {
  g.TurnTrades = 4;
  g.CommodSel = "";
  ScriptNewPosition("Notice Re Purchase of Gold Futures", "1");
  bool open = true;
  Play([&](FormDriver& f) {
    f.Click(kGold);
    f.Click(kBuy);
    open = f.IsOpen();
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(g.TurnTrades, 5);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "That was the last of the five transactions of your turn, so the commodity desk closes.");
  ExpectNoErrors();
}

// A position picked from the list is closed only when its record names a
// commodity (more than two characters) and belongs to the player; any
// other pick leaves the desk's commodity as it was and asks nothing.
TEST_F(FuturesDeskButtonsTest, OnlyAPlayersRecordNamingACommodityIsClosedOut) {
  const struct {
    const char* name;
    bool closed;
  } cases[] = {{"GOLD", true}, {"OIL", true}, {"OI", false}, {"", false}};
  for (const auto& c : cases) {
    FuturesOrderWorld w;
    w.Records({Rec(c.name, P, 3, 5, 2030, 450000, "1500.00")});
    w.g.CommodSel = "SILVER";  // the desk's last choice
    w.hp.ui.AnswerInput("do you wish to sell?", "");
    CloseOutFutures(w.g, 1);
    EXPECT_EQ(w.hp.ui.Inputs().size(), c.closed ? 1u : 0u) << c.name;
    EXPECT_EQ(w.g.CommodSel, c.closed ? c.name : "SILVER") << c.name;
    EXPECT_EQ(w.g.FuturesLedger(1), Rec(c.name, P, 3, 5, 2030, 450000, "1500.00"));
  }
}

}  // namespace
}  // namespace tess::testing::futures_desk_buttons_test
