// Industry incidents and windfalls of the event draw: the incident finish,
// the banks', insurers' and miners' incidents (with the gold miners'
// strike), and the discoveries, contracts and patents of a good draw.

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/news/event_draw.h"
#include "engine/news/events.h"
#include "market/projected_earnings.h"
#include "reports/history.h"
#include "shell/calendar.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Used both as the number compared with IndNum and as the row of IndDemand, TARG and IndGrowth
// that the strike moves.
constexpr int32_t kGoldMining = 50;
constexpr int32_t kSouthAfrica = 42;

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The amount must already be in millions, because the million word is appended without any
// scaling.
std::string MillionAmount(GameState& g, double amount) {
  return MoneyText(g, "#############", amount) + " " + g.MillionWord + "il." + g.CurrencyUnit;
}

// ---- Banks ------------------------------------------------------------------

std::string ConsumerLoanWriteOff(GameState& g, int32_t c) {
  // The charge is 5 percent of the book before it shrinks: loans of 4,000 give w = 200, leave
  // 3,800 and lower PL by 200.
  const double w = 0.05 * static_cast<double>(g.ConsumerLoans(c));
  g.ConsumerLoans(c) = ToInt64(static_cast<double>(g.ConsumerLoans(c)) - w);
  g.PL(c) -= w;
  // IncidentFinish looks for the words "consumer loans" to leave out a second loss, so keep them
  // if this text is reworded.
  return " writes off " + MillionAmount(g, w) + " of consumer loans";
}

// Each later test may replace the text chosen before it, so the last one to succeed wins. The
// write-off has to stay last: it changes the books at once, and a text set after it would report
// something else.
void BankIncident(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  std::string& s = e.suffix;
  s = " liable in lawsuit for discrimination in lending";
  if (Rnd(g) * 3 > 2) s = text::Replace(s, "discrimination in", "predatory");
  // In the first five game years the hacker story replaces the lawsuit without exception; with a
  // start in 2000 that holds through 2004. The amount uses the same formula as IncidentFinish, so
  // the loss in the headline matches e.Amount.
  if (Rnd(g) * 2 > 1 || g.Year < g.StartYear + 5)
    s = " victimized by hackers; losses total " + MillionAmount(g, (g.Difficulty + 2) * g.MktValue(c));
  if (OneIn(g, 5)) s = " fined for involvement in LIBOR rate-fixing scandal";
  if (OneIn(g, 7)) s = " incurs massive penalties for laundering drug money";
  if (OneIn(g, 6) && static_cast<double>(g.ConsumerLoans(c)) > 2000 * g.ExchRate) s = ConsumerLoanWriteOff(g, c);
}

// ---- Insurers: the catastrophe books itself and starts no cool-down ----------

void InsurerCatastrophe(GameState& g, const EventCall& e) {
  const int32_t c = e.candidate;
  const std::string& sym = g.Sym(c);
  // The loss is 10 to 30 percent of the policy reserves: reserves of 1,000 and a draw of 0.5 give
  // 200.
  int64_t loss = ToInt64((0.1 + 0.2 * Rnd(g)) * g.PolicyReserves(c));
  float factor = 0.85f;
  const int32_t k = SeedMod(g, 3);
  const char* peril = k == 1 ? "hurricane" : (k == 2 ? "flood" : "earthquake");
  const char* what = Rnd(g) * 2 > 1 ? "claims" : "loss";
  std::string headline = sym + " stung by " + peril + " insurance damage " + what + " of " +
                         text::Trim(g.CurrencySym) + std::to_string(loss) + " " + g.MillionWord + "il.";
  // Insurance in force takes the full loss here, before the layoff branch can quarter it. A loss
  // of 200 then costs 200 here but 50 in Cash and PL.
  g.InsInForce(c) -= loss;
  g.PricePremium(c) -= 15;
  // About one time in nine layoffs replace the catastrophe headline. The value then rises by a
  // fifth instead of falling by 15 percent, and the premium ends 15 up, as -15 is followed by +30.
  if (Rnd(g) * 9 > 8) {
    loss = ToInt64(static_cast<double>(loss) / 4.0);
    ChangeMgmt(g, c, 5);
    factor = 1.2f;
    headline = sym + " announces layoffs; outsourcing back-office work to India";
    g.PricePremium(c) += 30;
  }
  // The new value is set before ChartsInsert, and Cash and PL are booked before EquityEarnings, so
  // both calls work on the figures after the event.
  g.MktValue(c) *= factor;
  ChartsInsert(g, c);
  g.Cash(c) -= loss;
  g.PL(c) -= loss;
  EquityEarnings(g, c);
  PostHeadline(g, headline, c);
}

// ---- Mines and the gold miners' strike ---------------------------------------

void StrikeMovesMiners(GameState& g) {
  // Active gold miners outside South Africa gain 3 points of management quality from the strike,
  // while those in South Africa lose 5.
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && g.IndNum(n) == kGoldMining) g.MgmtQuality(n) += g.Country(n) == kSouthAfrica ? -5 : 3;
}

