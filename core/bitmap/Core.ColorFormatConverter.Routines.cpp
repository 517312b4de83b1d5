/*
 * Chooses and runs the pixel routines behind format and layout conversion. A format conversion is
 * a line routine from the compositing table plus a fill: an alpha source going to a target without
 * alpha is blended onto a prepared background, other supported pairs are converted raw. Layout
 * changes use the small in-place loops here. The choosers raise for unsupported combinations, so a
 * caller that chooses first has touched no pixels when one is refused.
 */
#include "core/bitmap/Core.ColorFormatConverter.Routines.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cstring>

namespace {

using F = TZTKColorFormat;

TColorFormatRoutine Entry(F s, F d, TZTKBlendMode mode, TColorFormatFill fill) {
  return {LineCombineTable[CompositeIndex(s, d, mode)], fill};
}

// Flattening pairs of an alpha source: white under gray targets, the background colour under
// RGB targets.
bool Flatten(F d, TColorFormatFill& fill) {
  // A target missing from this list leaves the fill untouched and answers false, which sends the
  // pair on to RawPair.
  switch (d) {
    case F::Gray8: fill = TColorFormatFill::White; return true;
    case F::RGB8: fill = TColorFormatFill::Background; return true;
    case F::RGB16: fill = TColorFormatFill::Background16; return true;
    default: return false;
  }
}

// Lists the pairs converted without a background. Equal formats are absent, so asking for one
// raises; a new pair needs an entry here even if the compositing table already has a routine for
// it.
bool RawPair(F s, F d) {
  switch (s) {
    case F::Gray8: return d == F::RGB8 || d == F::Gray16;
    case F::RGB8: return d == F::Gray8 || d == F::RGBA8 || d == F::RGB16 || d == F::RGBA16;
    case F::RGBA8: return d == F::RGBA16;
    case F::Impasto8: return d == F::Impasto16;
    case F::Gray16: return d == F::Gray8 || d == F::RGB16;
    case F::RGB16: return d == F::Gray8 || d == F::RGB8 || d == F::RGBA8 || d == F::RGBA16;
    case F::RGBA16: return d == F::RGBA8;
    case F::Impasto16: return d == F::Impasto8;
    default: return false;
  }
}

template <class T>
void FillWithValue(uint8_t* dst, int32_t count, const T& value) {
  // Copies bytewise because dst need not be aligned for T. The size of T must equal the target's
  // pixel size, since it is also the step between pixels.
  for (int32_t i = 0; i < count; ++i) std::memcpy(dst + i * sizeof(T), &value, sizeof(T));
}

void InvertRGB8(uint8_t* data, int32_t count) {
  for (int32_t i = 0; i < 3 * count; ++i) data[i] = static_cast<uint8_t>(255 - data[i]);
}

void InvertRGB16(uint8_t* data, int32_t count) {
  for (int32_t i = 0; i < 3 * count; ++i) {
    uint16_t v;
    std::memcpy(&v, data + 2 * i, 2);
    // Full scale is 32768, not 65535: 8192 becomes 24576, and 0 becomes 32768. Channels must not
    // exceed 32768, or the difference wraps round in the cast.
    v = static_cast<uint16_t>(ZTKChannel16Full - v);
    std::memcpy(data + 2 * i, &v, 2);
  }
}

// Exchanges the first and third bytes and leaves green and alpha alone, so a second run restores
// the pixels.
void SwapBGRA8(uint8_t* data, int32_t count) {
  for (int32_t i = 0; i < count; ++i, data += 4) std::swap(data[0], data[2]);
}

// Pixels of alpha 0 keep their colour bytes.
void InvertBGRA8(uint8_t* data, int32_t count) {
  for (int32_t i = 0; i < count; ++i, data += 4)
    if (data[3] > 0)
      for (int c = 0; c < 3; ++c) data[c] = static_cast<uint8_t>(255 - data[c]);
}

// Being noreturn lets the choosers end a branch with this call instead of a return value. The text
// must contain %1, which receives the value.
[[noreturn]] void Refuse(const char* text, int value) {
  throw EBitmapNotImplemented(QString::fromLatin1(text).arg(value));
}

}  // namespace

