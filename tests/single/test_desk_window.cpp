#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/market_series.h"
#include "platform/ui.h"
#include "reports/info_dispatch.h"
#include "setup/new_game.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/turns.h"
#include "single/desk_controls.h"
#include "single/desk_ids.h"
#include "tests/single/desk_world.h"
#include "tests/support/shown_names.h"
#include "text/strings.h"
#include "trading/watch_labels.h"
#include "trading/watch_list.h"
#include "trading/watch_rows.h"

namespace tess::desk_window_test {
namespace {

using platform::ControlKind;
using testing::DeskWindowWorld;
using testing::FormDriver;
using Ids = std::initializer_list<int>;

constexpr int kReportList = 301;  // the report window's list of lines

struct DeskWindow : ::testing::Test, DeskWindowWorld {
  // Every control of the desk that a player clicks: the click labels and the
  // buttons, the watch-list commands among them.
  std::vector<int> Clickables(FormDriver& f) {
    std::vector<int> ids;
    for (const auto& c : f.state().controls)
      if (c.spec.kind == ControlKind::kFramedLabel || c.spec.kind == ControlKind::kButton) ids.push_back(c.spec.id);
    return ids;
  }
};

TEST_F(DeskWindow, WithoutAGameNothingCanBeClickedAndOnlyNewAndOpenAreOffered) {
  Show([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kPriceLabel), "Start Game!");
    EXPECT_EQ(f.Text(kControllerValue), "Start Game!");
    EXPECT_EQ(f.Text(kStockLabel), "(Select a Company)");
    // An empty balance sheet: no figure is negative, the debt neither.
    for (int id : Ids{kCashValue, kOtherAssetsValue, kTotalAssetsValue, kMarginDebtValue, kNetWorthFigure, kBuyingPower})
      EXPECT_EQ(f.Text(id), "0.00") << id;
    const std::vector<int> ids = Clickables(f);
    EXPECT_EQ(ids.size(), 29u);  // 7 buttons, 18 click labels, 4 watch-list commands
    for (int id : ids) EXPECT_FALSE(f.Enabled(id)) << id;
    for (int id : {kWatchAddDel, kWatchSelect, kWatchClear, kWatchFill}) EXPECT_FALSE(f.Enabled(id)) << id;
    EXPECT_EQ(f.MenuItem(kMenuNewGame).text, "&New Game");
    for (int id : {kMenuNewGame, kMenuOpenGame}) EXPECT_TRUE(f.MenuItem(id).enabled) << id;
    for (int id : Ids{kMenuSaveGame, kMenuSaveGameAs, kMenuChartSize, kMenuClearChartHistory, kMenuPriceAlert})
      EXPECT_FALSE(f.MenuItem(id).enabled) << id;
    for (int id : {kMenuTickerSpeed, kMenuCurrency, kMenuSuppressPopups, kMenuAutoAdd, kMenuHelp})
      EXPECT_TRUE(f.MenuItem(id).enabled) << id;
  });
  EXPECT_EQ(g.NoGame, "Y");
}

TEST_F(DeskWindow, CaptionMenuTextsAndPlayerLineFollowTheSettings) {
  const struct {
    std::string code, player, currency_item;
  } cases[] = {{"USA", "Ann", "Reset National Currenc&y: (USA)"},
               {"EUR", "", "Reset Regional Currenc&y: (EUR)"}};
  for (const auto& c : cases) {
    g.CurrencyCode = c.code;
    g.CurPlayerName = c.player;
    g.ChartSize = 0;
    Show([&](FormDriver& f) {
      EXPECT_EQ(f.Caption(), "TESSARINE: THE STOCK TRADING SIMULATION v. 4.11 -- Trading Desk");
      EXPECT_EQ(f.MenuItem(kMenuCurrency).text, c.currency_item);
      EXPECT_EQ(f.MenuItem(kMenuChartSize).text, "Chart Si&ze: Small");
      EXPECT_EQ(f.MenuItem(kMenuTickerSpeed).text, "Ticker &Speed: 50");
      EXPECT_EQ(f.Text(kPlayerLabel), "Player:  " + (c.player.empty() ? "????" : c.player));
    });
    EXPECT_EQ(g.ChartSize, 2);
  }
}

TEST_F(DeskWindow, OptionalProgramsShapeTheGameOptionsMenu) {
  const struct {
    bool orvo, tailorix;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    if (c.orvo) pf.dir.Write("Orvo");
    if (c.tailorix) pf.dir.Write("tailorix");
    Show([&](FormDriver& f) {
      EXPECT_EQ(f.MenuItem(kMenuMultiScreen).exists, c.orvo);
      EXPECT_TRUE(f.MenuItem(kMenuTailorix).exists);
      EXPECT_EQ(f.MenuItem(kMenuTailorix).enabled, c.tailorix);
    });
  }
}

