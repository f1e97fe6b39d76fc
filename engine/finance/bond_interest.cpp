// The quarterly coupon of a corporation's bonds: the issuer pays, every
// holder books its share and moves its cost toward face, the human player
// is told what he received, and a past-due or "D" issue pays nothing.
#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "engine/tick/quarter_blocks.h"
#include "market/bond_prices.h"
#include "market/holder_lists.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kFirstFundHolder = 1581;  // the funds that hold corporate bonds
constexpr int32_t kLastFundHolder = 1583;
constexpr double kQuarterOfPercent = 0.0025_sgl;

// Quarters left to run: the rest of the due year counts as one; negative
// once the issue is past due.
int32_t QuartersLeft(GameState& g, int32_t due_year) {
  int32_t q = 4 * (due_year - g.Year);
  if (q > 0) q -= g.Quarter - 2;
  if (q == 0) q = 1;
  return q;
}

int32_t FirstSlotOf(const GameState& g, int32_t h, int32_t n) {
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.BondHoldIssuer(k, h) == n) return k;
  return 0;
}

bool TellPlayer(GameState& g, int32_t n) {
  return g.SuppressPopupSetting == 1 || g.BondHoldIssuer(0, g.PLAYER) <= 2 || n == g.Selected ||
         n == g.LastCorp;
}

std::string InterestText(GameState& g, int32_t n, double u) {
  const std::string amount = u > 5000 ? text::Trim(text::Using("* ###,", text::RoundHalfEven(u)))
                                      : text::Trim(text::Using("* ###,.00", u));
  std::string s = g.CorpName(g.PLAYER) + " receives interest of " + text::Trim(g.CurrencySym) + amount +
                  g.CurrencyUnit + " on " + g.Sym(n) + " bonds";
  if (s.size() < 57) s = s.substr(0, s.size() - 5) + "corporate bonds";
  return s;
}

// Holder h's coupon on its first slot of n's bonds, and a quarter's share of
// the gap between face and cost (a convertible's premium stays).
void PayHolder(GameState& g, int32_t h, int32_t n, const BondTerms& terms, int32_t q) {
  const int32_t k = FirstSlotOf(g, h, n);
  if (k == 0) return;
  const bool player = IsPlayer(h);
  const long double face = static_cast<long double>(g.BondHoldFace(k, h)) * (player ? 1000 : 1);
  const double u = static_cast<double>(face) * kQuarterOfPercent * terms.coupon;
  long double m = (face - g.BondHoldCost(k, h)) / q;
  if (player && g.Difficulty == 1) m = 0;
  if (m < 0 && terms.convertible) m = 0;
  g.BondHoldCost(k, h) += m;
  g.PL(h) += u + static_cast<double>(m);
  g.Cash(h) += u;
  if (h != g.PLAYER || !TellPlayer(g, n)) return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = InterestText(g, n, u);
}

bool Paid(int32_t h) { return (h >= 1 && h <= kLastInsurer) || (h >= kFirstFundHolder && h <= kLastFundHolder); }

// The players, banks, insurers and bond funds holding n's bonds, in entity
// order, read from the kept holder lists rather than every holder's slots.
// Copied, since paying may look the lists up again.
void PayHolders(GameState& g, int32_t n, const BondTerms& terms, int32_t q) {
  std::vector<int32_t> paid;
  for (const int16_t h : BondHolders(g, n))
    if (Paid(h)) paid.push_back(h);
  for (const int32_t h : paid) PayHolder(g, h, n, terms, q);
}

void DefaultNews(GameState& g, int32_t n) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(n) + " defaults on interest payment on its junk bonds.";
  if (HeadlineListed(g, "defaults on interest") == 1) g.Headline.clear();
}

}  // namespace

void BondInterestBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (t.InterestPaid == "Y" || !IsCorp(n) || g.ST(n) != 1 || g.JBOS(n) <= 0) return;
  t.LABEL = "In 29800 ... ID%=" + text::Str(g.IndNum(n));
  t.InterestPaid = "Y";
  const BondTerms terms = ReadBondTerms(g.BCOUP(n));
  const int32_t q = QuartersLeft(g, terms.maturity);
  if (q < 0 || t.RatingTextCopy == "D") {
    t.BondSale1 = -9999;
    t.LABEL = "29800, PART 5";
    DefaultNews(g, n);
  } else {
    const double interest = g.JBOS(n) * kQuarterOfPercent * terms.coupon;
    g.PL(n) -= interest;
    g.Cash(n) -= interest;
    PayHolders(g, n, terms, q);
  }
  t.LABEL = "29800, PART 6";
}

}  // namespace tess
