// The notes of an operating company's, bank's or insurer's earnings story
// after its results: extraordinary items and taxes, goodwill, the operating
// margin and what it leaves out, swaps, taxes on capital, and the items of
// insurers and banks, with the bonds a bank bought back.
#include <cmath>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/swaps.h"

namespace tess {
namespace {

// The brokerage industry: it trades futures for itself and advises funds.
constexpr int32_t kBrokers = 37;
// Fees from advising funds worth a note, in millions.
constexpr double kNotableFees = 5;

// The commodity an industry hedges, empty for one that hedges none.
std::string HedgedCommodity(int32_t industry) {
  if (In(industry, {7, 8, 11, 16, 23, 25, 52, 69})) return "crude oil";
  if (In(industry, {15, 28})) return "grain commodity";
  if (industry == kBrokers) return "stock index futures";
  if (industry == 50) return "precious metals";
  return "";
}

std::string NoteMillions(const GameState& g) { return " " + MillionText(g) + g.CurrencyUnit; }

// Goodwill amortised in the quarter, for an operating company.
void Goodwill(GameState& g, EarningsStory& s) {
  if (s.entity <= kLastInsurer || StoryField(g, s, 32) <= 0) return;
  const char* w = s.income < 0 ? "overall operating losses included" : "operating earnings were reduced by";
  s.PutIndented(std::string("Current ") + w + " a noncash pre-tax");
  s.PutIndented("charge for amortization of goodwill of " + MoneySign(g) + StoredField(g, s, 32) + NoteMillions(g) + ".");
}

// The margin on core sales and how fast sales grew.
void MarginLines(GameState& g, EarningsStory& s) {
  const std::string stored = StoredField(g, s, 14);
  const std::string M = StoryField(g, s, 14) == 0 ? "0" : stored;
  const double G = StoryField(g, s, 10);
  std::string tail = "were essentially unchanged.";
  if (G != 0) {
    std::string verb = Chance(g, 2, 1) ? "rose" : "grew";
    if (G < 0) verb = "fell";
    tail = verb + " at an annual rate of " + text::Replace(StoredField(g, s, 10), "-", "") + "%.";
  }
  s.PutIndented(g.Sym(s.entity) + "'s pre-tax operating margin on its core business sales");
  s.PutIndented("was " + M + "%.  Quarterly sales " + tail);
}

// The costs of the asbestos and Superfund storylines stay out of the margin.
void SpecialCostNote(GameState& g, EarningsStory& s) {
  const bool asbestos = std::abs(g.AsbestosCorp) == s.entity;
  const bool superfund = g.SuperfundCorp == s.entity;
  if (!asbestos && !superfund) return;
  const char* cost = superfund && !asbestos ? "Superfund clean-up" : "asbestos litigation";
  s.PutIndented(std::string("(Operating margin excludes any ") + cost + " costs.)");
}

// Hedges closed in the quarter; true when the note was written.
bool HedgeClosingNote(GameState& g, EarningsStory& s) {
  const double H = StoryField(g, s, 38);
  const std::string commodity = HedgedCommodity(s.industry);
  if (H == 0 || commodity.empty()) return false;
  const char* w = H < 0 ? "loss" : "profit";
  const std::string amount = text::Replace(StoredField(g, s, 38), "-", "");
  const std::string verb = Chance(g, 3, 2) ? "lifted" : "closed";
  s.PutIndented("Its operating margin % does not reflect the " + commodity);
  if (s.industry == kBrokers) {
    s.PutIndented("trading positions that the brokerage firm liquidated in this");
  } else {
    s.PutIndented("hedge positions that were " + verb + " or reduced during this");
  }
  s.PutIndented(std::string("quarter for a net pre-tax ") + w + " of " + MoneySign(g) + amount + NoteMillions(g) + ".");
  return true;
}

// An operating company's margin, what it leaves out, and fund fees.
void MarginSection(GameState& g, EarningsStory& s) {
  if (s.industry <= kInsurerIndustry || s.industry > kUtilityIndustry) return;
  s.Paragraph();
  MarginLines(g, s);
  SpecialCostNote(g, s);
  const bool hedges = HedgeClosingNote(g, s);
  if (g.IndNum(s.entity) != kBrokers || AdviserFeeIncome(g, s.entity) <= kNotableFees) return;
  if (hedges) s.Blank();
  s.PutIndented("The operating margin excludes fund management fees earned.");
}

// Swap payments booked this quarter, once the company has had its turn.
void SwapLine(GameState& g, EarningsStory& s) {
  if (s.entity > g.COCNT) return;
  const double S = SwapPayAccum(g, s.entity, 2, 0);
  if (S == 0) return;
  const char* w = S < 0 ? "losses" : "profits";
  s.PutIndented(std::string("Quarterly results included pre-tax net ") + w + " of " +
                Money(g, "* ######,", std::fabs(S)));
  s.PutIndented(MillionText(g) + g.CurrencyUnit + " on interest rate swap positions.");
}

// The four taxes on capital of the record, in the levy's result cells.
struct CapitalTaxes {
  int32_t count = 0;  // how many were paid
  int32_t last = 0;   // the field of the last one paid
  double total = 0;
};

const char* CapitalTaxName(int32_t field) {
  switch (field) {
    case 33: return "U.N. Carbon Taxes";
    case 34: return "Oil Windfall Profits Tax";
    case 36: return "Corporate Shares Taxes";
    default: return "Health Care Industry Tax";
  }
}

CapitalTaxes ReadCapitalTaxes(GameState& g, const EarningsStory& s) {
  g.CarbonTaxAmt = StoryField(g, s, 33);
  g.OilTaxAmt = StoryField(g, s, 34);
  g.SharesTaxAmt = StoryField(g, s, 36);
  g.HealthTaxAmt = StoryField(g, s, 37);
  CapitalTaxes t;
  const std::pair<int32_t, double> paid[] = {
      {33, g.CarbonTaxAmt}, {34, g.OilTaxAmt}, {36, g.SharesTaxAmt}, {37, g.HealthTaxAmt}};
  for (const auto& [field, amount] : paid) {
    t.total += amount;
    if (amount <= 0) continue;
    ++t.count;
    t.last = field;
  }
  return t;
}

void CapitalTaxLines(GameState& g, EarningsStory& s, const CapitalTaxes& t) {
  if (s.entity > kLastInsurer && g.IndNum(s.entity) < kHoldingIndustry) {
    s.PutIndented("The operating margin does not reflect taxes on capital paid by");
    s.PutIndented("the company, but which negatively impacted operating results.");
  } else {
    s.PutIndented(g.Sym(s.entity) + "'s earnings were adversely affected by taxes on capital.");
  }
  const int32_t paid_line = s.position;
  if (t.count == 1) {
    std::string amount = Money(g, "################,", StoryField(g, s, t.last)) + " " + MillionText(g);
    if (amount.size() > 17) Sub(amount, "million", "M.");
    s.PutIndented("It paid " + amount + " of " + CapitalTaxName(t.last) + ". ");
  } else {
    s.PutIndented("Taxes on capital paid this quarter totaled " + Money(g, "################,", t.total) + " " +
                  MillionText(g) + ".");
  }
  const std::string E2 = PerShareText(g, s.entity, t.total + s.income);
  if (text::Val(E2) == text::Val(s.now)) return;
  const std::string otherwise = "operating earnings would have been " + MoneySign(g) + E2 + " a share.";
  if (t.count != 1) {
    s.PutIndented("Otherwise, " + otherwise);
    return;
  }
  std::string& line = s.lines(paid_line);
  line += "Otherwise, ";
  if (line.size() < 48) line += g.Sym(s.entity) + "'s";
  s.PutIndented(otherwise);
}

// Taxes on capital, when they came to more than a million.
void CapitalTaxSection(GameState& g, EarningsStory& s) {
  const CapitalTaxes t = ReadCapitalTaxes(g, s);
  if (t.total <= 1) return;
  s.Paragraph();
  CapitalTaxLines(g, s, t);
  s.Blank();
}

// An insurer's underwriting result and how fast its insurance in force grew.
void Underwriting(GameState& g, EarningsStory& s) {
  const double U = StoryField(g, s, 18);
  if (U == 0) return;
  s.Paragraph();
  CorpControl(g, s.entity);
  const bool loss = U < 0;
  const double after_tax = static_cast<double>(static_cast<Wide>(U) * (100 - g.CorpTaxRate) * Sgl(0.01_sgl));
  s.PutIndented(g.Sym(s.entity) + "'s insurance underwriting " + (loss ? "losses" : "profit") + " for the quarter " +
                (loss ? "were" : "was"));
  const int32_t G = text::CInt(StoryField(g, s, 10));
  s.PutIndented(MoneySign(g) + PerShareText(g, s.entity, after_tax) + g.CurrencyUnit + " per share (after-tax).  ");
  if (G != 0) {
    std::string& line = s.lines(s.position - 1);
    line += "Its insurance in ";
    const bool fits = line.size() < 60;
    if (fits) line += "force";
    s.PutIndented(std::string(fits ? "" : "force ") + (G < 0 ? "shrank" : "grew") + " at an annual rate of " +
                  text::NumberText(std::abs(G)) + "%.");
  }
  s.Blank();
}

// Subprime securities an insurer wrote off, when they weigh on the quarter.
void SubprimeWriteOff(GameState& g, EarningsStory& s) {
  const Wide lost = StoryField(g, s, 22);
  const bool large = lost > Sgl(0.1_sgl) * std::fabs(static_cast<Wide>(s.income)) && lost > 10 &&
                     lost > static_cast<Wide>(g.MktValue(s.entity));
  if (!large) return;
  s.PutIndented("The insurer wrote off, as uncollectible, investments in");
  s.PutIndented("subprime mortgage securities of " + Money(g, "#########", std::fabs(static_cast<double>(lost))) +
                NoteMillions(g) + ".");
}

void BadDebtReserve(GameState& g, EarningsStory& s) {
  const double change = StoryField(g, s, 17);
  if (change == 0) return;
  s.Paragraph();
  const char* p = change > 0 ? "in" : "de";
  const char* q = change > 0 ? "de" : "in";
  s.PutIndented(g.Sym(s.entity) + " " + p + "creased its bad debt reserve by " +
                Money(g, "#########", std::fabs(change)) + NoteMillions(g) + ",");
  s.PutIndented(std::string(q) + "creasing its pre-tax earnings for the quarter.");
}

void LoanWriteOffs(GameState& g, EarningsStory& s) {
  const double consumer = StoryField(g, s, 21);
  const double mortgage = StoryField(g, s, 22);
  if (consumer <= 10 || mortgage <= 10 || consumer + mortgage <= g.MktValue(s.entity)) return;
  const std::string sign = MoneySign(g);
  s.Blank();
  s.PutIndented("The bank wrote down part of its nonbusiness loan portfolio. It");
  s.PutIndented("wrote off " + sign + StoredField(g, s, 21) + " " + g.UnitLetter +
                ". of its consumer loans. It also wrote off");
  s.PutIndented(sign + StoredField(g, s, 22) + " " + g.UnitLetter +
                ". of its mortgage loan portfolio. The charges reduced");
  s.PutIndented("bad debt reserves, rather than directly reducing net income.");
}

}  // namespace

void BondBuyBack(GameState& g, EarningsStory& s) {
  if (StoryField(g, s, 24) <= 0) return;
  const char* verb = s.entity % 2 == 1 ? " retired " : " prepaid ";
  s.PutIndented(g.Sym(s.entity) + verb + MoneySign(g) + StoredField(g, s, 24) + " " + g.MillionWord +
                "il. of its bonds of " + g.BCOUP(s.entity).substr(0, 4) + ", at a discount");
  if (StoryField(g, s, 25) > 1) {
    s.PutIndented("from par, booking a gain on the buyback of " + MoneySign(g) + StoredField(g, s, 25) + " " +
                  MillionText(g));
    s.PutIndented("pretax, which will be included in next quarter's results.");
  } else {
    s.lines(s.position - 1) += ".";
  }
  s.Blank();
}

void EarningsNotes(GameState& g, EarningsStory& s) {
  EarningsTaxNotes(g, s);
  Goodwill(g, s);
  MarginSection(g, s);
  SwapLine(g, s);
  CapitalTaxSection(g, s);
  CorpInfoItems(g, s.entity);
  if (s.industry == kInsurerIndustry) {
    Underwriting(g, s);
    SubprimeWriteOff(g, s);
  }
  if (s.industry == kBankIndustry) {
    BadDebtReserve(g, s);
    LoanWriteOffs(g, s);
    BondBuyBack(g, s);
  }
}

}  // namespace tess
