/*
 * Redraws the main window and, while a game runs, also moves the market. UpdateAll runs RefreshAll
 * under an error trap: it settles which company is selected, shows stock and account figures,
 * requotes prices, recomputes the stock index, and then fills the market figures and records
 * histories. A refresh is therefore not a passive redraw: prices, the index, the ticker and the
 * random numbers all advance with it. Where desk hooks are set, they take over parts of the
 * display and the enabling of controls.
 */
#include "shell/play/main_refresh.h"
#include "shell/play/desk_figures.h"

#include <cmath>
#include <map>

#include "core/industry_codes.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "reports/history.h"
#include "reports/split_index.h"
#include "shell/calendar.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/selection.h"
#include "shell/play/update_main.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodity_prices.h"
#include "trading/watch_list.h"

namespace tess {
namespace {

// What a player may not touch while a computer player moves.
constexpr int kComputerTurnLocks[] = {kChangeButton,    kSelectLastButton, kGoButton,
                                      kStockChartButton, kMyChartButton,   kCorpInfoButton,
                                      kMiscMenuButton,  kMyFinInfoButton, kResearchMenuButton,
                                      kTradeMenuButton};

// Separates a mere redraw from a refresh that moves the market.
bool GameRunning(const GameState& g) { return g.GameLoaded == 1 && g.NoGame != "Y"; }

void SetMain(GameState& g, int id, const std::string& text) { g.ui().SetText(g.hForm1, id, text); }

double PriceNumber(const GameState& g) { return text::Val(g.PriceText); }

// ---- selection and net worth ----

// A selected company that has gone gives way to the last one, if active.
void FallBackFromGone(GameState& g) {
  // An ST of 1 is the active state throughout this code; any other value makes the selection give
  // way.
  if (g.Selected <= 0 || g.ST(g.Selected) == 1) return;
  const int32_t last = g.LastCorp;
  if (IsCorp(last) && g.ST(last) == 1) {
    g.PendingPick = last;
    g.SymText = g.CorpName(last);
    // The selection is emptied before SymChanged runs, with the replacement handed over in
    // PendingPick, SymText and InputText.
    g.Selected = 0;
    g.InputText = g.Sym(last);
    SymChanged(g);
    UpdateMain(g);
    EnableMainControls(g);
    return;
  }
  g.Selected = 0;
  g.SelectedName.clear();
}

// A player acting for a company it no longer controls acts in person again.
void CheckActingCompany(GameState& g) {
  if (g.SelectedInd == 0) g.SelectedInd = g.IndNum(g.Selected);
  // Comes before Controller is read, so that the answer concerns the selected company.
  CorpControl(g, g.Selected);
  if (g.ActivePlayer != g.Selected || g.Controller == g.PLAYER) return;
  g.ActivePlayer = g.PLAYER;
  g.ActivePlayerName = g.CurPlayerName;
  UpdateMain(g);
  EnableMainControls(g);
}

void ShowStockLine(GameState& g) {
  // With a desk hook set, the desk shows the stock figures itself and only the watch list needs
  // refreshing. The range given covers the selected company and its two neighbours in number.
  if (g.desk.DeskFigures != nullptr) {
    if (g.Selected >= kFirstCorp) RefreshWatchList(g, g.Selected - 1, g.Selected + 1);
    return;
  }
  if (g.Selected < kFirstCorp) {
    SetMain(g, kPriceLabel, "Stock Price: (N/A)");
    return;
  }
  // Writes RatingLine, which the next line displays, so the two must stay in this order.
  StockRatingLine(g, g.Selected);
  SetMain(g, kPriceLabel, g.RatingLine);
  RefreshWatchList(g, g.Selected - 1, g.Selected + 1);
}

void ShowNetWorth(GameState& g) {
  CorpInfoItems(g, g.PLAYER);
  // Cents are dropped once total assets or borrowing power pass 200,000 either way. Net worth
  // itself isn't tested: assets of 250,000 against heavy debt still show whole amounts.
  const bool large = std::fabs(g.TotalAssets) > 200000 || std::fabs(g.BorrowPower) > 200000;
  SetMain(g, kNetWorthFigure, text::Using(large ? "* #############," : "* #######,.00", g.NetWorth));
}

// ---- the ticker ----

void AppendQuote(GameState& g, int32_t n) {
  // The price texts are those left by the latest StockPrice call, so a quote is right only
  // directly after n itself was priced.
  g.TickerText += "   " + g.CorpName(n) + " (" + g.Sym(n) + ") " + g.PriceText + g.PriceText2;
}

// Moves n's price in `mode`; true when the move stayed under 2.3 %.
bool SmallMove(GameState& g, int32_t n, int32_t mode) {
  const double before = g.MktValue(n);
  g.PriceMode = mode;
  StockPrice(g, n);
  // From 100 a move to 102 counts as small and one to 97 does not. A value of 0 beforehand gives
  // false, since nothing is less than 0 here.
  return std::fabs(g.MktValue(n) - before) < 0.023 * before;
}

// Tested before a quote is added, so the last one may carry the text past 150 characters.
bool TickerHasRoom(const GameState& g) { return g.TickerText.size() < 150; }

void RandomRequote(GameState& g, int32_t& at) {
  at = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
  if (g.ST(at) != 1) return;
  // SmallMove stands first, so the price moves whether or not a quote follows. The random limit
  // favours cheap stocks: a price of 100 passes every draw, one of 1,000 none.
  if (SmallMove(g, at, 2) && TickerHasRoom(g) && PriceNumber(g) < g.rng.Range(150, 900))
    AppendQuote(g, at);
}

// One cryptocurrency quote on the ticker; true once one is there.
bool CryptoQuote(GameState& g) {
  // "TCOIN" is found within "BITCOIN". Either name on the ticker means the one quote is already
  // there.
  if (text::Instr(g.TickerText, "TCOIN") > 0 || text::Instr(g.TickerText, "ETHEREUM") > 0)
    return true;
  const bool bitcoin = g.Seed % 10 > 4;
  const int32_t price = bitcoin ? g.BitcoinPrice : g.EthereumPrice;
  int32_t& shown = bitcoin ? g.ShownBitcoin : g.ShownEthereum;
  // The first price seen only becomes the base for later comparison; there is no change to quote
  // yet.
  if (shown == 0) {
    shown = price;
    return false;
  }
  // Quotes only moves of at least 2 % of the new price: from 50,000 to 50,500 is 500 against 1,010
  // and stays silent, to 52,000 is 2,000 against 1,040 and is shown.
  if (std::fabs(static_cast<double>(price) - shown) < 0.02 * price) return false;
  const std::string diff = text::NumberText(static_cast<double>(price) - shown);
  g.TickerText += std::string(bitcoin ? "   BITCOIN " : "   ETHEREUM ") + text::NumberText(price) +
                  (diff.front() == '-' ? "_" : "_+") + diff;
  shown = price;
  return true;
}

void ChanceMove(GameState& g, int32_t n) {
  // About one active entity in 150 is repriced per walk.
  if (g.rng.Range(1, 150) != 7) return;
  if (!SmallMove(g, n, 1)) return;
  const double price = PriceNumber(g);
  // The price must pass two separate draws, so dearer stocks are quoted more rarely still: at 525
  // each draw passes about half the time, both about a quarter.
  if (price < g.rng.Range(150, 900) && TickerHasRoom(g) && price < g.rng.Range(150, 900))
    AppendQuote(g, n);
}

void WalkEntities(GameState& g, int32_t& at) {
  bool crypto_done = false;
  // The caller's variable is the loop counter, so the error report can name the entity at which a
  // failure struck.
  for (at = kFirstCorp; at <= kMaxEntity; ++at) {
    if (g.ST(at) != 1) continue;
    if (!crypto_done) crypto_done = CryptoQuote(g);
    ChanceMove(g, at);
  }
}

// ---- the Global Stock Index ----

bool IndexMember(const GameState& g, int32_t n) { return g.ST(n) == 1 && g.IndNum(n) != kFundIndustry; }

// The first refresh of a game draws the members' values anew and sets the
// divisor so that the index stands at IndexStart.
double OpenMarket(GameState& g, int32_t& at) {
  double sum = 0;
  for (at = kFirstCorp; at <= kMaxEntity; ++at) {
    if (!IndexMember(g, at)) continue;
    // Uses the market value before the next line rescales it. The factor lies between 2 and 5, and
    // the one for the value between 0.7 and 1.4.
    if (g.PL1(at) > 0) g.PL1(at) = g.MktValue(at) * (2 + 3 * g.rng.Rnd());
    g.MktValue(at) *= 0.7 + 0.7 * g.rng.Rnd();
    ChartsInsert(g, at);
    sum += g.MktValue(at);
  }
  // A sum of 10,000,000 with IndexStart 5,000 gives a divisor of 2,000, and dividing the sum by it
  // gives 5,000 again. MoveMarket makes sure that IndexStart isn't 0.
  g.IndexRatio = sum / g.IndexStart;
  return sum;
}

// The smoothed change worth a headline, else 0.
double JudgeMove(GameState& g, double previous) {
  // Changes the index itself, not just the reported move: from 5,000 to a computed 5,600, it
  // settles at 5,300 and the change is 300.
  if (g.IndexMoveAnnounced == 0) g.StockIndex = (previous + g.StockIndex) / 2;
  double change = g.StockIndex - previous;
  const double size = std::fabs(change);
  // A headline needs more than 200 points and at least 3 %. The 300 points from 5,000 pass, as 3 %
  // is 150.
  if (size <= 200 || size < 0.03 * previous) change = 0;
  // Moves under 8 % are still dropped nine times in ten; those 300 points fall below the 400
  // needed to escape the draw.
  if (change != 0 && size < 0.08 * previous && 10 * g.rng.Rnd() < 9) change = 0;
  // A set flag silences one refresh, which also skips the averaging above, and is then cleared.
  if (g.IndexMoveAnnounced == 1) {
    change = 0;
    g.IndexMoveAnnounced = 0;
  }
  if (g.Year == g.StartYear && g.Quarter == 1 && g.COCNT <= 500) change = 0;
  return change;
}

std::string LeadWords(const GameState& g, bool rose) {
  static const char* const kRise[] = {"Market rallies sharply", "Stock market soars",
                                      "Stocks post huge gain"};
  static const char* const kFall[] = {"Stocks plunge", "Share prices off sharply on Wall Street",
                                      "Market declines steeply"};
  // Keeps the index within 0 to 2 for a negative Seed too: -1 % 3 is -1 in C++, and adding 3 makes
  // it 2.
  const int k = ((g.Seed % 3) + 3) % 3;
  return rose ? kRise[k] : kFall[k];
}

// Each reason has its own draw; a later one that applies wins.
std::string HeadlineSuffix(GameState& g, bool rose) {
  std::string suffix = ".";
  // An argument of 2 succeeds one time in three, 1 two times in three. The draw stands first in
  // each condition, so five random numbers are used whatever the economy looks like.
  auto draw = [&g](double above) { return 3 * g.rng.Rnd() > above; };
  if (draw(2)) suffix = " ON CHANGING ECONOMIC OUTLOOK.";
  if (draw(1) && !rose && g.PrimeTarget < 5.5f && g.MonetaryState == 2)
    suffix = " ON TIGHT MONEY WORRIES.";
  if (draw(1) && rose && g.PrimeTarget > 6.9f && g.MonetaryState == 0)
    suffix = " ON MONETARY EASING.";
  if (draw(1) && !rose && g.GDPRate - 2 > g.GDPTarget) suffix = " AS ECONOMY WEAKENS.";
  if (draw(1) && rose && g.GDPRate + 2 < g.GDPTarget) suffix = " AS ECONOMY STRENGTHENS.";
  return suffix;
}

// Posts the headline of a sharp move; returns the pop-up text, if any.
std::string AnnounceMove(GameState& g, double change) {
  const bool rose = change > 0;
  const std::string word = rose ? "higher" : "lower";
  std::string popup;
  if (g.SuppressPopupSetting == 0)
    popup = LeadWords(g, rose) + ", with the stock index ending the day at " +
            text::Trim(text::Using("############", g.StockIndex)) + ", some " +
            text::Trim(text::Using("#########", std::fabs(change))) + " points " + word + ".";
  // The news headline is posted even when the setting suppresses the pop-up.
  g.Headline = "MARKET MOVES SHARPLY " + text::UCase(word) + HeadlineSuffix(g, rose);
  AddNews(g, 0, 0);
  g.clock().SleepMs(1000);
  return popup;
}

// The market's own moves: requotes, the walk over the entities and the
// index; returns the index pop-up text.
std::string MoveMarket(GameState& g, int32_t& at) {
  // Kept before anything moves, as the base for judging the change.
  double previous = g.StockIndex;
  RandomRequote(g, at);
  WalkEntities(g, at);
  double sum = IndexSum(g);
  // Both are divisors or factors later on, so a 0 is replaced before use.
  if (g.ExchRate == 0) g.ExchRate = 1;
  if (g.IndexStart == 0) g.IndexStart = 5000;
  // No divisor yet means this is the game's first refresh.
  if (g.IndexRatio <= 0) {
    sum = OpenMarket(g, at);
    previous = 0;  // the opening is no move
  }
  g.StockIndex = Div(sum, g.IndexRatio);
  std::string popup;
  if (previous > 0) {
    const double change = JudgeMove(g, previous);
    if (change != 0) popup = AnnounceMove(g, change);
  }
  // Play can carry the members' value far out of the band between two
  // refreshes (a company's price driven to its top): the index is split
  // back into it as often as it takes. Only an index no split brings back
  // is an error.
  if (g.StockIndex > kIndexCeiling || g.StockIndex < kIndexFloor) {
    if (!SplitIntoBand(g, IndexSplits::kTold)) g.ui().MessageBox({"Stock Index error in UpdateAll", g.ProgTitle});
  }
  return popup;
}

// ---- the market prices window ----

struct FigureFormat {
  const char* mask;
  const char* suffix;
  long width;
};

// Keyed by the number of the control that shows the figure; a new figure needs a row here before
// MarketFigureText can format it.
const std::map<int, FigureFormat>& FigureFormats() {
  static const std::map<int, FigureFormat> kFormats = {
      {114, {"* #######,.00", "", 11}}, {152, {"* #######,.00", "%", 7}},
      {157, {"* #######.00", "%", 9}},  {158, {"* #######.00", "%", 7}},
      {153, {"* #########.0", "%", 9}}, {154, {"* #####.00", "", 9}},
      {159, {"* #######,.00", "", 9}},  {161, {"* #####.00", "", 7}},
      {163, {"* #####.00", "", 7}},     {165, {"* #####.00", "", 7}},
  };
  return kFormats;
}

// Commodity prices are never negative; with a game running one of them
// moves a little, chosen by Seed.
void JiggleCommodities(GameState& g) {
  for (float* p : {&g.OilPrice, &g.GoldPrice, &g.SilverPrice, &g.WheatPrice, &g.CornPrice})
    *p = std::fabs(*p);
  if (GameRunning(g)) {
    const double u = g.rng.Rnd();
    // One commodity moves per refresh and remainder 0 moves none. Subtracting half the span
    // centres the step: gold shifts by -2 to +2, corn by -0.35 to +0.35.
    switch (g.Seed % 6) {
      case 1: g.OilPrice += static_cast<float>(0.01 * u - 0.005); break;
      case 2: g.GoldPrice += static_cast<float>(4 * u - 2); break;
      case 3:
        if (g.SilverPrice > 5 + g.GoldDrift / 100.0) g.SilverPrice += static_cast<float>(0.8 * u - 0.4);
        break;
      case 4: g.WheatPrice += static_cast<float>(0.2 * u - (g.SingleScreen == 1 ? 0.01 : 0.1)); break;
      case 5: g.CornPrice += static_cast<float>(0.7 * u - 0.35); break;
      default: break;
    }
  }
  // The window shows oil times 100, so this floor appears there as 10.00.
  if (g.OilPrice < 0.1f) g.OilPrice = 0.1f;
}

// The market figures stand on the market prices window, or on the desk
// window in the single-screen edition.
platform::FormHandle MarketFiguresForm(GameState& g) {
  return g.SingleScreen == 1 ? g.hForm1 : g.ui().FindForm("FORM28");
}

void ShowMarketFigures(GameState& g, std::string& popup) {
  auto& ui = g.ui();
  const platform::FormHandle f = MarketFiguresForm(g);
  ShowIndexFigure(g);
  if (!popup.empty()) ShowMesg(g, popup);
  ui.SetText(f, 152, MarketFigureText(152, g.PrimeRate));
  // Rounds the stored rate and not only the display, so later headline tests work with tenths as
  // well.
  g.GDPRate = static_cast<float>(std::round(g.GDPRate * 10.0) / 10.0);
  ui.SetText(f, 153, MarketFigureText(153, g.GDPRate));
  // Must precede the table below, which copies the prices as they stand.
  JiggleCommodities(g);
  const std::pair<int, double> figures[] = {
      {154, 100.0 * g.OilPrice}, {159, g.GoldPrice},     {161, g.SilverPrice},
      {163, g.WheatPrice},       {165, g.CornPrice},     {157, g.LongBondYield},
      {158, g.ShortBondYield}};
  for (const auto& [id, value] : figures) ui.SetText(f, id, MarketFigureText(id, value));
}

void RecordMarketHistories(GameState& g) {
  ShowCommodPrices(g);
  for (int32_t n = 1; n <= kMaxPlayers; ++n) ChartsInsert(g, n);
  for (int32_t n = kFirstSeries; n <= kLastSeries; ++n) ChartsInsert(g, n);
}

void RefreshAll(GameState& g, int32_t& at) {
  // The selection is settled first, since the lines after it show figures for whatever company is
  // selected.
  FallBackFromGone(g);
  if (g.Selected >= kFirstCorp) CheckActingCompany(g);
  ShowStockLine(g);
  ShowAccountFigures(g);
  std::string popup;
  if (GameRunning(g)) popup = MoveMarket(g, at);
  // The walk is over, so an error from here on is no longer blamed on an entity.
  at = 0;
  // Checked in every refresh, with or without a running game, and before the index is displayed.
  if (g.StockIndex >= 90000 || g.StockIndex <= 1010) SplitIndex(g);
  ShowMarketFigures(g, popup);
  if (GameRunning(g)) RecordMarketHistories(g);
  DeskCall(g, g.desk.ShowController);
  DeskCall(g, g.desk.UpdateLC);
  DeskCall(g, g.desk.EnableDeskControls);
}

void SetControls(GameState& g, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) g.ui().Enable(g.hForm1, id, enabled);
}

}  // namespace

