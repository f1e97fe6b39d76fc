/*
 * Takes the current player's order to buy or sell the selected company's stock through its entry
 * checks and on to quotation and trade. FrontTradeStock fills a StockOrder, EntryChecks tests it
 * and adds buying power, price, slot and holding, and Run repeats quote and trade until the player
 * leaves or a trade step is done. Orders that turn out to be short sales, covers or convertible
 * bond purchases go to other desks and end here. Company and player figures share the same game
 * fields, so the one loaded last decides what the next step reads.
 */
#include "trading/stock_desk.h"

#include "core/trading_levels.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/history_stats.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/play/main_refresh.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/bonds.h"
#include "trading/desk_text.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"
#include "trading/stock_desk_steps.h"

namespace tess {
namespace desk {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// A question with the question icon and No preselected.
Answer AskNoFirst(GameState& g, const std::string& text, const std::string& caption) {
  return AskBox(g, text, caption, Buttons::kYesNoCancel, Icon::kQuestion, 2);
}

// True means the order is blocked, the reverse of the other entry checks, where true means go on.
bool BackgroundCheckPending(GameState& g) {
  if (g.Year != g.StartYear || g.Quarter != 1 || g.COCNT >= 250) return false;
  const std::string agency = g.CurrencyCode == "USA" ? "S.E.C." : "Stock Exchange";
  Notice(g, "The background check on you is not yet completed, which should be done by about January 15th. "
            "Until it is, you may not execute any stock trades, since the " +
                agency + " regulations require your brokers, " + g.BrokerName +
                ", to make sure that their customers are not criminals." + kCRLF + kCRLF +
                "Hmmm.... There appear to be a few problems noted in your government dossier....");
  return true;
}

bool CompanyTradable(GameState& g, const StockOrder& o) {
  if (o.c < kFirstCorp) {
    Notice(g, "No Selected Company has been chosen by you. You must first select a company whose stock you "
              "wish to " + o.verb + ".");
    return false;
  }
  // Status 2 gets its own message. Any other status except 1 stops the order silently.
  if (g.ST(o.c) == 2) Status2Mesg(g, o.c);
  return g.ST(o.c) == 1;
}

bool HasTradedConvertibles(GameState& g, int32_t c) {
  // All three are needed: bonds issued, some of them tradable, and the mark "cv" in the bond
  // descriptor. Both callers load the company with CorpInfoItems first.
  return g.JBOS(c) > 0 && TradableBonds(g, c) > 0 && text::Instr(g.BCOUP(c), "cv") > 0;
}

const char* const kBuyConvertibles = "DO YOU WANT TO BUY ITS CONVERTIBLE BONDS?";

// A private company's stock trades only to close a position.
void RefusePrivateCompany(GameState& g, const StockOrder& o) {
  std::string t = "Sorry, but " + g.CorpName(o.c) +
                  " is a privately-held company. Its stock is not publicly-traded at this time. ";
  CorpInfoItems(g, o.c);
  if (!IsBuy(o) || !HasTradedConvertibles(g, o.c)) return Notice(g, t);
  t += "However, the company does have publicly-traded convertible bonds." + kCR + kCR + kBuyConvertibles;
  const Answer a = AskNoFirst(g, t, "Trade " + g.Sym(o.c) + " Convertibles?");
  // The company was loaded for the convertible test; the player's figures are put back before the
  // bond desk opens.
  CorpInfoItems(g, o.p);
  if (a == Answer::kYes) FrontTradeBonds(g, 1);
}

bool FloatOpen(GameState& g, StockOrder& o) {
  if (g.PublicPct != 0) {
    o.avail = TradableShares(g, o.c);
    return true;
  }
  // The sign tells the side: positive for a long holding, negative for a short one. With no public
  // float, a sale may still close the first and a purchase the second, and avail stays 0.
  const int32_t slot = HoldingSlot(g, o.p, o.c);
  o.avail = 0;
  if ((slot > 0 && !IsBuy(o)) || (slot < 0 && IsBuy(o))) return true;
  RefusePrivateCompany(g, o);
  return false;
}

// -4 is the answer when both company and player are given and no short position matches. The query
// also marks the margin accounts, so it is more than a plain lookup.
bool NotShort(GameState& g, const StockOrder& o) { return GetShortData(g, o.c, o.p) == -4; }

bool FundsSufficient(GameState& g, const StockOrder& o) {
  // Requires money for one share plus half a percent and the commission: at a price of 40 that is
  // 40.20 plus commission. A player short the stock passes regardless, since the purchase would be
  // a cover.
  if (!IsBuy(o) || o.bp >= kCommission + 1.005_sgl * o.price || !NotShort(g, o)) return true;
  UpdateAll(g);
  AskBox(g, "You do not have buying power sufficient to buy any stock of " + g.CorpName(o.c) + " at this time.",
         "INSUFFICIENT FUNDS NOTICE", Buttons::kOk, Icon::kStop);
  return false;
}

bool SlotFree(GameState& g, StockOrder& o) {
  o.k = FindHoldingSlot(g, o.p, o.c);
  if (o.k != 0) return true;
  Notice(g, "Transaction not permitted.... A player  is limited to 15 stock positions in this simulator (long "
            "and/or short positions). Consider closing one or more of those positions.");
  return false;
}

// The coupon of a bond descriptor without a leading zero: "5.25" of "..@05.25".
std::string CouponText(const std::string& bcoup) {
  const std::string five = text::Right(bcoup, 5);
  // A coupon of 10 or more, such as "12.50", needs all five characters.
  return text::Val(five) < 10 ? text::Right(bcoup, 4) : five;
}

// Convertibles near their conversion value may suit the player
// better. False when the desk stops.
bool ConvertibleSuggestion(GameState& g, const StockOrder& o) {
  if (!IsBuy(o) || o.c == g.LastCvOfferCorp || HoldingSlot(g, o.p, o.c) < 0) return true;
  CorpInfoItems(g, o.c);
  const double cv = text::Val(text::ParseField(g.BCOUP(o.c), "|", 2));
  const double mv = g.MktValue(o.c);
  // The offer is made only while the market value lies strictly between 80 and 120 percent of the
  // descriptor's second field: for 500, between 400 and 600. Otherwise the player's figures are
  // restored and the stock order goes on.
  if (!HasTradedConvertibles(g, o.c) || mv <= 0.8_sgl * cv || mv >= 1.2_sgl * cv) {
    CorpInfoItems(g, o.p);
    return true;
  }
  // Remembered whatever the answer, so the same offer isn't repeated until another company takes
  // its place.
  g.LastCvOfferCorp = o.c;
  const std::string t = "FOR YOUR INFORMATION: " + kCR + kCR + g.CorpName(o.c) + " has an issue of " +
                        CouponText(g.BCOUP(o.c)) + "%" + " convertible bonds, " +
                        "that you might prefer to invest in, instead of the common stock." + kCR + kCR +
                        kBuyConvertibles;
  const Answer a = AskNoFirst(g, t, "Trade " + g.Sym(o.c) + " Convertibles?");
  CorpInfoItems(g, o.p);
  if (a == Answer::kYes) FrontTradeBonds(g, 1);
  // No continues with the stock. Yes has already gone to the bond desk and Cancel gives up, so
  // both end this order.
  return a == Answer::kNo;
}

void AfterHandOver(GameState& g) {
  UpdateAll(g);
  PakArray(g);
}

std::string NoShortPrivilege(GameState& g, const StockOrder& o) {
  // Marks from 6 to 99 count as a lost privilege. Other values fall through to the ordinary
  // explanation about net worth.
  if (g.CheatMark(o.p) > 5 && g.CheatMark(o.p) < 100)
    return "You cannot sell the shares of " + g.CorpName(o.c) +
           " short, since you do not have short selling privileges. You used a 'cheat' function before you "
           "had earned the right to engage in short selling, so your Trading Status has been frozen" +
           (g.TradingLevel(o.p) == kMarginLevel
                ? ". Thus, your trading activity is limited to buying stocks and bonds, for cash or on margin."
                : " at the novice level, where you may only make cash purchases of stocks and bonds.");
  std::string t = "You have no shares of " + g.CorpName(o.c) +
                  " to sell, and you do not have short selling privileges. Your brokers, the cut-rate Wall "
                  "Street firm of " +
                  g.BrokerName +
                  ", will not allow you to do short sales of stocks until you achieve a net worth in your "
                  "account of at least " +
                  Amount(g, "* ###,", g.ExchRate * LevelWorth(kShortLevel));
  if (g.CurrencyCode != "USA") t += " ($300,000 U.S.)";
  return t + "." + kCRLF + kCRLF +
         "Because potential losses on a short sale are theoretically unlimited, your brokers will not allow "
         "an untested novice investor like you to take that kind of risk, since the brokers must borrow the "
         "shares that you would sell short. As the saying goes on the Street, \"He who sells what isn't "
         "his'n, buys it back or goes to prison.\"";
}

// A sale without a long position is a short sale or
// nothing. False when the desk stops.
bool LongPositionToSell(GameState& g, const StockOrder& o) {
  if (IsBuy(o)) return true;
  if (g.HoldCorp(o.k, o.p) == o.c) {
    // A slot with a negative count means the player is already short. The order goes straight to
    // the short sale desk, without the level test or the question below.
    if (o.held >= 0) return true;
    FrontSellShort(g);
    AfterHandOver(g);
    return false;
  }
  if (g.TradingLevel(o.p) < kShortLevel) {
    Notice(g, NoShortPrivilege(g, o));
    return false;
  }
  const std::string t = "You have no shares of " + g.CorpName(o.c) + " to sell." + kCR + kCR +
                        "DO YOU WANT TO SELL " + g.CorpName(o.c) + " (" + g.Sym(o.c) + ") SHORT?";
  if (AskNoFirst(g, t, "Sell Short?") != Answer::kYes) {
    Notice(g, "Canceling transaction...");
    return false;
  }
  FrontSellShort(g);
  AfterHandOver(g);
  // False even after a completed short sale, because the other desk has dealt with the order and
  // the long sale must not go on.
  return false;
}

std::string FallingStockWarning(GameState& g, const StockOrder& o, int32_t r) {
  std::string t = "The stock of " + g.Sym(o.c) + " has been falling steadily, for " + NumberWord(g, r, 21, 0) +
                  " consecutive months." + kCR + kCR + "Your broker is skeptical, and asks, \"";
  if (g.InsiderEarn == o.c)
    return t + "Why are you buying this stock in a sick company? Do you know something I don't know?\"";
  t += "ARE YOU SURE YOU WANT TO BUY THIS STOCK?";
  if (2 * g.rng.Rnd() > 1) t = text::Replace(t, "steadily", "like a stone");
  // The run is negative for a falling stock, so this applies from eleven months down. It matches
  // the word "STOCK?" in capitals, which the insider wording above returns without.
  if (r < -10) t = text::Replace(t, "STOCK?", "PIECE OF JUNK? ARE YOU OUT OF YOUR MIND?");
  return t + "\"";
}

std::string InsolventStockWarning(GameState& g, const StockOrder& o) {
  std::string t = "This is an extremely risky investment, as " + g.CorpName(o.c) +
                  " is operating under bankruptcy protection, and its stock is almost certain to become totally "
                  "worthless in a bankruptcy reorganization." +
                  kCR + kCR;
  // A rating of 1 gets the milder wording; anything lower keeps "almost certain".
  if (g.CredRating(o.c) == 1) t = text::Replace(t, "is almost certain to become", "may soon become partly or");
  t += "ARE YOU SURE YOU WANT TO BUY STOCK IN THIS INSOLVENT COMPANY?";
  if (2 * g.rng.Rnd() > 1) t = text::Replace(t, "INSOLVENT", "FAILING");
  return t;
}

// The broker warns once per company against a falling or failing
// stock. False when the player does not insist.
bool BrokersWarning(GameState& g, const StockOrder& o) {
  if (!IsBuy(o) || o.c == g.LastWarnedCorp || !NotShort(g, o)) return true;
  const int32_t r = TrendRun(g, o.c);
  std::string t;
  // Takes at least five falling months and comes before the insolvency warning, which is shown
  // only at trading level 0. A stock that meets both gets the first text.
  if (r < -4)
    t = FallingStockWarning(g, o, r);
  else if (g.CredRating(o.c) < 2 && g.TradingLevel(o.p) == 0)
    t = InsolventStockWarning(g, o);
  if (t.empty()) return true;
  // Stored before the answer, so a second attempt at the same stock goes through unless another
  // company was warned about in between.
  g.LastWarnedCorp = o.c;
  return AskBox(g, t, "Warning from Your Stock Brokers, " + g.BrokerName, Buttons::kYesNoCancel, Icon::kStop, 2) ==
         Answer::kYes;
}

// A purchase of a stock the player is short is a cover.
bool NotShortAgainstTheBox(GameState& g, const StockOrder& o) {
  // A cover is handed over here, after which the purchase ends. The player has to place a new
  // order to buy the stock long.
  if (!IsBuy(o) || o.held >= 0) return true;
  const std::string t = "You must first buy back your short position in " + g.CorpName(o.c) +
                        " before buying the stock (long). (Your brokers do not allow customers to be \"short "
                        "against the box\".)" +
                        kCR + kCR + "DO YOU WANT TO BUY BACK SOME OR ALL OF YOUR SHORT POSITION IN " +
                        g.Sym(o.c) + "?";
  if (AskNoFirst(g, t, "Must Close Short Position in " + g.Sym(o.c)) != Answer::kYes) {
    Notice(g, "Canceling transaction...");
    return false;
  }
  FrontShortCover(g);
  AfterHandOver(g);
  return false;
}

void Run(GameState& g, StockOrder& o) {
  if (!EntryChecks(g, o)) return;
  // A trade step that doesn't report kDone brings the player back to a new quotation. Leaving the
  // quotation ends the order.
  while (Quote(g, o)) {
    const Next next = IsBuy(o) ? Purchase(g, o) : Sale(g, o);
    if (next == Next::kDone) return;
  }
}

}  // namespace

bool IsBuy(const StockOrder& o) { return o.mode == 1; }

bool EntryChecks(GameState& g, StockOrder& o) {
  if (g.TurnTrades >= kTradesPerTurn) {
    TickBurst(g, 10);
    return false;
  }
  if (BackgroundCheckPending(g) || !CompanyTradable(g, o)) return false;
  CorpInfoItems(g, o.p);
  // Must be read while the player's figures are loaded, because the steps below bring in the
  // company's.
  o.bp = g.BorrowPower;
  CorpControl(g, o.c);
  if (!FloatOpen(g, o)) return false;
  o.price = Div(g.MktValue(o.c), g.Shares(o.c));
  // FundsSufficient needs the price from the line above, and SlotFree sets o.k, which the next
  // line uses to find the shares held. The last three checks depend on that slot and count.
  if (!FundsSufficient(g, o) || !SlotFree(g, o) || !ConvertibleSuggestion(g, o)) return false;
  o.held = g.HoldCorp(o.k, o.p) == o.c ? g.HoldShares(o.k, o.p) : 0;
  return LongPositionToSell(g, o) && BrokersWarning(g, o) && NotShortAgainstTheBox(g, o);
}

}  // namespace desk

void FrontTradeStock(GameState& g, int32_t mode, int64_t preset) {
  desk::StockOrder o;
  o.mode = mode;
  o.p = g.PLAYER;
  o.c = g.Selected;
  o.preset = preset;
  // Mode 1 is a purchase and any other value a sale, the same rule as IsBuy.
  o.verb = mode == 1 ? "buy" : "sell";
  Trap(g, "FrontTradeStock", [&] { desk::Run(g, o); }, {}, [&] { return o.c; });
}

}  // namespace tess
