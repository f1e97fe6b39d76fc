// The short sale order: the player borrows shares of the selected company
// and sells them; the net proceeds go into the margin account.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/player_stake.h"
#include "trading/short_orders.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

using desk::kCommission;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shorts::Count;

// The working state of one order as it passes through the checks in SellShort, where later steps
// read what earlier ones stored. SlotAndFloat sets o.k and cur, Lendable sets avail,
// BankruptcyLending sets reorganising, MarginAllows sets liability and worth, and InitialMargin
// sets max. The checks can't be reordered without moving these assignments.
struct ShortSale {
  desk::StockOrder o;
  int64_t cur = 0;        // shares held before the order, negative when short
  int64_t avail = 0;      // shares left to borrow
  // Starts as the margin limit, may be cut to 100 or 1000 for a bankrupt company, and is lowered
  // to avail in Quote once the player has seen the quotation.
  int64_t max = 0;        // shares the player may sell short
  // Set for a company with a credit rating of 1 that has a fair chance to recover. It raises the
  // cap in InitialMargin from 100 to 1000 shares.
  bool reorganising = false;
  double liability = 0;   // short liability before the order
  double worth = 0;       // the player's net worth before the order
};

// Every refusal ends with a fresh look at the short positions.
bool Refuse(GameState& g, const std::string& text) {
  // An empty text means the caller has already shown its own message, as RefuseInBox does. The
  // result is false in both cases, so a check can refuse and stop the order in one return
  // statement.
  if (!text.empty()) Notice(g, text);
  GetShortData(g, 0, 0);
  return false;
}

bool RefuseInBox(GameState& g, const std::string& text, const std::string& caption, Icon icon) {
  AskBox(g, text, caption, Buttons::kOk, icon);
  return Refuse(g, "");
}

bool BackgroundChecked(GameState& g) {
  // The wait applies only in the first quarter of the starting year, while COCNT is below 250. In
  // any other quarter the count isn't looked at.
  if (g.Year != g.StartYear || g.Quarter != 1 || g.COCNT >= 250) return true;
  return Refuse(g, "Your background check is not yet completed. Until it is, you may not execute any stock "
                   "trades");
}

bool SlotAndFloat(GameState& g, ShortSale& s) {
  desk::StockOrder& o = s.o;
  // The slot found may already hold this company or may be a free one, so cur is read from it only
  // when the company matches. Book claims a free slot later; a refusal before that leaves the
  // holdings as they were.
  o.k = FindHoldingSlot(g, o.p, o.c);
  if (o.k == 0)
    return Refuse(g, "You already have the maximum of 15 stock positions (long and/or short). To add another "
                     "short position you must first close one of your existing long or short positions.");
  s.cur = g.HoldCorp(o.k, o.p) == o.c ? g.HoldShares(o.k, o.p) : 0;
  // PublicPct is one shared field of the game state, not a value kept per company, so CorpControl
  // runs for this company right before the test.
  CorpControl(g, o.c);
  if (g.PublicPct == 0)
    return Refuse(g, "There are no publicly traded (lendable) shares of stock of " +
                         text::EndSentence(g.CorpName(o.c)) + " " +
                         "Thus, you cannot sell its stock short at this time");
  return true;
}

// Five percent of the tradable shares may be borrowed, less what the player
// already owes. A large untouched float shows a round figure.
bool Lendable(GameState& g, ShortSale& s) {
  const double tradable = text::RoundHalfEven(static_cast<double>(TradableShares(g, s.o.c)));
  // With 2,000,000 tradable shares, five percent is 100,000; a player already short 30,000 can
  // borrow 70,000 more.
  s.avail = static_cast<int64_t>(text::RoundHalfEven(tradable / 20 - static_cast<double>(std::llabs(s.cur))));
  // The answer -2 means that no player is short this company, so the float is untouched. Then
  // 12,500,040 is shown as 12,500,000, while 12,500,090 stays, because a remainder of 90 or more
  // is kept.
  if (s.avail > 10000000 && GetShortData(g, s.o.c, 0) == -2) {
    const int64_t k = s.avail % 1000;
    if (k > 0 && k < 90) s.avail -= k;
  }
  if (s.avail >= 1) return true;
  return Refuse(g, "You are already short the maximum number of shares possible (5% or more of the 'float'). "
                   "No more shares are available for borrowing at this time.");
}

