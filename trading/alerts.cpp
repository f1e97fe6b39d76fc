// The alert list's upkeep: the check every 21 ticks with its notices, the
// expiry after a year, and the rewrites of stored targets.
#include "trading/alerts.h"

#include <cctype>
#include <string>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/alert_list.h"
#include "trading/commodity_prices.h"
#include "trading/desk_text.h"
#include "trading/watch_list.h"

namespace tess {
namespace {

// Keeps the stored alerts up to date by parsing each ledger entry into an AlertRecord, acting on
// it, and either clearing the entry or writing it back. CheckAlerts passes entries to CheckEntry,
// which removes dead ones and tells the player at the screen of reached levels; ExpireAlerts
// clears an entry first and then reports it through TellExpired, which may start a CheckAlerts
// pass for that company. Clearing leaves a gap instead of shifting entries, so a pass can go on by
// index, and PakArray runs only after a full check or an expiry pass.
bool ActiveCompany(GameState& g, int32_t code) { return IsCorp(code) && g.ST(code) == 1; }

// "COMMODITY" -> "Commodity", "INTEREST RATE" -> "Interest Rate".
std::string MixedCase(const std::string& s) {
  // Lowering the whole text first means that only a first letter or one after a space ends up as a
  // capital. The unsigned char cast is needed because toupper is undefined for negative char
  // values.
  std::string out = text::LCase(s);
  for (std::size_t i = 0; i < out.size(); ++i)
    if (i == 0 || out[i - 1] == ' ') out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
  return out;
}

void InfoBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, platform::Buttons::kOk, platform::Icon::kInformation);
}

std::string Heading(GameState& g) { return "TRADING ALERT FOR: " + g.CurPlayerName + kAlertBreak; }

// Every direction other than "UP" reads as a fall.
std::string Movement(const AlertRecord& a) { return a.dir == "UP" ? "reached or exceeded" : "fallen to or below"; }

void StockNotice(GameState& g, const AlertRecord& a) {
  const int32_t c = a.code;
  // Both prices below divide by the share count, so zero must leave here. CheckEntry still removes
  // the alert afterwards.
  if (g.Shares(c) <= 0) return;
  // The stored target is a value for the whole company, so dividing by the shares gives the price:
  // a target of 5000 with 100 shares shows as 50.00.
  const std::string target = Num("* ###,.00", a.target / g.Shares(c));
  const std::string now = Num("* ###,.00", g.MktValue(c) / g.Shares(c));
  // When the company is the one selected, its rating line on the main window is renewed before the
  // box opens.
  if (g.Selected == c) {
    StockRatingLine(g, c);
    g.ui().SetText(g.hForm1, kPriceLabel, g.RatingLine);
  }
  RefreshWatchList(g, c - 1, c + 1);
  InfoBox(g,
          Heading(g) + "STOCK:  " + g.CorpName(c) + " (" + g.Sym(c) + ")" + kAlertBreak +
              "The value of the above stock has now " + Movement(a) + " the price at which you " +
              "asked to be notified, of " + target + g.CurrencyUnit + ", and is " + "currently priced at " +
              now + " per share.",
          "Price Alert for " + g.CorpName(c));
}

std::string OtherNoticeCaption(const AlertType& t, int32_t code) {
  // The GDP code 3013 also passes the rate test below, so it has to be tested first. Codes 3010 to
  // 3012 get the rate caption and 3002 to 3009 the price caption.
  if (code == kGdpAlert) return "ALERT RE " + std::string(t.label);
  if (code >= kFirstRateAlert) return "Rate Alert Re: " + MixedCase(t.label);
  return MixedCase(t.kind) + " Price Alert for " + t.label;
}

void OtherNotice(GameState& g, const AlertRecord& a) {
  ShowCommodPrices(g);
  const AlertType& t = OtherAlertType(a.code);
  const std::string kind = t.kind;
  const std::string target = Num("* ###,.00", a.target);
  // Passing true gives the figure as the check compares it, so a GDP notice shows the rounded rate
  // that set it off.
  const std::string now = Num("* ###,.00", AlertValue(g, a.code, true));
  std::string text = Heading(g) + kind + ":  " + t.label + kAlertBreak;
  // Codes below 3010 are quoted in dollars per unit, the others as percentages without a unit.
  if (a.code < kFirstRateAlert) {
    text += "The value of the above " + text::LCase(kind) + " has now " + Movement(a) + " the price at which you " +
            "asked to be notified, of $" + target + ", and is " + "currently priced at $" + now + " per " +
            t.unit + ".";
  } else {
    text += "The above " + text::LCase(kind) + " has now " + Movement(a) + " the level at which you " +
            "asked to be notified, of " + target + "%, and is " + "currently at " + now + "%.";
  }
  InfoBox(g, text, OtherNoticeCaption(t, a.code));
}

