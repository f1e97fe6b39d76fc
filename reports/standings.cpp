// The players' standings: who leads, every player's net worth in columns and
// a short profile of each with a mock job title. After the last year they
// are the final standings, which name the winner and offer the winner's
// score to the high-score library.
#include "reports/standings.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "libs/fenwold/fenwold.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "platform/bstr.h"
#include "reports/report_columns.h"
#include "reports/standings_lines.h"
#include "shell/play/menu_state.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

// Ranks the players, builds the report as a list of text lines and copies that list into
// g.ReportLines for the report window. CorpInfoItems leaves one player's figures in shared fields
// of g (NetWorth, TotalAssets), so each loop calls it for a player just before reading them. The
// leaders are found once and passed to the heading, the worth line and the score offer. When the
// game is over, the same path also stores the leader, switches the menus and may offer a score
// before the report is shown.
constexpr double kLowestRecord = 100000;  // U.S. dollars a record must beat

bool GameOver(const GameState& g) { return g.NoGame == "Y"; }

// Honest players and those with a cheat mark above 5 are ranked apart, so a cheat cannot push an
// honest player out. With an honest 40,000 and a cheat's 90,000, W is the honest player and V is
// 40,000.
Leaders FindLeaders(GameState& g) {
  Leaders l;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
    if (standings::IsOut(g, p)) continue;
    CorpInfoItems(g, p);
    const bool cheated = g.CheatMark(p) > 5;
    int32_t& who = cheated ? l.cheat : l.honest;
    double& best = cheated ? l.cheat_worth : l.honest_worth;
    // Both bests start at 0, so a net worth of zero or less does not lead. A tie keeps the player
    // with the lower number.
    if (g.NetWorth <= best) continue;
    best = g.NetWorth;
    who = p;
  }
  l.W = l.honest != 0 ? l.honest : l.cheat;
  l.V = l.honest != 0 ? l.honest_worth : l.cheat_worth;
  return l;
}

// The name of the leader, or a neutral word while nobody is worth anything.
std::string LeaderName(const GameState& g, const Leaders& l) {
  return l.W != 0 ? g.CorpName(l.W) : std::string("(no one yet: no player has a positive net worth)");
}

// The first line pushed here becomes lines[2], which Standings overwrites at the end of the game.
void HeadLines(GameState& g, const Leaders& l, std::vector<std::string>& lines) {
  lines.push_back("The game leader, at present, is:   " + LeaderName(g, l));
  // A cheat worth 90,000 beside an honest leader with 40,000 gets this note; one worth 30,000 does
  // not.
  if (l.W == l.honest && l.cheat != 0 && l.cheat_worth > l.honest_worth) {
    lines.push_back("(" + g.CorpName(l.cheat) + " is worth more, but used cheats.)");
  } else if (l.W != 0 && l.W == l.cheat) {
    const char* all = g.ComputerPlayers == "Y" ? "all human" : "all";
    lines.push_back(std::string("(However, ") + all + " players cheated, so no one can set new record high.)");
  }
}

// The leader's net worth in whole U.S. dollars.
int64_t DollarScore(const GameState& g, double V) {
  // A rate of 0 or less cannot be divided by, so the amount then counts as dollars unchanged.
  if (g.CurrencyCode == "USA" || g.ExchRate <= 0) return static_cast<int64_t>(text::RoundHalfEven(V));
  // ExchRate is the local currency per dollar: 300,000 at a rate of 1.5 scores 200,000.
  return static_cast<int64_t>(text::RoundHalfEven(V / g.ExchRate));
}

// The worth is shown in the game's currency; D, the dollar score, is added only when that currency
// is not the dollar.
void Congratulate(GameState& g, const Leaders& l, int64_t D) {
  std::string t = "CONGRATULATIONS! " + text::UCase(g.CorpName(l.W)) + " has set a new record high score " +
                  "(net worth) of " + g.CurrencySym + text::Trim(text::Using("* #####,", l.V)) + g.CurrencyUnit;
  if (g.CurrencyCode == "USA") {
    t += "!";
  } else {
    t += " ($" + text::Trim(text::Using("* ###,", static_cast<double>(D))) + " U.S.)!";
  }
  AskBox(g, t, g.ProgTitle, platform::Buttons::kOk, platform::Icon::kInformation);
}

// The winner's score goes to the high-score library when it can be a record.
void OfferScore(GameState& g, const Leaders& l) {
  const int64_t D = DollarScore(g, l.V);
  // The W == 0 test is needed because W also equals honest when both are 0. A cheat, a computer
  // player or a score of exactly 100,000 is not offered.
  if (l.W == 0 || l.W != l.honest || D <= kLowestRecord || g.IsComputer(l.W) != 0) return;
  HiScoreHost(&g.ui(), g.plat->clock);
  const int32_t result =
      HiScore(D, platform::AllocBytes(g.CorpName(l.W)), platform::AllocBytes(g.PathSpec));
  // Only a result of 2 brings the message; after any other the report simply goes on.
  if (result == 2) Congratulate(g, l, D);
}

