#pragma once
// The pixel rows of legacy version-4 files: raw or run-length coded, stored as planes of one
// byte per pixel (blue, green, red, alpha), or interleaved for impasto bitmaps. Masks store
// one plane and their run-length rows carry no length.

#include "core/Core.Stream.h"
#include "engine/ZTK.Bitmap.h"

#include <cstdint>
#include <functional>

enum class TLegacyPixelsResult : uint8_t {
  Read,
  // A run-length row could not be decoded: the rows before it were written, the rest keep
  // the bitmap's content.
  Damaged,
  // Unknown encoding, truncated data or an unsupported bitmap format.
  Failed
};

// Called once after every row.
using TLegacyRowProgress = std::function<void()>;

// Reads the rows of a colour, mask-free or impasto bitmap whose size and format are set.
TLegacyPixelsResult ReadLayerPixels(TStream& stream, TZTKBitmap& bitmap, uint8_t compression,
                                    const TLegacyRowProgress& progress);
// Reads the rows of a Gray8 mask.
TLegacyPixelsResult ReadMaskPixels(TStream& stream, TZTKBitmap& bitmap, uint8_t compression,
                                   const TLegacyRowProgress& progress);