double IndexSum(const GameState& g) {
  double sum = 0;
  // Applies the same membership test as OpenMarket; if the two differed, the sum would no longer
  // fit the divisor.
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (IndexMember(g, n)) sum += g.MktValue(n);
  return sum;
}

void ShowAccountFigures(GameState& g) {
  // The net worth line is drawn here only when no desk hook has done the work.
  if (!DeskCall(g, g.desk.DeskFigures)) ShowNetWorth(g);
  ShowTransactionsLeft(g);
}

void ShowQuotedRating(GameState& g, int32_t rated) {
  // A rating worked out for some other company must not overwrite the selected one's line.
  if (rated != g.Selected || rated < kFirstCorp || g.desk.DeskFigures != nullptr) return;
  SetMain(g, kPriceLabel, g.RatingLine);
}

void ShowIndexFigure(GameState& g) {
  const platform::FormHandle f = MarketFiguresForm(g);
  const std::string index = MarketFigureText(114, g.StockIndex);
  // Writes only when the text differs, which spares the control a needless redraw.
  if (g.ui().GetText(f, 114) != index) g.ui().SetText(f, 114, index);
}

void ShowTransactionsLeft(GameState& g) {
  // Trades beyond the allowance show as 0 and not as a negative number.
  const int32_t left = std::max(0, kTradesPerTurn - g.TurnTrades);
  SetMain(g, kTransactionsLabel, "Transactions Remaining:  " + text::NumberText(left));
}

