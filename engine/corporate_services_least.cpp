// Least versions until the corporate actions are built: each records its
// call, clears the scratch cells it takes, and changes nothing else.
#include "engine/corporate_services.h"

namespace tess {
namespace {

// A scratch amount as the whole number it stands for.
long long Num(double v) { return static_cast<long long>(v); }

}  // namespace

void BankLiq(GameState& g, int32_t bank) { RecordCall(g, "BankLiq", bank); }

void RandomLBO(GameState& g, int32_t N) { RecordCall(g, "RandomLBO", N); }

void MarkShare(GameState& g, int32_t N) {
  RecordCall(g, "MarkShare", N, Num(g.PassVal1));
  g.PassVal1 = 0;
}

void SellOff(GameState& g, int32_t company) {
  RecordCall(g, "SellOff", company, Num(g.PassVal1), Num(g.PassVal2), Num(g.PassVal3));
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

void TBondPayoff(GameState& g) { RecordCall(g, "TBondPayoff"); }


}  // namespace tess
