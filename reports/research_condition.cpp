// The research report's closing section in its order, and its first
// paragraphs: the company's financial condition and credit rating with the
// cash-flow outlook, the dividend's sustainability, goodwill above net
// worth, the storylines that name the company, and a frozen bank line.
#include "reports/research_condition.h"

#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/dividends.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::condition {
namespace {

// A cash-flow projection's status codes: cash grows; cash runs out within
// three months (above kFlowBurning).
constexpr int32_t kFlowPositive = 1;
constexpr int32_t kFlowBurning = 5;
constexpr int32_t kFlowRunsOut = 6;
// What the projection leaves in PassVal1 when a negative flow is positive
// before debt repayments.
constexpr double kPositiveBeforeDebt = -99;

bool OperatingIndustry(int32_t industry) { return industry >= 3 && industry < kHoldingIndustry; }

char FirstLetter(const CreditStanding& s) { return s.rating.empty() ? ' ' : s.rating.front(); }

bool Investable(const CreditStanding& s) {
  const char l1 = FirstLetter(s);
  return l1 == 'A' || l1 == 'B';
}

// A well-rated operating company with no credit left and a real overdraft.
bool CashDeficit(const CreditStanding& s) {
  const bool solid = FirstLetter(s) == 'A' || s.rating == "BBB";
  return solid && s.credit_left == 0 && s.cash < -40 && OperatingIndustry(s.industry);
}

// An operating company with cash to spare reads as solvent or liquid
// rather than illiquid.
std::string Tail(const CreditStanding& s) {
  if (Investable(s) || FirstLetter(s) == 'D') return "";
  if (!OperatingIndustry(s.industry) || s.cash <= 0.1 * s.total_debt) return " and illiquid";
  std::string tail;
  if (s.net_worth > 0) tail = " but solvent";
  if (s.net_worth + s.cash > 0.25 * s.total_debt) tail = " (but liquid)";
  return tail;
}

std::string Phrase(const CreditStanding& s) {
  const char l1 = FirstLetter(s);
  if (l1 == 'D') {
    if (!OperatingIndustry(s.industry)) return "is in perilous financial condition";
    return std::string(s.entity % 3 == 1 ? "labors" : "operates") + " under a mountain of debt";
  }
  if (l1 == 'A' || s.rating == "BBB")
    return CashDeficit(s) ? "has a severe cash deficit problem" : "is in solid financial condition";
  return l1 == 'B' ? "is in reasonable financial shape" : "is highly leveraged";
}

std::string Bankruptcy(const CreditStanding& s) {
  if (s.net_worth < 0 && s.total_assets < 0) return ", and is likely to be completely liquidated.";
  if (s.code == 0 && s.net_worth < 0) return ", and is trying to reorganize in bankruptcy.";
  return ", and has filed for bankruptcy protection.";
}

std::string Ending(const CreditStanding& s) {
  if (CashDeficit(s)) return ", but its line of credit has been cut off.";
  if (FirstLetter(s) == 'D') return Bankruptcy(s);
  if (s.industry == kFundIndustry) return ".";
  if (s.cash_flow == kFlowPositive) return " and is generating positive cash flow.";
  if (s.cash_flow > kFlowRunsOut)
    return std::string(Investable(s) ? ", but" : ". It") + " may run out of cash in 3 months or less.";
  if (s.cash_flow == kFlowBurning || s.cash_flow == kFlowRunsOut) {
    if (s.bonds_due) return ".";
    return std::string(", ") + (s.code > 6 ? "but" : "and") + " is burning through its cash at a rapid rate.";
  }
  return ".";
}

// Bonds that fall due this year, or next year once the company has had its
// last turn of this one.
bool BondsDueSoon(const GameState& g, int32_t e) {
  if (g.JBOS(e) <= 0) return false;
  const int32_t due = BondDueYear(g, e);
  return due == g.Year || (due == g.Year + 1 && g.Quarter == 4 && e < g.COCNT);
}

CreditStanding Standing(const GameState& g, const ResearchText& r, int32_t cash_flow) {
  const int32_t e = r.entity;
  CreditStanding s;
  s.symbol = g.Sym(e);
  s.rating = g.RatingText;
  s.code = g.CredRating(e);
  s.entity = e;
  s.industry = g.IndNum(e);
  s.net_worth = g.NetWorth;
  s.total_assets = g.TotalAssets;
  s.total_debt = g.TotalDebt;
  s.cash = g.Cash(e);
  s.credit_left = r.credit_left;
  s.cash_flow = cash_flow;
  s.bonds_due = BondsDueSoon(g, e);
  return s;
}

}  // namespace

