// Games saved by older versions lack some funds: those without the crypto
// trusts get the missing funds opened, and the funds 1581..1585 get this
// version's names, countries and tickers.
#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/stock_price.h"
#include "shell/messages.h"
#include "trading/funds.h"
#include "trading/funds/fund_names.h"
#include "trading/market_setup.h"

namespace tess {
namespace {

struct NewFund {
  int32_t slot;
  const char* name;
  int32_t country;
  const char* ticker;
};
constexpr NewFund kNewFunds[] = {
    {1581, "PRUDENCE GOV'T SECURITIES", 0, "GOVB"},  {1582, "BLUE CHIP FIXED INCOME", 6, "BCFI"},
    {1583, "HIGH INCOME BOND FUND", 8, "HINC"},      {1584, "AGGRESSIVE GROWTH SHARES", 0, "BULL"},
    {1585, "ULTRA-SHORT LEVERAGE FUND", 19, "BEAR"},
};

const char kUpgradeNotice[] =
    "This saved game was started with an older version of Tessarine that only included 15 or 20 "
    "Exchange-Traded Funds (ETFs). The current version includes a total of 22 ETFs, 5 added in Version 2.0, "
    "consisting of 3 bond funds and 2 leveraged index funds; 2 new funds that hold cryptocurrencies were "
    "added in Version 3.0. We will create and install the new ETFs in this old game data set in a moment."
    "\r\n\r\nClick 'OK' to install the new ETFs now";

void Rename(GameState& g, const NewFund& f) {
  if (g.ST(f.slot) != 1 || g.IndNum(f.slot) != kFundIndustry) return;
  StockPrice(g, f.slot);
  g.CorpName(f.slot) = f.name;
  g.Country(f.slot) = f.country;
  TakeTicker(g, f.slot, f.ticker);
}

}  // namespace

void ETFUpgrade(GameState& g) {
  Trap(g, "ETFUpgrade", [&] {
    // A slot once taken never becomes free again: a game whose trusts have
    // both left play (gone, status 2) was saved by this version, and opening
    // it must not install, rename or value any fund.
    if (g.ST(kBitcoinTrust) > 0 || g.ST(kEthereumTrust) > 0) return;
    std::string notice = kUpgradeNotice;
    ShowMesg(g, notice);
    ETFSetup(g);
    for (const NewFund& f : kNewFunds) Rename(g, f);
    g.NamesChanged = 1;
    std::string done = "Done";
    ShowMesg(g, done);
  });
}

}  // namespace tess
