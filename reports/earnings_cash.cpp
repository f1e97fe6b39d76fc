// The earnings story's account of the quarter's money: how the corporation
// financed itself (cash, its bank loan, the steps it took after a cash-flow
// deficit) and what it paid its stockholders, with a fund's year-end
// distributions.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/history_stats.h"
#include "reports/phrases.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr std::string_view kWhole = "################,";
// A default on junk-bond interest without a sale of bonds.
constexpr double kDefaultNoSale = -9999;
// Stakes sold are listed up to the first entry at this number or below.
constexpr double kNoStake = 10;

std::string MillionsOf(const GameState& g) { return " " + MillionText(g) + g.CurrencyUnit; }

// The record's figures of the quarter's financing.
struct Financing {
  double Bw;          // new bank borrowing, net of repayments
  double Gs;          // gain or loss on business assets sold
  std::string Lst;    // the companies whose shares were sold, "^"-joined
  double Rp;          // bank loan repaid, net of new borrowing
  double Bs;          // market value of the bonds sold
  bool defaulted;     // junk-bond interest was not paid
};

Financing ReadFinancing(GameState& g, const EarningsStory& s) {
  Financing f{StoryField(g, s, 7), StoryField(g, s, 8), StoredField(g, s, 9), StoryField(g, s, 13),
              StoryField(g, s, 15), false};
  f.defaulted = f.Bs < 0;
  if (f.defaulted) f.Bs = f.Bs == kDefaultNoSale ? 0 : std::fabs(f.Bs);
  return f;
}

// The last lines of a calm quarter: the bank loan at its end.
void LoanAtTheEnd(GameState& g, EarningsStory& s, const Financing& f, const std::string& cash) {
  const double loan = StoryField(g, s, 20);
  if (f.Rp == 0 && loan == 0) {
    s.PutIndented(cash + ". It had no bank loans outstanding at the");
    s.PutIndented("end of the quarter.");
  } else if (f.Rp == 0) {
    s.PutIndented(cash + g.CurrencyUnit + ".");
  } else {
    s.PutIndented(cash + " after repayment of " + Money(g, kWhole, f.Rp) + MillionsOf(g) + " on its");
    s.PutIndented("credit line, reducing its loan from " + g.CorpName(g.BA(s.entity)));
    s.PutIndented((loan == 0 ? std::string("to zero") : "to " + Money(g, kWhole, loan) + MillionsOf(g)) +
                  " at the end of the quarter.");
  }
}

void NoDifficulties(GameState& g, EarningsStory& s, const Financing& f) {
  std::string opening = f.defaulted ? "The company defaulted on its junk bond interest payments"
                                    : "The company did not experience any cash flow difficulties";
  if (s.industry == kFundIndustry) Sub(opening, "company", "ETF");
  s.PutIndented(opening);
  s.PutIndented("in the calendar quarter, which ended with cash on hand of");
  LoanAtTheEnd(g, s, f, Money(g, kWhole, StoryField(g, s, 19)) + " " + MillionText(g));
  s.Blank();
  BondBuyBack(g, s);
}

// One bullet for each company whose shares were sold, in the record's
// order, up to the first entry that names no company. An entry beyond the
// entity numbers names nothing the story can tell of, and is passed over.
void StakesSold(GameState& g, EarningsStory& s, const std::string& list) {
  const long entries = text::ParseCount(list, "^");
  for (long k = 1; k <= entries; ++k) {
    const double n = text::RoundHalfEven(text::Val(text::ParseField(list, "^", k)));
    if (n <= kNoStake) return;
    if (n > kMaxEntity) continue;
    s.Put("   >>  Sold off shares of " + g.CorpName(static_cast<int32_t>(n)) + "....");
  }
}

void DeficitSteps(GameState& g, EarningsStory& s, const Financing& f) {
  if (f.Bw > 0)
    s.Put("   >>  Borrowed " + Money(g, kWhole, text::RoundHalfEven(f.Bw)) + " " + MillionText(g) + " from " +
          g.CorpName(g.BA(s.entity)) + ".");
  if (f.Bs > 0) s.Put("   >>  Sold off " + Money(g, kWhole, f.Bs) + " " + MillionText(g) + " (market value) of bonds.");
  if (f.Gs != 0) {
    std::string what = StoredField(g, s, 23);
    if (what.size() < 2) what = "business assets";
    s.Put("   >>  Sold " + what + " for a " + Money(g, kWhole, std::fabs(f.Gs)) + " " + g.MillionWord + "il. " +
          (f.Gs > 0 ? "gain." : "loss."));
  }
  if (text::Val(f.Lst) > 0) StakesSold(g, s, f.Lst);
}

void Deficit(GameState& g, EarningsStory& s, const Financing& f) {
  if (f.Rp > 0)
    s.PutIndented(g.Sym(s.entity) + " paid down its credit line by " + Money(g, "############.00", f.Rp) +
                  MillionsOf(g) + ".");
  s.PutIndented("After the end of the quarter the company took steps to deal");
  s.PutIndented("with a cash flow deficit.  It:");
  s.Blank();
  DeficitSteps(g, s, f);
  s.Blank();
}

