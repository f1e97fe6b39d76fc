// Where the desk's buying-power and controller fields change their form:
// the amount that drops its decimals, the least amount shown, and the name
// lengths that give way to a symbol or a player number.
#include <gtest/gtest.h>

#include <string>

#include "single/desk_controls.h"
#include "single/desk_ids.h"
#include "tests/single/desk_world.h"

namespace tess::desk_field_limits_test {
namespace {

using testing::DeskWindowWorld;
using testing::FormDriver;

struct DeskFieldLimits : ::testing::Test, DeskWindowWorld {
  DeskFieldLimits() { StartGame(); }
};

// Either the total assets or the buying power above 100,000 drops the
// decimals: shares of HOLD at 50.00 lift the assets above the cash.
TEST_F(DeskFieldLimits, BuyingPowerDropsItsDecimalsAboveOneHundredThousand) {
  const struct {
    double cash;
    const char* shown;
    int64_t held = 0;  // shares of HOLD
  } cases[] = {
      {100000, "100,000.00"},
      {0.01, "0.01"},
      {0.005, "Zero"},
      {0, "Zero"},
      {50000, "50,000.00", 1000},   // total assets 100,000
      {50000.01, "50,000", 1000},   // total assets 100,000.01
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.Cash(1) = c.cash;
      g.HoldCorp(1, 1) = c.held == 0 ? 0 : static_cast<int16_t>(kHolding);
      g.HoldShares(1, 1) = c.held;
      g.HoldCorp(0, 1) = c.held == 0 ? 0 : 1;
      UpdateLC(g);
      EXPECT_EQ(f.Text(kBuyingPower), c.shown) << c.cash;
    }
  });
}

TEST_F(DeskFieldLimits, ControllerNamesUpToThirteenCharactersShowWhole) {
  Company(403, "Owned By Thirteen", "OBT", 10);
  Company(404, "Thirteen Char", "TCHR", 10);       // 13 characters
  Company(405, "Owned By Fourteen", "OBF", 10);
  Company(406, "Fourteen Chars", "FCHR", 10);      // 14 characters
  Company(407, "Owned By Ann", "OBA", 10);
  g.Owner(403) = 404;
  g.Owner(405) = 406;
  g.Owner(407) = 2;
  const struct {
    const char* bot_name;
    const char* bot_sym;
    int32_t selected;
    const char* shown;
  } cases[] = {
      {"Bot", "BOT", 403, "Thirteen Char"},
      {"Bot", "BOT", 405, "FCHR"},
      {"Bot With A Long Name", "THIRTEENCHARS", 407, "THIRTEENCHARS"},  // a 13-character symbol
      {"Bot With A Long Name", "FOURTEENCHARS!", 407, "PLAYER 2"},
      {"Bot Thirteen!", "BOT", 407, "Bot Thirteen!"},  // a 13-character name shows whole
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.CorpName(2) = c.bot_name;
      g.Sym(2) = c.bot_sym;
      g.Selected = c.selected;
      ShowController(g);
      EXPECT_EQ(f.Text(kControllerValue), c.shown) << c.selected << " " << c.bot_sym;
    }
  });
}

// A player looking at another player's entry while that one is at the
// screen: the active player's name when short, else "Me".
TEST_F(DeskFieldLimits, TheActivePlayerSeesItsNameOrMe) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"Thirteen Char", "Thirteen Char"}, {"Fourteen Chars", "Me"}};
  g.ActivePlayer = 2;
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.CurPlayerName = c.name;
      g.Selected = 2;
      ShowController(g);
      EXPECT_EQ(f.Text(kControllerValue), c.shown) << c.name;
    }
  });
}

}  // namespace
}  // namespace tess::desk_field_limits_test
