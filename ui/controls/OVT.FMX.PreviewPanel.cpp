#include "ui/controls/OVT.FMX.PreviewPanel.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/ZTK.ThreadPool.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

static_assert(sizeof(TOVTPreviewPanelPixel) == 4);
static_assert(std::endian::native == std::endian::little, "QImage::Format_ARGB32 is B, G, R, A in memory");

namespace {

constexpr int MaxSquaresShift = 30;
// Rows composed per task of the pool.
constexpr int ComposeBandRows = 32;

// Raises the update count for its lifetime.
class TUpdateGuard {
public:
  explicit TUpdateGuard(int& count) : FCount(count) { ++FCount; }
  ~TUpdateGuard() { --FCount; }
  TUpdateGuard(const TUpdateGuard&) = delete;
  TUpdateGuard& operator=(const TUpdateGuard&) = delete;

private:
  int& FCount;
};

// Reading never detaches an image that the preview shares with the buffer.
const TOVTPreviewPanelPixel* ConstPixelRow(const QImage& image, int y) {
  return reinterpret_cast<const TOVTPreviewPanelPixel*>(image.constScanLine(y));
}

TOVTPreviewPanelPixel PixelOf(QRgb color) {
  return {static_cast<uint8_t>(qBlue(color)), static_cast<uint8_t>(qGreen(color)), static_cast<uint8_t>(qRed(color)),
          static_cast<uint8_t>(qAlpha(color))};
}

// Bit 0 of a coordinate shifted by the square size: which square it lies in.
int CheckerBit(int at, int squaresSize) { return (at >> std::clamp(squaresSize, 0, MaxSquaresShift)) & 1; }

// Pixels from up to to composed one at a time, with alpha 255.
void ComposeEach(const TOVTPreviewPanelPixel* source, const TOVTPreviewPanelPixel* checker, TOVTPreviewPanelPixel* target,
                 int from, int to) {
  for (int i = from; i < to; ++i) {
    target[i] = ComposePreviewPixel(source[i], checker[i]);
    target[i].A = 0xFF;
  }
}

#if defined(__SSE2__)
// Four pixels p composed over four opaque checker pixels c, with alpha 255. Over an opaque C
// the mix C×256 + (P − C)×a equals C×(256 − a) + P×a, which is at most 255×256 and so fits 16
// unsigned bits; a = 0 gives C and a = 255 takes P as is.
inline __m128i MixOverOpaque(__m128i p, __m128i c) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i full = _mm_set1_epi16(256);
  // Each pixel's alpha spread over its four 16-bit lanes.
  const auto spread = [](__m128i pixels) { return _mm_shufflelo_epi16(_mm_shufflehi_epi16(pixels, 0xFF), 0xFF); };
  const __m128i pLow = _mm_unpacklo_epi8(p, zero), pHigh = _mm_unpackhi_epi8(p, zero);
  const __m128i cLow = _mm_unpacklo_epi8(c, zero), cHigh = _mm_unpackhi_epi8(c, zero);
  const __m128i aLow = spread(pLow), aHigh = spread(pHigh);
  const __m128i mixLow =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(cLow, _mm_sub_epi16(full, aLow)), _mm_mullo_epi16(pLow, aLow)), 8);
  const __m128i mixHigh =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(cHigh, _mm_sub_epi16(full, aHigh)), _mm_mullo_epi16(pHigh, aHigh)), 8);
  const __m128i mixed = _mm_packus_epi16(mixLow, mixHigh);
  const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(p, alphaMask), alphaMask);
  const __m128i chosen = _mm_or_si128(_mm_and_si128(opaque, p), _mm_andnot_si128(opaque, mixed));
  return _mm_or_si128(chosen, alphaMask);
}
#endif

#if defined(__x86_64__)
const bool HasAVX2 = __builtin_cpu_supports("avx2");

// The row loop of ComposePreviewRow eight pixels at a time, with the same cases, mixing each
// half as it does; answers how many pixels it composed.
[[gnu::target("avx2")]] int ComposeRowAVX2(const TOVTPreviewPanelPixel* source, const TOVTPreviewPanelPixel* checker,
                                           TOVTPreviewPanelPixel* target, int count) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(checker + x));
    if (!_mm256_testc_si256(c, alphaMask)) {
      ComposeEach(source, checker, target, x, x + 8);
      continue;
    }
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
    if (_mm256_testc_si256(p, alphaMask)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), p);
      continue;
    }
    if (_mm256_testz_si256(p, alphaMask)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), c);
      continue;
    }
    const __m256i mixed = _mm256_set_m128i(MixOverOpaque(_mm256_extracti128_si256(p, 1), _mm256_extracti128_si256(c, 1)),
                                           MixOverOpaque(_mm256_castsi256_si128(p), _mm256_castsi256_si128(c)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), mixed);
  }
  return x;
}
#endif

