// The quarter close: swaps settle and are reported, the quarter and the year
// roll over, the game may end, a lone human is warned about the account
// minimum, and the quarter's housekeeping and management boost follow.
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/events.h"
#include "engine/tick/tick_steps.h"
#include "market/projected_earnings.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/insider_steps.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr int32_t kSwapFund = 1595;
constexpr int64_t kSwapNewsFloor = 50;  // millions; smaller results make no news

int64_t SwapResult(GameState& g, int32_t e) { return ToInt64(SwapPayAccum(g, e, 2, 0)); }

// "$ 51 M": the symbol, the amount with STR's leading blank, the unit letter.
std::string SwapAmount(GameState& g, int64_t r) {
  return text::Trim(g.CurrencySym) + text::Str(static_cast<int64_t>(std::llabs(r))) + " " + g.UnitLetter;
}

std::string InQuarter(GameState& g) {
  return " on interest rate swaps in Q" + text::Trim(text::Str(g.Quarter));
}

void FundSwapReport(GameState& g) {
  if (g.IndNum(kSwapFund) != kFundIndustry || g.ST(kSwapFund) != 1) return;
  const int64_t r = SwapResult(g, kSwapFund);
  if (std::llabs(r) <= kSwapNewsFloor) return;
  g.Headline = g.Sym(kSwapFund) + " reported a " + (r > 0 ? "profit" : "loss") + " of " +
               SwapAmount(g, r) + "il." + InQuarter(g);
  AddNews(g, kSwapFund, 0);
}

// The current player's swaps, or else the selected company's.
void PlayerSwapReport(GameState& g) {
  int32_t e = g.PLAYER;
  int64_t r = SwapResult(g, e);
  if (std::llabs(r) <= kSwapNewsFloor && g.Selected >= kFirstCorp) {
    e = g.Selected;
    r = SwapResult(g, e);
  }
  if (std::llabs(r) <= kSwapNewsFloor || g.ST(e) != 1 || e == kSwapFund) return;
  g.Headline = g.Sym(e) + (r > 0 ? " showed a profit" : " incurred a loss") + " of " + SwapAmount(g, r) +
               "." + InQuarter(g);
  AddNews(g, e, 0);
}

// Entries 3..10 move up two places; the last two become 0.
void ShiftTwo(Table<int32_t>& list) {
  for (int pass = 0; pass < 2; ++pass) {
    for (long i = 1; i < 10; ++i) list(i) = list(i + 1);
    list(10) = 0;
  }
}

// A pending merger is given time to its vote, and dropped when it lacks a
// party or a price.
void PendingMergerCheck(GameState& g) {
  const bool any = g.MergerBidder > 0 || g.MergerTarget > 0 || g.MergerPlayer > 0 ||
                   g.MergerVoteTick > 0 || g.MergerPrice > text::Currency{};
  if (!any) return;
  if (g.MergerVoteTick < 50) g.MergerVoteTick = 50;
  if (g.MergerBidder == 0 || g.MergerTarget == 0 || g.MergerPlayer == 0 ||
      g.MergerPrice == text::Currency{})
    CancelMerger(g, 0);
}

// The worst-managed company below -10 (the lower number on a tie, the
// earnings-tip company left out) gets better management; its headline waits
// in Headline for the next post.
void ManagementBoost(GameState& g, TickContext& t) {
  const int32_t tip = std::abs(g.InsiderEarn) > 10 ? std::abs(g.InsiderEarn) : 0;
  t.R1 = -10;
  int32_t pick = 0;
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1 || g.IndNum(e) > kUtilityIndustry || e == tip || g.MgmtQuality(e) >= t.R1) continue;
    t.R1 = g.MgmtQuality(e);
    pick = e;
  }
  if (pick == 0) return;
  g.MgmtQuality(pick) += 12;
  g.Headline = "Analysts raise quarterly earnings estimates for " + g.Sym(pick);
  if (g.IndNum(pick) > kInsurerIndustry) ChangeMgmt(g, pick, 12);
  EquityEarnings(g, pick);
}

// The quarter and, after the fourth, the year roll on; true when the game is over.
bool RollCalendar(GameState& g, std::string& ended) {
  ended = "...Quarter" + text::Str(g.Quarter) + " ended ";
  g.Quarter += 1;
  if (g.TurnTrades < kTradesPerTurn) g.TurnTrades += 1;
  if (g.SingleScreen != 1) g.ui().ShowForm(g.hForm1, true);
  ShiftTwo(g.RecentPlaintiff);
  ShiftTwo(g.RecentIssuer);
  if (g.Quarter <= 4) return false;
  g.Quarter = 1;
  ended = "...Year" + text::Str(g.Year) + " ended ";
  g.Year += 1;
  if (g.Year != g.EndYear) return false;
  g.TurnTrades = kTradesPerTurn;
  return true;
}

}  // namespace

bool QuarterClose(GameState& g, TickContext& t) {
  SwapSettlement(g, 0, "");
  FundSwapReport(g);
  PlayerSwapReport(g);
  std::string ended;
  if (RollCalendar(g, ended)) return false;
  g.TickerText += "   " + ended;
  if (HumansStillIn(g) == 1) AccountLetters(g);
  PendingMergerCheck(g);
  InsiderQuarterStep(g);
  OffersExpire(g);
  TBondPayoff(g);
  ManagementBoost(g, t);
  return true;
}

}  // namespace tess
