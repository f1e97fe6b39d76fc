#include "core/errors.h"

#include <new>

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

}  // namespace tess
