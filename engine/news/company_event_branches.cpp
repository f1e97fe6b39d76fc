// The random events about one company that fit any industry: lawsuits,
// management shake-ups, layoffs, tax cases, trading losses, earnings
// guidance, patent awards, Superfund liability, fraud and pension plans.
#include <cstdlib>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/news/event_draw.h"
#include "engine/news/events.h"
#include "engine/news/mgmt_queue.h"
#include "market/projected_earnings.h"
#include "reports/history.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Both ends belong to the range, so a value equal to lo or hi passes.
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The label, or the symbol alone when the label and the rest of the
// headline would together pass `limit` characters.
const std::string& Name(const GameState& g, const EventCall& e, size_t rest, size_t limit) {
  // Only the label and `rest` are counted, so a caller that leaves joining words out of `rest`
  // gets a longer headline than `limit`. The result refers to text inside g or e and must be used
  // before either changes.
  return e.label.size() + rest > limit ? g.Sym(e.candidate) : e.label;
}

std::string MillionText(GameState& g, int64_t amount) {
  // MillionWord holds only what precedes "il.", because the tax headline completes the same cell
  // with "illion".
  return text::Trim(g.CurrencySym) + std::to_string(amount) + " " + g.MillionWord + "il.";
}

// `count` points at the counter inside the game state, so raising it through this struct changes
// the game itself.
struct SuitKind {
  const char* text;
  int32_t* count;
  int32_t limit;
};

SuitKind PickSuitKind(GameState& g, const EventCall& e) {
  // The price-fixing case comes first, so a defendant above the insurers gets it whatever the seed
  // says; the seed splits only the other companies.
  if (g.Defendant > kLastInsurer && g.Defendant == e.candidate)
    return {" settles price-fixing ", &g.PriceFixingCount, 2};
  if (SeedMod(g, 22) < 8 || g.IndNum(e.candidate) == kHoldingIndustry)
    return {" settles securities ", &g.SecuritiesSuitCount, 2};
  return {" liable in consumer ", &g.ConsumerSuitCount, 3};
}

// The guidance texts are tried in order; a later one that applies wins.
std::string BadGuidance(double p0, double p1, bool seed_case) {
  std::string t = " lowers earnings guidance for the coming year";
  // With p0 = 5, p1 = -2 and seed_case set, this text is chosen first and then replaced by the
  // expected loss.
  if (seed_case || p0 == 0 || p1 > p0) t = " says quarterly earnings will disappoint";
  if (p1 > p0 && p1 < 0) t = " warns that its losses continue to widen";
  if (p0 > 0 && p1 < 0) t = " says it now expects a loss for the coming quarter";
  return t;
}

std::string GoodGuidance(GameState& g, double p0, double p1) {
  // The draw is made even when a later text replaces this one, so each call uses the same number
  // of random draws here.
  std::string t = std::string(" -- citing improved margins -- raises earnings ") +
                  (Rnd(g) * 2 > 1 ? "guidance" : "estimates");
  if (p1 < p0) t = " says profit margins are significantly improving";
  // Going from p0 = -3 to p1 = 2 selects this text; going from -8 to -3 selects the narrowing
  // losses below.
  if (p0 < 0 && p1 > 0) t = " now projecting it will post a net profit for the quarter";
  if (p0 < p1 && p1 < 0) t = " cites improved margins, says losses are narrowing";
  return t;
}

// The first rival drawn (up to 700 times) that is active, in the
// candidate's industry and under another controller; 0 when none turns up.
int32_t DrawRival(GameState& g, int32_t c) {
  for (int k = 0; k < 700; ++k) {
    const auto r = static_cast<int32_t>(g.rng.Range(kFirstCompany, kMaxEntity));
    // The candidate cannot be drawn as its own rival, since its owner equals itself. Draws may
    // repeat, so 0 can come back although a suitable rival exists.
    if (g.ST(r) == 1 && g.Owner(r) != g.Owner(c) && g.IndNum(r) == g.IndNum(c)) return r;
  }
  return 0;
}

// Kind 1 patent or trade-secret industries, kind 2 copyright; 0 none.
int PatentKind(int32_t ind) {
  if (In(ind, {4, 10, 14, 18, 20, 21, 22, 24, 30, 32, 35, 38, 39, 40, 49, 51, 61, 64})) return 1;
  if (In(ind, {26, 27, 29})) return 2;
  return 0;
}

