// Local times as seconds since the epoch, comparable with file times.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace tess::platform {

int64_t EpochSeconds(const LocalTime& t);

}  // namespace tess::platform
