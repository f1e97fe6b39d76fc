// The search screen FORM10: one check box per criterion, a field or a
// "Change" button for each limit, and a count that follows every change.
// Every change goes into the settings at once and the companies are counted
// again (reports/search_engine.cpp).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/industry_codes.h"
#include "engine/tick/active_corps.h"
#include "market/report_text.h"
#include "platform/ui.h"
#include "reports/search.h"
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "shell/typed_number.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;
using platform::Notify;
using S = DbSearchSettings;

// Stands in for the industry name while SearchInd is outside 1..kHoldingIndustry; IndustryLabel
// and SetSearchChecks both use it.
constexpr const char* kNoIndustry = "(Select the Industry To Search)";
// The caption while no premium limit applies. ConvCaption picks it for a limit of 0 or less, and
// as the screen opens with the convertible search off.
constexpr const char* kIgnorePremium = "Convertible Bond Issuers Only: (Ignore Conv. Premium %)";

// ---- Layout ----------------------------------------------------------------

struct Placed {
  // The kind also steers StyleOf, which gives edits and the group frame their special styles.
  ControlKind kind;
  int id;
  // OpeningText falls back on this text. Controls it handles by id ignore the value here, so an
  // empty string in the table does not mean an empty control.
  const char* text;
  int x, y, w, h;
};

// In creation order, which is the tab order. Texts that depend on the
// settings are filled in when the screen is built.
constexpr Placed kLayout[] = {
    {ControlKind::kGroupFrame, kSearchFrame, "Search Parameters:", 11, 2, 309, 269},
    {ControlKind::kLabel, kSearchHint, "Check search parameters that apply, then click on &Display Results", 13, 323,
     304, 10},
    {ControlKind::kCheckBox, kSearchRoeBox, "High Return on Equity (at Least x%):", 27, 12, 176, 12},
    {ControlKind::kEdit, kSearchRoeField, "", 250, 12, 53, 12},
    {ControlKind::kCheckBox, kSearchPeBox, "Low P/E Ratio Stocks  -- P/E Less Than:", 27, 27, 187, 12},
    {ControlKind::kEdit, kSearchPeField, "", 250, 27, 53, 12},
    {ControlKind::kCheckBox, kSearchBookBox, "Stock Price Less Than x % of Net Worth:", 27, 42, 197, 12},
    {ControlKind::kEdit, kSearchBookField, "", 250, 42, 53, 12},
    {ControlKind::kCheckBox, kSearchYieldBox, "Dividend Yield is x % or More:", 27, 57, 155, 12},
    {ControlKind::kEdit, kSearchYieldField, "", 250, 57, 53, 12},
    {ControlKind::kCheckBox, kSearchCapBox, "", 27, 72, 149, 12},
    {ControlKind::kEdit, kSearchCapMinField, "", 189, 72, 53, 12},
    {ControlKind::kEdit, kSearchCapMaxField, "", 250, 72, 53, 12},
    {ControlKind::kCheckBox, kSearchEarnUpBox, "Earnings Up Next Quarter by x % or More:", 27, 87, 200, 12},
    {ControlKind::kEdit, kSearchEarnUpField, "", 250, 87, 53, 12},
    {ControlKind::kCheckBox, kSearchEarnYrsBox, "Earnings Up Last 1, 2, 3 Years:", 27, 102, 152, 15},
    {ControlKind::kButton, kSearchEarnYrsButton, "Change", 189, 102, 53, 12},
    {ControlKind::kEdit, kSearchEarnYrsField, "", 250, 102, 53, 12},
    {ControlKind::kCheckBox, kSearchMgmtBox, "Management Rated at Least:", 27, 117, 136, 12},
    {ControlKind::kButton, kSearchMgmtButton, "Change", 189, 117, 53, 12},
    {ControlKind::kEdit, kSearchMgmtField, "", 250, 117, 53, 12},
    {ControlKind::kCheckBox, kSearchCredBox, "Credit Rating is at Least:", 27, 132, 123, 12},
    {ControlKind::kButton, kSearchCredButton, "Change", 189, 132, 53, 12},
    {ControlKind::kEdit, kSearchCredField, "", 250, 132, 53, 12},
    {ControlKind::kCheckBox, kSearchAnalystBox, "Analyst Rating is:", 27, 147, 91, 12},
    {ControlKind::kButton, kSearchAnalystButton, "Change", 189, 147, 53, 12},
    {ControlKind::kEdit, kSearchAnalystField, "", 250, 147, 53, 12},
    {ControlKind::kCheckBox, kSearchNoFinBox, "Exclude Banks, Insurance and Holding Companies", 27, 162, 282, 12},
    {ControlKind::kCheckBox, kSearchBondsBox, "Has Bonds Issued/Publicly Traded (for bond research)", 27, 177, 282,
     12},
    {ControlKind::kCheckBox, kSearchConvBox, "", 27, 192, 282, 12},
    {ControlKind::kCheckBox, kSearchDemandBox, "Industry Supply/Demand Improving (N/A to Financial Cos.)", 27, 207,
     282, 12},
    {ControlKind::kCheckBox, kSearchIndustryBox, "", 27, 222, 282, 12},
    {ControlKind::kCheckBox, kSearchCashFlowBox, "Has Positive Cash Flow", 27, 237, 125, 12},
    {ControlKind::kCheckBox, kSearchPreDebtBox, "...Or Before Debt Payment", 165, 237, 140, 12},
    {ControlKind::kCheckBox, kSearchShortBox, "Find Short Sale Candidates", 27, 252, 125, 12},
    {ControlKind::kCheckBox, kSearchNoBankruptBox, "...But Exclude Bankrupts", 165, 252, 140, 12},
    {ControlKind::kLabel, kSearchCountLabel, "Number of Companies Meeting Search Criteria:", 21, 277, 245, 13},
    {ControlKind::kEdit, kSearchCountField, "0", 279, 277, 32, 13},
    {ControlKind::kButton, kSearchDisplayButton, "&Display Results", 21, 296, 83, 17},
    {ControlKind::kButton, kSearchClearButton, "&Clear Checkboxes", 117, 296, 85, 17},
    {ControlKind::kButton, kSearchHelpButton, "&Help - F1", 207, 296, 45, 17},
    {ControlKind::kButton, kSearchCloseButton, "Cl&ose", 257, 296, 53, 17},
};

