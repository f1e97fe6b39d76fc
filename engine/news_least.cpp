// Least versions of the news services until the events subsystem is built:
// each records its call, FutureText with its item and text.
#include "engine/news.h"

namespace tess {

void OilPriceNews(GameState& g) { RecordCall(g, "OilPriceNews"); }

void FutureText(GameState& g, int32_t item, std::string& text) {
  RecordCall(g, "FutureText", item, text);
}

}  // namespace tess
