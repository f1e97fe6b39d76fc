#include "market/stock_value.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "engine/tick/corp_summary.h"
#include "market/supply_demand.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int32_t kNoBusiness = 70;

bool Operating(int32_t t) { return t >= 3 && t <= 69; }
double Whole(double v) { return text::RoundHalfEven(v); }
bool OneOf(int32_t t, std::initializer_list<int32_t> set) {
  return std::find(set.begin(), set.end(), t) != set.end();
}

// The working values of one valuation. Amounts are in the corporate money
// unit until the value is turned into market-value units (Storylines' end).
struct Model {
  GameState& g;
  int32_t N;
  int32_t t;
  const ValuationReceipt* receipt;  // of the valuation just made, if kept
  double A = 0;   // total assets, whole
  double B = 0;   // asset base: assets less the cash set aside for debt
  double M = 8;   // the earnings multiple
  double E = 0;   // trailing earnings
  double Y = 0;   // year-to-date earnings as used
  double S = 0;   // earnings estimate
  double R = 0;   // spending rate of the last quarter close
  double Z = 0;   // share score of an operating company
  double D1 = 0;  // industry shortfall half a year ahead
  double Kb = 0;  // book value, when the net worth is positive
  double P = 0;   // implied multiple
  double V = 0;
  bool low_wc = false;
  bool distressed = false;

  double Rnd() { return g.rng.Rnd(); }
  int32_t Rating() { return g.CredRating(N); }

  void AssetBase();
  void ProfitHistory();
  void TrailingEarnings();
  void ByType();
  double InvestmentIncome(double base);
  void BankMultiple();
  void InsurerMultiple();
  void OperatingMultiple();
  void ShareScore(double capacity);
  void ByRating();
  void QuarterlyResults();
  void GrowthRatesEconomy();
  void BookFloor();
  void SentimentAndFraud();
  void AssetFloorAndCap();
  void HighMultiple();
  void BankRestraint();
  void OperatingRestraint();
  void Storylines();
  void ScenarioBoost();
  void EarningsSurprise();
  void SpecialFloors();
  void BankCeiling();
  void UnitFloorsAndDistress();
  void LossMakers();
  void CashOutlook();
};

void Model::AssetBase() {
  A = Whole(g.TotalAssets);
  if (t == kBankIndustry) {
    const double interbank = N < kLastBank ? g.Loan(N + 1) : 0.0;  // the last bank lends to no bank
    A = Whole(g.TotalAssets - (g.LargestLoan + interbank));
  }
  double K = g.Cash(N) > -0.01 ? Whole(std::min(g.Cash(N), g.TotalDebt)) : 0;
  K = Whole(0.5 * K);
  if (g.JBOS(N) > K) K = g.JBOS(N);
  B = A - K;
}

void Model::ProfitHistory() {
  const double pl1 = g.PL1(N), pl2 = g.PL2(N), pl3 = g.PL3(N), pl4 = g.PL4(N);
  if (pl4 != 0)
    for (double p : {pl3, pl2, pl1}) M += pl4 > p ? -1 : 1;
  if (pl3 != 0)
    for (double p : {pl2, pl1}) M += pl3 > p ? -1 : 1;
  M += (pl2 > pl1 || pl2 == 0) ? -1 : 1;
}

void Model::TrailingEarnings() {
  const double pl1 = g.PL1(N);
  static constexpr double kLeft[] = {0.75, 0.5, 0.25, 0};
  double p = g.Quarter >= 1 && g.Quarter <= 4 ? kLeft[g.Quarter - 1] * pl1 : 0;
  if (g.COCNT <= N) {
    p += 0.25 * pl1;  // N has not closed this quarter yet
  } else if (g.Quarter == 4) {
    p = pl1;
  }
  Y = g.EarnYTD(N);
  if (g.Quarter == 1 && N > g.COCNT && g.COCNT >= g.NumPlayers + 1) Y = 0;
  E = std::max(Y + p, Y);
  M += pl1 < E ? 1 : -1;
  S = g.ProjEarn(N) != 0 ? 2 * (g.ProjEarn(N) + 0.25 * E) : E;
}

