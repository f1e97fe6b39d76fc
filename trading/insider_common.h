// What the insider tips and the investigations share: the tip's state read
// as questions, the regulator's name, the positions test, chances and the
// boxes the informant writes in.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/game_state.h"

namespace tess {

// A paragraph break inside a message box.
inline const std::string kBreak = "\r\r";

inline bool MergerTipActive(const GameState& g) { return g.InsiderMerger > 10; }
inline bool EarningsTipActive(const GameState& g) { return std::abs(static_cast<int32_t>(g.InsiderEarn)) > 10; }
inline bool AnyTipActive(const GameState& g) { return MergerTipActive(g) || EarningsTipActive(g); }
// The earnings-tip company, whatever the sign of the news.
inline int32_t EarningsTipCorp(const GameState& g) { return std::abs(static_cast<int32_t>(g.InsiderEarn)); }

// A fresh draw: true when n x RND exceeds k (2, 1 is one half; 3, 2 a third).
inline bool Chance(GameState& g, int n, int k) { return n * g.rng.Rnd() > k; }

// "S.E.C." in games played in U.S. dollars, else `other` ("Government").
std::string Agency(GameState& g, const std::string& other = "Government");

// True when player p holds stock or options on |company| that gain in the
// direction of the sign (negative: short stock, written calls, bought puts).
bool Positioned(GameState& g, int32_t p, int32_t company);

// Shows the headline as a notice, then posts it.
void ShowAndPost(GameState& g);

// An information box with the informant's message.
void InformBox(GameState& g, const std::string& text, const std::string& caption);

// Tip state half recorded (a company without a holder, or a holder without
// a company) is cleared.
void ClearHalfRecordedTip(GameState& g);

// The price of a tip for the current player, valued just before (NetWorth).
int64_t TipPrice(GameState& g);
// The price as the offers write it: currency symbol, amount, unit word.
std::string TipPriceText(GameState& g, int64_t price);
// The price in U.S. dollars, as the offers outside the USA add it.
std::string TipDollarsText(GameState& g, int64_t price);

// The disqualification note of an offer, or "" for a player marked already.
std::string DisqualificationNote(GameState& g, int32_t p);

// Marks a player who had not cheated as the buyer of a tip (51..75).
void MarkTipBuyer(GameState& g, int32_t p);

// Makes c the selected company and shows its symbol.
void SelectTipCompany(GameState& g, int32_t c);

// The outcome headline of the earnings tip on company e (its effects on the
// company's figures included), or "" when its industry has none.
std::string EarningsOutcome(GameState& g, int32_t e, bool good);

}  // namespace tess