TEST_F(DeskWindow, PanelsShowTheirFontsAndColours) {
  Show([&](FormDriver& f) {
    const auto& controls = f.state().controls;
    auto font = [&](int id) {
      return std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.spec.id == id; })->font;
    };
    for (int id : Ids{kSilverFigure, 162, kIndexFigure, 117}) EXPECT_EQ(font(id), platform::StockFont::kOemFixed) << id;
    EXPECT_EQ(font(kTickerLine), platform::StockFont::kSystemFixed);
    EXPECT_EQ(f.Colours(kBuyStockLabel), std::make_pair(1, 10));
    EXPECT_EQ(f.Colours(kSellStockLabel), std::make_pair(15, 4));
    EXPECT_EQ(f.Colours(136), std::make_pair(0, 4));  // the Margin Debt caption
    EXPECT_EQ(f.Colours(kGoldFigure), std::make_pair(1, 14));
    EXPECT_EQ(f.Text(kDateLabel), "Date: January 1, 2026");
  });
}

// ---- a game under way ----

struct DeskInGame : DeskWindow {
  DeskInGame() { StartGame(); }
};

TEST_F(DeskInGame, EnableListFollowsTheGameState) {
  const struct {
    int32_t sole_human;
    const char* no_game;
    const char* mode;
    bool end_turn, trading, research;
  } cases[] = {
      {0, "N", "", true, true, true},
      {1, "N", "", false, true, true},
      {0, "Y", "", false, false, true},
      {0, "N", "AUTO", false, false, false},
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.GameOverFlag = c.sole_human;
      g.NoGame = c.no_game;
      g.ModeWord = c.mode;
      EnableDeskControls(g);
      EXPECT_EQ(f.Enabled(kEndTurnButton), c.end_turn) << c.no_game << c.mode;
      for (int id : kDeskTradingGroup)
        if (id != kEndTurnButton) {
          EXPECT_EQ(f.Enabled(id), c.trading) << id << " " << c.no_game << c.mode;
        }
      for (int id : kDeskResearchGroup) EXPECT_EQ(f.Enabled(id), c.research) << id << " " << c.mode;
      for (int id : Ids{kSymbolBox, kIndexFigure, kNetWorthFigure, kCornFigure}) EXPECT_TRUE(f.Enabled(id)) << id;
    }
    g.NoGame = "N";
    g.ModeWord.clear();
    DisableDeskControls(g);
    for (int id : kDeskEnableList) EXPECT_FALSE(f.Enabled(id)) << id;
    EXPECT_FALSE(f.Enabled(kEndTurnButton));
  });
}

TEST_F(DeskInGame, BuyingPowerField) {
  const struct {
    double cash;
    const char* no_game;
    const char* shown;
  } cases[] = {
      {1234.5, "N", "1,234.50"},
      {-500, "N", "Zero"},
      {100000.01, "N", "100,000"},
      {1234.5, "Y", "Game Over"},
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.Cash(1) = c.cash;
      g.NoGame = c.no_game;
      UpdateLC(g);
      EXPECT_EQ(f.Text(kBuyingPower), c.shown) << c.cash;
    }
    g.NoGame = "N";
  });
}

// A player whose account was closed has nothing left: the buying power
// reads zero with every balance, whatever the last valuation of another
// entity left in the shared result cell.
TEST_F(DeskInGame, AClosedAccountHasNoBuyingPower) {
  g.Cash(1) = 0;
  g.ST(1) = 2;
  Show([&](FormDriver& f) {
    g.BorrowPower = 170071;  // another entity's, valued last
    UpdateLC(g);
    DeskFigures(g);
    EXPECT_EQ(f.Text(kBuyingPower), "Zero");
    for (int id : Ids{kCashValue, kOtherAssetsValue, kTotalAssetsValue, kMarginDebtValue, kNetWorthFigure})
      EXPECT_EQ(f.Text(id), "0.00") << id;
  });
}

