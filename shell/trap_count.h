// A count of the errors the traps have caught, so that work which must not
// be taken as finished after an error can tell whether one came up meanwhile.
#pragma once

#include <cstdint>

namespace tess::trap {

// How many errors every trap in this process has caught so far, reported
// or dropped.
uint64_t Caught();

}  // namespace tess::trap
