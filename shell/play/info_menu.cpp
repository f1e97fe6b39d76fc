/*
 * Shows a modal menu of report buttons beside a notes box, either for the selected company (kind
 * 1) or for industries and the economy (kind 2). ShowInfoSubmenu takes the kind from g.PassVal1,
 * copies it to g.InfoMode and shows one window per round. The window's event handlers write into a
 * Submenu record that the loop owns, and the loop reads it afterwards to decide whether another
 * window follows and of which kind. CompanyInfoBtn is the way in for company reports: it makes
 * sure a company is selected, hides the main windows meanwhile and lets ticks run afterwards.
 */
#include "shell/play/info_menu.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "core/industry_codes.h"
#include "market/control.h"
#include "platform/ui.h"
#include "reports/analysis.h"
#include "reports/info_dispatch.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/form_utils.h"
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

constexpr int kNotesTitle = 479, kNotes = 460, kSelectLast = 477, kSelectCorp = 478, kCloseMenu = 1;
constexpr const auto& kReportIds = kInfoReportIds;
// Reading reports costs time while the ticker is off, up to this COCNT.
constexpr int32_t kSilentLimit = 1590;

// The order matters: a button is known to the dispatcher only by its place, so "&Earnings Report",
// third here, is choice 3. The first eight entries are shared by every company's menu.
const std::vector<std::string> kCompanyCaptions = {
    "&Research Report",    "&Financial Profile",  "&Earnings Report",         "List S&hareholders",
    "&List Portfolio",     "&Diagram of Holdings", "Credit I&nfo",            "Industry &Summary",
    "Ind&ustry Projection", "Ta&x Basis Info",     "List Futures Contr&acts", "Ph&ysical Commodities",
    "Cash Flo&w Projection"};

const std::vector<std::string> kEconomyCaptions = {
    "&Market Share",      "Industrial &Growth Rates", "Ind&ustry Projection", "Industry &Summary",
    "&Economic Statistics", "&Interest Rates",        "&View News",           "&Who's Ahead?",
    "Most C&ash",         "Largest Ta&x Losses",      "&Largest Market Cap",  "&Database Search",
    "W&ho Owns What?"};

// What each report button does, by its caption, for its tooltip.
const std::map<std::string, std::string>& ButtonTips() {
  // The keys must match the button captions to the letter, access-key ampersands included. A
  // caption used by both menus, such as "Industry &Summary", shares one tip.
  static const std::map<std::string, std::string> kTips = {
      {"&Research Report", "The analysts' research report on this company"},
      {"&Financial Profile", "This company's balance sheet and financial ratios"},
      {"&Earnings Report", "This company's latest earnings report"},
      {"List S&hareholders", "Who holds this company's stock"},
      {"&List Portfolio", "The stocks and bonds this company holds"},
      {"&Diagram of Holdings", "A diagram of the companies this one holds stakes in"},
      {"Credit I&nfo", "This company's credit rating and how much it can still borrow"},
      {"Industry &Summary", "The companies of this industry side by side"},
      {"Ind&ustry Projection", "The industry's companies ranked by projected market share"},
      {"Ta&x Basis Info", "What was paid for the holdings, for their taxes"},
      {"List Futures Contr&acts", "The futures contracts held"},
      {"Ph&ysical Commodities", "The physical commodities held in storage"},
      {"List Cr&yptocurrencies", "The cryptocurrencies the trust holds"},
      {"Cash Flo&w Projection", "Where this company's cash is heading over the next three months"},
      {"List &Bank Loans", "The loans on this bank's books"},
      {"&Market Share", "The companies with a large share of their industry's market"},
      {"Industrial &Growth Rates", "The growth projections of every industry"},
      {"F&und Investment Strategy", "How each fund invests"},
      {"&Economic Statistics", "The economy's main figures"},
      {"&Interest Rates", "The prime rate, the bond yields and the borrowing rates"},
      {"&View News", "The latest headlines of the news ticker"},
      {"&Who's Ahead?", "The players ranked by net worth"},
      {"Most C&ash", "The companies holding the most cash"},
      {"Largest Ta&x Losses", "The companies with the largest tax losses to carry forward"},
      {"&Largest Market Cap", "The companies with the largest market value"},
      {"&Database Search", "Search the companies for the figures you choose"},
      {"W&ho Owns What?", "Who holds stakes in whom"}};
  return kTips;
}