// The four fields beside a "Change" button. A press of that button rewrites their text, and
// FieldChanges does not treat an edit in them as a typed limit.
bool IsValueField(int id) {
  return id == kSearchEarnYrsField || id == kSearchMgmtField || id == kSearchCredField || id == kSearchAnalystField;
}

// Derives the style from kind and id, so a new row in kLayout needs no style of its own unless it
// departs from these rules.
platform::ControlStyle StyleOf(const Placed& p) {
  platform::ControlStyle style;
  if (p.kind == ControlKind::kGroupFrame) style.transparent = true;
  if (p.id == kSearchHint || p.id == kSearchCountLabel) style.align = platform::Align::kCentre;
  if (p.id == kSearchCountLabel) style.sunken = true;
  // From here on the rules concern edit fields; labels, buttons and boxes have left with what was
  // set above.
  if (p.kind != ControlKind::kEdit) return style;
  style.sunken = true;
  style.hscroll = p.id != kSearchCapMaxField && p.id != kSearchCountField;
  // The count is output and three of the value fields change through their buttons, so typing is
  // barred there. The credit field is the exception and stays editable.
  style.read_only = p.id == kSearchCountField || (IsValueField(p.id) && p.id != kSearchCredField);
  if (p.id == kSearchCountField) style.align = platform::Align::kCentre;
  return style;
}

// The industry as the screen's check box names it: a single "&" would mark
// a shortcut key, so " & " is doubled.
std::string IndustryLabel(GameState& g, int32_t ind) {
  // Zero, the value for no industry chosen, falls outside the range and gets the prompt instead of
  // a lookup in IndName.
  if (ind < 1 || ind > kHoldingIndustry) return kNoIndustry;
  // "Oil & Gas" would become "Oil && Gas", which the check box draws with one "&". The doubled
  // form is for captions and goes into SearchIndText as it is.
  return text::Replace(g.IndName(ind), " & ", " && ");
}

std::string Whole(int32_t v) { return std::to_string(v); }