int ClampedToRow(int64_t column, int rowLength) { return static_cast<int>(std::clamp<int64_t>(column, 0, rowLength - 1)); }

// Which source pixels fill a buffer: the source column of each buffer column, and the buffer rows
// in runs that show the same source row, so that each run asks for its row once. Run k covers
// buffer rows RunStarts[k] up to RunStarts[k + 1] and shows source row RunRows[k].
struct TFillPlan {
  std::vector<int> Columns, RunStarts, RunRows;

  // source scaled to buffer by nearest neighbour, the columns kept inside a row of rowLength,
  // the rows inside firstRow..lastRow.
  TFillPlan(QRect source, QSize buffer, int rowLength, int firstRow, int lastRow) {
    const int width = buffer.width(), height = buffer.height();
    const bool sameSize = source.size() == buffer;
    for (int i = 0; i < width; ++i) {
      const int64_t column = sameSize ? int64_t{source.left()} + i
                             : width < 2 ? (int64_t{source.left()} + source.left() + source.width() - 1) / 2
                                         : TruncToInt32(source.left() + i * double(source.width()) / width);
      Columns.push_back(ClampedToRow(column, rowLength));
    }
    const double ratio = height > 1 ? double(source.height()) / height : 0.0;
    for (int j = 0; j < height; ++j) {
      const int row = sameSize ? source.top() + j
                      : height > 1 ? TruncToInt32(source.top() + j * ratio)
                                   : static_cast<int>((int64_t{source.top()} + source.top() + source.height() - 1) / 2);
      const int clamped = std::clamp(row, firstRow, lastRow);
      if (RunRows.empty() || clamped != RunRows.back()) {
        RunStarts.push_back(j);
        RunRows.push_back(clamped);
      }
    }
    RunStarts.push_back(height);
  }

  int64_t RunCount() const { return static_cast<int64_t>(RunRows.size()); }
};

// Where a preview goes in a back buffer: the part of it that fits, and the two checker row
// patterns it is composed over.
struct TComposeTarget {
  uchar* Bits = nullptr;
  qsizetype Stride = 0;
  int Left = 0, Top = 0, Columns = 0, Rows = 0, SquaresSize = 0;
  // A row whose bit is 0 starts from the one with color2 at column 0.
  std::vector<TOVTPreviewPanelPixel> Patterns[2];

  // Preview row y composed into its place; touches that row of the back buffer alone.
  void ComposeRow(const TOVTPreviewPanelPixel* source, int y) const {
    auto* target = reinterpret_cast<TOVTPreviewPanelPixel*>(Bits + (y + Top) * Stride) + Left;
    ComposePreviewRow(source, Patterns[CheckerBit(y, SquaresSize)].data(), target, Columns);
  }
};

// Gives back the panel's size and the background colour wherever a preview of previewSize at
// offset leaves it uncovered; a preview larger than the panel is cut to it. Nothing is to be
// composed when the target's Columns or Rows are 0.
TComposeTarget PrepareBackBuffer(const TOVTPreviewPanel& panel, QImage& back, QPoint offset, QSize previewSize) {
  const QSize size(panel.width(), panel.height());
  if (back.size() != size) {
    back = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  }
  TComposeTarget target;
  if (back.isNull()) {
    return target;
  }
  target.Left = offset.x();
  target.Top = offset.y();
  target.Columns = std::max(std::min(previewSize.width(), back.width() - target.Left), 0);
  target.Rows = std::max(std::min(previewSize.height(), back.height() - target.Top), 0);
  if (target.Columns < back.width() || target.Rows < back.height()) {
    back.fill(QColor::fromRgb(panel.Color() | 0xFF000000));
  }
  if (target.Columns == 0 || target.Rows == 0) {
    return target;
  }
  target.Bits = back.bits();
  target.Stride = back.bytesPerLine();
  target.SquaresSize = panel.SquaresSize();
  const int shift = std::clamp(target.SquaresSize, 0, MaxSquaresShift);
  for (int bit = 0; bit < 2; ++bit) {
    target.Patterns[bit].resize(static_cast<size_t>(target.Columns));
    for (int x = 0; x < target.Columns; ++x) {
      target.Patterns[bit][static_cast<size_t>(x)] = PixelOf(
          PreviewCheckerColor(x, bit << shift, panel.SquaresColor1(), panel.SquaresColor2(), target.SquaresSize));
    }
  }
  return target;
}

} // namespace

