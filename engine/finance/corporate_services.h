// Corporate actions that the quarterly pass runs for the entity of the tick
// or for the whole market.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Financing and liquidity.
void NegCash(GameState& g);                   // entities short of cash give up futures
void BankLiq(GameState& g, int32_t bank);     // a bank's liquidity pass; 0 = every bank
// The bank-loan principal N owes this quarter; sets CurLender to N's bank.
double LoanPrin(GameState& g, int32_t N, int32_t rating);

// Stakes, control and mergers.
// Looks for an undervalued company in a falling market and a seller of a
// block of its stock; leaves PassVal1 = 1 after a buy-back attempt.
void RandomLBO(GameState& g, int32_t flag);
// Company c buys back PassVal2 percent of its stock (cleared with PassVal1)
// from corporate holder s at 1.25 x its value, or from the public (s = 0)
// at a premium of 0.75 % a point up to 25 %, borrowing what its cash lacks.
void GreenmailLBO(GameState& g, int32_t c, int32_t s);
void MarkShare(GameState& g, int32_t N);      // takes N's market share from PassVal1
// A seller (PassVal1) dumps a stake (PassVal2, %) in `company`, clearing
// PassVal1..PassVal3; company 0 draws an overvalued company and a holder
// short of cash. Returns the company sold, 0 when none was drawn.
int32_t SellOff(GameState& g, int32_t company);
// Clears the five cells of the pending merger; an entity above 10 that is
// gone first has the cancellation announced.
void CancelMerger(GameState& g, int32_t entity);
void CheckMgmtChange(GameState& g);           // resolves the next pending management change

// Companies coming and going.
// N goes bankrupt; PassVal1 holds the reason code (7 cash shortage, 11
// insolvency) and PassVal2 is 1 after a bond default; both are cleared.
void Bankruptcy(GameState& g, int32_t N);
void KillSmallCo(GameState& g, int32_t N);    // a small active company winds itself up
void HCAction(GameState& g, int32_t N);       // a holding company may re-enter an industry
// Company N has just left the game (its status is no longer 1): the cells
// that must name a company in the game let go of it at once, as the ticks
// after would, so that a game saved in between opens. The takeover target
// and the bargain N become none, a pending merger of which N is a party is
// cancelled (with its notice), the options on N are closed as if it were
// worthless, and so are the positions others still hold in it.
// How a company left the game: in a bankruptcy, or otherwise (wound up,
// merged, liquidated into its parent, or not known, as in a saved game).
enum class LeftBy { kOther, kBankruptcy };
void LetGoOfGoneCompany(GameState& g, int32_t N, LeftBy how = LeftBy::kOther);
// The stock and bond positions active entities still hold in N, which has
// left the game, go as worthless, as a complete liquidation settles them: a
// player's short position is covered at nothing (its cost a realised gain,
// its margin released); a long position's cost is the holder's loss, a
// player's realised and a corporation's extraordinary, and a corporation's
// negative cost (an excess-loss account) is recaptured as income; bonds
// lose their cost likewise. Each with the headline the settlement gives,
// which speaks of a bankruptcy only after one.
void WriteOffPositionsIn(GameState& g, int32_t N, LeftBy how = LeftBy::kOther);
// Starts a company in `industry` (3..70) in a free slot, PassVal1 0 letting
// it choose the capital; the new company's number, 0 when none was started.
int32_t CreateNewCo(GameState& g, int32_t industry);
// Starts an insurer in free `slot` with the capital in PassVal1 and the
// first bank loan in PassVal2 (both cleared); announce above 0 posts the
// founding headline at once, else leaves it pending.
void CreateInsurer(GameState& g, int32_t slot, int32_t announce);

// Bonds and the offers board.
// The issuer buys back or retires its own bonds (PassVal3 -1 near maturity,
// else 0); leaves the money borrowed for it in PassVal1, the face retired
// in PassVal2 and the gain in PassVal3.
void BondBuyBack(GameState& g, int32_t issuer);
// Calls PassVal1 percent (cleared) of the company's bond issue for cash.
void BondCall(GameState& g, int32_t company);
// The price, in percent of par, at which an issue with `years_left` to run
// may be called: 100 in its last year, 99 + years for 2..5 years, else 105.
int32_t BondCallPrice(int32_t years_left);
// Bank or insurer COCNT sells some or all of one bond holding drawn at random.
void RandSellJunk(GameState& g);
// Bank or insurer N sells a holding it no longer wants or buys a new issue.
void RandTradeJunk(GameState& g, int32_t N);
void TBondPayoff(GameState& g);
void OffersExpire(GameState& g);

}  // namespace tess
