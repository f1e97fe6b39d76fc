// Saved games the reader refuses, each told by what is wrong with it, opened
// into a program without a game and over a running one, which stays byte for
// byte as it was; and the reader's rules on the game's length, the company
// names and the exchange rate, each held at both sides of its bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bad_saved_game_fixture.h"
#include "text/strings.h"

namespace tess::saved_game_notices_test {
namespace {

using testing::BadSavedGameTest;
using testing::kTitle;
using testing::WorkLines;

class SavedGameNoticesTest : public BadSavedGameTest {
 protected:
  SavedGameNoticesTest() {
    loaded = Open(AsSlot(good));
    before = Written(*loaded);
  }

  // What a refusal shows: a damaged file's report of `routine` with
  // `number` and `diagnostic`, or (number 0) the notice `diagnostic`.
  struct Refusal {
    const char* routine;
    int number;
    std::string diagnostic;
  };

  // Opens `slot` fresh and over the running game: each time it is refused
  // as `r` says, and the running game stays as it was.
  void ExpectRefused(const std::string& slot, const Refusal& r) {
    for (const bool over : {false, true}) {
      SCOPED_TRACE(over ? "over a running game" : "into a program without a game");
      const size_t notices = hp.processes.Notices().size();
      std::unique_ptr<GameState> fresh;
      if (over) {
        OpenOver(*loaded, slot);
      } else {
        fresh = Open(slot);
        ExpectNoGame(*fresh);
      }
      if (r.number == 0) {
        EXPECT_TRUE(errors.empty());
        ASSERT_EQ(hp.processes.Notices().size(), notices + 1);
        EXPECT_EQ(hp.processes.Notices().back(), r.diagnostic);
      } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].routine, r.routine);
        EXPECT_EQ(errors[0].number, r.number);
        EXPECT_EQ(errors[0].diagnostic, r.diagnostic);
        errors.Expect(r.routine, r.number);
      }
      errors.Check();
      if (over) {
        EXPECT_EQ(loaded->GameLoaded, 1);
        EXPECT_TRUE(Written(*loaded) == before);
      }
    }
  }

  void ExpectLoads(const std::string& slot) {
    auto s = Open(slot);
    EXPECT_EQ(s->GameLoaded, 1);
    EXPECT_TRUE(errors.empty());
    errors.Check();
  }

  // `n` letters: bytes the scrambling rule takes back, none a line end.
  static std::string Junk(size_t n) {
    std::mt19937 rng(134);
    std::string junk(n, ' ');
    for (char& c : junk) c = static_cast<char>((rng() % 2 ? 'a' : 'A') + rng() % 26);
    return junk;
  }

  std::unique_ptr<GameState> loaded;
  std::string before;
};

std::string Utf16(const std::string& bytes) {
  std::string wide = "\xFF\xFE";
  for (const char c : bytes) wide += std::string{c, '\0'};
  return wide;
}

