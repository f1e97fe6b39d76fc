// The turns of a tick: a player's own, and a corporation's with its block
// schedule.
#include <algorithm>

#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/events.h"
#include "engine/tick/corp_summary.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_steps.h"
#include "market/control.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_review.h"
#include "trading/options.h"

namespace tess {
namespace {

constexpr std::size_t kShortRecord = 20;  // a summary record this long or shorter is no full record
constexpr long kMarginField = 30;
constexpr long kEarningsField = 3;

// Notes N as the latest corporation with cash to spare. The draw is made
// whatever the other tests say.
void CashRichTests(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  const double cash = g.Cash(n);
  const double rate = g.ExchRate;
  const bool drawn = 4 * g.rng.Rnd() < 1;
  const bool room = g.HoldCorp(0, n) < 14;
  if (t.IND > 1 && cash > rate * 15000 && drawn && room) g.CashRichBuyer = n;
  if (t.IND > 2 && t.IND < 70 && cash > rate * 1300 && cash > 0.6 * g.WorkingCapital(n))
    g.CashRichBuyer = n;
  if (t.IND == 70 && cash > rate * 1000 && g.CredRating(n) > 7 && room) g.CashRichBuyer = n;
}

// Cuts N's summary record down to its net income field before the quarter's
// new record is built. A short record of an active entity is no record yet;
// a gone entity's short record is its status word ("BKRUP" or the number of
// its successor) and stays, so that its fate can still be told.
void ShortenSummary(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const std::string& record = g.CorpSummary(n);
  if (record.size() > kShortRecord) {
    t.MARGINTXT = text::ParseField(record, "|", kMarginField);
    if (t.IND == 71) {
      if (g.Quarter == 4) t.FUNDXORD = static_cast<double>(g.XORD(n));
      g.TaxLossCarry(n) = std::min<double>(static_cast<double>(g.XORD(n)), 0);
    }
    SetSummary(g, n, text::ParseField(record, "|", kEarningsField));
  } else if (g.ST(n) != 1) {
    return;
  } else if (g.Quarter == 1 && g.PL1(n) != 0) {
    SetSummary(g, n, text::Trim(text::Using(t.MASK2, g.PL1(n) * 0.25)));
  } else {
    SetSummary(g, n, "0");
  }
}

// The running counter takes the units digit of the clock's seconds and a
// small draw.
void AdvanceSeed(GameState& g) {
  g.Seed += g.clock().Now().second % 10 + static_cast<int32_t>(text::Int(5 * g.rng.Rnd()));
  if (g.Seed > 32000) g.Seed = static_cast<int32_t>(text::Int(5000 * g.rng.Rnd()));
}

// The tick's buy-out slot: a leveraged buy-out attempt on one seed in five;
// a greenmail one is noted for the tick.
void RandomLBORow(GameState& g, TickContext& t) {
  g.PassVal1 = 0;
  if (g.Seed % 5 == 3) RandomLBO(g, 0);
  if (g.PassVal1 != 1) return;
  t.LBOFLAG = 1;
  g.PassVal1 = 0;
}

// The tick's control slot: who controls an active corporation; a holding
// company may then act.
void ControlRow(GameState& g, TickContext& t) {
  if (g.ST(t.N) != 1) return;
  CircControl(g, t.N);
  if (g.COCNT != g.TickStart) g.COCNT = g.TickStart;
  t.N = g.COCNT;
  if (g.IndNum(g.COCNT) == kHoldingIndustry) HCAction(g, g.COCNT);
}

}  // namespace

void PlayerTurn(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.PlayerStatus(n) != kOut && g.Cash(n) < 0) {
    CorpInfoItems(g, n);
    if (g.NetWorth < 0) {
      g.Headline = g.PlayerStatus(n) + " in financial trouble, unable to pay expenses";
      AddNews(g, n, 0);
    }
  }
  PurgeDeadHoldings(g, t);
  BondInterestBlock(g, t);
  PlayerAccountReview(g, n, 0);
}

void CorporationTurn(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.STARTPE = g.ProjEarn(n);
  t.IND = g.IndNum(n);
  g.InputText = g.Sym(n);
  t.NAMESYM = g.CorpName(n) + " (" + g.Sym(n) + ")";
  if (g.ST(n) == 1) {
    t.STARTMV = g.MktValue(n);
    CashRichTests(g, t);
    FindOptionPositions(g, 0, n, 0, 0);
  }
  ShortenSummary(g, t);
  AdvanceSeed(g);
  BlockSchedule(g, t);
}

void BlockSchedule(GameState& g, TickContext& t) {
  EconomyBlock(g, t);
  if (15 * g.rng.Rnd() < 1 && g.COCNT < kFirstCompany) RandSellJunk(g);
  DebtMaturityBlock(g, t);
  RandomLBORow(g, t);
  if (g.COCNT % 100 == 1) NegCash(g);
  PurgeDeadHoldings(g, t);
  CorpEventsBlock(g, t);
  CorpMovesBlock(g, t);
  LoanRepayBlock(g, t);
  QuarterCloseBlock(g, t);
  PeriodResetBlock(g, t);
  EarningsBlock(g, t);
  if (t.MSHARE > 20) {
    g.PassVal1 = t.MSHARE;
    MarkShare(g, t.N);
  }
  if (g.COCNT % 100 == 95) BankLiq(g, 0);
  if (g.Quarter == 2 && g.COCNT == 775) ShaveGrowth(g);
  // Free slots have no market value and always pass this draw; the
  // winding-up passes over what is not active.
  if (3 * g.rng.Rnd() > g.MktValue(g.COCNT)) KillSmallCo(g, t.N);
  ControlRow(g, t);
}

}  // namespace tess
