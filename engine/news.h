// News services of the events: the oil-price commentary and the items of the
// news-item file.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace tess {

// Posts the oil-price and central-bank commentary headlines.
void OilPriceNews(GameState& g);

// Shows news item `item` of the news-item file in the report window, with
// `text` in place of its text tag; an item below 1 picks a filler item.
void FutureText(GameState& g, int32_t item, std::string& text);

}  // namespace tess
