#include "setup/corp_names.h"

#include "platform/ui.h"
#include "shell/file_problem.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr const char* kNamesFile = "CORPNAME.DAT";

// Stores one line; returns the entity it named. A number outside the
// entity range raises error 9 before anything is stored.
int32_t StoreNameLine(GameState& g, const std::string& line) {
  const int32_t n = text::CInt(text::Val(text::ParseField(line, "|", 1)));
  if (n < 1 || n > kMaxEntity) Raise(kErrOutOfRange, "company-name line for entity " + line);
  g.Country(n) = text::CInt(text::Val(text::ParseField(line, "|", 2)));
  g.Sym(n) = text::Trim(text::ParseField(line, "|", 3));
  g.CorpName(n) = text::Trim(text::ParseField(line, "|", 4));
  g.StartCountry(n) = g.Country(n);
  g.StartSym(n) = g.Sym(n);
  g.StartCorpName(n) = g.CorpName(n);
  return n;
}

// Where the reader is, for the notice when the file turns out damaged: the
// number and the text of the line being read.
struct NamesPlace {
  int32_t number = 0;
  std::string line;
};

void ReadNames(GameState& g, const std::string& path, NamesPlace& at) {
  const auto first = g.files().ReadLines(path);
  if (!first.empty() && text::Instr(first.front(), "@DUMMY") > 0 && g.OSWord != "XP")
    g.files().Delete(path);
  for (const std::string& line : g.files().ReadLines(path)) {
    at = {at.number + 1, line};
    if (text::Instr(line, "@END") > 0) return;
    if (StoreNameLine(g, line) == kMaxEntity) return;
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
                                         r.number, FileLine(at.number, at.line));
         g.report_error(g, report);
       });
}

}  // namespace tess
