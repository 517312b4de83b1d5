#include "core/Core.FastMemory.h"

#include <cstring>

// The C library's fill and move already use the widest stores the processor offers.
void FastFillChar(void* dest, int64_t count, uint8_t value) {
  if (count > 0)
    std::memset(dest, value, static_cast<std::size_t>(count));
}

// Byte-wise stores: buffers handed in are not always 2-byte aligned.
void FastFillWord(void* dest, uint32_t count, uint16_t value) {
  auto* bytes = static_cast<uint8_t*>(dest);
  for (uint32_t i = 0; i < count; ++i)
    std::memcpy(bytes + 2 * static_cast<std::size_t>(i), &value, sizeof value);
}

void FastMove(const void* source, void* dest, int64_t count) {
  if (count > 0)
    std::memmove(dest, source, static_cast<std::size_t>(count));
}
