// Cells of entity valuation, borrowing capacity and stock prices.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

struct ValuationTables {};

}  // namespace tess
