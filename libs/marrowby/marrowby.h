// The remarks library's exports.
#pragma once

#include <cstdint>

namespace tess::platform {
class Clock;
}  // namespace tess::platform

extern "C" {

// Hands out a remark about a player who went broke, not repeated until all
// 27 have been handed out. Returns the address of a NUL-terminated text the
// library keeps until its next call: the caller copies it and never frees it.
// The argument is not read (callers pass 1). Each call reseeds the library's
// own generator from the clock's seconds since midnight.
__attribute__((visibility("default"))) const char* RemarksData(int32_t unused);

// The clock the library reseeds from: the calling program's clock, so that a
// test with a fixed clock draws the same remarks. Until a program names one
// the library reads the system's time of day.
__attribute__((visibility("default"))) void RemarksClock(tess::platform::Clock* clock);
}