TEST_F(DeskInGame, ControllerField) {
  Company(403, "Small Co", "SMCO", 10);
  Company(404, "A Very Long Company Name", "LONG", 10);
  Company(405, "Owned By Long", "OBL", 10);
  Company(406, "Owned By Bot", "OBB", 10);
  g.Owner(403) = kHolding;
  g.Owner(405) = 404;
  g.Owner(406) = 2;
  g.CorpName(2) = "Bot With A Long Name";
  g.Sym(2) = "BOT THE MAGNIFICENT";
  const struct {
    int32_t selected;
    const char* shown;
  } cases[] = {
      {1, "N/A"},              // the player at the screen looks at himself
      {0, "N/A"},              // nothing selected: the player becomes the subject
      {kAcme, "No One"},       // controls itself
      {403, "Holdfast Co"}, // a short name shows whole
      {405, "LONG"},           // 14 characters or more: the symbol
      {406, "PLAYER 2"},       // a player whose symbol is too long
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.Selected = c.selected;
      ShowController(g);
      EXPECT_EQ(f.Text(kControllerValue), c.shown) << c.selected;
    }
    EXPECT_EQ(g.Selected, 406);
    g.Selected = 0;
    ShowController(g);
    EXPECT_EQ(g.Selected, 1);
  });
}

TEST_F(DeskInGame, TradeCaptionsNameTheSelectedStock) {
  const struct {
    int32_t selected;
    const char *buy, *sell;
  } cases[] = {{kAcme, "Buy ACME", "Sell ACME"}, {10, "Buy Stock", "Sell Stock"}, {0, "Buy Stock", "Sell Stock"}};
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      g.Selected = c.selected;
      TradeCaptions(g);
      EXPECT_EQ(f.Text(kBuyStockLabel), c.buy);
      EXPECT_EQ(f.Text(kSellStockLabel), c.sell);
    }
  });
}

TEST_F(DeskInGame, IndustryComboListsTheSortedNamesWithTheirNumbers) {
  g.SelectedInd = 12;
  Show([&](FormDriver& f) {
    const std::vector<std::string> items = f.Items(kIndustryCombo);
    ASSERT_EQ(items.size(), 72u);
    EXPECT_EQ(items[0], ".....SELECT INDUSTRY....." + std::string(53, ' ') + "00");
    EXPECT_TRUE(std::is_sorted(items.begin() + 1, items.end()));
    EXPECT_EQ(items[71], "airlines" + std::string(175, ' ') + "12");  // lower case after capitals
    for (std::size_t i = 1; i < items.size(); ++i) {
      const int32_t k = IndustryOfEntry(items[i]);
      EXPECT_EQ(items[i], g.IndName(k) + std::string(175, ' ') + (k < 10 ? "0" : "") + std::to_string(k));
    }
    EXPECT_EQ(f.Selection(kIndustryCombo), 71);
    EXPECT_EQ(f.Text(kIndustryCaption), "Selected Industry Group:");
  });
}

TEST_F(DeskInGame, ChoosingAnIndustrySetsItAndCancellingPutsTheOldOneBack) {
  g.SelectedInd = 12;
  Show([&](FormDriver& f) {
    f.Select(kIndustryCombo, 3);
    EXPECT_EQ(g.SelectedInd, IndustryOfEntry(f.Items(kIndustryCombo)[3]));
    EXPECT_NE(g.SelectedInd, 0);
    const int32_t chosen = g.SelectedInd;
    pf.hp.ui.ListSelect(f.handle(), kIndustryCombo, 5);
    pf.hp.ui.Dispatch(f.handle(), {platform::EventKind::kCommand, kIndustryCombo, platform::Notify::kSelEndCancel});
    EXPECT_EQ(g.SelectedInd, chosen);
    EXPECT_EQ(f.Selection(kIndustryCombo), 3);
    f.Select(kIndustryCombo, 0);
    EXPECT_EQ(g.SelectedInd, 0);
  });
  const struct {
    const char* entry;
    int32_t industry;
  } entries[] = {{"", 0}, {"7", 0}, {"Banks   01", 1}, {"Funds 71", 71}};
  for (const auto& e : entries) EXPECT_EQ(IndustryOfEntry(e.entry), e.industry) << e.entry;
}

// An industry picked in a report of the industry and economy submenu shows
// in the desk's own industry list.
TEST_F(DeskInGame, AnIndustryPickedInAReportShowsInTheIndustryList) {
  int32_t picked = 0;
  pf.hp.ui.OnForm("FORM4", [&](FormDriver& r) {
    const std::vector<std::string> lines = r.Items(kReportList);
    for (std::size_t i = 0; i < lines.size() && picked == 0; ++i) {
      const std::size_t at = lines[i].find("@I");
      if (at == std::string::npos || std::stoi(lines[i].substr(at + 2, 4)) == 12) continue;
      picked = std::stoi(lines[i].substr(at + 2, 4));
      r.Select(kReportList, static_cast<int>(i));
      r.DoubleClick(kReportList);
    }
    if (r.IsOpen()) r.Close();
  });
  Show([&](FormDriver& f) {
    for (int k = 1; k <= kMaxIndustry; ++k) g.IndDemand(k) = 1000;
    g.SelectedInd = 12;
    g.InfoMode = 2;  // the industry and economy submenu
    EXPECT_EQ(ProcessAll(g, 2), 2);  // all industries' projections
    ASSERT_NE(picked, 0);
    EXPECT_EQ(g.SelectedInd, picked);
    EXPECT_EQ(IndustryOfEntry(f.Items(kIndustryCombo)[static_cast<std::size_t>(f.Selection(kIndustryCombo))]), picked);
  });
}

