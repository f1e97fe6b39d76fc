// The dispatcher's steps for single companies: the holding company of the
// tick, the company a human player is short, the spin-off rumour, and the
// labour-unrest headline.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/deals/spin_off.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/tick_events.h"
#include "market/dividends.h"
#include "market/holdings.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

// Tested when the rumour is raised and again when it is carried out, since the holding may have
// changed in between.
constexpr int32_t kSpinOffStake = 80;  // the least stake a parent spins off

// A wholly owned holding company with no tax attributes worth keeping is
// folded into its parent.
void AbsorbHoldingSubsidiary(GameState& g, int32_t c) {
  // One slot is drawn per call, so a subsidiary that qualifies waits until its slot comes up.
  const auto j = static_cast<int32_t>(g.rng.Range(1, kHoldSlots));
  if (g.HoldShares(j, c) != 100) return;
  const int32_t s = g.HoldCorp(j, c);
  if (s < kFirstCorp || g.IndNum(s) != kHoldingIndustry) return;
  // Losses are carried as negative numbers: a carry of -11 or credits of 11 keep the subsidiary,
  // -10 and 10 do not.
  if (g.TaxLossCarry(s) < -10 || g.TaxCred(s) > 10) return;
  Liquidate(g, c, s);
}

// The percentage the parent holds in s, 0 when no long slot holds it.
int64_t ParentStake(GameState& g, int32_t parent, int32_t s) {
  const int32_t slot = HoldingSlot(g, parent, s);
  return slot > 0 ? g.HoldShares(slot, parent) : 0;
}

// Compares the first five characters, and a shorter name matches nothing: "North Oil" and "North
// Gas" are alike, "Apex" and "Apex Gas" are not.
bool NamesAlike(const std::string& a, const std::string& b) {
  return a.size() > 4 && b.size() > 4 && a.compare(0, 5, b, 0, 5) == 0;
}

// The rumour phase: a small subsidiary held 80 % or more becomes the
// subject of a headline, at most once a calendar year.
void TakeUpRumour(GameState& g) {
  const int32_t parent = g.SpinRumor1;
  if (parent > 10 && g.Year != g.SpinRumorYear && PlayerWithStake(g, parent) == 0) {
    CorpInfoItems(g, parent);
    // The candidate is held as a negative number until a headline names it; storing it back as a
    // positive one marks it as announced.
    const int32_t s = std::abs(g.SpinRumor2);
    const int64_t p = ParentStake(g, parent, s);
    if (p >= kSpinOffStake && static_cast<double>(p) * g.MktValue(s) < 0.1 * g.NetWorth) {
      g.SpinRumor2 = s;
      // Alike names drop the rumour three times in four. SpinRumorYear is then left as it was, so
      // another rumour may still come this year.
      if (NamesAlike(g.CorpName(parent), g.CorpName(s)) && 4 * g.rng.Rnd() > 1) {
        g.SpinRumor2 = 0;
      } else {
        AddNews(g, 0, 0);
        g.Headline = g.Sym(parent) + " rumored to be planning a spin-off of its holdings of " + g.Sym(s);
        g.SpinRumorYear = g.Year;
      }
    }
  }
  // An announced rumour has left a number above 10 here. A refused one is still negative or 0, and
  // both fields are cleared so that it is not taken up again.
  if (g.SpinRumor2 < 11) g.SpinRumor1 = g.SpinRumor2 = 0;
}

void CarryOutSpinOff(GameState& g) {
  const int32_t parent = g.SpinRumor1;
  const int32_t s = g.SpinRumor2;
  int64_t p = ParentStake(g, parent, s);
  // A sole owner whose slot 0 entry is below 14 passes 80 to SpinOff instead of 100.
  if (p == 100 && g.HoldCorp(0, parent) < 14) p = kSpinOffStake;
  if (p >= kSpinOffStake) SpinOff(g, parent, s, static_cast<int32_t>(p));
  // Cleared even when the stake has fallen below 80, which drops the announced spin-off.
  g.SpinRumor1 = g.SpinRumor2 = 0;
}

