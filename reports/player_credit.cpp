// The closing pieces of a player's status: the credit rating, the note on
// cheating with the frozen trading status, idle cash and the move of the
// largest holding.
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/trading_levels.h"
#include "market/holdings.h"
#include "reports/history_stats.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/strings.h"

namespace tess {
namespace {

// Builds the end of the status text from the figures handed over in StatusFigures and from the
// rating, cash, loan and holdings in the game state. CreditPiece always yields at least a
// sentence, whose variable halves Strong or Weak fills according to the rating. The cheat,
// idle-cash and holding pieces return an empty string when they do not apply, and otherwise bring
// their own paragraph break in front. StatusClosing can therefore join them without testing which
// are present.
const std::string kBreak(kParagraph);

// The variable parts of "You have a" + adjective + " credit rating (...)" + tail. The adjective
// starts with its own blank, or with an "n" that turns "a" into "an"; the tail brings the
// punctuation that ends the sentence.
struct CreditFigures {
  std::string adjective;
  // This default also serves as a marker: CreditPiece compares against it to see that no branch
  // has written a tail.
  std::string tail = ". ";
};

// Wording for ratings from 7 up. Later tests overwrite the tail, so their order decides what
// survives: an overdrawn account displaces the favourable text, and an open insider case displaces
// both.
void Strong(GameState& g, int32_t s, const StatusFigures& f, bool insider, CreditFigures& c) {
  const int32_t rating = g.CredRating(s);
  const double cash = g.Cash(s);
  c.adjective = " decent";
  c.tail = " and are not facing any imminent financial crisis. ";
  if (rating >= 8) {
    c.adjective = " very strong";
    // Borrowing power or more than 1000 in cash is enough. A rating of 8 with neither keeps the
    // milder tail set above.
    if (f.capacity > 0 || cash > 1000) {
      c.tail = " and have the financial flexibility to make new investments or retain your existing positions. ";
      if (g.CommodMargin(s) != 0 || f.futures != 0)
        c.tail += kBreak +
                  "However, you have open futures positions that could trigger margin calls and/or lower your credit "
                  "rating, in the event of unfavorable price action. ";
    }
    if (g.TradingLevel(s) == 0) {
      c.tail += "However, your credit rating will only be relevant if you become eligible to begin buying on margin "
                "(that is, borrowing), since your credit rating will affect the interest rate you pay on any "
                "borrowing. ";
      if (Cheated(g, s))
        c.tail += "(Since you have already cheated in this game, you will not be eligible to raise your trader "
                  "status, so you will not be able to borrow during this game.) ";
    }
  }
  // Borrowing power can cover an overdraft: with cash at -5000, a capacity of 6000 changes
  // nothing, while 3000 brings the overdrawn wording. The assignment drops everything built so
  // far, including the futures and margin remarks.
  if (cash < 0 && f.capacity < -cash) {
    c.tail = ", but your cash account is overdrawn";
    if (f.capacity == 0)
      c.tail += std::string(" and you ") +
                (g.TradingLevel(s) >= kMarginLevel ? "have no borrowing power (line of credit)"
                                                   : "do not have a margin account");
    c.tail += ", so you will need to liquidate some of your assets. ";
  }
  // Stops after the bare rating, so no reassurance follows the insider warning that the status
  // text already contains.
  if (insider) c.tail = ". ";
}

// Wording for ratings 2 to 6. The sweep advice and the shortage of cash each replace the tail, the
// later one winning; the remark on options is appended to whichever remains.
void Weak(GameState& g, int32_t s, const NotesMoney& m, const StatusFigures& f, double option_value, CreditFigures& c) {
  const double cash = g.Cash(s);
  c.adjective = g.CredRating(s) < 4 ? "n abysmal" : " poor";
  c.tail = ", but you have enough cash to make interest payments on your debt for now. ";
  if (g.AutoSweep(s) == 1)
    c.tail = ", and you may want to turn off the 'sweep' setting, so you can conserve any cash payments you receive, "
             "in order to be able to make interest payments on your margin loan, without having to sell assets. ";
  // The limit is 2% of the debt: with 50000 owed it is 1000, so cash of 800 reads as very short
  // and -200 as a deficit. Without debt only a negative balance qualifies.
  if (cash < 0.02 * f.total_debt)
    c.tail = std::string(cash < 0 ? " and have a cash deficit. " : " and are very short of funds. ") +
             "You may soon be forced to raise cash by liquidating investments. ";
  if (option_value != 0)
    c.tail += "Part of the reason for your low credit rating may be that the value of your long options positions, " +
              NotesAmount(m, "* ###,", option_value) +
              ", is not counted as part of your net worth for borrowing or credit rating purposes. (Cashing in some "
              "of those options may improve your credit rating.) ";
}

const char* const kJibes[] = {
    "Your colleagues on Wall Street are predicting that very soon you will be a homeless beggar, sleeping on a park "
    "bench under yesterday's financial pages. ",
    "Your broker suggests that you buy a brush and a tin of polish, since shining shoes outside the exchange may be "
    "the best career still open to you. ",
    "Your friends advise you to try selling insurance door to door, or to start mowing lawns, while you still own "
    "a lawn mower. ",
    "When the eviction notice arrives, you may want to move somewhere warm, where sleeping outdoors is less of a "
    "hardship. "};

// The worst case, a rating of 0 or 1 with a margin loan, returns its own paragraph and never names
// the rating. Without a loan the same rating gets the "beggar's" wording further down.
std::string CreditPiece(GameState& g, int32_t s, const NotesMoney& m, const StatusFigures& f, double option_value,
                        bool insider) {
  const int32_t rating = g.CredRating(s);
  if (rating <= 1 && g.Loan(s) > 0) {
    std::string t = "You are in dire financial straits, and a remorseless creditor, your Wall Street stock brokerage "
                    "firm, plans to call in your margin loan and force you to sell everything you own and go "
                    "bankrupt. " + kBreak;
    if (f.total_assets == 0) Sub(t, "everything", "your children and everything else");
    // Rem keeps the index within 0..3 even for a negative seed. The 4 has to match the number of
    // entries in kJibes, and the same seed picks the same line each time.
    return t + kJibes[Rem(g.Seed, 4)];
  }
  CreditFigures c;
  if (rating >= 7) Strong(g, s, f, insider, c);
  else if (rating >= 2) Weak(g, s, m, f, option_value, c);
  else c.adjective = " beggar's";
  if (rating <= 1 && c.tail == ". ")
    c.tail = ", and thanks to your exceptionally bad investments, you will probably be banished from this game "
             "shortly, still owing serious money to your stockbrokers. ";
  return "You have a" + c.adjective + " credit rating (\"" + f.rating_text + "\")" + c.tail;
}

// Spells out a level as permissions. The two highest levels share one text, and a level without a
// case of its own, such as 0, reads as novice.
std::string FrozenStatus(int32_t level) {
  switch (level) {
    case kMarginLevel:
      return "You are allowed to trade: stocks, bonds, and to buy either on 50% margin. Not allowed to do short sales, "
             "or trade options or futures. ";
    case kShortLevel:
      return "You are allowed to trade: stocks, bonds, buy them on margin, and sell stocks short. Not allowed to "
             "trade options or futures. ";
    case kOptionsLevel:
      return "You are allowed to trade: stocks, bonds, buy them on margin, sell stocks short, and trade options. Not "
             "allowed to trade commodity or stock index futures. ";
    case kFuturesLevel:
    case kMillionaireLevel:
      return "You were already at the 'expert' level, so you are not subject to any trading restrictions on margin "
             "buying, short sales, options, or futures. ";
    default:
      return "You are allowed to trade: stocks, bonds only. You will retain your 'Novice Trader' status for the rest "
             "of this game. ";
  }
}

// Writes its own heading because PlayerStatusNotes empties the regular status section when the
// current player has cheated.
std::string CheatNote(const GameState& g, int32_t s) {
  if (!Cheated(g, s) || g.CheatMark(g.PLAYER) >= 100) return "";
  return kBreak + "YOUR TRADING STATUS:" + kBreak +
         "** Note: Your net worth has been augmented by use of one or more of the \"cheat\" features during this "
         "game. ***" + kBreak +
         "Accordingly, the usual analysis of your 'TRADING STATUS' and financial results that would appear here is "
         "not shown, and is not relevant, since you have chosen in this current game to increase your net worth or "
         "odds of success the easy way. The simulation does not award increased trading privileges unless they are "
         "earned." + kBreak +
         "Also, note that your 'TRADING STATUS' was frozen at the current level when the \"cheat\" occurred, for "
         "the rest of this game. Your current 'TRADING STATUS' is as follows. " + kBreak +
         FrozenStatus(g.TradingLevel(s));
}

std::string IdleCash(const GameState& g, int32_t s, const StatusFigures& f) {
  const double cash = g.Cash(s);
  // Cash must exceed half of the assets, so 40000 out of 80000 stays silent. A small account or a
  // rating of 4 or less gets no advice to invest.
  if (cash <= 0.5 * f.total_assets || f.net_worth <= 10000 * g.ExchRate || g.CredRating(s) <= 4) return "";
  std::string t = kBreak +
                  "You may be under-invested at the moment. You have a very high percentage of your assets lying idle "
                  "in a brokerage cash account, although it is earning a little interest, at 1/10th of the Prime "
                  "Rate. ";
  if (cash == f.total_assets) Sub(t, "a very high percentage", "100%");
  if (g.PrimeTarget > 7.8f && g.MonetaryState < 2)
    t += "Since interest rates are currently quite high, this may be a good time to invest some of your cash, "
         "perhaps in bonds that will rise in value if interest rates decline. ";
  return t;
}

// Counts used slots with a non-zero number of shares, so a negative share count is a position too.
int32_t StockPositions(const GameState& g, int32_t p) {
  int32_t count = 0;
  for (int k = 1; k <= kHoldSlots; ++k) count += g.HoldCorp(k, p) > 0 && g.HoldShares(k, p) != 0;
  return count;
}

// Reports the move over six months or over the current run of months, whichever is larger in size.
// A change of -8% in six months and -24% over a nine-month run gives "plunged" with nine months.
std::string LargestHoldingMove(GameState& g, int32_t s) {
  const int32_t h = LargestHolding(g, s);
  if (!IsCorp(h)) return "";
  const int32_t run = TrendRun(g, h);
  int32_t c = PctChange(g, h, 6), n = 6;
  if (run != 0) {
    const int32_t over_run = PctChange(g, h, std::abs(run));
    if (std::abs(over_run) > std::abs(c)) {
      c = over_run;
      n = std::abs(run);
    }
  }
  // Moves of up to 10% either way are not mentioned, so "fallen" covers -11 to -19 and "plunged"
  // starts at -20.
  if (std::abs(c) <= 10) return "";
  const char* verb = c > 0 ? "risen in value by" : c >= -19 ? "fallen" : "plunged";
  std::string t = kBreak + "The shares of " + g.CorpName(h) + ", your largest stock holding, have " + verb +
                  NumberWord(g, c, 0, 1) + " in the last" + NumberWord(g, n, 0, 0) + " months. ";
  if (StockPositions(g, g.PLAYER) == 1) Sub(t, "largest stock", "only stock");
  return t;
}

}  // namespace

// The final break is added whatever the pieces return, so text appended afterwards starts a new
// paragraph.
std::string StatusClosing(GameState& g, int32_t s, const NotesMoney& m, const StatusFigures& f,
                          double option_value, bool insider) {
  return CreditPiece(g, s, m, f, option_value, insider) + CheatNote(g, s) + IdleCash(g, s, f) +
         LargestHoldingMove(g, s) + kBreak;
}

}  // namespace tess
