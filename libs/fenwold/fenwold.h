// The high-score library's one export.
#pragma once

#include <cstdint>

#include "platform/bstr.h"

extern "C" {

// With score -1, returns the record score kept in SCORES.KLV in `folder`;
// any other score is offered as a new record (1: not kept). Releases `name`
// and `folder`. Errors return 1.
__attribute__((visibility("default"))) int32_t HiScore(int64_t score,
                                                       tess::platform::ByteString name,
                                                       tess::platform::ByteString folder);
}
