#include "document/Core.Selection.Feather.h"

#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"
#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Configuration.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Where a mask's pixels go when its location changes the way the selection resizes its mask:
// old pixel (x, y) lands on (x + Dx, y + Dy) of a Width x Height mask at Location. A change
// of position alone is not applied.
struct TMaskPlacement {
  int32_t Width = 0, Height = 0, Dx = 0, Dy = 0;
  TFloatRect Location;
};

TMaskPlacement Placement(int32_t width, int32_t height, const TFloatRect& from, const TFloatRect& to) {
  const int32_t w = RoundToInt32(double(to.Right) - to.Left), h = RoundToInt32(double(to.Bottom) - to.Top);
  if (w == width && h == height) return {w, h, 0, 0, from};
  return {w, h, RoundToInt32(double(from.Left) - to.Left), RoundToInt32(double(from.Top) - to.Top), to};
}

TRect NoBounds() { return {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0}; }

TRect FeatherUnion(const TRect& a, const TRect& b) {
  if (b.IsEmpty()) return a;
  if (a.IsEmpty()) return b;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// The bounds of the non-zero values of row y among its columns first <= x < last, as a rect
// one row high; empty when there are none.
template <class T>
TRect RowBounds(int32_t y, const T* row, int32_t first, int32_t last) {
  while (first < last && row[first] == 0) ++first;
  if (first == last) return NoBounds();
  while (row[last - 1] == 0) --last;
  return {first, y, last, y + 1};
}

// The widened mask (a placement of the selection's mask with zeros around it) read a row, or
// part of a row, at a time: the widened copy of the mask is never made.
template <class T>
class TWidenedRows {
public:
  TWidenedRows(TZTKBitmap& mask, const TMaskPlacement& at) : FMask(mask), FHelper(mask), FAt(at) {}

  // Columns x0 <= x < x1 of row y.
  void Read(int32_t y, int32_t x0, int32_t x1, T* row) const {
    std::fill_n(row, x1 - x0, T(0));
    const int32_t source = y - FAt.Dy;
    const int32_t left = std::max(FAt.Dx, x0), right = std::min(FAt.Dx + FMask.Width(), x1);
    if (source >= 0 && source < FMask.Height() && left < right)
      FHelper.ReadHorzLine(left - FAt.Dx, source, right - left, row + (left - x0));
  }

private:
  TZTKBitmap& FMask;
  const TZTKBitmapHelper FHelper;
  const TMaskPlacement& FAt;
};

// A Width x Height image cut into runs of whole tile rows, each in a tile manager of its own,
// so that threads writing different runs never wait for one another while fresh tile memory
// is handed out. Its pixel (x, y) holds the blurred widened mask's (x + Left, y + Top).
template <class T>
struct TRunImage {
  struct TRun {
    int32_t Top = 0, Bottom = 0;
    std::unique_ptr<TZTKTileManager> Tiles;
  };

  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<TRun> Runs;

  // The image of the widened rows and columns of area, in runs runs of about equal numbers
  // of tile rows.
  void Start(const TRect& area, int32_t runs) {
    Left = area.Left;
    Top = area.Top;
    Width = int32_t(area.Width());
    Height = int32_t(area.Height());
    Runs.resize(size_t(runs));
    const int64_t tileRows = (int64_t(Height) + ZTKTileSize - 1) / ZTKTileSize;
    for (int32_t k = 0; k < runs; ++k) {
      Runs[size_t(k)].Top = int32_t(k * tileRows / runs) * ZTKTileSize;
      Runs[size_t(k)].Bottom = std::min(int32_t((k + 1) * tileRows / runs) * ZTKTileSize, Height);
    }
  }

  // Copies the pixels x1 <= x <= x2, y1 <= y <= y2 as TZTKTileManager::ReadTileData does.
  void Read(int32_t x1, int32_t y1, int32_t x2, int32_t y2, T* buffer, int32_t stride) const {
    for (const TRun& run : Runs) {
      const int32_t top = std::max(y1, run.Top), bottom = std::min(y2, run.Bottom - 1);
      if (top > bottom) continue;
      run.Tiles->ReadTileData(x1, top - run.Top, x2, bottom - run.Top,
                              reinterpret_cast<uint8_t*>(buffer) + int64_t(top - y1) * stride, stride);
    }
  }

  // Shares every tile into tiles, a manager of the image's size.
  void MapInto(TZTKTileManager& tiles) const {
    for (const TRun& run : Runs) {
      for (int32_t n = 0; n < run.Tiles->NrTiles(); ++n) {
        const TZTKTileHold hold(*run.Tiles, n);
        tiles.MapTile(n + run.Top / ZTKTileSize * tiles.NrTileCols(), hold.Tile());
      }
    }
  }
};

// One thread's run of the image: the blurred rows arrive top to bottom and every row is
// written, so the run's tiles are never filled first; they are written a band of whole tiles
// at a time. Notes the bounds of the non-zero values of the rows it is given.
template <class T>
class TImageRun {
public:
  TImageRun(TRunImage<T>& image, size_t index, TZTKColorFormat format)
      : FImage(image), FRun(image.Runs[index]), FBand(size_t(image.Width) * ZTKTileSize) {
    FRun.Tiles = std::make_unique<TZTKTileManager>(image.Width, FRun.Bottom - FRun.Top, format);
  }

  // The widened rows the run holds.
  int32_t First() const { return FImage.Top + FRun.Top; }
  int32_t Last() const { return FImage.Top + FRun.Bottom; }

  // Row y of the blurred widened mask, all its columns.
  void Take(int32_t y, const T* row, int32_t width) {
    const int32_t w = FImage.Width, bandRow = (y - First()) % ZTKTileSize;
    std::copy_n(row + FImage.Left, w, FBand.data() + size_t(bandRow) * size_t(w));
    if (bandRow == ZTKTileSize - 1 || y == Last() - 1)
      FRun.Tiles->WriteTileData(0, y - First() - bandRow, w - 1, y - First(),
                                reinterpret_cast<const uint8_t*>(FBand.data()), w * int32_t(sizeof(T)));
    FBounds = FeatherUnion(FBounds, RowBounds(y, row, 0, width));
  }

  const TRect& Bounds() const { return FBounds; }

private:
  TRunImage<T>& FImage;
  typename TRunImage<T>::TRun& FRun;
  std::vector<T> FBand;
  TRect FBounds = NoBounds();
};

// The input rows the runs of one blur may keep at once, in bytes.
constexpr int64_t MaxRunRowBytes = int64_t(256) << 20;

// The number of runs of rows the blur is cut into: one per worker, at most one per tile row,
// and no more than the rows each keeps allow.
int32_t RunCount(const TBlurKernel& kernel, int32_t width, int32_t height, int32_t bytesPerPixel) {
  const int64_t tileRows = (int64_t(height) + ZTKTileSize - 1) / ZTKTileSize;
  const int64_t kept = int64_t(std::min(2 * kernel.Radius, height) + ZTKTileSize) * width * bytesPerPixel;
  const int64_t byMemory = std::max<int64_t>(1, MaxRunRowBytes / std::max<int64_t>(kept, 1));
  return int32_t(std::max<int64_t>(1, std::min({tileRows, int64_t(TZTKThreadPool::Instance().WorkerCount()), byMemory})));
}

// Steps the blur's progress for the rows finished on any thread, one thread at a time and in
// order, so that the percentages arrive one by one as a blur on one thread reports them. A
// thread that finds another reporting leaves its rows to it, or to Finish.
class TRowProgress {
public:
  TRowProgress(TProcessProgress& progress, int64_t rows, int64_t steps)
      : FProgress(progress), FRows(rows), FSteps(steps) {}

  void RowsDone(int64_t rows) {
    FDone.fetch_add(rows, std::memory_order_acq_rel);
    const std::unique_lock lock(FLock, std::try_to_lock);
    if (lock.owns_lock()) ReportLocked();
  }
  void Finish() {
    const std::lock_guard lock(FLock);
    ReportLocked();
  }

private:
  void ReportLocked() {
    for (int64_t done = FDone.load(std::memory_order_acquire); FReported < done;
         done = FDone.load(std::memory_order_acquire)) {
      for (; FReported < done; ++FReported) {
        for (const int64_t due = (FReported + 1) * FSteps / FRows; FStepped < due; ++FStepped) FProgress.Step();
      }
    }
  }

  TProcessProgress& FProgress;
  const int64_t FRows, FSteps;
  std::atomic<int64_t> FDone{0};
  std::mutex FLock;
  int64_t FReported = 0, FStepped = 0;  // under FLock
};

// Blurs the widened mask's rows that image holds into it, its runs on the engine's pool, each
// row counted in progress; answers the bounds of their non-zero values.
template <class T>
TRect BlurInto(const TWidenedRows<T>& widened, const TBlurKernel& kernel, const TMaskPlacement& at,
               TRunImage<T>& image, TZTKColorFormat format, TRowProgress& progress) {
  TRect bounds = NoBounds();
  std::mutex lock;
  ZTKRunRanges(int64_t(image.Runs.size()), 1, [&](int64_t index, int64_t) {
    TImageRun<T> run(image, size_t(index), format);
    TRowStream<T> io;
    io.ReadRow = [&](int y, T* row) { widened.Read(y, 0, at.Width, row); };
    io.WriteRow = [&](int y, const T* row) { run.Take(y, row, at.Width); };
    io.RowDone = [&progress] { progress.RowsDone(1); };
    BlurRows<T>(kernel, at.Width, at.Height, run.First(), run.Last(), io);
    const std::lock_guard guard(lock);
    bounds = FeatherUnion(bounds, run.Bounds());
  });
  return bounds;
}

// The bounds of the non-zero values of the blurred widened mask among its rows y0 <= y < y1
// and columns c0 <= x < c1, found by blurring only the columns x0 <= x < x1 of those rows. The
// answer is exact when x0 <= c0 - radius or x0 = 0, and c1 + radius <= x1 or x1 is the width:
// the blur of a row reaches radius columns either way, and the ends of a row extend it.
template <class T>
TRect WindowBounds(const TWidenedRows<T>& widened, const TBlurKernel& kernel, const TMaskPlacement& at, int32_t x0,
                   int32_t x1, int32_t y0, int32_t y1, int32_t c0, int32_t c1) {
  TRect bounds = NoBounds();
  TRowStream<T> io;
  io.ReadRow = [&](int y, T* row) { widened.Read(y, x0, x1, row); };
  io.WriteRow = [&](int y, const T* row) {
    const TRect found = RowBounds(y, row, c0 - x0, c1 - x0);
    if (!found.IsEmpty()) bounds = FeatherUnion(bounds, {found.Left + x0, y, found.Right + x0, y + 1});
  };
  BlurRows<T>(kernel, x1 - x0, at.Height, y0, y1, io);
  return bounds;
}

// The bounds of the non-zero values of the whole blurred widened mask, found by blurring only
// a band along each edge of the mask that lies in it: each band reaches radius pixels into the
// mask, where its values usually are not zero. Empty when a band finds none, or when the bands
// would cost more than a sixteenth of the blur.
template <class T>
TRect EdgeBounds(const TWidenedRows<T>& widened, const TBlurKernel& kernel, const TMaskPlacement& at,
                 const TZTKBitmap& mask) {
  const int64_t r = kernel.Radius, w = at.Width, h = at.Height;
  const int64_t left = at.Dx + r, right = w - (at.Dx + int64_t(mask.Width()) - r);
  const int64_t top = at.Dy + r, bottom = h - (at.Dy + int64_t(mask.Height()) - r);
  if (std::min({left, right, top, bottom}) <= 0 || left + r >= w || right + r >= w || top >= h || bottom >= h)
    return NoBounds();
  if (16 * (h * (left + right + 2 * r) + w * (top + bottom)) > w * h) return NoBounds();
  const int32_t W = at.Width, H = at.Height;
  const TRect l = WindowBounds(widened, kernel, at, 0, int32_t(left + r), 0, H, 0, int32_t(left));
  const TRect rr = WindowBounds(widened, kernel, at, int32_t(w - right - r), W, 0, H, int32_t(w - right), W);
  const TRect t = WindowBounds(widened, kernel, at, 0, W, 0, int32_t(top), 0, W);
  const TRect b = WindowBounds(widened, kernel, at, 0, W, int32_t(h - bottom), H, 0, W);
  if (l.IsEmpty() || rr.IsEmpty() || t.IsEmpty() || b.IsEmpty()) return NoBounds();
  return {l.Left, t.Top, rr.Right, b.Bottom};
}

// Fills the mask, already of the size of `at`, from the blurred widened mask placed by `at`,
// of which blurred holds the part that is not 0; the rest is 0. Every tile is written whole by
// one thread.
template <class T>
void WriteTrimmed(TZTKBitmap& mask, const TRunImage<T>& blurred, const TMaskPlacement& at) {
  TZTKTileManager& tiles = *mask.TileManager();
  const int32_t width = blurred.Width, height = blurred.Height;
  TZTKParallel::ForEachClip({0, 0, at.Width, at.Height}, {ZTKTileSize, ZTKTileSize}, ParallelModeMaskResize,
                            [&](const TRect& clip) {
                              const TZTKTileLock tile(tiles, tiles.GetTileNum(clip.Left, clip.Top),
                                                      {TZTKGetTileOption::Write});
                              auto* data = reinterpret_cast<T*>(tile.Tile()->Data);
                              const int32_t w = int32_t(clip.Width()), h = int32_t(clip.Height());
                              const int32_t sx = clip.Left - at.Dx - blurred.Left;
                              const int32_t sy = clip.Top - at.Dy - blurred.Top;
                              const int32_t left = std::clamp(-sx, 0, w), right = std::clamp(width - sx, left, w);
                              const int32_t top = std::clamp(-sy, 0, h), bottom = std::clamp(height - sy, top, h);
                              if (left == right || top == bottom) {
                                std::fill_n(data, size_t(w) * size_t(h), T(0));
                                return;
                              }
                              std::fill_n(data, size_t(w) * size_t(top), T(0));
                              std::fill_n(data + size_t(w) * size_t(bottom), size_t(w) * size_t(h - bottom), T(0));
                              for (int32_t y = top; y < bottom; ++y) {
                                std::fill_n(data + size_t(w) * size_t(y), left, T(0));
                                std::fill_n(data + size_t(w) * size_t(y) + right, w - right, T(0));
                              }
                              blurred.Read(sx + left, sy + top, sx + right - 1, sy + bottom - 1,
                                           data + size_t(w) * size_t(top) + left, w * int32_t(sizeof(T)));
                            });
  mask.Changed();
}

// The mask trimmed to bounds (in the widened mask's pixels), as the selection's own trim
// places it.
TMaskPlacement TrimmedPlacement(const TMaskPlacement& widened, const TRect& b) {
  const int32_t x = RoundToInt32(widened.Location.Left), y = RoundToInt32(widened.Location.Top);
  const TFloatRect bounds{float(b.Left + x), float(b.Top + y), float(b.Right + x), float(b.Bottom + y)};
  return Placement(widened.Width, widened.Height, widened.Location, bounds);
}

// The feather of a mask of values T: widened by the margin, blurred and trimmed to its
// non-zero values, with the location the selection's own resize and trim would give.
//
// Where bands along the edges find the trimmed bounds first, only the rows within them are
// blurred, and only the columns within them kept: the feathered mask is written straight into
// the tiles that become the mask's, at no more memory than the mask itself. Otherwise the
// whole widened blur is kept and the trimmed part copied out of it.
template <class T>
void FeatherMask(TZTKSelection& selection, float margin, float radius, TProcessProgress& progress) {
  TZTKBitmap& mask = selection.Mask();
  const TFloatRect& from = selection.Location();
  const TMaskPlacement widened = Placement(mask.Width(), mask.Height(), from,
                                           {from.Left - margin, from.Top - margin, from.Right + margin,
                                            from.Bottom + margin});
  TZTKUpdateBracket update(mask);
  if (widened.Width <= 0 || widened.Height <= 0) {
    // Narrowed to nothing by a negative radius: nothing is left to blur or trim.
    mask.SetSize(0, 0, mask.ColorFormat());
    selection.SetLocation(widened.Location);
    return;
  }
  const TZTKColorFormat format = mask.ColorFormat();
  const TWidenedRows<T> rows(mask, widened);
  const TRect whole{0, 0, widened.Width, widened.Height};
  progress.Init(widened.Width + widened.Height);
  TRunImage<T> image;
  TRect bounds = NoBounds();
  if (radius == 0.0f || !std::isfinite(radius)) {
    // Nothing to blur: the widened mask as it is.
    image.Start(whole, 1);
    TImageRun<T> run(image, 0, format);
    std::vector<T> row(size_t(widened.Width));
    for (int32_t y = 0; y < widened.Height; ++y) {
      rows.Read(y, 0, widened.Width, row.data());
      run.Take(y, row.data(), widened.Width);
    }
    bounds = run.Bounds();
  } else {
    const TBlurKernel kernel(radius, std::max(widened.Width, widened.Height));
    TRowProgress rowProgress(progress, widened.Height, int64_t(widened.Width) + widened.Height);
    const TRect edges = EdgeBounds(rows, kernel, widened, mask);
    const TMaskPlacement direct = edges.IsEmpty() ? TMaskPlacement{} : TrimmedPlacement(widened, edges);
    const bool exact = !edges.IsEmpty() && direct.Dx == -edges.Left && direct.Dy == -edges.Top &&
                       direct.Width == edges.Width() && direct.Height == edges.Height();
    const TRect area = exact ? edges : whole;
    image.Start(area, RunCount(kernel, widened.Width, int32_t(area.Height()), int32_t(sizeof(T))));
    // The rows beyond the bounds blur to nothing, and count as done.
    rowProgress.RowsDone(area.Top);
    bounds = BlurInto(rows, kernel, widened, image, format, rowProgress);
    rowProgress.RowsDone(widened.Height - area.Bottom);
    rowProgress.Finish();
  }
  if (bounds.IsEmpty()) {
    mask.SetSize(0, 0, format);
    selection.SetLocation({});
    return;
  }
  // The old pixels go (an undo record still shares them); every tile is written anew.
  mask.SetSize(0, 0, TZTKColorFormat::None);
  const TMaskPlacement trimmed = TrimmedPlacement(widened, bounds);
  mask.SetSize(trimmed.Width, trimmed.Height, format);
  // The kept image is the trimmed mask already: its tiles become the mask's.
  if (image.Left == -trimmed.Dx && image.Top == -trimmed.Dy && image.Width == trimmed.Width &&
      image.Height == trimmed.Height)
    image.MapInto(*mask.TileManager());
  else
    WriteTrimmed(mask, image, trimmed);
  selection.SetLocation(trimmed.Location);
}

}  // namespace

int32_t TSelectionFeather::Margin(int32_t radius) { return CeilToInt32(float(radius) * 3.5f) / 2; }

bool TSelectionFeather::Feather(int32_t radius) {
  if (!FDocument.Selection().IsPresent()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  FProgress.Init(100);
  TProcessProgress blur;
  blur.OnPercentChanged = [this](uint8_t percent) { FProgress.SetPosition(percent); };
  const float margin = float(Margin(radius));
  switch (selection.Mask().ColorFormat()) {
    case TZTKColorFormat::Gray8: FeatherMask<uint8_t>(selection, margin, float(radius), blur); break;
    case TZTKColorFormat::Gray16: FeatherMask<uint16_t>(selection, margin, float(radius), blur); break;
    default:
      throw EBitmapNotSupported(
          QStringLiteral("Format %1 is not supported").arg(ColorFormatName(selection.Mask().ColorFormat())));
  }
  selection.MaskChanged();
  FDocument.Changes().Record(TDocumentChange::Selection);
  return true;
}
