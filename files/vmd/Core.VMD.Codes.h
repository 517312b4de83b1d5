#pragma once
// The value codes that VMD blocks store for the program's enumerations: layer kinds, blend
// modes, pixel formats (two tables: the layer block's and the pixel-data block's), font
// styles, text alignment and mirror modes. Writer and reader map them the same way.

#include "document/Core.DocumentData.ToolSettings.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstdint>

namespace VMDLayerKind {
inline constexpr uint8_t Background = 0;
inline constexpr uint8_t Pixel = 1;
inline constexpr uint8_t Text = 2;
inline constexpr uint8_t Group = 3;
inline constexpr uint8_t Other = 255;
}  // namespace VMDLayerKind

// Layer flags of the general layer block.
namespace VMDLayerFlag {
inline constexpr uint32_t Visible = 0x01;
inline constexpr uint32_t LockPosition = 0x02;
inline constexpr uint32_t LockTransparency = 0x04;
inline constexpr uint32_t LockAll = 0x08;
inline constexpr uint32_t Group = 0x10;
}  // namespace VMDLayerFlag

// Unlisted modes write 0; unlisted codes read as Blend.
uint8_t VMDBlendModeCode(TZTKBlendMode mode);
TZTKBlendMode VMDBlendModeFromCode(uint8_t code);

// The bitmap layer block's codes 0..5; other formats write 255, unlisted codes read Gray8.
uint8_t VMDLayerFormatCode(TZTKColorFormat format);
TZTKColorFormat VMDLayerFormatFromCode(uint8_t code);

// The pixel-data block's codes; other formats write 255, unlisted codes read None.
uint8_t VMDDataFormatCode(TZTKColorFormat format);
TZTKColorFormat VMDDataFormatFromCode(uint8_t code);

// Opacity percent to the stored byte and back, rounding halves to even.
uint8_t VMDOpacityToByte(int32_t percent);
int32_t VMDOpacityFromByte(uint8_t value);

TLayerFontStyle VMDFontStyleFromCode(uint8_t code);
TLayerTextAlignment VMDTextAlignmentFromCode(uint8_t code);

// Vertical 0, Horizontal 1, DualAxis 2; None writes 0.
uint8_t VMDMirrorModeCode(TPaintCoreMirrorMode mode);
