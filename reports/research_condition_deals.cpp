// The research report's paragraphs on the company's dealings: antitrust
// suits it brings or faces, a pending merger, a spin-off it considers, and
// its bond issue coming due with the means to pay it off.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/industry_codes.h"
#include "engine/tick/corp_summary.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/research_condition.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::condition {
namespace {

// A suit waiting in the queue that names the company on either side.
struct QueuedSuit {
  int32_t defendant = 0, plaintiff = 0;
  double amount = 0;
};

QueuedSuit FirstQueuedSuit(const GameState& g, int32_t e) {
  for (int32_t k = 1; k <= 10; ++k) {
    const std::string& q = g.SuitQueue(k);
    if (q.empty() || q.front() != '1') continue;
    QueuedSuit s{text::CInt(text::Val(text::ParseField(q, "|", 2))), text::CInt(text::Val(text::ParseField(q, "|", 3))),
                 text::Val(text::ParseField(q, "|", 5))};
    if (s.defendant == e || s.plaintiff == e) return s;
  }
  return {};
}

// "$1,200 million." for an amount in millions.
std::string Millions(const GameState& g, double amount) {
  return Money(g, kWholeMask, amount) + " " + MillionText(g) + ".";
}

// A suit the company brings: the damages it seeks follow when there are any.
void Seeking(const GameState& g, ResearchText& r, const std::string& line, double amount) {
  if (amount <= 0) return r.Put(line + ".");
  r.Put(line + ",");
  r.Put("   seeking damages of " + Millions(g, amount));
}

// A suit brought against the company: who claims how much.
void Claimed(const GameState& g, ResearchText& r, int32_t plaintiff, const char* verb, double amount) {
  if (amount > 0) r.Put("   " + g.CorpName(plaintiff) + verb + Millions(g, amount));
}

// ---- Bonds ----

struct BondIssue {
  int32_t due = 0;     // the year the issue falls due
  int32_t years = 0;   // years from now until then
  std::string unit;    // "(Euros) ", or empty without a unit word
  bool convertible = false;
  double price = 0;    // percent of face value
};

BondIssue Issue(const GameState& g, int32_t e) {
  BondIssue b;
  b.due = BondDueYear(g, e);
  b.years = b.due - g.Year;
  const std::string unit = text::Trim(g.CurrencyUnit);
  if (!unit.empty()) b.unit = "(" + unit + ") ";
  b.convertible = Has(g.BCOUP(e), "cv");
  b.price = static_cast<double>(g.BondPrice(e));
  return b;
}

// Bonds whose due year has passed, or that fell due this year once the
// company's first turn of the year went by, are overdue; before that turn
// they are due next month late in the pass.
std::string DueWhen(const GameState& g, int32_t e, const BondIssue& b) {
  if (b.years < 0 || (b.years == 0 && (g.Quarter > 1 || e < g.COCNT))) return ", which is now past due";
  if (b.years > 1) return " coming due in " + std::to_string(b.due);
  if (b.years == 1) return " coming due next year";
  return std::string(" coming due ") + (g.COCNT > 550 ? "next month" : "this year");
}

// When the company should pay the bonds off; overdue bonds are to be paid
// at once.
const char* PayOffWhen(const GameState& g, int32_t e, const BondIssue& b) {
  const bool first_turn_done = g.Quarter == 1 && e < g.COCNT;
  if (b.years < 0 || (b.years == 0 && !first_turn_done)) return " this quarter.";
  if (b.years == 0 || (b.years == 1 && g.Quarter == 4)) return " next quarter.";
  return b.years == 1 ? " next year." : " at maturity.";
}

std::string CashLine(const GameState& g, int32_t e, const BondIssue& b) {
  const double cash = g.Cash(e);
  if (g.CreditAvail != 0) return "   The company has adequate cash and bank lines of credit at";
  if (std::fabs(cash) < 0.1) return "   The corporation has negligible cash resources at";
  std::string note = " (a cash deficit)";
  if (cash > 0) note = std::string(g.CurrencyUnit.empty() ? " resources" : "") + " (no credit line)";
  const bool only = cash > 0 && cash < g.JBOS(e) && b.unit.empty();
  return "   It has cash" + note + " of " + (only ? "only " : "") + Money(g, kWholeMask, cash) + " " + MillionText(g) +
         " " + b.unit + "at";
}

// Whether the company can meet the issue: its cash and credit, and what a
// bankrupt company owes first.
void Means(GameState& g, ResearchText& r, const BondIssue& b) {
  const int32_t e = r.entity;
  const int32_t code = g.CredRating(e);
  r.Put(CashLine(g, e, b));
  std::string present = "   present, and ";
  if (g.CreditAvail == 0 && g.Cash(e) < g.JBOS(e)) {
    present += "may have to liquidate assets to retire its bonds.";
  } else {
    present += std::string("should be able to pay off its bonds") + PayOffWhen(g, e, b);
  }
  if (code == 0) present = "   present, but must pay off bank loans first in bankruptcy.";
  r.Put(present);
  if (b.years == 0 && b.price > 135 && code > 1 && b.convertible)
    r.Put("   The bonds will likely be converted into stock, not redeemed.");
  if (code == 1) r.Put("   (Unless it is forced into bankruptcy liquidation before " + std::to_string(b.due) + ".)");
}

void LastTraded(GameState& g, ResearchText& r, const BondIssue& b) {
  const int32_t e = r.entity;
  r.Put("   " + g.Sym(e) + "'s " + (b.convertible ? "convertible bonds" : "bonds") + " last traded at " +
        std::to_string(static_cast<int64_t>(std::floor(b.price))) + "% of face value.");
  if (b.convertible && b.price > 150 && b.years > 0) r.Put("   It is likely the bonds will be converted to stock when due.");
  if (g.Loan(e) == 0) r.Put("   The company has no senior (bank) debt outstanding at this time.");
}

}  // namespace

