// Least version until the antitrust test is built.
#include <string>

#include "engine/corporate.h"
#include "core/industry_codes.h"
#include "core/entity_ranges.h"

namespace tess {

}  // namespace tess
