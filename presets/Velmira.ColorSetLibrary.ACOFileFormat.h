#pragma once
// The first section of the ACO colour swatch format: a header of version and count, then one
// ten-byte entry per colour, every number an unsigned 16-bit big-endian value. Only RGB and
// HSB entries carry colours the set can hold.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

inline constexpr uint16_t ACOVersion = 1;
inline constexpr int64_t ACOHeaderSize = 4;
inline constexpr int64_t ACOEntrySize = 10;
// The count field is 16 bits wide.
inline constexpr int64_t ACOMaxEntries = 65535;

enum class TACOColorSpace : uint8_t { RGB = 0, HSB = 1 };

struct TACOEntry {
  uint16_t Space = 0;
  uint16_t W = 0, X = 0, Y = 0, Z = 0;
};

// bytes: one entry's ten bytes.
TACOEntry ACOEntryFromBytes(const uint8_t* bytes);
void ACOEntryToBytes(const TACOEntry& entry, uint8_t* bytes);

// The swatch of an RGB or HSB entry (the colour space's low byte decides); false for any other.
bool ACOEntryToSwatch(const TACOEntry& entry, TColorRGB8& swatch);
// An RGB entry, each 8-bit channel standing in both bytes of its field.
TACOEntry ACOEntryFromSwatch(TColorRGB8 swatch);