// A company in bankruptcy lends few shares, and none of a near-worthless one.
bool BankruptcyLending(GameState& g, ShortSale& s) {
  const int32_t c = s.o.c;
  // Loads the company's TotalAssets and TotalDebt into shared fields that the tests below read.
  // MarginAllows and InitialMargin load the player into the same fields before they read NetWorth.
  CorpInfoItems(g, c);
  // Assets must exceed 97 percent of debt: 980 against a debt of 1,000 qualifies, 960 does not.
  // Projected earnings must also be positive.
  s.reorganising = c >= kFirstInsurer && g.CredRating(c) == 1 && g.TotalAssets > 0.97_sgl * g.TotalDebt && g.ProjEarn(c) > 0;
  if (g.CredRating(c) > 1) return true;
  const std::string caption = "No Shares Available for Borrowing";
  const double price = Div(g.MktValue(c), g.Shares(c));
  // Below 2.50 a share, a bank or a company with assets under 80 percent of its debt can't be
  // shorted at all, not even by a player without a position.
  if (price < 2.5_sgl && (IsBank(c) || g.TotalAssets < 0.8_sgl * g.TotalDebt)) {
    std::string t = "Your broker cannot obtain any (lendable) shares of the stock of " + g.CorpName(c) +
                    " that you can borrow to sell short, due to it being the very low-priced stock of a company "
                    "nearing certain bankruptcy reorganization and/or liquidation.";
    // The opening bracket in the pattern keeps the replacement away from "company nearing" further
    // on in the text.
    if (s.cur < 0) t = text::Replace(t, "any (", "any more (");
    return RefuseInBox(g, t, caption, Icon::kInformation);
  }
  // A first short sale goes on and is capped in InitialMargin. A player already short is turned
  // away, because the cap counts one order at a time and repeated orders would otherwise add up
  // past it.
  if (s.cur >= 0) return true;
  return RefuseInBox(g,
                     "Your broker cannot obtain any more (lendable) shares of the stock of " + g.CorpName(c) +
                         " that you can borrow to sell short, since the company has filed for bankruptcy "
                         "protection.",
                     caption, Icon::kInformation);
}

// Tests the shorts the player already has, before the new one is considered. The accounts are
// marked first, since marking moves money through Cash and the liability should be taken at
// current prices. A liability of 1,000,000 needs an adjusted net worth of at least 500,000;
// without any shorts it is enough not to be below zero.
bool MarginAllows(GameState& g, ShortSale& s) {
  MarkToMarket(g);
  s.liability = static_cast<double>(ShortLiability(g, s.o.p));
  CorpInfoItems(g, s.o.p);
  s.worth = g.NetWorth;
  if (g.AdjNetWorth >= 0.5_sgl * s.liability) return true;
  std::string t = "Your adjusted net worth is less than 50% of your total existing short liability. "
                  "Therefore, you do not have sufficient marginable assets to do any further short sales at this "
                  "time.";
  if (g.LongOptVal > 0)
    t += kCR + kCR + "(Adjusted net worth is net worth less the value of an long option positions.)\"";
  return RefuseInBox(g, t, "Margin Restriction on Short Sales", Icon::kStop);
}

// The broker warns once per company against shorting a rising stock.
bool BrokersWarning(GameState& g, const ShortSale& s) {
  const int32_t c = s.o.c;
  const int32_t r = TrendRun(g, c);
  // Just the latest warned company is remembered, so a warning about a second company makes the
  // first one due again. A rise has to last at least five months to count; a shorter one still
  // warns if the rating line is 1.
  if (!(r > 4 || StockRatingLine(g, c) == 1) || c == g.ShortWarnedCorp) return true;
  std::string t = r > 4 ? "The stock of " + g.Sym(c) + " has been rising steadily, for" + NumberWord(g, r, 0, 0) +
                              " months in a row."
                        : "Analysts at McSwindle, Churn & Tout have put out a \"strong buy\" recommendation on the "
                          "stock of " +
                              text::EndSentence(g.CorpName(c));
  t += kCR + kCR + "Your stock broker thinks you are foolish, asking, \"ARE YOU SURE YOU WANT TO SHORT THIS STOCK?\"" +
       kCR + kCR + "(If it keeps going up, your losses are unlimited.)";
  // Stored before the question is asked, so a player who answers No and comes back for the same
  // stock isn't asked again.
  g.ShortWarnedCorp = c;
  return AskBox(g, t, "Warning Message from Your Stock Broker", Buttons::kYesNoCancel, Icon::kQuestion, 2) ==
         Answer::kYes;
}

