// The margin-call block of the account review: what the broker does when a
// player's cash is negative or the margin loan or the short positions have
// outgrown the account.
#include <cstdlib>

#include "engine/finance/liquidity.h"
#include "market/valuation.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/main_refresh.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/account_review_steps.h"
#include "trading/futures.h"
#include "trading/options.h"
#include "trading/short_positions.h"

namespace tess::review {
namespace {

constexpr int32_t kLoanCallLimit = 999;
constexpr int32_t kShortCallLimit = 9999;

bool Short(GameState& g, int32_t p) { return g.Cash(p) < 0; }

bool HasOptions(int32_t code) { return std::abs(code) == 41 || std::abs(code) == 42; }

// The account carries the naked options it has written once the cash is
// not negative and the net worth covers their liability.
bool OptionsCarried(GameState& g, int32_t p, double liability) {
  if (Short(g, p)) return false;
  if (liability == 0 || g.AdjNetWorth > 0.3_sgl * liability) return true;
  return g.NetWorth > 0.5_sgl * liability && g.CredRating(p) >= 8;
}

// Options are sold (or written ones bought back) a piece at a time.
void ForcedOptionSales(GameState& g, int32_t p) {
  int32_t code = FindOptionPositions(g, p, 0, 0, 0);
  if (!HasOptions(code)) return;
  CorpInfoItems(g, p);
  if (!Short(g, p)) return;
  for (int32_t pass = 0; pass < 1000 && code != 0; ++pass) {
    const char* verb = code == -41 ? "cover short" : "sell";
    const int32_t c = CloseOptions(g, p, 0, 0, 0);
    if (c > 10) g.Headline = g.PlayerStatus(p) + " forced to " + verb + " option positions in " + g.Sym(c);
    CorpInfoItems(g, p);
    const double liability = GetNakedOptionLiab(g, p, 0, 0);
    if (OptionsCarried(g, p, liability)) break;
    if (c < 1) break;  // nothing could be closed: another pass would change nothing
    code = FindOptionPositions(g, p, 0, 0, 0);
  }
  PostPending(g);
}

// What is left of the option positions is unwound until the cash is back.
void UnwindOptions(GameState& g, int32_t p) {
  int32_t previous = 0;
  for (int32_t pass = 0; pass < 1001; ++pass) {
    if (previous > 10)
      g.Headline = "Margin calls make " + g.PlayerStatus(p) + " unwind option positions in " + g.Sym(previous);
    const int32_t c = CloseOptions(g, p, 0, 0, 0);
    if (c != previous && previous > 10) PostPending(g);
    if (c < 1) {
      PostPending(g);
      return;
    }
    if (FindOptionPositions(g, p, 0, 0, 0) == -41 || !Short(g, p)) return;
    previous = c;
  }
}

bool Interactive(GameState& g, int32_t p) {
  if (p == g.PLAYER || g.TurnAtScreen == 1) return true;
  const bool computer_turn = g.PLAYER >= 1 && g.PLAYER <= g.NumPlayers && !IsHuman(g, g.PLAYER);
  return computer_turn && IsHuman(g, p) && HumansStillIn(g) == 1;
}

// The player at the screen chooses; anyone else's futures and stock are
// sold for him.
void RaiseCash(GameState& g, Review& r) {
  const int32_t p = r.p;
  if (Interactive(g, p)) {
    UpdateAll(g);
    if (!Short(g, p)) return;
    FuturesMarginCall(g, p);
    if (!Short(g, p)) return;
    OverdraftNotice(g, r);
    return;
  }
  if (g.CommodMargin(p) > 0) CashInFutures(g, p, 1, 1);
  if (Short(g, p)) StockLiq(g, p);
}

void EmergencyRefund(GameState& g, int32_t p) {
  if (!Short(g, p) || g.TaxLossClaimed(p) <= 0) return;
  g.Cash(p) += static_cast<double>(g.TaxLossClaimed(p));
  g.TaxLossClaimed(p) = 0;
  if (g.Cash(p) > 0) Post(g, g.PlayerStatus(p) + " obtains emergency refund of prepaid income taxes", p);
}

// Futures are all that is left to a player sinking below zero.
void CloseLastFutures(GameState& g, int32_t p) {
  CorpInfoItems(g, p);
  const bool nothing_else =
      g.StockPortVal == 0 && g.CorpBondVal == 0 && g.GovBondVal == 0 && g.LongOptVal == 0;
  if (Short(g, p) && g.CommodMargin(p) > 0 && nothing_else && g.NetWorth < 0) CashInFutures(g, p, 2, 1);
}

// Short positions beyond three times the adjusted net worth are covered a
// step at a time. False when the review stops here.
bool ShortMarginCalls(GameState& g, int32_t p, double loan) {
  const double cover = 3 * g.AdjNetWorth;
  if (loan <= cover && static_cast<double>(g.ShortMargin(p)) <= cover) return false;
  if (static_cast<double>(g.ShortMargin(p)) <= cover) return true;
  for (int32_t calls = 0; g.AdjNetWorth > 0 && static_cast<double>(g.ShortMargin(p)) > cover; ++calls) {
    if (calls == kShortCallLimit) {
      std::string text = "Endless While/Wend Loop at SR32300";
      ShowMesg(g, text);
      return false;
    }
    ShortCover(g, 3, p, 0, 1);
  }
  PostPending(g, p);
  CorpInfoItems(g, p);
  return true;
}

// The part of loan `d` that the broker calls in.
double CalledAmount(GameState& g, double d, bool& whole) {
  whole = false;
  if (g.AdjNetWorth >= 0) return d - 3 * g.AdjNetWorth;
  double called = 0.4_sgl * d;
  if (called < 5000) called = 0.5_sgl * d;
  if (called < 2000) {
    called = d;
    whole = true;
  }
  return called;
}

void DeathSpiral(GameState& g, int32_t p) {
  if (g.NetWorth >= 0 || g.Seed % 3 != 1 || text::Instr(g.TickerText, "SPIRAL") > 0) return;
  g.TickerText += "... AMATEUR STOCK ZAVEZE " + text::UCase(g.PlayerStatus(p)) +
                  " IN DEATH SPIRAL, RECEIVING MARGIN CALLS....";
}

// The margin loan above three times the adjusted net worth is called in.
// True when the whole block is to run again.
bool LoanMarginCall(GameState& g, Review& r) {
  const int32_t p = r.p;
  const double d = g.Loan(p);
  if (d <= 0 && g.ShortMargin(p) <= 0) return false;
  CorpInfoItems(g, p);
  if (GetShortData(g, 0, p) == 3 && g.NetWorth > 0 && !ShortMarginCalls(g, p, d)) return false;
  if (d <= 3 * g.AdjNetWorth && !Short(g, p)) return false;
  bool whole = false;
  const double called = CalledAmount(g, d, whole);
  DeathSpiral(g, p);
  g.Cash(p) -= called;
  g.Loan(p) -= called;
  PostPending(g);
  if (called > 0)
    g.Headline = text::UCase(g.PlayerStatus(p)) + " RECEIVES MARGIN CALL FOR " +
                 MoneyText(g, "* ###,.00", called, text::UCase(g.CurrencyUnit));
  g.TickerText += "    " + g.Headline;
  if (++r.loan_calls >= kLoanCallLimit) return false;
  if (!IsHuman(g, p) || whole) return false;
  return p != g.PLAYER && g.Difficulty == 3;
}

// One pass of the block. True when the block is to run again.
bool MarginCallPass(GameState& g, Review& r) {
  const int32_t p = r.p;
  if (g.ShortStep != -1) GetShortData(g, 0, 0);
  CorpInfoItems(g, p);
  const int checks = Short(g, p) ? 1 : 2;
  for (int i = 0; i < checks; ++i) CheckNakedOptions(g, p);
  if (Short(g, p) && g.CreditAvail > 0) DrawCredit(g, p);
  if (Short(g, p)) BondLiq(g, p, 1);
  if (Short(g, p)) BondLiq(g, p, 2);
  ForcedOptionSales(g, p);
  if (Short(g, p)) UnwindOptions(g, p);
  if (Short(g, p)) RaiseCash(g, r);
  EmergencyRefund(g, p);
  CloseLastFutures(g, p);
  if (Short(g, p)) {
    CorpInfoItems(g, p);
    if (g.NetWorth <= 0) KnockOut(g, p);
    return false;
  }
  return LoanMarginCall(g, r);
}

}  // namespace

void MarginCallBlock(GameState& g, Review& r) {
  while (MarginCallPass(g, r)) {
  }
}

}  // namespace tess::review
