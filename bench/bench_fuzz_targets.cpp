// Inputs per second of the fuzz targets (tools/fuzz), built as the game is
// built: an unspoiled input of each reader, and a saved game cut short, the
// kind of input most of a fuzzer's runs are.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/fuzz/fuzz_targets.h"

namespace {

std::string Shipped(const std::string& relative) {
  std::ifstream in(std::string(TESS_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Rate(benchmark::State& state) {
  state.counters["inputs/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void BM_SlotFile(benchmark::State& state) {
  std::string slot = Shipped("tests/setup/fixtures/GAME01.DAT");
  if (state.range(0) == 1) slot.resize(slot.size() / 2);
  for (auto _ : state)
    if (!tess::fuzz::LoadSlot(slot)) state.SkipWithError("the state was left half loaded");
  Rate(state);
}
BENCHMARK(BM_SlotFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <typename Reader>
void BM_Reader(benchmark::State& state, Reader reader, const std::string& bytes) {
  for (auto _ : state) reader(bytes);
  Rate(state);
}
BENCHMARK_CAPTURE(BM_Reader, corp_names, tess::fuzz::ReadNames,
                  Shipped("data/CORPNAME.DAT").substr(0, 4000));
BENCHMARK_CAPTURE(BM_Reader, world_data, tess::fuzz::ReadWorld,
                  Shipped("data/ZEP101.DAT").substr(0, 6000) + "\r\n@END\r\n");
BENCHMARK_CAPTURE(BM_Reader, settings, tess::fuzz::ReadSettings,
                  "USA|10|50|0|0|0|1|0|2|0|0|1|0|0|0|0\r\nA|B|C|D|E|F|G|H|I|J\r\n");
BENCHMARK_CAPTURE(BM_Reader, currency_answer, tess::fuzz::ReadCurrencyAnswer, "\"UK\"\r\n");

}  // namespace

BENCHMARK_MAIN();
