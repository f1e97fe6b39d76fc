#include "setup/corp_names.h"

#include "platform/ui.h"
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

void ReadNames(GameState& g, const std::string& path) {
  const auto first = g.files().ReadLines(path);
  if (!first.empty() && text::Instr(first.front(), "@DUMMY") > 0 && g.OSWord != "XP")
    g.files().Delete(path);
  for (const std::string& line : g.files().ReadLines(path)) {
    if (text::Instr(line, "@END") > 0) return;
    if (StoreNameLine(g, line) == kMaxEntity) return;
  }
  // A file without its end mark and last entity has been cut off.
  Raise(kErrPastEnd, "company-name file ends before \"@END\"");
}

}  // namespace

void GetCorpNames(GameState& g) {
  const std::string path = g.PathSpec + kNamesFile;
  if (!g.files().Exists(path)) {
    g.ui().MessageBox({"Error: Can't find file " + std::string(kNamesFile) + " at " + g.PathSpec,
                       g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
    return;
  }
  Trap("GetCorpNames ... exiting program", [&] { ReadNames(g, path); },
       [&g](const ErrorReport& r) {
         g.NoGame = "Y";
         // A file that cannot be deleted ends the routine without a word.
         if (r.number != kErrPermission && g.report_error) g.report_error(g, r);
       });
}

}  // namespace tess
