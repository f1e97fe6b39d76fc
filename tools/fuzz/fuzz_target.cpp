// libFuzzer target: one reader of outside files, chosen when the target is
// built (-DTESS_FUZZ_TARGET="slot_file" and so on; see run_fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/fuzz/fuzz_targets.h"

// The one state is made before the first input, so that its making does not
// count against that input's time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tess::fuzz::TheHarness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!tess::fuzz::Targets().at(TESS_FUZZ_TARGET)(bytes)) std::abort();
  return 0;
}
