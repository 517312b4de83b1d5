/*
 * Computes a 64-bit and a 32-bit hash over raw bytes, reading every multi-byte value as
 * little-endian so that the results are the same on all machines. The QString forms hash the
 * text's own memory on a little-endian machine and a swapped copy elsewhere, then use the byte
 * forms. Stored keys depend on each constant, shift and step order here, and the arithmetic relies
 * on unsigned wrap-around.
 */
#include "core/Core.Translation.Hash.h"

#include <QtEndian>

#include <bit>
#include <vector>

namespace {
constexpr uint64_t Prime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t Prime3 = 0x165667B19E3779F9ULL;
constexpr uint64_t Prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr uint64_t Prime5 = 0x27D4EB2F165667C5ULL;

uint64_t Read64(const uint8_t* p) { return qFromLittleEndian<uint64_t>(p); }
uint32_t Read32(const uint8_t* p) { return qFromLittleEndian<uint32_t>(p); }
// Widened to 32 bits so that the shifts in SuperFastHash work on an unsigned 32-bit value instead
// of a promoted int.
uint32_t Read16(const uint8_t* p) { return qFromLittleEndian<uint16_t>(p); }

uint64_t Round(uint64_t acc, uint64_t lane) { return std::rotl(acc + lane * Prime2, 31) * Prime1; }

uint64_t MergeRound(uint64_t hash, uint64_t acc) { return (hash ^ Round(0, acc)) * Prime1 + Prime4; }

// The four-accumulator pass over whole 32-byte stripes; advances p past them.
uint64_t HashStripes(const uint8_t*& p, const uint8_t* limit, uint64_t seed) {
  uint64_t v1 = seed + Prime1 + Prime2, v2 = seed + Prime2, v3 = seed, v4 = seed - Prime1;
  // The body runs before the test, so the caller must have at least 32 bytes. The limit is the
  // last address at which a whole stripe still fits.
  do {
    v1 = Round(v1, Read64(p));
    v2 = Round(v2, Read64(p + 8));
    v3 = Round(v3, Read64(p + 16));
    v4 = Round(v4, Read64(p + 24));
    p += 32;
  } while (p <= limit);
  uint64_t hash = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) + std::rotl(v4, 18);
  hash = MergeRound(hash, v1);
  hash = MergeRound(hash, v2);
  hash = MergeRound(hash, v3);
  return MergeRound(hash, v4);
}

uint64_t Avalanche(uint64_t hash) {
  hash ^= hash >> 33;
  hash *= Prime2;
  hash ^= hash >> 29;
  hash *= Prime3;
  return hash ^ (hash >> 32);
}

// Texts hash as UTF-16LE; on a little-endian machine that is their memory.
std::vector<uint16_t> LittleEndianUnits(const QString& text) {
  std::vector<uint16_t> units(text.size());
  for (qsizetype i = 0; i < text.size(); ++i)
    units[i] = qToLittleEndian(text.at(i).unicode());
  return units;
}
}  // namespace

uint64_t XXHash64(const void* data, uint32_t length, uint64_t seed) {
  const auto* p = static_cast<const uint8_t*>(data);
  const uint8_t* end = p + length;
  // The input is used up in falling sizes: 45 bytes take one 32-byte stripe, one 8-byte lane, one
  // 4-byte lane and one single byte. Shorter inputs skip the stripes and start from the seed
  // alone.
  uint64_t hash = length >= 32 ? HashStripes(p, end - 32, seed) : seed + Prime5;
  hash += length;
  for (; end - p >= 8; p += 8)
    hash = std::rotl(hash ^ Round(0, Read64(p)), 27) * Prime1 + Prime4;
  if (end - p >= 4) {
    hash = std::rotl(hash ^ (uint64_t(Read32(p)) * Prime1), 23) * Prime2 + Prime3;
    p += 4;
  }
  for (; p < end; ++p)
    hash = std::rotl(hash ^ (uint64_t(*p) * Prime5), 11) * Prime1;
  return Avalanche(hash);
}

uint64_t XXHash64(const QString& text, uint64_t seed) {
  const auto bytes = uint32_t(text.size() * 2);
  if constexpr (std::endian::native == std::endian::little)
    return XXHash64(text.utf16(), bytes, seed);
  // The temporary vector lives until the end of the full expression, thus for the whole call.
  return XXHash64(LittleEndianUnits(text).data(), bytes, seed);
}

uint32_t SuperFastHash(const void* data, int32_t length) {
  if (data == nullptr || length <= 0)
    return 0;
  const auto* p = static_cast<const uint8_t*>(data);
  uint32_t hash = uint32_t(length);
  for (int32_t group = length / 4; group > 0; --group, p += 4) {
    hash += Read16(p);
    hash = (hash << 16) ^ (Read16(p + 2) << 11) ^ hash;
    hash += hash >> 11;
  }
  // Mixes in what the groups of four left over: 7 bytes make one group and case 3. A QString has
  // an even byte count, so it reaches only case 2 or none.
  switch (length % 4) {
  case 3:
    hash += Read16(p);
    hash ^= hash << 16;
    hash ^= uint32_t(p[2]) << 18;
    hash += hash >> 11;
    break;
  case 2:
    hash += Read16(p);
    hash ^= hash << 11;
    hash += hash >> 17;
    break;
  case 1:
    hash += p[0];
    hash ^= hash << 10;
    hash += hash >> 1;
    break;
  }
  hash ^= hash << 3;
  hash += hash >> 5;
  hash ^= hash << 4;
  hash += hash >> 17;
  hash ^= hash << 25;
  return hash + (hash >> 6);
}

uint32_t SuperFastHash(const QString& text) {
  const auto bytes = int32_t(text.size() * 2);
  if constexpr (std::endian::native == std::endian::little)
    return SuperFastHash(text.utf16(), bytes);
  return SuperFastHash(LittleEndianUnits(text).data(), bytes);
}
