// XXHash64 and SuperFastHash throughput against the reference XXH64 and against a plain
// memcpy of the same bytes, for a short text key and for large blocks.

#include "core/Core.Translation.Hash.h"

#include <benchmark/benchmark.h>
#include <xxhash.h>

#include <cstring>
#include <vector>

namespace {
std::vector<uint8_t> Block(std::size_t size) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = uint8_t(i * 151 + 7);
  return bytes;
}

template <class Hash>
void RunHash(benchmark::State& state, Hash hash) {
  const std::vector<uint8_t> bytes = Block(std::size_t(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(hash(bytes.data(), bytes.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_XXHash64(benchmark::State& state) {
  RunHash(state, [](const uint8_t* p, std::size_t n) { return XXHash64(p, uint32_t(n)); });
}

void BM_ReferenceXXH64(benchmark::State& state) {
  RunHash(state, [](const uint8_t* p, std::size_t n) { return XXH64(p, n, 0); });
}

void BM_SuperFastHash(benchmark::State& state) {
  RunHash(state, [](const uint8_t* p, std::size_t n) { return SuperFastHash(p, int32_t(n)); });
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Block(std::size_t(state.range(0)));
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
}  // namespace

// 40 bytes: a typical UI text of 20 characters hashed as UTF-16.
BENCHMARK(BM_XXHash64)->Arg(40)->Arg(1 << 20);
BENCHMARK(BM_ReferenceXXH64)->Arg(40)->Arg(1 << 20);
BENCHMARK(BM_SuperFastHash)->Arg(40)->Arg(1 << 20);
BENCHMARK(BM_Memcpy)->Arg(40)->Arg(1 << 20);
