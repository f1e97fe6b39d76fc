#include "shell/clock.h"

#include "platform/clock.h"
#include "text/numbers.h"

namespace tess {

namespace {

constexpr int kLastSecond = 86390;  // a deadline past this would never come today

double Now(GameState& g) { return g.clock().SecondsSinceMidnight(); }

}  // namespace

void PauseTicker(GameState& g, float& seconds) {
  if (seconds == 0) seconds = 0.4f;
  g.TickDeadline = text::CInt(Now(g) + seconds);
  if (g.TickDeadline > kLastSecond) g.TickDeadline = 0;
}

double GameMonth(GameState& g, int32_t counter) {
  if (g.Quarter < 2) g.Quarter = 1;
  double m = counter / 500.0;
  if (m < 0.01 && g.Quarter == 1) m = 0.01;
  if (m > 3) m = 3;
  if (counter <= g.NumPlayers) m = 3;  // the players' own ticks close the quarter
  if (g.Quarter > 1) m = (g.Quarter - 1) * 3 + m;
  return m;
}

}  // namespace tess
