// Purchases from the offers board: a slice of a rival's business moved to
// the buyer, and a block of stock bought in a private deal.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/offers_board.h"
#include "engine/finance/asset_desc.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Lets the corporation in `g.COCNT` buy from the offers board, within limits drawn from
// `g.BorrowPower`, which must already be set for it. BuyBusiness finds a slice in the buyer's own
// industry, and ExitIndustry moves the assets, cash and discount. PrivateDeal looks for a stock
// block, first among stocks the buyer holds and then across the board, and Complete sizes and
// books it. Both pay through PayOut, which borrows what cash does not cover. The seller's books
// must change before ReduceOffer runs, because it caps the offer at what the seller still has.
constexpr int32_t kLastPlainFund = 1585;  // funds up to here buy no blocks
// Applied in ExitIndustry when buyer and seller have different owners; under one owner the full
// amount is paid.
constexpr double kGroupDiscount = 0.05;
constexpr int64_t kFundRoom = 10;

// Cash goes out; what it does not cover is borrowed from the lender.
void PayOut(GameState& g, int32_t b, double cost, int32_t lender) {
  g.Cash(b) -= cost;
  if (g.Cash(b) >= 0) return;
  // With cash of 30 and a cost of 100, the loan grows by 70, the lender's cash falls by 70 and the
  // buyer's cash ends at 0. With no lender the loan is booked all the same.
  const double shortfall = -g.Cash(b);
  g.Loan(b) += shortfall;
  if (lender > 0) g.Cash(lender) -= shortfall;
  g.Cash(b) = 0;
}

int32_t Field(const std::string& record, long f) { return text::CInt(text::Val(text::ParseField(record, "|", f))); }

bool IsStockBlock(const std::string& record) {
  return !record.empty() && text::ParseCount(record, "|") >= 5 && text::ParseField(record, "|", 2) != "CA";
}

void Withdraw(GameState& g, int32_t s, int32_t slot) {
  g.Cash(s) += g.WorkingCapital(s);
  g.WorkingCapital(s) = 0;
  // Built before `IndNum` changes below, so that it names the industry being left.
  g.Headline = g.Sym(s) + " has withdrawn from the " + g.IndName(g.IndNum(s)) + " industry";
  AddNews(g, 0, 0);
  g.IndNum(s) = kHoldingIndustry;
  g.MgmtQuality(s) = 0;
  OffersUpdate(g, g.Offers(slot), slot);
}

// A `slot` of 0 means that no block was found. `room` is in percent of the company and limits only
// funds.
struct Deal {
  int32_t slot = 0, seller = 0, company = 0;
  int64_t room = kFundRoom;
};

// True for a company beyond the insurers, below the holding industry's number, whose business
// exceeds 40 % of its industry's demand. The searches then keep it from buying rivals of its own
// industry under another owner.
bool Big(GameState& g, int32_t b) {
  const int32_t i = g.IndNum(b);
  return b > kLastInsurer && i < kHoldingIndustry &&
         g.WorkingCapital(b) > 0.4 * static_cast<double>(g.IndDemand(i));
}

// Among the stocks b already holds: the first block it has room for.
Deal FirstSearch(GameState& g, int32_t b, double budget, bool big) {
  const int32_t n = OffersCount(g);
  // The buyer's holding slots form the outer loop, so an earlier holding wins over an earlier
  // place on the board.
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t held = g.HoldCorp(k, b);
    if (held <= 0) continue;
    for (int32_t e = 1; e <= n && e <= kOffersSize; ++e) {
      const std::string& r = g.Offers(e);
      if (!IsStockBlock(r)) continue;
      const int32_t s = Field(r, 1), t = Field(r, 2);
      if (s == b || t == b || t != held) continue;
      if (big && g.IndNum(t) == g.IndNum(b) && g.Owner(t) != g.Owner(b)) continue;
      // `MktValue` prices one percent, so the budget needs to exceed a single point here, while
      // SecondSearch asks for more than 20.
      if (budget > g.MktValue(t)) return {e, s, t};
    }
  }
  return {};
}

bool Skipped(GameState& g, int32_t b, int32_t t, double size, bool big) {
  const int32_t i = g.IndNum(b);
  const bool fund = i == kFundIndustry;
  // Half of the blocks outside the buyer's industry are passed over. The draw is made only when
  // the tests before it hold, so reordering them would shift the random numbers that follow.
  if (i >= 3 && i <= kUtilityIndustry && g.IndNum(t) != i && !big && 2 * g.rng.Rnd() > 1) return true;
  if (big && g.IndNum(t) == i && g.Owner(t) != g.Owner(b)) return true;
  if (fund && (g.IndNum(t) == kFundIndustry || StockRatingLine(g, t) > 2)) return true;
  // A buyer other than a fund ignores blocks under 20 % four times in five.
  return !fund && size < 20 && 5 * g.rng.Rnd() > 1;
}