TOVTPreviewPanelScaleInfo PreviewScaleInfo(QSize panelSize, int zoom, QPoint zoomOffset, QSize clipSize) {
  zoom = std::max(zoom, 1);
  const int64_t width = std::max(panelSize.width(), 0), height = std::max(panelSize.height(), 0);
  const int64_t clipWidth = std::max(clipSize.width(), 0), clipHeight = std::max(clipSize.height(), 0);
  int64_t srcWidth = width * 100 / zoom, srcHeight = height * 100 / zoom;
  int64_t dstWidth = width, dstHeight = height;
  int64_t offsetX = zoomOffset.x(), offsetY = zoomOffset.y();
  if (srcWidth > clipWidth || srcHeight > clipHeight) {
    dstWidth = std::max<int64_t>(clipWidth * zoom / 100, 1);
    dstHeight = std::max<int64_t>(clipHeight * zoom / 100, 1);
    const int64_t cutWidth = std::min(width, dstWidth), cutHeight = std::min(height, dstHeight);
    if (cutWidth == dstWidth && cutHeight == dstHeight) {
      srcWidth = clipWidth;
      srcHeight = clipHeight;
      offsetX = offsetY = 0;
    } else {
      // The cut direction takes its scale from the direction that fits.
      if (cutWidth == dstWidth) {
        srcWidth = clipWidth;
      } else {
        srcWidth = cutWidth * clipHeight / dstHeight;
        offsetY = 0;
      }
      if (cutHeight == dstHeight) {
        srcHeight = clipHeight;
      } else {
        srcHeight = cutHeight * srcWidth / dstWidth;
        offsetX = 0;
      }
      dstWidth = cutWidth;
      dstHeight = cutHeight;
    }
  }
  TOVTPreviewPanelScaleInfo info;
  info.SrcSize = QSize(static_cast<int>(std::max<int64_t>(srcWidth, 1)), static_cast<int>(std::max<int64_t>(srcHeight, 1)));
  info.SrcOffset = QPoint(static_cast<int>(offsetX), static_cast<int>(offsetY));
  info.DstSize = QSize(static_cast<int>(dstWidth), static_cast<int>(dstHeight));
  return info;
}

int PreviewFitZoom(QSizeF panelSize, QSize clipSize) {
  if (!(TruncToInt32(panelSize.width()) < clipSize.width() || TruncToInt32(panelSize.height()) < clipSize.height())) {
    return 100;
  }
  // An empty side gives an infinite ratio, which the other side undercuts.
  const int byWidth = TruncToInt32(panelSize.width() * 100 / clipSize.width());
  const int byHeight = TruncToInt32(panelSize.height() * 100 / clipSize.height());
  return std::clamp(std::min(byWidth, byHeight), 1, 100);
}

QPoint PreviewLimitOffset(QPoint offset, QSize clipSize, QSize window) {
  return {std::min(std::max(offset.x(), 0), clipSize.width() - window.width()),
          std::min(std::max(offset.y(), 0), clipSize.height() - window.height())};
}

QPoint PreviewCentreOffset(QSizeF panelSize, QSize previewSize) {
  const auto axis = [](double panel, int preview) {
    return panel > preview ? TruncToInt32(panel / 2 - preview / 2.0) : 0;
  };
  return {axis(panelSize.width(), previewSize.width()), axis(panelSize.height(), previewSize.height())};
}

TOVTPreviewPanelPixel ComposePreviewPixel(TOVTPreviewPanelPixel pixel, TOVTPreviewPanelPixel checker) {
  const int a = pixel.A, c = checker.A;
  if (c == 0 || a == 0) {
    return checker;
  }
  if (a == 255) {
    return pixel;
  }
  int weight = a;
  if (c != 255) {
    weight = a * 256 / (a + (((256 - a) * c) >> 8));
    checker.A = static_cast<uint8_t>(c + (((256 - c) * a) >> 8));
  }
  const auto mix = [weight](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>((from * 256 + (to - from) * weight) >> 8);
  };
  checker.R = mix(checker.R, pixel.R);
  checker.G = mix(checker.G, pixel.G);
  checker.B = mix(checker.B, pixel.B);
  return checker;
}

