// A corporation sells stock it holds back into the market one point at a
// time, each point pushing the price down to a floor; the random mode finds
// an overvalued company and a holder short of cash to sell it.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/ownership.h"
#include "engine/finance/corporate.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Sells a corporation's stake point by point, either as asked or as picked at random. SellOff
// reads the seller and the points from PassVal1 and PassVal2, which the caller must fill first; a
// company of 0 leaves the choice to RandomPick. One StakeSale travels through Run, which sells,
// moves the seed and the price premium, announces, and only then updates control. Cash, cost,
// holding and market value change with each point, so the headline reports a sale already booked.
constexpr int32_t kSaleDraws = 31;
constexpr int32_t kJapan = 26;
constexpr int32_t kKorea = 27;
constexpr int32_t kFirstCompanySlot = 131;
constexpr int32_t kSeedWrap = 32000;

struct StakeSale {
  int32_t company = 0;
  int32_t seller = 0;
  int64_t n = 0;        // points still to sell
  int64_t N = 0;        // points asked
  int64_t held = 0;     // the stake noted in the random mode
  double proceeds = 0;
  bool whole = false;   // the whole holding went
};

// PriceMode has to be 4 before StockPrice runs, and the market value must then exceed PriceAux.
// Field 3 of the summary must also top projected earnings; a record of 20 characters or fewer
// fails.
bool Overvalued(GameState& g, int32_t e) {
  if (g.ST(e) != 1) return false;
  g.PriceMode = 4;
  StockPrice(g, e);
  if (g.MktValue(e) <= g.PriceAux) return false;
  const std::string& record = g.CorpSummary(e);
  return record.size() > 20 && text::Val(text::ParseField(record, "|", 3)) > g.ProjEarn(e);
}

// The first holder of the company short of cash; banks and insurers sell
// only in one quarter of the year.
bool HolderQualifies(GameState& g, int32_t i) {
  if (i < kFirstCompanySlot && g.Quarter != g.Year % 5) return false;
  // TotalAssets is shared state, so it is worked out for this holder before the cash test: with
  // assets of 1000, cash up to 150 qualifies.
  CorpInfoItems(g, i);
  return g.Cash(i) <= 0.15 * g.TotalAssets;
}

void FindSeller(GameState& g, StakeSale& s) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    if (g.ST(i) != 1 || g.IndNum(i) == kFundIndustry) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (view.HoldCorp(k, i) != s.company || view.HoldShares(k, i) < 0) continue;
      s.held = view.HoldShares(k, i);
      // A holder that fails is left for the next entity; held may keep its stake, but seller stays
      // 0 and RandomPick gives up.
      if (!HolderQualifies(g, i)) break;
      s.seller = i;
      return;
    }
  }
}

// Bars random sales only; a sale asked for by number is not tested.
bool SameHomeMarket(GameState& g, int32_t a, int32_t b) {
  const int32_t ca = g.Country(a), cb = g.Country(b);
  return ca == cb && (ca == kJapan || ca == kKorea);
}

bool RandomPick(GameState& g, StakeSale& s) {
  for (int32_t d = 1; d <= kSaleDraws && s.company == 0; ++d) {
    const auto e = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
    if (Overvalued(g, e)) s.company = e;
  }
  if (s.company == 0) return false;
  FindSeller(g, s);
  if (s.seller == 0 || s.seller == s.company || SameHomeMarket(g, s.seller, s.company)) return false;
  s.n = ToInt64(5 + 25 * g.rng.Rnd());
  // A small stake goes whole: 8 held with 6 drawn sells 8, 12 held with 20 drawn sells 12, but 40
  // held with 20 drawn sells 20.
  if (s.held < 10 || s.held < s.n) s.n = s.held;
  return true;
}

void SellPoint(GameState& g, StakeSale& s, int32_t k, double floor) {
  const int32_t S = s.seller, X = s.company;
  int64_t& stake = g.HoldShares(k, S);
  long double& cost = g.HoldCost(k, S);
  // The average cost leaves with the point: 40 points costing 200 give up 5, leaving 39 at 195.
  const long double c = stake > 0 ? cost / static_cast<long double>(stake) : 0;
  cost -= c;
  --stake;
  // Tested on the reduced stake and cost, since the excess loss comes back only once the holding
  // is below 80.
  if (stake < 80 && cost < 0) RecaptureExcessLoss(g, X, S);
  // The point is paid at the value after its own drop. A floor of 0.9 of the opening value is
  // reached at the 14th point, one of 0.8 at the 28th.
  g.MktValue(X) = std::max(0.992 * g.MktValue(X), floor);
  ChartsInsert(g, X);
  const double price = g.MktValue(X);
  g.Cash(S) += price;
  s.proceeds += price;
  if (S <= g.NumPlayers)
    g.CapGains(S) += price - c;
  else
    g.XORD(S) = ToInt64(static_cast<double>(g.XORD(S)) + price - static_cast<double>(c));
  --s.n;
  if (stake == 0) {
    g.HoldCorp(k, S) = 0;
    // Emptying the slot ends the sale even with points still asked for.
    s.n = 0;
    s.whole = true;
  }
}

void SellPoints(GameState& g, StakeSale& s) {
  // Drawn once, from the value before the first point, so the whole sale shares one floor.
  const double floor = (0.8 + 0.1 * g.rng.Rnd()) * g.MktValue(s.company);
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, s.seller) != s.company) continue;
    // Only what is held can be sold.
    while (s.n > 0 && g.HoldShares(k, s.seller) > 0) SellPoint(g, s, k, floor);
  }
}

