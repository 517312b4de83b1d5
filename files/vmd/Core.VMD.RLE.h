#pragma once
// The VMD run-length code over units of 1 to 4 bytes: a header byte h with count
// (h and 0x7F) + 1, a repeat packet (h >= 0x80) followed by one unit, a literal packet
// followed by count units. Each call codes one buffer; nothing carries over between calls.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TRLEDecoder {
public:
  // Bits per unit: 8, 15, 16, 24 or 32.
  explicit TRLEDecoder(uint32_t colorDepth) : FColorDepth(colorDepth) {}

  // The depth that codes rows of a bitmap format: 24 for RGB8 and Impasto8, 32 for RGBA8,
  // 8 for every other format.
  static uint32_t DepthOf(TZTKColorFormat format);

  uint32_t UnitSize() const { return (FColorDepth + 1) / 8; }

  // Codes count units; dest holds at least 2 x count x unit bytes (all single units).
  void Encode(const uint8_t* source, uint8_t* dest, uint32_t count, uint32_t& bytesStored) const;
  // Decodes packets from source until unpackedSize units were produced. maxSize is the
  // capacity of dest in bytes and packedSize the bytes available at source. On return
  // source points behind the last packet consumed. False when a packet would overflow dest,
  // when a packet would lie past packedSize, or for a depth the code has no unit for.
  bool Decode(const uint8_t*& source, uint8_t* dest, int32_t packedSize, int32_t unpackedSize,
              int32_t maxSize) const;
  // Whether Decode of the same arguments succeeds; reads the packet headers only.
  bool Decodes(const uint8_t* source, int32_t packedSize, int32_t unpackedSize, int32_t maxSize) const;

private:
  uint32_t FColorDepth;
};
