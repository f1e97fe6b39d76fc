// The informant's two offers: the target of an upcoming merger, and a
// company whose next earnings will surprise the market.
#include <cmath>
#include <string>

#include "core/trading_levels.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/insider_common.h"
#include "trading/insider_tips.h"

namespace tess {
namespace {

using platform::Answer;

// Companies are drawn at random with repeats, so these limits bound the search, and a fitting
// company can be missed.
constexpr int kMergerDraws = 1000;
constexpr int kEarningsDraws = 2000;
// From this draw on, FindEarningsCandidate accepts a company without a story; it has to stay below
// kEarningsDraws to have an effect.
constexpr int kStoryWaived = 1500;

// Only Yes accepts. No and Cancel both refuse, and the default button is not Yes, so a stray key
// press does not buy a tip.
bool Ask(GameState& g, const std::string& text, const std::string& caption) {
  platform::MessageBoxSpec box{text, caption, platform::Buttons::kYesNoCancel, platform::Icon::kQuestion};
  box.default_button = 2;
  return g.ui().MessageBox(box) == Answer::kYes;
}

// Zero without shares, which avoids the division. MergerCandidate then refuses the company as
// below 15, while EarningsCandidate skips its price test for such a company.
double PricePerShare(GameState& g, int32_t c) { return g.Shares(c) > 0 ? g.MktValue(c) / g.Shares(c) : 0.0; }

std::string Quote(GameState& g, int32_t c) {
  // StockPrice leaves its text in the shared PriceText, so the mode is set before the call and the
  // text is read right after it.
  g.PriceMode = 0;
  StockPrice(g, c);
  return g.PriceText;
}

// ---- Merger ----

bool MergerCandidate(GameState& g, int32_t c) {
  if (g.ST(c) != 1 || g.IndNum(c) == 71) return false;
  // Management quality counts only for industries below 70: there a -4 is refused and a -3 passes.
  if (g.IndNum(c) < 70 && g.MgmtQuality(c) < -3) return false;
  // A value of 300 on 12 shares is 25 a share and passes; on 24 shares it is 12.50 and fails.
  if (g.MktValue(c) < 20 || g.MktValue(c) > 1000 || PricePerShare(g, c) < 15) return false;
  const int32_t rating = StockRatingLine(g, c);
  if (rating < 1 || rating > 4) return false;
  // PublicPct is shared state, so it is read straight after the call for this company. The simpler
  // tests stand first and spare most draws this step.
  CorpControl(g, c);
  return g.PublicPct >= 95;
}

int32_t FindMergerCandidate(GameState& g) {
  // One tip at a time: while either kind is active, or a merger target above 10 is set, there is
  // nothing to offer.
  if (AnyTipActive(g) || g.MergerTarget > 10) return 0;
  for (int t = 1; t <= kMergerDraws; ++t) {
    const auto c = static_cast<int32_t>(g.rng.Range(11, kMaxEntity));
    if (MergerCandidate(g, c)) return c;
  }
  return 0;
}

std::string MergerOffer(GameState& g, int32_t p, int64_t price) {
  std::string t =
      "According to your spy, a wealthy senior partner at a major law firm, one of that firm's clients will soon be a "
      "merger target, as the client company is currently in secret merger negotiations with a large company that "
      "plans to acquire them on very favorable terms next quarter. The target company's management is also doing "
      "everything in its power to pump up their earnings for next quarter, to maximize their sell-out price, so that "
      "should give the stock a boost even if the merger deal falls through." +
      kBreak +
      "You and your informant are no innocents, so you should know the drill in this kind of caper, and you no "
      "doubt know the legal hazards. So.... " +
      kBreak + "DO YOU WANT TO KNOW THE IDENTITY OF THE TARGET COMPANY IN THIS UPCOMING MERGER / TAKEOVER?" + kBreak +
      "And are you willing to pay the tipster the " + TipPriceText(g, price);
  if (g.CurrencyCode != "USA") t += " ( $" + TipDollarsText(g, price) + " U.S. dollars)";
  return t + " he wants this time, for this critical piece of information? " + DisqualificationNote(g, p);
}

// Gives a value on the scale of COCNT. From 800 on it lies below the present count: 1,200 less 300
// is 900, while 900 less 1,000 is under 50 and is drawn again from 50 to 150. Below 800 it lies
// above the count: 300 plus 600 is 900, while 700 plus 900 passes 1,500 and becomes 1,400.
int16_t MergerDue(GameState& g) {
  int64_t due = 0;
  if (g.COCNT >= 800) {
    due = g.COCNT - g.rng.Range(10, 1250);
    if (due < 50) due = g.rng.Range(50, 150);
  } else {
    due = g.COCNT + g.rng.Range(500, 1250);
    if (due > 1500) due = 1400;
  }
  return static_cast<int16_t>(due);
}

void DenyRumour(GameState& g, int32_t c) {
  const std::string s = g.Sym(c);
  // The wording follows from the seed, so it uses up no random draw and stays the same for as long
  // as the seed does.
  switch (g.Seed % 3) {
    case 1: g.Headline = s + " warns traders: 'No truth to takeover rumors'"; break;
    case 2: g.Headline = "Analyst says rumors " + s + " is engaging in merger talks are false"; break;
    default: g.Headline = s + " denies rumor that the company may be in merger talks"; break;
  }
  AddNews(g, 0, 0);
}

// Runs only after the player accepted. The price is handed in rather than worked out again,
// because the stage set at the end would change what TipPrice returns.
void RecordMergerTip(GameState& g, int32_t p, int32_t c, int64_t price) {
  MarkTipBuyer(g, p);
  g.Cash(p) -= static_cast<double>(price);
  g.InsiderMerger = static_cast<int16_t>(c);
  // Company and holder have to be set together, or ClearHalfRecordedTip would wipe the tip at the
  // next offer.
  g.TipPlayer = static_cast<int16_t>(p);
  if (g.IndNum(c) < 70) {
    g.MgmtQuality(c) += 6;
    g.SpendRate(c) = 0;
  }
  // The pending charge is the reserve with its sign turned: a reserve of 40 gives a charge of -40.
  if (c > 85 && g.ContingencyReserve(c) > 0) g.PendingCharge(c) = -g.ContingencyReserve(c);
  g.MktValue(c) *= 0.97_sgl;
  g.PricePremium(c) -= 20;
  g.InsiderTrades(p) += 1;
  // A merger tip falls due at a COCNT value; an earnings tip keeps a quarter number in the same
  // field.
  g.TipDue = MergerDue(g);
  g.TipExpiry = 0;
  DenyRumour(g, c);
  // Stage 4 makes the next tip cost five times the base price, as TipPrice multiplies by stage +
  // 1.
  g.SecCaseStage(p) = 4;
}

// Warns of a falling stock first: a run below -3 months wins over a six-month loss of more than 20
// percent, so a run of -5 is described by its months even if both hold. Only then is a rise of
// over 13 percent in three months looked at, and a stock that fits none adds nothing.
std::string MergerRemark(GameState& g, int32_t c) {
  const int32_t run = TrendRun(g, c);
  const int32_t six = PctChange(g, c, 6);
  if (run < -3 || six < -20) {
    const std::string why = run < -3
                                ? "this turkey has been dropping like a stone for the last" + NumberWord(g, run, 0, 0) +
                                      " months. "
                                : "this piece of garbage has cratered in the last six months, down about" +
                                      NumberWord(g, six, 0, 1) + ". ";
    return kBreak + "However, do your due diligence on the stock -- " + why;
  }
  if (PctChange(g, c, 3) > 13 && TrendDirection(g, c, 3, 1) == 1)
    return kBreak + "You need to act quickly on this, as the insiders are already driving the stock up, and fast. ";
  return "";
}

void RevealMergerTarget(GameState& g, int32_t c, int64_t price) {
  const std::string quote = Quote(g, c);
  InformBox(g,
            "Write this down. Then shred it, once you have bought the stock or options. The name of the target company "
            "is " +
                g.CorpName(c) + kBreak + "The stock symbol is " + g.Sym(c) + ". The stock sells for " + quote +
                ". Forget that we ever talked. " + MergerRemark(g, c),
            "Message from Your Informant");
  std::string t = "The money has changed hands. What you do with the information is now up to you.";
  // The limit is strict: at rate 1 a price of exactly 5,000 keeps the plain wording, and 10,000
  // gets the one that names the sum.
  if (price > 5000.0 * g.ExchRate)
    t = "You have paid " + TipPriceText(g, price) +
        " to your informant. You need to act on it if you wish to earn a good return on that \"investment\" in "
        "valuable information";
  ShowMesg(g, t);
  SelectTipCompany(g, c);
}

// ---- Earnings ----

bool EarningsFiguresFit(GameState& g, int32_t c, bool good) {
  // CorpInfoItems leaves its results in shared fields, so net worth and total assets are copied
  // before further calls. It also replaces the player's figures, which is why OfferEarningsTip
  // prices the tip before the search.
  CorpInfoItems(g, c);
  const double nw = g.NetWorth;
  const double ta = g.TotalAssets;
  const double margin = SummaryField(g, c, 30);
  const double capacity = g.IndCapacity(g.IndNum(c));
  const int32_t mq = g.MgmtQuality(c);
  // Applies to both directions: with total assets of 500, working capital has to reach 300.
  if (capacity > 30 || g.WorkingCapital(c) < 0.6_sgl * ta) return false;
  // The two profiles run against the news to come. Bad news needs a well-managed company (quality
  // 5 to 21) with profits and a solid value; good news needs a poorly managed one (-18 to -3)
  // valued low. With a net worth of 20,000, bad news asks for a value of at least 280 and good
  // news for at most 600, where above 240 the credit rating must also be 7 or less.
  if (!good)
    return margin <= 30 && mq >= 5 && mq <= 21 && g.PL1(c) > 0 && g.EarnYTD(c) >= 0 &&
           g.MktValue(c) >= 0.014_sgl * nw && g.PricePremium(c) >= 0;
  const bool rated = g.MktValue(c) <= 0.012_sgl * nw || g.CredRating(c) <= 7;
  return margin >= -15 && mq >= -18 && mq <= -3 && rated && g.MktValue(c) <= 0.03_sgl * nw &&
         g.PricePremium(c) <= 5;
}

bool EarningsCandidate(GameState& g, int32_t c, bool good) {
  if (g.IndNum(c) > 69 || g.ST(c) != 1 || g.MktValue(c) < 20) return false;
  if (g.Shares(c) > 0 && PricePerShare(g, c) < 15) return false;
  CorpControl(g, c);
  if (g.PublicPct < 10) return false;
  // Quality from -2 to 4 fits neither profile in EarningsFiguresFit, so such a company is dropped
  // before its figures are worked out.
  if (g.MgmtQuality(c) > -3 && g.MgmtQuality(c) < 5) return false;
  return EarningsFiguresFit(g, c, good);
}

// The candidate and its story; 0 when the draws find none.
int32_t FindEarningsCandidate(GameState& g, bool good, std::string& story) {
  if (AnyTipActive(g)) return 0;
  for (int t = 1; t <= kEarningsDraws; ++t) {
    const auto c = static_cast<int32_t>(g.rng.Range(kFirstCompany, kMaxEntity));
    if (!EarningsCandidate(g, c, good)) continue;
    story = EarningsTipStory(g, c, good ? 1 : -1);
    // Up to draw 1,499 a fitting company without a story is passed over; later it is taken, and
    // EarningsOffer puts a general sentence in place of the empty story.
    if (!story.empty() || t >= kStoryWaived) return c;
  }
  return 0;
}

std::string EarningsOffer(GameState& g, int32_t p, bool good, const std::string& story, int64_t price) {
  std::string t = "Your regular supplier of red hot 'stock tips' is a senior " + g.InformantSpecialty +
                  " partner at a major global accounting firm. He has good piece of information for you. You will "
                  "absolutely want to go '" +
                  (good ? "long" : "short") +
                  "' on this one. That is, if you are interested in making bucket loads of money, fast. ";
  t += story.empty() ? "You know how this works, by now. " : kBreak + "The company " + story + kBreak;
  if (g.COCNT < 1100) {
    std::string wait =
        "The news will not come out until some time in the next quarter, so there is no need to buy the stock "
        "immediately, however.";
    // The sentence is written for a buyer; for bad news its one "buy" is turned into "short".
    t += (good ? wait : text::Replace(wait, "buy", "short")) + kBreak;
  } else {
    t += "If you decide to bite on this piece of inside information, your friend says you need to act on it "
         "quickly, as he can't be sure when the information will be made public. So you need to " +
         std::string(good ? "buy " : "short ") + "the stock A.S.A.P." + kBreak;
  }
  t += "ARE YOU INTERESTED?" + kBreak + "The information will cost you " + TipPriceText(g, price);
  if (g.CurrencyCode != "USA") t += ", or $" + TipDollarsText(g, price) + " U.S. dollars";
  return t + ". " + DisqualificationNote(g, p);
}

// Quarters run 1 to 4 and wrap: 3 gives 4, and 4 gives 1.
int16_t NextQuarter(int32_t q) { return static_cast<int16_t>(q >= 4 ? 1 : q + 1); }

void RecordEarningsTip(GameState& g, int32_t p, int32_t c, bool good, int64_t price) {
  MarkTipBuyer(g, p);
  // Posts the headline that came with the story, now that the offer is accepted; a refusal clears
  // it instead.
  AddNews(g, 0, 0);
  // The sign carries the direction: company 120 is stored as 120 for good news and -120 for bad.
  // EarningsTipCorp removes it again.
  g.InsiderEarn = static_cast<int16_t>(good ? c : -c);
  g.Cash(p) -= static_cast<double>(price);
  g.TipIndustry = static_cast<int16_t>(g.IndNum(c));
  g.TipPlayer = static_cast<int16_t>(p);
  SelectTipCompany(g, c);
  if (good) {
    if (g.ContingencyReserve(c) > 0) g.PendingCharge(c) = -g.ContingencyReserve(c);
    g.MktValue(c) *= 0.97_sgl;
    g.SpendRate(c) = 0;
  } else {
    // The absolute value keeps the charge from turning negative for a company that expects a loss:
    // projected earnings of -40 give a charge of 2. The market value moves against the coming
    // news, up 3 percent here and down 3 percent for good news.
    g.PendingCharge(c) = 0.05_sgl * std::abs(g.ProjEarn(c));
    g.MktValue(c) *= 1.03_sgl;
  }
  g.InsiderTrades(p) += 1;
  // A tip taken in quarter 3 is due in quarter 4 and expires in quarter 1.
  g.TipDue = NextQuarter(g.Quarter);
  g.TipExpiry = NextQuarter(g.TipDue);
  g.SecCaseStage(p) = 4;
}

// Only runs of exactly 12 or 24 months, up or down, are put in years. The text opens with a space
// because it follows directly on "for" in the remark.
std::string RunLength(GameState& g, int32_t run) {
  if (std::abs(run) == 12) return " a year. ";
  if (std::abs(run) == 24) return " two years. ";
  return NumberWord(g, run, 0, 0) + " months. ";
}

void RevealEarningsCompany(GameState& g, int32_t c, bool good, int64_t price) {
  std::string t = "The client company is " + g.CorpName(c) + ", trading under the symbol " + g.Sym(c) +
                  ". You should know by now what to do with this information. ";
  const int32_t run = TrendRun(g, c);
  std::string remark;
  // A remark appears only when the trend runs against the news: at least five falling months
  // before good news, or at least four rising ones before bad. Otherwise the message gives the
  // current price.
  if (good && run < -4) remark = kBreak + "You should be able to get the stock cheap -- it has been heading south for";
  if (!good && run > 3)
    remark = kBreak +
             "The news obviously hasn't leaked out yet, as the stock isn't being heavily shorted. In fact, the price "
             "has been climbing steadily for";
  if (!remark.empty()) {
    t += remark + RunLength(g, run);
    if (g.COCNT < 1100) t += "It is probably smart to wait a while before taking a position in it. ";
  } else {
    t += kBreak + "The stock price is currently " + Quote(g, c) + " per share. ";
  }
  InformBox(g, t, "Encrypted Message -- Delete After Reading");
  std::string fee = "The \"fee\" of " + TipPriceText(g, price) + " has been " +
                    (price > 5000.0 * g.ExchRate ? "wired to your informant's Cayman Islands bank account"
                                                 : "paid, in small, unmarked bills");
  ShowMesg(g, fee);
}

}  // namespace

void OfferMergerTip(GameState& g) {
  Trap(g, "OfferMergerTip", [&g] {
    const int32_t p = g.PLAYER;
    CorpInfoItems(g, p);
    ClearHalfRecordedTip(g);
    // Taken right after the player is valued, since TipPrice reads the shared NetWorth and the
    // search below works through other companies.
    const int64_t price = TipPrice(g);
    const int32_t c = FindMergerCandidate(g);
    if (c == 0) {
      InformBox(g,
                "Your source of information on merger deals, who works at a major law firm, says that he does not have "
                "any more 'useful' merger information for you now, but says you can check back with him in a month "
                "or two. ",
                "Message from Your Insider Contact");
      return;
    }
    // Until Yes is given no money moves and no tip is recorded, so a refusal simply ends the
    // offer.
    if (!Ask(g, MergerOffer(g, p, price), "Tip on Upcoming Merger -- FOR YOUR EYES ONLY!")) return;
    RecordMergerTip(g, p, c, price);
    RevealMergerTarget(g, c, price);
  });
}

void OfferEarningsTip(GameState& g) {
  Trap(g, "OfferEarningsTip", [&g] {
    // Drawn once and then kept, so later offers come from the same kind of partner.
    if (g.InformantSpecialty.empty()) g.InformantSpecialty = Chance(g, 2, 1) ? "tax" : "audit";
    const int32_t p = g.PLAYER;
    CorpInfoItems(g, p);
    const int64_t price = TipPrice(g);
    // Chance(5, 3) is true for two draws in five, so the news is good about 60 percent of the
    // time. Players below kShortLevel get good news only, as bad news pays through a short
    // position.
    bool good = !Chance(g, 5, 3);
    if (g.TradingLevel(p) < kShortLevel) good = true;
    ClearHalfRecordedTip(g);
    // A headline still waiting goes out before the search, because the story may bring its own and
    // a refusal clears the field.
    if (!g.Headline.empty()) AddNews(g, 0, 0);
    std::string story;
    const int32_t c = FindEarningsCandidate(g, good, story);
    if (c == 0) {
      InformBox(g,
                "Your source of 'investment advice,' who works at a major accounting firm, does not have any more "
                "'useful' company earnings information for you now, but suggests you check back with him in a month "
                "or two. ",
                "Message from Your Insider Contact");
      return;
    }
    if (!Ask(g, EarningsOffer(g, p, good, story, price), "Encrypted Message -- Delete After Reading")) {
      g.Headline.clear();  // the story's headline goes with the refused offer
      return;
    }
    RecordEarningsTip(g, p, c, good, price);
    RevealEarningsCompany(g, c, good, price);
  });
}

}  // namespace tess
