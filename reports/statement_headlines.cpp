// The personal statement's sections of recent headlines: those about the
// player, about the stocks he holds or has shorted, about the stocks he has
// options on and about the issuers of his bonds. A headline is listed in
// the first section it matches only.
#include <string>
#include <vector>

#include "reports/statement_lines.h"
#include "text/strings.h"
#include "trading/options/option_record.h"

namespace tess::statement {
namespace {

constexpr int32_t kHeadlines = 60;
constexpr int32_t kHoldSlotsShown = 15;
constexpr long kLedgerLast = 1000;

bool Contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// Whether the headline names the entity by its symbol.
bool Names(const std::string& headline, const std::string& sym) {
  if (sym.empty()) return false;
  const std::string hay = " - " + headline + " ";
  const std::string upper = text::UCase(sym);
  return Contains(hay, " " + sym + " ") || Contains(hay, "(" + sym + ")") || Contains(hay, " " + sym + ".") ||
         Contains(hay, " " + upper + " ") || Contains(hay, " " + upper + ".");
}

struct Section {
  const char* title;
  const char* underline;
  std::vector<int32_t> entities;
};

std::vector<int32_t> StockSlots(const GameState& g, int32_t p) {
  std::vector<int32_t> held;
  for (int32_t k = 1; k <= kHoldSlotsShown; ++k)
    if (g.HoldCorp(k, p) != 0) held.push_back(g.HoldCorp(k, p));
  return held;
}

std::vector<int32_t> BondSlots(const GameState& g, int32_t p) {
  std::vector<int32_t> held;
  for (int32_t k = 1; k <= kHoldSlotsShown; ++k)
    if (g.BondHoldIssuer(k, p) > 0) held.push_back(g.BondHoldIssuer(k, p));
  return held;
}

std::vector<int32_t> OptionCompanies(const GameState& g, int32_t p) {
  std::vector<int32_t> on;
  for (long i = 1; i <= kLedgerLast && i <= g.OptionLedger.Hi(); ++i) {
    if (g.OptionLedger(i).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
    if (r.holder == p) on.push_back(static_cast<int32_t>(r.company));
  }
  return on;
}

// Moves the headlines that name any of the entities out of `left` into
// the section's lines.
std::vector<std::string> Take(const GameState& g, const std::vector<int32_t>& entities,
                              std::vector<std::string>& left) {
  std::vector<std::string> found;
  for (const int32_t e : entities) {
    if (e < 1 || e > g.Sym.Hi()) continue;
    for (std::string& h : left) {
      if (h.empty() || !Names(h, g.Sym(e))) continue;
      found.push_back(" - " + text::RTrim(h));
      h.clear();
    }
  }
  return found;
}

}  // namespace

int32_t HeadlineLines(GameState& g, int32_t p, Lines& lines, int32_t at) {
  std::vector<std::string> left;
  for (int32_t i = 1; i <= kHeadlines; ++i) left.push_back(g.Headlines(i));
  const Section sections[] = {
      {"   NOTES REGARDING MY RECENT TRANSACTIONS AND EVENTS", "   -------------------------------------------------", {p}},
      {"   HEADLINES REGARDING MY DIRECTLY OWNED OR SHORTED STOCKS",
       "   -------------------------------------------------------", StockSlots(g, p)},
      {"   HEADLINES RE STOCKS ON WHICH I HAVE OPTIONS POSITIONS",
       "   -----------------------------------------------------", OptionCompanies(g, p)},
      {"   HEADLINES RE COMPANIES IN WHICH I HAVE BOND HOLDINGS",
       "   ----------------------------------------------------", BondSlots(g, p)},
  };
  for (const Section& s : sections) {
    const std::vector<std::string> found = Take(g, s.entities, left);
    if (found.empty()) continue;
    if (at + static_cast<int32_t>(found.size()) + 3 >= kLocalLines) break;
    lines[at++] = s.title;
    lines[at++] = s.underline;
    for (const std::string& h : found) lines[at++] = h;
    lines[at++] = "";
  }
  return at;
}

}  // namespace tess::statement
