// The company notes of the information submenu, paragraph by paragraph:
// identity, earnings trend and projection, the analysts' rating, the stock
// price trend, control, finances, market share and the industry outlook.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "reports/history_stats.h"
#include "reports/industry_outlook.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/funds.h"

namespace tess {
namespace {

constexpr const char* kPerShare = "#################.00";

// An empty paragraph adds no break either, so the builders below return "" to be skipped without
// leaving a gap.
void AddParagraph(std::string& text, const std::string& paragraph) {
  if (paragraph.empty()) return;
  text += paragraph;
  text += kParagraph;
}

bool IsFundCorp(const GameState& g, int32_t N) { return g.IndNum(N) == kFundIndustry; }

std::string Identity(const GameState& g, int32_t N) {
  std::string s = g.CorpName(N) + " (" + g.Sym(N) + ") is in the " +
                  text::UCase(NotesIndustryName(g, g.IndNum(N))) + " industry. ";
  if (IsFundCorp(g, N))
    s += "The ETF's investment strategy consists of making investments primarily in the following sector: " +
         FundDescription(N);
  return s;
}

// Earnings per share of an amount in millions, as the per-share mask
// writes it; no shares give 0.
std::string PerShareText(const GameState& g, int32_t N, double earnings) {
  // Earnings of 250 with Shares at 2 give 2.5 / 2 = 1.25.
  const double eps = g.Shares(N) > 0 ? 0.01 * earnings / g.Shares(N) : 0;
  return text::Trim(text::Using(kPerShare, eps));
}

// The values are read back from the printed texts, so comparisons see the same rounded cents as
// the player. Two quarters that print alike count as equal even if the raw earnings differ.
struct Earnings {
  double e1 = 0, e0 = 0;            // the latest and the previous quarter's earnings
  std::string eps1, eps0;           // their per-share texts
  double v1 = 0, v0 = 0;            // the values of those texts
  // No quarter was recorded before the latest: the record's first field
  // then holds last year's average quarter, as its fourth does.
  bool year_average = false;
};

// For a short record both earnings stay 0, which makes TrendSentence return nothing.
Earnings ReadEarnings(GameState& g, int32_t N) {
  Earnings e;
  if (FullSummary(g, N)) {  // a short record: no quarter to compare yet
    e.e1 = SummaryField(g, N, 3);
    e.e0 = SummaryField(g, N, 1);
    e.year_average = e.e0 != 0 && e.e0 == SummaryField(g, N, 4);
  }
  e.eps1 = PerShareText(g, N, e.e1);
  e.eps0 = PerShareText(g, N, e.e0);
  e.v1 = text::Val(e.eps1);
  e.v0 = text::Val(e.eps0);
  return e;
}

// Expects v1 and v0 to differ, which TrendSentence checks first. It also changes earnings_word
// when losses are compared, so that verb and noun fit together.
std::string TrendVerb(GameState& g, const Earnings& e, std::string& earnings_word) {
  if (e.v1 > e.v0) {
    if (e.e1 < 0 && e.e0 < 0) {
      earnings_word = "losses";
      return "lessened";
    }
    // A rise from 0.15 to 0.40 soars; one from 0.05 to 0.15 more than doubles but stays under the
    // 0.20 floor and gets a milder verb.
    if (e.v1 > 2 * e.v0 && e.v1 > 0.20) return "soared";
    return Chance(g, 2, 1) ? "rose" : "improved";
  }
  if (e.e0 < 0) {
    earnings_word = "loss";
    return "worsened";
  }
  if (Chance(g, 3, 1)) return "fell";
  return Chance(g, 2, 1) ? "declined" : "slid";
}

std::string TrendSentence(GameState& g, int32_t N, const Earnings& e, const NotesMoney& m) {
  // A previous quarter that rounds to 0.00 gives no base for a comparison, so it yields no
  // sentence.
  if (e.v1 == e.v0 || e.v0 == 0) return "";
  std::string word = "earnings";
  const std::string verb = TrendVerb(g, e, word);
  std::string s = "EARNINGS TREND:  " + g.Sym(N) + "'s net earnings from operations " + verb +
                  " in its most recent quarter, to " + m.prefix + e.eps1 + m.suffix + " per share, from " + m.prefix +
                  e.eps0 + m.suffix + (e.year_average ? " a quarter in the prior year. " : " in the previous quarter. ");
  Sub(s, "earnings", word);
  return s;
}

// Later tests override earlier ones, so their order matters. From -0.50 to a projected -0.20 the
// phrase is "improve to"; from 0.30 to -0.20 the decline test replaces it. With no latest figure,
// or an equal one, the neutral "be" wins.
std::string Projection(GameState& g, int32_t N, const Earnings& e, const NotesMoney& m) {
  if (g.ProjEarn(N) == 0) return "";
  const std::string eps = PerShareText(g, N, g.ProjEarn(N));
  const double vp = text::Val(eps);
  std::string phrase = "increase to ";
  if (vp < 0) phrase = "improve to ";
  if (e.v1 > vp) phrase = "decline to ";
  if (e.v1 == vp || e.v1 == 0) phrase = "be ";
  return g.Sym(N) + "'s earnings for " + (N >= g.COCNT ? "this" : "next") + " quarter are projected to " + phrase +
         m.prefix + eps + m.suffix + " per share.";
}

std::string EarningsParagraph(GameState& g, int32_t N, const NotesMoney& m) {
  if (IsFundCorp(g, N))
    return "EARNINGS TREND: (Earnings are not relevant for " + g.CorpName(N) +
           ", which is an exchange traded fund (ETF), or investment company.)";
  const Earnings e = ReadEarnings(g, N);
  const std::string trend = TrendSentence(g, N, e, m);
  const std::string projection = Projection(g, N, e, m);
  // Without a trend sentence the projection needs a heading of its own; otherwise it follows the
  // trend, which already ends in a space.
  if (trend.empty() && !projection.empty()) return "EARNINGS PROJECTION:  " + projection;
  return trend + projection;
}

// A company with no public shares gets no rating. With SingleScreen at 1 the wording comes from
// the code, otherwise from the shared RatingLine, so StockRatingLine has to be called first.
std::string RatingParagraph(const GameState& g, int32_t code, int16_t public_pct) {
  if (public_pct <= 0) return "";
  if (g.SingleScreen != 1) return "ANALYSTS' STOCK RATING:  " + g.RatingLine;
  switch (code) {
    case 1:
      return "ANALYSTS' STOCK RATING:  Strong Buy";
    case 3:
      return "ANALYSTS' STOCK RATING:  Hold";
    case 4:
      return "ANALYSTS' STOCK RATING:  Sell";
    case 5:
      return "ANALYSTS' STOCK RATING:  Strong Sell";
    // Code 2 and any code not listed above read as Buy.
    default:
      return "ANALYSTS' STOCK RATING:  Buy";
  }
}

// Passed from step to step while the price paragraph grows. The text starts as the bare heading,
// which lets PriceParagraph tell whether any step added a sentence.
struct PriceTrend {
  int32_t N = 0;
  bool fund = false, traded = true;
  // Signed count of months in succession: negative while the price falls, positive while it rises.
  int32_t run = 0;
  std::string text;
};

// A run of six months or more takes precedence over the quarter-by-quarter sentence, so at most
// one of the two appears.
void RunSentence(GameState& g, PriceTrend& t) {
  const int32_t d = TrendDirection(g, t.N, 12, 3);
  if (std::abs(t.run) > 5) {
    std::string s = std::string("The ") + (t.fund ? "fund" : "company") + "'s share price has " +
                    (t.run < 0 ? "fallen" : "risen") + " for" + NumberWord(g, t.run, 0, 0) +
                    " months in succession. ";
    if (Chance(g, 2, 1)) Sub(s, "succession", "a row");
    t.text += s;
  } else if (d != 0) {
    t.text += g.Sym(t.N) + "'s stock price has " + (d < 0 ? "declined" : "moved up") + " each quarter for the past year. ";
  }
}

// ". However, the price has ..." when the last months turned against the
// year's direction; "" otherwise.
std::string RecentTurn(GameState& g, int32_t N, int32_t year_change) {
  int32_t change = PctChange(g, N, 3);
  std::string word = "three";
  // A three-month move under 10 percent gives way to the two-month one, which needs only 8. With
  // the year up 20, three months at -6 and two months at -9, the text tells of a fall in the two
  // most recent months.
  if (std::abs(change) < 10) {
    change = PctChange(g, N, 2);
    word = "two";
    if (std::abs(change) < 8) return "";
  }
  if (!((year_change > 0 && change < 0) || (year_change < 0 && change > 0))) return "";
  return std::string(". However, the price has ") + (change < 0 ? "fallen" : "recovered") +
         NumberWord(g, change, 0, 1) + " in the " + word + " most recent months";
}

// The month number doubles as the span of the price change: in June it looks back six months.
// False means nothing was added, and the caller turns to RecentMove.
bool YearToDate(GameState& g, PriceTrend& t, int32_t month) {
  const int32_t y = PctChange(g, t.N, month);
  if (std::abs(y) <= 5 || month < 4 || month > 10) return false;
  std::string object = t.traded ? "price of the company's" : "estimated value of the company's";
  if (t.fund) object = "adjusted price of the fund's";
  std::string s = "The " + object + " stock has " + (y < 0 ? "declined" : "risen") + " by" + NumberWord(g, y, 0, 1) +
                  " so far this year";
  const int32_t a = PctChange(g, t.N, 12);
  std::string clause;
  // The twelve-month figure is added only if it clearly agrees or has the opposite sign. Up 8 this
  // year and 15 over twelve months gives ", and"; up 8 and 5 gives no clause.
  if (y > 0 && a > 12) clause = ", and";
  if (y > 0 && a < 0) clause = ", but is down";
  if (y < 0 && a < -8) clause = ", and";
  if (y < 0 && a > 0) clause = ", but has gained";
  if (!clause.empty()) s += clause + NumberWord(g, a, 0, 1) + " over the last 12 months";
  // One contrast is enough: a clause with "but" rules out a second turn, and before June the
  // recent months make up too much of the year.
  if (month > 5 && !Has(s, " but ")) s += RecentTurn(g, t.N, y);
  t.text += s + ". ";
  return true;
}

void RecentMove(GameState& g, PriceTrend& t) {
  // Looks back over the whole run if it is longer than six months: a run of -8 gives 8, a run of 2
  // gives 6. A move under 7 percent over that span falls back to three months.
  int32_t n = std::max(static_cast<int32_t>(std::abs(t.run)), 6);
  int32_t c = PctChange(g, t.N, n);
  const int32_t three = PctChange(g, t.N, 3);
  if (std::abs(c) < 7) {
    n = 3;
    c = three;
  }
  if (std::abs(c) <= 6) return;
  std::string phrase = " is up";
  // Each later match replaces the phrase, so the strong verbs must come after the plain ones.
  if (c > 24) phrase = Chance(g, 3, 2) ? " has vaulted" : " has shot up";
  if (c < 0) phrase = " is down";
  if (c < -20) phrase = std::string(" has plunged") + (t.traded ? "" : " in value");
  t.text += "The stock of " + g.CorpName(t.N) + phrase + NumberWord(g, c, 0, 1) + " in the last" +
            NumberWord(g, n, 0, 0) + " months. ";
  // After the fallback n is 3 and c is the three-month change itself, so a contrast is possible
  // only while the longer span is in use.
  if (n > 3 && c > 6 && three < 0) {
    std::string s = "However, the share price has been falling recently. ";
    if (Chance(g, 2, 1)) Sub(s, "the share price", "it");
    if (Rem(g.Seed, 3) == 1) Sub(s, "been falling", "sold off");
    t.text += s;
  }
}

// The run comes first, then either the year to date or, failing that, the recent move. If all of
// them stay silent, a flat price may still get a sentence; otherwise the paragraph is dropped.
std::string PriceParagraph(GameState& g, int32_t N, int16_t public_pct) {
  const std::string heading = "STOCK PRICE TREND: ";
  PriceTrend t{N, IsFundCorp(g, N), public_pct > 0, TrendRun(g, N), heading};
  if (!t.traded)
    t.text += " " + g.Sym(N) +
              "'s stock is not publicly traded, but its private equity value regularly fluctuates in response to "
              "earnings and other factors. ";
  RunSentence(g, t);
  if (!YearToDate(g, t, DateMonth(g))) RecentMove(g, t);
  if (t.text == heading) {
    int32_t six = PctChange(g, N, 6);
    if (std::abs(six) > 3) six = 0;
    if (six == 0) return "";
    if (t.traded && std::abs(PctChange(g, N, 3)) < 5)
      t.text += g.CorpName(N) + "'s stock price performance has been relatively flat over the past six months.";
  }
  // The steps above write "price" for every company; an unlisted one has only an estimated value.
  if (!t.traded) Sub(t.text, "price", "value");
  return t.text;
}

// A fund run by an adviser numbered above the players names that adviser; other funds go through
// the ordinary controller test. A company that is its own controller gets no paragraph.
std::string ControlParagraph(const GameState& g, int32_t N, int32_t controller) {
  if (IsFundCorp(g, N) && g.FundAdviser(N) > kMaxPlayers && g.FundAdviser(N) <= kMaxEntity)
    return "CONTROL:  The fund is managed by " + g.CorpName(g.FundAdviser(N)) + ".";
  if (controller > 0 && controller != N && controller <= kMaxEntity)
    return "CONTROL:  " + g.CorpName(N) + " is controlled by " + g.CorpName(controller) + ", at present.";
  return "";
}

// The company with the higher GR is taken to be gaining share, provided its rate is positive.
// Rates of 5 against 2 say the leader is taking share; -1 against -4 give no sentence.
std::string LeaderSentence(const GameState& g, int32_t N, int32_t runner) {
  const std::string opening = g.Sym(N) + " is the largest company in the " + NotesIndustryName(g, g.IndNum(N)) + " industry";
  const int16_t gl = g.GR(N), gr = g.GR(runner);
  if (gl == gr) return opening + ". ";
  std::string middle;
  if (gl > gr && gl > 0) middle = " and is taking market share from";
  else if (gr > gl && gr > 0) middle = " but is losing market share to";
  else return "";
  return opening + middle + " its main competitor, " + g.CorpName(runner) + ". ";
}

std::string RunnerUpSentence(const GameState& g, int32_t N, int32_t leader) {
  const std::string opening =
      g.CorpName(leader) + " is the largest company in the " + NotesIndustryName(g, g.IndNum(N)) + " industry";
  const int16_t gl = g.GR(leader), gr = g.GR(N);
  const std::string& name = g.CorpName(N);
  if (gl == gr) return opening + ", while " + name + " is the second-largest. ";
  // Zero is enough here, unlike in LeaderSentence: a leader at 0 and a runner-up at -3 still give
  // the losing-share sentence.
  if (gl > gr && gl >= 0)
    return opening + ", and while " + name + " is the #2 company, it is losing market share to " + g.CorpName(leader) +
           ". ";
  if (gr > gl && gr > 0) return opening + ", but " + name + " is cutting into the industry leader's market share. ";
  return "";
}

std::string MarketShareParagraph(GameState& g, int32_t N) {
  const int32_t leader = IndustryLeader(g, static_cast<int16_t>(g.IndNum(N)));
  // IndustryLeader returns the leader and leaves the runner-up in PassVal2, which must be read
  // before another call reuses it and is cleared afterwards. Companies outside the top two get no
  // paragraph.
  const auto runner = static_cast<int32_t>(g.PassVal2);
  g.PassVal2 = 0;
  if (!IsCompany(leader) || !IsCompany(runner)) return "";
  std::string sentence;
  if (N == leader) sentence = LeaderSentence(g, N, runner);
  if (N == runner) sentence = RunnerUpSentence(g, N, leader);
  return sentence.empty() ? "" : "MARKET SHARE: " + sentence;
}

std::string OutlookParagraph(GameState& g, int32_t N) {
  const int32_t industry = g.IndNum(N);
  // Cleared first, so that text left from another industry cannot pass for this one's when
  // IndOutLook writes nothing.
  g.OutlookText.clear();
  IndOutLook(g, static_cast<int16_t>(industry));
  if (g.OutlookText.empty()) return "";
  std::string s = g.Sym(N) + "'S INDUSTRY OUTLOOK: " + g.OutlookText;
  if (industry > kUtilityIndustry) Sub(s, "OUTLOOK", "INFORMATION");
  return s;
}

}  // namespace

// Appends to whatever Form2Text already holds. The finances text brings its own break and the
// outlook, as the last paragraph, gets none, so both bypass AddParagraph.
void CompanyNotes(GameState& g, int32_t N, const NotesMoney& m) {
  std::string& text = g.Form2Text;
  AddParagraph(text, Identity(g, N));
  AddParagraph(text, EarningsParagraph(g, N, m));
  const int32_t rating = StockRatingLine(g, N);
  CorpControl(g, N);
  // CorpControl leaves its results in shared fields; they are copied at once because the paragraph
  // builders below call further routines on the same state.
  const int16_t public_pct = g.PublicPct;
  const int32_t controller = g.Controller;
  AddParagraph(text, RatingParagraph(g, rating, public_pct));
  AddParagraph(text, PriceParagraph(g, N, public_pct));
  AddParagraph(text, ControlParagraph(g, N, controller));
  text += FinancesParagraph(g, N);
  AddParagraph(text, MarketShareParagraph(g, N));
  text += OutlookParagraph(g, N);
}

}  // namespace tess
