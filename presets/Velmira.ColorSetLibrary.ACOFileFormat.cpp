/*
 * Converts between the ten raw bytes of a colour entry, its five 16-bit fields and an 8-bit
 * swatch. Reading goes from bytes to entry to swatch, and writing goes back the same way, always
 * producing RGB entries.
 */
#include "presets/Velmira.ColorSetLibrary.ACOFileFormat.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"

namespace {

// The high byte comes first: 0x12, 0x34 gives 0x1234.
uint16_t Field(const uint8_t* bytes, int offset) {
  return uint16_t(bytes[offset] << 8 | bytes[offset + 1]);
}

void PutField(uint16_t value, uint8_t* bytes, int offset) {
  bytes[offset] = uint8_t(value >> 8);
  bytes[offset + 1] = uint8_t(value);
}

// value / 257 to the nearest integer; an odd divisor leaves no tie.
uint8_t Channel16ToByte(uint16_t value) { return uint8_t((2 * uint32_t(value) + 257) / 514); }

}  // namespace

TACOEntry ACOEntryFromBytes(const uint8_t* bytes) {
  return {Field(bytes, 0), Field(bytes, 2), Field(bytes, 4), Field(bytes, 6), Field(bytes, 8)};
}

void ACOEntryToBytes(const TACOEntry& entry, uint8_t* bytes) {
  PutField(entry.Space, bytes, 0);
  PutField(entry.W, bytes, 2);
  PutField(entry.X, bytes, 4);
  PutField(entry.Y, bytes, 6);
  PutField(entry.Z, bytes, 8);
}

bool ACOEntryToSwatch(const TACOEntry& entry, TColorRGB8& swatch) {
  switch (TACOColorSpace(uint8_t(entry.Space))) {
  case TACOColorSpace::RGB:
    // The swatch is initialised blue first, so the fields go in as Y, X, W.
    swatch = {Channel16ToByte(entry.Y), Channel16ToByte(entry.X), Channel16ToByte(entry.W)};
    return true;
  case TACOColorSpace::HSB: {
    // Whole degrees; the top of the range wraps round to red.
    int32_t hue = TruncToInt32(entry.W / 182.04);
    // Only 65535 gets here: divided by 182.04 it is just above 360, while 65534 still truncates to
    // 359.
    if (hue >= 360) hue = 0;
    swatch = HSVToRGB8(float(hue), float(entry.X) / 65535.0f, float(entry.Y) / 65535.0f);
    return true;
  }
  }
  return false;
}

// Times 257 repeats the byte, 0x80 becoming 0x8080, and reading it back gives exactly the same
// channel.
TACOEntry ACOEntryFromSwatch(TColorRGB8 swatch) {
  return {uint16_t(TACOColorSpace::RGB), uint16_t(swatch.R * 257), uint16_t(swatch.G * 257),
          uint16_t(swatch.B * 257), 0};
}
