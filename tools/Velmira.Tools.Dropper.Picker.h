#pragma once
// The dropper's sampling of a document: one pixel, or the average of a square around it, of
// the active layer or of the visible layers together. Colours come out with 16-bit channels
// (0..32768) whatever the document's depth; a colour counts only when its alpha is above 0.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;

// pos in document pixels. color is written only when a colour was read; true when its alpha
// is above 0.
bool PickPixel(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color);
// The average of the samples from offset lo to hi on both axes that PickPixel takes, each
// channel truncated; false, color untouched, when none is taken.
bool PickAverage(const TDocumentData& data, TPoint pos, bool allLayer, int32_t lo, int32_t hi, TColorRGBA16& color);
bool PickOne(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color);
bool PickThree(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color);
bool PickFive(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color);
