#pragma once
// From a height field to the surface normal the impasto plane stores.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.Impasto.Kernel.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <cstdint>

// The normal's X and Y at (x, y) of a Gray16 height field of width x height (heights on
// 0..32768), the kernel samples clamped to the field's edges; invert is 1 or -1 and turns
// hills into hollows.
TPaintCoreFloatPoint PaintCoreImpastoNormal(const uint16_t* heights, int32_t width, int32_t height, int32_t x,
                                            int32_t y, int32_t invert);

// The normal as an impasto pixel of full depth, rounded halves to even.
TColorImp8 PaintCoreImpastoValue8(const TPaintCoreFloatPoint& normal);
TColorImp16 PaintCoreImpastoValue16(const TPaintCoreFloatPoint& normal);