// Words the convertible box from the stored limit. With after_question set the limit is shown
// whatever ConvOn holds; otherwise the box must also be on. A limit of 25 gives "... < 25%)".
std::string ConvCaption(const S& s, bool after_question) {
  if (s.ConvPremMax <= 0 || (!after_question && s.ConvOn == 0)) return kIgnorePremium;
  const std::string limit = Whole(s.ConvPremMax) + "%)";
  return after_question ? "Show Convertible Bonds (Only If Conv. Premium < " + limit
                        : "Show Convertible Bonds Only: (If Conv. Premium < " + limit;
}

// What a control shows as the screen opens; the first opening of the run
// shows the starting limits, later ones the stored ones.
std::string OpeningText(GameState& g, const Placed& p, bool first) {
  // The capital limits, ratings and percentages come from the settings on later openings, so a
  // limit survives closing the screen even while its criterion is off.
  const S& s = g.SearchSettings;
  switch (p.id) {
    case kSearchCapBox: return "Min/Max Market Cap (" + g.UnitLetter + "illions):";
    case kSearchConvBox: return ConvCaption(s, false);
    case kSearchIndustryBox: return "Search One Industry: " + s.SearchIndText;
    // The literals for the first opening must agree with what ApplyFirstDefaults stores, such as
    // "95%" here and BookPct 95 there, because the controls are filled before those defaults are
    // set.
    case kSearchRoeField: return first ? "20%" : Whole(s.RoeMin) + "%";
    case kSearchPeField: return first ? "10" : Whole(s.PeMax);
    case kSearchBookField: return first ? "95%" : Whole(s.BookPct) + "%";
    case kSearchYieldField: return first ? "5%" : Whole(s.YieldMin) + "%";
    case kSearchCapMinField: return first ? "200" : Whole(s.CapMin);
    case kSearchCapMaxField: return first ? "1000" : Whole(s.CapMax);
    case kSearchEarnUpField: return first ? "10%" : Whole(s.EarnUpPct) + "%";
    case kSearchEarnYrsField: return first ? "1" : Whole(s.EarnYrs);
    case kSearchMgmtField: return first ? "Good" : s.MgmtText;
    case kSearchCredField: return first ? "BBB" : s.CredText;
    case kSearchAnalystField: return first ? "Buy" : s.AnalystText;
    default: return p.text;
  }
}

// An entry outside the font table falls back to the system font, so the index is tested before the
// table is read.
platform::StockFont Font(GameState& g, int entry) {
  return g.FontTable.InRange(entry) ? g.FontTable(entry) : platform::StockFont::kSystem;
}

// Creates the controls in table order and then sets the colours, which need the controls to exist.
// The form has no callback yet, so filling the fields cannot switch criteria on.
void AddControls(GameState& g, FormHandle f, bool first) {
  platform::Ui& ui = g.ui();
  for (const Placed& p : kLayout) {
    ui.AddControl(f, ControlSpec{p.kind, p.id, OpeningText(g, p, first), p.x, p.y, p.w, p.h, StyleOf(p)});
    ui.SetFont(f, p.id, Font(g, p.id == kSearchCountLabel ? 5 : 0));
  }
  ui.SetColours(f, kSearchCountLabel, 15, 0);
  // Gives the button-driven fields a colour pair of their own, which sets them apart from the
  // fields that take typed limits.
  for (int id : {kSearchEarnYrsField, kSearchMgmtField, kSearchCredField, kSearchAnalystField})
    ui.SetColours(f, id, 0, 23);
  ui.SetColours(f, kSearchCountField, 0, 11);
}

// Runs once, on the first opening, and SearchReady then marks the settings as filled. Each code
// must match its text in the grade tables: CredMin 7 is "BBB" and AnalystCode 2 is "Buy". The
// analyst criterion starts switched on.
void ApplyFirstDefaults(S& s) {
  s.SearchReady = 1;
  s.AnalystOn = 1;
  s.AnalystCode = 2;
  s.PeMax = 10;
  s.BookPct = 95;
  s.RoeMin = 20;
  s.EarnUpPct = 10;
  s.YieldMin = 5;
  s.EarnYrs = 1;
  s.CredMin = 7;
  s.MgmtText = "Good";
  s.CredText = "BBB";
  s.AnalystText = "Buy";
}

// ---- Handlers --------------------------------------------------------------

void Recount(GameState& g) {
  // The boxes are brought into line with the flags first, because a handler may have cleared other
  // criteria than the one clicked.
  SetSearchChecks(g);
  // SearchDisplay takes the mode by reference and may change it, so it needs a variable; 1 asks
  // for a count without a list.
  int32_t mode = 1;
  SearchDisplay(g, mode);
}


