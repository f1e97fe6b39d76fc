#include "setup/corp_names.h"

namespace tess {

// Placeholder until the company-name file is read.
void GetCorpNames(GameState& g) { (void)g; }

}  // namespace tess
