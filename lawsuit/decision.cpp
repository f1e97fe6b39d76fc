/*
 * Takes one suit from the dismissal test to its end, editing the Case in place while Work carries
 * the claim, costs and award between steps. The plaintiff's cost is booked before the outcome is
 * known, and later steps build on that booking or partly reverse it. Chance comes from Luck, fixed
 * for the run, and from Rng, whose draws are used in order, so adding or moving one changes later
 * results.
 */
#include "lawsuit/decision.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::lawsuit {
namespace {

// The decision's decimal factors are single-precision constants; the
// arithmetic around them is done in double.
constexpr double S(float v) { return v; }

// Whole amounts (claim, award, damages, percentages, ranges, XORD) are
// stored rounded, halves to even.
int64_t R(double v) { return ToInt64(v); }

// What one decision works with besides the case.
struct Work {
  int64_t claim = 0;
  double war_chest = 0;
  double cost = 0;            // the plaintiff's
  double defence = 0;         // the defendant's
  double shortfall = 0, unfunded = 0;
  int64_t award = 0;
  int64_t damages = 0;
};

enum Verdict { kLoss = 0, kJudgment = 1, kCountersuit = 2 };

// The recent slots bar a plaintiff until enough later suits push it out. A party without books
// gets an entry with owner 0 here, so two such parties count as commonly owned.
bool Dismissed(Case& c) {
  return std::find(c.recent.begin(), c.recent.end(), c.plaintiff) != c.recent.end() ||
         c.Defendant().owner == c.Plaintiff().owner;
}

// At rate 1, a net worth of 300000 gives 285000, above the limit, so the claim falls to 120000 and
// is lifted back to 250000. The floor of 100 also covers a negative net worth.
int64_t Claim(const Case& c) {
  int64_t claim = R(c.defendant_net_worth * S(0.95f));
  if (claim > 250000 * c.exch_rate) {
    claim = R(c.defendant_net_worth * S(0.4f));
    claim = std::max(claim, R(250000 * c.exch_rate));
  }
  return std::max<int64_t>(claim, 100);
}

double WarChest(Case& c) {
  double chest = c.Plaintiff().cash + c.credit_avail;
  if (c.strength < 72) chest = std::min(chest, S(0.9f) * c.plaintiff_net_worth);
  return std::max(chest, 10 * c.exch_rate);
}

// The plaintiff's cost, shrinking with the claim while a well-funded
// plaintiff cannot meet it.
void Cost(const Case& c, const Luck& luck, Work& w) {
  w.cost = w.claim * (S(0.01f) + S(0.025f) * luck.first);
  if (w.war_chest > 50 * c.exch_rate) {
    // Claim and cost shrink together by 5% a turn, and the loop ends because the chest is above
    // zero. A chest of 60 against a cost of 70 takes four turns, to about 57.
    while (w.war_chest < w.cost) {
      w.cost *= S(0.95f);
      w.claim = R(w.claim * S(0.95f));
    }
  }
  // Raises only the figure that AntiTrustsuit compares with the cost, so the suit is not dropped;
  // the plaintiff gains no cash.
  if (c.strength > 75 && c.caller_code > 0 && w.war_chest < w.cost) w.war_chest = w.cost + S(0.01f);
}

void PayCost(Case& c, Work& w) {
  Books &p = c.Plaintiff(), &bank = c.Lender();
  w.shortfall = w.cost - p.cash;
  // With cash 40 and cost 60 the gap is 20. A strong plaintiff without credit goes to cash -20 and
  // keeps 20 as unfunded for PayLenderFee; otherwise the bank lends the 20 and cash ends at 0.
  if (w.shortfall > 0 && c.credit_avail == 0 && c.strength > 71) {
    w.unfunded = w.shortfall;
    w.shortfall = 0;
  }
  if (w.shortfall > 0) {
    p.cash = 0;
    bank.cash -= w.shortfall;
    p.loan += w.shortfall;
  } else {
    p.cash -= w.cost;
  }
  p.pl -= w.cost;
}

// Settlement percentage range and trial range by the two luck draws: a base
// by the first draw, scaled by the second.
int64_t SettlementRange(const Luck& luck) {
  constexpr int kBase[] = {5, 13, 22};
  const double scale = luck.second == 1 ? S(1.25f) : luck.second == 3 ? S(0.8f) : 1.0;
  return R(kBase[luck.first - 1] * scale);
}

int64_t TrialRange(const Luck& luck) {
  constexpr int kBase[] = {25, 9, 6};
  // The float constant matters: 25 times 0.7f lies just under 17.5 and rounds to 17, where an
  // exact 17.5 would round to 18.
  const double scale = luck.second == 1 ? S(0.7f) : luck.second == 3 ? S(1.4f) : 1.0;
  return R(kBase[luck.first - 1] * scale);
}

// Claim 1000, a draw of 10 and strength 70 give 10 + 9 = 19 percent, or 190; being under 400, it
// doubles to 380.
int64_t Award(const Case& c, const Luck& luck, Rng& rng, int64_t claim) {
  int64_t pct = rng.Range(1, SettlementRange(luck));
  if (c.strength > 50) pct = R(pct + S(0.3f) * (c.strength - 40));
  int64_t award = R(claim * static_cast<double>(pct) / 100);
  if (c.strength > 64 && award < S(0.4f) * claim) award *= 2;
  return award;
}

void DefenceCost(Case& c, const Luck& luck, Work& w) {
  Books& d = c.Defendant();
  w.defence = w.claim * (S(0.01f) + S(0.025f) * luck.second);
  d.cash -= w.defence;
  d.pl -= w.defence;
  if (d.reserve > 0) {
    // Only the after-tax part of the cost comes out of the reserve: a cost of 100 at 30% tax draws
    // 70, or less if the reserve is smaller.
    c.reserve_draw = std::min(w.defence * (100 - c.corp_tax_rate) / 100, d.reserve);
    d.reserve -= c.reserve_draw;
  }
}

// CurrencySym without blanks, then the amount by the mask without blanks.
std::string Amount(const Case& c, const char* mask, int64_t amount) {
  return text::Trim(c.currency_sym) + text::Trim(text::Using(mask, static_cast<double>(amount)));
}

std::string DamagesText(const Case& c, int64_t damages) {
  return Amount(c, "######,", damages) + " " + c.unit_letter + "ILLION" + c.currency_unit;
}

void PayLenderFee(Case& c, const Work& w, bool from_extraordinary) {
  Books &p = c.Plaintiff(), &bank = c.Lender();
  const double fee = S(0.1f) * w.unfunded;
  p.cash -= fee;
  if (from_extraordinary)
    p.xord = R(p.xord - fee);
  else
    p.pl -= fee;
  bank.cash += fee;
  bank.pl += fee;
}

void Settle(Case& c, const Luck& luck, Work& w) {
  Books &d = c.Defendant(), &p = c.Plaintiff();
  d.cash -= w.award;
  d.pl -= w.award;
  p.cash += w.award;
  p.pl += w.award;
  if (w.award - w.cost > 1000 * c.exch_rate && luck.time_number % 3 == 2)
    c.reserve_set_aside = S(0.25f) * (w.award - w.cost);
  c.headline = d.sym + " agrees to settle antitrust litigation, paying " + p.sym + " " +
               Amount(c, "* ###,", w.award) + " " + c.unit_letter + "." + c.currency_unit;
  // PayCost leaves at most one of these above zero. A loan taken for the cost is repaid only if
  // some cash remains afterwards.
  if (w.unfunded > 0) {
    PayLenderFee(c, w, false);
  } else if (w.shortfall > 0 && w.shortfall < p.cash && p.loan >= w.shortfall) {
    p.cash -= w.shortfall;
    p.loan -= w.shortfall;
    c.Lender().cash += w.shortfall;
  }
  p.mkt_value += w.award / 100.0;
  d.mkt_value *= S(0.93f);
}

// The verdict rules in order; a later rule overrides an earlier one.
Verdict Rule(const Case& c, const Luck& luck, Rng& rng, int64_t roll) {
  const int32_t s = c.strength;
  Verdict v = kLoss;
  if (roll == 4 || s > 65) v = kJudgment;
  if (roll < 8 && s >= 60) v = kJudgment;
  if (roll < 6 && s >= 55) v = kJudgment;
  if (roll < 4 && s >= 50) v = kJudgment;
  if (luck.first == 1 && s < 50) {
    if (roll < 7) v = kCountersuit;
    if (s < 35 && 3 * rng.Rnd() > 1) v = kCountersuit;
    if (s < 24) v = kCountersuit;
  }
  if (s < 38) {
    // When this test fails, Rnd is drawn before luck.first is looked at, so a draw is used up even
    // when it cannot matter; swapping the terms would shift Trial's later draw.
    if (luck.time_number % 3 == 2 && luck.first < 3)
      v = kCountersuit;
    else if (10 * rng.Rnd() < 1 && luck.first == 3 && s < 33)
      v = kCountersuit;
  }
  if (s < 18) v = kCountersuit;
  return v;
}

// Rounding follows each factor, so their order counts. Strength 80, claim 1000 and both luck draws
// 1 give 1040, then 593, then 712.
int64_t JudgmentDamages(const Case& c, const Luck& luck, int64_t claim) {
  int64_t d = R(S(0.013f) * c.strength * claim);
  if (luck.first == 1) d = R(d * S(0.57f));
  if (luck.first == 2) d = R(d * S(0.83f));
  if (luck.second == 3) d = R(d * S(0.75f));
  if (luck.second == 1) d = R(d * S(1.2f));
  return d;
}

int64_t CountersuitDamages(const Case& c, const Luck& luck, int64_t claim) {
  int64_t d = R(S(0.01f) * (101 - c.strength) * claim);
  d = R(d * S(0.25f) * luck.second);
  if (d > c.plaintiff_net_worth || c.plaintiff_net_worth <= 0) {
    d = R(c.plaintiff_net_worth);
    if (d <= 0) d = R(15 * c.exch_rate);
  }
  return d;
}

void Announce(Case& c, Verdict v, int64_t damages) {
  Books &d = c.Defendant(), &p = c.Plaintiff();
  if (v == kJudgment) {
    c.headline = p.sym + " wins " + DamagesText(c, damages) + " antitrust judgment against " + d.sym;
    p.mkt_value += damages / 100.0;
    d.mkt_value *= S(0.78f);
  } else if (v == kCountersuit) {
    c.headline = d.sym + " awarded damages of " + DamagesText(c, damages) + " in countersuit against " + p.sym;
    p.mkt_value *= S(0.78f);
    d.mkt_value += damages / 100.0;
  } else {
    c.headline = p.sym + " unsuccessful in antitrust suit against " + d.sym;
    p.mkt_value *= S(0.9f);
    d.mkt_value *= S(0.87f);
  }
}

// The damages change hands; the parties' costs move between the period's
// result and the extraordinary result.
void PayDamages(Case& c, Verdict v, const Work& w) {
  Books &d = c.Defendant(), &p = c.Plaintiff();
  const int64_t payment = v == kJudgment ? w.damages : -w.damages;
  d.cash -= payment;
  d.xord = R(d.xord - payment);
  p.cash += payment;
  // The winner's cost moves from pl to XORD. On a judgment of 500 with cost 60, XORD gains 440 and
  // pl gets the 60 back; in a countersuit the cost is returned to XORD below and stays in pl.
  p.xord = R(p.xord + payment - w.cost);
  if (v == kJudgment) {
    p.pl += w.cost;
  } else {
    p.xord = R(p.xord + w.cost);
    d.xord = R(d.xord - w.defence);
    d.pl += w.defence;
  }
}

void Trial(Case& c, const Luck& luck, Rng& rng, Work& w) {
  // Strength must be at least 1 here, which AntiTrustsuit ensures. Strength 50 and a range of 9
  // give 18 draws, so a weaker suit is less likely to get a low roll.
  const int64_t draws = R(TrialRange(luck) / (S(0.01f) * c.strength));
  const int64_t roll = 1 + static_cast<int64_t>(rng.Rnd() * static_cast<double>(draws));
  const Verdict v = Rule(c, luck, rng, roll);
  if (v == kJudgment) {
    w.damages = JudgmentDamages(c, luck, w.claim);
    if (w.unfunded > 0) PayLenderFee(c, w, true);
  } else if (v == kCountersuit) {
    w.damages = CountersuitDamages(c, luck, w.claim);
  }
  if (v != kLoss) w.damages = R(w.damages * (S(0.6f) + S(0.5f) * rng.Rnd()));
  Announce(c, v, w.damages);
  if (v != kLoss) PayDamages(c, v, w);
}

// Called before any money moves, so a dropped suit costs nothing, yet it still fills a recent
// slot.
void Drop(Case& c) {
  c.headline = c.Plaintiff().sym + " drops antitrust lawsuit against " + c.defendant_name + " (" +
               c.Defendant().sym + ")";
  AddPlaintiff(c);
  c.status = "Y";
}

}  // namespace

void AddPlaintiff(Case& c) {
  std::rotate(c.recent.begin(), c.recent.begin() + 1, c.recent.end());
  c.recent.back() = c.plaintiff;
}

void AntiTrustsuit(Case& c, const Luck& luck, Rng& rng) {
  if (c.defendant < 11 || c.plaintiff < 11) Raise(kErrIllegalCall, "a party below 11");
  if (Dismissed(c)) {
    c.status = "Y";
    return;
  }
  Work w;
  w.claim = Claim(c);
  w.war_chest = WarChest(c);
  Cost(c, luck, w);
  if (w.war_chest < w.cost) return Drop(c);
  PayCost(c, w);
  c.strength = std::max(c.strength, 1);
  w.award = Award(c, luck, rng, w.claim);
  // Above strength 75 no settlement draw is made and the suit goes to trial; the award has been
  // drawn by then either way.
  const bool settled = c.strength <= 75 && 3 * rng.Rnd() >= 1;
  DefenceCost(c, luck, w);
  if (settled)
    Settle(c, luck, w);
  else
    Trial(c, luck, rng, w);
  AddPlaintiff(c);
  c.status = "Y";
}

}  // namespace tess::lawsuit