void WorthLine(GameState& g, const Leaders& l, std::vector<std::string>& lines) {
  const char* mask = "* ###########,";
  std::string t = std::string(GameOver(g) ? "Winner'" : "Leader'") + "s net worth: " + text::Trim(g.CurrencySym) +
                  text::Trim(text::Using(mask, l.V)) + g.CurrencyUnit;
  if (g.CurrencyCode != "USA" && g.ExchRate > 0) t += "  ($ " + text::Trim(text::Using(mask, l.V / g.ExchRate)) + " U.S.)";
  lines.push_back(t);
  // The rule takes its length from the finished text, so the dollar part must be added before it.
  lines.push_back(text::RepeatChar(static_cast<long>(t.size()), '-'));
  lines.push_back("");
}

void NameLines(GameState& g, std::vector<std::string>& lines) {
  lines.push_back("NAMES OF THE PLAYERS: (Playing at Difficulty Level" + text::Str(g.Difficulty) + ")");
  lines.push_back(text::RepeatChar(53, '-'));
  lines.push_back("");
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
    std::string marker;
    // Bankruptcy is tested first, so a bankrupt player who also cheated gets the single star.
    if (standings::IsOut(g, p)) {
      marker = " *  (* Bankrupt, and out of the game)";
    } else if (g.CheatMark(p) > 5) {
      marker = " ** (**Cheated, so score not counted)";
    }
    lines.push_back("PLAYER" + text::Str(p) + " = " + g.CorpName(p) + marker);
  }
}

std::string Column(double v) { return columns::Last("* ###########", v, 12); }

void SummaryRow(GameState& g, int32_t p, std::vector<std::string>& lines) {
  const std::string upper = text::UCase(g.CorpName(p));
  if (standings::IsOut(g, p)) {
    lines.push_back(upper + " IS BANKRUPT ....");
    return;
  }
  // The shared figures still belong to whichever player was valued last, so they are worked out
  // again for this row.
  CorpInfoItems(g, p);
  const double cash = g.Cash(p);
  // A name of 21 characters or more does not fit the column and gives way to the player's number,
  // which the list from NameLines resolves.
  const std::string name = upper.size() < 21 ? upper : "PLAYER" + text::Str(p);
  // Other assets are what is left of the total after cash: a total of 120,000 with 20,000 in cash
  // shows 100,000. The loan is negated to show as a debt.
  lines.push_back(columns::Fit(name, 20) + Column(cash) + Column(g.TotalAssets - cash) + Column(g.TotalAssets) +
                  Column(-static_cast<double>(g.Loan(p))) + Column(g.NetWorth));
}

void Summary(GameState& g, std::vector<std::string>& lines) {
  const std::string dashes = text::RepeatChar(82, '-');
  // The headings must stay in the order in which SummaryRow appends its columns.
  lines.insert(lines.end(), {"", "",
                             "                SUMMARY OF PLAYERS' NET WORTH: (In " + text::Trim(g.CurrencySym) +
                                 text::Trim(g.CurrencyUnit) + ")",
                             dashes,
                             "                                      OTHER       TOTAL      MARGIN        NET",
                             "PLAYER NAME                CASH       ASSETS      ASSETS    DEBT OWED     WORTH",
                             "--------------------   ----------- ----------- ----------- ----------- -----------"});
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) SummaryRow(g, p, lines);
  lines.insert(lines.end(), {dashes, "", ""});
}

void Standings(GameState& g) {
  const Leaders l = FindLeaders(g);
  if (GameOver(g)) g.Leader = l.W;
  std::vector<std::string> lines = {"", ""};  // entry 0 unused; line 1 empty
  HeadLines(g, l, lines);
  if (GameOver(g)) {
    SetGameOverMenus(g);
    // Index 2 relies on the two entries lines starts with and on HeadLines having pushed the
    // leader first.
    lines[2] = "THE WINNER IS:  " + LeaderName(g, l);
    OfferScore(g, l);
  }
  WorthLine(g, l, lines);
  NameLines(g, lines);
  Summary(g, lines);
  const bool tagged = standings::KeyInformation(g, lines);
  lines.insert(lines.end(), {"", "", "@END"});
  // Set only when some profile line carries a company link.
  if (tagged) g.PickWhat = "ChangeCorp";
  // Entry 0 is not shown, so 60 entries make 59 report lines.
  const int32_t last = static_cast<int32_t>(lines.size()) - 1;
  for (int32_t i = 1; i <= last && i <= g.ReportLines.Hi(); ++i) g.ReportLines(i) = lines[static_cast<size_t>(i)];
  g.ReportCaption = "===  " + g.ProgTitle + (GameOver(g) ? ":  FINAL STANDINGS ===" : ":  Game Standings  ===");
  g.ReportPrintable = 1;
  g.PickMode = "87";
  ShowReport(g);
}

}  // namespace

void WhosAhead(GameState& g) {
  // The player is passed as a function, so g.PLAYER is read when Trap asks for it, not when the
  // report starts.
  Trap(g, "Who's Ahead", [&] { Standings(g); }, nullptr, [&] { return g.PLAYER; });
}

}  // namespace tess