std::string StrikeSpreads(GameState& g) {
  g.IndDemand(kGoldMining) = ToInt64(1.1 * static_cast<double>(g.IndDemand(kGoldMining)));
  g.TARG(kGoldMining) = ToInt16(g.TARG(kGoldMining) + 8 + 4 * Rnd(g));
  g.IndGrowth(kGoldMining) = ToInt16(g.IndGrowth(kGoldMining) + 7);
  StrikeMovesMiners(g);
  // Together with the 1.15 below, the target ends about 30 percent higher (1.13 * 1.15) or about 1
  // percent higher (0.88 * 1.15), so it rises either way.
  g.GoldTarget *= Rnd(g) * 3 > 1 ? 1.13f : 0.88f;
  g.GoldPrice *= 1.08f;
  std::string h = "Gold price rises, as strikes, unrest shut down South African mines";
  // Stage 1 means the strike has been told once. The second telling adds 5 percent, for a price
  // factor of 1.08 * 1.05 = 1.134.
  if (g.GoldStrikeStage == 1) {
    h = "Gold rises, after S. African police shoot" + NumberWord(g, ToInt32(10 + 30 * Rnd(g)), 0, 0) +
        " striking gold miners";
    g.GoldPrice *= 1.05f;
  }
  g.GoldTarget *= 1.15f;
  return h;
}

std::string StrikeSettled(GameState& g) {
  g.GoldPrice *= 0.93f;
  g.GoldTarget *= 0.9f;
  g.TARG(kGoldMining) = ToInt16(0.9 * g.TARG(kGoldMining));
  // GoldStrike adds one more after this returns, so a settlement leaves stage 3, which
  // MineIncident's test for a stage below 2 shuts out.
  g.GoldStrikeStage = 2;
  return "Bloody gold miners' strike in South Africa finally settled";
}

void GoldStrike(GameState& g, EventCall& e) {
  e.headline = Rnd(g) * 3 > 1 && g.IndGrowth(kGoldMining) > 10 ? StrikeSpreads(g) : StrikeSettled(g);
  // With the suffix empty, IncidentFinish returns at once and keeps this headline; a suffix left
  // over from MineIncident would overwrite it.
  e.suffix.clear();
  ++g.GoldStrikeStage;
}

std::string NationalizedBy(const GameState& g) {
  switch (SeedMod(g, 4)) {
    case 3: return "Benin";
    case 2: return "Honduras";
    case 1: return "Bolivia";
    default: return "Liberia";
  }
}

std::string MineClosed(GameState& g, const EventCall& e) {
  switch (SeedMod(g, 3)) {
    case 1: return " closes mines, due to arsenic pollution of groundwater";
    case 2: {
      std::string s = std::string(" mining operation seized by ") +
                      (Rnd(g) * 3 < 1 ? "guerilla troops" : "rebel military units");
      // From 2016 this text replaces the seizure. "axed" makes the suffix 45 characters instead of
      // 50, so a label of up to 25 characters still fits the limit of 70 in IncidentFinish.
      if (g.Year > 2015)
        s = std::string(" asteroid mining operation ") + (e.label.size() > 17 ? "axed" : "abandoned") +
            " as uneconomic";
      return s;
    }
    default: return " required to close mine, due to flooding";
  }
}

std::string SeizedMine(GameState& g) {
  // Results other than 2, 3 and 4 share the default, which gives Venezuela more weight than the
  // other three.
  switch (g.rng.Range(1, 6)) {
    case 2: return "Ecuador";
    case 3: return "Bolivia";
    case 4: return "Argentina";
    default: return "Venezuela";
  }
}

std::string AngryVillagers(GameState& g) {
  const char* region = Ladder(5 * Rnd(g), {"Sumatra", "Peruvian", "Ecuadorean", "Borneo", "Zambian"});
  return std::string(" ") + region + " mine shut down by angry villagers";
}

// Works like BankIncident: a text is set first and later tests may replace it.
void MineIncident(GameState& g, EventCall& e) {
  std::string& s = e.suffix;
  s = " mine is nationalized by revolutionary government of " + NationalizedBy(g);
  if (Rnd(g) * 2 > 1) s = MineClosed(g, e);
  if (SeedMod(g, 5) == 3) s = " mining operation in " + SeizedMine(g) + " seized without compensation";
  if (SeedMod(g, 7) == 6) s = AngryVillagers(g);
  // Must come last, since it clears the suffix. Two spreading stories or one settlement bring the
  // stage to 2 or more and end the strike for good.
  if (g.IndNum(e.candidate) == kGoldMining && SeedMod(g, 13) == 11 && g.GoldStrikeStage < 2) GoldStrike(g, e);
}

// ---- The incident finish -----------------------------------------------------

