#pragma once
// Conversions between the 8-bit and 16-bit channel scales and between RGB and hue, saturation
// and lightness, with the component exchanges that define the HSL blend modes.

#include "engine/base/ZTK.ColorTypes.h"

#include <array>
#include <cstdint>

// round(i · 32768 / 255) for every 8-bit value: 255 gives 32768, 128 gives 16448.
extern const std::array<uint16_t, 256> Channel8To16;
// round(v · 255 / 32768) for v in 0..32768. Values above 32768 occur only in damaged pixels;
// the table covers every 16-bit index and gives 255 for them.
extern const std::array<uint8_t, 65536> Channel16To8;

// The constants of the HSL conversions, shared with their vector forms: channels are scaled by
// HSLInv255 (the double nearest to 1/255) or HSLInv32768, hues shifted by thirds of a turn.
inline constexpr double HSLInv255 = 0.00392156862745098;
inline constexpr double HSLInv32768 = 1.0 / 32768;
inline constexpr double HSLOneThird = 0.3333333333333333;
inline constexpr double HSLTwoThirds = 0.6666666666666666;

// H, S and L in 0..1 (H a fraction of a full turn). Intermediates are rounded to single
// precision as they are stored, so results match to the last unit of the channel.
TColorHSL RGB8ToHSL(const TColorRGB8& color);
TColorHSL RGB16ToHSL(const TColorRGB16& color);
TColorRGB8 HSLToRGB8(const TColorHSL& hsl);
TColorRGB16 HSLToRGB16(const TColorHSL& hsl);
// The six-sector HSV model: hue in degrees, any value (brought into 0..360; not finite counts
// as 0), saturation and value in 0..1; each channel is value × 255 truncated, kept to a byte.
TColorRGB8 HSVToRGB8(float hueDegrees, float s, float v);

// Copies into the source's HSL the components the mode takes from the destination:
// Color takes L, Hue S and L, Saturation H and L, Luminance H and S.
using TExchangeHSL = void (*)(const TColorHSL& dest, TColorHSL& source);
void ExchangeColor(const TColorHSL& dest, TColorHSL& source);
void ExchangeHue(const TColorHSL& dest, TColorHSL& source);
void ExchangeSaturation(const TColorHSL& dest, TColorHSL& source);
void ExchangeLuminance(const TColorHSL& dest, TColorHSL& source);
