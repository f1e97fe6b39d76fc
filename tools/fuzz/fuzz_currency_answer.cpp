// libFuzzer target: the currency picker's answer file.
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tess::fuzz::ReadCurrencyAnswer(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
