// The names table at the end of a saved game: one plain line per entity 11
// to 1600 with its number, country, symbol and name, as CORPNAME.DAT has them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "setup/save_io.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::save {
namespace {

// The longest line the writer gives: number, country, symbol and name with
// their bars and blanks.
constexpr std::size_t kLongestLine = 4 + 1 + 2 + 1 + kLongestSymbol + 1 + 2 + kLongestCorpName + 2;

// Stores one line; returns the entity it named. A line is whole when its four
// fields each end in a bar: a line cut short (the file's end lost in the
// middle of it) is refused, not read as a shorter name.
int32_t StoreLine(GameState& g, RecordIo& io, const std::string& line) {
  if (std::count(line.begin(), line.end(), '|') != 4 || line.back() != '|')
    Raise(kErrOutOfRange, "names-table line \"" + line + "\" is not whole");
  const double n = text::Val(text::ParseField(line, "|", 1));
  io.CheckRange(n, kCorpNo);
  const auto e = static_cast<int32_t>(n);
  const double country = text::Val(text::ParseField(line, "|", 2));
  io.CheckRange(country, kCountryNo);
  std::string sym = text::Trim(text::ParseField(line, "|", 3));
  std::string name = text::Trim(text::ParseField(line, "|", 4));
  io.CheckLength(sym, kLongestSymbol);
  io.CheckLength(name, kLongestCorpName);
  g.Country(e) = text::CInt(country);
  g.Sym(e) = std::move(sym);
  g.CorpName(e) = std::move(name);
  return e;
}

}  // namespace

std::string NamesLine(const GameState& g, int32_t n) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", static_cast<int>(n));
  const int32_t c = g.Country(n);
  const std::string country = c <= 0 ? "00" : text::Right("0" + std::to_string(c), 2);
  const std::string sym = text::Left(g.Sym(n) + "     ", 5);
  return std::string(number) + "|" + country + "|" + sym + "|  " + g.CorpName(n) + " |";
}

void NamesTable(GameState& g, RecordIo& io) {
  io.section = "the names table";
  if (!io.reading()) {
    for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
      io.counter = n;
      // The line has room for the longest name the reader takes: a longer
      // one is refused as the name it is.
      io.Called("name").LineText(g.CorpName(n), kLongestCorpName);
      std::string line = NamesLine(g, n);
      io.Line(line, kLongestLine);
    }
    io.counter = 0;
    return;
  }
  // The writer gives every entity its line in order: a number that does not
  // rise shows a line that came twice or records out of step.
  int32_t last = 0;
  for (;;) {
    std::string line;
    io.Line(line, kLongestLine);
    if (text::Instr(line, "@END") > 0) return;
    io.counter = StoreLine(g, io, line);
    if (io.counter <= last) Raise(kErrOutOfRange, "names-table line " + line + " out of order");
    last = io.counter;
    if (io.counter == kMaxEntity) return;
  }
}

}  // namespace tess::save
