// The shipped world's data folder in the source tree, on which the tests
// play their seeded games.
#pragma once

#include <string>

namespace tess::testing {

inline std::string ShippedDataDir() { return std::string(TESS_SOURCE_DIR) + "/data/"; }

}  // namespace tess::testing
