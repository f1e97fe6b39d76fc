// The rumour that a country will ban Bitcoin, and the look at whether a
// human player holds a large position in the two crypto trusts, which lets
// the new-year scenarios stage a ban against that player.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/market_setup.h"
#include "trading/options/option_record.h"

namespace tess {
namespace {

using commod::Fraction;

void TellRumour(GameState& g) {
  if (g.BanRumorCount >= 2 || g.SuppressPopupSetting != 0 || g.CryptoBan == -1) return;
  if (10 * Fraction(g) > 1 || g.Year < g.StartYear + 2) return;
  ++g.BanRumorCount;
  if (g.BanRumorCountry.empty())
    g.BanRumorCountry = 3 * Fraction(g) > 1 ? "China" : "U.S.";
  else
    g.BanRumorCountry = g.BanRumorCountry == "China" ? "U.S." : "China";
  std::string text = "Rumor on Wall Street: " + g.BanRumorCountry + " is planning to ban BitCoin";
  if (2 * Fraction(g) > 1) text = text::Replace(text, "BitCoin", "cryptocurrencies");
  g.Headline = text;
  AddNews(g, 0, 0);
  ShowMesg(g, text);
}

// The player's bought calls less bought puts on the trust, written ones
// counting negative; empty or malformed records count nothing.
double NetContracts(const GameState& g, int32_t trust, int32_t p) {
  const long last = std::min<long>(static_cast<long>(LedgerStatedCount(g.OptionLedger)) + 50, 1000);
  double net = 0;
  for (long i = 1; i <= last; ++i) {
    if (g.OptionLedger(i).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
    if (r.company != trust || r.holder != p) continue;
    if (r.type == kCallOption) net += r.contracts;
    if (r.type == kPutOption) net -= r.contracts;
  }
  return net;
}

// The value of the player's position in the two trusts, short counting
// negative.
double CryptoExposure(GameState& g, int32_t p) {
  double x = 0;
  for (int32_t trust : {kBitcoinTrust, kEthereumTrust}) {
    if (g.Shares(trust) == 0) continue;
    const int32_t slot = HoldingSlot(g, p, trust);
    const double shares = slot == 0 ? 0 : static_cast<double>(g.HoldShares(slot < 0 ? -slot : slot, p));
    x += g.MktValue(trust) / g.Shares(trust) * (shares + kSharesPerContract * NetContracts(g, trust, p));
  }
  return x;
}

void Rumour(GameState& g, int32_t flag) {
  if (g.CryptoBan == 1) return;
  TellRumour(g);
  if (g.CryptoBan == 2) return;
  g.CryptoBan = 0;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
    if (g.ST(p) != 1 || g.IsComputer(p) == 1) continue;
    CorpInfoItems(g, p);
    if (g.NetWorth < g.ExchRate * 3500000.0) continue;
    const double x = CryptoExposure(g, p);
    if (x > g.ExchRate * (1500000 + 150000 * 10 * Fraction(g)) && x >= 0.15 * g.NetWorth) {
      g.CryptoBan = flag == 1 ? 1 : -1;
      return;
    }
  }
}

}  // namespace

void CryptoBanRumor(GameState& g, int32_t flag) { Trap(g, "CryptoBanRumor", [&] { Rumour(g, flag); }); }

}  // namespace tess