void ComposePreviewRow(const TOVTPreviewPanelPixel* source, const TOVTPreviewPanelPixel* checker,
                       TOVTPreviewPanelPixel* target, int count) {
  int x = 0;
#if defined(__x86_64__)
  if (HasAVX2) {
    x = ComposeRowAVX2(source, checker, target, count);
  }
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= count; x += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(checker + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(c, alphaMask), alphaMask)) != 0xFFFF) {
      ComposeEach(source, checker, target, x, x + 4);
      continue;
    }
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(p, alphaMask), alphaMask);
    const int opaqueBits = _mm_movemask_epi8(opaque);
    if (opaqueBits == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), p);
      continue;
    }
    if (opaqueBits == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphaMask), zero)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), c);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), MixOverOpaque(p, c));
  }
#endif
  ComposeEach(source, checker, target, x, count);
}

void PreviewSampleRow(const TOVTPreviewPanelPixel* sourceRow, std::span<const int> columns,
                      std::span<TOVTPreviewPanelPixel> row) {
  const size_t count = std::min(columns.size(), row.size());
  // Whether every column follows the first by its index, without a branch per column.
  const int* column = columns.data();
  const unsigned first = count > 0 ? static_cast<unsigned>(column[0]) : 0, length = static_cast<unsigned>(count);
  unsigned gaps = 0;
  for (unsigned i = 0; i < length; ++i) {
    gaps |= static_cast<unsigned>(column[i]) ^ (first + i);
  }
  if (count > 0 && gaps == 0) {
    std::memcpy(row.data(), sourceRow + columns[0], count * sizeof(TOVTPreviewPanelPixel));
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    row[i] = sourceRow[columns[i]];
  }
}

QRgb PreviewCheckerColor(int x, int y, QRgb color1, QRgb color2, int squaresSize) {
  return CheckerBit(x, squaresSize) == CheckerBit(y, squaresSize) ? color2 : color1;
}

TOVTPreviewPanel::TOVTPreviewPanel(QWidget* parent) : TOVTStyled(parent) { resize(130, 130); }

TOVTPreviewPanelScaleInfo TOVTPreviewPanel::ScaleInfo() const {
  return PreviewScaleInfo(PanelSize(), FZoom, FZoomOffset, FRealSize);
}

void TOVTPreviewPanel::InitPreview() {
  if (!OnGetSourceClip) {
    FRealSize = QSize(0, 0);
    FRealPos = QPoint(0, 0);
    return;
  }
  QRect clip = OnGetSourceClip().normalized();
  // Clips come from plug-ins: only what lies inside the source can be read.
  if (OnGetSourceSize) {
    clip = clip.intersected(QRect(QPoint(0, 0), OnGetSourceSize()));
  }
  FRealPos = clip.isEmpty() ? QPoint(0, 0) : clip.topLeft();
  FRealSize = clip.isEmpty() ? QSize(0, 0) : clip.size();
  if (FAutoFit) {
    TUpdateGuard guard(FUpdateCount);
    FitPreview();
  }
  FillBuffer();
}

TOVTPreviewPanel::TComposeStamp TOVTPreviewPanel::ComposeStamp(const QImage& preview, QPoint offset) const {
  return {preview.cacheKey(), PanelSize(), offset, FColor, FSquaresColor1, FSquaresColor2, FSquaresSize};
}