std::string ButtonTip(const std::string& caption) {
  const auto it = ButtonTips().find(caption);
  return it == ButtonTips().end() ? std::string() : it->second;
}

// Everything one showing of the window needs to know.
struct Submenu {
  int32_t kind = 0;
  bool reopen = false;  // Select or Select Corp. asks for a fresh window
  int16_t next = 0;     // a report's new selection asks for this kind
};

// IsCorp comes first so that ST is read only for a corporation's number.
bool ActiveCompany(GameState& g, int32_t n) { return IsCorp(n) && g.ST(n) == 1; }

// Joins the eight shared captions with a tail chosen by the industry number: 10 captions for
// industry 1, 11 for industry 2, 12 above 69 and the full 13 otherwise. The length later sets the
// window's size.
std::vector<std::string> CompanyCaptions(GameState& g) {
  std::vector<std::string> c(kCompanyCaptions.begin(), kCompanyCaptions.begin() + 8);
  const int32_t n = g.Selected;
  // A selection outside the entity range counts as type 0 and so gets the full list, without
  // IndNum being read out of bounds.
  const int32_t type = n >= 1 && n <= kMaxEntity ? g.IndNum(n) : 0;
  if (type == 1) {
    c.insert(c.end(), {"List &Bank Loans", "Ta&x Basis Info"});
  } else if (type == 2) {
    c.insert(c.end(), {"Ta&x Basis Info", "List Futures Contr&acts", "Cash Flo&w Projection"});
  } else if (type > 69) {
    // Both captions take the same place, so either one reaches the dispatcher as choice 11.
    const bool trust = n == kBitcoinTrust || n == kEthereumTrust;
    c.insert(c.end(), {"Ta&x Basis Info", "List Futures Contr&acts",
                       trust ? "List Cr&yptocurrencies" : "Ph&ysical Commodities", "Cash Flo&w Projection"});
  } else {
    c = kCompanyCaptions;
  }
  return c;
}

std::string WindowCaption(GameState& g, int32_t kind) {
  if (kind == 1) return "Company Information Submenu (for " + g.SelectedName + ")";
  // The single-screen desk opens this kind from its General button.
  std::string caption = g.SingleScreen == 1 ? "General Research Menu" : "Industry and Economic Info Submenu";
  if (g.SelectedInd > 0 && g.SelectedInd <= 71) caption += " -- " + g.IndName(g.SelectedInd);
  return caption;
}

// A company the current player controls acts for itself.
void TakeActingEntity(GameState& g) {
  // CorpControl runs before Owner is read. Without the test on PLAYER, a PLAYER of 0 would match
  // an Owner of 0 and make that company the acting one.
  const int32_t n = g.Selected;
  if (!IsCorp(n)) return;
  CorpControl(g, n);
  if (g.PLAYER <= 0 || g.Owner(n) != g.PLAYER) return;
  g.ActivePlayer = n;
  g.ActivePlayerName = g.CorpName(n);
}

// An acting bank with spare cash pays down its interbank loan to the
// bank numbered one below it.
void RepayInterbankLoan(GameState& g) {
  const int32_t b = g.ActivePlayer;
  if (!IsCorp(b) || g.IndNum(b) != kBankIndustry) return;
  if (g.Cash(b) <= 10 || g.Loan(b) <= 10) return;
  // The smaller of the two amounts moves, so neither goes below zero. With cash 50 and loan 30, r
  // is 30: the bank keeps 20, owes nothing, and the bank before it gains 30.
  const double r = std::min<double>(g.Cash(b), g.Loan(b));
  g.Cash(b) -= r;
  g.Loan(b) -= r;
  if (b > kFirstBank) g.Cash(b - 1) += r;
}

void CloseOtherPopups(GameState& g) {
  platform::Ui& ui = g.ui();
  const std::pair<const char*, int32_t*> forms[] = {{"FORM13", &g.Form13Open}, {"FORM20", &g.Form20Open},
                                                    {"FORM21", &g.Form21Open}, {"FORM22", &g.Form22Open},
                                                    {"FORM23", &g.Form23Open}, {"FORM2", &g.Form2Open}};
  // FORM2 is in the list too, so an earlier submenu is ended before a new one is built. Each flag
  // is cleared even when its form is not found, which also mends a flag left over from a closed
  // window.
  for (const auto& [name, flag] : forms) {
    if (const FormHandle f = ui.FindForm(name)) ui.EndForm(f, 0);
    *flag = 0;
  }
}

