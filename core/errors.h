// Run-time errors of the game.
//
// Every routine of the game traps its run-time errors and hands them to the
// one error reporter together with its own name, a diagnostic text and the
// entity concerned; the game then goes on. The errors carry the classic BASIC
// error numbers, because the reporter's notice text is keyed by them.
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace tess {

// The error numbers the game's routines raise.
enum ErrorNumber : int {
  kErrIllegalCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrOutOfRange = 9,       // an index outside a table's bounds
  kErrTypeMismatch = 13,
  kErrBadFile = 52,
  kErrFileNotFound = 53,
  kErrFileOpen = 55,
  kErrDiskFull = 61,
  kErrPastEnd = 62,          // input past end of file
  kErrPermission = 70,
  kErrMedia = 72,
  kErrPathNotFound = 76,
  kErrDivideByZero = 151,
};

// A run-time error: the number and a short technical message for logs.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& what)
      : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] inline void Raise(int number, const std::string& what = {}) {
  throw RuntimeError(number, what);
}

// Division that raises error 151 instead of producing inf or NaN.
inline double Div(double numerator, double denominator) {
  if (denominator == 0.0) Raise(kErrDivideByZero, "division by zero");
  return numerator / denominator;
}

// Whole-number cells: a real stored into a 32-bit cell is rounded half to
// even; a value that does not fit raises Overflow instead of wrapping.
inline int32_t ToInt32(double v) {
  if (std::isnan(v)) Raise(kErrOverflow, "NaN stored into a whole-number cell");
  const double r = std::nearbyint(v);  // default rounding mode: half to even
  if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<int32_t>::max()))
    Raise(kErrOverflow, "value does not fit a 32-bit cell");
  return static_cast<int32_t>(r);
}

inline int16_t ToInt16(double v) {
  const int32_t r = ToInt32(v);
  if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
    Raise(kErrOverflow, "value does not fit a 16-bit cell");
  return static_cast<int16_t>(r);
}

inline int64_t ToInt64(double v) {
  if (std::isnan(v)) Raise(kErrOverflow, "NaN stored into a whole-number cell");
  const double r = std::nearbyint(v);
  if (r < -9.2e18 || r > 9.2e18) Raise(kErrOverflow, "value does not fit a 64-bit cell");
  return static_cast<int64_t>(r);
}

// What a trapped routine hands to the reporter.
struct ErrorReport {
  int number = 0;
  std::string routine;
  std::string diagnostic;
  int32_t entity = 0;
};

using ErrorHook = std::function<void(const ErrorReport&)>;

// The error number of an exception as a trap reports it: a RuntimeError its
// own number, std::bad_alloc 7, std::out_of_range 9, any other
// std::exception 5. An exception of any other kind is thrown again from here.
int ErrorNumberOf(const std::exception_ptr& e);

// Runs `body` under an error trap. A RuntimeError is handed to `report` with
// the routine's name, the diagnostic that `diagnostic` builds at the moment of
// the error (so it shows the values the routine had reached), and the entity.
// std::bad_alloc is reported as error 7, std::out_of_range as 9 and any other
// std::exception as 5. Returns true when the body finished without error.
bool Trap(const std::string& routine, const std::function<void()>& body,
          const ErrorHook& report,
          const std::function<std::string()>& diagnostic = {},
          const std::function<int32_t()>& entity = {});

}  // namespace tess
