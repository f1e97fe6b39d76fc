// A score file's record as the high-score library writes it, for tests that
// put a record in the program folder before the library reads it.
#pragma once

#include <cmath>
#include <string>

namespace tess::testing {

// A check code that fits `score` (a number text, rounded as the library
// rounds it): a letter carrying each digit ("A" for 0 .. "J" for 9), then
// twelve more.
inline std::string FittingCode(const std::string& score) {
  std::string code;
  for (const char d : std::to_string(std::llround(std::stod(score)))) code += static_cast<char>('A' + (d - '0'));
  return code + "QWERTYUIOPAS";
}

// The score file's bytes for a record of `score` (as the file holds it,
// with its leading blank) by `name` on `date`.
inline std::string ScoreFileRecord(const std::string& name, const std::string& score,
                                   const std::string& date = "01-02-2030") {
  return "\"" + name + " | " + score + " | " + date + " | " + FittingCode(score) + " |\"\r\n";
}

}  // namespace tess::testing