// The bankrupt exclusion is a sub-option of the short-sale search, so the two go off together.
void ShortFlagsOff(S& s) { s.ShortOn = s.NoBankruptOn = 0; }

// Flips a flag; true when it turned on.
bool Toggle(int32_t& flag) {
  // Any nonzero flag counts as on and becomes 0, so the result is always 0 or 1.
  flag = flag == 0 ? 1 : 0;
  return flag == 1;
}

// Pairs a control with the settings member it drives, as a pointer to member, so one table serves
// lookup, clearing and display.
struct BoxFlag {
  int id;
  int32_t S::*flag;
};

// The criteria whose box or field turns the short-sale search off.
constexpr BoxFlag kCriterionBoxes[] = {
    {kSearchRoeBox, &S::RoeOn},         {kSearchPeBox, &S::PeOn},       {kSearchBookBox, &S::BookOn},
    {kSearchYieldBox, &S::YieldOn},     {kSearchEarnUpBox, &S::EarnUpOn}, {kSearchEarnYrsBox, &S::EarnYrsOn},
    {kSearchMgmtBox, &S::MgmtOn},       {kSearchCredBox, &S::CredOn},   {kSearchAnalystBox, &S::AnalystOn},
    {kSearchDemandBox, &S::DemandOn}};
// Typing in one of these fields sets the same flag as its check box. The market cap fields are
// left out because FieldChanges handles them without ending the short-sale search.
constexpr BoxFlag kCriterionFields[] = {{kSearchRoeField, &S::RoeOn},
                                        {kSearchPeField, &S::PeOn},
                                        {kSearchBookField, &S::BookOn},
                                        {kSearchYieldField, &S::YieldOn},
                                        {kSearchEarnUpField, &S::EarnUpOn}};

// Every box with the flag it shows, but the industry's.
constexpr BoxFlag kBoxes[] = {
    {kSearchRoeBox, &S::RoeOn},          {kSearchPeBox, &S::PeOn},
    {kSearchBookBox, &S::BookOn},        {kSearchYieldBox, &S::YieldOn},
    {kSearchEarnUpBox, &S::EarnUpOn},    {kSearchEarnYrsBox, &S::EarnYrsOn},
    {kSearchCapBox, &S::CapOn},          {kSearchMgmtBox, &S::MgmtOn},
    {kSearchCredBox, &S::CredOn},        {kSearchAnalystBox, &S::AnalystOn},
    {kSearchDemandBox, &S::DemandOn},    {kSearchNoFinBox, &S::NoFinOn},
    {kSearchBondsBox, &S::BondsOn},      {kSearchConvBox, &S::ConvOn},
    {kSearchCashFlowBox, &S::CashFlowOn}, {kSearchPreDebtBox, &S::PreDebtOn},
    {kSearchShortBox, &S::ShortOn},      {kSearchNoBankruptBox, &S::NoBankruptOn}};

// Returns a pointer into the settings themselves, so writing through it changes the flag. Null
// means the id is not in the table, which callers use as their test for going on to other cases.
template <size_t N>
int32_t* FlagOf(S& s, const BoxFlag (&table)[N], int id) {
  for (const BoxFlag& b : table)
    if (b.id == id) return &(s.*b.flag);
  return nullptr;
}

// A grade of a "Change" button's cycle with its code.
struct Grade {
  // The text is both what the field shows and the key by which NextGrade finds its place in the
  // cycle.
  const char* text;
  int32_t code;
};

// Listed from worst to best, so each press asks for a stricter rating until it wraps. The codes
// are not positions: "D" is 0 and "C" is 2, with no grade for 1.
constexpr Grade kCredGrades[] = {{"D", 0}, {"C", 2},   {"CC", 3}, {"CCC", 4}, {"B", 5},
                                 {"BB", 6}, {"BBB", 7}, {"A", 8},  {"AA", 9},  {"AAA", 10}};
// Here the code rises as the rating worsens, the reverse of the credit grades.
constexpr Grade kAnalystGrades[] = {{"Strong Buy", 1}, {"Buy", 2}, {"Hold", 3}, {"Sell", 4}, {"Strong Sell", 5}};