std::string AwardForm(const GameState& g) {
  switch (SeedMod(g, 4)) {
    case 1: return "judgment against";
    case 2: return "case against";
    case 3: return "settlement from";
    default: return "lawsuit against";
  }
}

bool SuperfundCountry(int32_t country) {
  return In(country, {0, 2, 6, 15, 16, 25, 30, 31, 43, 45, 50});
}

// The fraud's first blow: a large operating company writes its working capital down
// (W) and loses a drawn sum; others lose most of their net worth.
int64_t FraudLoss(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  if (c > kLastInsurer && g.WorkingCapital(c) > 400) {
    // w is taken before the working capital shrinks: 1000 gives w = 300 and leaves 700. It is
    // charged to XORD here and returned apart from e.Amount, so that the headline can add the two.
    const int64_t w = ToInt64(0.3 * g.WorkingCapital(c));
    g.XORD(c) -= w;
    g.WorkingCapital(c) *= 0.7;
    e.Amount = ToInt64(300 * Rnd(g));
    return w;
  }
  // NetWorth and TotalAssets carry no company index, so they must already hold the candidate's
  // figures. A net worth of 1000 gives 1100; with total assets of only 1050 that is too much, and
  // the next step draws a share of the assets instead. A net worth of 500 or less leaves e.Amount
  // as it came in.
  if (g.NetWorth > 500) e.Amount = ToInt64(1.1 * g.NetWorth);
  if (g.TotalAssets < static_cast<double>(e.Amount) || e.Amount == 0)
    e.Amount = ToInt64((0.2 + 0.6 * Rnd(g)) * g.TotalAssets);
  return 0;
}

std::string FraudTail(GameState& g, const EventCall& e, int64_t w) {
  // A market value of 3000 gives 100 * 100 + 1000 = 11000 jobs.
  const int64_t jobs = 100 * ToInt64(g.MktValue(e.candidate) / 30) + 1000;
  std::string tail = "will lay off " + text::Trim(text::Using("###,", static_cast<double>(jobs)));
  if (Rnd(g) * 2 < 1) tail = "losses exceed " + MillionText(g, w + e.Amount);
  return tail;
}

std::string FraudLead(GameState& g, const std::string& sym) {
  std::string lead = sym + " admits massive " + (Rnd(g) * 3 > 1 ? "financial fraud" : "fraud on investors") + "; ";
  // Each later draw that succeeds replaces the wording before it, and the scandal is used only if
  // the last draw picks the second form of the lead. All five draws are made in any case.
  std::string scandal = "Crooked accounting";
  if (Rnd(g) * 3 < 1) scandal = "Accounting scandal";
  if (Rnd(g) * 3 < 1) scandal = "Phony accounting";
  if (Rnd(g) * 5 < 1) scandal = "'Cooked books'";
  if (Rnd(g) * 2 > 1) lead = scandal + " uncovered at " + sym + " -- ";
  return lead;
}

}  // namespace

EventEnd LawsuitSettlement(GameState& g, EventCall& e) {
  const SuitKind kind = PickSuitKind(g, e);
  // The limit is tested before anything changes, so a refused suit leaves the counter and the
  // event as they were.
  if (*kind.count >= kind.limit) return EventEnd::kReturn;
  ++*kind.count;
  e.Amount = ToInt64(5 * g.MktValue(e.candidate));
  e.PriceFactor = 0.9f;
  const std::string rest = std::string(kind.text) + "litigation for " + MillionText(g, e.Amount);
  e.headline = Name(g, e, rest.size(), 72) + rest;
  return EventEnd::kFinish;
}

EventEnd ManagementChange(GameState& g, EventCall& e) {
  std::string subject = "Management", verb = "resigns";
  if (SeedMod(g, 13) < 6) {
    subject = "President";
    verb = "caught stealing, and steps down";
  }
  // Only the verb is replaced from here on; a subject already set to "President" stays.
  if (SeedMod(g, 27) < 9) verb = "fired";
  if (SeedMod(g, 7) == 1) verb = "terminated, with extreme prejudice";
  // The check keeps a company from being queued twice; the slash closes each key.
  if (!MgmtListed(g.MgmtChangeQueue, e.candidate)) g.MgmtChangeQueue += MgmtKey(e.candidate) + "/";
  // The limit of 55 leaves out the five characters of " of " and the last blank. "Management" and
  // "resigns" take 17, so a label of up to 38 characters fits.
  e.headline = subject + " of " + Name(g, e, subject.size() + verb.size(), 55) + " " + verb;
  return EventEnd::kFinish;
}

