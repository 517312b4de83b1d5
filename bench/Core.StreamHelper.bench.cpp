// Writing and reading many small fields through the stream helper against one raw
// memory copy of the same bytes: the price of field-by-field little-endian encoding.

#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
// Encodes groups of four small fields through the helper, decodes them again, and copies as many
// bytes with memcpy as the baseline. WriteFields is the timed work of the write benchmark but only
// the preparation of the read one. All three report 10,000 * 11 = 110,000 bytes per run, so a
// change to the fields of a group must also change GroupBytes.
constexpr int FieldGroups = 10000;  // each: Byte, Word, Integer, Single = 11 bytes
constexpr int64_t GroupBytes = 11;

void WriteFields(TStream& stream) {
  TStreamHelper helper(stream);
  for (int i = 0; i < FieldGroups; ++i) {
    // The cast keeps the low eight bits: i = 300 is written as 44. The other three fields hold
    // every i up to 9999 exactly.
    helper.WriteByte(uint8_t(i));
    helper.WriteWord(uint16_t(i));
    helper.WriteInteger(i);
    helper.WriteSingle(float(i));
  }
}

void BM_StreamHelperWrite(benchmark::State& state) {
  for (auto _ : state) {
    // A new stream in each run, so growing its memory counts as part of writing.
    TMemoryStream stream;
    WriteFields(stream);
    benchmark::DoNotOptimize(stream.Memory());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * FieldGroups * GroupBytes);
}

void BM_StreamHelperRead(benchmark::State& state) {
  TMemoryStream stream;
  WriteFields(stream);
  TStreamHelper helper(stream);
  for (auto _ : state) {
    // Writing the fields, and each pass of reading, leaves the position at the end; without the
    // rewind there would be nothing left to read.
    stream.SetPosition(0);
    int64_t sum = 0;
    for (int i = 0; i < FieldGroups; ++i)
      sum += helper.ReadByte() + helper.ReadWord() + helper.ReadInteger() + int64_t(helper.ReadSingle());
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * FieldGroups * GroupBytes);
}

void BM_RawMemoryCopy(benchmark::State& state) {
  const std::vector<uint8_t> source(std::size_t(FieldGroups * GroupBytes), 0x5A);
  std::vector<uint8_t> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    // Makes the compiler treat the copied bytes as used; otherwise it could drop the copy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * FieldGroups * GroupBytes);
}
}  // namespace

BENCHMARK(BM_StreamHelperWrite);
BENCHMARK(BM_StreamHelperRead);
BENCHMARK(BM_RawMemoryCopy);