// Moves the text to the next grade of the cycle; a text outside the cycle
// stays as it is.
template <size_t N>
void NextGrade(std::string& text, int32_t& code, const Grade (&grades)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (text != grades[i].text) continue;
    // The remainder wraps the last grade to the first: for "AAA", i is 9 of 10, (9 + 1) % 10 is 0,
    // and the text becomes "D" with code 0.
    const Grade& next = grades[(i + 1) % N];
    text = next.text;
    code = next.code;
    return;
  }
}

// Moves one limit a step on, shows it, switches its criterion on and ends a short-sale search. The
// caller must pass one of the four "Change" buttons, since the last branch takes any other id as
// the analyst button.
void ChangeButton(GameState& g, FormHandle f, int id) {
  S& s = g.SearchSettings;
  platform::Ui& ui = g.ui();
  if (id == kSearchEarnYrsButton) {
    // Cycles 1, 2, 3, 1; a stored value outside 1 to 3 restarts at 1.
    s.EarnYrs = s.EarnYrs >= 1 && s.EarnYrs < 3 ? s.EarnYrs + 1 : 1;
    ui.SetText(f, kSearchEarnYrsField, Whole(s.EarnYrs));
    s.EarnYrsOn = 1;
  } else if (id == kSearchMgmtButton) {
    // The management grade is kept as text alone, without a code. Any text but "Good" or
    // "Average", an empty one included, leads to "Good".
    s.MgmtText = s.MgmtText == "Good" ? "Average" : s.MgmtText == "Average" ? "Poor" : "Good";
    ui.SetText(f, kSearchMgmtField, s.MgmtText);
    s.MgmtOn = 1;
  } else if (id == kSearchCredButton) {
    // An empty text would match no grade and the button would do nothing. Starting from "BBB", the
    // press moves on to "A" with code 8.
    if (s.CredText.empty()) s.CredText = "BBB";
    NextGrade(s.CredText, s.CredMin, kCredGrades);
    ui.SetText(f, kSearchCredField, s.CredText);
    s.CredOn = 1;
  } else {
    // With no text or no code the cycle starts at "Strong Buy", so the step below lands on "Buy"
    // with code 2 and the two agree again.
    if (s.AnalystText.empty() || s.AnalystCode == 0) s.AnalystText = "Strong Buy";
    NextGrade(s.AnalystText, s.AnalystCode, kAnalystGrades);
    ui.SetText(f, kSearchAnalystField, s.AnalystText);
    s.AnalystOn = 1;
  }
  ShortFlagsOff(s);
}

std::string PremiumQuestion(const S& s) {
  std::string q = "The current search setting for convertible bonds is to ";
  if (s.ConvPremMax < 1) {
    q += "ignore a bond's conversion value. You can change this setting to exclude from the search results "
         "any convertible bond that trades at a price that is far above its conversion value (if it "
         "were to be converted into the underlying shares of stock).";
  } else {
    // The literal ends without a space, so the one before the number has to come from text::Str;
    // Whole would run the two together.
    q += "exclude any convertible bond that is trading for a price more than" + text::Str(s.ConvPremMax) +
         "% greater than the value of the underlying shares of stock, if the bond were converted into the stock.";
  }
  q += "\r\rDO YOU WANT TO CHANGE THIS SETTING?";
  if (s.ConvPremMax > 0) q += "\r\r[Enter '0' (zero) if you don't want conversion value to be considered.]";
  return q;
}

// The premium typed, a whole percent held to 10,000; an empty answer or
// Cancel leaves the limit as it was. A negative premium or part of a
// percent is told and asked again. The "%" the box offers may follow the
// number.
void AskPremium(GameState& g, FormHandle f) {
  S& s = g.SearchSettings;
  platform::MessageBoxSpec box{PremiumQuestion(s), "Change Conversion Premium Setting?",
                               platform::Buttons::kYesNo, platform::Icon::kQuestion, 2};
  if (g.ui().MessageBox(box) == platform::Answer::kYes) {
    const std::optional<int64_t> typed = AskWholeNumber(
        g, {"Enter conversion premium %, to exclude from results any bonds trading at a premium greater than that "
            "percentage:",
            "Enter Zero To Ignore Conversion Value", s.ConvPremMax == 0 ? "" : Whole(s.ConvPremMax) + "%", 0,
            static_cast<int64_t>(kMostTyped),
            "Please enter a premium in whole percent, such as 25, or 0 to ignore conversion value."});
    // The cap is applied in 64 bits before narrowing, so a large entry cannot overflow: 25000 is
    // stored as 10000. No value means the limit stays.
    if (typed) s.ConvPremMax = static_cast<int32_t>(std::min<int64_t>(*typed, 10000));
  }
  // Runs after a "No" or Cancel too, because the box has just been switched on and its caption
  // must show the limit in force.
  g.ui().SetText(f, kSearchConvBox, ConvCaption(s, true));
}

