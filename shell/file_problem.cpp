#include "shell/file_problem.h"

#include <map>

#include "core/errors.h"
#include "text/strings.h"

namespace tess {

std::string FileProblem(const std::string& file, int32_t number, const std::string& where,
                        const std::string& problem) {
  // The errors of the disk and of the folder say the file could not be
  // read; the others, that what was read is not what the program writes.
  static const std::map<int32_t, std::string> kProblems = {
      {kErrOverflow, "a number in it is too large"},
      {kErrOutOfRange, "a number in it is outside what the game allows"},
      {kErrTypeMismatch, "an entry in it is not in the form the game writes"},
      {kErrPastEnd, "it ends too early"},
      {kErrFileNotFound, "it is missing"},
      {kErrPermission, "the program is not allowed to read it"},
  };
  const auto it = kProblems.find(number);
  std::string what = !problem.empty()          ? problem
                     : it != kProblems.end()   ? it->second
                                               : "it cannot be read";
  const bool content = number == kErrOverflow || number == kErrOutOfRange ||
                       number == kErrTypeMismatch || number == kErrPastEnd;
  std::string text = file + (content ? " is damaged: " : " cannot be used: ") + what;
  if (!where.empty()) text += " (" + where + ")";
  return text;
}

std::string FileLine(int32_t number, const std::string& line) {
  if (line.empty()) return {};
  return "line " + std::to_string(number) + ": " + text::Left(line, 80);
}

}  // namespace tess
