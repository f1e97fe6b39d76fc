// The economy remarks of the outlook's first paragraph and the choice of
// the economy comment that closes it.
#include <string>

#include "reports/economy_comments.h"
#include "reports/outlook_values.h"
#include "reports/phrases.h"

namespace tess {
namespace {

// A blank line in front of a remark when the reason is already long.
std::string Spaced(const std::string& reason, size_t longer_than, const std::string& remark) {
  // The result holds just the break and the remark, so the caller appends it to reason. The limit
  // itself gets no break: at 60, a 60-character reason runs on and a 61-character one is split.
  return reason.size() > longer_than ? std::string(kParagraph) + remark : remark;
}

// A weak industry in a boom, said on odd keys only.
void LaggingTheBoom(GameState& g, const OutlookValues& v, std::string& reason) {
  if (!(v.OutlookClass > 6 && v.CurRating < 12.0f)) return;
  std::string s = "Notwithstanding a very strong, growing world economy, reported profits in the " + v.IndDisplayName +
                  " industry are lagging far behind those of most other industry sectors. ";
  // The word "growing" after the replaced part stays, which gives "Even in this booming, rapidly
  // growing world economy".
  if (g.Seed % 2 == 1) Sub(s, "Notwithstanding a very strong,", "Even in this booming, rapidly");
  if (Chance(g, 2, 1)) Sub(s, "reported profits", "returns on capital");
  // With the test at the top this leaves ratings from 1 to just under 12; a weaker industry gets
  // no remark here.
  if (v.VarKey % 2 == 1 && v.CurRating >= 1.0f) reason += Spaced(reason, 60, s);
}

std::string ProfitableDespiteSlump(GameState& g, const OutlookValues& v) {
  const std::string& name = v.IndDisplayName;
  std::string s = "Even though the global economy is very weak, the " + name + " industry " +
                  "continues to operate much more profitably than most other sectors. ";
  // "Even though" turns into "Although", so the space in the pattern has to go too.
  if (Chance(g, 2, 1)) Sub(s, "Even ", "Al");
  // Remainders 1 and 2 replace the whole sentence, including the choice just made; remainder 0
  // keeps it.
  if (v.VarKey % 3 == 1)
    s = "The " + name +
        " industry continues to be very profitable, despite the current difficult economic conditions. ";
  if (v.VarKey % 3 == 2)
    s = "Profit levels remain high in the " + name + " industry, bucking the weak economic trend. ";
  // Comes last so that it reaches whichever of the three wordings was chosen.
  if (name == "Pharmaceuticals") Sub(s, "Pharmaceuticals", "drug");
  return s;
}

// The sentence by industry after profits dragged down by the slump.
std::string SlumpDetail(GameState& g, OutlookValues& v) {
  const int16_t n = v.IndNo;
  // Industry 11 keeps "rail"; the other three swap in their own means of transport below.
  if (In(n, {11, 23, 25, 52})) {
    std::string s =
        "As economic activity has slackened, the volume of goods being shipped by rail has declined dramatically. ";
    if (SecondHalf(g)) Sub(s, "slacken", "slow");
    if (n == 23) Sub(s, "rail", "sea");
    if (n == 25) Sub(s, "rail", "truck");
    if (n == 52) Sub(s, "rail", "air");
    // A nonzero count keeps OutlookComment from asking for COMMENT_EXTREME_ECON. The other
    // sentences here leave it alone.
    ++v.EconRemarks;
    return s;
  }
  if (n == 30)
    return std::string(kParagraph) +
           "Unit sales of mobile phones, as well as high-margin smart phones and similar devices, have "
           "reached a high saturation point in most of the developed world. ";
  if (n == 9 && g.OilPrice > 1.2f && g.IndGrowth(n) < 0)
    return std::string(kParagraph) +
           "The industry has been caught in a profit squeeze, as high energy prices and other increased mining "
           "costs have combined with declining revenues. ";
  // Tests the growth of industry 24, not that of 26 itself.
  if (n == 26 && g.IndGrowth(24) < -2)
    return "Declining demand for personal computers is keeping a lid on software industry profits. ";
  return "";
}

std::string DraggedDown(GameState& g, OutlookValues& v, const std::string& reason) {
  std::string s = "Industry profits are being dragged down by the general weakness of the global economy. ";
  // Remainder 0 keeps "dragged down". Cases 1 and 4 replace just the verb, so "down" stays; cases
  // 2 and 3 replace both words.
  switch (g.Seed % 5) {
    case 1:
      Sub(s, "dragged", "held");
      break;
    case 2:
      Sub(s, "dragged down", "strongly affected");
      break;
    case 3:
      Sub(s, "dragged down", "decimated");
      break;
    case 4:
      Sub(s, "dragged", "brought");
      break;
    default:
      break;
  }
  return Spaced(reason, 100, s) + SlumpDetail(g, v);
}

std::string StillProfitable(GameState& g, const OutlookValues& v, const std::string& reason) {
  std::string ending = "serious declines in earnings in the coming months. ";
  if (v.ProjRating < 0.0f) ending = "operating losses for companies in the near future. ";
  // Tested last, so it also overrides the operating-loss ending of a negative projection.
  if (Chance(g, 4, 3)) ending = "very serious financial consequences very soon. ";
  return Spaced(reason, 65,
                "Although the industry is still operating profitably, weakness in the broader economy and "
                "the continuation of current trends will lead to " +
                    ending);
}

// Classes 5 and 6 get no remark, nor does a class below 5 rated 15 or less. Above class 6 the
// rating decides: 13.9 is dragged down, 14.0 is still profitable.
void WeakEconomy(GameState& g, OutlookValues& v, std::string& reason) {
  if (v.OutlookClass < 5 && v.CurRating > 15.0f) {
    const std::string s = ProfitableDespiteSlump(g, v);
    // Any earlier text brings a paragraph break here, however short.
    reason += (reason.empty() ? std::string() : std::string(kParagraph)) + s;
  } else if (v.OutlookClass > 6 && v.CurRating < 14.0f) {
    reason += DraggedDown(g, v, reason);
  } else if (v.OutlookClass > 6) {
    reason += StillProfitable(g, v, reason);
  }
}

void BoomRemark(GameState& g, const OutlookValues& v, std::string& reason) {
  // These industries miss only the boom remark; 9, for one, can still get the slump remarks.
  if (In(v.IndNo, {4,  9,  10, 13, 17, 18, 20, 21, 22, 24, 28, 29, 31, 32, 33, 34, 35, 36,
                   38, 42, 43, 45, 46, 47, 49, 50, 54, 55, 56, 58, 60, 62, 63, 65, 69}))
    return;
  // EconomyRemarks calls this whatever the growth rate, so the boom is tested again. A class below
  // 5 also rules out the lagging remark, which needs one above 6.
  if (!(g.GDPRate > 4.8f && v.OutlookClass < 5 && v.CurRating > 14.0f && v.ProjRating > 19.4f)) return;
  const std::string& name = v.IndDisplayName;
  std::string s = "Company profits in the " + name + " industry are being buoyed by the global economic boom. ";
  switch (g.Seed % 5) {
    case 1:
      Sub(s, "buoy", "lift");
      break;
    case 2:
      Sub(s, "buoy", "aid");
      break;
    case 3:
      s = "The " + name + " industry is flourishing in the current strong economy. ";
      break;
    case 4:
      s = "A booming economy is giving a significant boost to profit margins in the " + name + " industry. ";
      break;
    default:
      break;
  }
  reason += Spaced(reason, 60, s);
}

}  // namespace

void EconomyRemarks(GameState& g, OutlookValues& v, std::string& reason) {
  if (In(v.IndNo, {5, 6, 17, 22, 27, 28, 29, 31, 32, 34, 46, 50, 55, 56, 65, 69})) return;
  if (g.GDPRate > 4.8f)
    LaggingTheBoom(g, v, reason);
  else if (g.GDPRate < 0.5f)
    WeakEconomy(g, v, reason);
  BoomRemark(g, v, reason);
}

// Tries the comments in turn, each later one only while the text is still empty; the result stays
// empty if none applies.
std::string OutlookComment(GameState& g, const OutlookValues& v, const std::string& reason) {
  const float gdp = g.GDPRate, rating = v.ProjRating;
  std::string c;
  auto ask = [&](auto comment) {
    return comment(g, v.IndNo, v.OutlookClass, v.ProjRating, v.CurRating, v.IndDisplayName);
  };
  // In a middling economy only a poor or a very good projection asks for this comment: 10.0 and
  // 20.0 do, 15.0 does not.
  if (gdp > 1.8f && gdp <= 4.8f) {
    if (rating < 10.4f || rating > 19.4f) c = ask(COMMENT_MEDIOCRE_ECON);
  } else if (((gdp > 4.8f && rating > 19.4f) || (gdp <= 1.8f && rating < 10.4f)) && v.EconRemarks == 0) {
    // Reached when economy and projection agree, boom with strong or slump with poor. A boom with
    // a projection of 8 falls through to the negative comment.
    c = ask(COMMENT_EXTREME_ECON);
  }
  if (c.empty() && rating < 19.4f) c = ask(Comment_Negative);
  const bool poor_sector =
      In(v.IndNo, {{3, 6}, {8, 11}, 14, 16, {20, 34}, {36, 42}, {44, 50}, {52, 56}, {58, 62}, {64, 69}});
  // "lagging" is a word of the LaggingTheBoom sentence that survives its substitutions; rewording
  // it there would let both complaints appear together. A projection of -1 reads as heavy losses,
  // 0 as minimal profits.
  if (c.empty() && gdp > 4.8f && rating < 10.4f && !Has(reason, "lagging") && poor_sector)
    c = std::string("The sector continues to perform badly, ") +
        (rating < 0.0f ? "incurring heavy losses" : "generating minimal profits") +
        " in the midst of an ongoing economic boom. ";
  return c;
}

}  // namespace tess
