// The world data file ZEP101.DAT: the industries and, for every entity slot
// from 11 up, what lives there, read once per new game into the tables.
//
// One entry a line. A line is trimmed, then: "REM" at its start is a comment,
// "**IND" makes it an industry line, "@END" alone ends the file, "#" makes it
// a company line, and anything else with a ">" is a holding of the company
// above. Keys are found anywhere in the line and their values have fixed
// widths; what a line leaves out is drawn at random. Amounts are millions of
// U.S. dollars.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"

namespace tess {

inline constexpr char kWorldDataFile[] = "ZEP101.DAT";

// What the reader keeps from line to line.
struct WorldReader {
  std::string line;        // the current line, trimmed
  int32_t industry = 0;    // the current industry; 0 before the first
  int32_t n = 0;           // the entity of the last company line
  int32_t k = 0;           // holding slots used under it
  std::string rating;      // carried across lines, never cleared
  double S = 0;            // size base of the current company, millions
  // The entities a company line has named so far: each has one line.
  std::bitset<kMaxEntity + 1> listed;
  // For the notice when the file turns out damaged: the number of the line
  // read last, and what is wrong, in the player's words.
  int32_t line_number = 0;
  std::string problem;
  // Each holding line taken, for the checks once the whole file is read (a
  // held company's own line may come later in the file).
  struct Holding {
    int32_t line_number;
    std::string line;
    int32_t holder;
    int32_t held;
    int64_t percent;
  };
  std::vector<Holding> holdings;
  // Each lending bank a company line names, for the same reason.
  struct Lender {
    int32_t line_number;
    std::string line;
    int32_t borrower;
    int32_t bank;
  };
  std::vector<Lender> lenders;
};

// The `width` characters right after the first `key` in `line` (fewer at its
// end; all the rest when width is npos), or nullopt when the key is absent.
std::optional<std::string> KeyValue(std::string_view line, std::string_view key,
                                    size_t width = std::string_view::npos);
// The number at the start of the key's value, as Val reads it. A number
// that runs on past the value's width raises Overflow (6): it is refused
// rather than cut.
std::optional<double> KeyNumber(std::string_view line, std::string_view key, size_t width);

// The largest size class a line may give: the size table's last. Above it a
// class would only add share units to the largest size base.
inline constexpr int32_t kLargestSizeClass = 12;

// Size base S of a size class: 300 for none or 0, up to 550000 from 12 on.
double SizeBase(int32_t mag);

// Reads the world data file of the program folder to its "@END" line.
// Returns false when a company line without "ST=" stops the new game. A
// missing file, a file without "@END", a line of no kind (not a comment, an
// industry, a company or a holding), a company listed twice, more than 15
// holdings under one company, a company holding itself, a holding without a
// whole percentage, an entity or industry number outside its table, a number
// wider than its field, a word where a number is due, a rating that is none
// of the ten, a cash, size class or dividend payout outside what a world
// can have, or a value the saved game would refuse in the cell it fills (a
// status, a lending bank, bonds outstanding, a growth rate, a volatility, an
// active entity's industry that its slot cannot take, an active company's
// holding in a company the file does not make active, stakes in one company
// of more than 100 percent in all, a lending bank the file does not make
// active) raise a run-time error, with r.n the entity being read, r.line_number and r.line the line
// at fault and r.problem what is wrong.
bool ReadWorldData(GameState& g, WorldReader& r);

// The steps of the reader, each on r.line and the reader's state.
void IndustryLine(GameState& g, WorldReader& r);
// Returns false when the line has no "ST=".
bool CompanyLine(GameState& g, WorldReader& r);
void HoldingLine(GameState& g, WorldReader& r);
void BankRecord(GameState& g, WorldReader& r);
void InsurerRecord(GameState& g, WorldReader& r);
void HoldingCoRecord(GameState& g, WorldReader& r);
void CompanyRecord(GameState& g, WorldReader& r);
// Sets Loan(r.n) to a share of `base` that the rating text fixes.
void LoanByRating(GameState& g, WorldReader& r, double base);

}  // namespace tess