struct Geometry {
  int height, notes_height, top, bottom;
};

// Fits the window to n buttons. Thirteen give height 272, notes 228, top 178 and a bottom row at
// 252. Ten are three fewer, so everything shifts by 51: height 217, notes 175, top 229, bottom row
// at 201. As top grows by what height loses, the window's lower edge stays almost in place, at 450
// or 446.
Geometry Layout(int n) {
  const int fewer = 13 - n;
  const int height = n == 13 ? 272 : 268 - 17 * fewer;
  return {height, n == 13 ? 228 : height - 42, 178 + 17 * fewer, 252 - 17 * fewer};
}

// Reads g.Form2Text while the window is being built, which is why RunSubmenu calls GetForm2Txt
// beforehand.
void AddNotes(GameState& g, FormHandle f, int32_t kind, const Geometry& geo) {
  platform::Ui& ui = g.ui();
  ControlSpec title{ControlKind::kFramedLabel, kNotesTitle,
                    kind == 1 ? "COMPANY AND INDUSTRY NOTES:" : "DAILY MARKET COMMENTARY", 11, 4, 187, 14};
  title.style.align = platform::Align::kCentre;
  ui.AddControl(f, title);
  ui.SetFont(f, kNotesTitle, g.FontTable(5));
  ui.SetColours(f, kNotesTitle, 15, g.BrushTable(0));
  ControlSpec notes{ControlKind::kEdit, kNotes, g.Form2Text, 11, 19, 187, geo.notes_height};
  notes.style.multiline = notes.style.read_only = notes.style.vscroll = notes.style.sunken = true;
  ui.AddControl(f, notes);
  ui.SetColours(f, kNotes, 0, g.BrushTable(kind == 1 ? 30 : 27));
}

// The button at place k gets the id kReportIds[k], and ReportButton later turns the id back into
// the place. The captions must therefore not outnumber the ids.
void AddButtons(GameState& g, FormHandle f, const std::vector<std::string>& captions, const Geometry& geo) {
  platform::Ui& ui = g.ui();
  for (std::size_t k = 0; k < captions.size(); ++k) {
    const int id = kReportIds[k];
    ui.AddControl(f, {ControlKind::kButton, id, captions[k], 208, 7 + 20 * static_cast<int>(k), 117, 15});
    ui.SetTooltip(f, id, ButtonTip(captions[k]));
  }
  // The button carries the last company's symbol when there is one, and the plain word "Last"
  // otherwise.
  const bool last = IsCorp(g.LastCorp);
  ui.AddControl(f, {ControlKind::kButton, kSelectLast, "Selec&t " + (last ? g.Sym(g.LastCorp) : "Last"), 11,
                    geo.bottom, 59, 15});
  ui.AddControl(f, {ControlKind::kButton, kSelectCorp, "Select &Corp.", 78, geo.bottom, 59, 15});
  ControlSpec close{ControlKind::kButton, kCloseMenu, "CL&OSE", 144, geo.bottom, 53, 15};
  close.style.default_button = true;
  ui.AddControl(f, close);
  ui.SetTooltip(f, kCloseMenu, "Close this menu");
}

// The captions are fetched first because their number decides the geometry. The new handle is also
// kept in g.hForm2.
FormHandle BuildSubmenu(GameState& g, FormHandle parent, int32_t kind) {
  const std::vector<std::string> captions = InfoButtonCaptions(g, kind);
  const Geometry geo = Layout(static_cast<int>(captions.size()));
  platform::FormSpec spec{"FORM2", WindowCaption(g, kind), 0, geo.top, 331, geo.height};
  spec.style.minimize_box = true;
  spec.bg_colour = g.BrushTable(kind == 1 ? 3 : 8);
  g.hForm2 = g.ui().NewForm(parent, spec);
  AddNotes(g, g.hForm2, kind, geo);
  AddButtons(g, g.hForm2, captions, geo);
  g.ui().SetFocus(g.hForm2, kCloseMenu);
  return g.hForm2;
}

