// The library's exports over one process-wide pool.
#include "libs/marrowby/marrowby.h"

#include <ctime>

#include "libs/marrowby/remarks.h"
#include "platform/clock.h"

namespace {

// The pool is built on the first call and then lasts for the process, so the text address handed
// to a caller outlives the call.
tess::marrowby::Pool& ProcessPool() {
  static tess::marrowby::Pool pool;
  return pool;
}

// Returned by reference so that RemarksClock can assign through it. The pointer is kept, not
// owned, and a null one selects the system time.
tess::platform::Clock*& HostClock() {
  static tess::platform::Clock* clock = nullptr;
  return clock;
}

// Milliseconds since midnight, local time: the library's seed.
uint32_t MillisecondsToday() {
  if (tess::platform::Clock* clock = HostClock()) {
    const tess::platform::LocalTime t = clock->Now();
    const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.fraction;
    // At 01:02:03.5 the sum is 3723.5 seconds, giving the seed 3723500.
    return static_cast<uint32_t>(seconds * 1000.0);
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  return static_cast<uint32_t>(seconds * 1000L + now.tv_nsec / 1000000L);
}

}  // namespace

extern "C" const char* RemarksData(int32_t) {
  return tess::marrowby::HandOut(ProcessPool(), MillisecondsToday());
}

extern "C" void RemarksClock(tess::platform::Clock* clock) { HostClock() = clock; }
