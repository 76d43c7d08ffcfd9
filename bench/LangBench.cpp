// Speed of the exact language behaviours on hot paths: seeded draws and the text hash.
#include <benchmark/benchmark.h>

#include <string>

#include "lang/Random.h"
#include "lang/StringHash.h"

namespace {

// Times single draws from a generator seeded with 42, the construction of a generator, and the
// hashing of texts of four lengths. DoNotOptimize keeps each result in use, so the compiler cannot
// drop the measured call.
void BM_LangRandomNext(benchmark::State& state) {
  lang::Random random(42);
  for (auto _ : state)
    benchmark::DoNotOptimize(random.Next());
}
BENCHMARK(BM_LangRandomNext);

void BM_LangRandomNextMax(benchmark::State& state) {
  lang::Random random(42);
  for (auto _ : state)
    benchmark::DoNotOptimize(random.Next(1000));
}
BENCHMARK(BM_LangRandomNextMax);

void BM_LangRandomNextRange(benchmark::State& state) {
  lang::Random random(42);
  for (auto _ : state)
    benchmark::DoNotOptimize(random.Next(-500, 500));
}
BENCHMARK(BM_LangRandomNextRange);

void BM_LangRandomSeed(benchmark::State& state) {
  int32_t seed = 0;
  // The seed changes on every iteration, starting at 1, so construction is not timed for one
  // constant.
  for (auto _ : state)
    benchmark::DoNotOptimize(lang::Random(++seed));
}
BENCHMARK(BM_LangRandomSeed);

void BM_LangStringHash(benchmark::State& state) {
  std::u16string text;
  // Cycles through the 32 letters from а to я, so length 64 holds them twice.
  for (int64_t i = 0; i < state.range(0); ++i)
    text.push_back(static_cast<char16_t>(u'а' + i % 32));
  for (auto _ : state)
    benchmark::DoNotOptimize(lang::StringHash::Of(text));
  // Counts characters, not calls, so the rates for lengths 4 to 256 can be compared.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LangStringHash)->Arg(4)->Arg(16)->Arg(64)->Arg(256);

}  // namespace