EventEnd Layoffs(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  // Only companies whose EarnYTD and PL1 add up to a loss qualify, and the counter stops the event
  // after four layoffs.
  if (g.LayoffCount > 3 || g.MgmtQuality(c) > 5 || !InRange(g.IndNum(c), 3, kUtilityIndustry) ||
      g.EarnYTD(c) + g.PL1(c) >= 0)
    return EventEnd::kReturn;
  e.headline = e.label + " reports major layoffs";
  // The blank before the number has to come from text::Str, as "to cut" ends without one.
  if (Rnd(g) * 3 > 1 && g.GDPRate < 0)
    e.headline = e.label + " to cut" + text::Str(1000 * static_cast<int32_t>(g.rng.Range(2, 12))) + " jobs";
  if (g.MgmtQuality(c) < -4) e.headline = "Major layoffs reported as " + g.Sym(c) + " forced to restructure";
  // Working capital of 1000 gives a cost of 70, leaving 930, and half of the cost, 35, goes into
  // e.Amount.
  const double cost = 0.07 * g.WorkingCapital(c);
  g.WorkingCapital(c) -= cost;
  e.Amount = ToInt64(cost / 2);
  e.MgmtDelta = 7;
  ++g.LayoffCount;
  return EventEnd::kFinish;
}

EventEnd TaxCase(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  const int32_t ind = g.IndNum(c);
  const bool often_audited = InRange(ind, 4, 12) || In(ind, {14, 15, 30, 31, 33, 50, 51}) ||
                             InRange(ind, 20, 22) || InRange(ind, 53, 55) || InRange(ind, 61, 64);
  // The draw is made only for the listed industries; the others go straight on to the case.
  if (often_audited && Rnd(g) * 3 > 1) return EventEnd::kReturn;
  const int64_t size = ToInt64(5 * g.MktValue(c));
  const bool wins = SeedMod(g, 2) == 1;
  e.PriceFactor = wins ? 1.15f : 0.85f;
  // A positive Amount is a loss and a negative one a gain. With a market value of 100 the size is
  // 500, so a win sets -500 and raises EQX by 500.
  e.Amount = wins ? -size : size;
  g.EQX(c) -= e.Amount;
  const char* kind = Rnd(g) * 3 < 1 ? "dispute" : "case";
  e.headline = e.label + (wins ? " wins " : " loses ") + MoneyText(g, "########", size) + " " + g.MillionWord +
               "illion tax " + kind;
  return EventEnd::kFinish;
}

EventEnd TradingLosses(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  std::string t = " hit by heavy embezzlement ";
  // The tests run from low to high and the last that holds decides. A SeedMod of 12 gives the bond
  // default when the industry is below 3 and currency speculation otherwise; 16 gives the currency
  // swap.
  if (SeedMod(g, 18) > 6) t = " speculates in currencies, suffers ";
  std::string country = "Greek";
  if (Rnd(g) * 3 < 1) country = "Irish";
  if (Rnd(g) * 3 > 2) country = "Italian";
  if (Rnd(g) * 5 > 4) country = "Spanish";
  if (SeedMod(g, 18) > 10 && g.IndNum(c) < 3) t = " hit by " + country + " govt. bond default; incurs ";
  if (SeedMod(g, 18) > 15) t = " clobbered by currency swap ";
  e.Amount = ToInt64(7 * g.MktValue(c));
  e.PriceFactor = 0.88f;
  e.headline = g.Sym(c) + t + "losses of " + MoneyText(g, "#######", e.Amount) + " " + g.MillionWord + "il." +
               g.CurrencyUnit;
  return EventEnd::kFinish;
}

EventEnd EarningsGuidance(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  if (!InRange(g.IndNum(c), 2, kUtilityIndustry) || c == std::abs(static_cast<int32_t>(g.InsiderEarn)))
    return EventEnd::kFinish;
  // Projected earnings are read before and after the management change and the EquityEarnings
  // call, and the two figures select the wording. Reading p0 any later would lose the comparison.
  const double p0 = g.ProjEarn(c);
  // Weak growth makes bad news likelier: at a GDPRate of 2, a draw of 0.5 gives 2.5 and is bad.
  // The second draw is made only when the first test fails.
  const bool bad = 5 * Rnd(g) > g.GDPRate || Rnd(g) * 4 > 3;
  ChangeMgmt(g, c, bad ? -7 : 11);
  EquityEarnings(g, c);
  const double p1 = g.ProjEarn(c);
  if (bad) {
    e.PriceFactor = 0.9f;
    const std::string t = BadGuidance(p0, p1, SeedMod(g, 3) == 1);
    e.headline = Name(g, e, t.size(), 61) + t;
  } else {
    e.PriceFactor = 1.17f;
    e.headline = g.Sym(c) + GoodGuidance(g, p0, p1);
  }
  return EventEnd::kFinish;
}