std::string Verb(GameState& g, const StakeSale& s) {
  std::string v = " dumps" + text::Str(s.N) + "% of the stock of ";
  if (g.Seed % 5 == 1) v = " sells shares of ";
  if (g.Seed % 5 == 2) v = " unloads shares of ";
  // Overrides the wordings above. Only the first of them holds a percent sign, by which
  // SaleHeadline chooses between proceeds and points for the tail.
  if (s.whole) v = g.Seed % 3 == 1 ? " sells its position in " : " sells its holdings of ";
  return v;
}

std::string SaleHeadline(GameState& g, const StakeSale& s) {
  const int32_t S = s.seller, X = s.company;
  const std::string v = Verb(g, s);
  const std::string tail = v.find('%') != std::string::npos
                               ? " for " + text::Trim(g.CurrencySym) +
                                     text::Trim(text::Using("###############,", s.proceeds)) + " " + g.UnitLetter + "."
                               : " (" + text::Trim(text::Str(s.N)) + "%).";
  std::string h = g.Sym(S) + v + g.Sym(X) + " on open market" + tail;
  if (g.Sym(S).size() > 10) h = text::Replace(h, " on open market", "");
  const std::string x = g.CorpName(X) + " (" + g.Sym(X) + ").";
  // Each case from here on replaces the headline built so far. Two separate draws give "seen" 1/3
  // of the time, "noted" 2/9 and "detected" 4/9.
  if (g.Seed % 4 == 1) {
    h = "Heavy selling detected in shares of " + x;
    if (3 * g.rng.Rnd() > 2)
      h = text::Replace(h, "detected", "seen");
    else if (3 * g.rng.Rnd() < 1)
      h = text::Replace(h, "detected", "noted");
  }
  if (S >= kFirstCorp && S <= kLastInsurer && g.Seed % 7 > 4) h = "Institution sells off stock of " + x;
  if (S > 1580 && g.IndNum(S) == kFundIndustry && g.Seed % 7 == 3) {
    h = g.Sym(S) + " reports sale of shares in " + x;
    ++g.Seed;
  }
  return h;
}

// Sales in a row are not all reported, unless the player in turn holds the
// seller or the company.
bool Suppressed(GameState& g, const StakeSale& s, const std::string& h) {
  // Comes before the player's exemption, so a matching opening is dropped even for stock the
  // player holds.
  if (text::Left(h, 10) == text::Left(g.Headlines(60), 10)) return true;
  if (HoldingSlot(g, g.PLAYER, s.seller) != 0 || HoldingSlot(g, g.PLAYER, s.company) != 0) return false;
  if (h.find("s shares") != std::string::npos && HeadlineListed(g, "s shares") > 0) return true;
  return h.rfind("Heavy", 0) == 0 && HeadlineListed(g, "Heavy sell") > 0;
}

void Announce(GameState& g, const StakeSale& s) {
  // A headline still waiting is filed first, as the new one would overwrite it.
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  const std::string h = SaleHeadline(g, s);
  if (Suppressed(g, s, h)) return;
  g.Headline = h;
  AddNews(g, 0, 0);
}

void Run(GameState& g, StakeSale& s) {
  if (s.company == 0 && !RandomPick(g, s)) return;
  if (s.n < 1 || s.seller < 1 || s.seller > kMaxEntity) return;
  // SellPoints counts n down, so the points asked are kept for the premium and the headline.
  s.N = s.n;
  SellPoints(g, s);
  // Moved before Announce, whose wording depends on it.
  ++g.Seed;
  if (g.Seed > kSeedWrap) g.Seed = ToInt32(1000 * g.rng.Rnd());
  const int32_t X = s.company;
  // A sale of 20 points takes 10 off the premium; a single point takes a full 1, not 0.5.
  g.PricePremium(X) = s.N == 1 ? g.PricePremium(X) - 1 : ToInt32(g.PricePremium(X) - 0.5 * static_cast<double>(s.N));
  Announce(g, s);
  UpdateControl(g, X);
}

}  // namespace

// Returns a company drawn at random even when no sale followed, so a nonzero result does not prove
// one.
int32_t SellOff(GameState& g, int32_t company) {
  StakeSale s{.company = company};
  g.PassVal3 = 0;
  if (company != 0) {
    s.seller = ToInt32(g.PassVal1);
    s.n = ToInt64(g.PassVal2);
    g.PassVal1 = g.PassVal2 = 0;
  }
  Trap(g, "SellOff", [&] { Run(g, s); },
       [&] { return "  Corp # " + text::Str(s.company) + " Seller=" + text::Str(s.seller); });
  return s.company;
}

void SellStake(GameState& g, int32_t seller, int32_t company) {
  const int32_t k = FindHoldingSlot(g, seller, company);
  // The slot found may not hold this company, and then the stake counts as 0.
  const int64_t s = k > 0 && g.HoldCorp(k, seller) == company ? g.HoldShares(k, seller) : 0;
  const bool fund = g.IndNum(seller) == kFundIndustry;
  if (s == 100 && (g.Difficulty == 2 || g.Difficulty == 3) && !fund) {
    Divest(g, company, seller, 4);
    return;
  }
  // Cash must exceed ten times the stake's value: 30 points at 2 need more than 600.
  if (s <= 0 || g.Cash(seller) <= 10 * static_cast<double>(s) * g.MktValue(company)) return;
  g.PassVal1 = seller;
  g.PassVal2 = static_cast<double>(s > 50 && !fund ? g.rng.Range(20, 40) : s);
  g.PassVal3 = 2;
  SellOff(g, company);
}

}  // namespace tess
