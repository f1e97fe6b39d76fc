/*
 * Pays a company's distribution to the players who hold its stock. One rate per share is worked
 * out first; then each long position gets its cash, is booked by the kind of payment, and may be
 * announced to the current player. Cash rises by the full pay whatever the kind; the kind decides
 * only whether income, capital gains or the position's cost changes with it.
 */
#include "trading/player_divs.h"

#include "market/market_tables.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr double kHeadlineFloor = 10;       // smaller payments pass in silence
constexpr double kWholeAmountAbove = 1000;  // larger ones are shown without cents
constexpr std::size_t kLongestHeadline = 78;

const char* Word(int32_t kind) {
  if (kind == kCapitalGainDividend) return "capital gain dividend";
  if (kind == kReturnOfCapital) return "return of capital";
  return "dividend";
}

// Books one position's pay by its kind.
void Book(GameState& g, int32_t p, int32_t k, long double pay, int32_t kind) {
  if (kind == kOrdinaryDividend) {
    g.DV1(p) += static_cast<double>(pay);
  } else if (kind == kCapitalGainDividend) {
    // The sums are kept apart from DV1, so the kind passed in decides which yearly-style total the
    // pay enters.
    g.CapGains(p) += pay;
  } else if (kind == kReturnOfCapital) {
    // Capital returned lowers the cost first, and only the excess is a gain: a cost of 30 with a
    // pay of 50 goes to -20, which books a gain of 20 and leaves the cost at 0.
    g.HoldCost(k, p) -= pay;
    if (g.HoldCost(k, p) < 0) {
      g.CapGains(p) += -g.HoldCost(k, p);
      g.HoldCost(k, p) = 0;
    }
  }
}

// The current player hears of a payment when pop-ups are off, when the
// portfolio is small, or when the payer is the company being watched.
bool Announced(GameState& g, int32_t p, int32_t company, double pay) {
  // A payment of exactly 10 is still announced.
  if (p != g.PLAYER || pay < kHeadlineFloor) return false;
  return g.SuppressPopupSetting == 1 || g.HoldCorp(0, p) <= 2 || company == g.Selected ||
         company == g.LastCorp;
}

void Announce(GameState& g, int32_t p, int32_t company, double pay, int32_t kind) {
  const std::string amount =
      text::Trim(text::Using(pay > kWholeAmountAbove ? "* ####," : "* ####,.00", pay));
  // A headline still waiting is sent out first, as the next line overwrites it.
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.CurPlayerName + (kind == kReturnOfCapital ? " gets " : " receives ") + Word(kind) +
               " of " + text::Trim(g.CurrencySym) + amount + g.CurrencyUnit + " from " + g.Sym(company);
  if (g.Headline.size() > kLongestHeadline) g.Headline.clear();
  AddNews(g, g.HoldCorp(0, p) <= 2 ? p : 0, 0);
}

}  // namespace

void PlayerDivs(GameState& g, int32_t company, double amount, int32_t kind) {
  // Declared outside the body so that the last function given to Trap can name the player being
  // paid when something fails.
  int32_t p = 0;
  Trap(
      g, "PlayerDivs",
      [&] {
        const double per_share = Div(amount, 100 * g.Shares(company));
        for (p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
          for (int32_t k = 1; k <= kHoldSlots; ++k) {
            // Short positions are passed over, neither paid nor charged here. A company held in
            // two slots is paid and booked slot by slot.
            if (g.HoldCorp(k, p) != company || g.HoldShares(k, p) <= 0) continue;
            const long double pay = static_cast<long double>(g.HoldShares(k, p)) * per_share;
            g.Cash(p) += static_cast<double>(pay);
            Book(g, p, k, pay, kind);
            if (Announced(g, p, company, static_cast<double>(pay)))
              Announce(g, p, company, static_cast<double>(pay), kind);
          }
        }
      },
      [&] { return "Dividend from " + g.CorpName(company); }, [&] { return p; });
}

}  // namespace tess