void Antitrust(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const std::string sym = g.Sym(e);
  const double pending = e == g.ATrustPtf || e == g.Defendant ? static_cast<double>(g.SuitDamages) : 0;
  const QueuedSuit queued = FirstQueuedSuit(g, e);
  if (e == g.ATrustPtf && g.Defendant > 10)
    Seeking(g, r, "<< " + sym + " is the plaintiff in an antitrust lawsuit against " + g.Sym(g.Defendant), pending);
  if (queued.plaintiff == e)
    Seeking(g, r, "<< The company plans to file an antitrust suit against " + g.Sym(queued.defendant), queued.amount);
  if (e == g.Defendant && g.ATrustPtf > 10) {
    r.Put("<< " + sym + " is the defendant in a civil antitrust lawsuit by " + g.Sym(g.ATrustPtf) + ".");
    Claimed(g, r, g.ATrustPtf, " seeks damages of ", pending);
  }
  if (queued.defendant == e) {
    r.Put("<< The company faces a threatened antitrust lawsuit by " + g.Sym(queued.plaintiff) + ".");
    Claimed(g, r, queued.plaintiff, " is claiming damages of ", queued.amount);
  }
}

void Merger(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (e != g.MergerBidder && e != g.MergerTarget) return;
  r.Put("<< A merger is currently pending:  " + g.CorpName(g.MergerBidder) + " plans");
  r.Put("   to acquire " + g.CorpName(g.MergerTarget) + " in a stock-for-stock deal.");
}

void SpinOff(GameState& g, ResearchText& r) {
  const int32_t e = r.entity, unit = g.SpinRumor2;
  if (g.SpinRumor1 != e || unit <= 10) return;
  r.Put("<< " + g.Sym(e) + " is considering a spin-off of its " + g.CorpName(unit));
  std::string losses;
  if (SummaryField(g, unit, 3) < 0 && g.ProjEarn(unit) < 0)
    losses = std::string(", which continues to generate ") + (g.Quarter > 2 ? "nothing but red ink" : "losses");
  r.Put("   subsidiary" + losses + ".");
}

void Bonds(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.JBOS(e) <= 0) return;
  const BondIssue b = Issue(g, e);
  if (b.years >= 7) return;
  r.Put("<< " + g.Sym(e) + " has a " + Money(g, kWholeMask, g.JBOS(e)) + " " + MillionText(g) + " " + b.unit +
        "bond issue" + DueWhen(g, e, b) + ".");
  if (g.IndNum(e) != kBankIndustry && b.years < 5) Means(g, r, b);
  LastTraded(g, r, b);
}

}  // namespace tess::condition