TEST_F(DeskInGame, NoIndustryNamesNoCombo) {
  g.IndName(70) = "X";
  Show([&](FormDriver& f) {
    EXPECT_FALSE(f.Has(kIndustryCombo));
    EXPECT_FALSE(f.Has(kIndustryCaption));
  });
}

TEST_F(DeskInGame, TheRefreshWritesTheDeskFields) {
  Select(kAcme);
  Show([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kStockLabel), "Acme Widgets");
    EXPECT_EQ(f.Text(kPriceLabel), "50.00");
    EXPECT_EQ(f.Text(kCashValue), "100,000.00");
    EXPECT_EQ(f.Text(kTotalAssetsValue), "100,000.00");
    EXPECT_EQ(f.Text(kOtherAssetsValue), "0.00");
    EXPECT_EQ(f.Text(kNetWorthFigure), "100,000.00");
    EXPECT_EQ(f.Text(kBuyingPower), "100,000.00");
    EXPECT_EQ(f.Text(kControllerValue), "No One");
    EXPECT_EQ(f.Text(kTransactionsLabel), "Transactions Remaining:  5");
    EXPECT_EQ(f.Text(kBuyStockLabel), "Buy ACME");
    EXPECT_NE(f.Text(kIndexFigure), "Market closed");
    for (int id : kDeskEnableList) EXPECT_TRUE(f.Enabled(id)) << id;
    g.Cash(1) = 250000;
    UpdateAll(g);
    EXPECT_EQ(f.Text(kCashValue), "250,000");
    EXPECT_EQ(f.Text(kNetWorthFigure), "250,000");
    // Debt stands as a negative figure beside the assets.
    g.Loan(1) = 20000;
    UpdateAll(g);
    EXPECT_EQ(f.Text(kMarginDebtValue), "-20,000");
    EXPECT_EQ(f.Text(kNetWorthFigure), "230,000");
  });
}

// The price field: a company's share price, "N/A" for a player, for no
// selection, and for a company without shares.
TEST_F(DeskInGame, ThePriceFieldShowsASharePriceOnlyForACompanyWithShares) {
  Company(403, "No Shares Co", "NOSH", 10);
  g.Shares(403) = 0;
  const struct {
    int32_t selected;
    const char* shown;
  } cases[] = {{kAcme, "50.00"}, {403, "N/A"}, {2, "N/A"}, {0, "N/A"}};
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      Select(c.selected);
      DeskPrice(g);
      EXPECT_EQ(f.Text(kPriceLabel), c.shown) << c.selected;
    }
  });
}

// During a game the File menu offers a restart and the saves, not the
// opening of another game; once the game is over the saves go too.
TEST_F(DeskInGame, TheFileMenuFollowsTheGame) {
  Show([&](FormDriver& f) {
    for (const char* no_game : {"N", "Y"}) {
      SCOPED_TRACE(no_game);
      g.NoGame = no_game;
      DeskFileMenu(g);
      const bool over = g.NoGame == "Y";
      EXPECT_EQ(f.MenuItem(kMenuNewGame).text, "&Restart Game");
      EXPECT_TRUE(f.MenuItem(kMenuNewGame).enabled);
      EXPECT_FALSE(f.MenuItem(kMenuOpenGame).enabled);
      for (int id : {kMenuSaveGame, kMenuSaveGameAs}) EXPECT_EQ(f.MenuItem(id).enabled, !over) << id;
      for (int id : Ids{kMenuChartSize, kMenuPriceAlert, kMenuExerciseOptions, kMenuAutoSweep})
        EXPECT_TRUE(f.MenuItem(id).enabled) << id;
    }
  });
}

