// A small market for stock-for-stock mergers: an acquirer, a target and a
// few corporate holders, priced so that the votes and the costs come out as
// the tests state.
#pragma once

#include <string>

#include "engine/deals/merger.h"
#include "platform/ui.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing {

class MergerWorld : public BooksTest {
 protected:
  static constexpr int32_t kA = 500, kT = 600;

  MergerWorld() {
    g.MillionWord = "m";
    g.CurrencyUnit = "";
    g.IndName(7) = "Steel";
    g.IndName(8) = "Glass";
    Corp(kA, 7, "ACQ", 100);
    g.Cash(kA) = 1000;
    g.PL2(kA) = 5;
    g.CorpName(kA) = "Acquirer Inc";
    Corp(kT, 8, "TGT", 40);
    g.CorpName(kT) = "Target Inc";
    g.PL2(kT) = 5;
    g.Owner(kA) = kA;
    g.Owner(kT) = kT;
  }

  // Player 1, human and in turn, holds `shares` of the target.
  void PlayerHoldsTarget(int64_t shares) { PlayerHolds(1, kT, shares); }

  // Corporation h (industry 9) holds pct % of company c in its next slot.
  void Holder(int32_t h, int32_t c, int64_t pct, double cost = 0) {
    if (g.ST(h) != 1) {
      Corp(h, 9, "H" + std::to_string(h), 10);
      g.Cash(h) = 100;
      g.Owner(h) = h;
    }
    const int32_t k = g.HoldCorp(0, h) + 1;
    g.HoldCorp(k, h) = static_cast<int16_t>(c);
    g.HoldShares(k, h) = pct;
    g.HoldCost(k, h) = cost;
    g.HoldCorp(0, h) = static_cast<int16_t>(k);
  }

  void Vote(platform::Answer a) { hp.ui.AnswerBox("Vote For/Against Merger", a); }

  // Runs the merger with A and T as given; returns them as it left them.
  std::pair<int32_t, int32_t> Merge(int32_t A, int32_t T, int32_t premium) {
    int32_t mode = 0;
    ExecuteMerger(g, A, T, mode, premium);
    EXPECT_EQ(mode, 2);
    return {A, T};
  }

  int64_t Pct(int32_t holder, int32_t c) {
    int64_t sum = 0;
    for (int k = 1; k <= 15; ++k)
      if (g.HoldCorp(k, holder) == c) sum += g.HoldShares(k, holder);
    return sum;
  }
  int Slots(int32_t holder, int32_t c) {
    int n = 0;
    for (int k = 1; k <= 15; ++k) n += g.HoldCorp(k, holder) == c ? 1 : 0;
    return n;
  }

  // The target went into the acquirer.
  bool FoldedIn(int32_t A, int32_t T) {
    return g.ST(T) == 2 && Posted(g.CorpName(T) + " (" + g.Sym(T) + ") has been liquidated into " + g.Sym(A) + ".");
  }
};

}  // namespace tess::testing