// Tells the player at the screen that an alert was reached; a stock that
// has no shares left is passed over in silence.
void ShowAlertNotice(GameState& g, const AlertRecord& a) {
  if (IsCorp(a.code)) {
    StockNotice(g, a);
  } else {
    OtherNotice(g, a);
  }
}

// The result is always true, so CheckEntry can return it directly as "removed". Entry 0 is left
// alone because it counts alerts ever set, not those still open.
bool RemoveAlert(GameState& g, int32_t i) {
  g.Alerts(i).clear();
  return true;
}

// One entry of the check; true when the entry was removed.
bool CheckEntry(GameState& g, int32_t mode, int32_t i) {
  const AlertRecord a = ParseAlert(g.Alerts(i));
  // This comes before the mode test, so even a check for one company clears the alerts on any
  // inactive company, whoever set them and without a notice.
  if (IsCorp(a.code) && !ActiveCompany(g, a.code)) return RemoveAlert(g, i);
  if (mode != 0 && a.code != mode) return false;
  if (a.code < kFirstCorp) return RemoveAlert(g, i);
  // Another player's alert stays stored, even when its level is reached, until a check runs with
  // that player at the screen.
  if (a.player != g.PLAYER || !AlertReached(g, a)) return false;
  ShowAlertNotice(g, a);
  return RemoveAlert(g, i);
}

bool Expired(GameState& g, const AlertRecord& a) {
  return g.Year >= a.year && g.Quarter >= a.quarter && g.COCNT >= a.tick;
}

// What the player at the screen hears of his expired stock alert: the
// reached level's notice when it was reached after all, else the expiry.
void TellExpired(GameState& g, const AlertRecord& a) {
  // ActiveCompany is false for codes that are not companies, so commodity, index, rate and GDP
  // alerts expire without a word.
  if (a.player != g.PLAYER || !ActiveCompany(g, a.code)) return;
  if (AlertReached(g, a)) {
    ShowAlertNotice(g, a);
    // The player's other alerts on the same company are checked at once. The expired one is
    // already cleared, so it cannot be told twice.
    CheckAlerts(g, a.code);
  } else if (g.Shares(a.code) > 0) {
    Notice(g, "The Stock Price Alert you requested on " + g.CorpName(a.code) + ", at the price " + "of $" +
                  Num("* ###.00", a.target / g.Shares(a.code)) + ", has expired after one year");
  }
}

// Rewrites the target of every entry whose code is `code`.
template <typename F>
void RewriteTargets(GameState& g, int32_t code, F new_target) {
  // The pass covers the alerts of all players, since a change in the company's shares affects each
  // stored target.
  for (int32_t i = 1; i <= AlertPassEnd(g); ++i) {
    if (g.Alerts(i).empty()) continue;
    AlertRecord a = ParseAlert(g.Alerts(i));
    if (a.code != code) continue;
    a.target = new_target(a.target);
    g.Alerts(i) = AlertText(a);
  }
}

}  // namespace

void CheckAlerts(GameState& g, int32_t mode) {
  Trap(g, "CheckAlerts", [&] {
    bool removed = false;
    for (int32_t i = 1; i <= AlertPassEnd(g); ++i)
      if (!g.Alerts(i).empty() && CheckEntry(g, mode, i)) removed = true;
    // A check for a single company skips PakArray; when it is called from within ExpireAlerts,
    // that pass runs it once after its own loop.
    if (mode == 0 && removed) PakArray(g);
  });
}

void ExpireAlerts(GameState& g) {
  Trap(g, "ExpireAlerts", [&] {
    bool any = false;
    for (int32_t i = 1; i <= AlertPassEnd(g); ++i) {
      if (g.Alerts(i).empty()) continue;
      const AlertRecord a = ParseAlert(g.Alerts(i));
      if (!Expired(g, a)) continue;
      // The entry must be empty before TellExpired, whose nested CheckAlerts would otherwise find
      // the same alert again. The parsed copy in a still holds what the notice needs.
      g.Alerts(i).clear();
      any = true;
      TellExpired(g, a);
    }
    if (any) PakArray(g);
  });
}

void AdjustAlertsForSplit(GameState& g, int32_t company, long double amount, double percent) {
  // A percent of 0 selects the additive form: a target of 5000 with amount 20000 becomes about
  // 5200. Otherwise the target is scaled: 4000 with percent 25 becomes about 5000.
  RewriteTargets(g, company, [&](double target) {
    if (percent == 0) return static_cast<double>(target + amount * 0.01_sgl);
    return target * (100 + percent) * 0.01_sgl;
  });
}

}  // namespace tess
