/*
 * Resizes, inverts, trims and combines gray masks, and keeps a selection's location in step with
 * its mask. The free mask operations do the pixel work and return the location that now applies;
 * the TZTKSelection methods store it and then call MaskChanged, which refits the far sides and
 * tells the listener. Combining picks a line routine by both gray depths and the mode, and hands
 * it to the tiled stretch transfer. Trimming and the maximum scan the written tiles only, since
 * the others count as 0.
 */
#include "engine/ZTK.Selection.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <limits>

namespace {

using F = TZTKColorFormat;
using TAddMode = TZTKSelectionAddMode;

// The guard for the mask operations: code behind it takes every format other than Gray8 to be
// Gray16.
bool IsGrayMask(const TZTKBitmap& bitmap) {
  return !bitmap.Empty() && (bitmap.ColorFormat() == F::Gray8 || bitmap.ColorFormat() == F::Gray16);
}

// A float holds whole numbers exactly up to 16777216; larger coordinates move to the nearest
// float.
TFloatRect FloatRect(const TRect& r) {
  return {float(r.Left), float(r.Top), float(r.Right), float(r.Bottom)};
}

TRect OffsetRect(const TRect& r, int32_t dx, int32_t dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// The smallest rectangle holding both; an empty b leaves a, an empty union is (0, 0, 0, 0).
TRect UnionRect(const TRect& a, const TRect& b) {
  if (b.IsEmpty()) return a.IsEmpty() ? TRect{} : a;
  if (a.IsEmpty()) return b;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// ============================================================================================
// Combine routines: data pixel s onto mask pixel d
// ============================================================================================

struct TMask8 {
  using Pixel = uint8_t;
  // Full is 255 but One is 256, so that scaling can shift instead of divide; CombineMaskValue
  // handles s == Full apart because of this gap.
  static constexpr uint32_t Full = 255, One = 256, Shift = 8;
  // Dividing by 255 keeps full selection neutral: 128 cut by 255 stays 128, and 128 cut by 128
  // gives 64.
  static uint32_t Cut(uint32_t d, uint32_t s) { return d * s / 255; }
};

struct TMask16 {
  using Pixel = uint16_t;
  // Full equals One here, and the largest product, 32768 * 32768 = 2^30, still fits 32 bits.
  static constexpr uint32_t Full = 32768, One = 32768, Shift = 15;
  static uint32_t Cut(uint32_t d, uint32_t s) { return (d * s) >> 15; }
};

// A data value in the mask's depth. Values above 32768 occur only in damaged 16-bit pixels;
// they count as fully selected.
template <class D, class S>
uint32_t InMaskDepth(typename S::Pixel s) {
  // The limit also keeps the index into Channel16To8 at 32768 or below.
  const uint32_t v = std::min<uint32_t>(s, S::Full);
  if constexpr (std::is_same_v<D, S>) return v;
  else if constexpr (std::is_same_v<D, TMask16>) return Channel8To16[v];
  else return Channel16To8[v];
}

// Both values must already be limited to D::Full. In 8 bits, adding 128 to 100 gives (100 * 256 +
// 155 * 128) >> 8 = 177, and subtracting 64 from 200 gives (200 * 192) >> 8 = 150.
template <class D, TAddMode Mode>
uint32_t CombineMaskValue(uint32_t d, uint32_t s) {
  if constexpr (Mode == TAddMode::Add) {
    // d + (Full - d)·s, on the One scale.
    if (s == 0) return d;
    // Without this case, adding 255 to an 8-bit 0 would give 255 * 255 >> 8 = 254, and the pixel
    // would never be fully selected.
    if (s == D::Full) return D::Full;
    return (d * D::One + (D::Full - d) * s) >> D::Shift;
  } else if constexpr (Mode == TAddMode::Subtract) {
    if (s == 0) return d;
    if (s == D::Full) return 0;
    return (d * (D::One - s)) >> D::Shift;
  } else {
    return s != 0 && d != 0 ? D::Cut(d, s) : 0;
  }
}

// The two unnamed parameters, an opacity and an impasto light, are there only to fit
// TLineCombineEvent; masks use neither.
template <class S, class D, TAddMode Mode>
void CombineMaskLine(const void* Src, void* Dst, uint32_t Count, uint16_t, const TZTKImpastoLight*) {
  const auto* src = static_cast<const typename S::Pixel*>(Src);
  auto* dst = static_cast<typename D::Pixel*>(Dst);
  for (uint32_t i = 0; i < Count; ++i) {
    // A damaged mask value above Full would make the unsigned D::Full - d wrap around.
    const uint32_t d = std::min<uint32_t>(dst[i], D::Full);
    dst[i] = static_cast<typename D::Pixel>(CombineMaskValue<D, Mode>(d, InMaskDepth<D, S>(src[i])));
  }
}

template <class S, class D>
TLineCombineEvent CombineFor(TAddMode mode) {
  switch (mode) {
    case TAddMode::Add: return &CombineMaskLine<S, D, TAddMode::Add>;
    case TAddMode::Subtract: return &CombineMaskLine<S, D, TAddMode::Subtract>;
    // Normal would land here too, but AddMaskBitmap replaces the mask in that mode and never asks
    // for a routine.
    default: return &CombineMaskLine<S, D, TAddMode::Cut>;
  }
}

// The routine for data of one gray format onto a mask of one gray format.
TLineCombineEvent MaskCombine(F data, F mask, TAddMode mode) {
  if (data == F::Gray8) {
    return mask == F::Gray8 ? CombineFor<TMask8, TMask8>(mode) : CombineFor<TMask8, TMask16>(mode);
  }
  return mask == F::Gray8 ? CombineFor<TMask16, TMask8>(mode) : CombineFor<TMask16, TMask16>(mode);
}

// ============================================================================================
// Tile scans
// ============================================================================================

// Calls visit(tile, column, row) for every written tile, read-locked, row of tiles by row of
// tiles. Slots without a tile or without current pixels read as 0 and are skipped.
template <class Visit>
void ForEachWrittenTile(const TZTKBitmap& mask, Visit visit) {
  TZTKTileManager& manager = *mask.TileManager();
  for (int32_t n = 0; n < manager.NrTiles(); ++n) {
    {
      // The peek looks only at the tile's state and ends with this block, before the read lock
      // below is taken.
      const TZTKTileHold peek(manager, n);
      if (peek.Tile() == nullptr || !peek.Tile()->Has(TZTKTileFlag::Valid)) {
        continue;
      }
    }
    const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Read});
    if (lock.Tile() != nullptr && lock.Tile()->Data != nullptr) {
      // Tiles are numbered along the rows: with 4 columns, tile 6 is column 2, row 1.
      visit(*lock.Tile(), n % manager.NrTileCols(), n / manager.NrTileCols());
    }
  }
}

template <class T>
uint16_t MaxValue(const TZTKBitmap& mask) {
  // Starting from 0 gives 0 for a mask without written tiles. Damaged 16-bit values above 32768
  // are returned as they are.
  T best = 0;
  ForEachWrittenTile(mask, [&best](const TZTKTile& tile, int32_t, int32_t) {
    const auto* values = reinterpret_cast<const T*>(tile.Data);
    best = std::max(best, *std::max_element(values, values + tile.Width * tile.Height));
  });
  return best;
}

// The bounding box of the non-zero pixels in mask coordinates, Right and Bottom inclusive;
// Left stays at the largest integer when there is none.
template <class T>
TRect NonZeroBounds(const TZTKBitmap& mask) {
  constexpr int32_t largest = std::numeric_limits<int32_t>::max();
  // Right and Bottom can start at 0 because pixel coordinates are never negative; Left doubles as
  // the sign that nothing was found.
  TRect b{largest, largest, 0, 0};
  ForEachWrittenTile(mask, [&b](const TZTKTile& tile, int32_t col, int32_t row) {
    const auto* values = reinterpret_cast<const T*>(tile.Data);
    for (int32_t y = 0; y < tile.Height; ++y) {
      const T* line = values + std::ptrdiff_t(y) * tile.Width;
      // An empty row is told by one pass without branches; a row with pixels only needs its
      // first and last one.
      T any = 0;
      for (int32_t x = 0; x < tile.Width; ++x) any |= line[x];
      if (any == 0) continue;
      // The row is known to hold a non-zero pixel, so both scans stop inside it without a bounds
      // check.
      int32_t first = 0, last = tile.Width - 1;
      while (line[first] == 0) ++first;
      while (line[last] == 0) --last;
      // A tile's origin comes from the nominal tile size, while the loops run over the tile's own
      // Width and Height.
      const int32_t px = col * ZTKTileSize, py = row * ZTKTileSize + y;
      b = {std::min(b.Left, px + first), std::min(b.Top, py), std::max(b.Right, px + last), std::max(b.Bottom, py)};
    }
  });
  return b;
}

template <class T>
void InvertTiles(TZTKBitmap& mask, uint32_t full) {
  // Read is requested along with Write because each new value is computed from the old one.
  TZTKParallel::ForEachTile(*mask.TileManager(), {TZTKGetTileOption::Read, TZTKGetTileOption::Write},
                            TZTKParallelMode::SingleThreaded, [full](pZTKTile tile) {
                              auto* values = reinterpret_cast<T*>(tile->Data);
                              for (int32_t i = 0, n = tile->Width * tile->Height; i < n; ++i) {
                                // Limiting first keeps the difference from wrapping: a damaged
                                // 40000 counts as 32768 and becomes 0, while an 8-bit 200 becomes
                                // 55.
                                values[i] = static_cast<T>(full - std::min<uint32_t>(values[i], full));
                              }
                            });
}

void ClearMask(TZTKBitmap& mask) {
  TZTKBitmapHelper helper(mask);
  if (mask.ColorFormat() == F::Gray8) {
    helper.Clear(TColorGray8(0));
  } else {
    helper.Clear(TColorGray16(0));
  }
}

// Always writes 0, in the colour type that matches the mask's depth; r is in mask coordinates.
void FillMaskRect(TZTKBitmap& mask, const TRect& r) {
  TZTKBitmapHelper helper(mask);
  if (mask.ColorFormat() == F::Gray8) {
    helper.FillRectClipped(r.Left, r.Top, r.Right, r.Bottom, TColorGray8(0));
  } else {
    helper.FillRectClipped(r.Left, r.Top, r.Right, r.Bottom, TColorGray16(0));
  }
}

// Everything of the mask outside r becomes 0.
void CutOutside(TZTKBitmap& mask, const TRect& r) {
  const int32_t w = mask.Width(), h = mask.Height();
  // The side strips take the full height and the other two only r's columns, so they do not
  // overlap. For a 100 x 80 mask and r = (20, 10, 60, 50) they are (0, 0, 20, 80), (20, 0, 60,
  // 10), (20, 50, 60, 80) and (60, 0, 100, 80).
  FillMaskRect(mask, {0, 0, r.Left, h});
  FillMaskRect(mask, {r.Left, 0, r.Right, r.Top});
  FillMaskRect(mask, {r.Left, r.Bottom, r.Right, h});
  FillMaskRect(mask, {r.Right, 0, w, h});
}

}  // namespace

