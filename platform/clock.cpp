/*
 * Derives clock readings and date texts from the local time that Now supplies, and implements the
 * two clocks behind it. The real one asks the system and blocks when told to sleep; the virtual
 * one adds the sleep to its stored time. EpochSeconds goes the other way, from local fields to a
 * count of seconds, without the fraction.
 */
#include "platform/clock.h"
#include "platform/epoch.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace tess::platform {

double Clock::SecondsSinceMidnight() {
  const LocalTime t = Now();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.fraction;
}

std::string Clock::TimeText() {
  const LocalTime t = Now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

std::string Clock::DateText() {
  const LocalTime t = Now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
  return buf;
}

int64_t EpochSeconds(const LocalTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // Lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

LocalTime RealClock::Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t tt = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&tt, &tm);
  const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                   tm.tm_min,         tm.tm_sec,     micros / 1e6};
}

void RealClock::SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void VirtualClock::Advance(double seconds) {
  if (seconds <= 0) return;
  slept_ += seconds;
  double secs = now_.hour * 3600.0 + now_.minute * 60.0 + now_.second + now_.fraction + seconds;
  int days = 0;
  // From 23:59:59.5, one second on gives 86400.5, hence one day carried and 0.5 s left.
  while (secs >= 86400.0) {
    secs -= 86400.0;
    ++days;
  }
  if (days > 0) {
    std::tm tm{};
    tm.tm_year = now_.year - 1900;
    tm.tm_mon = now_.month - 1;
    // mktime normalises an overflowing day, so 31 January plus one becomes 1 February; noon keeps
    // a daylight saving shift from changing the date.
    tm.tm_mday = now_.day + days;
    tm.tm_hour = 12;
    std::mktime(&tm);
    now_.year = tm.tm_year + 1900;
    now_.month = tm.tm_mon + 1;
    now_.day = tm.tm_mday;
  }
  const double whole = std::floor(secs);
  now_.fraction = secs - whole;
  const int s = static_cast<int>(whole);
  now_.hour = s / 3600;
  now_.minute = (s / 60) % 60;
  now_.second = s % 60;
}

}  // namespace tess::platform
