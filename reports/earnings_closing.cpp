// The close of the earnings story: the quarter's money (cash flow and
// dividends), stock issued or bought back, the outlook for a bond issue
// that falls due next year, the business the corporation is in and who
// controls it.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr std::string_view kClosingWhole = "################,";
// Issuers rated this or better need not speak of their next maturity.
constexpr int32_t kRatedA = 8;
// A subject and its business longer than this: the subject is the symbol.
constexpr size_t kLongSubject = 50;

void StockIssued(GameState& g, EarningsStory& s) {
  const double S = StoryField(g, s, 35);
  if (S == 0) return;
  const std::string mil = " " + MillionText(g);
  if (S > 0) {
    s.PutIndented("During the quarter, the company raised new capital by issuing ");
    s.PutIndented(Money(g, kClosingWhole, S) + mil + " of stock to strengthen its balance sheet.");
  } else {
    s.PutIndented("During the quarter, the company took advantage of market");
    s.PutIndented("conditions to buy back " + Money(g, kClosingWhole, std::fabs(S)) + mil + g.CurrencyUnit + " of its stock.");
  }
}

enum class DebtOutlook { kNone, kShort, kSufficient };

// Whether the company can meet a bond issue that falls due next year, from
// its valuation just made.
DebtOutlook MaturityOutlook(GameState& g, const EarningsStory& s, const std::string& due) {
  const int32_t n = s.entity;
  if (g.JBOS(n) <= 0 || g.CredRating(n) >= kRatedA || text::Val(due) != g.Year + 1) return DebtOutlook::kNone;
  if (g.BorrowPower >= g.JBOS(n)) return DebtOutlook::kSufficient;
  const bool losing = s.income < 0 || (text::RoundHalfEven(g.EarnYTD(n)) <= 0 && g.PL1(n) < 0);
  return losing ? DebtOutlook::kShort : DebtOutlook::kNone;
}

void BondOutlook(GameState& g, EarningsStory& s) {
  const std::string due = g.BCOUP(s.entity).substr(0, 4);
  const DebtOutlook outlook = MaturityOutlook(g, s, due);
  if (outlook == DebtOutlook::kNone) return;
  const std::string years = " " + Masked("####", g.Year) + " and " + due;
  s.Paragraph();
  s.PutIndented(g.Sym(s.entity) + ", regarding its bond issue maturing next year, said in");
  if (outlook == DebtOutlook::kShort) {
    s.PutIndented("a press release that \"As a result of ongoing operating losses");
    s.PutIndented("and significant upcoming debt maturities, the company expects");
    s.PutIndented("its projected cash needs during" + years + " will exceed its");
    s.PutIndented("projected identified cash resources.\"");
  } else {
    s.PutIndented("a press release that \"The company has more than sufficient");
    s.PutIndented("identified cash resources to meet its projected upcoming");
    s.PutIndented("cash needs during" + years + ".\"");
  }
}

std::string Business(const GameState& g, int32_t industry) {
  if (industry == kHoldingIndustry) return "a holding/trading company.";
  if (industry == kFundIndustry) return "an investment company (ETF), and does not pay taxes.";
  return "in the " + g.IndName(industry) + " industry.";
}

// The business the record was written for, and today's when it changed.
void IndustryLine(GameState& g, EarningsStory& s) {
  const int32_t today = g.IndNum(s.entity);
  const std::string ticker = g.Sym(s.entity);
  const std::string business = Business(g, s.industry);
  const std::string subject = business.size() + s.name.size() > kLongSubject ? ticker : s.name;
  std::string line = std::string(kIndent) + subject + " is " + business;
  if (s.industry == kFundIndustry && today != kFundIndustry) {
    s.Put(line);
    s.PutIndented("(" + ticker + " was disqualified as an ETF after its quarter ended.)");
  } else if (today != s.industry) {
    Sub(line, " is ", " was ");
    s.Put(line);
    const std::string now =
        today == kHoldingIndustry ? "a Holding / Trading Company" : "in the " + g.IndName(today) + " industry";
    s.PutIndented("(" + ticker + " is now " + now + ".)");
  } else {
    s.Put(line);
  }
}

// Who controls the company: a player is a financier, a corporation is named.
void ControllerLine(GameState& g, EarningsStory& s) {
  const int32_t O = g.Owner(s.entity);
  if (O <= 0 || O == s.entity) return;
  if (IsPlayer(O)) {
    s.PutIndented(g.Sym(s.entity) + " is controlled by Wall Street financier " + g.CorpName(O) + ".");
  } else {
    s.PutIndented(s.name + " is controlled by " + g.CorpName(O) + ".");
  }
}

}  // namespace

void EarningsClosing(GameState& g, EarningsStory& s) {
  CashFlowSection(g, s);
  DividendSection(g, s);
  StockIssued(g, s);
  CorpInfoItems(g, s.entity);
  BondOutlook(g, s);
  s.Paragraph();
  IndustryLine(g, s);
  s.Blank();
  ControllerLine(g, s);
}

}  // namespace tess
