#include "files/events/Core.Events.Encryption.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int64_t ChunkBytes = 64 * 1024;

// XOR with a keystream from a byte-wide linear congruential sequence seeded with the key, so
// the same pass scrambles and unscrambles.
void Scramble(TStream& source, TStream& dest, int64_t size, uint8_t key) {
  uint8_t state = key;
  std::vector<uint8_t> chunk(size_t(std::clamp<int64_t>(size, 0, ChunkBytes)));
  for (int64_t done = 0; done < size;) {
    const int64_t count = std::min(size - done, ChunkBytes);
    source.ReadBuffer(chunk.data(), count);
    for (int64_t i = 0; i < count; ++i) {
      chunk[size_t(i)] ^= state;
      state = uint8_t(state * 181 + 107);
    }
    dest.WriteBuffer(chunk.data(), count);
    done += count;
  }
}
}  // namespace

void EncryptEventsItem(TMemoryStream& source, TStream& dest, int64_t size, uint8_t key) {
  Scramble(source, dest, size, key);
}

void DecryptEventsItem(TStream& source, TMemoryStream& dest, int64_t size, uint8_t key) {
  Scramble(source, dest, size, key);
}
