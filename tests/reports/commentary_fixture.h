// The daily commentary of the industry and economy submenu in a calm
// economy, for the tests of the commentary's texts.
#pragma once

#include "tests/reports/notes_fixture.h"

namespace tess::testing {

// The commentary of the industry and economy submenu in mid-June 2031, two
// years into the game, with a calm economy: 3 % growth on target, a 6 %
// prime rate, oil at 100 dollars and no histories.
class CommentaryWorld : public NotesWorld {
 protected:
  CommentaryWorld() {
    g.NoGame = "N";
    g.InfoMode = 2;
    g.Year = 2031;
    g.Quarter = 2;
    g.COCNT = 1250;
    g.CentralBank = "Federal Reserve";
    g.MonetaryState = 1;
    g.GDPRate = g.GDPTarget = 3;
    g.OilPrice = g.OilTarget = 1;
    g.FedRate = 6;
    g.CorpTaxRate = 30;
    g.MarketLevel = 1;
    g.EconFactor = 1;
    g.BitcoinPrice = 45000;
    g.EthereumPrice = 3000;
  }
};

}  // namespace tess::testing
