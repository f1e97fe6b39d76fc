// Cells of the market-model utilities and projected earnings.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

struct EarningsTables {};

}  // namespace tess