void TOVTPreviewPanel::FillBuffer() {
  FComposedStamp.reset();
  if (!OnGetSourceSize || (!OnGetSourceRow && !OnGetSourceSampledRow)) {
    return;
  }
  TUpdateGuard guard(FUpdateCount);
  // A new zoom or source may show more than the scroll position leaves room for: the sampled
  // part stays inside the clip.
  const QPoint limited = PreviewLimitOffset(FZoomOffset, FRealSize, ScaleInfo().SrcSize);
  FZoomOffset = QPoint(std::max(limited.x(), 0), std::max(limited.y(), 0));
  const TOVTPreviewPanelScaleInfo info = ScaleInfo();
  if (FRealSize.isEmpty()) {
    FBuffer = QImage();
    return;
  }
  // The preview shares the buffer until the owner draws, so the picture on show is never
  // written: the fill goes to the other of two images, which the preview has let go of by now.
  if (!FBuffer.isDetached()) {
    std::swap(FBuffer, FSpareBuffer);
  }
  if (FBuffer.size() != info.DstSize || !FBuffer.isDetached()) {
    FBuffer = info.DstSize.isEmpty() ? QImage() : QImage(info.DstSize, QImage::Format_ARGB32);
  }
  const int rowLength = OnGetSourceSize().width();
  if (FBuffer.isNull() || rowLength <= 0) {
    return;
  }
  // The last row of the clip bounds the rows asked for, the row's width the columns read.
  const TFillPlan plan(QRect(FRealPos + info.SrcOffset, info.SrcSize), FBuffer.size(), rowLength, FRealPos.y(),
                       FRealPos.y() + FRealSize.height() - 1);
  const int dstWidth = FBuffer.width(), dstHeight = FBuffer.height();
  const std::span<const int> columns = plan.Columns;
  const int64_t runCount = plan.RunCount();
  // Rows are written through one pointer taken here: scanLine on the workers would detach.
  uchar* bits = FBuffer.bits();
  const qsizetype stride = FBuffer.bytesPerLine();
  const auto bufferRow = [bits, stride](int j) { return reinterpret_cast<TOVTPreviewPanelPixel*>(bits + j * stride); };
  const size_t rowBytes = static_cast<size_t>(dstWidth) * sizeof(TOVTPreviewPanelPixel);
  // The rows of a run after its first are copies of it.
  const auto copyRun = [&](int64_t run) {
    const int first = plan.RunStarts[static_cast<size_t>(run)], end = plan.RunStarts[static_cast<size_t>(run) + 1];
    for (int j = first + 1; j < end; ++j) {
      std::memcpy(bufferRow(j), bufferRow(first), rowBytes);
    }
  };
  if (!OnGetSourceSampledRow || !FSampledRowsConcurrent) {
    const bool sampled = static_cast<bool>(OnGetSourceSampledRow);
    std::vector<TOVTPreviewPanelPixel> row(sampled ? 0 : static_cast<size_t>(rowLength));
    for (int64_t run = 0; run < runCount; ++run) {
      const int first = plan.RunStarts[static_cast<size_t>(run)];
      const std::span<TOVTPreviewPanelPixel> target(bufferRow(first), static_cast<size_t>(dstWidth));
      if (sampled) {
        OnGetSourceSampledRow(plan.RunRows[static_cast<size_t>(run)], columns, target);
      } else {
        OnGetSourceRow(plan.RunRows[static_cast<size_t>(run)], row);
        PreviewSampleRow(row.data(), columns, target);
      }
      copyRun(run);
    }
    return;
  }
  // Each row is composed while it is still in the cache, unless the owner is to draw over the
  // picture first.
  const QPoint offset = PreviewCentreOffset(QSizeF(size()), FBuffer.size());
  const TComposeTarget compose =
      OnDrawPreview ? TComposeTarget() : PrepareBackBuffer(*this, FComposed, offset, FBuffer.size());
  const int64_t grain = std::max<int64_t>(1, runCount * ComposeBandRows / dstHeight);
  ZTKRunRanges(runCount, grain, [&](int64_t begin, int64_t end) {
    for (int64_t run = begin; run < end; ++run) {
      const int first = plan.RunStarts[static_cast<size_t>(run)], last = plan.RunStarts[static_cast<size_t>(run) + 1];
      OnGetSourceSampledRow(plan.RunRows[static_cast<size_t>(run)], columns,
                            std::span<TOVTPreviewPanelPixel>(bufferRow(first), static_cast<size_t>(dstWidth)));
      copyRun(run);
      for (int j = first; j < std::min(last, compose.Rows); ++j) {
        compose.ComposeRow(bufferRow(j), j);
      }
    }
  });
  if (!OnDrawPreview) {
    FComposedStamp = ComposeStamp(FBuffer, offset);
  }
}

void TOVTPreviewPanel::ResetPreview(bool updateBuffer) {
  TUpdateGuard guard(FUpdateCount);
  if (updateBuffer) {
    FillBuffer();
  }
  // Shared until the owner draws on it (QImage copies on the first write).
  FPreview = FBuffer;
}

void TOVTPreviewPanel::DrawPreview() {
  TUpdateGuard guard(FUpdateCount);
  if (OnDrawPreview) {
    OnDrawPreview(this);
  }
  FBackBufferOffset = PreviewCentreOffset(QSizeF(size()), FPreview.size());
  if (FComposedStamp && *FComposedStamp == ComposeStamp(FPreview, FBackBufferOffset)) {
    std::swap(FBackBuffer, FComposed);
  } else {
    ComposeBackBuffer();
  }
  FComposedStamp.reset();
  update();
}