// A click on a market figure charts that market at once, even in the first
// month of a game, when its history holds only the month begun.
TEST_F(DeskInGame, AClickOnAMarketFigureChartsItsSeries) {
  const struct {
    int figure;
    int32_t series;
  } cases[] = {{kIndexFigure, kStockIndexSeries}, {kWheatFigure, kWheatSeries}, {kPrimeFigure, kPrimeSeries}};
  for (const auto& c : cases) {
    int32_t charted = 0;
    pf.hp.ui.OnForm("FORM17", [&](FormDriver& chart) {
      charted = g.ChartEntity;
      chart.Close();
    });
    Show([&](FormDriver& f) { f.Click(c.figure); });
    EXPECT_EQ(charted, c.series) << c.figure;
    for (const std::string& notice : pf.hp.processes.Notices())
      EXPECT_EQ(notice.find("Insufficient data"), std::string::npos) << c.figure << ": " << notice;
  }
}

TEST_F(DeskWindow, ANewGameKeepsTheDeskWritingItsOwnFields) {
  ResetWorld(g);
  StartGame();
  Select(kAcme);
  Show([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kPriceLabel), "50.00");
    EXPECT_EQ(f.Text(kCashValue), "100,000.00");
    EXPECT_EQ(f.Text(kBuyingPower), "100,000.00");
  });
}

TEST_F(DeskInGame, BuyStockHidesTheDeskForTheOrderThenRunsTwoTicks) {
  Select(kAcme);
  g.COCNT = 200;  // the background check still refuses the order, with a notice
  std::vector<bool> desk_visible;  // at each notice
  pf.hp.processes.Register("tavrin", [&](const std::vector<std::string>&) {
    desk_visible.push_back(pf.hp.ui.IsFormVisible(g.hForm1));
    return 0;
  });
  Show([&](FormDriver& f) {
    pf.hp.ui.AcceptAllBoxes();
    f.Click(kBuyStockLabel);
    EXPECT_TRUE(f.state().visible);
    EXPECT_EQ(g.COCNT, 202);
    EXPECT_GT(g.TickDeadline, 0);  // the running ticker waits a second
    pf.hp.ui.AcceptAllBoxes(false);
  });
  ASSERT_FALSE(desk_visible.empty());
  EXPECT_FALSE(desk_visible.front());
}

// With the ticker running, the window is refreshed only every fortieth
// burst: a trade from the desk still shows its cash and the transactions
// left at once.
TEST_F(DeskInGame, ATradeWithTheTickerRunningShowsItsFiguresAtOnce) {
  Select(kAcme);
  g.TickerState = "RUN";
  g.TickerOn = 1;
  const struct {
    int label;
    const char* quantity_box;
    const char* review;
    const char* cash;
    const char* left;
  } cases[] = {
      {kBuyStockLabel, "Enter Number of Shares To Buy", "Review Terms of Proposed Purchase", "99,489.50",
       "Transactions Remaining:  4"},
      {kSellStockLabel, "Enter Number of Shares To Sell", "Review Terms of Proposed Sale", "99,979.00",
       "Transactions Remaining:  3"},
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.review);
      g.UpdateCounter = 0;
      g.TickDeadline = 0;
      pf.hp.ui.AnswerBox("Stock Quotation", platform::Answer::kYes);
      pf.hp.ui.AnswerInput(c.quantity_box, "10");
      pf.hp.ui.AnswerBox(c.review, platform::Answer::kYes);
      pf.hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", platform::Answer::kOk);
      f.Click(c.label);
      EXPECT_EQ(f.Text(kCashValue), c.cash);
      EXPECT_EQ(f.Text(kTransactionsLabel), c.left);
      EXPECT_LT(g.UpdateCounter, 40);
    }
  });
}

// The name line is a plain label: an ampersand in the selected company's
// name shows once, after a trade and after the turn has gone round.
TEST_F(DeskInGame, AnAmpersandInTheSelectedNameShowsOnceAfterATradeAndATurn) {
  constexpr int32_t kBank = 403;
  Company(kBank, "Ackland Bank & Trust", "ACKB", 10);
  Select(kBank);
  Show([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kStockLabel), "Ackland Bank & Trust");
    pf.hp.ui.AnswerBox("Stock Quotation", platform::Answer::kYes);
    pf.hp.ui.AnswerInput("Enter Number of Shares To Buy", "10");
    pf.hp.ui.AnswerBox("Review Terms of Proposed Purchase", platform::Answer::kYes);
    pf.hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", platform::Answer::kOk);
    f.Click(kBuyStockLabel);
    ASSERT_EQ(f.Text(kTransactionsLabel), "Transactions Remaining:  4");
    EXPECT_EQ(f.Text(kStockLabel), "Ackland Bank & Trust");
    pf.hp.ui.AcceptAllBoxes();
    f.Click(kEndTurnButton);
    pf.hp.ui.AcceptAllBoxes(false);
    EXPECT_EQ(g.PLAYER, 1);
    EXPECT_EQ(f.Text(kStockLabel), "Ackland Bank & Trust");
  });
}

