// The five-year chart window FORM17 and the bar chart drawn in it: the
// monthly high, low and close of a corporation's share price, a player's net
// worth or a market series, over the sixty months of its history.
#pragma once

#include <cstdint>

#include "platform/ui_handles.h"
#include "shell/game_state.h"

namespace tess {

// Control ids of the chart window. The shapes of the chart (bars, ticks,
// marks) share their ids; the labels and buttons have one each.
enum ChartControl : int {
  kChartCloseButton = 1,
  kChartYearAxis = 520,  // the word "YEAR" at the axis' left end
  kChartValueLabel = 521,
  kChartTradeButton = 522,
  kChartBar = 524,
  kChartTick = 525,  // value-label marks and close ticks
  kChartPlotArea = 526,
  kChartQuarterMark = 528,
  kChartYearMark = 530,
  kChartFirstAxisLabel = 531,  // 531..537, the axis' values from bottom to top
  kChartLastAxisLabel = 537,
  kChartFirstYearLabel = 540,  // 540..544, the five years of the axis, oldest first
  kChartLastYearLabel = 544,
};

// Charts ChartEntity (1..1612) in the modal window FORM17 and returns once
// it is closed: refuses without a game in memory and for a company whose
// price was above 10,000 a share (splitting a fund instead), records the
// subject's current month first, and offers the trading desk that fits the
// subject. Callers pass 0.
void ChartWindow(GameState& g, int32_t parent);

// Draws the chart of ChartEntity into the open chart window `form`: a bar
// from low to high and a tick at the close for each month that holds data,
// the current month last, with quarter and year marks, the year axis and
// seven value labels. In the first quarter of the game's first year it
// invents the two months before a new history.
void DrawChart(GameState& g, platform::FormHandle form);

// The axis maximum for a chart whose highest value is `top`: the first step
// of a fixed ladder (1, 3, 5, 6, 8, 10, 15, ... 80000, 100000) above top; a
// top of 100000 or more gives 100000.
int32_t ChartScaleMax(long double top);

}  // namespace tess
