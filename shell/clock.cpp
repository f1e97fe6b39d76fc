#include "shell/clock.h"

namespace tess {

void PauseTicker(GameState& g, float& seconds) { (void)g; (void)seconds; }
void TickBurst(GameState& g, int32_t count) { (void)g; (void)count; }
void RunTicker(GameState& g, platform::FormHandle parent) { (void)g; (void)parent; }
double GameMonth(GameState& g, int32_t counter) { (void)g; return counter / 500.0; }

}  // namespace tess