TEST_F(DeskInGame, ClosingEndsTheOpenDialogsAndTheGame) {
  g.ChartEntity = 7;
  g.TickerHeld = "N";
  platform::FormHandle report = 0;
  Show([&](FormDriver&) {
    report = pf.hp.ui.NewForm(g.hForm1, {"FORM4", "Report", 0, 0, 100, 100});
    pf.hp.ui.ShowModeless(report, true);
  });
  EXPECT_FALSE(pf.hp.ui.IsOpen(report));
  EXPECT_EQ(g.NoGame, "Y");
  EXPECT_EQ(g.TickerHeld, "Y");
  EXPECT_EQ(g.ChartEntity, 0);
}

TEST_F(DeskInGame, ControllerClickSelectsTheControllingCompany) {
  Company(403, "Small Co", "SMCO", 10);
  g.Owner(403) = kHolding;
  g.HoldCorp(0, kHolding) = 1;  // the holding company owns 60 % of it
  g.HoldCorp(1, kHolding) = 403;
  g.HoldShares(1, kHolding) = 60;
  Select(403);
  Show([&](FormDriver& f) {
    f.Click(kControllerValue);
    EXPECT_EQ(g.Selected, kHolding);
    EXPECT_EQ(f.Text(kStockLabel), "Holdfast Co");
    EXPECT_EQ(f.Text(kBuyStockLabel), "Buy HOLD");
    f.Click(kControllerValue);  // controls itself: nothing happens
    EXPECT_EQ(g.Selected, kHolding);
  });
}

// The controller field's click by controller and game state: a company
// controller becomes the selection; a player controller puts that player's
// final situation on the desk once the game is over, and does nothing while
// it runs; with a player selected the click does nothing. Ten seats, so that
// the last player's number, 10, stands on the line between players and
// companies.
TEST_F(DeskInGame, ControllerClickFollowsTheControllerAndTheGameState) {
  g.NumPlayers = 10;
  for (int32_t p = 3; p <= 10; ++p) {
    g.ST(p) = 1;
    g.TurnOrder(p) = p;
    g.IsComputer(p) = 1;
    g.Owner(p) = p;
    g.CorpName(p) = g.PlayerStatus(p) = g.Sym(p) = "P" + std::to_string(p);
  }
  g.CorpName(10) = g.PlayerStatus(10) = "Tia";
  Company(403, "Small Co", "SMCO", 10);
  const struct {
    int32_t at_desk;  // the player whose desk it is
    int32_t selected;
    int32_t controller;  // of company 403
    const char* no_game;
    int32_t selected_after, player_after;
    const char* player_line;  // the desk's player line after a change of player
  } cases[] = {
      {1, 403, kHolding, "N", kHolding, 1, ""},
      {1, 403, 2, "N", 403, 1, ""},
      {1, 403, 2, "Y", 403, 2, " Player:  Bot"},
      {2, 403, 1, "Y", 403, 1, " Player:  Ann"},
      {1, 403, 10, "N", 403, 1, ""},
      {1, 403, 10, "Y", 403, 10, " Player:  Tia"},
      {1, 10, 10, "Y", 10, 1, ""},  // a player selected
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.selected << " controlled by " << c.controller << ", over " << c.no_game);
      g.PLAYER = g.ActivePlayer = c.at_desk;
      g.CurPlayerName = g.ActivePlayerName = g.CorpName(c.at_desk);
      g.NoGame = c.no_game;
      g.Owner(403) = c.controller;
      Select(c.selected);
      f.Click(kControllerValue);
      EXPECT_EQ(g.Selected, c.selected_after);
      EXPECT_EQ(g.PLAYER, c.player_after);
      if (*c.player_line != '\0') {
        EXPECT_EQ(f.Text(kPlayerLabel), c.player_line);
      }
    }
    g.NoGame = "N";
  });
}

