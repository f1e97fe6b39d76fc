// The advanced options station drawn by the toolkit: its buttons hold their
// captions with room to spare, CLOSE ALL ... OPTIONS with a five-letter
// symbol among them.
#include <gtest/gtest.h>

#include <wx/button.h>

#include "market/valuation.h"
#include "tests/gui_select/desk_on_screen.h"
#include "trading/options/station.h"

namespace tess::testing::station_wx_test {
namespace {

constexpr int kCloseAll = 1380;
constexpr int kClose = 1378;

// An active company rated above D, priced at 30 a share: one the station
// accepts.
int32_t TradableCompany(GameState& g) {
  for (int32_t n = 131; n <= 1578; ++n) {
    if (g.ST(n) != 1 || g.Shares(n) <= 0 || g.CredRating(n) < 3) continue;
    g.MktValue(n) = 30 * g.Shares(n);
    return n;
  }
  return 0;
}

class StationOnScreen : public DeskOnScreen {};

TEST_F(StationOnScreen, ItsButtonsHoldTheirCaptions) {
  OnDesk([&] {
    OpenLastGame();
    const int32_t n = TradableCompany(g());
    ASSERT_NE(n, 0);
    g().Sym(n) = "SOMPE";
    g().Selected = n;
    g().TradingLevel(g().PLAYER) = 1000;
    bool shown = false;
    Later([&] {
      const platform::FormHandle s = Ui().FindForm("FORM31");
      ASSERT_NE(s, 0);
      wxWindow* window = Ui().FormWindow(s);
      OnScreen(window);
      Screenshot(window, "options_station.png");
      for (int id : {1, 1374, 1372, kClose, 1379, kCloseAll, 1382, 1376}) {
        auto* button = dynamic_cast<wxButton*>(Ui().ControlWindow(s, id));
        ASSERT_NE(button, nullptr) << id;
        const int text = button->GetTextExtent(button->GetLabelText()).x;
        // A margin of at least two average characters on either side.
        EXPECT_LE(text + 4 * button->GetCharWidth(), button->GetSize().x)
            << platform::wx::FromWx(button->GetLabel()) << ": " << text << " of " << button->GetSize().x;
      }
      shown = true;
      Fire(Ui().ControlWindow(s, kClose), wxEVT_BUTTON);
    });
    AdvancedStation(g(), desk());
    Settle();
    EXPECT_TRUE(shown);
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::testing::station_wx_test
