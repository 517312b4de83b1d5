#include "document/vector/Core.Vector.Buffer.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/vector/Core.Vector.Gray16.h"
#include "document/vector/Core.Vector.RGBA8.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <agg_pixfmt_gray.h>
#include <agg_pixfmt_rgb.h>
#include <agg_pixfmt_rgba.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>

#include <algorithm>
#include <limits>
#include <new>

namespace {

template <class PixelFormat>
class TPixelRenderers final : public IVectorPixelRenderers {
public:
  explicit TPixelRenderers(agg::rendering_buffer& buffer)
      : FPixelFormat(buffer), FRenBase(FPixelFormat), FRenSolid(FRenBase), FRenBin(FRenBase) {}

  void ClipBox(int x1, int y1, int x2, int y2) override { FRenBase.clip_box(x1, y1, x2, y2); }

  void Clear(const agg::rgba8& color) override { FRenBase.clear(Convert(color)); }

  void Render(TVectorRasterizer& rasterizer, agg::scanline_u8& scanline, const agg::rgba8& color,
              bool antiAlias) override {
    if (antiAlias) {
      FRenSolid.color(Convert(color));
      agg::render_scanlines(rasterizer, scanline, FRenSolid);
    } else {
      FRenBin.color(Convert(color));
      agg::render_scanlines(rasterizer, scanline, FRenBin);
    }
  }

private:
  using TColor = typename PixelFormat::color_type;
  static TColor Convert(const agg::rgba8& color) { return TColor(color); }

  PixelFormat FPixelFormat;
  agg::renderer_base<PixelFormat> FRenBase;
  agg::renderer_scanline_aa_solid<agg::renderer_base<PixelFormat>> FRenSolid;
  agg::renderer_scanline_bin_solid<agg::renderer_base<PixelFormat>> FRenBin;
};

// Copies of bitmap areas and buffers are addressed with 32-bit strides.
int32_t StrideOf(int64_t width, int bpp) {
  const int64_t stride = width * bpp;
  if (stride > std::numeric_limits<int32_t>::max())
    throw EVelmiraError(QStringLiteral("Cannot draw into an area %1 pixels wide").arg(width));
  return int32_t(stride);
}

}  // namespace

IVectorPixelRenderers::~IVectorPixelRenderers() = default;

EVectorUnsupportedFormat::EVectorUnsupportedFormat(TZTKColorFormat format)
    : EVelmiraError(QStringLiteral("Unsupported pixel format %1").arg(ColorFormatName(format))) {}

TVectorBuffer::TVectorBuffer() = default;

TVectorBuffer::~TVectorBuffer() = default;

void TVectorBuffer::BuildPixelFormats(TZTKColorFormat format) {
  FRenderers.reset();
  switch (format) {
    case TZTKColorFormat::Gray8:
      FRenderers = std::make_unique<TPixelRenderers<agg::pixfmt_gray8>>(FRenderBuffer);
      break;
    case TZTKColorFormat::RGB8:
      FRenderers = std::make_unique<TPixelRenderers<agg::pixfmt_bgr24>>(FRenderBuffer);
      break;
    case TZTKColorFormat::RGBA8:
      // Straight alpha: the engine never premultiplies.
      FRenderers = std::make_unique<TPixelRenderers<TVectorPixelFormatRGBA8>>(FRenderBuffer);
      break;
    case TZTKColorFormat::Gray16:
      FRenderers = std::make_unique<TPixelRenderers<TVectorPixelFormatGray16>>(FRenderBuffer);
      break;
    default:
      throw EVectorUnsupportedFormat(format);
  }
}

void TVectorBuffer::Reset() {
  FRenderers.reset();
  FData.reset();
  FRenderBuffer.attach(nullptr, 0, 0, 0);
  FDataArea = {};
  FDataBitmap = nullptr;
  FDataFormat = TZTKColorFormat::None;
  FDataStride = 0;
  FOffset = {};
  FDataSource = TVectorBufferSource::None;
  FIsRGB = false;
}

static bool IsRGBFormat(TZTKColorFormat format) {
  return format == TZTKColorFormat::RGB8 || format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGB16 ||
         format == TZTKColorFormat::RGBA16;
}

void TVectorBuffer::Attach(TZTKBitmap& bitmap, const TRect& area, bool clear, TVectorBufferOrder order) {
  Reset();
  const TRect normal{std::min(area.Left, area.Right), std::min(area.Top, area.Bottom),
                     std::max(area.Left, area.Right), std::max(area.Top, area.Bottom)};
  if (bitmap.Empty() || normal.IsEmpty())
    return;
  const int bpp = bitmap.Bpp();
  const int32_t stride = StrideOf(normal.Width(), bpp);
  const std::size_t size = std::size_t(stride) * std::size_t(normal.Height());
  BuildPixelFormats(bitmap.ColorFormat());
  // Zeroed also when the area's pixels are read: parts outside the bitmap are not read.
  FData.reset(new (std::nothrow) uint8_t[size]());
  if (!FData) {
    Reset();
    throw EVelmiraError(QStringLiteral("Not enough memory to draw into %1 x %2 pixels")
                            .arg(normal.Width())
                            .arg(normal.Height()));
  }
  if (!clear)
    bitmap.TileManager()->ReadTileData(normal.Left, normal.Top, normal.Right - 1, normal.Bottom - 1, FData.get(),
                                       stride);
  FDataBitmap = &bitmap;
  FDataArea = normal;
  FDataStride = stride;
  FOffset = {normal.Left, normal.Top};
  FDataSource = TVectorBufferSource::Bitmap;
  FIsRGB = IsRGBFormat(bitmap.ColorFormat());
  FDataFormat = bitmap.ColorFormat();
  AttachRows(FData.get(), int32_t(normal.Width()), int32_t(normal.Height()), stride, order);
}

void TVectorBuffer::AttachRows(uint8_t* pixels, int32_t width, int32_t height, int32_t stride,
                               TVectorBufferOrder order) {
  FRenderBuffer.attach(pixels, unsigned(width), unsigned(height), order == TVectorBufferOrder::Inverse ? -stride : stride);
  FRenderers->ClipBox(0, 0, width - 1, height - 1);
}

void TVectorBuffer::Attach(TZTKBuffer& buffer, TVectorBufferOrder order) {
  Reset();
  if (buffer.Empty())
    return;
  const int32_t stride = StrideOf(buffer.Width(), buffer.Bpp());
  BuildPixelFormats(buffer.ColorFormat());
  FDataArea = {0, 0, buffer.Width(), buffer.Height()};
  FDataSource = TVectorBufferSource::Buffer;
  FIsRGB = IsRGBFormat(buffer.ColorFormat());
  AttachRows(buffer.GetPixelPtr(0, 0), buffer.Width(), buffer.Height(), stride, order);
}

void TVectorBuffer::Update() {
  // A bitmap that changed its format since the attach would take the copy's bytes wrongly.
  if (FDataSource != TVectorBufferSource::Bitmap || FDataBitmap->Empty() || FDataBitmap->ColorFormat() != FDataFormat)
    return;
  FDataBitmap->TileManager()->WriteTileData(FDataArea.Left, FDataArea.Top, FDataArea.Right - 1, FDataArea.Bottom - 1,
                                            FData.get(), FDataStride);
}

void TVectorBuffer::Detach() {
  if (FDataSource == TVectorBufferSource::None)
    return;
  Update();
  Reset();
}
