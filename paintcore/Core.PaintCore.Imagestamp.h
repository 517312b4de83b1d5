#pragma once
// The image-stamp preset: a strip of equally sized images laid out row by row, one of which
// is stamped per dab.

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>

class TPaintCoreImagestamp {
public:
  // A strip of width x height RGBA8 pixels (red, green, blue, alpha), not cleared, holding
  // segmentCount images of segmentWidth x segmentHeight; a count of 0 takes every image the
  // strip holds. Raises EVelmiraError, changing nothing, for a segment side of 0 or less, a
  // negative count or one above what the strip holds, or a strip too large.
  void Create(int32_t width, int32_t height, int32_t segmentWidth, int32_t segmentHeight, int32_t segmentCount);
  // The same over a copy of the caller's strip, which must be RGBA8.
  void CreateFromStrip(const TPaintCoreBufferView& strip, int32_t segmentWidth, int32_t segmentHeight,
                       int32_t segmentCount);
  // A deep copy of source.
  void Assign(const TPaintCoreImagestamp& source);
  void Release();

  TSize SegmentSize() const { return FSegmentSize; }
  int32_t SegmentCount() const { return FSegmentCount; }
  const TPaintCoreBuffer& Stamp() const { return FStamp; }
  int32_t StripBytesPerPixel() const { return FStamp.Bpp(); }
  bool IsEmpty() const { return FStamp.IsEmpty(); }
  void ClearPixels();
  // Changes whenever the pixels or the layout may have changed, so that what was derived from
  // the stamp can tell it is stale even when the new strip reuses the old one's memory.
  uint64_t Identity() const { return FIdentity; }

  // Top-left corner of image index in the strip.
  TPoint GetSegmentOrigin(int32_t index) const;
  // A new square RGBA8 buffer of the larger segment side with image index centred in it, in
  // the engine's byte order (blue, green, red, alpha); pixels with alpha 0 stay all zero. An
  // index outside the images gives an empty buffer.
  TPaintCoreBuffer GetSegment(int32_t index) const;

private:
  static int32_t CheckLayout(int32_t width, int32_t height, int32_t segmentWidth, int32_t segmentHeight,
                             int32_t segmentCount);

  TSize FSegmentSize;
  int32_t FSegmentCount = 0;
  void Touch();

  TPaintCoreBuffer FStamp;
  uint64_t FIdentity = 0;
};