// The portfolio labels: the stock listing, with the short positions beside
// the long ones, whose lines pick a company, or the bond listing; a tick
// passes while the game runs and none once it is over.
TEST_F(DeskInGame, ThePortfolioLabelsListStocksOrBondsAndLetATickPass) {
  const struct {
    int label;
    const char* no_game;
    const char* caption;
    int32_t ticks;
  } cases[] = {
      {kMyStocksLabel, "N", "===  STOCK PORTFOLIO LISTING FOR ANN ===", 1},
      {kMyBondsLabel, "N", "===  BOND PORTFOLIO LISTING FOR ANN ===", 1},
      {kMyStocksLabel, "Y", "===  STOCK PORTFOLIO LISTING FOR ANN ===", 0},
  };
  g.HoldCorp(0, 1) = 2;
  g.HoldCorp(1, 1) = kHolding;
  g.HoldShares(1, 1) = 100;
  g.HoldCorp(2, 1) = kAcme;
  g.HoldShares(2, 1) = -40;  // sold short
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.label << " over " << c.no_game);
      g.NoGame = c.no_game;
      Select(kAcme);
      std::string caption;
      std::vector<std::string> lines;
      pf.hp.ui.OnForm("FORM4", [&](FormDriver& r) {
        caption = r.Caption();
        lines = r.Items(kReportList);
        for (std::size_t i = 0; i < lines.size(); ++i)
          if (lines[i].starts_with("Holdfast Co")) {
            r.Select(kReportList, static_cast<int>(i));
            r.DoubleClick(kReportList);
            break;
          }
        if (r.IsOpen()) r.Close();
      });
      const int32_t before = g.COCNT;
      f.Click(c.label);
      EXPECT_NE(caption.find(c.caption), std::string::npos) << caption;
      EXPECT_EQ(g.COCNT - before, c.ticks);
      const bool stocks = c.label == kMyStocksLabel;
      const auto listed = [&lines](const char* head) {
        return std::any_of(lines.begin(), lines.end(), [head](const std::string& l) { return l.starts_with(head); });
      };
      EXPECT_EQ(listed("Holdfast Co"), stocks);
      EXPECT_EQ(listed("Acme Widgets"), stocks);
      EXPECT_EQ(g.Selected, stocks ? kHolding : kAcme);
    }
  });
}

TEST_F(DeskInGame, WatchListRowsStandInsideTheDeskFrame) {
  g.WatchCorp(1, 1) = kAcme;
  g.WatchText2(1, 1) = "50.00";
  g.WatchValue(1, 1) = 1;
  g.WatchCorp(0, 1) = 1;
  Show([&](FormDriver& f) {
    ASSERT_TRUE(f.Has(801));
    const auto& row = *f.state().Find(901);
    EXPECT_GE(row.spec.x, 501);
    EXPECT_LE(row.spec.x + row.spec.w, 501 + 165);
    EXPECT_EQ(f.Colours(901).first, 10);  // colour 11 less the row's mark
    for (int id : {kWatchAddDel, kWatchSelect, kWatchClear, kWatchFill}) EXPECT_TRUE(f.Enabled(id)) << id;
  });
}

// The desk's price field keeps a share price, never a rating line, and it
// is the price the re-quote of the company's row just gave (the row's quote
// nudged the price from 50.00).
TEST_F(DeskInGame, RequotingTheWatchListKeepsTheSharePriceShown) {
  Select(kAcme);
  g.WatchCorp(1, 1) = kAcme;
  g.WatchText2(1, 1) = "49.00";
  g.WatchCorp(0, 1) = 1;
  Show([&](FormDriver& f) {
    EXPECT_EQ(f.Text(kPriceLabel), "50.00");
    RefreshWatchList(g, kAcme - 1, kAcme + 1);
    EXPECT_EQ(f.Text(kWatchQuoteLabel + 1), g.WatchText2(1, 1));
    EXPECT_EQ(f.Text(kPriceLabel), "49.58");
    EXPECT_EQ(text::Trim(g.WatchText2(1, 1)), "49.58");
  });
}

TEST_F(DeskInGame, DateAndNextReportLinesSpeakTheDesksWords) {
  Company(1590, "Steady Income Fund", "SIF", 71);
  const struct {
    int32_t selected;
    const char* no_game;
    const char* next;
  } cases[] = {
      {kAcme, "N", "Next Earnings: "},
      {1590, "N", "Next Report: "},
      {kAcme, "Y", "Next Earnings Date: Game Over"},
  };
  Show([&](FormDriver& f) {
    for (const auto& c : cases) {
      Select(c.selected);
      g.NoGame = c.no_game;
      ShowNextReport(g);
      EXPECT_EQ(f.Text(kNextReportLabel).rfind(c.next, 0), 0u) << f.Text(kNextReportLabel);
    }
    g.NoGame = "N";
    ShowGameDate(g);  // January 19: 32 characters, too long for the lead-in
    EXPECT_EQ(f.Text(kDateLabel), "January 19, 2026 -- Ends in 2029");
    g.COCNT = 11;  // January 1: short enough for it
    ShowGameDate(g);
    EXPECT_EQ(f.Text(kDateLabel), " Date: January 1, 2026 -- Ends in 2029");
  });
}