Deal SecondSearch(GameState& g, int32_t b, double budget, bool big) {
  const int32_t n = OffersCount(g);
  for (int32_t e = 1; e <= n && e <= kOffersSize; ++e) {
    const std::string& r = g.Offers(e);
    if (!IsStockBlock(r)) continue;
    const int32_t s = Field(r, 1), t = Field(r, 2);
    if (s == b || t == b || !IsCorp(t)) continue;
    if (Skipped(g, b, t, text::Val(text::ParseField(r, "|", 3)), big)) continue;
    if (budget > 20 * g.MktValue(t)) return {e, s, t};
  }
  return {};
}

// A fund buys only stocks rated Buy or better, up to 10 % of a company.
bool FundRoom(GameState& g, int32_t b, Deal& d) {
  if (d.company > 0 && StockRatingLine(g, d.company) > 2) return false;
  d.room = kFundRoom;
  if (d.company > 0) {
    const int32_t k = HoldingSlot(g, b, d.company);
    // A fund that already holds 7 % has room for 3 more; at 10 % the room is 0 and the purchase is
    // off.
    if (k > 0) d.room -= g.HoldShares(k, b);
  }
  return d.room >= 1;
}

// The seller's side: cash in, the stake and its basis out, the gain booked.
void SellerSide(GameState& g, int32_t s, int32_t t, int64_t m, double cost) {
  g.Cash(s) += cost;
  const int32_t k = HoldingSlot(g, s, t);
  const int64_t h = g.HoldShares(k, s);
  const long double c = g.HoldCost(k, s);
  double gain = 0;
  // Selling the whole stake frees the slot. Otherwise the basis leaves in proportion: 5 of 20
  // points with a basis of 100 take 25 of it, and a price of 40 books a gain of 15.
  if (h == m) {
    gain = cost - static_cast<double>(c);
    g.HoldCorp(k, s) = 0;
    g.HoldShares(k, s) = 0;
    g.HoldCost(k, s) = 0;
  } else {
    const long double sold = static_cast<long double>(m) / static_cast<long double>(h) * c;
    gain = cost - static_cast<double>(sold);
    g.HoldShares(k, s) -= m;
    g.HoldCost(k, s) -= sold;
  }
  // The gain may be negative. Sellers numbered below the corporations get the cash but no such
  // entry.
  if (s >= kFirstCorp) g.XORD(s) += ToInt64(gain);
}

void Announce(GameState& g, int32_t s, int32_t t, int32_t b, int64_t m) {
  g.Headline = g.Sym(s) + " sells" + text::Str(m) + "% of stock of " + g.Sym(t) + " to " + g.Sym(b);
  if (g.Headline.size() < 60) {
    std::string tail = 2 * g.rng.Rnd() > 1 ? " in private sale" : " in private deal";
    if (3 * g.rng.Rnd() > 1) {
      // The mode has to be set before StockPrice runs, and `PriceText` is read only after it.
      g.PriceMode = 0;
      StockPrice(g, t);
      tail += " at " + g.PriceText + " a share";
    }
    g.Headline += tail;
  }
  AddNews(g, s == g.PLAYER ? 0 : s, t);
}