double Model::InvestmentIncome(double base) {
  if (E <= 0) return 0;
  const double income = 0.01 * base * R * (1 - 0.01 * g.CorpTaxRate);
  return std::min(income, 0.15 * E);
}

void Model::BankMultiple() {
  if (g.MgmtQuality(N) > 10) M += 2;
  if (g.MgmtQuality(N) < -8) M -= 2;
  if (R > 6) {
    M += R < 20 ? R / 4 : R / 6;
  } else if (R < 4) {
    M -= 1;
  }
}

void Model::InsurerMultiple() {
  if (M > 5 && 2 * M < g.GR(N)) M = std::min(1.3 * M, g.GR(N) / 2.0);
  if (g.MgmtQuality(N) > 10) M += 3;
  if (g.MgmtQuality(N) < -8) M -= 3;
  S = E + InvestmentIncome(g.PolicyReserves(N));
}

void Model::OperatingMultiple() {
  const double wc = g.WorkingCapital(N);
  if (wc < 0.2 * A) low_wc = true;
  if (!(wc > 0.2 * A)) return;
  S = E + InvestmentIncome(wc);
  SupplyDemand(g, static_cast<int16_t>(t));
  const double D0 = g.PassVal1, capacity = g.PassVal3;
  D1 = g.PassVal2;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  M += D1 > D0 ? 2 : -2;
  M += Whole(g.TARG(t) / 10.0);
  ShareScore(capacity);
}

// The company's share of its industry's capacity, its industry's shortfall
// and its management. A share past 60 % scores as if it were 45 %: the
// dominant firm has the least room to grow.
void Model::ShareScore(double capacity) {
  const double wc = g.WorkingCapital(N);
  const double grown = wc * (1 + 0.005 * g.GR(N));
  const double H = capacity > 0 ? 100 * grown / capacity : 0;
  double s = 0.2 * H - 4;
  if (s > 8) s = 5;
  const double q = Whole(D1 + s + g.MgmtQuality(N));
  const double w = std::min(wc / std::max(g.TotalAssets, 1.0), 1.0);
  Z = Whole(1.5 * w * q);
  if (Z > 30) {
    M += 4;
  } else if (Z > 20) {
    M += 3;
  } else if (Z >= 13) {
    M += 2;
  } else if (Z > 5) {
    M += 1;
  } else if (Z < -15) {
    M -= 2;
  } else if (Z <= -5) {
    M -= 1;
  }
}

void Model::ByType() {
  if (SummaryFieldCount(g, N) > 29) R = SummaryField(g, N, 29);
  if (t == kBankIndustry) BankMultiple();
  if (t == kInsurerIndustry) InsurerMultiple();
  if (Operating(t)) OperatingMultiple();
}

// Successive tests on the rating text: D x 0.7; C, CC, CCC -1; B, BB +1;
// BBB +2; A +2; AA, AAA +3.
void Model::ByRating() {
  const std::string& r = g.RatingText;
  auto has = [&r](const char* s) { return r.find(s) != std::string::npos; };
  if (has("D")) M *= 0.7;
  if (has("C")) M -= 1;
  if (has("B")) M += 1;
  if (r == "BBB") M += 1;
  if (has("A")) M += 2;
  if (has("AA")) M += 1;
}

void Model::QuarterlyResults() {
  if (!FullSummary(g, N)) return;
  const double f1 = SummaryField(g, N, 1), f3 = SummaryField(g, N, 3);
  M += f1 < f3 ? 2 : -2;
  if (f3 < 0 && M > 20) M *= 0.8;
  if (g.ProjEarn(N) > 0) M *= f3 < g.ProjEarn(N) ? 1.2 : 0.83;
}

