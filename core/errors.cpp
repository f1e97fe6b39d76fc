/*
 * Turns exceptions into numbered error reports: the tables' index checks throw from here, and Trap
 * catches what a routine's body throws, has it classified and reports it.
 */
#include "core/errors.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "core/table.h"

namespace tess {

int ErrorNumberOf(const std::exception_ptr& e) {
  // Rethrowing lets the handlers sort by type; std::exception must stay last, being the base of
  // the others.
  try {
    std::rethrow_exception(e);
  } catch (const RuntimeError& e) {
    return e.number();
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  } catch (const std::out_of_range&) {
    return kErrOutOfRange;
  } catch (const std::exception&) {
    return kErrIllegalCall;
  }
}

bool Trap(const std::string& routine, const std::function<void()>& body,
          const ErrorHook& report, const std::function<std::string()>& diagnostic,
          const std::function<int32_t()>& entity) {
  int number = 0;
  try {
    body();
    return true;
  } catch (...) {
    number = ErrorNumberOf(std::current_exception());
  }
  // The body's locals are gone by now, so the callbacks may use only what outlives it; whatever
  // they throw leaves Trap.
  ErrorReport r;
  r.number = number;
  r.routine = routine;
  if (diagnostic) r.diagnostic = diagnostic();
  if (entity) r.entity = entity();
  if (report) report(r);
  return false;
}

// Index 1601 on a table over 1..1600 gives "index 1601 outside 1..1600".
void RaiseOutOfRange(long i, long lo, long hi) {
  Raise(kErrOutOfRange,
        "index " + std::to_string(i) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

void RaiseOutOfRange2(long i, long j, long lo1, long hi1, long lo2, long hi2) {
  Raise(kErrOutOfRange, "index (" + std::to_string(i) + ", " + std::to_string(j) + ") outside (" +
                            std::to_string(lo1) + ".." + std::to_string(hi1) + ", " +
                            std::to_string(lo2) + ".." + std::to_string(hi2) + ")");
}

}  // namespace tess
