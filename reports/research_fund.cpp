// The research report on an exchange-traded fund: what the fund is and what
// it invests in, the policies of the crypto trusts, the bond funds and the
// leveraged index funds, its net asset value per share, its performance,
// fees and adviser, its largest holding, realised gains, swap results and
// borrowing.
#include <cstdlib>
#include <string>
#include <string_view>

#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/history_stats.h"
#include "reports/phrases.h"
#include "reports/research_report.h"
#include "shell/calendar.h"
#include "text/numbers.h"
#include "trading/funds.h"
#include "trading/futures.h"
#include "trading/swaps.h"

namespace tess {
namespace {

constexpr int32_t kBitcoinTrust = 1579, kEthereumTrust = 1580;
constexpr int32_t kGovBondFund = 1581, kGradeBondFund = 1582, kJunkBondFund = 1583;
constexpr int32_t kLongIndexFund = 1584, kInverseIndexFund = 1585;
// Advisers numbered up to the last bank slot are not named.
constexpr int32_t kLastUnnamedAdviser = 85;

// The fund's valuation, taken before anything else is valued.
struct FundValue {
  double net_worth = 0;
  double debt = 0;
};

void WhatItIs(GameState& g, ResearchText& r) {
  const std::string& s = g.Sym(r.entity);
  r.Put("<< " + s + " is an investment fund (ETF), with no operating assets.");
  r.Put("   As an investment company, " + s + " is exempt from income taxes,");
  r.Put("   as well as from taxes on capital. The fund invests primarily");
  r.Put("   in: " + FundDescription(r.entity));
}

// Any entity other than the Bitcoin trust is described as holding Ethereum, so only the two trusts
// may be sent here, as Policies does.
void CryptoTrust(GameState& g, ResearchText& r) {
  const std::string coin = r.entity == kBitcoinTrust ? "Bitcoin" : "Ethereum";
  r.Put("<< " + g.Sym(r.entity) + " keeps 90% or more of its assets passively invested in " + coin + ".");
  r.Put("   Therefore, the price of the ETF's shares will closely track the");
  r.Put("   fluctuations in the price of " + coin + ". It pays a dividend at a");
  r.Put("   minimum of a 1% annual rate, even if it has little or no income.");
}

void GovBondFund(GameState& g, ResearchText& r) {
  r.Put("<< " + g.Sym(r.entity) + " seeks to keep nearly 95% of its assets invested in government");
  r.Put("   bonds, but it only purchases long-term bonds when interest rates are");
  r.Put("   relatively high, and will not buy short-term bonds when they already");
  r.Put("   exceed 25% of its total assets, so at times it may have large amounts");
  r.Put("   parked in cash equivalents, awaiting higher interest rates.");
}

void CorporateBondFund(GameState& g, ResearchText& r) {
  const bool junk = r.entity == kJunkBondFund;
  r.Put("<< " + g.Sym(r.entity) + " invests nearly all of its assets in corporate bonds with");
  r.Put(std::string("   ") + (junk ? "\"junk\"" : "high") + " credit ratings of " +
        (junk ? "BB or lower" : "BBB or better") + ". It will usually sell");
  // For the junk fund this sentence runs on into the line below; for the other it ends here, which
  // is why only one of the two endings carries a full stop.
  r.Put(std::string("   off bonds whose credit rating falls to ") + (junk ? "D (defaulted), or whose" : "B or lower."));
  if (junk) r.Put("   credit rating improves to 'A' or higher.");
}

// Both index funds share the text, with the direction words switched by the entity. The saved
// valuation serves only the closing notice on suspended futures trading.
void IndexFund(GameState& g, ResearchText& r, const FundValue& v) {
  const int32_t e = r.entity;
  const bool inverse = e == kInverseIndexFund;
  r.Put("<< " + g.Sym(e) + ", in order to closely track 3 times the movement in the");
  r.Put("   Stock Index, does computerized trading pursuant to an algorithm");
  r.Put(std::string("   that does frequent Index futures trades, to stay ") + (inverse ? "short" : "long") + " futures");
  r.Put("   with a value equal to 3 x its net worth. It can be useful as a");
  r.Put("   highly leveraged short-term trading vehicle, but definitely is");
  r.Put("   NOT suitable as a long-term investment.");
  r.Put(std::string("<< This is ") + (inverse ? "an \"inverse\"" : "a leveraged") +
        " fund, one designed to move in the " + (inverse ? "opposite" : "same"));
  r.Put("   direction as the Stock Index, at 3 times the rate of change.");
  // The notice needs both a net worth under 11500 times the exchange rate and no open futures. At
  // a rate of 1, a fund worth 11000 with no positions gets it; one that still holds a position
  // does not.
  if (v.net_worth >= 11500 * g.ExchRate || CountFuturesPositions(g, e) != 0) return;
  r.Put("   However, the ETF has closed all futures positions temporarily,");
  r.Put("   while it decides whether to raise more capital or liquidate.");
}

// Funds without a case here get no policy paragraph, and the report goes straight on to the net
// asset value.
void Policies(GameState& g, ResearchText& r, const FundValue& v) {
  switch (r.entity) {
    case kBitcoinTrust:
    case kEthereumTrust: return CryptoTrust(g, r);
    case kGovBondFund: return GovBondFund(g, r);
    case kGradeBondFund:
    case kJunkBondFund: return CorporateBondFund(g, r);
    case kLongIndexFund:
    case kInverseIndexFund: return IndexFund(g, r, v);
    default: return;
  }
}

// Works from the saved net worth, not from the shared field, which may by now belong to another
// valuation.
void NetAssetValue(GameState& g, ResearchText& r, const FundValue& v) {
  r.Put("<< The fund's current Net Asset Value per share is: " + MoneySign(g) +
        PerShareText(g, r.entity, v.net_worth, kMoneyMask) + g.CurrencyUnit + ".");
}

// The 12-month gain above 12%, by a word for its size, or a loss above 8%.
void Performance(GameState& g, ResearchText& r) {
  // Changes from -8 to 12 percent, both included, leave the text empty and nothing is written.
  const int32_t p = PctChange(g, r.entity, 12);
  std::string told;
  if (p > 12) {
    // Stands for gains of 13 to 29 percent. The tests below go from the largest down: 30 is
    // excellent, 50 and even 100 outstanding, and only above 100 does chance choose between the
    // two strongest words.
    std::string how = "very good";
    if (p > 100)
      how = Chance(g, 3, 2) ? "amazing" : "superb";
    else if (p >= 50)
      how = "outstanding";
    else if (p >= 30)
      how = "excellent";
    told = "Performance was " + how + " over the last 12 months, up " + std::to_string(p) + "%";
  } else if (p < -8) {
    told = "In the last year, " + g.Sym(r.entity) + "'s share price has declined by" + NumberWord(g, p, 12, 1);
  }
  if (!told.empty()) r.Put("<< " + told + ".");
}

// An amount in the whole-number mask with the currency sign and the word
// for millions.
std::string Millions(const GameState& g, double amount, std::string_view mask = kWholeMask) {
  // MillionWord holds only the beginning of the word, which the fixed ending completes. Callers
  // add the currency unit themselves where they want it.
  return MoneySign(g) + Masked(mask, amount) + " " + g.MillionWord + "illion";
}

void Fees(GameState& g, ResearchText& r, const FundValue& v) {
  const int32_t e = r.entity;
  // A fee outside 0.2 to 1.0 percent, or a missing adviser, is dealt with before anything is
  // printed. Fee and adviser are read from the game again below, so this call has to stay first.
  if (g.FundFee(e) < 0.2f || g.FundFee(e) > 1.0f || g.FundAdviser(e) == 0) ReplaceFundAdviser(g, e, 0, 0);
  // The fee is a percentage, hence the 0.01: 0.5 on a net worth of 2000 comes to about 10 and is
  // told, while on 400 it comes to about 2 and is left out.
  const int64_t fees = ToInt64(0.01 * g.FundFee(e) * v.net_worth);
  if (fees > 2) {
    r.Put("<< Annual fund management and advisory fees are " + FundFeeText(g.FundFee(e)) + "% of assets,");
    r.Put("   or roughly " + Millions(g, fees) + g.CurrencyUnit + " per year.");
  }
  const int32_t adviser = g.FundAdviser(e);
  // Adviser numbers of 85 or less, zero included, produce no line.
  if (adviser > kLastUnnamedAdviser)
    r.Put("<< The ETF's investment advisor is " + g.CorpName(adviser) + " (" + g.Sym(adviser) + ").");
}

void LargestHolding(GameState& g, ResearchText& r) {
  const int32_t slot = LargestHoldingSlot(g, r.entity);
  // The slot is an index into the fund's own holdings, and HoldCorp turns it into the company
  // held. Zero or less means there is no holding to name.
  if (slot > 0) r.Put("<< Its largest stock holding is in shares of " + g.CorpName(g.HoldCorp(slot, r.entity)) + ".");
}

void CapitalGains(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double gains = static_cast<double>(g.XORD(e));
  // Losses and small gains end here. The limit is scaled by the exchange rate, so at a rate of 2
  // gains must exceed 10 to be told.
  if (gains <= 5 * g.ExchRate) return;
  r.Put("<< " + g.Sym(e) + " has recognized net capital gains thus far this year, of");
  r.Put("   " + Millions(g, gains) + ", which will be distributed to its shareholders");
  r.Put("   at year-end, unless offset by capital losses before then.");
}

// The swap payments booked this quarter, told until the pass reaches the
// last funds.
void SwapResults(GameState& g, ResearchText& r) {
  constexpr int32_t kLastTold = 1595;
  // Tested before the swap account is read, and it depends on how far the pass has come, not on
  // which fund is reported.
  if (g.COCNT >= kLastTold) return;
  const int32_t e = r.entity;
  const int64_t booked = ToInt64(SwapPayAccum(g, e, 2, 0));
  // Results from -10 to 10 are too small to tell. Beyond that the words give the direction, so the
  // amount is printed without its sign.
  if (std::abs(booked) <= 10) return;
  r.Put("<< " + g.Sym(e) + (booked >= 0 ? " took profits" : " incurred losses") + " of " +
        Millions(g, std::abs(booked), "* ######,") + g.CurrencyUnit + " on interest rate swap");
  r.Put("   derivative contracts in the last calendar quarter.");
}

void Borrowing(GameState& g, ResearchText& r, const FundValue& v) {
  const int32_t e = r.entity, rating = g.CredRating(e);
  // Told only for a rating above 4, an outstanding loan and thin cover. A net worth of 500 against
  // debts of 200 falls short of 600 and is told; 600 or more is not.
  if (rating <= 4 || v.net_worth >= 3 * v.debt || g.Loan(e) <= 0) return;
  r.Put("<< The ETF's net worth is currently less than 3 times its debts. It may");
  // The remark on the credit rating is added only above 7; ratings of 5 to 7 get the bare warning.
  r.Put(std::string("   soon have to reduce its borrowing") + (rating > 7 ? ", despite its strong credit rating" : "") +
        ".");
}

}  // namespace

void ResearchFund(GameState& g, ResearchText& r) {
  CorpInfoItems(g, r.entity);
  // NetWorth and TotalDebt are single fields of the game, not kept per company, so they are copied
  // right after CorpInfoItems fills them. Moving this below another paragraph could pick up
  // different figures.
  const FundValue v{g.NetWorth, g.TotalDebt};
  r.counter = 7;
  WhatItIs(g, r);
  Policies(g, r, v);
  NetAssetValue(g, r, v);
  Performance(g, r);
  Fees(g, r, v);
  LargestHolding(g, r);
  CapitalGains(g, r);
  SwapResults(g, r);
  Borrowing(g, r, v);
}

}  // namespace tess
