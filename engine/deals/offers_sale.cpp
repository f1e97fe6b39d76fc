// A seller's decision to put a block of stock or a slice of its business
// on the offers board.
#include <algorithm>
#include <optional>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/offers_board.h"
#include "market/model_utils.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kMaxPostingBoard = 50;
constexpr int32_t kRatingB = 5;
constexpr int32_t kLenderSafeRating = 7;
constexpr int32_t kCCC = 4;

// 2 when s already offers company c, plus 1 for each business offer of s,
// at most 3; c of 0 looks for business offers only.
int32_t FindOwnOffers(GameState& g, int32_t s, int32_t c) {
  int32_t found = 0;
  bool same_company = false;
  const int32_t n = OffersCount(g);
  for (int32_t e = 1; e <= n && e <= kOffersSize && found < 3; ++e) {
    const std::string& r = g.Offers(e);
    if (r.empty() || text::Val(text::ParseField(r, "|", 1)) != s) continue;
    const std::string what = text::ParseField(r, "|", 2);
    if (what == "CA") {
      ++found;
    } else if (c > 0 && !same_company && text::Val(what) == c) {
      same_company = true;
      found += 2;
    }
  }
  return std::min(found, 3);
}

int64_t Round(double v) { return ToInt64(v); }

// The block a weak seller (CCC or worse) offers.
int64_t WeakSellerBlock(GameState& g, int32_t r, int64_t p) {
  if (r == 1 && 10 * g.rng.Rnd() > 1) return 0;
  int64_t q = Round(static_cast<double>(p) * (0.2 + 0.3 * g.rng.Rnd()));
  if (p < 40) q = p;
  if (p >= 40 && q < 20) q = 20;
  return q;
}

// A bank or insurer rated B or BB sells part of a holding unless the stock
// is rated well.
int64_t LenderBlock(GameState& g, int32_t r, int64_t p) {
  const double w = 10 + static_cast<double>(g.rng.Range(1, 40));
  if (r == 1 && 5 * g.rng.Rnd() > 1) return 0;
  if (r == 2 && 3 * g.rng.Rnd() > 1) return 0;
  int64_t q = Round(static_cast<double>(p) * w / 100);
  if (p < 40 && r > 1) q = Round(0.6 * static_cast<double>(p));
  if (p < 30) q = p;
  if (p >= 30 && q < 20) q = 20;
  return q;
}

// A sound company sells only stocks rated Sell or Strong Sell, keeping an
// 80 % holding whole and never leaving itself between 75 and 80 %.
int64_t SoundSellerBlock(GameState& g, int32_t s, int32_t r, int64_t p) {
  if (g.IndNum(s) == kHoldingIndustry || r <= 3) return 0;
  if (p > 80) return p - 80;
  if (p > 20 && p < 75) return Round(0.2 * static_cast<double>(p - 20) + 20);
  if (p <= 20) return p;
  return 0;
}

std::optional<OfferTerms> StockBlock(GameState& g, int32_t s) {
  const int32_t k = static_cast<int32_t>(g.rng.Range(1, g.HoldCorp(0, s)));
  const int32_t c = g.HoldCorp(k, s);
  const int64_t p = g.HoldShares(k, s);
  if (c == 0 || p == 0 || g.IndNum(c) == kFundIndustry) return std::nullopt;
  if (p >= 80 && g.EarnYTD(c) >= 0 && g.TaxLossCarry(s) < -200) return std::nullopt;
  if (FindOwnOffers(g, s, c) > 1) return std::nullopt;
  const int32_t r = StockRatingLine(g, c);
  const int32_t rating = g.CredRating(s);
  const bool lender = g.IndNum(s) < 3;
  int64_t q = 0;
  if (rating < kRatingB)
    q = WeakSellerBlock(g, r, p);
  else if (lender && rating < kLenderSafeRating)
    q = LenderBlock(g, r, p);
  else if (!lender)
    q = SoundSellerBlock(g, s, r, p);
  if (q <= 0) return std::nullopt;
  return OfferTerms{s, c, q};
}

std::optional<OfferTerms> BusinessSlice(GameState& g, int32_t s, int32_t n) {
  const int32_t i = g.IndNum(s);
  if (i < 3 || i > kUtilityIndustry) return std::nullopt;
  if (!(5 * g.rng.Rnd() > g.MgmtQuality(s))) return std::nullopt;
  if (n > 30 * g.rng.Rnd()) return std::nullopt;
  if (FindOwnOffers(g, s, 0) >= 1) return std::nullopt;
  if (g.IndCapacity(i) < -2 && n > 10) return std::nullopt;
  double h = 0;
  if (g.CredRating(s) > kCCC) {
    if (!(2 * g.rng.Rnd() > 1)) return std::nullopt;
    h = static_cast<double>(Round(10 + 10 * g.rng.Rnd()));
  } else {
    h = static_cast<double>(Round(20 + 10 * g.rng.Rnd()));
  }
  const int64_t a = Round(h / 100 * g.WorkingCapital(s));
  if (a < 10) return std::nullopt;
  return OfferTerms{s, 0, a};
}

// The offer stays up for the rest of this quarter, or also the next one.
void SetExpiry(GameState& g, OfferTerms& o) {
  int32_t e = g.Quarter + 1;
  if (g.COCNT > 500 || g.Seed % 2 != 0) ++e;
  int32_t y = g.Year;
  if (e > 4) {
    e -= 4;
    ++y;
  }
  o.quarter = e;
  o.year = y;
}

}  // namespace

void MakeOffer(GameState& g) {
  const int32_t s = g.COCNT;
  if (!IsCorp(s)) return;
  const int32_t n = OffersCount(g);
  if (n > kMaxPostingBoard) return;
  bool stock = g.HoldCorp(0, s) > 0 && 5 * g.rng.Rnd() > 1;
  if (stock && s > kLastBank && g.HoldCorp(0, s) < 3 && 3 * g.rng.Rnd() < 2) stock = false;
  auto offer = stock ? StockBlock(g, s) : BusinessSlice(g, s, n);
  if (!offer) return;
  SetExpiry(g, *offer);
  OffersUpdate(g, OfferRecordText(*offer), 0);
}

}  // namespace tess