TEST_F(SavedGameNoticesTest, EachDamagedFileIsToldByWhatIsWrong) {
  const std::string whole = AsSlot(good);
  const std::string damaged = "the saved game GAME01.DAT is damaged: ";
  const struct {
    std::string name;
    std::string slot;
    Refusal refusal;
  } cases[] = {
      {"a version line in lower case", AsSlot(good, "@ec4.11"),
       {"MailGame", kErrTypeMismatch,
        damaged + "its first line is not the version line a saved game begins with (line 1: @ec4.11)"}},
      {"UTF-16 text with its byte-order mark", Utf16(whole),
       {"MailGame", kErrTypeMismatch, damaged + "it is in UTF-16 text, not in the plain text the game writes"}},
      {"64 KB of junk after the end", whole + Junk(64 * 1024),
       {"ReadAll", kErrTypeMismatch, damaged + "it goes on after the last record of a saved game"}},
      {"64 KB of junk lines after the end", whole + Junk(32 * 1024) + "\r\n" + Junk(32 * 1024) + "\r\n",
       {"ReadAll", kErrTypeMismatch, damaged + "it goes on after the last record of a saved game"}},
      {"lines ended by CR alone", text::Replace(whole, "\r\n", "\r"),
       {"MailGame", kErrTypeMismatch,
        damaged + "its lines end in a carriage return alone, not in the CR LF the game writes"}},
      {"the whole file twice", whole + whole,
       {"MailGame", kErrTypeMismatch,
        damaged + "a second saved game's version line stands inside it (line " + std::to_string(good.size() + 2) +
            ": @EC4.11)"}},
      {"a version line of a later version", AsSlot(good, "@EC99.99"),
       {"", 0,
        std::string("Unable to read data file, GAME01.DAT saved by a later ") + kTitle +
            " version (v. 99.99) than this one (v. 4.11)...."}},
      // The older versions keep their own notice.
      {"a version line of a version before 1", AsSlot(good, "@EC0.9"),
       {"", 0,
        std::string("Unable to read data file, GAME01.DAT from prior ") + kTitle +
            " versions, earlier than v. 4.11...."}},
      {"an empty file", "", {"MailGame", kErrTypeMismatch, damaged + "it is empty"}},
      // Cut inside its last line, and cut after the CR of its last line end.
      {"the last line without its line end", whole.substr(0, whole.size() - 2),
       {"ReadAll", kErrPastEnd, damaged + "it ends too early (in its last line)"}},
      {"the last line without its LF", whole.substr(0, whole.size() - 1),
       {"MailGame", kErrPastEnd, damaged + "it ends too early (in its last line)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.slot, c.refusal);
  }
}

// A game lasts 1 to 30 years, as the set-up takes its length.
TEST_F(SavedGameNoticesTest, AGameLastsOneToThirtyYears) {
  auto source = Open(AsSlot(good));
  for (const int32_t years : {0, 1, 30, 31}) {
    SCOPED_TRACE(std::to_string(years) + " years");
    source->StartYear = source->Year;
    source->EndYear = source->Year + years;
    const std::string slot = AsSlot(AsTheyStand(*source));
    if (years >= 1 && years <= 30) {
      ExpectLoads(slot);
      continue;
    }
    ExpectRefused(slot, {"ReadAll", kErrOutOfRange,
                         "the saved game GAME01.DAT is damaged: its entries disagree with each other: a game of " +
                             std::to_string(years) + " years, not 1 to 30 (the header)"});
  }
}

// A line of the names table holds a company's name of at most 40
// characters and a symbol of at most 5, however short the rest of the
// line: a line the writer did not pad, within the longest line it writes.
TEST_F(SavedGameNoticesTest, ANamesTableLineHoldsANameAndASymbolNoLongerThanTheyAre) {
  auto source = Open(AsSlot(good));
  source->NamesChanged = 1;
  const WorkLines lines = AsTheyStand(*source);
  const auto it = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("0300|"); });
  ASSERT_NE(it, lines.end());
  const auto at = static_cast<size_t>(it - lines.begin());
  const struct {
    std::string name;
    std::string line;
    bool loads;
  } cases[] = {
      {"a name of 40", "0300|05|S|" + std::string(40, 'N') + "|", true},
      {"a name of 41", "0300|05|S|" + std::string(41, 'N') + "|", false},
      {"a symbol of 5", "0300|05|SSSSS|N|", true},
      {"a symbol of 6", "0300|05|SSSSSS|N|", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkLines l = lines;
    l[at] = c.line;
    if (c.loads) {
      ExpectLoads(AsSlot(l));
      continue;
    }
    ExpectRefused(AsSlot(l), {"ReadAll", kErrOutOfRange,
                              "the saved game GAME01.DAT is damaged: a text in it is longer than the game allows "
                              "(NewNames%: the names table)"});
  }
}

// A rate as the reader's notice shows it: its single-precision value with 15
// significant digits.
std::string RateShown(float rate) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(rate));
  return text;
}

// The exchange rate is one the game's currency can have: the rate of its
// row in the currency table, or one the set-up lets the player give it,
// from 0.5 to 100 units a dollar (500 for the peso); a game in U.S. dollars
// has none but 1.
TEST_F(SavedGameNoticesTest, TheExchangeRateIsOneTheCurrencyCanHave) {
  auto source = Open(AsSlot(good));
  ASSERT_EQ(source->CurrencyCode, "USA");
  const struct {
    const char* code;
    float rate;
    bool loads;
  } cases[] = {
      {"USA", 1, true},       {"USA", 0.99f, false},  {"USA", 1.01f, false}, {"USA", 0.5f, false},
      {"USA", 500, false},    {"NZ", 1.7f, true},     {"NZ", 0.5f, true},    {"NZ", 0.49f, false},
      {"NZ", 100, true},      {"NZ", 100.01f, false}, {"ARG", 500, true},    {"ARG", 100.01f, true},
      {"JAP", 0.146f, true},  {"JAP", 0.147f, false}, {"JAP", 0.5f, true},   {"IND", 0.082f, true},
      // The file's bottom, as a single: inside the range, below every rate.
      {"IND", 0.08f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.rate));
    source->CurrencyCode = c.code;
    source->ExchRate = c.rate;
    const std::string slot = AsSlot(AsTheyStand(*source));
    if (c.loads) {
      ExpectLoads(slot);
      continue;
    }
    ExpectRefused(slot, {"ReadAll", kErrOutOfRange,
                         "the saved game GAME01.DAT is damaged: its entries disagree with each other: exchange rate " +
                             RateShown(c.rate) + " for currency code \"" + c.code + "\" (the header)"});
  }
}

// A queued suit whose damages no number holds is told as that suit, not as
// an overflow in whatever part the read reached before its checks.
TEST_F(SavedGameNoticesTest, AQueuedSuitWhoseDamagesNoNumberHoldsIsToldAsTheSuit) {
  auto source = Open(AsSlot(good));
  for (const std::string damages : {"1E+999", "-1E+999"}) {
    SCOPED_TRACE(damages);
    const std::string suit = "1|400|300|12|" + damages + "|1|";
    source->SuitQueue(2) = suit;
    ExpectRefused(AsSlot(AsTheyStand(*source)),
                  {"ReadAll", kErrOutOfRange,
                   "the saved game GAME01.DAT is damaged: its entries disagree with each other: queued suit \"" + suit +
                       "\" (the recent lawsuits and issues)"});
  }
}

}  // namespace
}  // namespace tess::saved_game_notices_test
