// How fast the text conversions are at the sizes the dialogs meet: names of
// 30 characters (the list box at every size: speed_bench).
#include <benchmark/benchmark.h>

#include <string>

#include "plat/text.h"

namespace {

void WideToAnsiName(benchmark::State& state) {
  const std::u16string name = u"Åsa Öberg-Lindqvist, Kontoret";
  char field[31];
  for (auto _ : state) {
    plat::WideToAnsiField(name, field, sizeof field);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(WideToAnsiName);

}  // namespace
