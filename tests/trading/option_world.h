// A small world for the option ledger and the premium model: one company
// whose stock trades at 100.00, two years of monthly history whose range is
// 100 percent of its low, the prime-rate target at its neutral 5.5 percent,
// and a clock at the middle of May (GameMonth 5.5), so that an option that
// expires in June of next year has exactly 12 months to run.
#pragma once

#include <string>

#include "shell/game_state.h"
#include "tests/support/game_fixture.h"
#include "text/numbers.h"

namespace tess::testing {

class OptionTest : public GameTest {
 protected:
  static constexpr int C = 401;
  static constexpr int kYear = 2030;

  OptionTest() {
    g.ProgTitle = "Tessarine";
    g.Year = kYear;
    g.Quarter = 2;
    g.COCNT = 1250;
    g.PrimeTarget = 5.5f;
    Company(C, 100);
    History(C, 24, 600, 1200);
  }

  // An active operating company at `price` a share (10 hundred million shares).
  void Company(int n, double price) {
    g.ST(n) = 1;
    g.IndNum(n) = 10;
    g.Shares(n) = 10;
    g.MktValue(n) = 10 * price;
  }

  // `months` of history ending in slot `months`, each month at the market
  // value, with one month's low at `low` and another's high at `high`.
  void History(int n, int months, double low, double high) {
    for (int m = 0; m <= 60; ++m) g.SP_LAST(m, n) = g.HistHigh(m, n) = g.HistLow(m, n) = 0;
    g.SP_LAST(0, n) = months;
    for (int m = 1; m <= months; ++m) g.SP_LAST(m, n) = g.HistHigh(m, n) = g.HistLow(m, n) = g.MktValue(n);
    g.HistLow(3, n) = low;
    g.HistHigh(months - 2, n) = high;
  }

  // A ledger record as the order routines write it.
  static std::string Rec(int company, int type, int holder, int contracts, double strike, int month,
                         int year, double money) {
    std::string s;
    for (double v : {double(company), double(type), double(holder), double(contracts), strike,
                     double(month), double(year), money})
      s += (s.empty() ? "" : "|") + text::NumberText(v);
    return s;
  }
};

}  // namespace tess::testing
