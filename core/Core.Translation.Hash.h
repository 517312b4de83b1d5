#pragma once
// The two non-cryptographic hashes whose values the language files, caches and event
// files store: XXH64 for 64-bit keys and SuperFastHash for 32-bit keys. Texts are
// hashed as their UTF-16LE code units, without terminator or byte-order mark.

#include <QString>

#include <cstdint>

// The seed of every XXHash64 call of the program; stored keys depend on it staying 0.
inline constexpr uint64_t XXHashSeed = 0;

// The published XXH64 of length bytes at data.
uint64_t XXHash64(const void* data, uint32_t length, uint64_t seed = XXHashSeed);
uint64_t XXHash64(const QString& text, uint64_t seed = XXHashSeed);

// SuperFastHash of length bytes at data; 0 for no data or length <= 0. Trailing
// single bytes are taken unsigned.
uint32_t SuperFastHash(const void* data, int32_t length);
uint32_t SuperFastHash(const QString& text);
