#pragma once
// The resize drag of the painting tools (Shift-drag): a circle centred on a start point
// follows the pointer and its diameter becomes the new size. Positions are view pixels.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "engine/base/ZTK.Types.h"

#include <QString>

#include <cstdint>

inline constexpr int32_t PaintingToolMinSize = 1;
inline constexpr int32_t PaintingToolMaxSize = 999;

// The circle's centre: the pointer itself with legacy, else moved so that the pointer lies on
// the circle of the current size (viewportSize, view pixels).
TPoint PaintingToolResizeCentre(TPoint pointer, int32_t viewportSize, bool legacy);
// The distance from centre to pointer in view pixels, or in document pixels at scale when
// scale is above 0.
int32_t PaintingToolResizeDistance(TPoint centre, TPoint pointer, float scale);
// The box of the circle through the pointer.
TRect PaintingToolResizeEllipse(TPoint centre, TPoint pointer);
// The size a document distance gives: twice it, within 1..999.
int32_t PaintingToolResizeSize(int32_t distance);
// "Size: %d" translated, with that size.
QString PaintingToolResizeText(ILocalization& localization, int32_t distance);
