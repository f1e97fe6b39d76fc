// The high-score library's exports.
#pragma once

#include <cstdint>

#include "platform/bstr.h"

namespace tess::platform {
class Ui;
class Clock;
}  // namespace tess::platform

extern "C" {

// With score -1, returns the record score kept in SCORES.KLV in `folder`
// (clamped to the 32-bit range) and shows it when it is above 100. Any other
// score is offered as a new record: 2 when it was written, 1 when not. Only
// the first score offered in a process is examined. Releases `name` and
// `folder`. Errors are shown and return 1.
__attribute__((visibility("default"))) int32_t HiScore(int64_t score,
                                                       tess::platform::ByteString name,
                                                       tess::platform::ByteString folder);

// Where the library shows its message boxes and reads the date: the calling
// program's user interface and clock. Until a program names them the library
// shows nothing and takes the system's date.
__attribute__((visibility("default"))) void HiScoreHost(tess::platform::Ui* ui,
                                                        tess::platform::Clock* clock);
}
