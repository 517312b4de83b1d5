#pragma once
// Makes an area of a tiled bitmap, or a whole flat buffer, look like an AGG rendering buffer
// with the pixel format and solid renderers of its colour format. A bitmap area is drawn
// into through a private contiguous copy, read once on attach and written back on Update or
// Detach; a buffer is drawn into directly.

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <agg_color_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>

#include <cstdint>
#include <memory>

class TZTKBitmap;
class TZTKBuffer;

enum class TVectorBufferSource : uint8_t { None, Bitmap, Buffer };
// Default addresses rows top-down; Inverse bottom-up, so that y grows upwards.
enum class TVectorBufferOrder : uint8_t { Default, Inverse };

// Clipping in double precision before the conversion to AGG's fixed point, so that far-off
// coordinates are cut instead of overflowing.
using TVectorRasterizer = agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl>;

// The base, anti-aliased and binary solid renderers over the pixel format of one colour
// format; colours are converted to the format's own colour type.
class IVectorPixelRenderers {
public:
  virtual ~IVectorPixelRenderers();
  // Inclusive pixel bounds for both renderers.
  virtual void ClipBox(int x1, int y1, int x2, int y2) = 0;
  virtual void Clear(const agg::rgba8& color) = 0;
  virtual void Render(TVectorRasterizer& rasterizer, agg::scanline_u8& scanline, const agg::rgba8& color,
                      bool antiAlias) = 0;
};

class TVectorBuffer {
public:
  TVectorBuffer();
  virtual ~TVectorBuffer();
  TVectorBuffer(const TVectorBuffer&) = delete;
  TVectorBuffer& operator=(const TVectorBuffer&) = delete;

  // Draws into area of bitmap through a copy that starts transparent (clear) or holds the
  // area's pixels. A reversed area is taken the right way round. An empty bitmap or area
  // leaves the buffer detached. Raises EVectorUnsupportedFormat for a format other than
  // Gray8, RGB8, RGBA8 or Gray16, and then nothing is attached.
  virtual void Attach(TZTKBitmap& bitmap, const TRect& area, bool clear,
                      TVectorBufferOrder order = TVectorBufferOrder::Default);
  // Draws directly into the buffer's pixels; errors as above.
  virtual void Attach(TZTKBuffer& buffer, TVectorBufferOrder order = TVectorBufferOrder::Default);
  // Writes the copy of an attached bitmap area back; nothing for a buffer.
  void Update();
  // Writes back (bitmap), frees the copy and detaches. Nothing when nothing is attached.
  void Detach();

  int32_t Width() const { return int32_t(FRenderBuffer.width()); }
  int32_t Height() const { return int32_t(FRenderBuffer.height()); }
  // True unless a bitmap area is attached with its copy (an attached buffer reads empty).
  bool Empty() const { return FData == nullptr; }
  TVectorBufferSource DataSource() const { return FDataSource; }
  const TRect& DataArea() const { return FDataArea; }
  // The attached area's top-left corner; (0, 0) for a buffer.
  TPoint Offset() const { return FOffset; }
  bool IsRGB() const { return FIsRGB; }

protected:
  // Something is attached with a pixel format to draw through.
  bool Attached() const { return FRenderers != nullptr; }
  IVectorPixelRenderers& Renderers() const { return *FRenderers; }

private:
  void BuildPixelFormats(TZTKColorFormat format);
  void Reset();
  // Points the rendering buffer at the pixels and the renderers' clip box at all of them.
  void AttachRows(uint8_t* pixels, int32_t width, int32_t height, int32_t stride, TVectorBufferOrder order);

  agg::rendering_buffer FRenderBuffer;
  TRect FDataArea{};
  TZTKBitmap* FDataBitmap = nullptr;
  TZTKColorFormat FDataFormat = TZTKColorFormat::None;
  std::unique_ptr<uint8_t[]> FData;
  int32_t FDataStride = 0;
  std::unique_ptr<IVectorPixelRenderers> FRenderers;
  TPoint FOffset{};
  TVectorBufferSource FDataSource = TVectorBufferSource::None;
  bool FIsRGB = false;
};

// "Unsupported pixel format %s" with the format's name.
class EVectorUnsupportedFormat : public EVelmiraError {
public:
  explicit EVectorUnsupportedFormat(TZTKColorFormat format);
};
