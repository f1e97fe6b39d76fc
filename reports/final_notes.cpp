// The investment performance analysis shown for a player once the game is
// over, and the compound rate of return it and the status notes share.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "market/valuation.h"
#include "reports/analysis.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Turns a finished game's net worth into a written verdict. FinalAnalysis fills one Result, and
// the text builders read it to produce the headline, verdict and notes in that order. CompoundRate
// supplies the yearly rate that picks most of the wording, with two special values: 0 for no rate
// to quote and -1 for a rate above 1000 %. Code that compares rates has to allow for both. Money
// thresholds are scaled by ExchRate, as the starting stake is.
const std::string kBreak(kParagraph);

// The stepping search gives up after this many steps, which only a long
// game that makes it swing between the outer bands ever needs.
constexpr int kMostSteps = 400;

double Stake(const GameState& g) { return text::RoundHalfEven(100000.0 * g.ExchRate); }

// r % a year, stepped until V discounted over Y years comes within half a
// percent of S; 0 when the steps run out.
double SteppedRate(double S, double V, int32_t Y) {
  // D is the end value discounted at r. From 100000 to 200000 over 10 years, 6 % gives D of about
  // 111700, above 1.05 * S, so r grows to 6.24.
  double r = 6;
  for (int step = 0; step < kMostSteps; ++step) {
    const double D = V / std::pow(1 + 0.01 * r, Y);
    // The widest bands are tested first, so a distant guess moves by 4 % and a near one by 0.1 %.
    // Testing a narrow band earlier would catch the distant guesses too and slow the search.
    if (D < 0.95 * S) r *= 0.96;
    else if (D > 1.05 * S) r *= 1.04;
    else if (D < 0.99 * S) r *= 0.992;
    else if (D > 1.01 * S) r *= 1.008;
    else if (D < 0.995 * S) r *= 0.999;
    else if (D > 1.005 * S) r *= 1.001;
    else return r;
  }
  return 0;
}

}  // namespace

double CompoundRate(const GameState& g, double end_value, int32_t years) {
  const double S = Stake(g);
  // Games under two years and gains of 5 % or less get no rate, so even a large one-year gain
  // returns 0 and has to be judged by its gain instead.
  if (S <= 0 || !(end_value > 1.05 * S) || years < 2) return 0;
  double r = SteppedRate(S, end_value, years);
  // When the search ran out of steps, the rate comes from the closed formula: four times the stake
  // after 2 years gives 100 * (2 - 1) = 100 %.
  if (r == 0) r = 100 * (std::pow(end_value / S, 1.0 / years) - 1);
  return r > 1000 ? -1 : r;
}

