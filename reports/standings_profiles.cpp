// The standings' key information on each player: net worth, rating, stock
// holdings and a mock job title.
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "engine/deals/ownership.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "reports/standings_lines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::standings {
namespace {

// Appends a profile of each player to the caller's report lines. For each one the player is
// valued, the holding slots are sorted into long and short, and the lines on worth, rating,
// holdings and job are built from the result. A single flag passes by reference through all the
// profiles and turns true once a line links to a company, which tells the caller whether the
// report has anything to pick. Job titles come from separate rules for bankrupt, computer and
// human players.
constexpr long kSymbolListRoom = 66;

// What a player who went broke does for a living, by player number.
constexpr const char* kOutJobs[] = {"COLLECTING WELFARE",
                                    "SELLING PENCILS FROM A TIN CUP",
                                    "SELLING APPLES ON STREETCORNERS",
                                    "HUSTLING DIMES ON THE STREET",
                                    "PLAYING TAMBOURINE IN THE SUBWAY",
                                    "SELLING BURRITOS ON THE STREET",
                                    "SHINING SHOES AT THE STOCK EXCHANGE",
                                    "BEGGING AT THE FREEWAY ON-RAMP",
                                    "\"WILL MANAGE YOUR INVESTMENTS FOR FOOD\"",
                                    "SELLING TRINKETS TO TOURISTS"};

// Each entry ends with the parenthesis that PlayerProfile opens in "(NONE -- ". The remainder by 6
// there must match the number of entries.
constexpr const char* kOutRatings[] = {"DEADBEAT)", "VAGRANT)", "HOMELESS)", "BEGGAR)", "PANHANDLER)", "PAUPER)"};

std::string OutJob(const GameState& g, int32_t p) {
  // The table's ten entries must cover kMaxPlayers, or the index would run past its end.
  std::string job = kOutJobs[(p - 1) % kMaxPlayers];
  // The suffix belongs to the first table entry, so that entry must stay first.
  if (p == 1 && g.CurrencyCode == "UK") job += " (THE DOLE)";
  return job;
}

// The strategy picks the title, but some strategies need a trading level too and otherwise leave
// the default. Strategy 9 at level 300 with a loan of 60,000 falls through to "LEVERAGED ZAVEZE".
std::string ComputerJob(GameState& g, int32_t p) {
  std::string t = "STOCK ZAVEZE";
  const int32_t level = g.TradingLevel(p);
  switch (g.Strategy(p)) {
    case 1: t = "MOMENTUM ZAVEZE"; break;
    case 2: if (level >= 300) t = "TECH GURU"; break;
    case 3: t = "LONG TERM INVESTOR"; break;
    case 4: t = "BLUE CHIP INVESTOR"; break;
    case 5: t = "BANK ANALYST"; break;
    case 6: t = "FUNDS ZAVEZE"; break;
    case 7: if (level >= 500) t = "ASTUTE INVESTOR"; break;
    // Slot 0 holds the number of holdings, not a company. The prefix also makes the title differ
    // from the default, so it is returned as it is.
    case 8: t = (g.HoldCorp(0, p) > 0 ? "VETERAN " : "CAUTIOUS ") + t; break;
    case 9: if (level >= 400) t = "ENERGY BULL"; break;
    case 10: t = "BOND ZAVEZE"; break;
    case 11: t = "LARGE CAP INVESTOR"; break;
    case 12: t = "CONTRARIAN INVESTOR"; break;
    default: break;
  }
  if (t != "STOCK ZAVEZE") return t;
  if (g.Loan(p) > 50000) return "LEVERAGED ZAVEZE";
  // This draws from the game's own random numbers, so the title can change between two reports and
  // the draw moves the sequence on.
  return g.rng.Rnd() < 0.5 ? "TESSARINE" : t;
}

// The limits are in dollars and scaled by the exchange rate. At a rate of 1, 40,000 is the former
// high roller, 800,000 gets "(FORMERLY)", 3,000,000 is a plain millionaire and 3,500,000 a
// multi-millionaire.
std::string MillionaireJob(const GameState& g, double worth) {
  const double x = g.ExchRate;
  if (worth < 50000 * x) return "FORMER 'HIGH ROLLER,' NOW NEARLY DESTITUTE";
  std::string t = "MILLIONAIRE INVESTOR";
  if (worth > 3000000 * x) t = "MULTI-" + t;
  if (worth < 1000000 * x) t += " (FORMERLY)";
  return t;
}

std::string HumanJob(const GameState& g, int32_t p, double worth) {
  // Levels are matched exactly, so one in between, such as 250, gets the plain title.
  switch (g.TradingLevel(p)) {
    case 0: return (worth > 100000 * g.ExchRate ? "NOVICE " : "AMATEUR ") + std::string("ZAVEZE");
    case 200: return "MARGIN ZAVEZE";
    case 300: return "DAY ZAVEZE";
    case 400: return "OPTIONS ZAVEZE";
    case 500: return "COMMODITY ZAVEZE";
    case 1000: return MillionaireJob(g, worth);
    default: return "ZAVEZE";
  }
}

// The player's long positions, in slot order, and the last short one.
struct Positions {
  std::vector<int32_t> longs;  // slots
  int32_t last_short = 0;      // company
};

// An empty slot is skipped and does not end the search. Long in slots 1 and 4 and short in 3 and 7
// gives longs 1 and 4 and the company of slot 7, if its number is above kMaxPlayers.
Positions PositionsOf(GameState& g, int32_t p) {
  Positions pos;
  for (int32_t k = 1; k <= 15; ++k) {
    const int32_t c = g.HoldCorp(k, p);
    if (c == 0) continue;
    if (g.HoldShares(k, p) > 0) pos.longs.push_back(k);
    if (g.HoldShares(k, p) < 0 && c > kMaxPlayers) pos.last_short = c;
  }
  return pos;
}

// The holding's part of the company's market value: 200 of 1,000 shares in a company worth 50,000
// come to 10,000. A company without shares counts as 0, which avoids dividing by zero.
double PositionValue(GameState& g, int32_t k, int32_t p) {
  const int32_t c = g.HoldCorp(k, p);
  if (g.Shares(c) == 0) return 0;
  return static_cast<double>(g.HoldShares(k, p)) * g.MktValue(c) / g.Shares(c);
}

std::string LargestHolding(GameState& g, int32_t p, const Positions& pos, bool& tagged) {
  int32_t best = 0;
  double best_value = 0;
  for (const int32_t k : pos.longs) {
    const double v = PositionValue(g, k, p);
    // The first long slot is taken even when its value is 0; on a tie the earlier slot stays.
    if (best == 0 || v > best_value) best = k, best_value = v;
  }
  if (best == 0 || IsOut(g, p)) return "LARGEST STOCK HOLDING:   (NONE)";
  const int32_t c = g.HoldCorp(best, p);
  tagged = true;
  return WithLinkTag("LARGEST STOCK HOLDING:   " + g.CorpName(c) + "  (Symbol = " + g.Sym(c) + ")", "@C", c);
}

std::string SymbolList(GameState& g, int32_t p, const Positions& pos, bool& tagged) {
  std::string list;
  for (const int32_t k : pos.longs) {
    // The length is tested before a symbol is added, so the list may run a little past the limit:
    // at 65 characters one more still goes in.
    if (static_cast<long>(list.size()) >= kSymbolListRoom) break;
    list += g.Sym(g.HoldCorp(k, p)) + ", ";
  }
  // The loop leaves a comma and a space at the end, so "ABC, XYZ, " becomes "ABC, XYZ".
  list = text::RTrim(list);
  if (!list.empty() && list.back() == ',') list.pop_back();
  const std::string head = "STOCKS OWNED INCLUDE:    ";
  if (pos.longs.empty()) {
    std::string none = head + "(NONE)";
    if (pos.last_short != 0) none += " (IS SHORT STOCK OF " + g.Sym(pos.last_short) + ")";
    return none;
  }
  // A link names one company, so only a list with a single holding gets one.
  if (pos.longs.size() != 1) return head + list;
  tagged = true;
  return WithLinkTag(head + list, "@C", g.HoldCorp(pos.longs[0], p));
}

void PlayerProfile(GameState& g, int32_t p, std::vector<std::string>& lines, bool& tagged) {
  CorpInfoItems(g, p);
  // Copied because g.NetWorth is shared and the job title is chosen only after further calls on g.
  const double worth = g.NetWorth;
  const bool out = IsOut(g, p);
  const std::string title = g.CorpName(p) + ":" + (g.IsComputer(p) == 1 ? " (Computer player)" : "");
  lines.insert(lines.end(), {"", title, text::RepeatChar(static_cast<long>(title.size()), '-')});
  lines.push_back("NET WORTH:               " +
                  (out ? std::string("NIL")
                       : text::Trim(g.CurrencySym) + text::Trim(text::Using("* ###,", g.NetWorth)) +
                             text::UCase(g.CurrencyUnit)));
  // The rating depends on player and seed, so it stays the same while the seed does: player 2 with
  // seed 9 gives 11, remainder 5, "PAUPER)".
  const std::string rating = out ? "(NONE -- " + std::string(kOutRatings[(p + g.Seed) % 6]) : g.RatingText;
  lines.push_back("CREDIT RATING:           " + rating);
  UpdateControl(g, p);
  const Positions pos = PositionsOf(g, p);
  lines.push_back(LargestHolding(g, p, pos, tagged));
  lines.push_back("NUMBER OF STOCKS OWNED:  " + text::Str(static_cast<int32_t>(pos.longs.size())));
  lines.push_back(SymbolList(g, p, pos, tagged));
  lines.push_back("EMPLOYMENT STATUS:       " + JobTitle(g, p, worth));
}

}  // namespace

bool IsOut(const GameState& g, int32_t p) { return g.PlayerStatus(p) == "...OUT..."; }

// The order sets the precedence: bankrupt and computer players return before the legal checks, and
// for a human an indictment overrides an open case, which overrides the title earned by trading
// level.
std::string JobTitle(GameState& g, int32_t p, double worth) {
  if (IsOut(g, p)) return OutJob(g, p);
  if (g.IsComputer(p) == 1) return ComputerJob(g, p);
  std::string t = HumanJob(g, p, worth);
  if (g.SecCaseStage(p) != 0) t = "WHITE COLLAR CRIMINAL";
  if (g.IndictedPlayer == p) t = "(FUGITIVE FROM JUSTICE)";
  return t;
}

bool KeyInformation(GameState& g, std::vector<std::string>& lines) {
  lines.push_back("           KEY INFORMATION REGARDING EACH PLAYER:");
  lines.push_back("           --------------------------------------");
  bool tagged = false;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) PlayerProfile(g, p, lines, tagged);
  return tagged;
}

}  // namespace tess::standings
