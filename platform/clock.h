// The clock of the game: time of day, date and sleeping.
#pragma once

#include <string>

namespace tess::platform {

struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  double fraction = 0.0;  // fraction of the current second
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  virtual void SleepMs(int ms) = 0;

  // Seconds since midnight with fraction.
  double SecondsSinceMidnight();
  // "HH:MM:SS".
  std::string TimeText();
  // "MM-DD-YYYY".
  std::string DateText();
};

// The system clock.
class RealClock : public Clock {
 public:
  LocalTime Now() override;
  void SleepMs(int ms) override;
};

// A clock that moves only when slept on or set: a tick that sleeps 198 ms
// costs no real time.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(LocalTime start = {2026, 1, 1, 9, 0, 0, 0.0}) : now_(start) {}
  LocalTime Now() override { return now_; }
  void SleepMs(int ms) override { Advance(ms / 1000.0); }
  void Set(const LocalTime& t) { now_ = t; }
  // Moves the clock on; past midnight it wraps into the next day.
  void Advance(double seconds);
  double slept_seconds() const { return slept_; }

 private:
  LocalTime now_;
  double slept_ = 0.0;
};

}  // namespace tess::platform
