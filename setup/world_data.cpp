#include "setup/world_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "core/industry_codes.h"
#include "platform/lines.h"
#include "platform/ui.h"
#include "setup/save_ranges.h"
#include "text/number_length.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

using text::Int;
using text::Str;
using text::Trim;
using text::Val;

namespace {

// A plain notice about the data file; reading goes on after it.
void DataNotice(GameState& g, const std::string& text) {
  g.ui().MessageBox({text, g.ProgTitle, platform::Buttons::kOk, platform::Icon::kNone});
}

// Two boxes: what is wrong, then the line itself.
void LineNotice(GameState& g, const WorldReader& r, const std::string& text) {
  DataNotice(g, text);
  DataNotice(g, r.line);
}

// A value from the file that lies outside what the game can take stops the
// new game as a run-time error: an index would reach outside its table, a
// size, payout or cash outside play would give a world no game can have.
void CheckRange(double v, double lo, double hi, const std::string& what) {
  if (v < lo || v > hi)
    Raise(kErrOutOfRange, "the " + what + " " + Trim(Str(v)) + " is not between " +
                              Trim(Str(lo)) + " and " + Trim(Str(hi)));
}

// A value bounded as the saved game bounds the cell it fills, so that a
// world the reader takes starts a game whose saves open.
void CheckRange(double v, const save::Range& cell, const std::string& what) {
  if (cell.Holds(v)) return;
  Raise(kErrOutOfRange, "the " + what + " " + Trim(Str(v)) + " is not between " +
                            Trim(Str(static_cast<double>(cell.lo))) + " and " +
                            Trim(Str(static_cast<double>(cell.hi))) + (cell.or_none ? " nor 0" : ""));
}

void CheckIndex(long v, long lo, long hi, const std::string& what) {
  CheckRange(static_cast<double>(v), static_cast<double>(lo), static_cast<double>(hi),
             what + " number");
}

bool Has(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

// A part of a holding line: one whole number, blanks around it aside. The
// tables hold whole entities and whole percentages; a missing number would
// read as 0 and a fraction would be cut.
double WholeNumber(const std::string& part, const std::string& what) {
  const std::string t = Trim(part);
  if (t.empty() || text::NumberLength(t) != t.size())
    Raise(kErrTypeMismatch, "the " + what + " of the holding is not a number");
  const double v = Val(t);
  if (v != std::floor(v))
    Raise(kErrTypeMismatch, "the " + what + " of the holding, " + t + ", is not a whole number");
  return v;
}

// A factor of 0.8 to 1.2 that spreads the made-up sizes.
double Spread(GameState& g) { return 0.8 + 0.4 * g.rng.Rnd(); }

// A value plus a tenth and less a fifth of it, each drawn on its own.
double Wobble(GameState& g, double base, double S) {
  const double up = 0.1 * S * g.rng.Rnd();
  const double down = 0.2 * S * g.rng.Rnd();
  return base + up - down;
}

std::string InsurerRating(GameState& g) {
  const double k = Int(10 * g.rng.Rnd());
  if (k == 9) return "BBB";
  if (k > 5) return "A";
  if (k == 0) return "AAA";
  return "AA";
}

std::string CompanyRating(GameState& g) {
  const double k = Int(40 * g.rng.Rnd());
  static const struct {
    double upto;
    const char* rating;
  } kRows[] = {{0, "AAA"}, {2, "AA"},  {9, "A"},  {21, "BBB"}, {28, "BB"},
               {32, "B"},  {34, "CCC"}, {36, "CC"}, {38, "C"}};
  for (const auto& row : kRows)
    if (k <= row.upto) return row.rating;
  return "D";
}

// The ratings a line may give, best first.
constexpr std::array<std::string_view, 10> kRatings = {"AAA", "AA", "A",  "BBB", "BB",
                                                       "B",   "CCC", "CC", "C",  "D"};

void ReadRating(GameState& g, WorldReader& r) {
  if (auto v = KeyValue(r.line, "CR=", 3)) {
    r.rating = Trim(*v);
    // A misspelt rating would leave the company without its bank loan.
    if (std::find(kRatings.begin(), kRatings.end(), r.rating) == kRatings.end())
      Raise(kErrOutOfRange, "the rating \"" + r.rating + "\" is none of AAA, AA, A, BBB, BB, B, "
                            "CCC, CC, C and D");
    return;
  }
  const int32_t type = g.IndNum(r.n);
  if (type == 2) r.rating = InsurerRating(g);
  if (type >= 3 && type <= 69) r.rating = CompanyRating(g);
}

// A maturity year before StartYear + 2 is moved into the first five years of
// the game.
std::string FreshBondYear(GameState& g, const std::string& bcoup) {
  if (Val(text::Left(bcoup, 4)) >= g.StartYear + 2) return bcoup;
  const double year = g.StartYear + Int(5 * g.rng.Rnd());
  return Trim(Str(year)) + text::Mid(bcoup, 5);
}

void ReadBonds(GameState& g, WorldReader& r) {
  const auto jbos = KeyNumber(r.line, "JBOS=", 4);
  if (!jbos) return;
  CheckRange(*jbos, save::kCorpHolding, "bonds outstanding");
  g.JBOS(r.n) = ToInt32(*jbos);
  if (auto bcoup = KeyValue(r.line, "BCOUP=", 10))
    g.BCOUP(r.n) = FreshBondYear(g, *bcoup);
  else
    DataNotice(g, "ERROR IN DATA FILE: NO BOND DESCRIPTION FOUND!  -  CO. #" + Str(r.n));
}

void ReadLender(GameState& g, WorldReader& r) {
  if (auto ba = KeyNumber(r.line, "BA%=", 2)) {
    CheckRange(*ba, save::LenderOf(r.n), "lending bank");
    g.BA(r.n) = ToInt16(*ba);
    r.lenders.push_back({r.line_number, r.line, r.n, g.BA(r.n)});
  }
  else if (g.IndNum(r.n) > kBankIndustry && g.ST(r.n) == 1)
    DataNotice(g, "ERROR:  NO LENDER BANK SPECIFIED FOR THIS (ACTIVE) COMPANY! #" + Str(r.n));
}

bool Operating(int32_t type) { return type >= 2 && type <= 69; }

void ReadSize(GameState& g, WorldReader& r) {
  const auto mag = KeyNumber(r.line, "MAG=", 2);
  const int32_t m = mag ? ToInt32(*mag) : 0;
  CheckRange(m, 0, kLargestSizeClass, "size class");
  if (mag)
    g.Shares(r.n) = m > 6 ? m - 4 : 1;
  else
    g.Shares(r.n) = Operating(g.IndNum(r.n)) ? 0.5 : 2;
  r.S = SizeBase(m);
}

void ReadGrowthAndDividend(GameState& g, WorldReader& r) {
  const int32_t type = g.IndNum(r.n);
  if (Operating(type)) {
    const auto gr = KeyNumber(r.line, "GR%=", 2);
    if (gr) CheckRange(*gr, save::kGrowthCode, "growth rate");
    g.GR(r.n) = ToInt16(gr ? *gr : Int(13 * g.rng.Rnd()) - 3);
  }
  if (auto dv = KeyNumber(r.line, "DV%=", 2)) {
    CheckRange(*dv, 0, 99, "dividend payout");
    g.DV(r.n) = *dv;
  } else if (Operating(type)) {
    g.DV(r.n) = Int(25 * g.rng.Rnd()) + 10;
    if (type == 69)
      g.DV(r.n) += 15;
    else if (g.GR(r.n) > 15)
      g.DV(r.n) = 0;
  } else if (type == 71) {
    g.DV(r.n) = 0;
  } else if (type == 1 || type == 70) {
    g.DV(r.n) = Int(40 * g.rng.Rnd()) + 10;
  }
}

void ReadActiveEntity(GameState& g, WorldReader& r) {
  ReadRating(g, r);
  ReadBonds(g, r);
  KeyValue(r.line, "PE=", 2);  // accepted, without effect
  ReadLender(g, r);
  ReadSize(g, r);
  ReadGrowthAndDividend(g, r);
  if (auto pl1 = KeyNumber(r.line, "PL1=", 5)) g.PL1(r.n) = *pl1;
  const int32_t type = g.IndNum(r.n);
  if (type < 70) g.SpendRate(r.n) = ToInt16(9 * g.rng.Rnd());
  switch (type) {
    case 1: BankRecord(g, r); break;
    case 2: InsurerRecord(g, r); break;
    case 70:
    case 71: HoldingCoRecord(g, r); break;
    default: CompanyRecord(g, r); break;
  }
}

// The cash a line gives, when it gives any; a company has no debts in cash.
std::optional<double> KeyCash(const WorldReader& r) {
  const auto cash = KeyNumber(r.line, "CASH=", 5);
  if (cash) CheckRange(*cash, 0, 99999, "cash");
  return cash;
}

// Adds the proceeds of the bonds outstanding to the entity's cash.
void AddBondCash(GameState& g, int32_t n) {
  if (g.JBOS(n) > 0) g.Cash(n) += g.JBOS(n);
}

// Handles one trimmed line by its kind; false when reading stops (a
// company line without "ST=", or the end line, which sets `ended`).
bool ReadLine(GameState& g, WorldReader& r, bool& ended) {
  if (text::Left(r.line, 3) == "REM" || r.line.empty()) return true;
  if (Has(r.line, "**IND")) {
    IndustryLine(g, r);
  } else if (Has(r.line, "@END")) {
    ended = r.line == "@END";
    return !ended;
  } else if (Has(r.line, "#")) {
    const bool more = CompanyLine(g, r);
    // A second line of one entity would overwrite the first, and a damaged
    // number leaves another entity without its line.
    if (r.listed[static_cast<size_t>(r.n)])
      Raise(kErrOutOfRange, "entity " + std::to_string(r.n) + " is listed twice");
    r.listed.set(static_cast<size_t>(r.n));
    return more;
  } else if (Has(r.line, ">")) {
    HoldingLine(g, r);
  } else {
    // A damaged company line would hand its holdings to the company above.
    Raise(kErrTypeMismatch, "the line is none of a comment, an industry, a company and a holding");
  }
  return true;
}

// Refuses the file for what a check once every line is read found wrong,
// naming the line that brought it.
[[noreturn]] void RefuseLine(WorldReader& r, int32_t n, int32_t line_number, const std::string& line,
                             const std::string& problem) {
  r.n = n;
  r.line_number = line_number;
  r.line = line;
  r.problem = problem;
  Raise(kErrOutOfRange, r.problem);
}

// Once every line is read: an active company holds parts of companies in
// the game only, as a saved game's holdings must. A holding in a dormant or
// gone slot would start a game none of whose saves open.
void CheckHeldCompanies(const GameState& g, WorldReader& r) {
  for (const auto& h : r.holdings)
    if (g.ST(h.holder) == 1 && !save::StakeInGame(g, h.holder, h.held))
      RefuseLine(r, h.holder, h.line_number, h.line,
                 "the held entity " + std::to_string(h.held) + " is no active company of the world");
}

// The active companies' stakes in one company come to all of it at most;
// the notice names the holding that takes them past it.
void CheckStakeTotals(const GameState& g, WorldReader& r) {
  std::vector<int64_t> total(kMaxEntity + 1, 0);
  for (const auto& h : r.holdings) {
    if (g.ST(h.holder) != 1) continue;
    const int64_t sum = total[static_cast<size_t>(h.held)] += h.percent;
    if (!save::kStakePercent.Holds(static_cast<long double>(sum)))
      RefuseLine(r, h.holder, h.line_number, h.line,
                 "the holdings in entity " + std::to_string(h.held) + " come to " + std::to_string(sum) +
                     " percent, more than all of it");
  }
}

// An active company borrows from a bank in the game: a dormant or gone
// bank's slot has no accounts to lend from. A number below the first bank
// names none; a bank's own lender is the slot below it, whatever its line
// says.
void CheckLenders(const GameState& g, WorldReader& r) {
  for (const auto& l : r.lenders)
    if (g.ST(l.borrower) == 1 && !IsBank(l.borrower) && l.bank >= kFirstBank && !save::ActiveCorp(g, l.bank))
      RefuseLine(r, l.borrower, l.line_number, l.line,
                 "the lending bank " + std::to_string(l.bank) + " is no active bank of the world");
}

}  // namespace

std::optional<std::string> KeyValue(std::string_view line, std::string_view key, size_t width) {
  const size_t at = line.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(at + key.size(), width));
}

