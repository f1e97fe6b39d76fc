#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/ui.h"
#include "setup/saved_game_fixture.h"
#include "soak/shipped_game.h"
#include "soak/soak_checks.h"

namespace tess::testing::soak_test {
namespace {

using soak::CheckReports;
using soak::CheckState;
using soak::Fault;

std::string Describe(const std::vector<Fault>& faults) {
  std::string text;
  for (const Fault& f : faults) text += f.kind + " #" + std::to_string(f.entity) + " " + f.detail + "; ";
  return text;
}

// Each fault soak looks for, planted in an otherwise sound state, is found
// once, with its entity; a player's short position is no fault.
TEST_F(GameTest, SoakFindsEachPlantedFault) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::function<void(GameState&)> plant;
    const char* kind;  // nullptr: no fault
    int32_t entity;
  } cases[] = {
      {"cash NaN", [=](GameState& s) { s.Cash(500) = kNaN; }, "not finite", 500},
      {"player value infinite", [=](GameState& s) { s.MktValue(3) = -kInf; }, "not finite", 3},
      {"price history NaN", [=](GameState& s) { s.SP_LAST(0, 700) = kNaN; }, "not finite", 700},
      {"holding cost NaN",
       [=](GameState& s) {
         s.HoldCorp(0, 4) = 1;
         s.HoldCorp(1, 4) = 600;
         s.HoldCost(1, 4) = kNaN;
       },
       "not finite", 4},
      {"prime rate infinite", [=](GameState& s) { s.PrimeRate = static_cast<float>(kInf); }, "not finite", 0},
      {"negative shares", [](GameState& s) { s.Shares(600) = -0.5; }, "negative shares", 600},
      {"corporate holding below zero",
       [](GameState& s) {
         s.HoldCorp(0, 500) = 2;
         s.HoldCorp(2, 500) = 600;
         s.HoldShares(2, 500) = -5;
       },
       "negative holding", 500},
      {"corporate holding above 100 %",
       [](GameState& s) {
         s.HoldCorp(0, 500) = 1;
         s.HoldCorp(1, 500) = 600;
         s.HoldShares(1, 500) = 101;
       },
       "holding above shares", 500},
      {"player holding above the shares outstanding",
       [](GameState& s) {
         s.Shares(600) = 0.5;  // 50 million shares
         s.HoldCorp(0, 2) = 1;
         s.HoldCorp(1, 2) = 600;
         s.HoldShares(1, 2) = 50'000'001;
       },
       "holding above shares", 2},
      {"player short position",
       [](GameState& s) {
         s.Shares(600) = 0.5;
         s.HoldCorp(0, 2) = 1;
         s.HoldCorp(1, 2) = 600;
         s.HoldShares(1, 2) = -50'000'000;
       },
       nullptr, 0},
  };
  ASSERT_TRUE(CheckState(g).empty()) << Describe(CheckState(g));
  for (const auto& c : cases) {
    auto s = MakeGameState(hp.platform);
    c.plant(*s);
    const std::vector<Fault> faults = CheckState(*s);
    if (c.kind == nullptr) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << Describe(faults);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what << ": " << Describe(faults);
    EXPECT_EQ(faults[0].kind, c.kind) << c.what;
    EXPECT_EQ(faults[0].entity, c.entity) << c.what;
  }
}

TEST(SoakReports, ErrorReportsAndAnomalyBoxesAreFaultsOtherBoxesAreNot) {
  const std::vector<Fault> faults =
      CheckReports({{11, "BigLoop", "COCNT=500", 500}},
                   {"Anomalous value found for company # 500 BIG Corp", "Game saved."});
  ASSERT_EQ(faults.size(), 2u) << Describe(faults);
  EXPECT_EQ(faults[0].kind, "error report");
  EXPECT_EQ(faults[0].entity, 500);
  EXPECT_NE(faults[0].detail.find("BigLoop error 11"), std::string::npos) << faults[0].detail;
  EXPECT_EQ(faults[1].kind, "anomaly box");
}

// A generated game on the shipped world (one human, two computer players),
// fast-forwarded silently through several quarters.
class SoakTest : public SavedGameTest {};

TEST_F(SoakTest, SixPassesStayFiniteAndReportNoErrors) {
  Generate();
  // News items (a failed bank's, for one) come up in the report window; a
  // player reads each and closes it.
  CopyShipped("MSCNEWS.DAT");
  hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  g.TickerSpeed = 50;
  const int32_t start_year = g.Year;
  // Six passes from the new game's COCNT 11: five quarter closes.
  for (int burst = 0; burst < 24; ++burst) soak::FastForward(g, 400);
  EXPECT_EQ(g.Year, start_year + 1);
  EXPECT_EQ(g.Quarter, 3);
  EXPECT_TRUE(CheckState(g).empty()) << Describe(CheckState(g));
  const std::vector<Fault> reported = CheckReports(errors.reports(), hp.ui.BoxTexts());
  EXPECT_TRUE(reported.empty()) << Describe(reported);
}

}  // namespace
}  // namespace tess::testing::soak_test
