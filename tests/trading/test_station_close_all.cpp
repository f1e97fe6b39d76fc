// The station's close-all: the net result the question names is the one
// booked, to the cent, whatever the records hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "station_world.h"
#include "trading/desk_text.h"

namespace tess::testing::station_close_all_test {
namespace {

// The caption serves twice: to script the answer and to find the box afterwards.
constexpr const char* kQuestion = "Close ACME Options Positions Now?";

// The table holds no expected amounts. The booked gain is read from CapGains, formatted as a
// sentence and looked for in the question's text.
TEST(StationCloseAll, TheQuestionNamesTheResultBooked) {
  const struct {
    const char* what;
    std::vector<std::string> records;
  } cases[] = {
      {"a call worth less than its commission",
       {StationWorld::Rec(StationWorld::C, 1, StationWorld::P, 1, 80, 7, 2030, 120)}},
      {"written puts bought back at the asked price",
       {StationWorld::Rec(StationWorld::C, 2, StationWorld::P, -3, 40, 12, 2030, 900)}},
      {"long calls and written calls",
       {StationWorld::Rec(StationWorld::C, 1, StationWorld::P, 2, 38, 12, 2030, 500),
        StationWorld::Rec(StationWorld::C, 1, StationWorld::P, -7, 44, 3, 2031, 1400)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StationWorld w;
    w.Records(c.records);
    // Both answers are queued before the click, because the whole dialogue runs inside the Station
    // call.
    w.hp.ui.AnswerBox(kQuestion, Answer::kYes);
    w.hp.ui.AnswerBox("All Options on ACME Closed", Answer::kOk);
    ASSERT_TRUE(w.Station([](FormDriver& f) { f.Click(StationWorld::kCloseAll); }));
    w.ExpectNoErrors();
    // The sign picks the word loss or gain, and the amount is printed without it.
    const double booked = static_cast<double>(w.g.CapGains(StationWorld::P));
    const std::string named = std::string("You will have a net ") + (booked < 0 ? "loss" : "gain") + " of " +
                              Amount(w.g, "* ###,.00", std::fabs(booked)) + " if you close";
    EXPECT_TRUE(StationWorld::Has(w.Box(kQuestion).text, named)) << w.Box(kQuestion).text << "\nbooked " << booked;
    // Without this check, a close-all that booked nothing and named a gain of zero would pass.
    EXPECT_NE(booked, 0);
  }
}

}  // namespace
}  // namespace tess::testing::station_close_all_test
