// libFuzzer target: a slot file through the Open command.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tools/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!tess::fuzz::LoadSlot(std::string(reinterpret_cast<const char*>(data), size))) std::abort();
  return 0;
}
