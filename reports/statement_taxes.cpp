// The personal statement's tax block and its unrealised gain or loss on
// the selected company.
#include <cmath>
#include <cstdlib>
#include <string>

#include "market/holdings.h"
#include "reports/statement_lines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_upkeep.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"

namespace tess::statement {
namespace {

// Bounds the scan in OptionGain: ledger entries past 1000 add nothing to the option row, even when
// Hi() is larger.
constexpr long kTaxLedgerLast = 1000;

// An amount with the currency symbol, and the unit word while the two stay
// short.
std::string AmountText(const GameState& g, Mask m, double v) {
  const std::string t = text::Trim(g.CurrencySym) + text::Trim(text::Using(m.mask, v));
  // The unit counts toward the length: at 24 characters in all it is appended, at 25 it is
  // dropped.
  return t.size() + g.CurrencyUnit.size() < 25 ? t + g.CurrencyUnit : t;
}

// The amount is printed without its sign, so the word Losses or Gains carries it. Less than a cent
// either way prints as NONE.
std::string GainsLine(const GameState& g, int32_t p, Mask m) {
  const double gains = static_cast<double>(g.CapGains(p));
  const std::string amount = std::fabs(gains) < 0.01 ? std::string("NONE")
                                                     : text::Trim(g.CurrencySym) + text::Trim(text::Using(m.mask, std::fabs(gains)));
  return std::string("       Realized Capital ") + (gains < 0 ? "Losses" : "Gains") + ":  " + amount;
}

// `income` is the figure TaxLines picks up from PassVal1. A positive capital gain is taken out
// because GainsLine reports it separately: income 500 with gains of 200 prints 300. A negative
// gain is left alone.
std::string OrdinaryLine(const GameState& g, int32_t p, Mask m, double income) {
  const double gains = static_cast<double>(g.CapGains(p));
  const double o = gains > 0 ? income - gains : income;
  const std::string amount = o == 0 ? std::string("NONE") : AmountText(g, m, std::fabs(o));
  const double ordinary = static_cast<double>(g.XORD(p)) + g.PL(p) + g.DV1(p) + g.DV2(p);
  // When the ordinary items sum to zero or more and the taxable figure is still negative, the loss
  // is put down to the capital loss deduction and worded that way.
  if (o < 0 && ordinary >= 0) return "       YTD Taxable Loss (Due to Cap. Loss Deduction): " + amount;
  return std::string("       Year-To-Date Taxable Ordinary ") + (o < 0 ? "Loss" : "Income") + ": " + amount;
}

}  // namespace

int32_t TaxLines(GameState& g, int32_t p, Mask m, Lines& lines) {
  lines[34] = "                             MY TAXES:";
  lines[35] = Rule();
  int32_t at = 37;
  if (g.Difficulty == 1) {
    lines[36] = "       (NOT APPLICABLE AT DIFFICULTY LEVEL 1)";
  } else {
    lines[36] = GainsLine(g, p, m);
    // The taxable income comes back through PassVal1, so it is read straight after this call and
    // then cleared for the next user of that shared field.
    const double t = PlayerIncomeTax(g, p, 0);
    const double income = g.PassVal1;
    g.PassVal1 = 0;
    lines[37] = OrdinaryLine(g, p, m, income);
    lines[38] = "       YTD Accrued Income Tax (Due 1/1/" + text::Trim(text::Str(g.Year + 1)) +
                "): " + (t > 0 ? AmountText(g, m, t) : std::string("NONE"));
    const double prepaid = static_cast<double>(g.TaxLossClaimed(p));
    lines[39] = "       Prepaid (Estimated) Income Tax Paid To Date: " +
                (prepaid > 0 ? text::Trim(g.CurrencySym) + text::Trim(text::Using(m.mask, prepaid)) + g.CurrencyUnit
                             : std::string("NONE"));
    at = 40;
    if ((t > 0 || prepaid > 0) && t != prepaid) {
      lines[at++] = std::string("       (You may ") + (prepaid > t ? "have a tax refund coming" : "owe some tax") +
                    " at year-end.)";
    }
  }
  lines[at] = Rule();
  return at + 2;
}

namespace {

struct GainRow {
  std::string label;
  double gain;
};

// What the player's option records on company c have gained, at the bid for
// bought contracts and the ask for written ones.
double OptionGain(GameState& g, int32_t p, int32_t c) {
  double gain = 0;
  for (long i = 1; i <= kTaxLedgerLast && i <= g.OptionLedger.Hi(); ++i) {
    if (g.OptionLedger(i).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
    if (r.company != c || r.holder != p) continue;
    double price = GetOptionPrice(g, c, r.strike, 0, 0, 0, static_cast<int32_t>(i));
    if (r.contracts < 0) price *= MoneynessFactor(g, static_cast<int32_t>(r.type), c, std::fabs(r.strike));
    const double value = text::RoundHalfEven(std::fabs(r.contracts) * price * kSharesPerContract);
    // Money 1,000 against a value of 1,200 is a gain of 200 on bought contracts and a loss of 200
    // on written ones.
    gain += r.contracts < 0 ? r.money - value : value - r.money;
  }
  return gain;
}

std::vector<GainRow> GainRows(GameState& g, int32_t p, int32_t c) {
  std::vector<GainRow> rows;
  const int32_t slot = HoldingSlot(g, p, c);
  if (slot != 0) {
    const int32_t k = std::abs(slot);
    const double value = text::RoundHalfEven(std::fabs(g.MktValue(c) / g.Shares(c) * static_cast<double>(g.HoldShares(k, p))));
    const double cost = text::RoundHalfEven(static_cast<double>(g.HoldCost(k, p)));
    // The slot's sign tells long from short. A short position gains as the value falls: cost 1,000
    // and value 800 give 200.
    rows.push_back({g.CorpName(c) + " STOCK:", slot > 0 ? value - cost : cost - value});
  }
  const int32_t b = FindBondSlot(g, p, c);
  // Only convertible issues, marked by "cv" in the coupon text, get a row. The slot is tested
  // before it is used as an index.
  if (b > 0 && g.BondHoldIssuer(b, p) == c && g.BCOUP(c).find("cv") != std::string::npos) {
    // A price of 95 on a face of 5 gives 4,750, which is 95 percent of 5,000.
    const double value = text::RoundHalfEven(g.BondPrice(c).ToDouble() * static_cast<double>(g.BondHoldFace(b, p)) * 10);
    rows.push_back({g.CorpName(c) + " CV BONDS:", value - text::RoundHalfEven(static_cast<double>(g.BondHoldCost(b, p)))});
  }
  if (FindOptionPositions(g, p, c, 0, 0) != 0) rows.push_back({g.CorpName(c) + " OPTIONS:", OptionGain(g, p, c)});
  return rows;
}

}  // namespace

int32_t UnrealisedLines(GameState& g, int32_t p, Mask m, Lines& lines, int32_t at) {
  const int32_t c = g.Selected;
  if (c <= 0 || c > 1600 || g.ST(c) != 1) return at;
  const std::vector<GainRow> rows = GainRows(g, p, c);
  if (rows.empty()) return at;
  const std::string& name = g.SelectedName;
  // The 11 covers the longest position label, " CV BONDS:", plus one blank.
  const long L = static_cast<long>(name.size()) + 11;
  const auto row = [&](const std::string& label, double v) {
    return "  " + text::Left(label + text::Space(20), L) + text::Right(AmountField(m, v), 20);
  };
  lines[at++] = "  UNREALIZED GAIN/LOSS ON EQUITY POSITIONS IN " + name;
  lines[at++] = "  --------------------------------------------" + text::RepeatChar(static_cast<long>(name.size()), '-');
  double total = 0;
  for (const GainRow& r : rows) {
    lines[at++] = row(r.label, r.gain);
    total += r.gain;
  }
  lines[at++] = "  " + text::Space(L) + text::RepeatChar(20, '-');
  lines[at++] = row("TOTAL GAIN OR LOSS:", total);
  lines[at++] = "  " + text::Space(L) + text::RepeatChar(20, '=');
  // `at` is already past the double rule here, so adding 2 leaves two untouched lines before the
  // next section.
  return at + 2;
}

}  // namespace tess::statement