void Model::GrowthRatesEconomy() {
  if (g.PL1(N) > 0 && g.PL2(N) > 0 && g.PL3(N) > 0 && g.PL4(N) > 0 && Y >= 0) M += 5;
  if (Operating(t)) {
    const double G = g.IDGRO(t);
    if (M > 19 && G < 12) {
      M *= G < 7 ? 0.64 : 0.8;
    } else if (M > 15 && G < 10) {
      M *= G < 4 ? 0.85 * 0.8 : 0.85;
    } else if (G > 1 && M <= 15) {
      M *= 1 + 0.02 * G;
    }
  }
  if (g.PrimeTarget > 1.25) M *= std::sqrt(5 / g.PrimeTarget);
  M += std::max(-5.0, 0.5 * g.GDPTarget);
  M = std::max(M, 5.0);
  V = S > 0 ? S * M : 0;
}

// Book value less the tax due on unrealised futures gains; a value below
// 80 % of it is lifted there.
void Model::BookFloor() {
  if (g.NetWorth <= 0) return;
  double X = 0;
  if (N > kLastInsurer && g.FuturesUnreal > 0) {
    const double carry = g.TaxLossCarry(N) < 0 ? g.TaxLossCarry(N) : 0;
    X = std::max(0.01 * g.CorpTaxRate * (g.FuturesUnreal + carry), 0.0);
  }
  Kb = g.NetWorth + 0.5 * g.TaxCred(N) + g.ContingencyReserve(N) - X;
  if (g.TaxLossCarry(N) >= 0) Kb += 0.25 * g.TaxCred(N);
  double L = 0.8 * Kb;
  if (t == kInsurerIndustry) L = 0.85 * (g.NetWorth + g.ContingencyReserve(N) + 0.2 * g.PolicyReserves(N));
  if (Operating(t)) L *= 1 + 0.01 * Whole(g.MgmtQuality(N) + D1);
  if (V < L) V = L;
}

void Model::SentimentAndFraud() {
  if (g.LastFraudCorp == N) V *= 0.65;
  if (g.PriceMode == 4 || N <= kLastBank) return;
  g.PricePremium(N) = std::clamp(g.PricePremium(N), -40, 50);
  V = V * (100 + g.PricePremium(N)) / 100;
}

void Model::AssetFloorAndCap() {
  const double f = t == kInsurerIndustry ? 0.1 : (t == kBankIndustry ? 0.05 : 0.3);
  double F = f * B;
  if (t == kBankIndustry) F = std::max(F, g.NetWorth + 0.9 * g.BadDebtReserve(N));
  if (V < F) {
    V = F;
  } else if (N > kLastInsurer && g.TaxLossCarry(N) < 0 && g.TotalAssets > 0.85 * g.TotalDebt) {
    F += 0.01 * g.CorpTaxRate * 0.35 * std::abs(g.TaxLossCarry(N));
    if (V < F) V = F;
  }
  const double U = 2.5 * (B + g.NetWorth + g.ContingencyReserve(N));
  if (U < V && g.NetWorth > 0) V = U;
  if (g.MarketLevel == 0) g.MarketLevel = 1;
  V *= g.MarketLevel;
  P = S > 0 ? V / S : 0;
}

void Model::BankRestraint() {
  const double b = g.NetWorth + std::abs(g.BadDebtReserve(N));
  const double cr = Rating();
  auto damp = [this](double above, double factor) {
    if (P > above) {
      V *= factor;
      P *= factor;
    }
  };
  if (2.8 * b < V && cr > 5) {
    damp(20, 0.82);
    if (3 * b < V && P > 22) V = 0.1 * cr * b + 2;
  } else if (2.4 * b < V && cr > 5) {
    damp(19, 0.84);
    if (2.7 * b < P && P > 21) V = 0.1 * cr * b + 1.8;
  } else if (1.9 * b < V && cr > 6) {
    damp(17, 0.87);
    if (2.4 * b < P && P > 20) V = b + 0.1 * cr + 1.65;
  } else if (1.5 * b < V && cr > 6) {
    damp(15, 0.9);
    if (2.1 * b < V && P > 18) V = 0.1 * cr * b + 1.5;
  } else if (P > 24 && cr < 6 && 3.4 * b < V) {
    V *= 0.75;
  }
}

