// The work behind the library's HiScore export, with the process-wide state
// passed in, so that each test can start from a freshly loaded library.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace tess::platform {
class Ui;
class Clock;
}  // namespace tess::platform

namespace tess::fenwold {

inline constexpr const char* kScoreFile = "SCORES.KLV";
inline constexpr const char* kBoxCaption = "Record High Score";

struct Session {
  // Set by the first real score offered; it stays set whatever came of it.
  bool offered = false;
  platform::Ui* ui = nullptr;
  platform::Clock* clock = nullptr;
  std::mt19937 letters{std::random_device{}()};
};

int32_t OfferScore(Session& s, int64_t score, const std::string& name, const std::string& folder);

// The score file's one record for a new record score: name, score with its
// leading blank, date, check code, each closed by " |". A `"` or `|` in the
// name would break the record, so they become `'` and `/`; line breaks and
// other control characters become blanks.
std::string ScoreRecord(Session& s, int64_t score, const std::string& name, const std::string& date);

}  // namespace tess::fenwold
