#pragma once
// The paint procedures the renderer runs for a dab: a brush method's for the colour, the
// impasto pass's for depth. Brush categories and methods hold them; the renderer's context,
// which they receive, is declared with the renderer.

#include <cstdint>
#include <functional>

class TPaintCoreBuffer;
class TPaintCoreRendererContext;

// A dab's paint procedure.
using TPaintCoreRendererPaintProc = std::function<void(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context)>;
// The same paint procedure for the rows first <= r < last of the dab's bounds only, which it
// may run on any thread of the engine's pool beside other bands of the same dab: it touches
// no pixel, mask value or state outside its rows.
using TPaintCoreRendererBandProc = std::function<void(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                      int32_t first, int32_t last)>;
