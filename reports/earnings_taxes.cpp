// The earnings story's first note: whether the quarter's results include
// extraordinary items, and how income taxes entered them: the provision at
// the applicable rate, refunds, carried losses, tax credits and returns
// filed together with a parent company.
#include <cmath>
#include <string>

#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess {
namespace {

// A parent company at this number or below is no parent: the company files
// its own return.
constexpr double kNoParent = 10;

// The record's tax figures for the quarter.
struct TaxFigures {
  double T;           // the provision at the applicable rate; a refund is negative
  std::string Tt;     // the provision in whole units, empty when it rounds to nothing
  std::string TA;     // the provision as the story words it
  double F;           // tax flags: 2 tax charged, +1 a loss benefit the parent did not pay for
  int32_t Pa;         // the parent the company files with
  double C;           // tax credits used
  double carry;       // the company's tax-loss carryover, below 0 while one is left
};

TaxFigures ReadTaxes(GameState& g, const EarningsStory& s) {
  TaxFigures t;
  t.T = StoryField(g, s, 27);
  const bool nothing = std::fabs(t.T) < 0.5;
  t.Tt = nothing ? "" : Masked("################,", t.T);
  t.TA = nothing ? "zero" : MoneySign(g) + t.Tt + " " + MillionText(g) + g.CurrencyUnit;
  t.F = StoryField(g, s, 31);
  t.Pa = text::CInt(StoryField(g, s, 28));
  t.C = StoryField(g, s, 39);
  t.carry = g.TaxLossCarry(s.entity);
  return t;
}

// Total net income, when the extraordinary items are large enough to tell:
// the lines after "current quarter", which differ for an income and a loss.
void TotalNetIncome(GameState& g, EarningsStory& s, double X) {
  const double N = s.income + X;
  const std::string mil = " " + MillionText(g);
  const std::string net = Money(g, "############.00", N) + mil;
  const std::string items = Money(g, "############.00", X) + mil;
  const std::string sign = MoneySign(g);
  s.PutIndented("The above reported results reflect operating earnings");
  s.PutIndented("only, and do not include income or loss items of a non-");
  s.PutIndented("recurring nature. Total quarterly net income for the");
  if (X > 0) {
    s.PutIndented("current quarter was " + net + g.CurrencyUnit + ", or " + sign + PerShareText(g, s.entity, N) +
                  " per");
    s.PutIndented("share, including extraordinary or non-recurring after-tax");
    s.PutIndented("income items of " + items + ", or " + sign + PerShareText(g, s.entity, X) + " per share.");
  } else {
    s.PutIndented("current quarter, including extraordinary or non-recurring");
    s.PutIndented("after-tax loss items of " + items + ", or " + sign + PerShareText(g, s.entity, X) + " per");
    s.PutIndented("share, was " + net + ", or " + sign + PerShareText(g, s.entity, N) + g.CurrencyUnit +
                  " per share.");
  }
}

void Disclaimer(EarningsStory& s) {
  s.PutIndented("Results for the quarter, and all comparisons with previous");
  s.PutIndented("periods, represent operating earnings only, and exclude any");
  s.PutIndented("extraordinary or non-recurring income or losses in either");
  s.PutIndented("the current or prior periods.  (There were no material ex-");
  s.PutIndented("traordinary or non-recurring income or loss items during");
  s.PutIndented("the current quarter.)");
}

// A profitable company that files its own return and was charged tax.
void ProvisionNote(GameState& g, EarningsStory& s, const TaxFigures& t) {
  if (t.T == 0 && t.C > 0) {
    s.PutIndented("Reported income was not reduced by a provision for income");
    s.PutIndented("taxes, as tax credits and/or tax loss carryovers completely");
    s.PutIndented("eliminated all income tax liability for the quarter.");
    return;
  }
  const bool refund = text::Val(t.Tt) < 0;
  s.PutIndented(std::string("The reported income was ") +
                (refund ? "increased by a provision for refunded" : "reduced by a provision for income"));
  s.PutIndented(std::string("taxes at the applicable tax rate. The actual ") + (refund ? "tax refunded" : "taxes paid"));
  s.PutIndented("may differ from the 'tax provision' of " + t.TA + ".");
  if (t.carry < 0 && text::Val(t.Tt) > 0) s.PutIndented("(In fact, the company had zero actual current tax liability.)");
  if (t.C > 0 && t.carry >= 0) {
    s.PutIndented("Earnings benefited from tax credits of " + Money(g, "################,", t.C) + " " + g.UnitLetter +
                  "." + g.CurrencyUnit);
    return;
  }
  s.Blank();
}

// A loss of a company that files its own return.
void LossBenefitNote(EarningsStory& s) {
  s.PutIndented("The reported loss has been reduced by the projected future");
  s.PutIndented("tax benefit of such loss, based on the assumption that all");
  s.PutIndented("of the current loss will be utilizable to offset future");
  s.PutIndented("taxable income of the company.");
  s.Blank();
}

// A company that files with its parent; a parent outside the entity
// numbers is an error of the record and abandons the report.
void ConsolidatedNote(GameState& g, EarningsStory& s, const TaxFigures& t) {
  if (t.F == 1 || t.F == 3) {
    if (s.income >= 0) return;
    s.PutIndented("The company files a consolidated tax return with its parent,");
    s.PutIndented(g.Sym(t.Pa) + ", but has not been fully compensated for the use of its");
    s.PutIndented("current tax loss, due to the uncertainty as to whether the");
    s.PutIndented("parent company will be able to fully utilize losses of such");
    s.PutIndented("magnitude to offset future taxable income.");
    s.Blank();
    return;
  }
  s.PutIndented(g.Sym(s.entity) + " filed consolidated tax returns with its parent company " + g.Sym(t.Pa) + ",");
  s.PutIndented("to which it pays its allocable share of the group's income taxes.");
  const std::string K = Money(g, "################,", t.C) + " " + MillionText(g);
  if (t.carry < 0) {
    s.PutIndented("(However, due to its tax losses, it currently pays no income tax.)");
    if (t.C > 1 && t.T < -1) {
      s.PutIndented("Tax credits of " + K + " resulted in a negative 'tax provision,'");
      s.PutIndented("due to being compensated by its parent company for such credits.");
    }
  } else if (t.C > 1) {
    std::string line = "Tax credits of " + K + " eliminated its tax liability.";
    if (t.T > 0) Sub(line, "eliminat", "lower");
    s.PutIndented(line);
  }
  s.Blank();
}

void CreditsNote(GameState& g, EarningsStory& s, const TaxFigures& t) {
  if (s.income <= 0 || t.C <= 0) return;
  s.PutIndented("The company utilized R&D and/or Investment Tax Credits that");
  s.PutIndented("reduced its income tax liability by " + Money(g, "################,", t.C) + " " + MillionText(g) +
                g.CurrencyUnit + ".");
}

void TaxNote(GameState& g, EarningsStory& s) {
  const TaxFigures t = ReadTaxes(g, s);
  if (t.F > 1 && s.income > 0 && t.Pa <= kNoParent) {
    ProvisionNote(g, s, t);
  } else if (s.income < 0 && t.Pa <= kNoParent) {
    LossBenefitNote(s);
  } else if (t.Pa > kNoParent) {
    ConsolidatedNote(g, s, t);
  } else {
    CreditsNote(g, s, t);
  }
}

}  // namespace

void EarningsTaxNotes(GameState& g, EarningsStory& s) {
  s.Paragraph();
  const Wide X = StoryField(g, s, 26);
  if (std::fabs(X) >= Sgl(0.02_sgl) * std::fabs(static_cast<Wide>(s.income))) {
    TotalNetIncome(g, s, static_cast<double>(X));
    s.Blank();
    return;
  }
  Disclaimer(s);
  s.Blank();
  TaxNote(g, s);
}

}  // namespace tess