void Model::OperatingRestraint() {
  const double G = g.IDGRO(t);
  const int32_t cr = Rating();
  if (cr > 6) {
    if (8 * Kb < V && P > 1.5 * G + 10) {
      V *= 0.75;
    } else if (6 * Kb < V && P > 1.2 * G + 10) {
      V *= 0.8;
    } else if (4 * Kb < V && P > 1.1 * G + 8) {
      V *= 0.83;
    }
  } else if (cr >= 5) {
    if (4 * Kb < V && P > 2 * G + 10) {
      V *= 0.7;
    } else if (3 * Kb < V && P > 1.7 * G + 8) {
      V *= 0.77;
    }
  } else if (cr >= 2 && P > 20 && 3 * Kb < V) {
    V *= 0.75;
  }
  P = V / S;
  if (4 * g.TotalAssets < V && P > 20) V *= 0.7;
}

void Model::HighMultiple() {
  if (P <= 8) {
    if (Rating() > 4 && 3 * Kb < V) V *= 0.75;
    return;
  }
  if (t == kInsurerIndustry || t == 69) {
    if (2.5 * Kb < V) V *= 0.6;
  } else if (t == kNoBusiness) {
    if (2 * Kb < V) V *= 0.75;
  } else if (t == kBankIndustry) {
    BankRestraint();
  } else if (t >= 3 && t <= 68) {
    OperatingRestraint();
  }
}

// Scenarios 103 to 105 lift one group of industries by 70 % (a further 50 %
// in 105) and end any bubble there: the first group in the second variant
// (states above 200), the second group otherwise.
void Model::ScenarioBoost() {
  const int32_t state = g.ScenarioState;
  const int32_t s = state > 200 ? state - 100 : state;
  if (s < 103 || s > 105) return;
  const bool first = OneOf(t, {4, 21});
  const bool second = OneOf(t, {10, 24, 26, 30, 35, 37, 39, 40, 61});
  if (!first && !second) return;
  if ((first && state > 200) || (second && state < 200)) {
    V *= 1.7;
    if (s == 105) V *= 1.5;
  }
  if (t == g.BubbleInd) g.BubbleInd = g.BubbleStage = 0;
}

void Model::Storylines() {
  if (g.ScenarioState > 100 && !low_wc) {
    ScenarioBoost();
  } else if (t == g.BubbleInd && !low_wc && g.BubbleStage > 0) {
    V = V * g.BubbleStage / 100;
  }
  V *= 0.01;  // into market-value units
  if (g.TakeoverTarget == N) V *= 1.25;
}

void Model::EarningsSurprise() {
  const double Q = g.NetWorth + g.ContingencyReserve(N);
  if (V < 0.0085 * Q) V = 0.0087 * Q;
  const double q3 = SummaryLatestEarnings(g, N);
  const double projected = g.ProjEarn(N);
  if (projected == 0 || q3 == 0) return;
  if (q3 < projected) V *= 1.1;
  if (q3 > projected) V *= 0.9;
}

// The first of the special floors and ceilings that applies.
void Model::SpecialFloors() {
  const double Q = g.NetWorth + g.ContingencyReserve(N);
  if (V < 0.0085 * Q) {
    V = (g.PL1(N) == 0 && g.PL2(N) == 0 ? 0.0107 : 0.0087) * Q;
    if (g.PriceMode == 1) g.PriceMode = 2;
    return;
  }
  if (t == kInsurerIndustry && Rating() > 5 && Q * (0.018 + 0.004 * Rnd()) < V && S > 0 &&
      g.LastNetWorth(N) > 0 && S / g.LastNetWorth(N) < 0.12) {
    V = Q * (0.015 + 0.005 * Rnd());
    return;
  }
  if (Rating() > 7 && t > 1 && g.Cash(N) > 0.7 * A) {
    V = 0.009 * Q * (1.05 + 0.08 * Rnd());
    return;
  }
  BankCeiling();
}