// Switching on clears the criteria that conflict; switching off takes the bankrupt exclusion
// along. The market cap, the exclusion of financial companies and the chosen industry stay in
// force. The recount that follows the click updates the boxes.
void ShortSaleBox(GameState& g) {
  S& s = g.SearchSettings;
  if (!Toggle(s.ShortOn)) {
    s.NoBankruptOn = 0;
    return;
  }
  Notice(g, "Clearing any settings that conflict with search for short sale candidates");
  for (const BoxFlag& b : kCriterionBoxes) s.*b.flag = 0;
  s.ConvOn = s.BondsOn = s.CashFlowOn = s.PreDebtOn = 0;
}

void IndustryBox(GameState& g, FormHandle f) {
  S& s = g.SearchSettings;
  // SearchInd serves as both flag and value. A click with an industry set clears it; otherwise
  // kFundIndustry marks for a moment that the picker must run, and GetInd replaces it with the
  // pick or 0.
  s.SearchInd = s.SearchInd == 0 ? kFundIndustry : 0;
  if (s.SearchInd == kFundIndustry) s.SearchInd = GetInd(g);
  s.SearchIndText = IndustryLabel(g, s.SearchInd);
  // The click may have ticked the box although nothing was picked, so the tick is taken back.
  if (s.SearchInd < 1 || s.SearchInd > kHoldingIndustry) g.ui().SetChecked(f, kSearchIndustryBox, false);
  g.ui().SetText(f, kSearchIndustryBox, "Search One Industry: " + s.SearchIndText);
  DeskCall(g, g.desk.ShowSelectedIndustry);
  // OwnWork reports this click as finished, which skips the count in DBSearchProc, so the count is
  // made here.
  Recount(g);
}

// Clears switches, not limits: the stored percentages, grades and market caps stay and appear
// again when the screen is rebuilt. The industry has no entry in kBoxes and is reset separately.
void AllFlagsOff(S& s) {
  for (const BoxFlag& b : kBoxes) s.*b.flag = 0;
  s.SearchInd = 0;
}

void ClearBoxes(GameState& g, FormHandle f) {
  // Refreshes the count of active companies before the notice quotes it.
  CountActiveCorps(g);
  Notice(g, "There are currently" + text::Str(g.ActiveCorps) +
             " active corporations (not all of them publicly-traded).");
  AllFlagsOff(g.SearchSettings);
  SetSearchChecks(g);
  g.ui().SetText(f, kSearchCountField, "0");
  int32_t mode = 1;
  SearchDisplay(g, mode);
  // Built afresh, the screen shows the stored limits and plain captions.
  g.SearchRebuild = 1;
  g.ui().EndForm(f, 0);
}

void SearchHelp(GameState& g) { StartHelpViewer(g, g.PathSpec + "|DB|", true); }

// The buttons that do their own work, without the count that follows the
// other controls. True when `id` was one of them.
bool OwnWork(GameState& g, FormHandle f, int id) {
  S& s = g.SearchSettings;
  // Mode 2 lists the results and is used by the display button alone.
  int32_t mode = 2;
  switch (id) {
    case kSearchDisplayButton: SearchDisplay(g, mode); return true;
    case kSearchClearButton: ClearBoxes(g, f); return true;
    case kSearchHelpButton: SearchHelp(g); return true;
    case kSearchCloseButton: g.ui().EndForm(f, 0); return true;
    case kSearchIndustryBox: IndustryBox(g, f); return true;
    // A sub-option box stays clear while its main box is.
    case kSearchPreDebtBox:
      // With cash flow on, false passes the click to ClickChanges, which flips the flag. Otherwise
      // the tick is undone, the flag stays 0 and nothing is counted.
      if (s.CashFlowOn != 0) return false;
      g.ui().SetChecked(f, id, false);
      return true;
    case kSearchNoBankruptBox:
      if (s.ShortOn != 0) return false;
      g.ui().SetChecked(f, id, false);
      return true;
    default: return false;
  }
}

