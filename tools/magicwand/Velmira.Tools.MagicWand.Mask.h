#pragma once
// The magic wand's mask: the pixels whose colour lies within a tolerance of the colours sampled
// around a point, connected to it or anywhere, of the active layer or of all layers composited
// over opaque white. Reads the document and changes nothing in it; any thread while the
// document is not changed elsewhere.

#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "engine/ZTK.Bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TDocumentData;

struct TWandMaskRequest {
  // In document pixels.
  TPoint Point;
  TMagicWandToolSampleSize SampleSize = TMagicWandToolSampleSize::One;
  uint8_t Tolerance = 0;
  bool AntiAlias = false;
  bool Contiguous = true;
  bool AllLayer = false;
  // Only the part of the source inside the document is searched.
  bool Trim = false;
};

// What the wand samples, and where it lies in document pixels.
struct TWandSource {
  std::unique_ptr<TZTKBitmap> Bitmap;
  TRect Area;
};

// A mask of the source's size (Gray8 or Gray16) and the source's area; no bitmap when the
// document has nothing to sample.
struct TWandMask {
  std::unique_ptr<TZTKBitmap> Mask;
  TRect Area;
};

// One reference colour: a pixel record in the source's format.
using TWandColor = std::array<uint8_t, 8>;

// An active layer, and with allLayer off one that is no group.
bool HasWandSource(const TDocumentData& data, bool allLayer);
// With allLayer the visible layers composited over opaque white at the document's depth, over
// the document; otherwise a copy of the active layer's pixels, enlarged in the copy to cover the
// document where the layer does not. No bitmap without a source.
TWandSource GetWandSource(TDocumentData& data, bool allLayer);
// The pixel at p (source pixels), or every pixel of the 3 x 3 (Three) or 7 x 7 (Five) block
// around it that lies in the source, row by row; one transparent black where none does.
std::vector<TWandColor> SampleWandColors(TZTKBitmap& source, TPoint p, TMagicWandToolSampleSize sampleSize);
TWandMask BuildWandMask(TDocumentData& data, const TWandMaskRequest& request);
