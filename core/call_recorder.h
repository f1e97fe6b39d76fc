// A record of calls that a test can watch.
//
// A routine notes that it ran, with its arguments, but only into a recorder
// that the test has installed in the game state: in play there is none, and
// a long game keeps nothing. Today only the information menu's dispatcher
// (`InfoMenuChoice`) notes its calls, so that a test can tell which item a
// window or a click asked for. Tests prefer watching an effect (a table, a
// box, a headline) to watching a call.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tess {

struct CallRecorder {
  // Each call as "Name arg arg", in the order made.
  std::vector<std::string> calls;

  long Count(std::string_view call) const { return std::count(calls.begin(), calls.end(), call); }
  bool Saw(std::string_view call) const { return Count(call) > 0; }
  // How many calls begin with `prefix`, e.g. every "Divest ..." call.
  long CountStarting(std::string_view prefix) const {
    return std::count_if(calls.begin(), calls.end(),
                         [prefix](const std::string& c) { return c.starts_with(prefix); });
  }
};

namespace call_text {

template <typename T>
void Append(std::string& text, const T& part) {
  if constexpr (std::is_arithmetic_v<T>)
    text += std::to_string(part);
  else
    text += part;
}

}  // namespace call_text

// Notes a call as its routine's name and arguments joined by single spaces,
// when a recorder is installed; without one it builds no text at all.
template <typename... Args>
void RecordCall(CallRecorder* recorder, std::string_view name, const Args&... args) {
  if (recorder == nullptr) return;
  std::string text(name);
  ((text += ' ', call_text::Append(text, args)), ...);
  recorder->calls.push_back(std::move(text));
}

}  // namespace tess
