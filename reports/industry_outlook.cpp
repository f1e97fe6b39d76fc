// The industry outlook's entry: the values it computes from the industry's
// supply and demand, its class, and the order of its paragraphs.
#include "reports/industry_outlook.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "core/market_series.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "reports/history_stats.h"
#include "reports/outlook_values.h"
#include "reports/phrases.h"
#include "shell/clock.h"
#include "text/numbers.h"
#include "trading/gold.h"

namespace tess {
namespace {

// A letter at the start or after any other character is a capital, every
// other letter small.
std::string TitleCase(const std::string& name) {
  std::string out = text::LCase(name);
  bool after_letter = false;
  for (char& c : out) {
    // isalpha and toupper are undefined for a negative char, so the value is made unsigned first.
    const auto u = static_cast<unsigned char>(c);
    const bool letter = std::isalpha(u) != 0;
    if (letter && !after_letter) c = static_cast<char>(std::toupper(u));
    after_letter = letter;
  }
  return out;
}

// 100 x (1 - capacity / demand), whole per cent below; with no demand every
// unit of capacity is surplus.
float Gap(double capacity, double demand) {
  // A positive gap is a shortage, a negative one a surplus. Capacity 75 against demand 100 gives
  // 25; capacity 4 against demand 3 gives -33.3, floored to -34.
  if (demand <= 0) return -100.0f;
  return static_cast<float>(std::floor(100 * (1 - capacity / demand)));
}

int32_t Share(double part, double total) {
  if (total <= 0) return 0;
  return text::CInt(100 * part / total);
}

// The month of the year, rounded up, 1..12.
int32_t MonthOfYear(GameState& g) {
  const double m = std::ceil(GameMonth(g, g.COCNT));
  return static_cast<int32_t>(std::clamp(m, 1.0, 12.0));
}

// Supply and demand with the ratings and gaps; false without an active
// company in the industry.
bool Measure(GameState& g, OutlookValues& v) {
  v.GdpTrend = TrendDirection(g, kGdpSeries, 3, 3);
  v.month = MonthOfYear(g);
  v.ProjRating = IndustryAvgRating(g, v.IndNo);
  v.leader = SupplyDemand(g, v.IndNo);
  // SupplyDemand's results are copied out of the shared PassVal fields before these are cleared
  // below.
  const auto current = static_cast<float>(g.PassVal1);
  const auto projected = static_cast<float>(g.PassVal2);
  v.ProjectedCapacity = g.PassVal3;
  v.capacity = g.IndTotal;
  const double demand = static_cast<double>(g.IndDemand(v.IndNo));
  v.CurrentGap = Gap(v.capacity, demand);
  // Half the growth figure is added to demand as a percentage: growth 10 multiplies it by 1.05.
  v.ProjectedGap = Gap(v.ProjectedCapacity, demand * (1 + g.IndGrowth(v.IndNo) * 0.005));
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  // The projected rating is moved back by the difference of the two passed values: 15 with 8
  // projected and 6 current gives 13.
  v.CurRating = v.ProjRating - projected + current;
  return v.leader >= kFirstCompany;
}

// Needs a successful Measure, as it uses the leader as an index and the capacity as a divisor.
void Describe(const GameState& g, OutlookValues& v) {
  v.LeaderShare = Share(g.WorkingCapital(v.leader), v.capacity);
  v.IndDisplayName = OutlookIndustryName(g, v.IndNo);
  v.IndLower = IndustryLower(v.IndDisplayName, v.IndNo);
  const int16_t target = g.TARG(v.IndNo), now = g.IndGrowth(v.IndNo);
  // 1 means growth is below its target and set to rise, 2 that it is above, 0 that it has arrived.
  v.DemandTrend = target > now ? 1 : target < now ? 2 : 0;
  v.growing = v.ProjectedCapacity > v.capacity;
}

}  // namespace

// The fixed names avoid TitleCase, which would turn "TV" into "Tv".
std::string OutlookIndustryName(const GameState& g, int16_t industry) {
  switch (industry) {
    case 22:
      return "Medical Equipment and Supplies";
    case 29:
      return "Entertainment and Broadcast";
    case 32:
      return "Household and Personal Products";
    case 39:
      return "Internet Service and Content";
    case 65:
      return "Cable and Satellite TV";
    case 69:
      return "U.S. Electric and Gas Utilities";
    default:
      break;
  }
  std::string name = TitleCase(g.IndName(industry));
  Sub(name, "&", "and");
  // Spaced dashes are closed up first, so that both spellings end as " - " without doubled spaces.
  Sub(name, " -- ", "--");
  Sub(name, "--", " - ");
  return name;
}

// The rating picks the band, then the gaps and the capacity pick the class. Equal gaps count as
// improving in the top band, go by capacity in the middle and count as not improving at the
// bottom. A rating of 12 with both gaps at -8 and no growth in capacity gives 6.
int32_t ClassOf(const OutlookValues& v) {
  const float a = v.ProjectedGap, b = v.CurrentGap;
  if (v.ProjRating > 19.4f) {
    if (a >= b) return v.growing ? 1 : 2;
    return v.growing ? 3 : 4;
  }
  if (v.ProjRating > 10.4f) {
    if (a > b) return 5;
    if (a < b) return 6;
    return v.growing ? 5 : 6;
  }
  if (a > b) return v.growing ? 7 : 8;
  return v.growing ? 9 : 10;
}

double GrainLevel(const GameState& g) {
  return static_cast<double>(g.CornPrice) + g.WheatPrice;
}

double MetalsLevel(GameState& g) {
  const double silver = g.SilverPrice;
  const double drift = g.GoldDrift / 100.0;
  return silver - drift + GoldBasePrice(g) / 100;
}

void IndOutLook(GameState& g, int16_t IndNo) {
  g.OutlookText.clear();
  // Declared outside the body because the error text reads it; it stays empty until Describe has
  // run.
  std::string shown_name;
  Trap(
      g, "IndOutLook",
      [&] {
        if (IndNo < 1 || IndNo > kFundIndustry) return;
        // Industries 1 and 2 and those from kHoldingIndustry up skip the supply and demand step.
        if (IndNo < 3 || IndNo >= kHoldingIndustry) {
          g.OutlookText = OutlookWithoutMarket(g, IndNo);
          return;
        }
        OutlookValues v;
        v.IndNo = IndNo;
        v.VarKey = static_cast<int16_t>(IndNo + g.Quarter);
        if (!Measure(g, v)) return;
        Describe(g, v);
        shown_name = v.IndDisplayName;
        g.OutlookText = FirstParagraph(g, v);
        // The group paragraph is given the text written so far, so it must follow the first
        // paragraph.
        g.OutlookText += OutlookGroupParagraph(g, v, g.OutlookText);
        g.OutlookText += OutlookClosingParagraphs(g, v);
      },
      [&] { return "  Industry Group = " + shown_name; });
}

}  // namespace tess