// ============================================================================================
// Mask operations
// ============================================================================================

TFloatRect ResizeMaskBitmap(TZTKBitmap& mask, const TFloatRect& oldLocation, const TFloatRect& newLocation,
                            bool fill) {
  if (!IsGrayMask(mask)) {
    return oldLocation;
  }
  // The extent is rounded, not each side: 0.4 to 10.6 is 10.2 wide and gives 10, where rounded
  // sides would give 11.
  const int32_t newWidth = RoundToInt32(double(newLocation.Right) - newLocation.Left);
  const int32_t newHeight = RoundToInt32(double(newLocation.Bottom) - newLocation.Top);
  if (newWidth == mask.Width() && newHeight == mask.Height()) {
    return oldLocation;
  }
  TZTKUpdateBracket bracket(mask);
  // The copy shares the old tiles, so the old pixels cost no copy.
  TZTKBitmap copy;
  copy.Assign(&mask);
  // The copy has to exist by now, as it is the only source for the pixels put back below.
  mask.SetSize(newWidth, newHeight, copy.ColorFormat());
  if (fill) {
    ClearMask(mask);
  }
  // Where the old pixels start in the new mask: an old left of 10 and a new left of 4 give 6. A
  // negative offset crops.
  const int32_t dx = RoundToInt32(double(oldLocation.Left) - newLocation.Left);
  const int32_t dy = RoundToInt32(double(oldLocation.Top) - newLocation.Top);
  TZTKStretchTransferParams params;
  // The target has exactly the copy's size, so the transfer moves pixels without scaling them.
  params.DstRect = {dx, dy, dx + copy.Width(), dy + copy.Height()};
  params.DstClip = params.DstRect;
  params.SrcRect = copy.BoundsRect();
  // Raw between equal formats copies the values unchanged.
  params.CombineCallBack = LineCombineTable[CompositeIndex(copy.ColorFormat(), mask.ColorFormat(), TZTKBlendMode::Raw)];
  StretchTransferTiled(mask, copy, params, ParallelModeMaskResize);
  return newLocation;
}

