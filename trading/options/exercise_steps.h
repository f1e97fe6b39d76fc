// The working values of one exercise of an option record, shared by the
// exercise's steps. Not for callers outside the options folder.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/options/option_record.h"

namespace tess::optex {

struct Exercise {
  int32_t slot = 0;
  int32_t mode = 0;   // 0 at expiry, 1 on the player's order
  int64_t count = 0;  // contracts asked for in mode 1
  OptionRecord r;
  int32_t c = 0;       // the company
  int32_t holder = 0;
  int64_t n = 0;       // contracts to exercise, with the record's sign
  double strike = 0;
  std::string strike_text;
  int32_t k = 0;       // the holder's stock slot of the company
  double premium = 0;  // the part of the record's money the exercise uses
};

// The holder delivers stock (a bought put, or a written call assigned).
// False when nothing can be delivered.
bool Deliver(GameState& g, Exercise& e);

// The holder buys stock (a bought call, or a written put assigned). False
// when nothing can be bought.
bool Buy(GameState& g, Exercise& e);

// The part of the record's money that goes with the contracts exercised.
double PremiumShare(const Exercise& e);

}  // namespace tess::optex
