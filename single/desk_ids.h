// The ids of the desk window's controls and menu items beyond the ones both
// editions share (shell/main_ids.h): the shared routines write those, the
// desk's own routines these.
#pragma once

#include "shell/main_ids.h"

namespace tess {

enum DeskId : int {
  kMarginFrame = 100,
  kTransactionsFrame = 101,
  kCompanyInfoBtn = 102,
  kResearchFrame = 103,
  kGeneralBtn = 104,
  kBuyStockLabel = 105,
  kSellStockLabel = 106,
  kBondsLabel = 107,
  kFuturesLabel = 108,
  kOptionsLabel = 109,
  kBalanceFrame = 122,
  kIndustryCaption = 121,
  kAccountFrame = 124,
  kMyFuturesLabel = 125,
  kMyBondsLabel = 126,
  kTradingStatusLabel = 127,
  kMyStocksLabel = 128,
  kAccountSummaryLabel = 129,
  kNetWorthChartLabel = 130,
  kCashFlowLabel = 131,
  kMyOptionsLabel = 132,
  kRecallSearchBtn = 133,
  kCompanyEarningsLabel = 134,
  kCommodityFrame = 113,
  kIndexFigure = 114,
  kPrimeFigure = 152,
  kGdpFigure = 153,
  kCrudeFigure = 154,
  kLongBondFigure = 157,
  kShortBondFigure = 158,
  kGoldFigure = 159,
  kSilverFigure = 161,
  kWheatFigure = 163,
  kCornFigure = 165,
  kControllerValue = 181,
  kBuyingPower = 190,
  kCashValue = 208,
  kOtherAssetsValue = 211,
  kTotalAssetsValue = 214,
  kMarginDebtValue = 217,
  kIndustryCombo = 234,
  kRepayLabel = 245,
  kBorrowLabel = 246,
  kWatchFrame = 950,
  kWatchAddDel = 951,
  kWatchSelect = 952,
  kWatchClear = 953,
  kWatchFill = 954,
  kMenuPriceAlert = 674,
  kMenuMultiScreen = 657,
};

}  // namespace tess