// A notice keeps its paragraphs apart with CR LF: the pop-up reads one
// line, which a lone CR would end.
void LimitNote(GameState& g, ShortSale& s, int64_t limit, const std::string& rest) {
  s.max = limit;
  Notice(g, "NOTE RE SHORT SALE LIMITATION:" + kCRLF + kCRLF + "Because " + g.CorpName(s.o.c) +
                " has filed for bankruptcy protection, " + rest);
}

// The initial margin: twice the net worth must cover the shorts, old and new.
bool InitialMargin(GameState& g, ShortSale& s) {
  desk::StockOrder& o = s.o;
  CorpInfoItems(g, o.p);
  // Copied before QuotePrices, which values the company and may leave other figures in the shared
  // fields.
  const double worth = g.NetWorth;
  shorts::QuotePrices(g, o);  // values the company
  // With a net worth of 100,000, a liability of 50,000 and a price of 10, and leaving the
  // commission aside, this is 0.995 * 150,000 / 10.01, or about 14,910 shares. The two factors
  // leave a small margin below the exact limit.
  const double max = 0.995_sgl * (2 * worth - s.liability - kCommission) / (1.001_sgl * o.price);
  // Written as a negated comparison so that a result that is not a number is refused too; max < 1
  // would let it through.
  if (!(max >= 1))
    return RefuseInBox(g,
                       "Your stockbrokers will not let you short even 1 share of the stock of " + g.CorpName(o.c) +
                           ", as you do not have sufficient net worth in your account to meet the initial margin "
                           "requirements for a short sale at this time.",
                       "Margin Restriction on Short Sales", Icon::kStop);
  s.max = static_cast<int64_t>(text::RoundHalfEven(max));
  if (g.CredRating(o.c) > 1) return true;
  // The cap and its notice apply only when the margin would allow that many shares. A player whose
  // margin allows 60 keeps 60 and sees no notice.
  if (!s.reorganising && s.max >= 100)
    LimitNote(g, s, 100,
              "your broker has only been able to find 100 shares of the stock to borrow on your behalf, which you "
              "can sell short");
  else if (s.reorganising && s.max >= 1000)
    LimitNote(g, s, 1000,
              "your broker is only able to borrow 1000 shares of the stock on your behalf that you may sell short");
  return true;
}

std::string QuoteText(GameState& g, const ShortSale& s) {
  const desk::StockOrder& o = s.o;
  std::string t = shorts::QuoteHead(g, o) + desk::TrendLine(g, o.c) + "Last Price: " + Num("####.00", o.price) +
                  kCR + shorts::BidAskLine(o) + "Number of Shares Publicly Traded: " +
                  Count(TradableShares(g, o.c)) + kCR;
  // For a bankrupt company this line is left out, since avail comes from the float and could
  // contradict the smaller cap.
  if (g.CredRating(o.c) > 1) t += "Number of Shares Available to Borrow: " + Count(s.avail) + kCR;
  t += s.cur < 0 ? "(You are already short " + Count(-s.cur) + " shares)" + kCR + kCR : kCR;
  return t + "There is a commission of " + Amount(g, "* ###.00", kCommission) + " on all stock trades." + kCR +
         kCR + "DO YOU WANT TO PLACE AN ORDER TO SELL THIS STOCK SHORT NOW?";
}

bool Quote(GameState& g, ShortSale& s) {
  const Answer a = AskBox(g, QuoteText(g, s), g.Sym(s.o.c) + " Stock Quotation", Buttons::kYesNo, Icon::kQuestion);
  if (a != Answer::kYes) return false;
  // The smaller limit wins: a margin limit of 14,910 against 70,000 lendable shares leaves 14,910.
  // TooMany compares max with avail afterwards to choose its wording.
  s.max = std::min(s.max, s.avail);
  return true;
}