// Sizes and books the block; false when nothing changes hands.
bool Complete(GameState& g, int32_t b, const Deal& d, double budget, int32_t lender) {
  const int32_t s = d.seller, t = d.company;
  const int32_t held = HoldingSlot(g, s, t);
  if (held <= 0) {
    // The seller no longer holds the stock, so the stale record is deleted and nothing is bought.
    OffersUpdate(g, g.Offers(d.slot), d.slot);
    return false;
  }
  int64_t p = ToInt64(text::Val(text::ParseField(g.Offers(d.slot), "|", 3)));
  p = std::min(p, g.HoldShares(held, s));
  if (p < 1) return false;
  // Stock worth less than 0.5 a point is priced at 1, which also keeps the division below away
  // from zero.
  const double v = g.MktValue(t) < 0.5 ? 1.0 : g.MktValue(t);
  // The budget is turned into percentage points: 88 at a value of 4 gives 22, and a block of 15
  // then limits the purchase to 15.
  int64_t m = ToInt64(budget / v);
  if (m <= 0) return false;
  m = std::min(m, p);
  // A first stake under 15 % is taken only in a company with a credit rating of 5 or more; adding
  // to a stake is exempt.
  if (m < 15 && HoldingSlot(g, b, t) <= 0 && g.CredRating(t) < 5) return false;
  if (g.IndNum(b) == kFundIndustry) {
    m = std::min(m, d.room);
    if (m < 1) return false;
  }
  if (g.CredRating(t) < 2) return false;
  const int32_t slot = FindHoldingSlot(g, b, t);
  // The last test that can refuse. Money and shares move only below it, so a false return leaves
  // both sides' books untouched.
  if (slot == 0) return false;
  // The buyer pays 95 %, or the full value when the seller belongs to the current player: 15
  // points at 4 cost 57 or 60.
  const double cost = v * static_cast<double>(m) * (g.Owner(s) == g.PLAYER ? 1.0 : 0.95);
  PayOut(g, b, cost, lender);
  g.HoldCorp(slot, b) = static_cast<int16_t>(t);
  g.HoldShares(slot, b) += m;
  g.HoldCost(slot, b) += cost;
  // Element 0 keeps the highest slot in use, so it rises when the stock lands beyond it.
  if (g.HoldCorp(0, b) < slot) g.HoldCorp(0, b) = static_cast<int16_t>(slot);
  SellerSide(g, s, t, m, cost);
  Announce(g, s, t, b, m);
  ReduceOffer(g, d.slot, static_cast<int32_t>(m), 0);
  return true;
}

struct Slice {
  int32_t slot = 0, seller = 0;
  int64_t amount = 0;
};

// The first business offer of b's industry between the least and the most
// b buys; offers of sellers gone or nearly out of business are removed.
Slice FindSlice(GameState& g, int32_t b, int64_t least) {
  const double rate = g.ExchRate;
  const int32_t n = OffersCount(g);
  for (int32_t e = 1; e <= n && e <= kOffersSize; ++e) {
    const std::string& r = g.Offers(e);
    if (r.empty() || text::ParseCount(r, "|") < 5 || text::ParseField(r, "|", 2) != "CA") continue;
    int64_t a = ToInt64(text::Val(text::ParseField(r, "|", 3)));
    if (a < least || static_cast<double>(a) < 10 * rate) continue;
    const int32_t s = Field(r, 1);
    if (!IsCorp(s) || g.ST(s) != 1 || g.WorkingCapital(s) < 25 * rate) {
      // Cleared in place and not through OffersUpdate, which would move the last record into the
      // element this loop is just leaving.
      g.Offers(e).clear();
      continue;
    }
    if (s == b) continue;
    const double whole = std::trunc(g.WorkingCapital(s));
    if (static_cast<double>(a) > whole + 0.5) {
      // Offers larger than the seller's whole business are cut on the board first. The local
      // amount follows, and the test against `least` is repeated because the smaller slice may no
      // longer qualify.
      ReduceOffer(g, e, 0, ToInt64(static_cast<double>(a) - whole));
      a = static_cast<int64_t>(whole);
    }
    if (a < least || g.IndNum(s) != g.IndNum(b)) continue;
    return {e, s, a};
  }
  return {};
}

bool WantsBusiness(GameState& g, int32_t b) {
  const int32_t i = g.IndNum(b);
  if (g.ST(b) != 1 || OffersCount(g) < 3 || g.BorrowPower < 60 * g.ExchRate) return false;
  // An industry capacity figure of 4 lets the purchase go on about four times in ten; 10 or more
  // always does.
  if (i > kUtilityIndustry || i < 0 || 10 * g.rng.Rnd() > g.IndCapacity(i)) return false;
  // The target is 30 to 45 % of demand. With demand of 1000, a business of 250 always qualifies,
  // one of 400 about one time in three and one of 500 never.
  return static_cast<double>(g.IndDemand(i)) * (0.3 + 0.15 * g.rng.Rnd()) >= g.WorkingCapital(b);
}

void AnnounceSlice(GameState& g, int32_t b, int32_t s, int64_t a) {
  // Must come first, as both headlines take their wording from `AssetSaleText`.
  AssetDesc(g, s);
  g.Headline = g.Sym(b) + " acquires " + g.AssetSaleText + " from " + g.Sym(s) + " in cash deal";
  if (g.Headline.size() < 57) g.Headline = text::Replace(g.Headline, "deal", "transaction");
  // Repeats the price rule of ExitIndustry, so the headline quotes what was paid.
  const int64_t price = g.Owner(s) == g.Owner(b) ? a : ToInt64(0.95 * static_cast<double>(a));
  if (2 * g.rng.Rnd() > 1 && price > 10)
    g.Headline = g.Sym(s) + " sells " + g.AssetSaleText + " to " + g.Sym(b) + " for " + text::Trim(g.CurrencySym) +
                 text::Trim(text::Str(price)) + " " + g.MillionWord + "il";
  AddNews(g, b, s);
}

}  // namespace