// The country of the unrest: by the year, and in most years by the clock's
// seconds.
std::string UnrestCountry(int32_t year, int32_t s) {
  // Adding 4 keeps the remainder from being negative. Year 2022 gives 2, and second 37 then picks
  // entry 1, Honduras.
  switch (((year % 4) + 4) % 4) {
    case 1: {
      const char* c[] = {"Thailand", "the Philippines", "South Korea"};
      return c[s % 3];
    }
    case 2: {
      const char* c[] = {"Colombia", "Honduras", "Ecuador", "Costa Rica"};
      return c[s % 4];
    }
    case 3: {
      const char* c[] = {"Serbia", "Bulgaria", "Moldova", "Romania"};
      return c[s % 4];
    }
    default:
      return "China";
  }
}

// The test for a remainder of 4 comes before the bands, so second 34 gives the "Labor unrest" line
// although it is above 30. Second 20 with China gives "Strikes spread, as workers demand higher
// wages in China", or "break out" on half the draws.
std::string UnrestText(GameState& g, const std::string& country, int32_t s) {
  if (s % 5 == 4) return "Labor unrest, strikes reported on increase in " + country;
  std::string text = "Unrest spreads, as workers demand higher pay in " + country;
  if (country.size() < 9) text = text::Replace(text, "pay", "wages");
  if (s > 45) return text::Replace(text, "Unrest", "Violence");
  if (s > 30) return text::Replace(text, "Unrest", "Rioting");
  if (s > 15) {
    text = text::Replace(text, "Unrest spreads", "Strikes spread");
    if (2 * g.rng.Rnd() < 1) text = text::Replace(text, "spread", "break out");
  }
  return text;
}

bool HumanIsShort(GameState& g, int32_t c) {
  if (c <= 10 || c > kMaxEntity || g.ST(c) != 1) return false;
  if (g.PLAYER <= 0 || g.IsComputer(g.PLAYER) != 0) return false;
  if (g.CredRating(c) <= 1 || g.CredRating(c) >= 6) return false;
  return g.ShortStep >= 0 && GetShortData(g, c, g.PLAYER) == 4;
}

}  // namespace

void HoldingCompanyStep(GameState& g) {
  const int32_t c = g.COCNT;
  if (9 * g.rng.Rnd() > 8) {
    Liquidate2(g, c);
  } else if (g.TaxLossCarry(c) < -50.0 * g.ExchRate) {
    // The payout is cut to between 0.6 and 0.9 of itself: a draw of 0.5 takes DV from 2.00 to
    // 1.50.
    if (DivYield(g, c) > 1.1) g.DV(c) *= 0.3 * g.rng.Rnd() + 0.6;
  } else {
    AbsorbHoldingSubsidiary(g, c);
  }
}

void LabourHeadline(GameState& g) {
  const int32_t s = g.clock().Now().second;
  // Built before the first-quarter test, so a draw made for the wording is spent even when no
  // headline is shown.
  const std::string text = UnrestText(g, UnrestCountry(g.Year, s), s);
  AddNews(g, 0, 0);
  if (g.Year == g.StartYear && g.Quarter == 1) {
    g.Headline.clear();
    return;
  }
  g.Headline = text;
  AddNews(g, 0, 0);
}

void ShortedCompanyResponse(GameState& g) {
  const int32_t c = g.COCNT;
  if (!HumanIsShort(g, c)) return;
  if (2 * g.rng.Rnd() < 1 && g.MgmtQuality(c) < 5) {
    g.MgmtQuality(c) += 8;
    if (g.SpendRate(c) < 6 && g.ProjEarn(c) < 0) g.SpendRate(c) = ToInt16(3 * g.rng.Rnd() + 5);
  } else if ((g.Year + g.Quarter) % 6 == 3) {
    g.MgmtQuality(c) += 1;
    // The quality point above stays even when a recent issue rules out a new one. RecentIssuerAdd
    // books this issue for later checks.
    if (RecentIssuerCheck(g, c) != 0) return;
    g.PassVal1 = 25;
    PubStockIssue(g, c, 1);
    RecentIssuerAdd(g, c, 1);
  } else if (g.ProjEarn(c) > 0 && g.SpendRate(c) > 4) {
    g.SpendRate(c) = 0;
  }
}

// The sign of SpinRumor2 is the phase: below -10 a candidate waits, above 10 it is announced and
// waits for its own tick. One call handles one phase, so the headline comes at least one call
// before the spin-off.
void SpinOffRumour(GameState& g) {
  if (g.SpinRumor2 < -10) {
    TakeUpRumour(g);
  } else if (g.SpinRumor2 > 10 && g.COCNT == g.SpinRumor2) {
    CarryOutSpinOff(g);
  }
}

}  // namespace tess