void InvertMaskBitmap(TZTKBitmap& mask) {
  if (!IsGrayMask(mask)) {
    return;
  }
  TZTKUpdateBracket bracket(mask);
  if (mask.ColorFormat() == F::Gray8) {
    InvertTiles<uint8_t>(mask, 255);
  } else {
    InvertTiles<uint16_t>(mask, 32768);
  }
}

TFloatRect TrimMaskBitmap(TZTKBitmap& mask, const TFloatRect& location) {
  if (!IsGrayMask(mask)) {
    return location;
  }
  TZTKUpdateBracket bracket(mask);
  TRect b = mask.ColorFormat() == F::Gray8 ? NonZeroBounds<uint8_t>(mask) : NonZeroBounds<uint16_t>(mask);
  // No non-zero pixel was found, so the mask empties and its location goes back to the origin.
  if (b.Left == std::numeric_limits<int32_t>::max()) {
    mask.SetSize(0, 0, mask.ColorFormat());
    return {};
  }
  // Adding 1 turns the inclusive far sides into exclusive ones: pixels 3 to 7 of a mask at 100
  // give 103 to 108, 5 wide.
  b = OffsetRect({b.Left, b.Top, b.Right + 1, b.Bottom + 1}, RoundToInt32(location.Left),
                 RoundToInt32(location.Top));
  return ResizeMaskBitmap(mask, location, FloatRect(b), false);
}

