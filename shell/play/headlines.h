// Headlines: the shared headline buffer, the list of the 60 newest headlines
// and the main window's news list.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Posts the text in g.Headline about up to two entities (0 = none): cleans
// it, drops a duplicate, pops it up when it concerns the human player, and
// appends it to g.Headlines.
void AddNews(GameState& g, int32_t first, int32_t second);

// Refills the main window's news list with headlines 57 to 60.
void RefreshNewsList(GameState& g);

// Puts the four start lines into headlines 57 to 60.
void InitNewsLines(GameState& g);

// 1 when `text` occurs inside one of the 60 kept headlines, else 0.
int32_t HeadlineListed(GameState& g, const std::string& text);

}  // namespace tess
