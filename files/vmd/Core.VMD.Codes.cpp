/*
 * Translates between the program's enumerations and the byte codes in VMD blocks, by table search,
 * bounded casts and scaling. Both directions of a mapping use the same table, so reordering
 * entries changes what existing files mean. Unknown input raises no error but yields a fallback
 * value, which callers have to recognise where it matters.
 */
#include "files/vmd/Core.VMD.Codes.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <array>

namespace {
// Position = code.
constexpr std::array<TZTKBlendMode, 18> BlendModes = {
    TZTKBlendMode::Blend,      TZTKBlendMode::Darken,     TZTKBlendMode::Multiply,  TZTKBlendMode::Lighten,
    TZTKBlendMode::Screen,     TZTKBlendMode::Difference, TZTKBlendMode::Exclusion, TZTKBlendMode::ColorBurn,
    TZTKBlendMode::Substractive, TZTKBlendMode::ColorDodge, TZTKBlendMode::HardLight, TZTKBlendMode::SoftLight,
    TZTKBlendMode::Color,      TZTKBlendMode::Hue,        TZTKBlendMode::Saturation, TZTKBlendMode::Luminance,
    TZTKBlendMode::Overlay,    TZTKBlendMode::Average};

// Position is the code here too, and it differs from the table below: RGB16 is 4 here and 18
// there.
constexpr std::array<TZTKColorFormat, 6> LayerFormats = {TZTKColorFormat::Gray8,  TZTKColorFormat::RGB8,
                                                         TZTKColorFormat::RGBA8,  TZTKColorFormat::Gray16,
                                                         TZTKColorFormat::RGB16,  TZTKColorFormat::RGBA16};

// Carries its code explicitly because the codes jump from 2 to 16, so position cannot serve.
struct TDataFormat {
  uint8_t Code;
  TZTKColorFormat Format;
};
constexpr std::array<TDataFormat, 8> DataFormats = {{{0, TZTKColorFormat::Gray8},
                                                     {1, TZTKColorFormat::RGB8},
                                                     {2, TZTKColorFormat::RGBA8},
                                                     {16, TZTKColorFormat::Impasto8},
                                                     {17, TZTKColorFormat::Gray16},
                                                     {18, TZTKColorFormat::RGB16},
                                                     {19, TZTKColorFormat::RGBA16},
                                                     {20, TZTKColorFormat::Impasto16}}};
}  // namespace

uint8_t VMDBlendModeCode(TZTKBlendMode mode) {
  const auto it = std::find(BlendModes.begin(), BlendModes.end(), mode);
  return it == BlendModes.end() ? 0 : uint8_t(it - BlendModes.begin());
}

TZTKBlendMode VMDBlendModeFromCode(uint8_t code) {
  return code < BlendModes.size() ? BlendModes[code] : TZTKBlendMode::Blend;
}

// The fallback does not survive a round trip: 255 lies outside the table, and
// VMDLayerFormatFromCode turns it into Gray8.
uint8_t VMDLayerFormatCode(TZTKColorFormat format) {
  const auto it = std::find(LayerFormats.begin(), LayerFormats.end(), format);
  return it == LayerFormats.end() ? 255 : uint8_t(it - LayerFormats.begin());
}

TZTKColorFormat VMDLayerFormatFromCode(uint8_t code) {
  return code < LayerFormats.size() ? LayerFormats[code] : TZTKColorFormat::Gray8;
}

uint8_t VMDDataFormatCode(TZTKColorFormat format) {
  for (const TDataFormat& entry : DataFormats)
    if (entry.Format == format)
      return entry.Code;
  return 255;
}

TZTKColorFormat VMDDataFormatFromCode(uint8_t code) {
  for (const TDataFormat& entry : DataFormats)
    if (entry.Code == code)
      return entry.Format;
  return TZTKColorFormat::None;
}

// percent x 2.55 taken exactly: the double nearest 2.55 lies below it and would round 50 % to 127.
uint8_t VMDOpacityToByte(int32_t percent) {
  // 50 % gives 12750 / 100 = 127.5 and rounds to 128; 30 % gives 76.5 and rounds to 76. The
  // product is taken in 64 bits so that no percent overflows, and the clamp comes before the
  // narrowing cast: 120 % gives 306 and is stored as 255 instead of wrapping to 50.
  return uint8_t(std::clamp<int64_t>(RoundToInt64(int64_t(percent) * 255 / 100.0), 0, 255));
}

// The way back recovers the percent: 128 gives 50.2 and so 50, 76 gives 29.8 and so 30.
int32_t VMDOpacityFromByte(uint8_t value) { return std::clamp(RoundToInt32(value * 100 / 255.0), 0, 100); }

TLayerFontStyle VMDFontStyleFromCode(uint8_t code) {
  // The bound keeps the cast within the enumeration as long as BoldItalic is its highest value; a
  // style added after it would read as Regular until the bound is moved.
  return code <= uint8_t(TLayerFontStyle::BoldItalic) ? TLayerFontStyle(code) : TLayerFontStyle::Regular;
}

TLayerTextAlignment VMDTextAlignmentFromCode(uint8_t code) {
  return code <= uint8_t(TLayerTextAlignment::Right) ? TLayerTextAlignment(code) : TLayerTextAlignment::Left;
}

// None and Vertical share code 0, so the stored byte cannot tell them apart.
uint8_t VMDMirrorModeCode(TPaintCoreMirrorMode mode) {
  switch (mode) {
  case TPaintCoreMirrorMode::Horizontal: return 1;
  case TPaintCoreMirrorMode::DualAxis: return 2;
  default: return 0;
  }
}