std::optional<double> KeyNumber(std::string_view line, std::string_view key, size_t width) {
  const size_t at = line.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view value = line.substr(at + key.size());
  // A word where a number is due would read as 0 and pass for one.
  const std::string_view field = value.substr(0, width);
  if (field.find_first_not_of(' ') != std::string_view::npos && text::NumberLength(value) == 0)
    Raise(kErrTypeMismatch, "the value after \"" + std::string(key) + "\" is not a number");
  // Cutting a wider number to its field would read another number than the
  // file holds (" 99999" as 9, "-9E+307" as -9000).
  if (text::NumberLength(value) > width)
    Raise(kErrOverflow, "the number after \"" + std::string(key) + "\" is wider than its " +
                            std::to_string(width) + " places");
  return Val(value.substr(0, width));
}

double SizeBase(int32_t mag) {
  static const double kBase[] = {300,   700,   1000,  2000,   4500,   7500,  15000,
                                 35000, 60000, 100000, 150000, 250000, 550000};
  if (mag <= 0) return kBase[0];
  return kBase[mag >= 12 ? 12 : mag];
}

bool ReadWorldData(GameState& g, WorldReader& r) {
  std::string bytes;
  try {
    bytes = g.files().ReadAll(g.PathSpec + kWorldDataFile);
  } catch (const RuntimeError& e) {
    r.problem = e.number() == kErrFileNotFound ? "it is missing" : "it cannot be read";
    throw;
  }
  bool ended = false;
  const bool read_through = platform::EachLine(bytes, [&](std::string_view raw) {
    r.line = Trim(raw);
    ++r.line_number;
    try {
      return ReadLine(g, r, ended);
    } catch (const RuntimeError& e) {
      r.problem = e.what();
      throw;
    }
  });
  if (ended) {
    CheckHeldCompanies(g, r);
    CheckStakeTotals(g, r);
    CheckLenders(g, r);
    return true;
  }
  if (!read_through) return false;
  r.line.clear();
  r.problem = "it has no \"@END\" line";
  Raise(kErrPastEnd, r.problem);
}

