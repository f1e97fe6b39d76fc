// Least version of the oil-price commentary until the outlook news is built:
// it records its call.
#include "engine/news.h"

namespace tess {

void OilPriceNews(GameState& g) { RecordCall(g, "OilPriceNews"); }

}  // namespace tess
