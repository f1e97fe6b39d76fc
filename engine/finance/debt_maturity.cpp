// Bonds that come due: a weak borrower's bank calls in its loan ahead of the
// bondholders, a "D" issuer defaults, a bankrupt issuer may leave the issue
// past due for a while, a sound one pays it off, and one that cannot pay
// sells assets or goes bankrupt first. Holders are paid face and book the
// rest of their discount or premium.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/quarter_blocks.h"
#include "market/holdings.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/convertibles.h"

namespace tess {
namespace {

constexpr int32_t kLastHolder = 1583;  // the last bond table the payoff visits

// The tick's copy of the issuer's rating letters, refreshed with each
// valuation.
struct Maturity {
  GameState& g;
  TickContext& t;
  int32_t n;
  std::string r;

  void Value() {
    CorpInfoItems(g, n);
    r = g.RatingText;
  }
  bool Filed() const { return t.BankruptcyReason == kReasonFiled; }
};

bool Due(GameState& g, int32_t n) {
  if (n < kFirstCorp || g.ST(n) != 1 || g.JBOS(n) <= 0) return false;
  return text::Val(text::Left(g.BCOUP(n), 4)) <= g.Year;
}

void PostPending(GameState& g) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

// Money moves from the borrower to its lender: the whole loan when the cash
// covers it, else all the cash.
void RepayLender(GameState& g, int32_t n, int32_t lender) {
  const bool whole = g.Loan(n) < g.Cash(n);
  const double amount = whole ? g.Loan(n) : g.Cash(n);
  g.Headline = g.Sym(lender) + (whole ? " calls in all" : " calls in part") + " of its loan to " + g.Sym(n) +
               " prior to bond payoff date";
  g.Cash(n) -= amount;
  g.Loan(n) -= amount;
  g.Cash(lender) += amount;
}

// A borrower rated C or worse, short of the cash for its bonds, repays its
// bank first.
void LoanCallIn(Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  if (g.CredRating(n) >= 3 || g.Cash(n) >= 0.75_sgl * g.JBOS(n) || g.Loan(n) <= 0 || g.IndNum(n) <= 2) return;
  PostPending(g);
  const int32_t lender = g.CurLender;
  if (g.Cash(n) > 10 && g.CredRating(n) > 0 && IsCorp(lender)) {
    RepayLender(g, n, lender);
    m.Value();
  }
  if (g.IndNum(n) == kHoldingIndustry && g.Loan(n) > 0.01_sgl && m.r == "C") m.r = "D";
  if (!g.Headline.empty()) AddNews(g, n, IsCorp(lender) ? lender : 0);
}

void FileBondDefault(Maturity& m) {
  m.g.PassVal1 = kReasonInsolvent;
  m.g.PassVal2 = 1;
  Bankruptcy(m.g, m.n);
  m.t.BankruptcyReason = kReasonFiled;
}

void TakeBuyBack(Maturity& m) {
  GameState& g = m.g;
  g.PassVal3 = -1;
  BondBuyBack(g, m.n);
  m.t.NewBorrowing += g.PassVal1;
  m.t.BondsRetired = g.PassVal2;
  m.t.BuyBackGain = g.PassVal3;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

// ---- Payoff ----

// Holder h is paid face for its first slot of the issue; the gain over what
// it paid is profit on a straight issue and a capital item otherwise.
void PayHolder(Maturity& m, int32_t h, int32_t k, bool convertible) {
  GameState& g = m.g;
  const bool player = IsPlayer(h);
  const long double face = static_cast<long double>(g.BondHoldFace(k, h)) * (player ? 1000 : 1);
  long double gain = face - g.BondHoldCost(k, h);
  if (player && g.Difficulty == 1) gain = 0;
  if (!convertible && gain > 0) {
    g.PL(h) += static_cast<double>(gain);
  } else if (player) {
    g.CapGains(h) += gain;
  } else {
    g.XORD(h) += ToInt64(static_cast<double>(gain));
  }
  g.Cash(h) += static_cast<double>(face);
  if (player && !m.Filed()) {
    PostPending(g);
    g.Headline = g.Sym(m.n) + " bonds held by " + g.CorpName(h) + " paid off in full at maturity";
    AddNews(g, m.n, h);
  }
  EmptyBondSlot(g, h, k);
}

void PayHolders(Maturity& m) {
  const bool convertible = text::Instr(m.g.BCOUP(m.n), "cv") > 0;
  for (int32_t h = 1; h <= kLastHolder; ++h) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (m.g.BondHoldIssuer(k, h) != m.n) continue;
      PayHolder(m, h, k, convertible);
      break;
    }
  }
}

void AnnouncePayoff(Maturity& m, int64_t face) {
  GameState& g = m.g;
  const std::string verb = g.COCNT % 2 == 1 ? "pays off " : "redeems ";
  std::string tail = "at par.";
  if (g.Seed % 3 == 1) tail = "at face value.";
  if (g.Seed % 3 == 2) tail = "in full.";
  if (m.Filed()) tail = "after write-down.";
  const double coupon = text::Val(text::Right(g.BCOUP(m.n), 5));
  PostPending(g);
  if (HeadlineListed(g, "of maturing") == 1) return;
  g.Headline = g.Sym(m.n) + " " + verb + text::Trim(g.CurrencySym) + text::Trim(text::Str(face)) + " " +
               g.UnitLetter + ". of maturing" + text::Str(coupon) + "% bonds " + tail;
  AddNews(g, m.n, 0);
}

void Payoff(Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  if (g.JBOS(n) == 0) return;
  const int64_t face = g.JBOS(n);
  BondInterestBlock(g, m.t);
  m.Value();
  if (RedeemCV(g, n, 1) == 1) return;
  g.Cash(n) -= g.JBOS(n);
  PayHolders(m);
  AnnouncePayoff(m, face);
  ClearIssue(g, n);
}

// ---- An issuer that cannot pay ----

// A bankrupt issuer early in the year dumps a stake and buys back what it
// can; without the cash for the rest the issue stays past due. True when
// the block ends here.
bool PastDue(Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  PostPending(g);
  const std::string past_due = g.Sym(n) + " fails to pay off its bonds, which are now past due.";
  g.Headline = past_due;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t held = g.HoldCorp(k, n);
    if (held == 0) continue;
    g.PassVal1 = n;
    g.PassVal2 = static_cast<double>(g.HoldShares(k, n));
    g.PassVal3 = 2;
    SellOff(g, held);
    m.t.StakesSold += text::Trim(text::Str(held)) + "^";
    break;
  }
  if (g.IndNum(n) >= 3 && g.IndNum(n) <= kUtilityIndustry) g.CashStep = n;
  TakeBuyBack(m);
  if (g.Cash(n) >= 1.04_sgl * g.JBOS(n)) {
    // Paid after all: the notice, unless a buy-back already told it, is dropped.
    if (g.Headline == past_due) g.Headline.clear();
    return false;
  }
  AddNews(g, n, 0);
  return true;
}

