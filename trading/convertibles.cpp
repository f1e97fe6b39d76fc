#include "trading/convertibles.h"

#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "engine/deals/ownership.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/options/option_record.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

// The terms of one conversion, worked out once for every holder.
struct Conversion {
  int32_t c = 0;
  int32_t mode = 0;
  double price = 0;            // per share
  double shares_per_bond = 0;  // of 1,000 face
  double bond_value = 0;       // conversion value of one bond, % of par
  bool no_public = false;      // the public holds none of the stock
};

bool IsConvertible(GameState& g, int32_t c) { return text::Instr(g.BCOUP(c), "cv") > 0; }

double ConversionValue(GameState& g, int32_t c) { return text::Val(text::ParseField(g.BCOUP(c), "|", 2)); }

// The issue is redeemed for cash; 1 when nothing of it is left.
int32_t CallForCash(GameState& g, int32_t c) {
  g.PassVal1 = 100;
  BondCall(g, c);
  return g.JBOS(c) == 0 ? 1 : 0;
}

void PostPending(GameState& g, int32_t first, int32_t second) {
  if (!g.Headline.empty()) AddNews(g, first, second);
}

// The slot of `holder`'s bond table that holds c's bonds; 0 when none.
int32_t BondSlotOf(GameState& g, int32_t holder, int32_t c) {
  const int32_t s = FindBondSlot(g, holder, c);
  return s > 0 && g.BondHoldIssuer(s, holder) == c && g.BondHoldFace(s, holder) != 0 ? s : 0;
}

// The stock slot that can take the player's new shares; 0 when the shares
// cannot be delivered (a short position, no public float, or past 5 %).
int32_t DeliverySlot(GameState& g, const Conversion& v, int32_t k, double new_shares) {
  int32_t t = FindHoldingSlot(g, k, v.c);
  if (t > 0 && (g.HoldShares(t, k) < 0 || v.no_public)) t = 0;
  if (t == 0) return 0;
  const double whole = text::Int(new_shares);
  if (static_cast<double>(g.HoldShares(t, k)) + whole <= g.Shares(v.c) * 5000000) return t;
  PostPending(g, 0, 0);
  g.Headline = g.CorpName(k) + " conversion of " + g.Sym(v.c) + " bonds to stock blocked by S.E.C.";
  AddNews(g, k, v.c);
  return 0;
}

void ConvertPlayer(GameState& g, const Conversion& v, int32_t k, int32_t s) {
  const double new_shares = v.shares_per_bond * static_cast<double>(g.BondHoldFace(s, k));
  const double whole = text::Int(new_shares);
  const double frac = new_shares - whole;
  const long double cost = g.BondHoldCost(s, k);
  const int32_t t = DeliverySlot(g, v, k, new_shares);
  if (t == 0) {
    const double amount = v.price * new_shares;
    g.Cash(k) += amount;
    g.CapGains(k) += amount - cost;
    g.Headline = g.CorpName(k) + " cashed out of " + g.Sym(v.c) + " convertible bonds";
  } else {
    if (frac > 0) {
      g.Cash(k) += v.price * frac;
      g.CapGains(k) += v.price * frac;
    }
    if (g.HoldCorp(t, k) != v.c) {
      g.HoldCorp(t, k) = static_cast<int16_t>(v.c);
      g.HoldCorp(0, k) += 1;
    }
    g.HoldShares(t, k) += static_cast<int64_t>(whole);
    g.HoldCost(t, k) += cost;
    g.Headline = v.mode == 1
                     ? g.CorpName(k) + " exchanges " + g.Sym(v.c) + " convertible bonds for company's stock"
                     : g.CorpName(k) + " receives stock, as " + g.Sym(v.c) + " calls its convertible bonds";
  }
  EmptyBondSlot(g, k, s);
  if (k == g.PLAYER) AddNews(g, k, v.c);
}

void ConvertPlayers(GameState& g, const Conversion& v) {
  for (int32_t k = 1; k <= std::min(g.NumPlayers, kMaxPlayers); ++k) {
    if (g.PlayerStatus(k) == "...OUT...") continue;
    if (const int32_t s = BondSlotOf(g, k, v.c)) ConvertPlayer(g, v, k, s);
  }
  if (g.Headline.empty() && g.Seed % 5 == 4)
    g.Headline = "Entire " + g.Sym(v.c) + " bond issue converted into " + g.CorpName(v.c) + " stock";
  PostPending(g, v.c, 0);
}

// Banks, insurers and the bond funds take cash at the conversion value.
void PayInstitutions(GameState& g, const Conversion& v) {
  auto pay = [&](int32_t e) {
    if (g.ST(e) != 1) return;
    const int32_t s = BondSlotOf(g, e, v.c);
    if (s == 0) return;
    const double amount = 0.01_sgl * v.bond_value * static_cast<double>(g.BondHoldFace(s, e));
    g.Cash(e) += amount;
    g.XORD(e) += ToInt64(amount - static_cast<double>(g.BondHoldCost(s, e)));
    EmptyBondSlot(g, e, s);
  };
  for (int32_t e = kFirstCorp; e <= kLastInsurer; ++e) pay(e);
  for (int32_t e = kLastCompany + 3; e <= kLastCompany + 5; ++e) pay(e);
}

