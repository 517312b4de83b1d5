#include "core/Core.FastMemory.h"

#include <cstring>

namespace {

// The C library's fill and move already use the widest stores the processor offers.
void FillChar(void* dest, int64_t count, uint8_t value) {
  if (count > 0)
    std::memset(dest, value, static_cast<std::size_t>(count));
}

// Byte-wise stores: buffers handed in are not always 2-byte aligned.
void FillWord(void* dest, uint32_t count, uint16_t value) {
  auto* bytes = static_cast<uint8_t*>(dest);
  for (uint32_t i = 0; i < count; ++i)
    std::memcpy(bytes + 2 * static_cast<std::size_t>(i), &value, sizeof value);
}

void Move(const void* source, void* dest, int64_t count) {
  if (count > 0)
    std::memmove(dest, source, static_cast<std::size_t>(count));
}

} // namespace

void (*FastFillChar)(void*, int64_t, uint8_t) = &FillChar;
void (*FastFillWord)(void*, uint32_t, uint16_t) = &FillWord;
void (*FastMove)(const void*, void*, int64_t) = &Move;
