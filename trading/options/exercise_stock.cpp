// The stock side of an exercise: delivering shares from the holder's slot,
// or buying them into it within the public float, the 5 % ownership limit
// and the holder's buying power.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "market/control.h"
#include "market/valuation.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options/exercise_steps.h"
#include "trading/options/option_math.h"
#include "trading/options/settlement.h"
#include "trading/player_stake.h"

namespace tess::optex {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Nobody may own more than 5 % of a company through exercise: 5,000,000
// shares per hundred million outstanding.
constexpr double kOwnershipLimitPerShareUnit = 5000000;

// The order fee is charged once however many contracts there are. The absolute value lets a
// written record's negative count cost the same as a bought one's.
double Commission(int64_t n) { return kOptionOrderFee + kOptionContractFee * static_cast<double>(std::llabs(n)); }

std::string Count(double shares) { return Num("* ###,", shares); }

std::string StrikeAt(GameState& g, const Exercise& e) { return text::Trim(g.CurrencySym) + e.strike_text; }

// Taken from the record rather than from e.n, because the limits below work on plain counts and
// need the sign put back afterwards.
int64_t Sign(const Exercise& e) { return e.r.contracts < 0 ? -1 : 1; }


// ---- Delivering ----

// The slot gives up the shares of |n| contracts; returns their cost.
double TakeShares(GameState& g, Exercise& e, int64_t held) {
  // Deliver has already cut e.n to whole lots the holder owns, so shares never exceeds held and
  // held is at least 100.
  const int64_t shares = kSharesPerContract * std::llabs(e.n);
  const int32_t p = e.holder;
  if (shares == held) {
    if (e.mode == 1 && std::llabs(e.n) < e.count)
      Notice(g, "Only a partial exercise is possible, since you only own " + Num("* ##,", static_cast<double>(held)) +
                 " shares of the stock");
    const auto cost = static_cast<double>(g.HoldCost(e.k, p));
    // The slot is emptied completely so that it can be used again, and entry 0, which counts the
    // stocks held, goes down with it. BookPurchase raises the same count when it takes a free
    // slot.
    g.HoldCorp(e.k, p) = 0;
    g.HoldShares(e.k, p) = 0;
    g.HoldCost(e.k, p) = 0;
    g.HoldCorp(0, p) = static_cast<int16_t>(g.HoldCorp(0, p) - 1);
    return cost;
  }
  // Cost leaves in proportion to the shares: delivering 200 of 300 shares that cost 6,000 takes
  // out 4,000 and leaves 100 shares at 2,000.
  const double cost = static_cast<double>(g.HoldCost(e.k, p)) * static_cast<double>(shares) / static_cast<double>(held);
  g.HoldShares(e.k, p) -= shares;
  g.HoldCost(e.k, p) -= cost;
  return cost;
}

void DeliveryHeadline(GameState& g, const Exercise& e) {
  const std::string shares = Count(static_cast<double>(kSharesPerContract * std::llabs(e.n)));
  if (e.r.contracts < 0) {
    g.Headline = g.Sym(e.c) + " stock held by " + g.Sym(e.holder) + " (" + shares + " shares) called away at " +
                 StrikeAt(g, e);
  } else {
    g.Headline = g.Sym(e.holder) + " exercises puts, sells " + shares + " shares of " + g.Sym(e.c) + " at " +
                 StrikeAt(g, e);
  }
}

// ---- Buying ----

bool NoRoomForStock(GameState& g, const Exercise& e) {
  // Slot 0 means the holder has no place for this stock. Buy must ask this first, since the later
  // checks and the booking all use e.k as an index. At expiry only the player at the screen is
  // told.
  if (e.k != 0) return false;
  if (e.mode == 1) {
    Notice(g, "Unable to exercise call; " + g.ActivePlayerName + " only allowed to own 15 stocks in this simulation");
  } else if (e.holder == g.PLAYER) {
    Notice(g, g.CorpName(e.holder) + " unable to exercise options to buy stock of " + g.CorpName(e.c) +
               ": (Already owns 15 stocks)");
  }
  return true;
}

// No public float, too little of it, or a short position in the way.
bool NoStockToBuy(GameState& g, const Exercise& e, int64_t tradable) {
  // Fewer than 100 tradable shares cannot fill even one contract. At expiry the refusal is silent;
  // only an order from the player brings up the box.
  const bool is_short = g.HoldShares(e.k, e.holder) < 0;
  if (g.PublicPct > 0 && tradable >= 100 && !is_short) return false;
  if (e.mode == 1) {
    const std::string text =
        g.PublicPct <= 0 ? "Canceling... no publicly-traded shares are available."
                         : "Canceling.... You must close your short position in " + g.CorpName(e.c) +
                               " before acquiring a long position in its stock.";
    AskBox(g, text, "Exercise of Call Option Not Permitted", Buttons::kOk, Icon::kStop);
  }
  return true;
}

// Here e.n is already the reduced count, without its sign, so 0 means nothing is left to exercise.
// The sentence giving the limit in shares and options appears only for a player's order with
// something left.
std::string SecNotice(GameState& g, const Exercise& e, double room) {
  const std::string blocked = e.mode == 0 && e.n > 0 ? "PARTIALLY BLOCKED" : "BLOCKED";
  const std::string subject = e.mode == 1 ? "You are" : g.CorpName(g.PLAYER) + " is";
  std::string t = "OPTION EXERCISE " + blocked + " BY S.E.C." + kCRLF + kCRLF + subject +
                  " not allowed to acquire stock of " + g.CorpName(e.c) +
                  " by exercise of options that would result in ownership of more than 5% of the stock of the "
                  "company. (S.E.C. Regulations) ";
  if (e.mode != 1 || e.n <= 0) return t;
  return t + kCRLF + kCRLF + "The limit on additional shares of " + g.Sym(e.c) + " stock you may legally purchase is " +
         Num("* #####,", room) + " share" + (room == 1 ? "" : "s") + " (" + Num("* #####,", static_cast<double>(e.n)) +
         " call option" + (e.n == 1 ? "" : "s") + ")";
}

// The 5 % ownership limit cuts the contracts. False when none are left.
bool WithinOwnershipLimit(GameState& g, Exercise& e) {
  const double held = static_cast<double>(std::max<int64_t>(0, g.HoldShares(e.k, e.holder)));
  // With g.Shares at 2 the limit is 10,000,000 shares; a holder of 9,999,000 has room for 1,000
  // more, or 10 contracts. The floor of 0 covers a holder already above the limit.
  const double room = std::max(0.0, kOwnershipLimitPerShareUnit * g.Shares(e.c) - held);
  if (static_cast<double>(kSharesPerContract * std::llabs(e.n)) <= room) return true;
  // The added 0.2 lets a remainder of more than 80 shares count as a whole contract: room for
  // 1,250 gives 12, room for 1,290 gives 13.
  e.n = static_cast<int64_t>(text::Int(0.01 * room + 0.2));
  if (text::Right(text::NumberText(static_cast<double>(e.n)), 4) == "9999") e.n += 1;
  if (e.holder == g.PLAYER) Notice(g, SecNotice(g, e, room));
  g.Headline = "S.E.C. blocks " + std::string(e.n > 0 ? "full " : "") + "exercise of options on " + g.Sym(e.c) +
               " by " + g.CorpName(e.holder);
  // Posted at once, because PurchaseHeadline overwrites the headline if the purchase goes on, and
  // if it fails the caller returns before posting any news.
  AddNews(g, 0, 0);
  if (e.n == 0) return false;
  // The sign must be back before PremiumShare and the remainder of the record are worked out, as
  // both set e.n against the record's signed contracts.
  e.n *= Sign(e);
  return true;
}

// The public float cuts the contracts; in mode 1 the player agrees first.
bool WithinFloat(GameState& g, Exercise& e, int64_t tradable) {
  if (kSharesPerContract * std::llabs(e.n) <= tradable) return true;
  if (e.mode == 1) {
    const std::string text =
        "There are only " + Count(static_cast<double>(tradable)) +
        " publicly traded shares available, and you are seeking to exercise options to buy " +
        Count(static_cast<double>(kSharesPerContract * std::llabs(e.n))) + " shares of " + g.CorpName(e.c) +
        " stock. Thus you may only exercise " + Count(static_cast<double>(tradable / kSharesPerContract)) +
        " of the call options." + kCR + kCR + "DO YOU WANT TO EXERCISE THE REDUCED NUMBER OF OPTIONS?";
    // Any answer but yes drops the whole exercise, not just the contracts beyond the float.
    if (AskBox(g, text, "Limited Number of Shares Traded", Buttons::kYesNoCancel, Icon::kQuestion) != Answer::kYes)
      return false;
  } else {
    g.Headline = g.CorpName(e.holder) + " unable to fully exercise call options on " + g.Sym(e.c);
    AddNews(g, e.holder, e.c);
  }
  // Whole contracts only: 1,250 tradable shares allow 12. NoStockToBuy has ruled out fewer than
  // 100, so at least one remains.
  e.n = Sign(e) * (tradable / kSharesPerContract);
  return true;
}

double PurchaseCost(const Exercise& e, int64_t n) {
  return e.strike * static_cast<double>(std::llabs(n)) * kSharesPerContract + Commission(n);
}

// The holder's buying power with the contracts in hand: a written put's
// intrinsic value counts as cash for the valuation only.
double BuyingPower(GameState& g, const Exercise& e) {
  // For three written puts at a strike of 50 with the stock at 42, 2,400 is lent. It must come off
  // again right after the valuation, or the holder would keep the money.
  double lent = 0;
  if (e.r.contracts < 0)
    lent = std::abs(e.strike - opt::SharePrice(g, e.c)) * kSharesPerContract * static_cast<double>(std::llabs(e.n));
  g.Cash(e.holder) += lent;
  CorpInfoItems(g, e.holder);
  g.Cash(e.holder) -= lent;
  return g.BorrowPower;
}

// The contracts come down until their cost is within the buying power. The
// buying power falls with the contracts (a written put lends its intrinsic
// value to it), so jumping to the most that the present power affords never
// passes the answer that one contract at a time would reach.
bool Affordable(GameState& g, Exercise& e) {
  while (e.n != 0) {
    const double power = BuyingPower(g, e);
    if (PurchaseCost(e, e.n) <= power) return true;
    const double per_contract = e.strike * kSharesPerContract + kOptionContractFee;
    const double most = per_contract > 0 ? text::Fix((power - kOptionOrderFee) / per_contract) : 0;
    // The upper bound of one contract fewer makes every pass shrink the count, so the loop ends
    // even if rounding puts the estimate too high. The lower bound turns a negative estimate, from
    // power below the order fee, into 0.
    const auto fewer = static_cast<int64_t>(std::clamp(most, 0.0, static_cast<double>(std::llabs(e.n) - 1)));
    e.n = Sign(e) * fewer;
  }
  // Reached only when not even one contract can be paid for.
  if (e.mode == 1)
    Notice(g, "Canceling exercise of call option; purchaser has insufficient funds and credit to buy 1% of stock.");
  return false;
}

void BookPurchase(GameState& g, Exercise& e) {
  const int32_t p = e.holder;
  const double cost = PurchaseCost(e, e.n);
  // A slot without shares is a new position. The count in entry 0 rises only if the slot had no
  // company yet, so a stock is not counted twice.
  if (g.HoldShares(e.k, p) == 0) {
    if (g.HoldCorp(e.k, p) == 0) g.HoldCorp(0, p) = static_cast<int16_t>(g.HoldCorp(0, p) + 1);
    g.HoldCorp(e.k, p) = static_cast<int16_t>(e.c);
  }
  g.HoldShares(e.k, p) += kSharesPerContract * std::llabs(e.n);
  // Worked out only now, when no limit can change e.n any more: a record of 5 calls with 1,000 of
  // money gives 400 for 2 contracts. For bought calls this joins the cost of the shares, so no
  // gain is booked until they are sold.
  e.premium = PremiumShare(e);
  g.HoldCost(e.k, p) += cost + (e.r.contracts > 0 ? e.premium : -e.premium);
  g.Cash(p) -= cost;
  if (g.Cash(p) >= 0) return;
  const double deficit = -g.Cash(p);
  const double credit = g.CreditAvail;
  // The loan covers what credit allows. A deficit of 3,000 with credit of 5,000 leaves cash at 0
  // and adds 3,000 to the loan; with credit of 2,000 the loan grows by 2,000 and cash stays at
  // -1,000.
  if (credit > deficit) {
    g.Cash(p) = 0;
    g.Loan(p) += deficit;
  } else {
    g.Cash(p) += credit;
    g.Loan(p) += credit;
  }
}

void PurchaseHeadline(GameState& g, const Exercise& e) {
  const std::string shares = Count(static_cast<double>(kSharesPerContract * std::llabs(e.n)));
  if (e.r.contracts > 0) {
    g.Headline = g.Sym(e.holder) + " exercises calls, buys " + shares + " shares of " + g.Sym(e.c) + " at " +
                 StrikeAt(g, e) + ".";
  } else {
    g.Headline = shares + " shares of " + g.Sym(e.c) + " put to " + g.Sym(e.holder) + " at " + StrikeAt(g, e) +
                 (g.Sym(e.holder).size() < 16 ? " price" : "");
  }
}

}  // namespace

