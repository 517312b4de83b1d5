/*
 * Holds a strip of equal images and cuts single ones out as square buffers. Create and
 * CreateFromStrip check the layout before they replace the buffer, segment size and count, so
 * these three always agree. Whatever replaces or clears the pixels ends in Touch, which gives the
 * stamp a new identity. GetSegment relies on the checked count to stay inside the strip.
 */
#include "paintcore/Core.PaintCore.Imagestamp.h"

#include "core/base/Core.Exception.h"

#include <algorithm>
#include <atomic>
#include <cstring>

int32_t TPaintCoreImagestamp::CheckLayout(int32_t width, int32_t height, int32_t segmentWidth, int32_t segmentHeight,
                                          int32_t segmentCount) {
  if (segmentWidth <= 0 || segmentHeight <= 0)
    throw EVelmiraError(QStringLiteral("Invalid image stamp segment size %1 x %2").arg(segmentWidth).arg(segmentHeight));
  if (width < 0 || height < 0)
    throw EVelmiraError(QStringLiteral("Invalid image stamp size %1 x %2").arg(width).arg(height));
  // GetSegment reads any index below the count, so the count may not exceed the images held.
  const int64_t held = int64_t(width / segmentWidth) * int64_t(height / segmentHeight);
  if (segmentCount < 0 || segmentCount > held)
    throw EVelmiraError(QStringLiteral("Invalid image stamp segment count %1").arg(segmentCount));
  // A count of 0 takes all that fit: a 100 x 64 strip of 32 x 32 images holds 3 x 2 = 6, the last
  // 4 columns unused.
  return segmentCount == 0 ? static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX)) : segmentCount;
}

void TPaintCoreImagestamp::Create(int32_t width, int32_t height, int32_t segmentWidth, int32_t segmentHeight,
                                  int32_t segmentCount) {
  const int32_t count = CheckLayout(width, height, segmentWidth, segmentHeight, segmentCount);
  FStamp = TPaintCoreBuffer::Create(width, height, TZTKColorFormat::RGBA8);
  FSegmentSize = {segmentWidth, segmentHeight};
  FSegmentCount = count;
  Touch();
}

void TPaintCoreImagestamp::CreateFromStrip(const TPaintCoreBufferView& strip, int32_t segmentWidth,
                                           int32_t segmentHeight, int32_t segmentCount) {
  if (strip.Format != TZTKColorFormat::RGBA8 || strip.IsEmpty())
    throw EVelmiraError("An image stamp strip must hold RGBA8 pixels");
  const int32_t count = CheckLayout(strip.Width, strip.Height, segmentWidth, segmentHeight, segmentCount);
  FStamp = TPaintCoreBuffer::CreateCopy(strip);
  FSegmentSize = {segmentWidth, segmentHeight};
  FSegmentCount = count;
  Touch();
}

void TPaintCoreImagestamp::Assign(const TPaintCoreImagestamp& source) {
  if (source.IsEmpty()) {
    // CreateFromStrip refuses an empty strip, so an empty source empties this stamp instead.
    Release();
    return;
  }
  CreateFromStrip(source.FStamp.View(), source.FSegmentSize.cx, source.FSegmentSize.cy, source.FSegmentCount);
}

void TPaintCoreImagestamp::Release() {
  FStamp.Release();
  FSegmentSize = {};
  FSegmentCount = 0;
  Touch();
}

void TPaintCoreImagestamp::ClearPixels() {
  FStamp.Fill(0);
  Touch();
}

void TPaintCoreImagestamp::Touch() {
  // One counter serves all stamps, so two stamps never share a number, even when changed on
  // different threads. It starts at 1, which leaves 0 to a stamp never touched.
  static std::atomic<uint64_t> next{1};
  FIdentity = next.fetch_add(1);
}

TPoint TPaintCoreImagestamp::GetSegmentOrigin(int32_t index) const {
  // Images lie row by row; only whole images count in a row, so that no image reaches past
  // the strip's right edge.
  const int32_t perRow = std::max(1, FStamp.Width() / std::max(1, FSegmentSize.cx));
  if (index <= 0) return {0, 0};
  // With 3 images of 32 x 32 in a row, index 4 lies at column 1, row 1, so at (32, 32).
  return {(index % perRow) * FSegmentSize.cx, (index / perRow) * FSegmentSize.cy};
}

TPaintCoreBuffer TPaintCoreImagestamp::GetSegment(int32_t index) const {
  if (index < 0 || index >= FSegmentCount || IsEmpty()) return {};
  const int32_t cx = FSegmentSize.cx, cy = FSegmentSize.cy;
  const int32_t e = std::max(cx, cy);
  TPaintCoreBuffer result = TPaintCoreBuffer::Create(e, e, TZTKColorFormat::RGBA8);
  // Create does not clear; the margins and the pixels skipped below rely on these zeros.
  result.Fill(0);
  const TPoint origin = GetSegmentOrigin(index);
  // An odd difference puts the spare pixel right or below: a width of 5 in a side of 8 leaves 1
  // column left and 2 right.
  const int32_t offX = (e - cx) / 2, offY = (e - cy) / 2;
  for (int32_t j = 0; j < cy; ++j) {
    for (int32_t i = 0; i < cx; ++i) {
      const uint8_t* src = FStamp.Pixel(origin.X + i, origin.Y + j);
      if (src[3] == 0) continue;
      uint8_t* dst = result.Pixel(offX + i, offY + j);
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
      dst[3] = src[3];
    }
  }
  return result;
}