// Changes the settings for a click; false for a control that does not count.
bool ClickChanges(GameState& g, FormHandle f, int id) {
  S& s = g.SearchSettings;
  // Criteria that conflict with the short-sale search share one rule: switching one on ends that
  // search, switching one off leaves the short flags alone.
  if (int32_t* flag = FlagOf(s, kCriterionBoxes, id)) {
    if (Toggle(*flag)) ShortFlagsOff(s);
    return true;
  }
  switch (id) {
    case kSearchEarnYrsButton:
    case kSearchMgmtButton:
    case kSearchCredButton:
    case kSearchAnalystButton: ChangeButton(g, f, id); return true;
    // The market cap and the financial exclusion can be combined with a short-sale search, so
    // these two leave its flags alone.
    case kSearchCapBox: Toggle(s.CapOn); return true;
    case kSearchNoFinBox: Toggle(s.NoFinOn); return true;
    case kSearchBondsBox:
      // Bond issuers and convertible issuers exclude each other: switching either on clears the
      // other, while switching off restores nothing.
      if (Toggle(s.BondsOn)) {
        s.ConvOn = 0;
        ShortFlagsOff(s);
      }
      return true;
    case kSearchConvBox:
      if (Toggle(s.ConvOn)) {
        s.BondsOn = 0;
        ShortFlagsOff(s);
        // The premium is asked for only as the box goes on; to change it later the player must
        // clear the box and tick it again.
        AskPremium(g, f);
      }
      return true;
    case kSearchCashFlowBox:
      if (Toggle(s.CashFlowOn)) {
        ShortFlagsOff(s);
      } else {
        // The option before debt payment has no meaning without cash flow, so it falls with it.
        s.PreDebtOn = 0;
      }
      return true;
    case kSearchPreDebtBox:
      if (Toggle(s.PreDebtOn)) ShortFlagsOff(s);
      return true;
    case kSearchShortBox: ShortSaleBox(g); return true;
    // Reached only while the short-sale search is on, as OwnWork has already dealt with the other
    // case.
    case kSearchNoBankruptBox: Toggle(s.NoBankruptOn); return true;
    default: return false;
  }
}

// A typed limit turns its criterion on. A text the count itself rewrites
// changes nothing.
bool FieldChanges(GameState& g, int id) {
  S& s = g.SearchSettings;
  // Without this test, a field rewritten during a count would switch its criterion on and start
  // another count from inside the first.
  if (g.SearchCounting != 0) return false;
  if (int32_t* flag = FlagOf(s, kCriterionFields, id)) {
    *flag = 1;
    ShortFlagsOff(s);
    return true;
  }
  // The market cap has two fields and one flag, so either field switches it on. Edits in the count
  // or the button-driven fields end here without effect.
  if (id != kSearchCapMinField && id != kSearchCapMaxField) return false;
  s.CapOn = 1;
  return true;
}

// Routes each event: help opens the viewer, edits go to FieldChanges, and clicks go to OwnWork and
// then ClickChanges. True tells the caller the event was dealt with.
bool DBSearchProc(GameState& g, FormHandle f, const Event& e) {
  if (e.kind == EventKind::kHelp) {
    SearchHelp(g);
    return true;
  }
  if (e.kind != EventKind::kCommand) return false;
  bool changed = false;
  if (e.notify == Notify::kEditChange) {
    changed = FieldChanges(g, e.id);
  } else if (e.notify == Notify::kClicked) {
    // Must come first and return at once: the clear and close buttons end the form, and a recount
    // after that would work on a closed screen.
    if (OwnWork(g, f, e.id)) return true;
    changed = ClickChanges(g, f, e.id);
  }
  // The handlers change settings and leave the count to this one place, so a click that alters
  // several flags is counted once.
  if (changed) Recount(g);
  return changed;
}