TFloatRect AddMaskBitmap(TZTKBitmap& mask, const TZTKBitmap& data, const TFloatRect& location, const TRect& dataRect,
                         TZTKSelectionAddMode mode, bool grow) {
  if (!IsGrayMask(data)) {
    return location;
  }
  TZTKUpdateBracket bracket(mask);
  // An empty mask has nothing to combine with, so it takes the data over in every mode, as Normal
  // does for any mask.
  if (mask.Empty() || mode == TAddMode::Normal) {
    if (!mask.Empty()) {
      mask.SetSize(0, 0, F::None);
    }
    mask.Assign(&data);
    return FloatRect(dataRect);
  }
  TFloatRect result = location;
  const TRect all = UnionRect(RoundRect(location), dataRect);
  // The union contains the rounded location, so comparing sizes is enough: a mask at 0 to 100 and
  // data at 80 to 150 need 150 columns, and the mask grows.
  if (grow && (mask.Width() < all.Width() || mask.Height() < all.Height())) {
    result = ResizeMaskBitmap(mask, result, FloatRect(all), false);
  }
  // Uses result, not location, because growing may have moved the mask's origin.
  const TRect r = OffsetRect(dataRect, -RoundToInt32(result.Left), -RoundToInt32(result.Top));
  // The transfer below only touches pixels inside r, but a cut must also deselect everything
  // around it.
  if (mode == TAddMode::Cut) {
    CutOutside(mask, r);
  }
  TZTKStretchTransferParams params;
  params.DstRect = r;
  params.DstClip = r;
  // All of data is mapped onto r, so data of another size than dataRect is scaled.
  params.SrcRect = data.BoundsRect();
  params.CombineCallBack = MaskCombine(data.ColorFormat(), mask.ColorFormat(), mode);
  StretchTransferTiled(mask, data, params, ParallelModeMaskCombine);
  return result;
}