bool WorkCapBelow(GameState& g, int32_t n, double share) { return g.WorkingCapital(n) < share * g.TotalAssets; }

// The bonds can be refinanced when the company is no operating company, or
// small against its assets or its cash, or its lender is small beside them.
bool CanRefinance(const Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  const double bonds = g.JBOS(n), assets = g.TotalAssets;
  if (g.IndNum(n) < 3 || g.IndNum(n) > kUtilityIndustry) return true;
  if (WorkCapBelow(g, n, 0.5_sgl) && bonds < 0.5_sgl * assets) return true;
  if (bonds < 0.15_sgl * assets || bonds < 1.1_sgl * g.Cash(n)) return true;
  if (g.Loan(n) >= 0.1_sgl * bonds) return false;
  return (m.r == "B" && WorkCapBelow(g, n, 0.6_sgl)) || (m.r == "CCC" && WorkCapBelow(g, n, 0.5_sgl)) ||
         (m.r == "CC" && WorkCapBelow(g, n, 0.4_sgl)) || (m.r == "C" && WorkCapBelow(g, n, 0.3_sgl));
}

// A quarter of the public issue's market value is raised from working
// capital at a 10% loss, most business assets are sold, and bonds are bought
// back; a rating above "CC" afterwards lets the rest be refinanced.
bool ForcedSale(Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  if (g.BondPrice(n) > text::Currency(85)) g.BondPrice(n) = 75 + 9 * g.rng.Rnd();
  const double s = g.BondPrice(n).ToDouble() * 0.01_sgl * static_cast<double>(g.BondFaceTotal) * 0.25_sgl;
  if (s >= g.WorkingCapital(n)) return false;
  g.WorkingCapital(n) -= s;
  g.Cash(n) += 0.9_sgl * s;
  g.XORD(n) -= ToInt64(0.1_sgl * s);
  g.Cash(n) += 0.7_sgl * g.BusinessAssets(n);
  g.BusinessAssets(n) = 0.3_sgl * g.BusinessAssets(n);
  TakeBuyBack(m);
  m.Value();
  return g.CredRating(n) > 2;
}

void Decide(Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  if (g.Cash(n) >= 1.04_sgl * g.JBOS(n) || g.CreditAvail > 0 || g.CredRating(n) > 5) return Payoff(m);
  if (CanRefinance(m) || ForcedSale(m)) return Payoff(m);
  if (!m.Filed()) FileBondDefault(m);
  m.Value();
  Payoff(m);
}

bool Sound(const Maturity& m) {
  GameState& g = m.g;
  const int32_t n = m.n;
  const double means =
      g.Cash(n) + g.BusinessAssets(n) + g.WorkingCapital(n) + g.StockPortVal + g.PhysCommodVal;
  return g.IndNum(n) > 2 && g.NetWorth > 0.25_sgl * g.Loan(n) && means > 1.5_sgl * g.JBOS(n);
}

void Mature(GameState& g, TickContext& t) {
  Maturity m{g, t, t.N, ""};
  m.Value();
  LoanCallIn(m);
  if (m.r == "D") FileBondDefault(m);
  if (g.JBOS(m.n) == 0) return;
  m.Value();
  if (Sound(m)) return Payoff(m);
  if (t.BankruptcyReason > 0 && g.Quarter < 4 && PastDue(m)) return;
  Decide(m);
}

}  // namespace

void DebtMaturityBlock(GameState& g, TickContext& t) {
  if (!Due(g, t.N)) return;
  t.LABEL = "30500";
  Mature(g, t);
}

}  // namespace tess