namespace {

// multiple is worth over stake, and gain is the same change in whole percent: a multiple of 1.5 is
// a gain of 50. rate keeps CompoundRate's special values 0 and -1.
struct Result {
  int32_t s = 0;
  double worth = 0, stake = 0, multiple = 0, rate = 0;
  int32_t gain = 0, years = 0;
  bool cheated = false;
};

std::string Headline(const GameState& g, const Result& r) {
  const int32_t me = g.PLAYER, winner = g.Leader;
  if (me == winner) return "Congratulations on being the winner of this game. ";
  std::string h = std::string("Too bad") +
                  (r.worth > 150000 * g.ExchRate ? " you didn't win this game.... Nice try. " : ", you lost. ");
  // The IsPlayer tests come before the lookups by seat. The remark appears only when a computer
  // seat leads and the reader is not a computer player.
  if (IsPlayer(winner) && g.IsComputer(winner) == 1 && IsPlayer(me) && g.IsComputer(me) != 1)
    h += "(The computer player, " + g.CorpName(winner) + ", beat you.) ";
  return h;
}

std::string Outstanding(GameState& g, const Result& r) {
  std::string v = "Outstanding! You did very well! ";
  if (r.multiple > 3) {
    // Truncating keeps "more than" from overstating: 3.9 is told as more than 3 times, where
    // rounding would claim 4. Counts above 1000 go through the digit mask and so skip the cast to
    // int32_t.
    const double k = std::trunc(r.multiple);
    const std::string times = k > 1000 ? text::Trim(text::Using("* ###########,", k))
                                       : text::Trim(NumberWord(g, static_cast<int32_t>(k), 0, 0));
    v += "You multiplied your inheritance by more than " + times + " times. ";
  }
  return v + (r.cheated ? "Of course, you had to use the 'cheat' feature to help you along. "
                        : "There may be a job waiting for you on Wall Street. ");
}

std::string Excellent(const Result& r) {
  std::string v = "Excellent job of investing your money! " + kBreak;
  if (r.years > 4)
    v += "Most real world professional money managers would have a hard time matching your performance over that "
         "long a term. That kind of money management skill will put you on 'Easy Street' someday, if you can "
         "maintain that rate of return. ";
  if (r.cheated)
    v += "Of course, you may not have done so well, if you hadn't resorted to using the 'cheat' features to get this "
         "result.... Try playing it straight next time. ";
  return v;
}

std::string Nice(GameState& g, const Result& r) {
  std::string v = "Nice job. You managed to grow your the value of your inheritance by" +
                  NumberWord(g, r.gain, 0, 1) + " in this game, in" + NumberWord(g, r.years, 0, 0) +
                  " years of play. That's a very respectable rate of return, for an amateur stock trader. Keep that "
                  "up, and you will be able to retire in comfort some day. ";
  if (r.years == 1) Sub(v, "years", "year");
  if (r.cheated) v += "Of course, you had to use the 'cheat' feature to arrive at that result.... ";
  return v;
}

// Reached with a gain above 1 % and a rate below 8. A one-year gain of 25 % arrives with rate 0,
// gets "Not too shabby" and then the closing remark about a very good return.
std::string SomeGain(GameState& g, const Result& r) {
  std::string v = "You won't become a legendary investor, at this rate, but at least you did increase your net worth "
                  "by" + NumberWord(g, r.gain, 0, 1) + ". ";
  const double R = r.rate;
  if (R >= 0 && R < 5) {
    // Short games that gained more than 6 % are spared the jokes below; a two-year game gets no
    // remark here at all.
    if (r.years < 3 && r.gain > 6) {
      if (r.years < 2) v += "Not too shabby for a short game. ";
    } else {
      v += R >= 3 ? "Your grandmother would have done better than that. "
                  : "As a stock-picker, your dog could have done better. ";
    }
  } else if (r.years > 2) {
    // Covers rates from 5 up to 8 in games of three years or more; above 5.9 the wording softens
    // to "mediocre".
    std::string lame = "However, your annual rate of return on investment was pretty lame, at best. ";
    if (R > 5.9) Sub(lame, "lame,", "mediocre,");
    v += lame;
  }
  if (r.gain >= 20 && r.years == 1)
    v += "(Actually, that's a very good rate of return, but can you keep it up for more than one year?) ";
  // Since cheated means a mark above 5, this sentence is limited to marks between 5 and 100.
  if (r.cheated && g.CheatMark(r.s) < 100)
    v += "Of course, you might not have done this well if the 'cheat' feature hadn't been used. ";
  return v;
}

std::string Broke(GameState& g, const Result& r) {
  if (r.years >= 10)
    return "You finally went broke, but at least it took you" + NumberWord(g, r.years, 0, 0) +
           " years to blow through your entire inheritance your dead uncle left you. He would be proud of you. ";
  const std::string span = r.years == 0 ? "less than one year"
                                        : "only" + NumberWord(g, r.years, 0, 0) + " year" + (r.years > 1 ? "s" : "");
  return "Amazing! You somehow managed to squander your entire inheritance in " + span +
         ". Your uncle who left you the money must be rolling over in his grave.... ";
}

// The -1 marker is tested first because it would fail every rate threshold below. The rates then
// run from high to low, and gain settles whatever is left, including games with rate 0. Doubling
// the stake in 10 years is roughly 7 % a year, so it falls through to SomeGain.
std::string Verdict(GameState& g, const Result& r) {
  if (r.rate == -1 && r.worth > 500000 * g.ExchRate)
    return std::string("Amazing! Your rate of return on investment is off the scale, nothing short of stupendous! ") +
           (r.cheated ? "But how well would you have done if you hadn't cheated? " : "");
  if (r.rate >= 20) return Outstanding(g, r);
  if (r.rate >= 12) return Excellent(r);
  if (r.rate >= 8) return Nice(g, r);
  if (r.gain > 1) return SomeGain(g, r);
  if (r.gain >= -1) return "Not too great a performance. You just about broke even on your investments, for the whole game. Pathetic. ";
  // Here the gain is -2 or lower. Anything still above zero is a loss; zero or less counts as
  // broke.
  if (r.worth > 0)
    return kBreak + "Well, at least you didn't go bankrupt. However, you did manage to lose" +
           NumberWord(g, r.gain, 0, 1) +
           " of the pile of money you inherited. (Don't put this on your resume, if you plan to try to get hired as a "
           "hedge fund manager.) You could have done better by simply putting all your money in the bank or in "
           "government bonds. Or under your mattress." + kBreak +
           "Your trading skills could use some improvement... a LOT of improvement. ";
  return Broke(g, r);
}

std::string RateSentence(GameState& g, const Result& r) {
  // A rate of 0 means none was worked out, so nothing is quoted rather than "0 %".
  if (r.rate == 0) return "";
  std::string t = "Your compound annual rate of return, on your initial capital that you were given to invest, was ";
  if (r.rate == -1) return t + "over 1,000%. (Amazing!) ";
  t += text::Trim(text::Using("* ###.0", r.rate)) + "%";
  if (r.years > 1) t += ", over a period of" + NumberWord(g, r.years, 0, 0) + " years";
  t += ". ";
  if (r.rate >= 20 && g.CheatMark(r.s) < 6) t += "That is hot -- blazing hot performance! ";
  return t;
}

std::string Notes(GameState& g, const Result& r, const NotesMoney& m) {
  std::string t = RateSentence(g, r);
  if (r.rate > 8 && !r.cheated && g.Difficulty == 1)
    t += kBreak +
         "(But remember that in the real world, you would have had to pay income taxes on your gains and income at "
         "some point. Since this game was played with no income taxes on players, your rate of return was much "
         "higher than it would have been if income taxes were being paid.) ";
  // Either condition is enough: cheating with more than 1.5 times the stake, or over 30 years of
  // play. Exactly 30 years does not trigger it, 31 does. The reason printed is chosen by Cheated,
  // not by r.cheated.
  if ((r.multiple > 1.5 && r.cheated) || g.Year - g.StartYear > 30) {
    t += "(Note: This game score is invalid, since ";
    t += Cheated(g, r.s) ? "the 'Cheat' function was used to improve your results during the game.) "
                         : "this game was played for longer than the standard 30 years (" + text::Str(r.years) +
                               " years). ";
  }
  return t + kBreak + "(You started the game with an inheritance of " + NotesAmount(m, "* #########,", r.stake) +
         ".) ";
}

}  // namespace

