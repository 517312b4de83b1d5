/*
 * Turns a document into an opaque RGB32 image, at its own size or resampled to another. At its own
 * size the document is rendered band by band on the calling thread, and worker ranges convert each
 * band's rows to 8 bits per channel. For another size the ranges are target rows, each rendering
 * the few document rows it samples and averaging them by column. ReducedPrinterImage chooses
 * between the two ways, and both end by inverting the finished pixels when a negative is wanted.
 */
#include "ui/dialogs/printing/Velmira.PrinterImage.h"

#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Executor.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int64_t PrinterRowGrain = 16;

// Straight alpha over opaque white, rounded.
uint32_t OverWhite8(const TColorRGBA8& c) {
  const uint32_t a = c.A, rest = 255 - a;
  // The 127 is half the divisor and rounds to nearest. A channel of 200 at alpha 128 gives (25600
  // + 32385 + 127) / 255 = 227; at alpha 0 every colour becomes 255.
  const auto mix = [&](uint32_t v) { return (v * a + 255 * rest + 127) / 255; };
  return 0xFF000000u | (mix(c.R) << 16) | (mix(c.G) << 8) | mix(c.B);
}

uint32_t OverWhite16(const TColorRGBA16& c) {
  constexpr uint64_t Full = ZTKChannel16Full;
  // Alpha above full is cut off first, since rest is unsigned and would otherwise wrap to a huge
  // number. The blend is done at 16-bit precision, and the step to 8 bits comes last, with
  // rounding.
  const uint64_t a = std::min<uint64_t>(c.A, Full), rest = Full - a;
  const auto mix = [&](uint64_t v) {
    const uint64_t value = (std::min<uint64_t>(v, Full) * a + Full * rest) / Full;
    return static_cast<uint32_t>((value * 255 + Full / 2) / Full);
  };
  return 0xFF000000u | (mix(c.R) << 16) | (mix(c.G) << 8) | mix(c.B);
}

} // namespace

QImage PrinterImage(TDocumentData& document, bool negative) {
  // Asking for the document's own size selects the band path, which averages nothing.
  return ReducedPrinterImage(document, negative, QSize(document.Width(), document.Height()));
}