// Formats without a listed layout give None, which ChooseLayoutRoutine refuses as a source. Invert
// is an operation rather than a stored layout, so it is not returned here.
TColorLayout ColorLayoutOf(TZTKColorFormat format) {
  switch (format) {
    case F::RGB8:
    case F::Impasto8:
    case F::RGB16:
    case F::Impasto16: return TColorLayout::BGR;
    case F::RGBA8:
    case F::RGBA16: return TColorLayout::BGRA;
    default: return TColorLayout::None;
  }
}

uint16_t FullOpacity(TZTKColorFormat format) {
  switch (ColorModeOf(format)) {
    case TZTKColorMode::RGB8: return ZTKChannel8Full;
    case TZTKColorMode::RGB16: return ZTKChannel16Full;
    default: return 0;
  }
}

TColorFormatRoutine ChooseFormatRoutine(TZTKColorFormat source, TZTKColorFormat target) {
  const auto s = static_cast<int>(source), d = static_cast<int>(target);
  if (source == F::None || s >= static_cast<int>(ZTKColorFormatCount)) Refuse("Unsupported src format %1 to convert", s);
  TColorFormatFill fill;
  // Flattening is tried first. RGBA8 to RGB8 becomes Blend over Background; RGBA8 to RGBA16 fails
  // Flatten and goes through RawPair, keeping its alpha channel; RGBA8 to Gray16 is in neither
  // list and raises.
  if ((source == F::RGBA8 || source == F::RGBA16) && Flatten(target, fill))
    return Entry(source, target, TZTKBlendMode::Blend, fill);
  if (d < static_cast<int>(ZTKColorFormatCount) && RawPair(source, target))
    return Entry(source, target, TZTKBlendMode::Raw, TColorFormatFill::None);
  throw EBitmapNotImplemented(QStringLiteral("Unsupported dst format %1 to convert (%2)").arg(d).arg(s));
}

void RunFormatRoutine(const TColorFormatRoutine& routine, const uint8_t* src, uint8_t* dst, int32_t count,
                      uint16_t alpha, const TColorRGB8& background) {
  switch (routine.Fill) {
    // White is chosen just for Gray8 targets, where one byte is one pixel, so count is also the
    // byte count.
    case TColorFormatFill::White: std::memset(dst, 255, static_cast<size_t>(count)); break;
    case TColorFormatFill::Background: FillWithValue(dst, count, background); break;
    case TColorFormatFill::Background16:
      // The background is held in 8 bits, so its channels are widened through the table to the
      // 16-bit scale before filling.
      FillWithValue(dst, count, TColorRGB16{Channel8To16[background.B], Channel8To16[background.G], Channel8To16[background.R]});
      break;
    case TColorFormatFill::None: break;
  }
  // The fill has to come first because a Blend routine mixes the source with what dst already
  // holds. Combine is called without a test, so the routine must be Valid().
  routine.Combine(src, dst, static_cast<uint32_t>(count), alpha, nullptr);
}

// BGR can be inverted in 8 or 16 bits; BGRA can be swapped to RGBA or inverted, in 8 bits. The
// bracketed number in a message tells which branch refused.
TColorLayoutRoutine ChooseLayoutRoutine(TZTKColorMode mode, TColorLayout layout, TColorLayout newLayout) {
  const int n = static_cast<int>(newLayout);
  if (layout == TColorLayout::BGR) {
    const bool rgb8 = mode == TZTKColorMode::RGB8;
    if (rgb8 || mode == TZTKColorMode::RGB16) {
      if (newLayout != TColorLayout::Invert) Refuse(rgb8 ? "Unsupported dst format %1 (1)" : "Unsupported dst format %1 (2)", n);
      return rgb8 ? InvertRGB8 : InvertRGB16;
    }
    Refuse("Unsupported mode %1 (1)", static_cast<int>(mode));
  }
  if (layout == TColorLayout::BGRA) {
    if (mode != TZTKColorMode::RGB8) Refuse("Unsupported mode %1 (2)", static_cast<int>(mode));
    if (newLayout == TColorLayout::RGBA) return SwapBGRA8;
    if (newLayout == TColorLayout::Invert) return InvertBGRA8;
    Refuse("Unsupported dst format %1 (3)", n);
  }
  Refuse("Unsupported src format %1", static_cast<int>(layout));
}
