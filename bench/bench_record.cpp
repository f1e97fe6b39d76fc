// The record-file writer and reader on a table of 1,600 entities x 40
// numbers, the shape of a saved game's per-entity sections.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "text/record.h"

namespace {

// One table feeds both benchmarks: writing times its conversion to record text, while reading
// makes that text once before its loop and times only the parsing. The reader takes back exactly
// as many numbers as the writer put out, so both must use the same two sizes.
constexpr int kEntities = 1600;
constexpr int kColumns = 40;

std::vector<double> MakeTable() {
  // The fixed seed repeats the same table in every run of a build.
  std::mt19937_64 gen(20260101);
  std::uniform_real_distribution<double> amount(-1e9, 1e9);
  std::vector<double> table(kEntities * kColumns);
  for (size_t i = 0; i < table.size(); ++i) {
    // A mix of whole counts, two-decimal prices and full-precision reals.
    const double v = amount(gen);
    // Index modulo 3 picks the form: 1234.56 becomes 1235, 12.35 or stays as drawn.
    table[i] = i % 3 == 0 ? std::round(v) : i % 3 == 1 ? std::round(v) / 100 : v;
  }
  return table;
}

std::string WriteTable(const std::vector<double>& table) {
  tess::text::RecordWriter w;
  for (int n = 0; n < kEntities; ++n) {
    for (int k = 0; k < kColumns; ++k) w.WriteDouble(table[n * kColumns + k]);
    w.EndLine();
  }
  return w.Take();
}

void BM_RecordWrite(benchmark::State& state) {
  const std::vector<double> table = MakeTable();
  for (auto _ : state) benchmark::DoNotOptimize(WriteTable(table));
  state.SetItemsProcessed(state.iterations() * kEntities * kColumns);
}
BENCHMARK(BM_RecordWrite)->Unit(benchmark::kMillisecond);

void BM_RecordRead(benchmark::State& state) {
  const std::string bytes = WriteTable(MakeTable());
  for (auto _ : state) {
    tess::text::RecordReader r(bytes);
    double sum = 0;
    // Reads 64,000 numbers straight through, with no step for the line ends written after each 40.
    for (int i = 0; i < kEntities * kColumns; ++i) sum += r.ReadDouble();
    // Using the sum keeps the compiler from dropping the reads.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kEntities * kColumns);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RecordRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