void IndustryLine(GameState& g, WorldReader& r) {
  if (auto ind = KeyNumber(r.line, "**IND=", 2)) {
    const int32_t i = ToInt32(*ind);
    CheckIndex(i, g.IDGRO.Lo(), g.IDGRO.Hi(), "industry");
    r.industry = i;
  } else {
    LineNotice(g, r, "ERROR-- NO INDUSTRY NUMBER FOUND !!");
  }
  const bool operating = r.industry >= 3 && r.industry <= 69;
  if (auto gro = KeyNumber(r.line, "IDGRO%=", 2)) {
    CheckRange(*gro, save::kGrowthCode, "growth rate");
    g.IDGRO(r.industry) = ToInt16(*gro);
    g.BaseGrowth(r.industry) = ToInt16(*gro);
  } else if (operating) {
    LineNotice(g, r, "......ERROR -- NO IND GROWTH RATE FOUND!");
  }
  if (auto vol = KeyNumber(r.line, "IDVOL%=", 2)) {
    CheckRange(*vol, save::kVolatility, "volatility");
    g.IDVOL(r.industry) = ToInt16(*vol);
  } else if (operating)
    LineNotice(g, r, "......ERROR -- NO IND VOLATILITY RATE FOUND!");
  if (auto name = KeyValue(r.line, "INDNAM="))
    g.IndName(r.industry) = *name;
  else
    LineNotice(g, r, "ERROR! INDUSTRY NAME NOT FOUND!");
}

