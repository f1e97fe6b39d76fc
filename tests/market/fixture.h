// A fresh game state on the scripted platform, with helpers to lay out
// holdings and capture reported errors.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "tests/support/game_fixture.h"

namespace tess::testing {

// The market's tests keep a call recorder installed (core/call_recorder.h),
// so that a test can check what was noted.
class MarketTest : public GameTest {
 protected:
  MarketTest() { WatchCalls(); }

  // Puts `amount` of `held` into slot k of P's stock table.
  void Hold(int P, int k, int held, int64_t amount, long double cost = 0) {
    g.HoldCorp(k, P) = static_cast<int16_t>(held);
    g.HoldShares(k, P) = amount;
    g.HoldCost(k, P) = cost;
    if (g.HoldCorp(0, P) < k) g.HoldCorp(0, P) = static_cast<int16_t>(k);
  }

  void Activate(int n, int industry = 3) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
  }

  // The notices shown so far through the pop-up program.
  const std::vector<std::string>& Notices() { return hp.processes.Notices(); }
};

// A bank, an insurer and a fund, as holders and lenders in the market's tests.
inline constexpr int kBank = 20;
inline constexpr int kInsurer = 100;
inline constexpr int kFund = 1590;

}  // namespace tess::testing
