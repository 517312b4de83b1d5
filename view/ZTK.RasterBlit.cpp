#include "view/ZTK.RasterBlit.h"

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ThreadPool.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Rows per band of the parallel copy.
constexpr int BlitBandRows = 32;
// Below this many pixels a part is copied on this thread with plain stores: waking the pool for
// an overlay's small repaint costs more processor time than the copy.
constexpr int64_t BlitParallelPixels = 256 * 1024;

// One row into the window's image with streaming stores: the frame is written once and read
// by the window system, not by us, so the stores need not read the lines in first.
void StreamRow(uchar* to, const uchar* from, std::size_t bytes) {
  std::size_t head = (16 - (reinterpret_cast<std::uintptr_t>(to) & 15)) & 15;
  head = std::min(head, bytes);
  std::memcpy(to, from, head);
  std::size_t i = head;
  for (; i + 64 <= bytes; i += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 48));
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), a);
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 16), b);
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 32), c);
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 48), d);
  }
  std::memcpy(to + i, from + i, bytes - i);
}

// The image under the painter when the copy may write it directly.
QImage* RasterTarget(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
    return nullptr;
  }
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) {
    return nullptr;
  }
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  // A shared image would be detached by writing to it, behind the painter's back.
  if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) || !image->isDetached() ||
      image->devicePixelRatio() != 1.0) {
    return nullptr;
  }
  return image;
}

}  // namespace

bool BlitOpaqueToRasterImage(QPainter& painter, const QImage& source, const QRect& area) {
  if (source.format() != QImage::Format_ARGB32 && source.format() != QImage::Format_ARGB32_Premultiplied) {
    return false;
  }
  if (painter.compositionMode() != QPainter::CompositionMode_Source || painter.opacity() != 1.0 ||
      painter.hasClipping()) {
    return false;
  }
  const QTransform transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || transform.dx() != std::trunc(transform.dx()) ||
      transform.dy() != std::trunc(transform.dy())) {
    return false;
  }
  QImage* target = RasterTarget(painter);
  if (target == nullptr) {
    return false;
  }
  const QPoint shift(int(transform.dx()), int(transform.dy()));
  QRegion region(area.intersected(source.rect()).translated(shift).intersected(target->rect()));
  const QRegion systemClip = painter.paintEngine()->systemClip();
  if (!systemClip.isEmpty()) {
    region &= systemClip;
  }
  const qsizetype sourceStride = source.bytesPerLine(), targetStride = target->bytesPerLine();
  const uchar* from = source.constBits();
  uchar* to = target->bits();
  for (const QRect& rect : region) {
    const std::size_t bytes = std::size_t(rect.width()) * 4;
    const TRect rows{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    if (int64_t(rect.width()) * rect.height() < BlitParallelPixels) {
      // A small part stays in the cache, where plain stores are the faster.
      for (int y = rows.Top; y < rows.Bottom; ++y) {
        std::memcpy(to + y * targetStride + qsizetype(rows.Left) * 4,
                    from + (y - shift.y()) * sourceStride + qsizetype(rows.Left - shift.x()) * 4, bytes);
      }
      continue;
    }
    TZTKParallel::ForEachClip(rows, {int32_t(rows.Width()), BlitBandRows}, ParallelModeImagePaint.load(), [&](const TRect& band) {
      for (int y = band.Top; y < band.Bottom; ++y) {
        StreamRow(to + y * targetStride + qsizetype(band.Left) * 4,
                  from + (y - shift.y()) * sourceStride + qsizetype(band.Left - shift.x()) * 4, bytes);
      }
      // The streaming stores are ordered before the band counts as done.
      _mm_sfence();
    });
  }
  return true;
}