void IncidentFinish(GameState& g, EventCall& e) {
  // An empty suffix means the story has already written its own headline, so neither price nor
  // capital is touched.
  if (e.suffix.empty()) return;
  const int32_t c = e.candidate;
  const int32_t ind = g.IndNum(c);
  e.PriceFactor = static_cast<float>(0.8 + 0.15 * Rnd(g));
  if (ind >= 3 && ind <= kUtilityIndustry) {
    // Taken before the cut below: working capital of 1,000 gives an Amount of 70 and leaves 930.
    e.Amount = ToInt64(0.07 * g.WorkingCapital(c));
    g.WorkingCapital(c) *= 0.93;
  } else if ((ind == kBankIndustry || ind == kHoldingIndustry) && !Has(e.suffix, "consumer loans")) {
    // A loan write-off skips this because ConsumerLoanWriteOff has already charged PL.
    e.Amount = ToInt64((g.Difficulty + 2) * g.MktValue(c));
  }
  // Above 70 characters the symbol stands in for the label: 30 + 40 keeps the label, 31 + 40 does
  // not.
  e.headline = (e.label.size() + e.suffix.size() > 70 ? g.Sym(c) : e.label) + e.suffix;
}

// ---- Windfalls -----------------------------------------------------------------

void Discovery(GameState& g, EventCall& e) {
  std::string find = "Oil discovery";
  // Fifteen of the 25 remainders give a mineral find and the other ten leave oil.
  if (SeedMod(g, 25) < 15) find = Rnd(g) * 2 > 1 ? "Large mineral find" : "Huge mineral find";
  e.headline = find + " on " + e.label + " property";
  if (g.IndNum(e.candidate) == 7 && SeedMod(g, 6) == 1)
    e.headline = g.Sym(e.candidate) + " has major offshore oil find in Brazil's Santos Basin";
  e.MgmtDelta = 8;
  e.PriceFactor = 1.17f;
}

// Each kind ends in a space so that it joins "contract"; the empty default reads "large contract".
std::string ContractKind(GameState& g, int32_t ind) {
  switch (ind) {
    case 10: return "government ";
    case 14: return "defense ";
    case 30: return "telecom ";
    case 61: return "network equipment ";
    case 62: return text::LCase(g.IndName(ind)) + " ";
    case 63: return "infrastructure construction ";
    case 64: return "pollution abatement ";
    default: return "";
  }
}

void Contract(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  const int32_t k = SeedMod(g, 3);
  const std::string verb = k == 1 ? " awarded" : (k == 2 ? " garners" : " wins");
  const std::string rest = verb + " large " + ContractKind(g, g.IndNum(c)) + "contract";
  // " awarded large network equipment contract" has 41 characters, so a label of 27 is kept and
  // one of 28 gives way to the symbol.
  e.headline = (e.label.size() + rest.size() > 68 ? g.Sym(c) : e.label) + rest;
  e.MgmtDelta = 9;
  e.PriceFactor = 1.2f;
}

void PatentNews(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  std::string suffix;
  if (Rnd(g) * 2 > 1) {
    // A label over 26 characters drops "costly" to save room, as this story does not fall back to
    // the symbol.
    suffix = std::string(" hit by ") + (e.label.size() > 26 ? "" : "costly ") + "verdict in favor of 'patent troll'";
    e.Amount = ToInt64((g.Difficulty + 2) * g.MktValue(c));
    e.MgmtDelta = -10;
    e.PriceFactor = 0.9f;
  } else {
    suffix = std::string(" announces major new ") + (In(g.IndNum(c), {4, 20, 21}) ? "drug approval" : "patent");
    e.MgmtDelta = 10;
    e.PriceFactor = 1.1f;
  }
  e.headline = e.label + suffix;
}

}  // namespace

// kReturn is used where nothing is left to finish: the insurer has booked and posted its own
// event, or IncidentText found no story. The other paths leave headline, factor and amount in e
// and return kFinish.
EventEnd IndustryIncident(GameState& g, EventCall& e) {
  switch (g.IndNum(e.candidate)) {
    case kInsurerIndustry:
      InsurerCatastrophe(g, e);
      return EventEnd::kReturn;
    case kBankIndustry:
      BankIncident(g, e);
      break;
    case 9:
    case kGoldMining:
      MineIncident(g, e);
      break;
    default:
      if (!IncidentText(g, e)) return EventEnd::kReturn;
  }
  IncidentFinish(g, e);
  return EventEnd::kFinish;
}

// The three industry lists do not overlap, so their order is free. The windfalls write their
// results into e and leave the company's books alone; an unlisted industry returns with no story.
EventEnd Windfall(GameState& g, EventCall& e) {
  const int32_t ind = g.IndNum(e.candidate);
  if (In(ind, {5, 6, 7, 8, 9, 11, 12, 15, 31, 33, 50}))
    Discovery(g, e);
  else if (In(ind, {10, 14, 30, 53, 54, 55, 61, 62, 63, 64}))
    Contract(g, e);
  else if (In(ind, {4, 20, 21, 22, 35, 51}))
    PatentNews(g, e);
  else
    return EventEnd::kReturn;
  return EventEnd::kFinish;
}

}  // namespace tess