// The new shares of the converted issue; returns the dilution.
double IssueShares(GameState& g, const Conversion& v) {
  const double added = text::RoundHalfEven(v.shares_per_bond * g.JBOS(v.c) * 1000.0);
  const double outstanding = text::RoundHalfEven(100000000.0 * g.Shares(v.c));
  const double dilution = Div(added, outstanding);
  AdjIndexDivisor(g, v.c, ToInt32(100 * dilution));
  g.Shares(v.c) *= 1 + dilution;
  g.JBOS(v.c) = 0;
  g.BCOUP(v.c).clear();
  g.BondPrice(v.c) = 0;
  return dilution;
}

// Corporate stakes (whole percents) shrink with the new shares, to no less
// than 1. Rounded, they never grow; but the new shares went to players,
// whose part of the company grew, so the stakes are trimmed to what the
// players' shares leave.
void DiluteStakes(GameState& g, int32_t c, double dilution) {
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1) continue;
    const int32_t t = HoldingSlot(g, e, c);
    if (t <= 0) continue;
    const int64_t pct = ToInt64(static_cast<double>(g.HoldShares(t, e)) / (1 + dilution));
    g.HoldShares(t, e) = pct == 0 ? 1 : pct;
  }
  if (PlayersShares(g, c, 2) > 0) BalanceOwnership(g, c, 0);
}

// Steps of RedeemCV after the entry checks; `result` is what it returns.
void Redeem(GameState& g, int32_t c, int32_t mode, int32_t& result) {
  if (g.JBOS(c) == 0 || g.ST(c) != 1) return;
  if (!IsConvertible(g, c)) {
    if (mode != 1) result = CallForCash(g, c);
    return;
  }
  CorpInfoItems(g, c);
  Conversion v{c, mode};
  v.price = Div(g.MktValue(c), g.Shares(c));
  const double cv = ConversionValue(g, c);
  if (mode == 1 && g.MktValue(c) <= cv) return;
  v.shares_per_bond = Div(1000, Div(cv, g.Shares(c)));
  v.bond_value = v.price * v.shares_per_bond * 0.1_sgl;
  const int32_t years_left = static_cast<int32_t>(text::Val(text::Left(g.BCOUP(c), 4))) - g.Year;
  const double benchmark = mode == 1 ? 100 : BondCallPrice(years_left);
  if (v.bond_value <= benchmark) {
    if (mode != 1) result = CallForCash(g, c);
    return;
  }
  PostPending(g, 0, 0);
  CorpControl(g, c);
  v.no_public = g.PublicPct == 0;
  ConvertPlayers(g, v);
  PayInstitutions(g, v);
  DiluteStakes(g, c, IssueShares(g, v));
  result = 1;
}

// ---- AdjustCVTerms ----

void RewriteConversionValue(GameState& g, int32_t c, double amount, int32_t pct_change) {
  double cv = ConversionValue(g, c);
  cv = pct_change == 0 ? cv - 0.01_sgl * amount : cv * 0.01_sgl * (100 + pct_change);
  cv = std::max(cv, 0.05_sgl);
  const std::string& old = g.BCOUP(c);
  g.BCOUP(c) = text::Left(old, 4) + "cv|" + text::Trim(text::Using("* ###.00", cv)) + "|@" + text::Right(old, 5);
}

// Players' option strikes on c fall by the payout per share.
void LowerStrikes(GameState& g, int32_t c, double amount) {
  const double per_share = Div(0.01_sgl * amount, g.Shares(c));
  const long count = static_cast<long>(text::Val(g.OptionLedger(0)));
  for (long r = 1; r <= std::min<long>(count, g.OptionLedger.Hi()); ++r) {
    std::string& rec = g.OptionLedger(r);
    if (rec.empty() || text::Val(text::ParseField(rec, "|", 1)) != c) continue;
    if (!IsPlayer(static_cast<int32_t>(text::Val(text::ParseField(rec, "|", 3))))) continue;
    // Strikes are single-precision prices.
    const auto strike = static_cast<float>(std::max(text::Val(text::ParseField(rec, "|", 5)) - per_share, 0.05_sgl));
    rec = WithFieldTexts(rec, kOptionFields, {{5, text::Trim(text::Str(strike))}});
  }
}

// A stock issue (amount > 0) or buy-back (< 0) joins the quarter's net new
// stock while it runs the same way; a change of direction starts it anew.
void CollectNetNewStock(GameState& g, int32_t c, double amount) {
  int64_t& net = g.SummaryAux2(c);
  const bool same_way = (net >= 0 && amount > 0) || (net <= 0 && amount < 0);
  net = same_way ? net + ToInt64(amount) : ToInt64(amount);
}

}  // namespace

int32_t RedeemCV(GameState& g, int32_t company, int32_t mode) {
  int32_t result = 0;
  Trap(g, "RedeemCV", [&] { Redeem(g, company, mode, result); }, {}, [company] { return company; });
  return result;
}

void AdjustCVTerms(GameState& g, int32_t company, double amount, int32_t pct_change) {
  Trap(
      g, "AdjustCVTerms",
      [&] {
        if (g.JBOS(company) > 0 && IsConvertible(g, company))
          RewriteConversionValue(g, company, amount, pct_change);
        if (pct_change == 0)
          LowerStrikes(g, company, amount);
        else
          CollectNetNewStock(g, company, amount);
      },
      {}, [company] { return company; });
}

}  // namespace tess
