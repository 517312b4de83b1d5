#pragma once
// Turns a captured shape (one byte per pixel, 255 fully covered) into a Gray16 brush mask,
// squashed vertically by the brush's roundness ratio below 100.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>

// Raises EPaintCoreArgumentError ("Empty captured shape") for a shape without pixels and for
// one that is not one byte per pixel.
TPaintCoreBuffer CapturedToMask(const TPaintCoreBufferView& captured, uint8_t ratio);