int32_t BuyBusiness(GameState& g) {
  const int32_t b = g.COCNT;
  if (!IsCorp(b) || !WantsBusiness(g, b)) return 0;
  const int64_t most = ToInt64(0.6 * g.BorrowPower);
  // With borrowing power of 2000 and an exchange rate of 1, slices from 20 up are considered and
  // at most 1200 is bought.
  const int64_t least = std::max(ToInt64(0.01 * g.BorrowPower), ToInt64(10 * g.ExchRate));
  const Slice slice = FindSlice(g, b, least);
  if (slice.slot == 0) return 0;
  const int64_t a = std::min(slice.amount, most);
  ExitIndustry(g, b, slice.slot, a);
  // Follows ExitIndustry, which blends the seller's earlier quality into the buyer's.
  if (g.WorkingCapital(slice.seller) > 10) g.MgmtQuality(slice.seller) += 2;
  AnnounceSlice(g, b, slice.seller, a);
  return 1;
}

void ExitIndustry(GameState& g, int32_t b, int32_t slot, int64_t a) {
  if (b < kFirstCompany || b > kMaxEntity || g.ST(b) != 1 || g.IndNum(b) == kFundIndustry) return;
  if (slot < 1 || slot > kOffersSize) return;
  const int32_t s = Field(g.Offers(slot), 1);
  if (s < kFirstCompany || s > kMaxEntity || g.ST(s) != 1 || g.IndNum(s) > kUtilityIndustry) return;
  if (g.IndNum(b) != g.IndNum(s)) return;
  const double amount = static_cast<double>(a);
  const double d = g.Owner(s) == g.Owner(b) ? 0.0 : kGroupDiscount * amount;
  PayOut(g, b, amount - d, g.CurLender);
  const double assets = g.WorkingCapital(b) + amount;
  if (assets != 0)
    g.MgmtQuality(b) = ToInt32((g.MgmtQuality(b) * g.WorkingCapital(b) + g.MgmtQuality(s) * amount) / assets);
  g.WorkingCapital(b) += amount;
  g.Cash(s) += amount - d;
  g.WorkingCapital(s) -= amount;
  // The seller gives up the full amount but receives it less the discount, so a slice of 200 sold
  // for 190 books a loss of 10.
  g.XORD(s) -= ToInt64(d);
  if (g.WorkingCapital(s) < 1)
    Withdraw(g, s, slot);
  else
    ReduceOffer(g, slot, 0, a);
  // The buyer's discount first uses up goodwill and only the excess is income: goodwill of 4 and a
  // discount of 10 leave goodwill 0 and a gain of 6.
  g.Goodwill(b) -= d;
  if (g.Goodwill(b) < 0) {
    g.XORD(b) += ToInt64(-g.Goodwill(b));
    g.Goodwill(b) = 0;
  }
}

void PrivateDeal(GameState& g) {
  const int32_t b = g.COCNT;
  // The buyer borrows from the lender of the pass's valuation, whatever
  // stocks are rated on the way.
  const int32_t lender = g.CurLender;
  if (2 * g.rng.Rnd() > 1 || !IsCorp(b) || g.ST(b) != 1 || OffersCount(g) == 0) return;
  const bool fund = g.IndNum(b) == kFundIndustry;
  if (fund && b <= kLastPlainFund) return;
  const bool big = Big(g, b);
  const double budget = 0.75 * g.BorrowPower;
  Deal d = g.HoldCorp(0, b) > 0 ? FirstSearch(g, b, budget, big) : Deal{};
  // With every holding slot in use a new stock would have no place, so only a block of a stock
  // already held can go ahead.
  if (d.slot == 0 && g.HoldCorp(0, b) >= kHoldSlots) return;
  if (fund && !FundRoom(g, b, d)) return;
  if (d.slot == 0) {
    // SecondSearch returns a deal with the default room, so the value set by FundRoom is carried
    // across.
    const int64_t room = d.room;
    d = SecondSearch(g, b, budget, big);
    d.room = room;
  }
  if (d.slot == 0) return;
  d.seller = Field(g.Offers(d.slot), 1);
  d.company = Field(g.Offers(d.slot), 2);
  Complete(g, b, d, budget, lender);
}

}  // namespace tess
