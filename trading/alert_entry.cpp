// The alert entry loop: the type from the dialog, the level from an input
// box, a confirmation, and the record stored in the lowest free slot.
#include <optional>
#include <string>

#include "core/entity_ranges.h"
#include "market/control.h"
#include "market/stock_price.h"
#include "platform/ui.h"
#include "shell/play/selection.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alert_list.h"
#include "trading/alerts.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

const std::string kLasts =
    "This alert setting will remain in effect for approximately one year from today's game date, ";

// The direction of a level against the current value, "" when equal.
std::string Direction(double level, double now) {
  if (level > now) return "UP";
  if (level < now) return "DN";
  return "";
}

// Expects UP or DN: an empty direction would read as below, so the callers turn equal values away
// first.
std::string Word(const std::string& dir) { return dir == "UP" ? " above" : " below"; }

AlertRecord NewAlert(GameState& g, int32_t code, const std::string& dir, double target) {
  // The record is dated to the present quarter of next year, in line with the year that kLasts
  // announces, and COCNT goes in as its tick.
  return {code, g.PLAYER, dir, target, g.Quarter, g.Year + 1, g.COCNT};
}

// The limit of 100 is written out in the text and does not follow kAlertSlots, so the two have to
// be changed together.
void LimitReached(GameState& g) {
  AskBox(g,
         "Price Alerts Limit Reached (100 Alerts):" + kAlertBreak +
             "All (human) players in the game may set up a total of 100 stock, commodity and other price "
             "alerts. " +
             "That limit has been reached. (You will need to wait until some alerts have expired.)",
         "Maximum Number of Alerts Set", platform::Buttons::kOk, platform::Icon::kStop);
}

// The company a stock alert is for: the selected company, else the last
// one, else one the player picks now; 0 when none.
int32_t AlertCompany(GameState& g) {
  if (g.Selected > 10) return g.Selected;
  if (g.LastCorp > 10) return g.LastCorp;
  Notice(g, "No company has been chosen as the Selected Entity. Please pick a company as Selected Entity, "
            "on whose stock you wish to receive a price alert");
  ChangeSelectedCompany(g, 3);
  // The picker's choice is read back from Selected; if that is still no company, the 0 makes
  // EntryLoop stop.
  return IsCorp(g.Selected) ? g.Selected : 0;
}

// Asks for the level of a stock alert on E until it differs from the price;
// false when the player gives none.
bool SetStockAlert(GameState& g, int32_t E) {
  // CorpControl has to run for this company first, since PublicPct is read from the shared game
  // state straight after it. In the same way StockPrice leaves its result in PriceText.
  CorpControl(g, E);
  if (g.PublicPct == 0) {
    Notice(g, g.CorpName(E) + "'s stock is not publicly traded. Since you cannot buy or sell the stock, " +
                  "price alerts are not enabled for this non-traded stock");
    return false;
  }
  g.PriceMode = 0;
  StockPrice(g, E);
  const std::string price = g.PriceText;
  const std::string prompt = "Enter a price for the stock of " + g.CorpName(E) + " at which you wish to receive a " +
                             "price alert, which must be above or below the current price, which is: " + price +
                             " per share.";
  const std::string takes =
      "Please enter a price per share above 0, and above or below " + price + "; Cancel sets no alert.";
  for (;;) {
    const std::optional<double> typed = AskTypedNumber(g, prompt, "Set a Stock Price Alert for " + g.Sym(E), "", takes);
    if (!typed) return false;
    const double v = *typed;
    if (v <= 0) {
      Notice(g, takes);
      continue;
    }
    // Both sides are compared as the player sees them: against a price shown as 10.00, an entry of
    // 10.001 becomes 10.00, counts as equal and is asked for again.
    const std::string t = Num("* ###.00", v);
    const std::string dir = Direction(text::Val(t), text::Val(price));
    if (dir.empty()) {
      Notice(g, "Input error: Price you set must be above or below the current price");
      continue;
    }
    AskBox(g,
           "CONFIRMATION OF PRICE ALERT FOR STOCK OF " + g.CorpName(E) + ":" + kAlertBreak +
               "You will receive a notification message (once) if the price of " + g.CorpName(E) + " (" +
               g.Sym(E) + ") " + "goes" + Word(dir) + " " + t + g.CurrencyUnit + " per share." + kAlertBreak +
               kLasts + "or until you " +
               "receive an alert that the price target has been reached, whichever occurs earlier.",
           "Price Alert Set for " + g.CorpName(E), platform::Buttons::kOk, platform::Icon::kInformation);
    // A stock alert stores the company number as its code and the value of the whole company as
    // its target, because AlertReached compares it with MktValue: 12 a share on 1,000 shares is
    // stored as 12,000.
    StoreAlert(g, NewAlert(g, E, dir, v * g.Shares(E)));
    return true;
  }
}

