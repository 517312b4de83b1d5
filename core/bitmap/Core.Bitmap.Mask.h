#pragma once
// Selection masks from the colours of a bitmap: every pixel within a tolerance of reference
// colours gets a mask value, over a limit rectangle (colour range) or only where connected
// to a seed (flood fill). The mask is Gray8 for 8-bit sources and Gray16 for 16-bit ones.

#include "core/bitmap/Core.Bitmap.Mask.Helper.h"
#include "engine/ZTK.Bitmap.h"

#include <memory>

class TBitmapMask {
public:
  // The point variants take the source pixel at the seed as the only reference; a seed
  // outside the source gives an empty bitmap. The limit rectangle is clipped to the source.
  // Raise EBitmapNotImplemented "Color mode %s" for a source without colour mode.
  static std::unique_ptr<TZTKBitmap> CreateContiguousFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                               uint8_t tolerance, bool antiAlias, bool transparency);
  static std::unique_ptr<TZTKBitmap> CreateGlobalFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                           uint8_t tolerance, bool antiAlias, bool transparency);
  static std::unique_ptr<TZTKBitmap> CreateContiguousFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                                TPoint seed, const TRect& limit, uint8_t tolerance,
                                                                bool antiAlias, bool transparency);
  static std::unique_ptr<TZTKBitmap> CreateGlobalFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                            TPoint seed, const TRect& limit, uint8_t tolerance,
                                                            bool antiAlias, bool transparency);

  static std::unique_ptr<TZTKBitmap> CreateFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                     uint8_t tolerance, bool antiAlias, bool transparency,
                                                     bool contiguous);
  static std::unique_ptr<TZTKBitmap> CreateFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors, TPoint seed,
                                                      const TRect& limit, uint8_t tolerance, bool antiAlias,
                                                      bool transparency, bool contiguous);

  // Sizes Mask like Src in Gray8 or Gray16, clears it and answers the threshold: the
  // tolerance, widened to 16 bits for a Gray16 mask.
  static uint32_t PrepareMask(const TZTKBitmap& src, TZTKBitmap& mask, uint8_t tolerance);
  // True only with the flag set, an alpha source format and every reference transparent.
  static bool UseTransparency(TZTKColorFormat format, const TBitmapMaskColors& colors, bool transparency);
};