std::string TooMany(GameState& g, const ShortSale& s) {
  return "ERROR .... ONLY " + Count(s.max) + " SHARES OF THE STOCK OF " + g.CorpName(s.o.c) +
         (s.max == s.avail ? " CAN BE SHORTED, PURSUANT TO GOVERNMENT RESTRICTIONS." : " CAN BE SHORTED.");
}

// The share count, asked until it is within the maximum; 0 or less ends.
int64_t ShareCount(GameState& g, const ShortSale& s) {
  const desk::StockOrder& o = s.o;
  const std::string prompt = "Enter the number of shares of the " + g.Sym(o.c) + " stock you wish to sell short. " +
                             g.CorpName(o.c) + " bid price per share: " + o.bid_text + "." + kCR + kCR + "(" +
                             Count(s.max) + " shares can be shorted):";
  for (;;) {
    const int64_t n = shorts::AskCount(g, prompt, g.Sym(o.p) + " -- Stock Short Sale", s.max);
    // Zero and negative answers pass as well. Order treats them differently: a negative count ends
    // without a word, zero brings a cancellation notice.
    if (n <= s.max) return n;
    AskBox(g, TooMany(g, s), "Input Error", Buttons::kOk, Icon::kStop);
  }
}

bool AcceptLoss(GameState& g, const desk::StockOrder& o) {
  // The total is already net of the commission, so a sale that exactly covers it passes without a
  // question.
  if (o.total >= 0) return true;
  const Answer a = AskBox(g,
                          "The proceeds of this small sale would be less than the commission. Are you sure you "
                          "want to make this sale, since it will actually cost you money, out of pocket? (As as "
                          "result, you cannot possibly make a profit on such an uneconomic short sale.)",
                          "Negative Net Proceeds If You Sell", Buttons::kYesNoCancel, Icon::kQuestion);
  if (a == Answer::kYes) return true;
  return Refuse(g, "Proposed short sale of " + g.CorpName(o.c) + " stock is canceled....");
}

Answer Review(GameState& g, const desk::StockOrder& o) {
  std::string t = "PLEASE REVIEW THE TERMS OF THE PROPOSED SHORT SALE:" + kCR + kCR + "You will be selling short " +
                  Count(o.n) + " shares of the stock of " + g.CorpName(o.c) + " at a price of " + o.bid_text +
                  ", less a commission of " + Amount(g, "* ###.00", kCommission) + ", for a net sales price of " +
                  Amount(g, "* ####,.00", o.total) + "." + kCR + kCR +
                  "Click on 'YES' to place this trade, 'NO' to change it, or 'CANCEL' to cancel the trade." + kCR +
                  kCR + "ARE THESE TERMS CORRECT, FOR THE SHORT SALE YOU WISH TO EXECUTE?";
  if (o.n == 1) t = text::Replace(t, "shares", "share");
  return AskBox(g, t, "Review Terms of Proposed Sale", Buttons::kYesNoCancel, Icon::kQuestion);
}

// Positive proceeds go into the margin account; a sale that costs money is
// paid from cash and is a loss at once. The basis is never exactly 0.
void Book(GameState& g, const desk::StockOrder& o) {
  // Changes the slot, cash, margin account and basis together, after the player has confirmed. The
  // share count is subtracted, so a new short of 500 is stored as -500 and another 200 makes it
  // -700.
  const int32_t k = o.k;
  const int32_t p = o.p;
  if (g.HoldCorp(k, p) == 0) g.HoldCorp(k, p) = static_cast<int16_t>(o.c);
  g.HoldShares(k, p) -= o.n;
  if (o.total < 0) {
    g.Cash(p) += o.total;
    g.HoldCost(k, p) += o.total;
    // With an earlier basis of 5 and a total of -8, cash falls by 8, the basis reaches -3, those 3
    // are booked as a loss in CapGains and the basis returns to 0. With an earlier basis of 20 it
    // drops to 12 and no loss is booked yet.
    if (g.HoldCost(k, p) < 0) {
      g.CapGains(p) += g.HoldCost(k, p);
      g.HoldCost(k, p) = 0;
    }
  }
  if (o.total > 0) {
    // The margin account and the basis grow by the same amount, so the basis records the proceeds
    // a later cover is measured against.
    g.ShortMargin(p) += o.total;
    g.HoldCost(k, p) += o.total;
  } else if (g.HoldCost(k, p) == 0) {
    g.HoldCost(k, p) = 0.00001_sgl;
  }
}

