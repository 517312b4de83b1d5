#pragma once
// Enumerations of the preview bitmap cache: the groups of cached bitmaps.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TBitmapCacheGroup : uint8_t {
  Deleted, BrushCategory, BrushVariantTip, BrushVariantStroke, Captured, Paper, Imagestamp, GradientIcon,
  CustomShape
};
