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
  const auto mix = [&](uint32_t v) { return (v * a + 255 * rest + 127) / 255; };
  return 0xFF000000u | (mix(c.R) << 16) | (mix(c.G) << 8) | mix(c.B);
}

uint32_t OverWhite16(const TColorRGBA16& c) {
  constexpr uint64_t Full = ZTKChannel16Full;
  const uint64_t a = std::min<uint64_t>(c.A, Full), rest = Full - a;
  const auto mix = [&](uint64_t v) {
    const uint64_t value = (std::min<uint64_t>(v, Full) * a + Full * rest) / Full;
    return static_cast<uint32_t>((value * 255 + Full / 2) / Full);
  };
  return 0xFF000000u | (mix(c.R) << 16) | (mix(c.G) << 8) | mix(c.B);
}

} // namespace

QImage PrinterImage(TDocumentData& document, bool negative) {
  return ReducedPrinterImage(document, negative, QSize(document.Width(), document.Height()));
}

QImage ReducedPrinterImage(TDocumentData& document, bool negative, QSize size) {
  const int32_t width = size.width(), height = size.height();
  if (width <= 0 || height <= 0 || document.Width() <= 0 || document.Height() <= 0) return {};
  const bool whole = width == document.Width() && height == document.Height();
  // A reduced picture is small: one band, rendered from the whole document at once.
  const int32_t bandRows = whole ? PrinterImageBandRows : height;
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const TZTKColorFormat format = document.ToColorFormat(TZTKColorFormat::RGBA8);
  const bool deep = format == TZTKColorFormat::RGBA16;
  const int bpp = BytesPerPixel(format);
  const uint32_t invert = negative ? 0x00FFFFFFu : 0u;
  // Rows are written through one pointer taken here: scanLine on the workers would detach.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  TDocumentDataRenderer renderer(document);
  std::vector<uint8_t> pixels;
  for (int32_t top = 0; top < height; top += bandRows) {
    const int32_t rows = std::min(bandRows, height - top);
    TZTKBitmap band;
    band.SetSize(width, rows, format);
    TZTKBitmapHelper(band).ClearWithFillColor();
    renderer.RenderTo(whole ? TRect{0, top, width, top + rows} : document.Bounds(), band, TRenderOptions::AutoImpasto,
                      255);
    pixels.resize(size_t(width) * size_t(rows) * size_t(bpp));
    TZTKBitmapHelper(band).ReadRect(0, 0, width, rows, pixels.data());
    ZTKRunRanges(rows, PrinterRowGrain, [&](int64_t begin, int64_t end) {
      for (int64_t j = begin; j < end; ++j) {
        auto* target = reinterpret_cast<uint32_t*>(bits + (top + j) * stride);
        const uint8_t* source = pixels.data() + size_t(j) * size_t(width) * size_t(bpp);
        for (int32_t i = 0; i < width; ++i) {
          target[i] = (deep ? OverWhite16(reinterpret_cast<const TColorRGBA16*>(source)[i])
                            : OverWhite8(reinterpret_cast<const TColorRGBA8*>(source)[i])) ^
                      invert;
        }
      }
    });
  }
  return image;
}