void Confirm(GameState& g, const ShortSale& s) {
  const desk::StockOrder& o = s.o;
  desk::ShowConfirmation(g, desk::BrokerLetterHead(g) + "CONFIRMATION NOTICE:" + kCR + kCR + "You have sold short " +
                                Count(o.n) + (o.n > 1 ? " shares" : " share") + " of the stock of " +
                                g.CorpName(o.c) + " (" + g.Sym(o.c) + ") at a price of " + o.bid_text +
                                ", for a net sale price of " + Amount(g, "* ####,.00", o.total) +
                                ", after a commission of " + Amount(g, "* ###.00", kCommission) + ".");
  // Skipped when the sale adds to an existing short position.
  if (s.cur >= 0) desk::CloseTradingWindow(g);
  g.Headline = g.CurPlayerName + " has sold " + Count(o.n) + " shares of " + g.Sym(o.c) + " short at " +
               text::Trim(g.CurrencySym) + o.bid_text;
  AddNews(g, 0, 0);
  g.ShortStep = 1;
}

// A large short sale by a rich player sours the sentiment on the stock; a
// block sale leaves the price where the specialist took it.
void AfterSale(GameState& g, const ShortSale& s) {
  const desk::StockOrder& o = s.o;
  MarkToMarket(g);
  // Uses the net worth from before the order. At 2,000,000, a sale of more than 10,000 shares must
  // bring in over 400,000 to lower the premium by 10.
  if (IsCorp(o.c) && o.n > 10000 && o.total > 0.2_sgl * s.worth && s.worth > 1000000) g.PricePremium(o.c) -= 10;
  // An impact of 0 means no block price was set. Otherwise it is a factor: 0.97 takes 3 percent
  // off the market value. It comes after MarkToMarket, so that marking still used the earlier
  // price.
  if (o.impact != 0) g.MktValue(o.c) *= o.impact;
}

// The order loop; true when a sale was booked.
bool Order(GameState& g, ShortSale& s) {
  desk::StockOrder& o = s.o;
  const double quoted = o.price;
  for (;;) {
    // An impact left from a rejected pass would otherwise move the market value in AfterSale, even
    // if the final order is small.
    o.impact = 0;
    o.price = quoted;
    desk::BidAndAsk(o);  // a block price of an earlier pass does not stay
    o.n = ShareCount(g, s);
    if (o.n < 0) return false;
    if (o.n < 1) return Refuse(g, "TRANSACTION IS CANCELED...");
    if (!desk::PriceBlock(g, o, o.bid, o.bid_text, g.ShortLargeCorp, true)) return false;
    // Computed after PriceBlock because that step may change the bid.
    o.total = static_cast<double>(o.n) * o.bid - kCommission;
    if (!AcceptLoss(g, o)) return false;
    const Answer a = Review(g, o);
    if (a == Answer::kYes) break;
    // No starts again with a new share count, and Cancel leaves. Nothing has been booked at this
    // point.
    if (a != Answer::kNo) return false;
  }
  Book(g, o);
  Confirm(g, s);
  return true;
}

void SellShort(GameState& g, ShortSale& s) {
  // A company whose status is not 1 ends the order without a message.
  if (!BackgroundChecked(g) || g.ST(s.o.p) != 1) return;
  if (!SlotAndFloat(g, s) || !Lendable(g, s) || !BankruptcyLending(g, s) || !MarginAllows(g, s)) return;
  if (!BrokersWarning(g, s) || !InitialMargin(g, s) || !Quote(g, s)) return;
  if (Order(g, s)) AfterSale(g, s);
}

}  // namespace

void FrontSellShort(GameState& g) {
  ShortSale s;
  s.o = shorts::NewOrder(g, 2);
  // The order is declared outside the callbacks so that the last one can still name its company.
  Trap(g, "FrontSellShort", [&] { SellShort(g, s); }, {}, [&] { return s.o.c; });
}

}  // namespace tess