void RunSearchScreen(GameState& g, int32_t parent) {
  platform::Ui& ui = g.ui();
  // A search screen still open is ended first, because hForm10 can hold one form and is about to
  // be overwritten.
  if (ui.IsOpen(g.hForm10)) ui.EndForm(g.hForm10, 0);
  g.Form10Open = 0;
  S& s = g.SearchSettings;
  // Read before ApplyFirstDefaults sets SearchReady, and kept so that the controls know which
  // texts to show.
  const bool first = s.SearchReady == 0;
  // Must precede AddControls, which puts this text into the caption of the industry box.
  s.SearchIndText = IndustryLabel(g, s.SearchInd);
  platform::FormSpec spec{"FORM10", "DATABASE SEARCH SCREEN", 0, 0, 330, 346};
  spec.style.minimize_box = true;
  spec.style.centred = true;
  const FormHandle f = ui.NewForm(static_cast<FormHandle>(parent), spec);
  // Stored before the first count, since SetSearchChecks finds the screen through this handle.
  g.hForm10 = f;
  AddControls(g, f, first);
  if (first) ApplyFirstDefaults(s);
  // Set after the controls are filled and the defaults stored, so the events of building the
  // screen do not reach the handlers.
  ui.SetCallback(f, [&g](FormHandle form, const Event& e) { return DBSearchProc(g, form, e); });
  Recount(g);
  g.Form10Open = 1;
  // Holds here until a handler ends the form; the open flag and the handle are then reset so that
  // later code does not take the screen for open.
  ui.ShowModal(f);
  g.Form10Open = 0;
  g.hForm10 = 0;
}

}  // namespace

void SetSearchChecks(GameState& g) {
  S& s = g.SearchSettings;
  platform::Ui& ui = g.ui();
  for (const BoxFlag& b : kBoxes) ui.SetChecked(g.hForm10, b.id, s.*b.flag != 0);
  // The industry box has no flag of its own and is ticked while an industry number is set.
  ui.SetChecked(g.hForm10, kSearchIndustryBox, s.SearchInd > 0);
  // Resets the stored text alone; the caption on the screen changes in IndustryBox or at the next
  // opening.
  if (s.SearchInd == 0) s.SearchIndText = kNoIndustry;
}

int32_t GetInd(GameState& g) {
  std::vector<std::string> names;
  // The tag with the industry number is attached before sorting and moves with its name, so a row
  // still identifies its industry whatever its place in the list.
  for (int32_t k = 1; k <= kHoldingIndustry; ++k) names.push_back(WithLinkTag(text::Space(20) + g.IndName(k), "@I", k));
  // Each row starts with the same 20 spaces, so the order is alphabetical by name.
  std::sort(names.begin(), names.end());
  std::vector<std::string> lines = {"", "", text::Space(20) + "Select Industry in Which To Search", std::string(70, '-')};
  lines.insert(lines.end(), names.begin(), names.end());
  lines.insert(lines.end(), {"", "", "@END"});
  constexpr long kCopied = 90;
  // ReportLines counts from 1 and the vector from 0. With 70 industries there are 4 + 70 + 3 = 77
  // lines, and the other 13 are blanked so that no text of an earlier report remains.
  for (long i = 1; i <= kCopied; ++i) g.ReportLines(i) = i <= static_cast<long>(lines.size()) ? lines[i - 1] : "";
  g.PickWhat = "GetInd";
  g.ReportCaption = "           === INDUSTRY SELECTION: NARROW SEARCH TO SINGLE INDUSTRY GROUP ===";
  const int32_t kept = g.SelectedInd;
  // Preset to a value that must lie outside 1..kHoldingIndustry: if the report closes without a
  // pick, the test below sees it and knows that nothing was chosen.
  g.SelectedInd = kFundIndustry;
  ShowReport(g);
  S& s = g.SearchSettings;
  if (g.SelectedInd < 1 || g.SelectedInd > kHoldingIndustry) {
    // Without a pick the earlier selection is put back; after one, the new industry stays selected
    // outside the search as well.
    g.SelectedInd = kept;
    s.SearchInd = 0;
    Notice(g, "No industry selected for search; thus most or all industries except ETFs will be searched");
  } else {
    s.SearchInd = g.SelectedInd;
  }
  return s.SearchInd;
}

void ShowDBSearch(GameState& g, int32_t parent) {
  Trap(g, "ShowDBSearch", [&] {
    do {
      // Reset before each run, so the loop repeats only if the boxes were cleared in that run;
      // closing the screen leaves it 0 and ends the loop.
      g.SearchRebuild = 0;
      RunSearchScreen(g, parent);
    } while (g.SearchRebuild == 1);
  });
}

}  // namespace tess
