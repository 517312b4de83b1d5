#include "files/events/Core.Events.Encryption.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int64_t ChunkBytes = 64 * 1024;

// XOR with a keystream from a byte-wide linear congruential sequence seeded with the key.
class TKeystream {
public:
  explicit TKeystream(uint8_t key) : FState(key) {}
  void Apply(uint8_t* bytes, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      bytes[i] ^= FState;
      FState = uint8_t(FState * 181 + 107);
    }
  }

private:
  uint8_t FState;
};

void Scramble(TStream& source, TStream& dest, int64_t size, uint8_t key) {
  TKeystream keystream(key);
  std::vector<uint8_t> chunk(size_t(std::clamp<int64_t>(size, 0, ChunkBytes)));
  for (int64_t done = 0; done < size;) {
    const int64_t count = std::min(size - done, ChunkBytes);
    source.ReadBuffer(chunk.data(), count);
    keystream.Apply(chunk.data(), count);
    dest.WriteBuffer(chunk.data(), count);
    done += count;
  }
}
}  // namespace

void ScrambleEventsItem(uint8_t* bytes, int64_t count, uint8_t key) { TKeystream(key).Apply(bytes, count); }

void EncryptEventsItem(TMemoryStream& source, TStream& dest, int64_t size, uint8_t key) {
  Scramble(source, dest, size, key);
}

void DecryptEventsItem(TStream& source, TMemoryStream& dest, int64_t size, uint8_t key) {
  Scramble(source, dest, size, key);
}
