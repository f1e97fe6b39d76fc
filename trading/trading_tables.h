// The tables and cells of the game that this folder's code owns. They live in
// the one game state (core/game_state.h); declare each next to the code that
// specifies it, with the name the rules give it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

struct TradingTables {
  // Commodity spot prices in U.S. dollars (crude oil, OilPrice, is a set-up
  // cell): gold, silver, wheat and corn.
  float GoldPrice = 0;
  float SilverPrice = 0;
  float WheatPrice = 0;
  float CornPrice = 0;
  int32_t GoldDrift = 0;      // the dollar-devaluation drift of gold, dollars
  // Cryptocurrency prices, whole dollars a coin.
  int32_t BitcoinPrice = 0;
  int32_t EthereumPrice = 0;
};

}  // namespace tess
