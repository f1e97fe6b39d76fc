#include "setup/corp_names.h"

#include <algorithm>
#include <bitset>
#include <string_view>

#include "platform/lines.h"
#include "platform/ui.h"
#include "setup/currency.h"
#include "shell/file_problem.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr const char* kNamesFile = "CORPNAME.DAT";

// A symbol fills at most the five places the saved game's names table gives
// it (a longer one would come back cut); a name longer than this has room in
// no list or report (the shipped names have at most 35 characters).
constexpr size_t kLongestSymbol = 5;
constexpr size_t kLongestName = 40;

// Where the reader is, for the notice when the file turns out damaged: the
// number and the text of the line being read, and what is wrong with it
// when the general words of its error number would not say.
struct NamesPlace {
  int32_t number = 0;
  std::string line;
  std::string problem;
};

// Raises Out of range (9) with `problem` as what is wrong.
[[noreturn]] void Refuse(NamesPlace& at, const std::string& problem) {
  at.problem = problem;
  Raise(kErrOutOfRange, problem);
}

// A text that holds a control byte (below the blank, or DEL): bytes of a
// binary file, which no list or report can show.
bool HasControlByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < ' ' || b == 0x7f;
  });
}

// Stores one line; returns the entity it named. A number outside the
// entity range, or of a company listed before (a damaged number, which
// leaves another company without its line), raises error 9 before anything
// is stored; so do a country the game does not have, a company without a
// name, which every list and report would show blank, or fail on, a
// symbol or name longer than the game has room for, and one that holds a
// control byte.
int32_t StoreNameLine(GameState& g, NamesPlace& at, std::bitset<kMaxEntity + 1>& listed) {
  const std::string& line = at.line;
  const int32_t n = text::CInt(text::Val(text::ParseField(line, "|", 1)));
  if (n < 1 || n > kMaxEntity) Raise(kErrOutOfRange, "company-name line for entity " + line);
  if (listed[static_cast<size_t>(n)]) Refuse(at, "company " + std::to_string(n) + " is listed twice");
  const int32_t country = text::CInt(text::Val(text::ParseField(line, "|", 2)));
  if (country < 0 || country >= kCountryCount)
    Refuse(at, "the country number " + std::to_string(country) + " is not between 0 and " +
                   std::to_string(kCountryCount - 1));
  const std::string name = text::Trim(text::ParseField(line, "|", 4));
  if (name.empty()) Refuse(at, "company " + std::to_string(n) + " has no name");
  if (name.size() > kLongestName)
    Refuse(at, "the name of company " + std::to_string(n) + " is longer than " +
                   std::to_string(kLongestName) + " characters");
  const std::string sym = text::Trim(text::ParseField(line, "|", 3));
  if (sym.size() > kLongestSymbol)
    Refuse(at, "the symbol of company " + std::to_string(n) + " is longer than " +
                   std::to_string(kLongestSymbol) + " characters");
  if (HasControlByte(name) || HasControlByte(sym))
    Refuse(at, "the name or symbol of company " + std::to_string(n) + " holds a byte that is no text");
  g.Country(n) = country;
  g.Sym(n) = sym;
  g.CorpName(n) = name;
  g.StartCountry(n) = g.Country(n);
  g.StartSym(n) = g.Sym(n);
  g.StartCorpName(n) = g.CorpName(n);
  listed.set(static_cast<size_t>(n));
  return n;
}

// The first line of the file's bytes.
std::string_view FirstLine(std::string_view bytes) { return bytes.substr(0, bytes.find_first_of("\r\n")); }

void ReadNames(GameState& g, const std::string& path, NamesPlace& at) {
  std::string bytes = g.files().ReadAll(path);
  if (text::Instr(FirstLine(bytes), "@DUMMY") > 0 && g.OSWord != "XP") {
    g.files().Delete(path);
    bytes = g.files().ReadAll(path);
  }
  std::bitset<kMaxEntity + 1> listed;
  bool ended = false;
  platform::EachLine(bytes, [&](std::string_view line) {
    at = {at.number + 1, std::string(line), {}};
    if (text::Instr(at.line, "@END") > 0) {
      ended = true;
      return false;
    }
    // Every line the game writes has its line end: a line without one
    // runs into the end of a file cut off inside it.
    if (line.data() + line.size() == bytes.data() + bytes.size())
      Raise(kErrPastEnd, "company-name file ends inside a line");
    ended = StoreNameLine(g, at, listed) == kMaxEntity;
    return !ended;
  });
  if (ended) return;
  at.line.clear();
  // A file without its end mark and last entity has been cut off.
  Raise(kErrPastEnd, "company-name file ends before \"@END\"");
}

}  // namespace

bool CorpNamesPresent(GameState& g) {
  if (g.files().Exists(g.PathSpec + kNamesFile)) return true;
  g.ui().MessageBox({"Error: Can't find file " + std::string(kNamesFile) + " at " + g.PathSpec,
                     g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
  return false;
}

void GetCorpNames(GameState& g) {
  const std::string path = g.PathSpec + kNamesFile;
  if (!CorpNamesPresent(g)) return;
  NamesPlace at;
  Trap("GetCorpNames ... exiting program", [&] { ReadNames(g, path, at); },
       [&](const ErrorReport& r) {
         g.NoGame = "Y";
         // A file that cannot be deleted ends the routine without a word.
         if (r.number == kErrPermission || !g.report_error) return;
         ErrorReport report = r;
         report.diagnostic = FileProblem(std::string("the company-name file ") + kNamesFile,
                                         r.number, FileLine(at.number, at.line), at.problem);
         g.report_error(g, report);
       });
}

}  // namespace tess