void TOVTPreviewPanel::ComposeBackBuffer() {
  if (!FPreview.isNull() && FPreview.format() != QImage::Format_ARGB32) {
    FPreview = FPreview.convertToFormat(QImage::Format_ARGB32);
  }
  const TComposeTarget target = PrepareBackBuffer(*this, FBackBuffer, FBackBufferOffset, FPreview.size());
  if (target.Columns == 0 || target.Rows == 0) {
    return;
  }
  // Rows are independent; the owner is not called here, so they may be composed on workers.
  const QImage& preview = FPreview;
  TZTKParallel::ForEachClipMT(TRect{0, 0, target.Columns, target.Rows}, TSize{target.Columns, ComposeBandRows},
                              [&](const TRect& band) {
                                for (int y = band.Top; y < band.Bottom; ++y) {
                                  target.ComposeRow(ConstPixelRow(preview, y), y);
                                }
                              });
}

void TOVTPreviewPanel::FitPreview() {
  FZoomOffset = QPoint(0, 0);
  FAutoFit = true;
  FZoom = PreviewFitZoom(QSizeF(size()), FRealSize);
  if (FUpdateCount == 0) {
    ResetPreview(true);
    DrawPreview();
  }
}

void TOVTPreviewPanel::ZoomCentered(int value) {
  value = std::max(value, 1);
  if (value == FZoom) {
    return;
  }
  FAutoFit = false;
  FZoom = value;
  const TOVTPreviewPanelScaleInfo info = ScaleInfo();
  FZoomOffset = QPoint((FRealSize.width() - info.SrcSize.width()) / 2, (FRealSize.height() - info.SrcSize.height()) / 2);
  ResetPreview(true);
  DrawPreview();
}

void TOVTPreviewPanel::SetZoom(int value) {
  value = std::max(value, 1);
  if (value == FZoom) {
    return;
  }
  FAutoFit = false;
  FZoom = value;
  ResetPreview(true);
  DrawPreview();
}

void TOVTPreviewPanel::SetZoomOffset(QPoint value) {
  const QPoint limited = PreviewLimitOffset(value, FRealSize, ScaleInfo().SrcSize);
  if (limited != FZoomOffset) {
    FZoomOffset = limited;
    ResetPreview(true);
    DrawPreview();
  }
}

void TOVTPreviewPanel::SetAutoFit(bool value) {
  if (value != FAutoFit) {
    FAutoFit = value;
    if (value) {
      FitPreview();
    }
  }
}

void TOVTPreviewPanel::DrawHLine(int y, QRgb value) {
  if (y >= 0 && y < FPreview.height()) {
    for (int x = 0; x < FPreview.width(); ++x) {
      FPreview.setPixel(x, y, value);
    }
  }
}

void TOVTPreviewPanel::DrawVLine(int x, QRgb value) {
  if (x >= 0 && x < FPreview.width()) {
    for (int y = 0; y < FPreview.height(); ++y) {
      FPreview.setPixel(x, y, value);
    }
  }
}

void TOVTPreviewPanel::DrawRect(const QRect& r, QRgb value) {
  DrawVLine(r.left(), value);
  DrawVLine(r.left() + r.width() - 1, value);
  DrawHLine(r.top(), value);
  DrawHLine(r.top() + r.height() - 1, value);
}

void TOVTPreviewPanel::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    TUpdateGuard guard(FUpdateCount);
    QPainter painter(this);
    if (FBackBuffer.isNull()) {
      painter.fillRect(rect(), QColor::fromRgb(FColor | 0xFF000000));
    } else {
      painter.drawImage(QPoint(0, 0), FBackBuffer);
    }
  });
}

QPoint TOVTPreviewPanel::PreviewPoint(QPointF at) const {
  const TOVTPreviewPanelScaleInfo info = ScaleInfo();
  return {std::clamp(TruncToInt32(at.x()) - FBackBufferOffset.x(), 0, std::max(info.DstSize.width() - 1, 0)),
          std::clamp(TruncToInt32(at.y()) - FBackBufferOffset.y(), 0, std::max(info.DstSize.height() - 1, 0))};
}

void TOVTPreviewPanel::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (OnMouseDown) {
    OnMouseDown(this, event->button(), PreviewPoint(event->position()));
  }
}

void TOVTPreviewPanel::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    OnMouseMove(this, event->button(), PreviewPoint(event->position()));
  }
}

void TOVTPreviewPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) {
    OnMouseUp(this, event->button(), PreviewPoint(event->position()));
  }
}