std::string MarketFigureText(int id, double value) {
  const FigureFormat& f = FigureFormats().at(id);
  // Keeps the last characters up to the control's width, suffix included, so the figures stay
  // right-aligned. The lookup throws for a number without a row.
  return text::Right(text::Using(f.mask, value) + f.suffix, f.width);
}

void UpdateAll(GameState& g) {
  // Lives outside the trapped work, so its last value can still be read after a failure.
  int32_t at = 0;  // the entity being processed, for the error report
  Trap(g, "UpdateAll", [&] { RefreshAll(g, at); }, {}, [&at] { return at; });
}

void EnableMainControls(GameState& g) {
  if (DeskCall(g, g.desk.EnableDeskControls)) return;
  if (g.GameLoaded == 0) return;
  SetControls(g,
              {kTickerButton, kGoButton, kSymbolBox, kStockChartButton, kMyChartButton,
               kChangeButton, kSelectLastButton, kNetWorthFigure, kCorpInfoButton,
               kMiscMenuButton, kMyFinInfoButton, kResearchMenuButton, kTradeMenuButton},
              true);
  // The order matters from here: everything is enabled first, then the later lines take controls
  // away again for a finished game or a computer player's turn.
  SetControls(g, {kEndTurnButton}, g.GameOverFlag == 0);
  if (g.NoGame == "Y" || g.ModeWord == "AUTO") SetControls(g, {kEndTurnButton, kTickerButton}, false);
  if (g.ModeWord != "AUTO") return;
  // The symbol box and net worth figure aren't in the list and stay enabled during a computer
  // player's move.
  for (int id : kComputerTurnLocks) g.ui().Enable(g.hForm1, id, false);
}

// Unlike enabling, this works without a loaded game.
void DisableMainControls(GameState& g) {
  if (DeskCall(g, g.desk.DisableDeskControls)) return;
  SetControls(g,
              {kTickerButton, kGoButton, kSymbolBox, kStockChartButton, kMyChartButton,
               kChangeButton, kSelectLastButton, kEndTurnButton, kNetWorthFigure,
               kCorpInfoButton, kMiscMenuButton, kMyFinInfoButton, kResearchMenuButton,
               kTradeMenuButton},
              false);
}

}  // namespace tess
