// News services of the events: the oil-price commentary and the items of the
// news-item file.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Posts the oil-price and central-bank commentary headlines.
void OilPriceNews(GameState& g);

// Shows news item `item` of the news-item file MSCNEWS.DAT in the report
// window, with `text` in place of its "@TEXTSTRING" tag; an item below 1
// picks a filler item 1..35 by raising Seed. The caller leaves the amount
// for "@AMT" in PassVal1 and the entity named by "@CORP" in PassVal2 (or 0),
// and the remark for "@HUMOR" in HumorText; both PassVal cells end at 0. A
// file that cannot be read is reported as an error and nothing is shown.
void FutureText(GameState& g, int32_t item, const std::string& text);

}  // namespace tess