bool CompanyLine(GameState& g, WorldReader& r) {
  r.n = ToInt32(KeyNumber(r.line, "#", 4).value_or(0));
  CheckIndex(r.n, g.ST.Lo(), g.ST.Hi(), "entity");
  r.k = 0;
  if (r.industry > 0) g.IndNum(r.n) = r.industry;
  const auto st = KeyNumber(r.line, "ST=", 1);
  if (!st) {
    if (r.industry > 0) DataNotice(g, "ERROR:  ST= NOT FOUND");
    return false;
  }
  g.ST(r.n) = ToInt32(*st);
  if (g.ST(r.n) == 1) g.HistHigh(0, r.n) = -1;
  if (g.ST(r.n) < 0 || g.ST(r.n) > 1)
    DataNotice(g, "ZEP101.DAT FILE IS CORRUPTED! ST= OUT OF RANGE FOR CORP. #" + Str(r.n));
  if (r.industry > 0)
    g.IndNum(r.n) = r.industry;
  else
    DataNotice(g, "ERROR-- NO INDUSTRY NUMBER FOR CO. # " + Str(r.n));
  // After the notices, what no game can hold stops the new game.
  CheckRange(g.ST(r.n), save::kStatus, "status");
  if (g.ST(r.n) == 1) CheckRange(g.IndNum(r.n), save::IndustryOfKind(r.n), "industry");
  if (g.ST(r.n) != 0) ReadActiveEntity(g, r);
  return true;
}