void Model::BankCeiling() {
  const double capital = g.NetWorth + g.BadDebtReserve(N);
  if (!(t == kBankIndustry && Rating() > 5 && 0.027 * capital < V && g.BubbleInd != 1 &&
        g.MktValue(N) > 100 * g.ExchRate))
    return;
  V = 0.025 * capital * (1.05 + 0.1 * Rnd() * g.Quarter);
  for (double share : {0.35, 0.25, 0.15})
    if (share * S < V) V *= 0.8;
}

void Model::UnitFloorsAndDistress() {
  if (g.UnitLetter == "M" && V < 0.5) V = 0.4 + 0.1 * Rnd();
  if (g.UnitLetter == "B" && V < 0) V = 0.02 + 0.02 * Rnd();
  if (N > kLastBank && t != kFundIndustry) {
    const double ta = g.TotalAssets, td = g.TotalDebt;
    distressed = ta <= 0 || ta < 0.65 * td || (Z < 0 && ta < 0.85 * td && g.ProjEarn(N) < 0);
    if (distressed) V = 0.05 * g.Shares(N);
  }
  // The first quarter of a game sets prices early in the pass and damps them later.
  if (g.PriceMode == 1 && g.Quarter == 1 && g.Year == g.StartYear) g.PriceMode = g.COCNT < 351 ? 3 : 2;
  if (Operating(t) && g.TotalAssets > 0.8 * g.TotalDebt) V = V * (100 + Z) / 100;
}

void Model::LossMakers() {
  const double shares = g.Shares(N);
  if (!(Rating() > 2 && V / shares > 4.8 && g.PL1(N) < 0)) return;
  const bool earning = Y > 0, projected = g.ProjEarn(N) > 0;
  if (!projected) {
    V = shares * (earning ? 6.5 + 0.7 * Rnd() : 4.5 + 0.3 * Rnd());
  } else if (V / shares > 10) {
    V *= earning ? 0.8 : 0.65;
  }
}

// The projection values N again. The steps before wrote only the price
// premium, the market level, the bubble, the price mode, the scratch cells
// and the industry's supply figures and growth rates, none of which a
// valuation reads, so the receipt of the valuation just made may stand in
// for most of it.
void Model::CashOutlook() {
  const int32_t code = CashFlowProj(g, N, 1, receipt);
  if ((code == 1 || g.PassVal1 == -99) && code < 4) V *= 1.05;
  g.PassVal1 = 0;
  if (code == 7) V *= 0.95;
  if (code == 8) V *= 0.9;
}

}  // namespace

StockTarget StockTargetValue(GameState& g, int32_t N, const ValuationReceipt* receipt) {
  Model m{g, N, g.IndNum(N), receipt};
  m.AssetBase();
  if (m.t == kFundIndustry && g.PriceMode < 4) {
    g.PriceMode = 3;  // funds are priced from their net worth
    return {};
  }
  m.ProfitHistory();
  m.TrailingEarnings();
  m.ByType();
  m.ByRating();
  m.QuarterlyResults();
  m.GrowthRatesEconomy();
  m.BookFloor();
  m.SentimentAndFraud();
  m.AssetFloorAndCap();
  m.HighMultiple();
  m.Storylines();
  m.EarningsSurprise();
  m.SpecialFloors();
  m.UnitFloorsAndDistress();
  m.LossMakers();
  m.CashOutlook();
  return {m.V, m.distressed};
}

}  // namespace tess