TEST_F(DeskInGame, TheGameEndsOnTheDesksOwnLabels) {
  g.Year = g.EndYear;
  pf.hp.ui.AcceptAllBoxes();
  std::string standings;
  pf.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    standings = f.Caption();
    f.Close();
  });
  Show([&](FormDriver& f) {
    TurnEnded(g);
    EXPECT_NE(standings.find(":  FINAL STANDINGS ==="), std::string::npos) << standings;
    EXPECT_EQ(g.NoGame, "Y");
    EXPECT_EQ(f.Text(kDateLabel), "January 1, 2029 -- Game Over");
    EXPECT_EQ(f.Text(kTradingStatusLabel), "My Final Report");
    EXPECT_EQ(f.Text(kBuyingPower), "Game Over");
    EXPECT_TRUE(f.state().visible);
  });
  // A desk built for the finished game keeps the final report's caption.
  Show([&](FormDriver& f) { EXPECT_EQ(f.Text(kTradingStatusLabel), "My Final Report"); });
  pf.hp.ui.AcceptAllBoxes(false);
}

TEST_F(DeskInGame, GeneralOpensTheGeneralResearchMenu) {
  g.SelectedInd = 12;
  std::string caption;
  pf.hp.ui.OnForm("FORM2", [&](FormDriver& f) {
    caption = f.Caption();
    f.Close();
  });
  Show([&](FormDriver& f) { f.Click(kGeneralBtn); });
  EXPECT_EQ(caption, "General Research Menu -- airlines");
}

// Every menu path the start text names ("File / New Game") is a pop-up of
// the desk's menu bar holding that item, with or without the other edition
// in the program folder and whatever the currency.
TEST_F(DeskWindow, StartTextFillsTheSevenLinesOfTheNewsList) {
  const struct {
    bool orvo;
    const char* currency;
    const char* first;
    const char* last;
  } cases[] = {
      {false, "EUR", "", " to let time move on."},
      {true, "EUR", " Click on File / New Game or File / Open Saved Game to start/resume game....",
       " from separate windows instead of this single large screen."},
      {true, "UK", " Click on File / New Game or File / Open Saved Game to start/resume game....",
       " from separate windows instead of this single large screen."},
  };
  for (const auto& c : cases) {
    if (c.orvo) pf.dir.Write("Orvo");
    g.CurrencyCode = c.currency;
    InitNewsLines(g);
    Show([&](FormDriver& f) {
      const std::vector<std::string> items = f.Items(kNewsList);
      ASSERT_EQ(items.size(), 7u);
      EXPECT_EQ(items.front(), c.first);
      EXPECT_EQ(items.back(), c.last);
      std::string text;
      for (const std::string& line : items) text += line;
      EXPECT_NE(text.find("selected currency (" + std::string(c.currency) + ")."), std::string::npos) << text;
      EXPECT_EQ(text.find("XXX"), std::string::npos) << text;
      const std::vector<testing::MenuPath> paths = testing::MenuPathsIn(text);
      EXPECT_GE(paths.size(), 3u) << text;
      for (const testing::MenuPath& path : paths)
        EXPECT_TRUE(testing::MenuHasPath(pf.hp.ui, f.state().menu_bar, path))
            << c.currency << (c.orvo ? " with" : " without") << " Orvo: the desk's menus have no "
            << path.menu << " / " << path.item;
    });
  }
}

TEST_F(DeskInGame, BankruptcyNoticeStandsInTheDesksWatchList) {
  g.WatchCorp(1, 1) = kAcme;
  g.WatchText2(1, 1) = "50.00";
  g.WatchCorp(0, 1) = 1;
  pf.hp.ui.AnswerBox("Bankruptcy Notice", platform::Answer::kOk);
  Show([&](FormDriver& f) {
    g.PlayerStatus(1) = "...OUT...";
    BuildWatchListRows(g, 3);
    EXPECT_FALSE(f.Has(kWatchNameLabel + 1));
    ASSERT_TRUE(f.Has(kWatchNameLabel + 8));
    EXPECT_EQ(f.Text(kWatchNameLabel + 8), "YOU ARE BANKRUPT!");
    const auto& label = *f.state().Find(kWatchNameLabel + 8);
    EXPECT_GE(label.spec.x, 501);
    EXPECT_LE(label.spec.x + label.spec.w, 501 + 165);
    EXPECT_GE(label.spec.y, 133);
    EXPECT_EQ(f.Colours(kWatchNameLabel + 8), std::make_pair(14, 0));
    g.PlayerStatus(1) = "Ann";
  });
}

}  // namespace
}  // namespace tess::desk_window_test