// ============================================================================================
// TZTKSelection
// ============================================================================================

TZTKSelection::TZTKSelection(TZTKDocument* document)
    : FDocument(document), FMask(std::make_unique<TZTKBitmap>()) {}

TZTKSelection::~TZTKSelection() = default;

TZTKColorFormat TZTKSelection::ColorFormat() const {
  if (!FMask->Empty()) {
    return FMask->ColorFormat();
  }
  // Without a document the format falls back to Gray8.
  return FDocument != nullptr && FDocument->ColorMode() == TZTKColorMode::RGB16 ? F::Gray16 : F::Gray8;
}

void TZTKSelection::CreateMask(int32_t width, int32_t height) {
  CreateMask(width, height, 0, 0);
}

// The position is passed as top, then left; swapped arguments would compile unnoticed.
void TZTKSelection::CreateMask(int32_t width, int32_t height, int32_t top, int32_t left) {
  TZTKUpdateBracket bracket(*this);
  if (width != FMask->Width() || height != FMask->Height()) {
    // ColorFormat is evaluated before the size changes, so an existing mask keeps its depth and an
    // empty one takes the document's.
    FMask->SetSize(width, height, ColorFormat());
  }
  // The 64-bit sums keep a far position plus a size from overflowing int32_t.
  FLocation = {float(left), float(top), float(left + int64_t(width)), float(top + int64_t(height))};
  MaskChanged();
}

void TZTKSelection::ReleaseMask() {
  TZTKUpdateBracket bracket(*this);
  if (!FMask->Empty()) {
    FMask->SetSize(0, 0, F::None);
  }
  FLocation = {};
  MaskChanged();
}

// Tells only that a mask exists; its pixels may all be 0.
bool TZTKSelection::Valid() const {
  return !FMask->Empty();
}

// Call it after FLocation and the mask are both up to date, since the far sides are derived from
// them: left 10.5 and a width of 20 give right 30.5. In the operations here, the listener runs
// while their update bracket is still open.
void TZTKSelection::MaskChanged() {
  FLocation.Right = FLocation.Left + float(FMask->Width());
  FLocation.Bottom = FLocation.Top + float(FMask->Height());
  // Calling an empty std::function would throw.
  if (OnMaskChanged) {
    OnMaskChanged();
  }
}

uint16_t TZTKSelection::MaxMaskValue() const {
  if (!IsGrayMask(*FMask)) {
    return 0;
  }
  return FMask->ColorFormat() == F::Gray8 ? MaxValue<uint8_t>(*FMask) : MaxValue<uint16_t>(*FMask);
}

void TZTKSelection::ResizeMask(const TFloatRect& newLocation) {
  TZTKUpdateBracket bracket(*this);
  FLocation = ResizeMaskBitmap(*FMask, FLocation, newLocation, false);
  MaskChanged();
}

// Only pixels within the mask's extent are inverted; the location stays, and the area around the
// mask is not added.
void TZTKSelection::InvertMask() {
  TZTKUpdateBracket bracket(*this);
  InvertMaskBitmap(*FMask);
  MaskChanged();
}

void TZTKSelection::TrimMask() {
  TZTKUpdateBracket bracket(*this);
  FLocation = TrimMaskBitmap(*FMask, FLocation);
  MaskChanged();
}

void TZTKSelection::AddMask(const TZTKBitmap& data, const TRect& srcRect, TZTKSelectionAddMode mode) {
  TZTKUpdateBracket bracket(*this);
  // Drops a stale location first, so it cannot survive if data turns out not to be gray. The
  // listener is then called twice, by ReleaseMask and again at the end.
  if (mode != TAddMode::Normal && FMask->Empty()) {
    ReleaseMask();
  }
  FLocation = AddMaskBitmap(*FMask, data, FLocation, srcRect, mode, true);
  MaskChanged();
}
