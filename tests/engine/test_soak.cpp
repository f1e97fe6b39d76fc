#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "setup/saved_game_fixture.h"
#include "shell/clock.h"

namespace tess::testing {
namespace {

// A generated game on the shipped world (one human, two computer players),
// fast-forwarded silently through several quarters.
class SoakTest : public SavedGameTest {
 protected:
  // A silent fast-forward of `ticks`, as a player's command runs one.
  void FastForward(int32_t ticks) {
    g.TickerState.clear();
    g.TickerOn = 0;
    g.TickDeadline = 0;
    g.ModeWord = "SUPP";
    TickBurst(g, ticks);
    g.ModeWord.clear();
  }
};

// The first entity with a number that is not finite, 0 when there is none.
int32_t FirstNotFinite(GameState& s) {
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    const double values[] = {s.Cash(n),         s.Loan(n),           s.Shares(n),
                             s.MktValue(n),     s.PL(n),             s.PL1(n),
                             s.EarnYTD(n),      s.ProjEarn(n),       s.TaxLossCarry(n),
                             s.WorkingCapital(n), s.BusinessAssets(n), s.DV(n),
                             s.Goodwill(n),     s.ContingencyReserve(n), s.PendingCharge(n),
                             s.LastNetWorth(n)};
    for (double v : values)
      if (!std::isfinite(v)) return n;
  }
  return 0;
}

TEST_F(SoakTest, SixPassesStayFiniteAndReportNoErrors) {
  Generate();
  g.TickerSpeed = 50;
  const int32_t start_year = g.Year;
  // Six passes from the new game's COCNT 11: five quarter closes.
  for (int burst = 0; burst < 24; ++burst) FastForward(400);
  EXPECT_EQ(g.Year, start_year + 1);
  EXPECT_EQ(g.Quarter, 3);
  EXPECT_EQ(FirstNotFinite(g), 0);
  for (const auto& e : errors) ADD_FAILURE() << e.routine << " " << e.number << " " << e.diagnostic;
  for (const std::string& box : hp.ui.BoxTexts())
    EXPECT_EQ(box.find("Anomalous value"), std::string::npos) << box;
}

}  // namespace
}  // namespace tess::testing
