#pragma once
// Reads the colour at a point: of a bitmap, of one layer (with its blend mode and opacity
// over nothing), or of all visible layers composited bottom-up over transparent black.
// Impasto lighting is not applied.

#include "document/Velmira.DocumentColorPicker.Color.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;
class TZTKBitmap;

// (x, y) in bitmap pixels. False, the colour cleared, outside the bitmap, where it holds no
// tile, and for formats other than RGB and RGBA.
bool PickBitmapColor(const TZTKBitmap& bitmap, int32_t x, int32_t y, TDocumentColorPickerColor& color);
// (x, y) in document pixels. False for no layer, a hidden layer, a group, a layer without
// pixels or a point outside it; the colour is then transparent.
bool PickLayerColor(const TPixelLayer* layer, int32_t x, int32_t y, TDocumentColorPickerColor& color);
// (x, y) in document pixels; always True, transparent where no visible layer is.
bool PickDocumentColor(const TDocumentData& document, int32_t x, int32_t y, TDocumentColorPickerColor& color);
