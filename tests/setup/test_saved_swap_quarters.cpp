// A swap's start and last quarter are a year and a tenth for the quarter:
// a saved game holding any other fraction is refused with the damaged-file
// notice, into a program without a game or over a loaded one, which stays
// whole; every quarter of the year loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bad_saved_game_fixture.h"

namespace tess::testing::saved_swap_quarters_test {
namespace {

constexpr const char* kSwap = "\"300|301|5.50|P|2028.2|2030.2|100\"";

class SavedSwapQuarterTest : public BadSavedGameTest {
 protected:
  size_t SwapLine() {
    const auto it = std::find(good.begin(), good.end(), kSwap);
    EXPECT_NE(it, good.end());
    return static_cast<size_t>(it - good.begin());
  }
  std::string WithSwap(const std::string& start, const std::string& last) {
    WorkLines lines = good;
    lines[SwapLine()] = "\"300|301|5.50|P|" + start + "|" + last + "|100\"";
    return AsSlot(lines);
  }
};

TEST_F(SavedSwapQuarterTest, AQuarterOutsideTheYearIsRefused) {
  const struct {
    const char* start;
    const char* last;
  } cases[] = {
      {"2028.9", "2030.2"}, {"2028.2", "2030.0"}, {"2028.2", "2030"}, {"2028.45", "2030.2"}, {"2028.5", "2030.2"},
      {"2028.25", "2030.2"},
  };
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.last);
    const std::string slot = WithSwap(c.start, c.last);
    auto s = Open(slot);
    ExpectNoGame(*s);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, kErrOutOfRange);
    EXPECT_EQ(errors[0].diagnostic,
              "the saved game GAME01.DAT is damaged: a number in it is outside what the game allows "
              "(Step 3: the swap ledger, record 1)");
    errors.Expect("ReadAll", kErrOutOfRange);

    OpenOver(*loaded, slot);
    errors.Expect("ReadAll", kErrOutOfRange);
    EXPECT_EQ(loaded->GameLoaded, 1);
    EXPECT_TRUE(Written(*loaded) == before);
  }
}

// The dates as the game writes them: singles, so "2027.3" and the like.
TEST_F(SavedSwapQuarterTest, EveryQuarterOfTheYearLoads) {
  for (const char* start : {"2028.1", "2028.2", "2027.3", "2028.4", " 2028.3"}) {
    SCOPED_TRACE(start);
    auto s = Open(WithSwap(start, "2031.4"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s->GameLoaded, 1);
  }
}

}  // namespace
}  // namespace tess::testing::saved_swap_quarters_test