bool Deliver(GameState& g, Exercise& e) {
  // Having no slot reads as -1, so it fails the same test as a short position or an odd lot under
  // 100 shares.
  const int64_t held = e.k > 0 ? g.HoldShares(e.k, e.holder) : -1;
  // Only round lots can be delivered: of 250 shares, 200.
  const int64_t deliverable = held >= 100 ? held - held % 100 : 0;
  if (deliverable == 0) {
    if (e.mode == 1) {
      std::string text = "Cannot exercise the put; you have no " + g.CorpName(e.c) + " stock to sell";
      if (held > 0) text = text::Replace(text, " no ", " less than 100 shares of ");
      Notice(g, text);
    }
    return false;
  }
  // This cut has to come before the proceeds, the shares taken and the premium, which all depend
  // on e.n.
  if (std::llabs(e.n) > deliverable / kSharesPerContract) e.n = Sign(e) * (deliverable / kSharesPerContract);
  const double proceeds = e.strike * static_cast<double>(std::llabs(e.n)) * kSharesPerContract - Commission(e.n);
  double gain = proceeds - TakeShares(g, e, held);
  e.premium = PremiumShare(e);
  // The premium raises the gain on a written call and lowers it on a bought put. Delivering 200
  // shares at 50 that cost 7,000, with a premium of 400, gains 3,400 or 2,600, less commission in
  // both cases. The premium touches only the gain; cash receives just the proceeds.
  gain += e.r.contracts < 0 ? std::abs(e.premium) : -std::abs(e.premium);
  opt::BookGain(g, e.holder, gain, false);
  g.Cash(e.holder) += proceeds;
  DeliveryHeadline(g, e);
  return true;
}

bool Buy(GameState& g, Exercise& e) {
  if (NoRoomForStock(g, e)) return false;
  CorpControl(g, e.c);
  const int64_t tradable = TradableShares(g, e.c);
  if (NoStockToBuy(g, e, tradable)) return false;
  // Each step may only lower the number of contracts, so a later one never breaks an earlier
  // limit. Buying power comes last because it prices what the other two have left. Shares and cash
  // stay as they were until all three agree.
  if (!WithinOwnershipLimit(g, e) || !WithinFloat(g, e, tradable) || !Affordable(g, e)) return false;
  BookPurchase(g, e);
  PurchaseHeadline(g, e);
  return true;
}

}  // namespace tess::optex
