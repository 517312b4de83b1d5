/*
 * Looks up compositing routines by format and mode and fills pixel runs with random channels for
 * the tests. The look-ups initialise the tables first, so a test needs no setup of its own.
 */
#include "tests/engine/composite/CompositeTesting.h"

#include <cstring>

TPixelCombineEvent PixelEntry(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode) {
  InitCompositeTables();
  return PixelCombineTable[CompositeIndex(source, dest, mode)];
}

TLineCombineEvent LineEntry(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode) {
  InitCompositeTables();
  return LineCombineTable[CompositeIndex(source, dest, mode)];
}

const char* FormatName(TZTKColorFormat format) {
  // Indexed by the enum's number, so the order must follow TZTKColorFormat.
  static const char* const names[] = {"None",   "Gray8", "RGB8",   "RGBA8",    "Impasto8",
                                      "Gray16", "RGB16", "RGBA16", "Impasto16"};
  return names[int(format)];
}

// GoogleTest finds this overload by the argument's type when it prints a value.
void PrintTo(TZTKColorFormat format, std::ostream* os) { *os << FormatName(format); }

uint16_t FullOf(TZTKColorFormat format) { return ColorModeOf(format) == TZTKColorMode::RGB16 ? 32768 : 255; }

bool HasAlpha(TZTKColorFormat format) {
  return format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
}

namespace {

uint16_t RandomChannel(uint16_t full, std::mt19937& random, bool outOfRange) {
  if (outOfRange) return static_cast<uint16_t>(random());
  switch (random() % 4) {
    case 0: return 0;
    case 1: return full;
    // The added 1 makes full itself reachable: 0..32768 for wide channels.
    default: return static_cast<uint16_t>(random() % (full + 1u));
  }
}

}  // namespace

std::vector<uint8_t> RandomPixels(TZTKColorFormat format, std::size_t count, std::mt19937& random, bool outOfRange) {
  const int size = BytesPerPixel(format);
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const int channels = wide ? size / 2 : size;
  const uint16_t full = FullOf(format);
  std::vector<uint8_t> bytes(count * size);
  for (std::size_t i = 0; i < count; ++i) {
    for (int c = 0; c < channels; ++c) {
      // Byte channels ignore outOfRange.
      const uint16_t value = RandomChannel(full, random, outOfRange && wide);
      uint8_t* at = bytes.data() + i * size + c * (wide ? 2 : 1);
      // Copied as bytes because the vector holds uint8_t. In RGBA16, channel 3 of pixel 2 lies at
      // 2 * 8 + 3 * 2 = 22.
      if (wide) std::memcpy(at, &value, 2);
      else *at = static_cast<uint8_t>(value);
    }
  }
  return bytes;
}