std::pair<std::string, std::string> CreditLines(const CreditStanding& s) {
  return {"<< " + s.symbol + " " + Phrase(s) + Tail(s) + ". It currently has a credit",
          "   rating of " + s.rating + Ending(s)};
}

int32_t BondDueYear(const GameState& g, int32_t e) {
  return static_cast<int32_t>(text::Val(text::Left(g.BCOUP(e), 4)));
}

void Credit(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t flow = CashFlowProj(g, e, 1);
  const bool before_debt = g.PassVal1 == kPositiveBeforeDebt;
  g.PassVal1 = 0;
  // The sections before this one value other companies: value this one
  // again, so that its rating and totals are its own.
  CorpInfoItems(g, e);
  const auto [first, second] = CreditLines(Standing(g, r, flow));
  r.Put(first);
  r.Put(second);
  if (before_debt) r.Put("<< While cash flow is negative, it is positive before debt repayments.");
}

void Dividend(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.DV(e) <= 0 || g.ProjEarn(e) == 0) return;
  const double yield = DivYield(g, e);
  if (yield <= 10) return;
  const int64_t payout = ToInt64(g.Shares(e) * g.DV(e) * 25);  // the quarter's dividends, in millions
  const int32_t code = g.CredRating(e);
  const std::string high = "<< The dividend yield on the company's stock is quite high, " + Masked("########", yield) + "%";
  if (2 * g.ProjEarn(e) < payout || code < 7) {
    r.Put(high + ",");
    r.Put(std::string("   but the large dividend payout may not be sustainable, ") + (code >= 7 ? "as the" : "due to"));
    if (code >= 7) {
      r.Put("   quarterly dividend rate greatly exceeds projected earnings.");
    } else {
      r.Put(std::string("   the company's ") +
            (r.credit_left > 0 ? "relatively low credit rating." : "lack of borrowing power. (No line of credit.)"));
    }
  } else if (code > 7) {
    r.Put(high + ",");
    r.Put("   but appears to be sustainable.");
  } else {
    r.Put(high + ".");
  }
}

void Goodwill(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double goodwill = g.Goodwill(e);
  if (e <= kLastInsurer || goodwill <= 0 || g.NetWorth <= 0 || g.NetWorth >= goodwill) return;
  r.Put("<< More than 100% of the company's net worth is attributable to an");
  r.Put("   intangible asset, goodwill, which must eventually be written off.");
}

void Storylines(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (std::abs(g.AsbestosCorp) == e)
    r.Put("<< " + g.Sym(e) + " is a defendant in numerous asbestos liability lawsuits.");
  if (g.StrikeState % 10000 == e) r.Put("<< The company's labor union employees are currently on strike.");
  if (g.SuperfundCorp == e) r.Put("<< It is liable for massive 'Superfund' envir. cleanup costs.");
}

// The company's bank froze its line because the loan is above the bank's
// single-borrower limit.
void FrozenCredit(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t bank = g.BA(e);
  if (g.IndNum(e) == kBankIndustry || !IsBank(bank) || g.BankFlag(bank) != e) return;
  if (g.CredRating(e) <= 6 || g.Loan(e) <= 10000 * g.ExchRate) return;
  r.Put("<< " + g.Sym(e) + "'s bank line of credit has been frozen, as its loan exceeds");
  r.Put("   the single-borrower lending limits of " + g.CorpName(bank) + ".");
}

}  // namespace tess::condition

namespace tess {

void ResearchCondition(GameState& g, ResearchText& r) {
  using namespace condition;
  for (auto paragraph : {Credit, Dividend, Goodwill, Storylines, FrozenCredit, Antitrust, Merger, SpinOff, Bonds,
                         SpecialTaxes, Control, TaxLoss, SharesOutstanding, Options})
    paragraph(g, r);
}

}  // namespace tess