// The question of an alert of code 3000 + k, at the current value `now`.
std::string OtherPrompt(GameState& g, int32_t k, const AlertType& t, const std::string& now) {
  std::string prompt = "Enter a spot price for " + std::string(t.name) + " at which you wish to receive a " +
                       "price alert, which must be above or below the current price, which is: " + now + ".";
  // The order of the replacements matters: the longer phrases go first, since the last one turns
  // the remaining "price" into "rate" and would leave no "spot price" to find. Prime Rate thus
  // gets "an interest rate", "rate alert" and "current rate".
  if (k >= 10 && k <= 12) prompt = text::Replace(prompt, "a spot price", "an interest rate");
  if (k == 13) prompt = text::Replace(prompt, "spot price", "growth rate %");
  if (k > 9) prompt = text::Replace(prompt, "price", "rate");
  if (g.CurrencyCode != "USA" && k < 9)
    prompt += " (All commodity and crypto prices in Tessarine are in U.S. dollars.)";
  return prompt;
}

void ConfirmOther(GameState& g, int32_t k, const AlertType& t, const std::string& dir, const std::string& level) {
  const std::string name = t.name;
  std::string text = "CONFIRMATION OF PRICE ALERT FOR " + text::UCase(name) + ":" + kAlertBreak +
                     "You will receive a notification message (once) if the ";
  if (k < 10) {
    text += "price of " + name + " goes" + Word(dir) + " U.S. $" + level + "." + kAlertBreak;
  } else {
    text += name + " goes" + Word(dir) + " " + level + "%." + kAlertBreak;
    // Only the upper-case word is replaced, so the heading reads RATE CHANGE ALERT.
    text = text::Replace(text, "PRICE", "RATE CHANGE");
  }
  text += kLasts + "or until you receive an alert that the target you set has been reached, whichever occurs earlier.";
  std::string caption = "Price Alert Set for " + name;
  if (k >= 10) caption = text::Replace(caption, "Price", "Rate");
  AskBox(g, text, caption, platform::Buttons::kOk, platform::Icon::kInformation);
}

// The entry loop itself; ends when the player cancels or gives no level.
void EntryLoop(GameState& g) {
  ExpireAlerts(g);
  for (;;) {
    AlertTypeDialog(g);
    const int32_t code = text::CInt(g.PassVal1);
    // PassVal1 is shared with other screens, so the code is taken out and cleared before anything
    // else runs.
    g.PassVal1 = 0;
    if (code == 0) return;
    CheckAlerts(g, 0);
    // Tested before the player is asked for a level, as StoreAlert drops a record silently when no
    // slot is free.
    if (FreeAlertSlot(g) == 0) return LimitReached(g);
    if (code < kFirstCorp || code > kGdpAlert || (code > kMaxEntity && code < kStockAlertChoice)) return;
    if (code >= kFirstOtherAlert) {
      // SetOtherAlert returns nothing, so the type dialog opens again whether or not a level was
      // given; a stock alert that is given up ends the loop instead.
      SetOtherAlert(g, code);
      continue;
    }
    const int32_t company = AlertCompany(g);
    if (company == 0 || !SetStockAlert(g, company)) return;
  }
}

}  // namespace

void SetPriceAlert(GameState& g) {
  Trap(g, "SetPriceAlert", [&] { EntryLoop(g); });
}

void SetOtherAlert(GameState& g, int32_t code) {
  Trap(g, "SetOtherAlert", [&] {
    // Here k numbers the kinds as the dialog does: 2 to 9 are prices, 10 to 12 interest rates and
    // 13 GDP growth, and from 10 on the values carry a percent sign.
    const int32_t k = code - 3000;
    const AlertType& t = OtherAlertType(code);
    const std::string percent = k > 9 ? "%" : "";
    // The value is read once, so the prompt, the hints and the comparison use the same figure
    // however often the player retries.
    const std::string now = Num("* ###.00", AlertValue(g, code, false)) + percent;
    const std::string takes = "Please enter " + std::string(k > 9 ? "a rate" : "a price") +
                              (code == kGdpAlert ? "" : " above 0, and") + " above or below " + now +
                              "; Cancel sets no alert.";
    for (;;) {
      const std::optional<double> typed =
          AskTypedNumber(g, OtherPrompt(g, k, t, now), "Set a Price Alert for " + std::string(t.name), "", takes);
      if (!typed) return;
      const double v = *typed;
      // GDP growth can be zero or negative, so that code alone accepts such a level.
      if (v <= 0 && code != kGdpAlert) {
        Notice(g, takes);
        continue;
      }
      const std::string level = Num("* ###.00", v);
      const std::string dir = Direction(text::Val(level), text::Val(now));
      if (dir.empty()) {
        const std::string error = "Input error: The price you set must be above or below the current price";
        Notice(g, k > 9 ? text::Replace(error, "price", "rate") : error);
        continue;
      }
      ConfirmOther(g, k, t, dir, level);
      // The target is the number as typed, not its rounded text, in the unit that AlertValue
      // returns.
      StoreAlert(g, NewAlert(g, code, dir, v));
      return;
    }
  });
}

}  // namespace tess
