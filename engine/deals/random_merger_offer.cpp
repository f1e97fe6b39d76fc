// The merger offer announced to the current player who holds the target:
// trading halts, the offer is shown and the shareholders' vote is set for
// about a month later.
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/random_merger_steps.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "platform/ui.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/insider_common.h"

namespace tess::random_merger {
namespace {

// AnnounceOffer drives everything: it draws a premium, prices the deal, shows the halt and offer
// boxes, files two headlines and moves the market. Record leaves the bidder, target, player and
// due tick in GameState, and VoteTick later reads the pair and MergerPrice back from there. The
// helpers also pass values through shared fields such as PriceText, Headline, PublicPct and
// PassVal1, so the order of the calls matters.
constexpr int32_t kQuoteMode = 0;
constexpr int32_t kVoteDelay = 500;

std::string Money(GameState& g, const std::string& amount) { return text::Trim(g.CurrencySym) + amount; }

// The draw lies between 25 and 50. A draw above 35 loses 10 points when the public holds over 85
// %, and a tipped offer still below 32 then gains 10, so 40 becomes 30 and, if tipped, 40 again. A
// tipped offer thus never ends below 32.
int32_t OfferPremium(GameState& g, const Pair& p) {
  int32_t P = ToInt32(25 + 25 * g.rng.Rnd());
  if (P > 35) {
    CorpControl(g, p.T);
    if (g.PublicPct > 85) P -= 10;
  }
  if (p.tipped() && P < 32) P += 10;
  return P;
}

// The commentators' suspicion about a stock that moved before the halt; ""
// when there is none (a non-tipped stock keeps it one time in nine).
std::string Suspicion(GameState& g, const Pair& p) {
  // A change from -8 to 10 raises no suspicion, nor does one whose trend points the other way. A
  // rise of 15 reads "was up" and one of 20 "has skyrocketed".
  const int32_t x = PctChange(g, p.T, 2);
  const int32_t trend = TrendDirection(g, p.T, 2, 1);
  std::string verb;
  if (x > 10 && trend > 0) verb = x > 19 ? " has skyrocketed" : " was up";
  if (x < -8 && trend < 0) verb = x < -15 ? " has plunged" : " has fallen";
  if (verb.empty() || (!p.tipped() && g.rng.Rnd() * 9 > 1)) return "";
  std::string t = "Commentators on the Financial Channel are arguing about why the " + g.Sym(p.T) + " stock" +
                  verb + NumberWord(g, x, 0, 1) +
                  " in the two months before this announcement. Some hedge fund managers are urging the "
                  "government to look into the recent suspicious action in the stock, since someone with "
                  "insider knowledge may have leaked critical information, prior to the upcoming announcement. ";
  // Each phrase searched for must match the sentence above word for word, or its variation is
  // lost.
  if (g.rng.Rnd() * 2 > 1) t = text::Replace(t, "hedge fund managers", "floor traders");
  if (g.rng.Rnd() * 3 > 2) t = text::Replace(t, "Commentators", "Talking heads");
  if (g.rng.Rnd() * 2 > 1) t = text::Replace(t, "suspicious action", "unusual activity");
  return kBreak + t;
}

void HaltNotice(GameState& g, const Pair& p) {
  const std::string name = g.CorpName(p.T);
  const std::string text = "Trading has temporarily been halted in the shares of " + name + " (" + g.Sym(p.T) +
                           "), pending an important news development regarding the company." + kBreak +
                           "Press 'OK' for details." + Suspicion(g, p);
  AskBox(g, text, "Trading Halted in Stock of " + name, platform::Buttons::kOk, platform::Icon::kStop);
}

void Record(GameState& g, const Pair& p) {
  g.MergerBidder = p.B;
  g.MergerTarget = p.T;
  g.MergerPlayer = g.PLAYER;
  // Taking a position in the target adds to the player's insider count, and staying out of it
  // lowers the count.
  g.InsiderTrades(g.PLAYER) += Positioned(g, g.PLAYER, p.T) ? 1 : -1;
  // Ticks wrap after 1500: an offer at tick 1200 is voted on at 200 of the next round.
  int32_t tick = g.COCNT + kVoteDelay;
  if (tick > 1500) tick -= 1500;
  // A wrapped tick may land too near the start, so 20 is moved up to 50.
  g.MergerVoteTick = std::max(tick, 50);
}

// The day of this month in the next month, at most 30 (28 in February).
std::string VoteDate(GameState& g) {
  const double m = GameMonth(g, g.COCNT);
  // With m at 3.4 the current month is 4, 0.4 of it has passed, and the vote falls in month 5.
  const int32_t month = static_cast<int32_t>(std::ceil(m));
  int32_t day = DayOfMonth(g, month, m - std::floor(m));
  // At either end of the tick range PassVal1 supplies the day, so it must be read before it is
  // cleared below.
  if (g.COCNT >= 1500 || g.COCNT <= g.NumPlayers) day = static_cast<int32_t>(g.PassVal1);
  g.PassVal1 = 0;
  const int32_t next = month >= 12 ? 1 : month + 1;
  // A day of 31 in January becomes 28 February, and 31 in March becomes 30 April.
  day = std::min(day, next == 2 ? 28 : 30);
  return g.MonthName(next) + text::Str(day);
}

std::string OfferText(GameState& g, const Pair& p, int32_t P, const std::string& price, const std::string& date) {
  const std::string t = g.CorpName(p.T) + " (" + g.Sym(p.T) + ")";
  std::string s = g.CorpName(p.B) + " (" + g.Sym(p.B) + ") is offering to acquire all the stock of " + t +
                  " in a stock-for-stock merger, at a price of " + Money(g, price) + " a share, a" + text::Str(P) +
                  "% premium over the current price of " + g.PriceText + " per share for " + g.Sym(p.T) + "." +
                  kBreak;
  // PriceText, used above, must already hold the target's quote with its currency sign. A slot of
  // 0 or less means no long holding, and the sentence on owned shares is left out.
  const int32_t k = HoldingSlot(g, g.PLAYER, p.T);
  if (k > 0)
    s += "You currently own " + Num("###,", static_cast<double>(g.HoldShares(k, g.PLAYER))) + " shares of " +
         g.CorpName(p.T) + " stock.";
  return s + kBreak + "On or about " + date + ", the shareholders of " + g.Sym(p.T) +
         " will vote to approve or disapprove the proposed merger.";
}

void Headlines(GameState& g, const Pair& p, const std::string& price, const std::string& date) {
  // AddNews takes its story from g.Headline, so each text is set just before its own call.
  g.Headline = g.Sym(p.T) + " shareholders to vote on " + g.Sym(p.B) + " merger proposal on " + date;
  AddNews(g, 0, 0);
  g.Headline = g.Sym(p.B) + " offering " + Money(g, price) + " a share in proposed merger with " + g.Sym(p.T);
  AddNews(g, 0, 0);
}

// The offer lifts the target; a bidder with the cash picks up 5 % more.
void MarketEffects(GameState& g, const Pair& p, int32_t P) {
  g.MktValue(p.T) *= 1.06;
  // A premium of 40 adds 12 points here.
  g.PricePremium(p.T) += ToInt32(0.3 * P);
  if (p.tipped() && g.IndNum(p.T) < kHoldingIndustry) g.MgmtQuality(p.T) -= 6;
  // This refreshes PublicPct for the target, which the test below reads. The cash test uses the
  // value already raised by 6 %: a target at 100 counts as 106, so the bidder needs more than 848.
  CorpControl(g, p.T);
  if (g.Cash(p.B) > 8 * g.MktValue(p.T) && g.IndNum(p.T) != kFundIndustry && g.PublicPct > 51) {
    // BuyStock takes the number of percentage points to buy from PassVal1.
    g.PassVal1 = 5;
    BuyStock(g, p.B, p.T);
  }
  if (p.tipped()) g.TipDue = 0;
}

}  // namespace

void AnnounceOffer(GameState& g, Pair& p) {
  const int32_t P = OfferPremium(g, p);
  g.MergerPrice = (1 + 0.01 * P) * g.MktValue(p.T);
  const double per_share = Div(g.MergerPrice.ToDouble(), g.Shares(p.T));
  // An offer worth less than about 10 a share is dropped before the player sees a box or any vote
  // is recorded.
  if (ToInt64(per_share) < 10) {
    CancelMerger(g, 0);
    return;
  }
  const std::string price = Num("###,.00", per_share);
  HaltNotice(g, p);
  Record(g, p);
  const std::string date = VoteDate(g);
  // StockPrice leaves its quote in PriceText, which OfferText prints as the current price.
  g.PriceMode = kQuoteMode;
  StockPrice(g, p.T);
  g.PriceText = Money(g, g.PriceText);
  InformBox(g, OfferText(g, p, P, price, date), "Merger Offer for " + g.CorpName(p.T));
  Headlines(g, p, price, date);
  // The market moves last, so the quoted price and premium refer to the value before the 6 % lift.
  MarketEffects(g, p, P);
}

}  // namespace tess::random_merger
