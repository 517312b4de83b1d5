#pragma once
// Picks up the paint under the brush: the average colour around a document position, of the
// target layer or of the visible layers up to it.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TDocumentData;
class TPaintCorePaintData;

// The pick-up radius of a brush size: a quarter of it, 1 to 100 pixels.
int32_t PaintCorePickupRadius(int32_t brushSize);
// The colour under document position (x, y); transparent black where nothing was sampled.
TColorRGBA16 PaintCorePickupColor(const TPaintCorePaintData& paintData, int32_t x, int32_t y);
// The averages of the visible pixel layers from the bottom up to the active one, composed in
// their blend modes and opacities. Always True.
bool PaintCoreSampleDocumentColor(const TDocumentData& document, int32_t x, int32_t y, int32_t radius,
                                  TColorRGBA16& color);
