// Least versions until the corporate actions are built: each records its
// call, clears the scratch cells it takes, and changes nothing else, except
// that LoanPrin names the lender and CancelMerger does its whole small job.
#include <string>

#include "engine/corporate_services.h"
#include "shell/messages.h"

namespace tess {
namespace {

void Record(GameState& g, const std::string& call) { g.LeastCalls.push_back(call); }
std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

void NegCash(GameState& g) { Record(g, "NegCash"); }

void BankLiq(GameState& g, int32_t bank) { Record(g, "BankLiq " + Num(bank)); }

double LoanPrin(GameState& g, int32_t N, int32_t rating) {
  Record(g, "LoanPrin " + Num(N) + " " + Num(rating));
  g.CurLender = g.BA(N);
  return 0;
}

void RandomLBO(GameState& g, int32_t N) { Record(g, "RandomLBO " + Num(N)); }

void MarkShare(GameState& g, int32_t N) {
  Record(g, "MarkShare " + Num(N) + " " + Num(g.PassVal1));
  g.PassVal1 = 0;
}

void SellOff(GameState& g, int32_t company) {
  Record(g, "SellOff " + Num(company) + " " + Num(g.PassVal1) + " " + Num(g.PassVal2) + " " +
                Num(g.PassVal3));
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

void CancelMerger(GameState& g, int32_t entity) {
  Record(g, "CancelMerger " + Num(entity));
  Trap(g, "CancelMerger", [&] {
    if (entity < kFirstCorp || g.ST(entity) != 2) return;
    std::string text = "The pending merger between " + g.CorpName(g.MergerBidder) + " and " +
                       g.CorpName(g.MergerTarget) + " has been canceled, due to the liquidation of " +
                       g.CorpName(entity) + ".";
    ShowMesg(g, text);
  });
  g.MergerBidder = g.MergerTarget = g.MergerPlayer = g.MergerVoteTick = 0;
  g.MergerPrice = text::Currency{};
}

void CheckMgmtChange(GameState& g) { Record(g, "CheckMgmtChange"); }

void KillSmallCo(GameState& g, int32_t N) {
  if (g.ST(N) == 1) Record(g, "KillSmallCo " + Num(N));
}

void Bankruptcy(GameState& g, int32_t N) {
  Record(g, "Bankruptcy " + Num(N) + " " + Num(g.PassVal1) + " " + Num(g.PassVal2));
  g.PassVal1 = g.PassVal2 = 0;
}

void HCAction(GameState& g, int32_t N) { Record(g, "HCAction " + Num(N)); }

void RandSellJunk(GameState& g) { Record(g, "RandSellJunk"); }

void RandTradeJunk(GameState& g, int32_t N) { Record(g, "RandTradeJunk " + Num(N)); }

void BondBuyBack(GameState& g, int32_t issuer) {
  Record(g, "BondBuyBack " + Num(issuer) + " " + Num(g.PassVal3));
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

void BondCall(GameState& g, int32_t company) {
  Record(g, "BondCall " + Num(company) + " " + Num(g.PassVal1));
  g.PassVal1 = 0;
}

void TBondPayoff(GameState& g) { Record(g, "TBondPayoff"); }

void OffersExpire(GameState& g) { Record(g, "OffersExpire"); }

}  // namespace tess