void HoldingLine(GameState& g, WorldReader& r) {
  const size_t gt = r.line.find('>');
  if (gt == std::string::npos) return;
  r.k += 1;
  CheckIndex(r.k, 1, kHoldSlots, "holding slot");
  CheckIndex(r.n, g.ST.Lo(), g.ST.Hi(), "holder");
  const double held = WholeNumber(r.line.substr(0, gt), "held entity");
  const double percent = WholeNumber(text::Replace(r.line.substr(gt + 1), "%", " "), "percentage");
  // A corporation holds a part of another corporation, never more than all.
  CheckIndex(ToInt32(held), kFirstCorp, kMaxEntity, "held entity");
  if (ToInt32(held) == r.n)
    Raise(kErrOutOfRange, "entity " + std::to_string(r.n) + " holds a part of itself");
  if (!save::kStakePercent.Holds(percent))
    Raise(kErrOutOfRange, "the holding of " + Trim(Str(percent)) + " percent is not between 0 and 100");
  g.HoldCorp(r.k, r.n) = ToInt16(held);
  g.HoldShares(r.k, r.n) = ToInt64(percent);
  r.holdings.push_back({r.line_number, r.line, r.n, ToInt32(held), g.HoldShares(r.k, r.n)});
}

void BankRecord(GameState& g, WorldReader& r) {
  const int32_t n = r.n;
  if (auto cash = KeyCash(r)) {
    g.Cash(n) = *cash;
    AddBondCash(g, n);
  } else if (r.industry == 1) {
    DataNotice(g, "BANK'S CASH= ITEM IS MISSING FROM DATA FILE! #" + Str(n));
  }
  // Each bank borrows from the slot just below it.
  g.BA(n) = ToInt16(n - 1);
}

void InsurerRecord(GameState& g, WorldReader& r) {
  const int32_t n = r.n;
  const double S = r.S;
  g.LongBondFace(n) = ToInt64(Wobble(g, 0.25 * S, S));
  g.ShortBondFace(n) = ToInt64(1.5 * static_cast<double>(g.LongBondFace(n)));
  g.Cash(n) = Wobble(g, 0.5 * S, S);
  double T = static_cast<double>(g.ShortBondFace(n) + g.LongBondFace(n)) + g.Cash(n);
  g.Subprime(n) = ToInt64(T * (0.1 + 0.15 * g.rng.Rnd()));
  g.ContingencyReserve(n) = static_cast<double>(g.Subprime(n)) * 0.02 * (1 + g.rng.Rnd());
  T += static_cast<double>(g.Subprime(n));
  g.PolicyReserves(n) = T * (0.6 + 0.2 * g.rng.Rnd());
  LoanByRating(g, r, T - g.PolicyReserves(n));
  g.Loan(n) *= 0.9 + 0.2 * g.rng.Rnd();
  AddBondCash(g, n);
  T += g.JBOS(n);
  if (g.PL1(n) == 0) g.PL1(n) = T * (0.17 * g.rng.Rnd() - 0.02);
}

void HoldingCoRecord(GameState& g, WorldReader& r) {
  const int32_t n = r.n;
  if (auto cash = KeyCash(r)) {
    g.Cash(n) = *cash;
    AddBondCash(g, n);
  }
  if (g.IndNum(n) != kHoldingIndustry) return;  // funds borrow nothing
  LoanByRating(g, r, g.Cash(n));
  g.Loan(n) *= 0.9 + 0.2 * g.rng.Rnd();
}

void CompanyRecord(GameState& g, WorldReader& r) {
  const int32_t n = r.n;
  const double S = r.S * Spread(g);
  if (auto cash = KeyCash(r)) g.Cash(n) = *cash;
  g.WorkingCapital(n) = 0.83 * S * Spread(g);
  if (g.Cash(n) == 0) g.Cash(n) = 0.05 * S * Spread(g);
  g.BusinessAssets(n) = 0.12 * S * Spread(g);
  double T = g.Cash(n) + g.WorkingCapital(n) + g.BusinessAssets(n);
  LoanByRating(g, r, T);
  g.Loan(n) *= 0.9 + 0.2 * g.rng.Rnd();
  AddBondCash(g, n);
  T += g.JBOS(n);
  if (g.PL1(n) == 0) g.PL1(n) = T * (0.37 * g.rng.Rnd() - 0.02);
}

void LoanByRating(GameState& g, WorldReader& r, double base) {
  if (r.rating == "AAA") {
    // Only some of the best rated borrow at all.
    if (text::CInt(10 * g.rng.Rnd()) >= 7) g.Loan(r.n) = 0.05 * base;
    return;
  }
  static const std::map<std::string, double> kShare = {
      {"AA", 0.15}, {"A", 0.27},  {"BBB", 0.43}, {"BB", 0.56}, {"B", 0.64},
      {"CCC", 0.71}, {"CC", 0.80}, {"C", 0.86},  {"D", 1.07}};
  const auto it = kShare.find(r.rating);
  if (it != kShare.end()) g.Loan(r.n) = it->second * base;
}

}  // namespace tess