bool TickerStopped(GameState& g) { return g.TickerState != "RUN" && g.COCNT < kSilentLimit; }

// "Selec&t": the last company and the selected one change places.
void SelectLast(GameState& g, FormHandle form, Submenu& menu) {
  // Nothing to exchange when both are the same company.
  if (g.LastCorp == g.Selected) return;
  if (g.Form5Open != 0) {
    if (const FormHandle f = g.ui().FindForm("FORM5")) g.ui().EndForm(f, 0);
    g.Form5Open = 0;
  }
  if (ActiveCompany(g, g.LastCorp)) {
    // The old selection is saved before SymChanged replaces it. LastCorp is overwritten only at
    // the end, since the pick and the symbol are both taken from it, and only a corporation may
    // become the last company, not a player.
    const int32_t old = g.Selected;
    CloseAllPopups(g, 1);
    g.PendingPick = g.LastCorp;
    g.InputText = g.Sym(g.LastCorp);
    SymChanged(g);
    if (old >= kFirstCorp) g.LastCorp = old;
    menu.reopen = true;
    return;
  }
  // With no last company yet, the current selection is remembered as the last one, and the button
  // shows its symbol if it is active. The window stays open.
  if (g.LastCorp < kFirstCorp) {
    g.LastCorp = g.Selected;
    if (ActiveCompany(g, g.LastCorp)) g.ui().SetText(form, kSelectLast, "Selec&t " + g.Sym(g.LastCorp));
    return;
  }
  // The last company exists as a number but is no longer active: its status is shown and it is
  // forgotten. With LastCorp at 0, the next click takes the branch above.
  Status2Mesg(g, g.LastCorp);
  g.ui().SetText(form, kSelectLast, "Selec&t Last");
  g.LastCorp = 0;
}

// With the ticker stopped, closing by this button fast-forwards by 4 here. RunSubmenu may add its
// own 2 once the modal window has returned, after testing the ticker again.
void CloseButton(GameState& g, FormHandle form) {
  g.Form2Open = 0;
  g.ui().EndForm(form, 0);
  if (TickerStopped(g)) SilentFastForward(g, 4);
  CloseAllPopups(g, 2);
}

// Turns the button's id into its place counted from 1 and runs that report. A result of 0 or less
// leaves menu.next alone, so a kind asked for by an earlier report still stands. The request is
// acted on only when this window has ended. False means the id is no report button.
bool ReportButton(GameState& g, int id, Submenu& menu) {
  const auto it = std::find(kReportIds.begin(), kReportIds.end(), id);
  if (it == kReportIds.end()) return false;
  const int16_t next = InfoMenuChoice(g, static_cast<int32_t>(it - kReportIds.begin()) + 1);
  if (next > 0) menu.next = next;
  return true;
}

bool SubmenuCommand(GameState& g, FormHandle form, int id, Submenu& menu) {
  switch (id) {
    case kSelectLast:
      SelectLast(g, form, menu);
      return true;
    case kSelectCorp:
      // The choice is made while the submenu is still open. A fresh window follows whether or not
      // the selection changed, as reopen is set without a test.
      ChangeSelectedCompany(g, 3);
      menu.reopen = true;
      g.ui().EndForm(form, 0);
      return true;
    case kCloseMenu:
      CloseButton(g, form);
      return true;
    default:
      return ReportButton(g, id, menu);
  }
}

// Returns true for an event it has dealt with. Unlike the Close button, a close request skips the
// fast-forward by 4, and of the control notifications only clicks count.
bool SubmenuProc(GameState& g, FormHandle form, const platform::Event& e, Submenu& menu) {
  using platform::EventKind;
  switch (e.kind) {
    case EventKind::kHelp:
      ShowHelp(g);
      return true;
    case EventKind::kCloseRequest:
      CloseAllPopups(g, 2);
      g.ui().EndForm(form, 0);
      return true;
    case EventKind::kCommand:
      return e.notify == platform::Notify::kClicked && SubmenuCommand(g, form, e.id, menu);
    default:
      return false;
  }
}

