// An issuer retires its bonds early: it calls a share of the issue from
// every holder at the call price, or buys bonds back in the market.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_services.h"
#include "market/bond_prices.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bonds.h"

namespace tess {
namespace {

// The holders whose bond tables the calls pay: players, banks, insurers and
// the funds at the end of the range.
template <typename Visit>
void ForEachBondHolder(Visit visit) {
  for (int32_t h = 1; h <= kMaxEntity; h = h == kLastInsurer ? 1582 : h + 1) visit(h);
}

struct Call {
  int32_t n = 0;
  double p = 0;            // percent of the issue called (see PercentText)
  double f = 0;            // the same as a fraction
  int64_t face = 0;        // face called, millions
  int32_t price = 0;       // call price, percent of par
  double cost = 0;
  int32_t due = 0;
  double coupon = 0;
};

// A convertible whose stock is worth more than the call price is converted
// by its holders, so the issuer does not call it. Without a conversion
// value or shares the issue is not protected.
bool ConversionProtects(GameState& g, const Call& c) {
  const std::string& bcoup = g.BCOUP(c.n);
  if (text::Instr(bcoup, "cv") == 0) return false;
  const double value = text::Val(text::ParseField(bcoup, "|", 2));
  const double shares = g.Shares(c.n);
  if (value <= 0 || shares <= 0) return false;
  const double share_price = g.MktValue(c.n) / shares;
  const double ratio = 1000 / (value / shares);
  return c.price < share_price * ratio * 0.1;
}

void Borrow(GameState& g, int32_t n, double amount, int32_t lender) {
  g.Cash(n) += amount;
  g.Loan(n) += amount;
  if (lender >= kFirstCorp) g.Cash(lender) -= amount;
}

// A small holding that a partial call would leave as a stub is paid whole.
bool PaidWhole(const Call& c, int64_t face) {
  if (c.f >= 1) return true;
  return face == 1 || (face == 2 && c.f > 0.5) || (face == 3 && c.f > 0.6667);
}

// The percentage as the headlines print it: a single-precision figure, so at
// most seven significant digits (" 31.56614", not " 31.5661353910158").
std::string PercentText(const Call& c) { return text::Str(static_cast<float>(c.p)); }

void PayHolder(GameState& g, const Call& c, int32_t h, int32_t k) {
  const int64_t face = g.BondHoldFace(k, h);
  const double held = static_cast<double>(face);
  const bool whole = PaidWhole(c, face);
  double payment = c.price / 100.0 * (whole ? held : c.f * held);
  const bool player = h < kFirstCorp;
  if (player) payment *= 1000;
  g.Cash(h) += payment;
  const double accrued = player ? BondAccruedInterest(g, static_cast<int64_t>(text::RoundHalfEven(c.f * held)), c.n)
                                : held * 0.00125 * c.f * c.coupon;
  g.PL(h) += accrued;
  g.Cash(h) += accrued;
  double gain = 0;
  if (c.p == 100 || whole) {
    gain = payment - static_cast<double>(g.BondHoldCost(k, h));
    EmptyBondSlot(g, h, k);
  } else {
    const long double part = c.p / 100.0L * g.BondHoldCost(k, h);
    g.BondHoldCost(k, h) -= part;
    gain = payment - static_cast<double>(part);
    g.BondHoldFace(k, h) = static_cast<int64_t>(text::RoundHalfEven(held - held * c.f));
  }
  if (player && h <= g.NumPlayers) {
    g.CapGains(h) += gain;
    g.Headline = g.Sym(c.n) + " calls" + PercentText(c) + "% of bonds held by " + g.CorpName(h) + " at" +
                 text::Str(c.price) + ".";
    AddNews(g, 0, 0);
  } else {
    g.XORD(h) += static_cast<int64_t>(text::RoundHalfEven(gain));
  }
}

void PayHolders(GameState& g, const Call& c) {
  ForEachBondHolder([&](int32_t h) {
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.BondHoldIssuer(k, h) == c.n) PayHolder(g, c, h, k);
  });
}

void AnnounceCall(GameState& g, const Call& c) {
  const std::string part = c.p == 100 ? " all" : PercentText(c) + "%";
  g.Headline = g.Sym(c.n) + " calls" + part + " of its " + CouponText(g.BCOUP(c.n)) + "% bonds due " +
               text::Trim(text::Str(c.due)) + ", at a price of" + text::Str(c.price) + ".";
  if (HeadlineListed(g, "at a price of 10") == 0) {
    AddNews(g, 0, 0);
  } else {
    g.Headline.clear();
  }
}

// The current player still holds some of the called bonds.
void NoticeToPlayer(GameState& g, const Call& c) {
  const int32_t k = FindBondSlot(g, g.PLAYER, c.n);
  if (k == 0 || g.BondHoldIssuer(k, g.PLAYER) != c.n) return;
  platform::MessageBoxSpec box;
  box.caption = "BOND REDEMPTION NOTICE";
  box.text = "PUBLIC NOTICE OF BOND REDEMPTION:\n\n" + g.CorpName(c.n) + " has redeemed " + text::Trim(g.CurrencySym) +
             text::Trim(text::Using("###########,", static_cast<double>(c.face))) + " " + g.MillionWord +
             "illion (face amount) of its bonds at a call price of" + text::Str(c.price) +
             "% of par value, plus accrued interest.";
  g.ui().MessageBox(box);
}

void ChargeIssuer(GameState& g, const Call& c) {
  const int32_t n = c.n;
  const double face = static_cast<double>(c.face);
  g.Cash(n) -= c.cost;
  g.JBOS(n) -= static_cast<int32_t>(c.face);
  g.PL(n) -= c.cost - face;
  const double accrued = face * 0.00125 * c.coupon;
  g.PL(n) -= accrued;
  g.Cash(n) -= accrued;
  if (c.p == 100) {
    ClearIssue(g, n);
    return;
  }
  CorpInfoItems(g, n);
  while (g.BondFaceTotal < 0) {
    ++g.JBOS(n);
    ++g.BondFaceTotal;
  }
}

void CallBonds(GameState& g, int32_t n, double p) {
  Call c{.n = n, .p = p, .f = p / 100};
  c.face = static_cast<int64_t>(text::RoundHalfEven(c.f * g.JBOS(n)));
  const BondTerms terms = ReadBondTerms(g.BCOUP(n));
  c.due = terms.maturity;
  c.coupon = terms.coupon;
  const int32_t years = c.due - g.Year;
  if (years > 9) return;
  c.price = BondCallPrice(years);
  c.cost = c.price / 100.0 * static_cast<double>(c.face);
  CorpInfoItems(g, n);
  if (g.BorrowPower < c.cost || ConversionProtects(g, c)) return;
  if (c.cost > g.Cash(n)) Borrow(g, n, c.cost - g.Cash(n), n >= kFirstCorp ? g.BA(n) : 0);
  PayHolders(g, c);
  AnnounceCall(g, c);
  NoticeToPlayer(g, c);
  ChargeIssuer(g, c);
}

// ---- Buy-backs ----

// A player still in the game holds bonds of n.
bool PlayerHolds(GameState& g, int32_t n) {
  for (int32_t p = 1; p <= std::min(g.NumPlayers, kMaxPlayers); ++p) {
    if (g.PlayerStatus(p) == "...OUT...") continue;
    const int32_t k = FindBondSlot(g, p, n);
    if (k > 0 && g.BondHoldIssuer(k, p) == n) return true;
  }
  return false;
}

// How much of the public float n buys back; 0 for none.
int64_t BuyBackAmount(GameState& g, int32_t n, int64_t floating) {
  const double limit = 100.0 * g.ExchRate;
  int64_t amount = 0;
  if (static_cast<double>(floating) > limit) {
    amount = static_cast<int64_t>(text::RoundHalfEven(g.JBOS(n) * (0.06 + 0.14 * g.rng.Rnd())));
    amount = std::min(amount, floating);
  } else if (static_cast<double>(floating) < limit && g.BorrowPower > static_cast<double>(floating)) {
    amount = floating;
  }
  if (amount == floating && PlayerHolds(g, n)) return 0;
  return amount;
}

// Bonds that trade near par, or long bonds most of the time, are left alone.
bool PriceTooHigh(GameState& g, int32_t n) {
  const double price = static_cast<double>(g.BondPrice(n));
  if (price > 60 + 10 * g.rng.Rnd() && ReadBondTerms(g.BCOUP(n)).maturity - g.Year > 6 && 10 * g.rng.Rnd() > 1)
    return true;
  return price > 85 + 10 * g.rng.Rnd();
}

void AnnounceBuyBack(GameState& g, int32_t n, int64_t amount, double gain) {
  if (!(g.Seed % 20 == 3 || gain > 250 + 100 * g.rng.Rnd()) || std::abs(gain) < 10) return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  const std::string verb = g.Seed % 3 == 1 ? " retires " : " buys back ";
  const std::string sym = text::Trim(g.CurrencySym);
  g.Headline = g.Sym(n) + verb + sym + text::Trim(text::Str(amount)) + " " + g.UnitLetter + ". of its " +
               CouponText(g.BCOUP(n)) + "%" + " bonds at " + (gain < 0 ? "loss" : "gain") + " of " + sym +
               text::Trim(text::Str(std::abs(gain))) + " " + g.UnitLetter + "." + g.CurrencyUnit + "...";
  if (g.Seed % 5 >= 2) AddNews(g, 0, 0);
}

void BuyBack(GameState& g, int32_t n, bool weak_test) {
  if (n < kFirstCorp || g.ST(n) != 1 || g.JBOS(n) < 10) return;
  CorpInfoItems(g, n);
  if (g.BorrowPower <= 0) return;
  const int64_t floating = TradableBonds(g, n) / 1000;
  if (floating <= 0) return;
  if (weak_test && g.CredRating(n) < 5 && n > kLastBank && g.Loan(n) > 100.0 * g.ExchRate) return;
  if (PriceTooHigh(g, n)) return;
  const int64_t amount = BuyBackAmount(g, n, floating);
  if (amount <= 0) return;
  const double cost = (static_cast<double>(g.BondPrice(n)) + 2) / 100 * static_cast<double>(amount);
  if ((cost < 2 && g.JBOS(n) > 5) || g.BorrowPower + 0.5 < cost) return;
  if (cost > g.Cash(n)) {
    if (g.IndNum(n) == kBankIndustry) return;
    const double shortfall = cost - g.Cash(n);
    Borrow(g, n, shortfall, g.CurLender);
    g.PassVal1 = shortfall;
  }
  g.Cash(n) -= cost;
  g.BondPrice(n) += 3;
  g.JBOS(n) -= static_cast<int32_t>(amount);
  g.PassVal2 = static_cast<double>(amount);
  const double gain = text::RoundHalfEven(static_cast<double>(amount) - cost);
  g.PassVal3 = gain;
  g.XORD(n) += static_cast<int64_t>(gain);
  AnnounceBuyBack(g, n, amount, gain);
}

}  // namespace

int32_t BondCallPrice(int32_t years_left) {
  if (years_left == 0 || years_left == 1) return 100;
  if (years_left >= 2 && years_left <= 5) return 99 + years_left;
  return 105;
}

void BondCall(GameState& g, int32_t company) {
  const double p = g.PassVal1;
  g.PassVal1 = g.PassVal2 = 0;
  Trap(g, "BondCall", [&] { CallBonds(g, company, p); }, {}, [&] { return company; });
}

void BondBuyBack(GameState& g, int32_t issuer) {
  const bool weak_test = g.PassVal3 != -1;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  Trap(
      g, "BondBuyBack", [&] { BuyBack(g, issuer, weak_test); },
      [&] { return "  CoCount # " + text::Str(g.COCNT); }, [] { return 0; });
}

}  // namespace tess