// A fund that earned and paid nothing; its fees, and a commodity fund's
// storage, ate what it earned.
void FundWithoutIncome(GameState& g, EarningsStory& s) {
  CorpInfoItems(g, s.entity);
  const bool fees = g.TotalDebt == 0 && g.PhysCommodVal > 0;
  s.PutIndented("The fund had no net income this quarter, and paid no dividend");
  if (fees) {
    s.lines(s.position - 1) += ",";
    s.PutIndented("due to management fees");
    if (s.entity > kEthereumTrust) {
      s.lines(s.position - 1) += " and expenses of storing and insuring";
      s.PutIndented("physical commodities");
    }
  }
  s.lines(s.position - 1) += ".";
  s.Blank();
}

void DividendDeclared(GameState& g, EarningsStory& s, double D, double C) {
  if (D <= 0) return;
  const std::string dps = PerShareText(g, s.entity, D, "##.00");
  if (text::Val(dps) <= 0) return;
  std::string line = g.Sym(s.entity) + (C == 2 ? " has begun" : " declared") + " a regular quarterly dividend of " +
                     MoneySign(g) + dps + " per share.";
  if (s.industry == kFundIndustry) Sub(line, "regular ", "");
  s.PutIndented(line);
}

void NoDistribution(GameState& g, EarningsStory& s, double D) {
  const int32_t n = s.entity;
  if (D > 0 || g.IndNum(n) != kFundIndustry || (g.Loan(n) <= 0 && g.JBOS(n) <= 0)) return;
  s.PutIndented("No income distribution was made, as interest expense and");
  s.PutIndented("management fees exceeded the amount of portfolio dividends");
  s.PutIndented("and interest income earned.");
  s.Blank();
}

// How the dividend changed, and why a cut conserves cash.
void DividendChange(GameState& g, EarningsStory& s, double D, double C) {
  if (C == 0 || C == 2 || s.industry == kFundIndustry) return;
  const int32_t n = s.entity;
  std::string change = "cut its dividend payout";
  if (C == -2) change = g.DV(n) > 0 ? "omitted its dividend" : "eliminated its dividend payout";
  if (C == 1 && D > 0) change = "raised its dividend rate";
  s.PutIndented("The company has " + change);
  if (C < 0 && static_cast<Wide>(g.Cash(n)) < Sgl(0.2_sgl) * static_cast<Wide>(g.TotalDebt)) {
    s.lines(s.position - 1) += Chance(g, 2, 1) ? " to accumulate" : " to conserve";
    std::string purpose = "its rapid growth";
    if (n <= kLastBank || g.GR(n) < 15) purpose = Chance(g, 2, 1) ? "debt reduction" : "debt retirement";
    s.PutIndented("cash for " + purpose);
  }
  s.lines(s.position - 1) += ".";
}

// The share price's move over three months, after a fund's year-end news.
void ThreeMonthUpdate(GameState& g, EarningsStory& s) {
  const int32_t pc = PctChange(g, s.entity, 3);
  if (std::abs(pc) > 4) {
    s.Blank();
    s.PutIndented("UPDATE: " + g.Sym(s.entity) + "'s shares " + (pc < 0 ? "fell" : "rose") + " " +
                  text::NumberText(std::abs(pc)) + "% in the last three months.");
  }
  s.Blank();
}

// A fund pays out its net capital gains at the end of the year.
void YearEndDistribution(GameState& g, EarningsStory& s, double D) {
  const double G = StoryField(g, s, 26);
  const std::string gps = PerShareText(g, s.entity, G, "##.00");
  if (static_cast<Wide>(text::Val(gps)) > Sgl(0.01_sgl)) {
    std::string line = "The fund also distributed net capital gains of " + MoneySign(g) + gps + " per";
    if (D <= 0) Sub(line, "also ", "");
    s.PutIndented(line);
    s.PutIndented("share to its stockholders at year-end.");
  } else if (G < 0) {
    s.PutIndented("No capital gain distributions were made for this quarter,");
    s.PutIndented("as the ETF had accumulated capital losses at year-end.");
  }
  if (G < 0 || G > 10) ThreeMonthUpdate(g, s);
}

}  // namespace

void CashFlowSection(GameState& g, EarningsStory& s) {
  if (s.industry < kInsurerIndustry) return;
  s.Paragraph();
  const Financing f = ReadFinancing(g, s);
  if (f.Bw == 0 && f.Bs == 0 && f.Gs == 0 && text::Val(f.Lst) == 0) {
    NoDifficulties(g, s, f);
  } else {
    Deficit(g, s, f);
  }
}

void DividendSection(GameState& g, EarningsStory& s) {
  const double D = StoryField(g, s, 12);
  const double C = StoryField(g, s, 11);
  if (C == 0 && D == 0) {
    if (s.industry == kFundIndustry) FundWithoutIncome(g, s);
  } else {
    s.Paragraph();
    DividendDeclared(g, s, D, C);
    NoDistribution(g, s, D);
    DividendChange(g, s, D, C);
  }
  if (s.industry == kFundIndustry && s.quarter == 4) YearEndDistribution(g, s, D);
}

}  // namespace tess
