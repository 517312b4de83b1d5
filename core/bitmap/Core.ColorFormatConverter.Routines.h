#pragma once
// The routines of the colour format converter: which compositing line routine converts one
// format into another (flattening alpha onto white or a background colour where the target
// has none), and the in-place channel reorderings and inversions.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstdint>

enum class TColorLayout : uint8_t { None, BGR, RGB, BGRA, RGBA, Invert };

// The layout a bitmap of the format has.
TColorLayout ColorLayoutOf(TZTKColorFormat format);
// 255 for 8-bit formats, 32768 for 16-bit ones, 0 for None: the opacity of raw buffers.
uint16_t FullOpacity(TZTKColorFormat format);

// What the destination run holds before the routine blends onto it.
enum class TColorFormatFill : uint8_t { None, White, Background, Background16 };

struct TColorFormatRoutine {
  TLineCombineEvent Combine = nullptr;
  TColorFormatFill Fill = TColorFormatFill::None;
  bool Valid() const { return Combine != nullptr; }
};

// Raises EBitmapNotImplemented for a pair without a routine (also equal formats).
TColorFormatRoutine ChooseFormatRoutine(TZTKColorFormat source, TZTKColorFormat target);

// Converts Count pixels; Dst must hold Count pixels of the target format.
void RunFormatRoutine(const TColorFormatRoutine& routine, const uint8_t* src, uint8_t* dst, int32_t count,
                      uint16_t alpha, const TColorRGB8& background);

using TColorLayoutRoutine = void (*)(uint8_t* data, int32_t count);

// The routine that turns pixels of a layout in a colour mode into NewLayout. Raises
// EBitmapNotImplemented for combinations without one.
TColorLayoutRoutine ChooseLayoutRoutine(TZTKColorMode mode, TColorLayout layout, TColorLayout newLayout);