void FinalAnalysis(GameState& g, int32_t s, const NotesMoney& m) {
  Result r;
  r.s = s;
  r.stake = Stake(g);
  g.GameStartMoney = r.stake;
  // CorpInfoItems must run for s before NetWorth is read, because NetWorth is a single shared
  // field and not one kept per player.
  CorpInfoItems(g, s);
  r.worth = g.NetWorth;
  // A stake of zero or less gives multiple 0, which avoids the division and also leaves rate at 0.
  r.multiple = r.stake > 0 ? r.worth / r.stake : 0;
  // A multiple of 1.234 becomes a gain of 23, and the verdict's break-even band of -1 to 1 works
  // on this whole number.
  r.gain = text::CInt(100 * r.multiple - 100);
  r.years = g.Year - g.StartYear;
  r.cheated = g.CheatMark(s) > 5;
  r.rate = r.multiple > 0 ? CompoundRate(g, r.worth, r.years) : 0;
  const int32_t me = g.PLAYER;
  std::string text = "INVESTMENT PERFORMANCE ANALYSIS (FOR " + text::UCase(IsPlayer(me) ? g.CorpName(me) : "") +
                     "):" + kBreak + Headline(g, r) + Verdict(g, r) + Notes(g, r, m);
  // The closing line needs a tenth of the stake or less, such as 8000 out of 100000, or a player
  // marked out. A multiple of exactly 0 does not count by itself, as it also stands for a missing
  // stake.
  if ((r.multiple != 0 && r.multiple <= 0.1) || (IsPlayer(me) && g.PlayerStatus(me) == "...OUT..."))
    text += kBreak + "Riches to rags, in one generation....";
  g.Form2Text = text;
}

}  // namespace tess
