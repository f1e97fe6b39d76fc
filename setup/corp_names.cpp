#include "setup/corp_names.h"

#include "platform/ui.h"
#include "setup/currency.h"
#include "shell/file_problem.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr const char* kNamesFile = "CORPNAME.DAT";

// Where the reader is, for the notice when the file turns out damaged: the
// number and the text of the line being read, and what is wrong with it
// when the general words of its error number would not say.
struct NamesPlace {
  int32_t number = 0;
  std::string line;
  std::string problem;
};

// Stores one line; returns the entity it named. A number outside the
// entity range raises error 9 before anything is stored; so do a country
// the game does not have and a company without a name, which every list and
// report would show blank, or fail on.
int32_t StoreNameLine(GameState& g, NamesPlace& at) {
  const std::string& line = at.line;
  const int32_t n = text::CInt(text::Val(text::ParseField(line, "|", 1)));
  if (n < 1 || n > kMaxEntity) Raise(kErrOutOfRange, "company-name line for entity " + line);
  const int32_t country = text::CInt(text::Val(text::ParseField(line, "|", 2)));
  if (country < 0 || country >= kCountryCount) {
    at.problem = "the country number " + std::to_string(country) + " is not between 0 and " +
                 std::to_string(kCountryCount - 1);
    Raise(kErrOutOfRange, at.problem);
  }
  const std::string name = text::Trim(text::ParseField(line, "|", 4));
  if (name.empty()) {
    at.problem = "company " + std::to_string(n) + " has no name";
    Raise(kErrOutOfRange, at.problem);
  }
  g.Country(n) = country;
  g.Sym(n) = text::Trim(text::ParseField(line, "|", 3));
  g.CorpName(n) = name;
  g.StartCountry(n) = g.Country(n);
  g.StartSym(n) = g.Sym(n);
  g.StartCorpName(n) = g.CorpName(n);
  return n;
}

void ReadNames(GameState& g, const std::string& path, NamesPlace& at) {
  const auto first = g.files().ReadLines(path);
  if (!first.empty() && text::Instr(first.front(), "@DUMMY") > 0 && g.OSWord != "XP")
    g.files().Delete(path);
  for (const std::string& line : g.files().ReadLines(path)) {
    at = {at.number + 1, line, {}};
    if (text::Instr(line, "@END") > 0) return;
    if (StoreNameLine(g, at) == kMaxEntity) return;
  }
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