// One showing of the window, from building it to its end.
void RunSubmenu(GameState& g, FormHandle parent, Submenu& menu) {
  CloseOtherPopups(g);
  g.Form2Open = 1;
  // The repayment comes before the notes text and the window, so both are made with the bank's new
  // cash and loan already in place.
  RepayInterbankLoan(g);
  GetForm2Txt(g, 0);
  const FormHandle form = BuildSubmenu(g, parent, menu.kind);
  // The callback keeps a reference to menu, which belongs to ShowInfoSubmenu and so outlives the
  // window; ShowModal returns only when the window has ended.
  g.ui().SetCallback(form, [&g, &menu](FormHandle f, const platform::Event& e) {
    return SubmenuProc(g, f, e, menu);
  });
  g.ui().ShowModal(form);
  // Reading costs time only while the ticker is stopped and not held. A running ticker gets a
  // short pause instead.
  if (TickerStopped(g) && g.TickerHeld == "N") SilentFastForward(g, 2);
  if (g.TickerState == "RUN") PauseTicker(g, 0.5);
  g.Form2Open = 0;
}

}  // namespace

std::vector<std::string> InfoButtonCaptions(GameState& g, int32_t kind) {
  if (kind == 1) return CompanyCaptions(g);
  std::vector<std::string> c = kEconomyCaptions;
  // Replaced in place rather than added, so the button is still choice 3 and the list keeps its 13
  // entries.
  if (g.SelectedInd == 71) c[2] = "F&und Investment Strategy";
  return c;
}

void ShowInfoSubmenu(GameState& g, FormHandle parent) {
  Submenu menu;
  do {
    // Repeated for every window, since the round before may have changed the selection.
    TakeActingEntity(g);
    menu.kind = text::CInt(g.PassVal1);
    g.InfoMode = menu.kind;  // the dispatcher reads the kind of the buttons from here
    // The request is used up at once. Unless a reopening sets it again below, it stays 0, and any
    // value other than 1 or 2 ends the routine without a window.
    g.PassVal1 = 0;
    if (menu.kind != 1 && menu.kind != 2) return;
    menu.reopen = false;
    menu.next = 0;
    RunSubmenu(g, parent, menu);
    if (menu.reopen) g.PassVal1 = menu.kind;
    // A report that changed the selection names the submenu to open for it.
    if (menu.next > 0) {
      // Overrides the line above: after a kind 1 window in which a report asked for 2, the next
      // round shows kind 2 even if a Select button had also asked for a reopening.
      g.PassVal1 = menu.next;
      menu.reopen = true;
    }
  } while (menu.reopen);
}

void CompanyInfoBtn(GameState& g, void (*selection_changed)(GameState&)) {
  // Numbers below 11 are no company. The last company then steps in through the same pick as the
  // Select button uses; without a game or a last company, only the notice appears.
  if (g.Selected < 11) {
    if (g.NoGame == "Y" || g.LastCorp <= 10) {
      std::string notice =
          "No specific company information is available until you have selected a company "
          "for viewing, trading, etc.";
      ShowMesg(g, notice);
      return;
    }
    CloseAllPopups(g, 1);
    g.PendingPick = g.LastCorp;
    g.InputText = g.Sym(g.LastCorp);
    SymChanged(g);
  }
  platform::Ui& ui = g.ui();
  // Taken after the fallback pick above, so only a change made inside the submenu counts as a new
  // selection.
  const int32_t before = g.Selected;
  ui.ShowForm(ui.FindForm("FORM24"), false);
  ui.ShowForm(g.hForm1, false);
  g.PassVal1 = 1;
  ShowInfoSubmenu(g, 0);
  TickBurst(g, 1);
  if (g.Selected != before) {
    DestroyWindow(g, "FORM17");
    // The callback is optional; a caller with nothing to redraw passes null.
    if (selection_changed != nullptr) selection_changed(g);
  }
  // FORM24 is looked up again because it may have been closed meanwhile. The main window is shown
  // again only when Form24Open is 0.
  if (const FormHandle research = ui.FindForm("FORM24")) ui.ShowForm(research, true);
  if (g.Form24Open == 0) ui.ShowForm(g.hForm1, true);
  // Once the turn's trades are used up, leaving the menu lets a further burst of 5 run.
  if (g.TurnTrades >= kTradesPerTurn) TickBurst(g, 5);
}

}  // namespace tess
