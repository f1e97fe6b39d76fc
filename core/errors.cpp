#include "core/errors.h"

#include <new>
#include <string>

#include "core/table.h"

namespace tess {

bool Trap(const std::string& routine, const std::function<void()>& body,
          const ErrorHook& report, const std::function<std::string()>& diagnostic,
          const std::function<int32_t()>& entity) {
  int number = 0;
  try {
    body();
    return true;
  } catch (const RuntimeError& e) {
    number = e.number();
  } catch (const std::bad_alloc&) {
    number = kErrOutOfMemory;
  } catch (const std::out_of_range&) {
    number = kErrOutOfRange;
  } catch (const std::exception&) {
    number = kErrIllegalCall;
  }
  ErrorReport r;
  r.number = number;
  r.routine = routine;
  if (diagnostic) r.diagnostic = diagnostic();
  if (entity) r.entity = entity();
  if (report) report(r);
  return false;
}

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
