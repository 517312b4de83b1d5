#pragma once
// The hairy brush's depth: every bristle stamp raises a small rounded ridge of the bristle's
// own outline, its normals taken from the bristle mask.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>

// Merges the normal of mask at (mx, my) into the impasto pixel of format (Impasto8 or
// Impasto16) with the strength weight x depth (both 0..32768); invert is 1 or -1.
void PaintBristleNormal(const TPaintCoreBuffer& mask, int32_t mx, int32_t my, uint8_t* pixel, TZTKColorFormat format,
                        uint32_t weight, uint32_t depth, int32_t invert);