EventEnd PatentSuitWon(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  const int kind = PatentKind(g.IndNum(c));
  if (kind == 0) return EventEnd::kReturn;
  const int32_t rival = DrawRival(g, c);
  if (rival == 0) return EventEnd::kFinish;
  // The award is fixed before the rival's value is cut: 200 gives an award of 1000 and then a
  // value of 184. The rival's side is booked here directly, because the event carries only the
  // candidate's amount and price factor.
  const int64_t award = ToInt64(5 * g.MktValue(rival));
  g.Cash(rival) -= award;
  g.XORD(rival) -= award;
  g.MktValue(rival) *= 0.92;
  ChartsInsert(g, rival);
  e.PriceFactor = 1.13f;
  e.Amount = -award;
  std::string right = SeedMod(g, 3) == 1 ? "trade secret" : "patent";
  if (kind == 2) right = "copyright";
  // A rival whose value yields no award leaves the headline unset, though the price factors still
  // apply.
  if (award > 0)
    e.headline = g.Sym(c) + " wins " + MoneyText(g, "##########", award) + " " + g.UnitLetter + ". " + right + " " +
                 AwardForm(g) + " " + g.Sym(rival);
  return EventEnd::kFinish;
}

EventEnd SuperfundLiability(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  // One liability runs at a time: a company already in SuperfundCorp blocks another.
  if (!SuperfundCountry(g.Country(c)) || g.SuperfundCorp > 0) return EventEnd::kReturn;
  e.PriceFactor = 0.82f;
  e.Amount = ToInt64(7 * g.MktValue(c));
  g.SuperfundCorp = static_cast<int16_t>(c);
  // In year 2000 a draw of 0.5 adds 2 + 1 and ends the liability in 2003.
  g.SuperfundEndYear = g.Year + 2 + static_cast<int32_t>(3 * Rnd(g));
  e.headline = g.Sym(c) + " liable for environmental cleanup of U.S. property";
  return EventEnd::kFinish;
}

EventEnd AccountingFraud(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  if (Rnd(g) * 9 > 1 || c == g.LastFraudCorp) return EventEnd::kReturn;
  // The loss must be settled first, since the tail quotes w and e.Amount together.
  const int64_t w = FraudLoss(g, e);
  const std::string tail = FraudTail(g, e, w);
  const std::string lead = FraudLead(g, g.Sym(c));
  e.PriceFactor = static_cast<float>(0.2 + 0.5 * Rnd(g));
  if (e.Amount > 0) {
    e.headline = lead + tail;
    e.MgmtDelta = -7;
  }
  // This headline replaces the one above, and can also appear when e.Amount is not positive.
  if (Rnd(g) * 8 < 1 && g.MktValue(c) > 650)
    e.headline = "Wall Street rocked by disclosures of " + g.Sym(c) + " accounting " +
                 (Rnd(g) * 3 > 1 ? "'irregularities'" : "fraud");
  g.LastFraudCorp = c;
  return EventEnd::kFinish;
}

EventEnd PensionPlan(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  e.Amount = ToInt64(9 * g.MktValue(c));
  // The cap drops below its own threshold: at an ExchRate of 1, an amount of 50000 stays, while
  // 90000 becomes 30000.
  if (static_cast<double>(e.Amount) > 50000 * g.ExchRate) e.Amount = ToInt64(30000 * g.ExchRate);
  e.PriceFactor = 0.7f;
  std::string tail = "pension plan is underfunded; incurs charge of " + MoneyText(g, "#############", e.Amount) +
                     " " + g.UnitLetter + "." + g.CurrencyUnit;
  if (Rnd(g) * 3 < 1) {
    e.PriceFactor = 1.18f;
    // The sign turns after the cap, so a surplus is held to the same size as a charge.
    e.Amount = -e.Amount;
    tail = "pension plan has large surplus, boosts company's earnings";
  }
  e.headline = g.Sym(c) + " " + tail;
  return EventEnd::kFinish;
}

}  // namespace tess