namespace {

// One band of the document composited over white into the image's rows from top on. The
// workers read the band's rows straight from its tiles, a few rows each.
void RenderBand(TDocumentDataRenderer& renderer, const TRect& area, TZTKColorFormat format, uint32_t invert,
                uchar* bits, qsizetype stride) {
  const int32_t width = area.Width(), rows = area.Height();
  const bool deep = format == TZTKColorFormat::RGBA16;
  const int bpp = BytesPerPixel(format);
  TZTKBitmap band;
  band.SetSize(width, rows, format);
  TZTKBitmapHelper(band).ClearWithFillColor();
  renderer.RenderTo(area, band, TRenderOptions::AutoImpasto, 255);
  const TZTKBitmapHelper reader(band);
  // The band is complete before the ranges start. They only read it and write separate image rows,
  // so they need no lock.
  ZTKRunRanges(rows, PrinterRowGrain, [&](int64_t begin, int64_t end) {
    // Kept per thread from one call to the next, so that a buffer is not allocated for each range.
    // It is resized every time because the range length and the band's width and format can
    // differ.
    thread_local std::vector<uint8_t> pixels;
    pixels.resize(size_t(width) * size_t(end - begin) * size_t(bpp));
    reader.ReadRect(0, int32_t(begin), width, int32_t(end), pixels.data());
    for (int64_t j = begin; j < end; ++j) {
      auto* target = reinterpret_cast<uint32_t*>(bits + j * stride);
      const uint8_t* source = pixels.data() + size_t(j - begin) * size_t(width) * size_t(bpp);
      for (int32_t i = 0; i < width; ++i) {
        // The mask leaves the top byte alone, so an inverted pixel stays opaque: 0xFFFF0000
        // becomes 0xFF00FFFF.
        target[i] = (deep ? OverWhite16(reinterpret_cast<const TColorRGBA16*>(source)[i])
                          : OverWhite8(reinterpret_cast<const TColorRGBA8*>(source)[i])) ^
                    invert;
      }
    }
  });
}

// The first source position of target position i of count over a side of length side.
int32_t BoxStart(int64_t i, int64_t count, int64_t side) { return int32_t(i * side / count); }

// The reduced picture, one target row at a time from a few document rows of its box: each
// row is composited at full width over white and its pixels averaged over each target
// column's box, so the document is never composited whole.
void RenderReduced(TDocumentData& document, TZTKColorFormat format, uint32_t invert, QImage& image) {
  const int32_t width = image.width(), height = image.height();
  const int32_t sourceWidth = document.Width(), sourceHeight = document.Height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  ZTKRunRanges(height, 1, [&](int64_t begin, int64_t end) {
    // The renderer, the row buffer and the sums belong to one range. Ranges share the document and
    // the image, in which each writes its own rows.
    TDocumentDataRenderer renderer(document);
    QImage row(sourceWidth, 1, QImage::Format_RGB32);
    std::vector<uint32_t> sums(size_t(width) * 3);
    for (int64_t y = begin; y < end; ++y) {
      const int32_t top = BoxStart(y, height, sourceHeight);
      // At least one row, since two starts coincide when the target is taller than the document: 2
      // rows over 4 targets start at 0, 0, 1 and 1.
      const int32_t boxRows = std::max(1, BoxStart(y + 1, height, sourceHeight) - top);
      // Never more samples than rows in the box, so that no row is counted twice.
      const int32_t samples = std::min(boxRows, PrinterPreviewRowSamples);
      std::fill(sums.begin(), sums.end(), 0u);
      for (int32_t k = 0; k < samples; ++k) {
        // Takes the middle of each equal part of the box: 10 rows with 2 samples give offsets 2
        // and 7. The offset stays below boxRows, so the row lies inside the box.
        const int32_t sourceRow = top + int32_t((int64_t(2 * k + 1) * boxRows) / (2 * samples));
        // The mask is 0 here because the mean is inverted below; inverting the row as well would
        // cancel that out.
        RenderBand(renderer, TRect{0, sourceRow, sourceWidth, sourceRow + 1}, format, 0, row.bits(),
                   row.bytesPerLine());
        const auto* source = reinterpret_cast<const uint32_t*>(row.constBits());
        for (int32_t x = 0; x < width; ++x) {
          const int32_t left = BoxStart(x, width, sourceWidth);
          const int32_t right = std::max(left + 1, BoxStart(x + 1, width, sourceWidth));
          uint32_t* sum = &sums[size_t(x) * 3];
          for (int32_t i = left; i < right; ++i) {
            sum[0] += (source[i] >> 16) & 0xFF;
            sum[1] += (source[i] >> 8) & 0xFF;
            sum[2] += source[i] & 0xFF;
          }
        }
      }
      auto* target = reinterpret_cast<uint32_t*>(bits + y * stride);
      for (int32_t x = 0; x < width; ++x) {
        const int32_t left = BoxStart(x, width, sourceWidth);
        // Must use the same box width as the summing loop, times the rows sampled, or the mean
        // would be off. With half the count added for rounding, a mean of bytes still cannot pass
        // 255 and spill into the next channel.
        const uint32_t count = uint32_t(std::max(1, BoxStart(x + 1, width, sourceWidth) - left)) * uint32_t(samples);
        const uint32_t* sum = &sums[size_t(x) * 3];
        const auto mean = [&](uint32_t s) { return (s + count / 2) / count; };
        target[x] = (0xFF000000u | (mean(sum[0]) << 16) | (mean(sum[1]) << 8) | mean(sum[2])) ^ invert;
      }
    }
  });
}

} // namespace

QImage ReducedPrinterImage(TDocumentData& document, bool negative, QSize size) {
  const int32_t width = size.width(), height = size.height();
  if (width <= 0 || height <= 0 || document.Width() <= 0 || document.Height() <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const TZTKColorFormat format = document.ToColorFormat(TZTKColorFormat::RGBA8);
  const uint32_t invert = negative ? 0x00FFFFFFu : 0u;
  // One differing side is enough to resample, and a size larger than the document goes this way
  // too.
  if (width != document.Width() || height != document.Height()) {
    RenderReduced(document, format, invert, image);
    return image;
  }
  // Rows are written through one pointer taken here: scanLine on the workers would detach.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  TDocumentDataRenderer renderer(document);
  for (int32_t top = 0; top < height; top += PrinterImageBandRows) {
    // The last band may be shorter: 1200 rows are done as 512, 512 and 176.
    const int32_t rows = std::min(PrinterImageBandRows, height - top);
    RenderBand(renderer, TRect{0, top, width, top + rows}, format, invert, bits + top * stride, stride);
  }
  return image;
}
