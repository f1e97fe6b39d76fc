/*
 * Posts and lists nothing: AddNews only empties the pending Headline, and HeadlineListed answers 0
 * for every text.
 */
#include "shell/headlines.h"

namespace tess {

void AddNews(GameState& g, int32_t first, int32_t second) { (void)first; (void)second; g.Headline.clear(); }
void RefreshNewsList(GameState& g) { (void)g; }
void InitNewsLines(GameState& g) { (void)g; }
int32_t HeadlineListed(GameState& g, const std::string& text) { (void)g; (void)text; return 0; }

}  // namespace tess
