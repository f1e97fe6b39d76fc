// What the high-score library makes of scores that are no record and of a
// record read back from an edited file.
#include <gtest/gtest.h>

#include <string>

#include "libs/fenwold/hiscore.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/score_record.h"

namespace tess::fenwold {
namespace offers_test {
namespace {

struct Folder {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessUi ui;
  platform::VirtualClock clock{{2031, 4, 5, 10, 0, 0, 0.0}};
  Session session;

  explicit Folder(const std::string& stored) {
    ui.AcceptAllBoxes();
    session.ui = &ui;
    session.clock = &clock;
    dir.Write("SCORES.KLV", testing::ScoreFileRecord("Bob", stored));
  }
  int32_t Offer(int64_t score) { return OfferScore(session, score, "Ann", dir.path()); }
};

// A player who ended with nothing, or in debt, offers a score of 0 or
// less: no record, and no notice of the record either.
TEST(HiScoreOffers, AScoreOfNothingOrLessIsNoRecordAndShowsNothing) {
  for (const int64_t score : {0LL, -2LL, -5000000LL}) {
    Folder f(" 5000");
    EXPECT_EQ(f.Offer(score), 1) << score;
    EXPECT_TRUE(f.ui.BoxTexts().empty()) << score;
    EXPECT_EQ(platform::Files(f.dir.path()).ReadAll("SCORES.KLV"), testing::ScoreFileRecord("Bob", " 5000"));
  }
}

// The stored score is read as a number rounded to a whole one.
TEST(HiScoreOffers, AStoredScoreWithDecimalsIsRoundedToTheNearest) {
  const struct {
    const char* stored;
    int32_t query;
    int32_t offer_5001;
  } cases[] = {{" 5000.6", 5001, 1}, {" 5000.4", 5000, 2}};
  for (const auto& k : cases) {
    Folder f(k.stored);
    EXPECT_EQ(f.Offer(-1), k.query) << k.stored;
    EXPECT_EQ(f.Offer(5001), k.offer_5001) << k.stored;
  }
}

}  // namespace
}  // namespace offers_test
}  // namespace tess::fenwold
