#include "document/Core.Selection.Feather.h"

#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"
#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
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

// The blurred mask before its trim, in a bitmap of the widened size, with the bounds of its
// non-zero values (Right and Bottom exclusive; empty when there are none). The rows arrive
// top to bottom and every row is written, so the bitmap's tiles are never filled first: they
// are written a band of whole tiles at a time.
template <class T>
struct TBlurredMask {
  TMaskPlacement At;
  std::optional<TZTKBitmap> Bitmap;
  TRect Bounds{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0};
  std::vector<T> Band;

  void Start(const TMaskPlacement& at, TZTKColorFormat format) {
    At = at;
    Bitmap.emplace(std::make_shared<TZTKTileManager>(at.Width, at.Height, format));
    Band.resize(size_t(at.Width) * ZTKTileSize);
  }

  void Take(int32_t y, const T* row) {
    const int32_t bandRow = y % ZTKTileSize;
    std::copy_n(row, At.Width, Band.data() + size_t(bandRow) * size_t(At.Width));
    if (bandRow == ZTKTileSize - 1 || y == At.Height - 1)
      TZTKBitmapHelper(*Bitmap).WriteRect(0, y - bandRow, At.Width, y + 1, Band.data());
    int32_t first = 0, last = At.Width - 1;
    while (first <= last && row[first] == 0) ++first;
    if (first > last) return;
    while (row[last] == 0) --last;
    Bounds = {std::min(Bounds.Left, first), std::min(Bounds.Top, y), std::max(Bounds.Right, last + 1), y + 1};
  }
};

// Blurs the mask as if it had first been widened to `at` with zeros around it: the rows are
// read out of the mask where they lie, so the widened copy of the mask is never made. Progress counts one step per column and one per row, as the mask blur does. A
// radius of 0 or not finite blurs nothing.
template <class T>
void BlurWidened(TZTKBitmap& mask, const TMaskPlacement& at, float radius, TProcessProgress& progress,
                 TBlurredMask<T>& out) {
  out.Start(at, mask.ColorFormat());
  const TZTKBitmapHelper helper(mask);
  const int32_t left = std::max(at.Dx, 0), right = std::min(at.Width, at.Dx + mask.Width());
  progress.Init(at.Width + at.Height);
  int64_t stepped = 0, produced = 0;
  TRowStream<T> io;
  io.ReadRow = [&](int y, T* row) {
    std::fill_n(row, at.Width, T(0));
    const int32_t source = y - at.Dy;
    if (source >= 0 && source < mask.Height() && left < right)
      helper.ReadHorzLine(left - at.Dx, source, right - left, row + left);
  };
  io.WriteRow = [&out](int y, const T* row) { out.Take(y, row); };
  if (radius == 0.0f || !std::isfinite(radius)) {
    std::vector<T> row(size_t(at.Width));
    for (int32_t y = 0; y < at.Height; ++y) {
      io.ReadRow(y, row.data());
      io.WriteRow(y, row.data());
    }
    return;
  }
  io.RowDone = [&] {
    for (const int64_t due = ++produced * (at.Width + at.Height) / at.Height; stepped < due; ++stepped)
      progress.Step();
  };
  BlurRows<T>(TBlurKernel(radius, std::max(at.Width, at.Height)), at.Width, at.Height, io);
}

// Fills the mask, already of the size of `at`, from the blurred mask placed by `at`; what it
// does not cover is 0. Every tile is written whole by one thread.
template <class T>
void WriteTrimmed(TZTKBitmap& mask, const TBlurredMask<T>& blurred, const TMaskPlacement& at) {
  TZTKTileManager& tiles = *mask.TileManager();
  TZTKTileManager& source = *blurred.Bitmap->TileManager();
  const int32_t width = blurred.At.Width, height = blurred.At.Height;
  TZTKParallel::ForEachClip({0, 0, at.Width, at.Height}, {ZTKTileSize, ZTKTileSize}, ParallelModeMaskResize,
                            [&](const TRect& clip) {
                              const TZTKTileLock tile(tiles, tiles.GetTileNum(clip.Left, clip.Top),
                                                      {TZTKGetTileOption::Write});
                              auto* data = reinterpret_cast<T*>(tile.Tile()->Data);
                              const int32_t w = int32_t(clip.Width()), h = int32_t(clip.Height());
                              const int32_t sx = clip.Left - at.Dx, sy = clip.Top - at.Dy;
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
                              source.ReadTileData(sx + left, sy + top, sx + right - 1, sy + bottom - 1,
                                                  reinterpret_cast<uint8_t*>(data + size_t(w) * size_t(top) + left),
                                                  w * int32_t(sizeof(T)));
                            });
  mask.Changed();
}

// The feather of a mask of values T: widened by the margin, blurred and trimmed to its
// non-zero values, with the location the selection's own resize and trim would give.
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
  TBlurredMask<T> blurred;
  BlurWidened<T>(mask, widened, radius, progress, blurred);
  const TZTKColorFormat format = mask.ColorFormat();
  if (blurred.Bounds.IsEmpty()) {
    mask.SetSize(0, 0, format);
    selection.SetLocation({});
    return;
  }
  // The old pixels go (an undo record still shares them); every tile is written anew.
  mask.SetSize(0, 0, TZTKColorFormat::None);
  const TRect& b = blurred.Bounds;
  const int32_t x = RoundToInt32(widened.Location.Left), y = RoundToInt32(widened.Location.Top);
  const TFloatRect bounds{float(b.Left + x), float(b.Top + y), float(b.Right + x), float(b.Bottom + y)};
  const TMaskPlacement trimmed = Placement(widened.Width, widened.Height, widened.Location, bounds);
  mask.SetSize(trimmed.Width, trimmed.Height, format);
  // Nothing to trim: the blurred tiles become the mask's.
  if (trimmed.Dx == 0 && trimmed.Dy == 0 && trimmed.Width == widened.Width && trimmed.Height == widened.Height)
    mask.Map(*blurred.Bitmap);
  else
    WriteTrimmed(mask, blurred, trimmed);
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
  return true;
}
