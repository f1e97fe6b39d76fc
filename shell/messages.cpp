#include "shell/messages.h"

#include <map>

#include "platform/files.h"
#include "platform/ui.h"
#include "shell/clock.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

std::string CodeNoticeText(std::string text) {
  while (text.find("\r\n") != std::string::npos) {
    text = text::Replace(text, "\r\n\r\n", "@@");
    text = text::Replace(text, "\r\n", "##");
  }
  return text;
}

void ShowMesg(GameState& g, std::string& text) {
  if (text.empty()) {
    PauseTicker(g, 1.0);
    return;
  }
  PauseTicker(g, 2.0);
  const std::string plain = text;
  text = CodeNoticeText(text);
  bool written = false;
  try {
    // A hand-over file the pop-up program reads at once: flushing it to the
    // disk would only hold up every notice on a busy machine.
    g.files().WriteAll(g.PathSpec + "TMP_TAVRIN.DAT", text + "\r\n", platform::Files::Keep::kScratch);
    written = true;
    // The folder goes over as one argument, whatever blanks it holds. A
    // pop-up program that cannot start loses the notice without a word.
    g.plat->StartProgram("tavrin.exe", {g.PathSpec}, true);
  } catch (const RuntimeError&) {
    // A full disk or a folder the program may not write to: the notice
    // (often the very report of that failure) goes to the program's own
    // message box instead of being lost.
    if (!written)
      g.ui().MessageBox({plain, g.ProgTitle, platform::Buttons::kOk, platform::Icon::kNone});
  }
  PauseTicker(g, 1.0);
}

std::string ErrorDescription(int32_t number) {
  static const std::map<int32_t, std::string> kDescriptions = {
      {5, "(Illegal function call)"},   {6, "(Overflow)"},
      {7, "(Out of memory)"},           {9, "(Out of range)"},
      {13, "(Type mismatch)"},          {52, "(Bad file name or number)"},
      {53, "(File not found)"},         {55, "(File already open)"},
      {61, "(Disk full)"},              {62, "(Input past end of file)"},
      {70, "(Permission denied)"},      {72, "(Disk media error)"},
      {76, "Path not found"},           {151, "(Attempt to divide by zero)"},
  };
  const auto it = kDescriptions.find(number);
  return it == kDescriptions.end() ? "(Unspecified error)#" : it->second;
}

void ReportError(GameState& g, int32_t number, const std::string& routine,
                 const std::string& diagnostic, int32_t entity) {
  std::string d;
  if (!diagnostic.empty()) d = " (Diagnostic:  " + diagnostic + ")";
  // Callers hand over loop counters and industry numbers too: only a real
  // entity number has a name to show.
  std::string e;
  if (entity > 0) {
    e = "  Company or Player #" + text::Str(entity);
    if (entity <= kMaxEntity) e += " (" + g.CorpName(entity) + ")";
  }
  std::string notice = "Error number" + text::Str(number) + " " + ErrorDescription(number) +
                       " detected in subprogram or function " + routine + "...." + d + e +
                       " COCNT =" + text::Str(g.COCNT) + "  Continuing momentarily....";
  ShowMesg(g, notice);
}

void InstallErrorReporter(GameState& g) {
  g.report_error = [](GameState& state, const ErrorReport& r) {
    ReportError(state, r.number, r.routine, r.diagnostic, r.entity);
  };
}

}  // namespace tess
