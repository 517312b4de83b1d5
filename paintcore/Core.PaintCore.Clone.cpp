/*
 * Finds the pixel of a clone source layer that belongs to a pixel of the painted layer, and reads
 * it as 16-bit colour. Setup fixes the source layer, one shift and two repeat modes for a stroke;
 * a position plus the shift, folded by a mode, is the source position. ReadWindow may then copy a
 * dab's source area into FWindow, from which the pixel and row getters read, falling back on the
 * tiles for what lies outside it. TranslateToSource works from a snapshot taken under a lock, so
 * it does not touch the members that Setup and Clear change.
 */
#include "paintcore/Core.PaintCore.Clone.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr TPaintCoreMethod CloneMethodID = 5;

bool CloningActive(const TPaintCorePaintSession& session) {
  if (session.PaintData == nullptr) return false;
  if (session.PaintData->BrushSettings().Color_Clone != 0) return true;
  return session.BrushMethod != nullptr && session.BrushMethod->ID() == CloneMethodID;
}

// A stored mode above 2 matches no case of the switches here; Setup then leaves that mode unset,
// and the getters that need it throw.
bool KnownMode(TPaintCoreCloneMode mode) { return static_cast<uint8_t>(mode) <= 2; }

int32_t ClampTo32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The remainder of truncating division made non-negative; a source one pixel wide or high
// repeats its first pixel.
int64_t Wrap(int64_t v, int64_t size) {
  // The period is size - 1, so the last column is not part of the repeat: a side of 5 maps 3, 4, 5
  // to 3, 0, 1, and -1 to 3. The lower limit of 1 avoids a remainder by 0.
  const int64_t period = std::max<int64_t>(size - 1, 1);
  const int64_t r = v % period;
  return r < 0 ? r + period : r;
}

TColorRGBA16 Widen(const TColorRGBA8& c) { return {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], Channel8To16[c.A]}; }

// A half-open range of source columns or rows.
using TSpan = std::pair<int64_t, int64_t>;

TSpan Union(const TSpan& a, const TSpan& b) { return {std::min(a.first, b.first), std::max(a.second, b.second)}; }

// The smallest range of a side of size that holds every position mode maps [from, to) to;
// none where it maps none there. from is below to.
std::optional<TSpan> MappedSpan(int64_t from, int64_t to, int64_t size, TPaintCoreCloneMode mode) {
  if (size <= 0) return std::nullopt;
  switch (mode) {
    case TPaintCoreCloneMode::SourceAreaOnly:
      if (to <= 0 || from >= size) return std::nullopt;
      return TSpan{std::max<int64_t>(from, 0), std::min(to, size)};
    case TPaintCoreCloneMode::RepeatEdgePixels:
      // to - 1 is the last position itself, clamped and then made half-open again. An area fully
      // left of the source, from -20 to -10, still needs column 0 and gives [0, 1).
      return TSpan{std::clamp<int64_t>(from, 0, size - 1), std::clamp<int64_t>(to - 1, 0, size - 1) + 1};
    case TPaintCoreCloneMode::RepeatSourcePixels: {
      const int64_t period = std::max<int64_t>(size - 1, 1);
      const int64_t first = Wrap(from, size), last = Wrap(to - 1, size);
      // Across a seam of the repeat the range is the whole period.
      if (to - from >= period || first > last) return TSpan{0, std::min(period, size)};
      return TSpan{first, last + 1};
    }
  }
  return std::nullopt;
}

// One axis of MapIntoSource: the source column or row of v on a side of size.
std::optional<int32_t> MapAxis(int64_t v, int64_t size, TPaintCoreCloneMode mode) {
  switch (mode) {
    case TPaintCoreCloneMode::SourceAreaOnly:
      if (v < 0 || v >= size) return std::nullopt;
      return static_cast<int32_t>(v);
    case TPaintCoreCloneMode::RepeatEdgePixels:
      // The upper limit is held at 0 for an empty side, as std::clamp needs ordered limits;
      // ReadSource then treats position 0 as off the source.
      return ClampTo32(std::clamp<int64_t>(v, 0, std::max<int64_t>(size - 1, 0)));
    case TPaintCoreCloneMode::RepeatSourcePixels:
      return static_cast<int32_t>(Wrap(v, size));
  }
  return std::nullopt;
}

// Channel8To16 in closed form, Round(c x 32768 / 255) = (c x 257 + 1) >> 1 for every byte,
// which a loop over a row can compute many channels at a time instead of looking each up.
constexpr uint16_t Widen8(uint8_t c) { return static_cast<uint16_t>((uint32_t(c) * 257 + 1) >> 1); }

// A stored source pixel of the format widened to 16 bits, alpha 32768 where there is none.
template <TZTKColorFormat F>
TColorRGBA16 WidenSource(const uint8_t* raw) {
  if constexpr (F == TZTKColorFormat::RGB8) {
    return {Widen8(raw[0]), Widen8(raw[1]), Widen8(raw[2]), 32768};
  } else if constexpr (F == TZTKColorFormat::RGBA8) {
    return {Widen8(raw[0]), Widen8(raw[1]), Widen8(raw[2]), Widen8(raw[3])};
  } else if constexpr (F == TZTKColorFormat::RGB16) {
    TColorRGB16 c;
    std::memcpy(&c, raw, sizeof(c));
    return {c.B, c.G, c.R, 32768};
  } else {
    TColorRGBA16 c;
    std::memcpy(&c, raw, sizeof(c));
    return c;
  }
}

// The source position of (sx, sy) in a w x h source under mode, or none outside a
// SourceAreaOnly source.
std::optional<TPoint> MapIntoSource(int64_t sx, int64_t sy, int64_t w, int64_t h, TPaintCoreCloneMode mode) {
  switch (mode) {
    case TPaintCoreCloneMode::SourceAreaOnly:
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) return std::nullopt;
      return TPoint{static_cast<int32_t>(sx), static_cast<int32_t>(sy)};
    case TPaintCoreCloneMode::RepeatEdgePixels:
      return TPoint{ClampTo32(std::clamp<int64_t>(sx, 0, std::max<int64_t>(w - 1, 0))),
                    ClampTo32(std::clamp<int64_t>(sy, 0, std::max<int64_t>(h - 1, 0)))};
    case TPaintCoreCloneMode::RepeatSourcePixels:
      return TPoint{static_cast<int32_t>(Wrap(sx, w)), static_cast<int32_t>(Wrap(sy, h))};
  }
  return std::nullopt;
}

}  // namespace

void TPaintCoreClone::Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint) {
  // Clearing first means that an inactive stroke, or one that throws below, leaves no source of
  // the stroke before.
  Clear();
  FPaintSession = session;
  if (!CloningActive(session)) return;
  TPaintCorePaintData& paintData = *session.PaintData;
  // FSrcLayer is a plain pointer into the document, so the document is held until Clear.
  FSrcDocument = paintData.Settings().CloneDocument;
  if (!FSrcDocument) throw EInvalidOperation("No clone source is set");
  TLayerAccess& layers = FSrcDocument->Layer();
  FSrcLayer = layers.Active() != nullptr ? layers.Active() : layers.GetLayer(0);
  if (FSrcLayer == nullptr) {
    FSrcDocument.reset();
    throw EInvalidOperation("No clone source is set");
  }
  const TRect src = RoundRect(FSrcLayer->Location());
  FSrcOffset = {src.Left, src.Top};
  FDstOffset = {paintData.LayerLocation().Left, paintData.LayerLocation().Top};
  TPoint destination = paintData.CloneDestination();
  const TPoint source = paintData.CloneSource();
  // No destination yet: this stroke's start becomes it, measured from the document's centre, so
  // 300 in a width of 400 is stored as 100. Storing it in the paint data lets a later Setup with
  // the same data keep the distance between source and target.
  if (destination == TPoint{NoPosition, NoPosition}) {
    TDocumentData* document = paintData.Document();
    const double width = document != nullptr ? document->Width() : 0;
    const double height = document != nullptr ? document->Height() : 0;
    // Both axes, also one on which the source lies on the centre line: the stroke then starts
    // sampling at the source point there too.
    destination.X = RoundToInt32(startPoint.XPos - width / 2);
    destination.Y = RoundToInt32(startPoint.YPos - height / 2);
    paintData.SetCloneDestination(destination);
  }
  // Leads from the painted layer's pixels to the source layer's: offset 10, source 50, destination
  // 20 and source offset 5 give 35, so column 100 reads source column 135 before the mode is
  // applied. The first operand is widened, which makes the whole sum 64-bit.
  FShiftX = int64_t(FDstOffset.X) + source.X - destination.X - FSrcOffset.X;
  FShiftY = int64_t(FDstOffset.Y) + source.Y - destination.Y - FSrcOffset.Y;
  const TPaintCoreBrushSettings& brush = paintData.BrushSettings();
  if (KnownMode(brush.Color_CloneMode)) FRGBMode = brush.Color_CloneMode;
  if (KnownMode(brush.Clone_Mode)) FRGBAMode = brush.Clone_Mode;
  // Only the RGB mode feeds the snapshot; without it TranslateToSource answers NoPosition.
  if (!FRGBMode) return;
  auto snapshot = std::make_shared<TSnapshot>();
  // Shares ownership of the document but points at the layer, so whoever holds the snapshot keeps
  // the layer's document alive even after Clear.
  snapshot->SourceLayer = std::shared_ptr<TPixelLayer>(FSrcDocument, FSrcLayer);
  snapshot->ShiftX = FShiftX;
  snapshot->ShiftY = FShiftY;
  snapshot->SourceWidth = FSrcLayer->Pixel().Width();
  snapshot->SourceHeight = FSrcLayer->Pixel().Height();
  snapshot->Mode = *FRGBMode;
  Publish(std::move(snapshot));
}

void TPaintCoreClone::Publish(std::shared_ptr<const TSnapshot> snapshot) {
  // The old copy is let go outside the lock: it may hold the last reference to a document.
  {
    const std::lock_guard<std::mutex> lock(FSnapshotLock);
    FSnapshot.swap(snapshot);
  }
}

std::shared_ptr<const TPaintCoreClone::TSnapshot> TPaintCoreClone::Snapshot() const {
  const std::lock_guard<std::mutex> lock(FSnapshotLock);
  // Copying the pointer under the lock gives the caller its own reference; the snapshot it reads
  // is const and outlives a Publish that replaces it.
  return FSnapshot;
}

void TPaintCoreClone::ReadWindow(const TRect& area) {
  FWindow.Clear();
  // The area stays empty on every early return and until the read has finished, so the getters do
  // not take pixels from a window that was not filled.
  FWindowArea = {};
  if (FSrcLayer == nullptr || FSrcLayer->Pixel().TileManager() == nullptr || area.IsEmpty()) return;
  TZTKBitmap& bitmap = FSrcLayer->Pixel();
  // Every source pixel that either getter maps the area to, also where a mode repeats the
  // source's edges or the source itself: the dab's whole source then comes from the window.
  std::optional<std::pair<TSpan, TSpan>> box;
  for (const std::optional<TPaintCoreCloneMode>& mode : {FRGBAMode, FRGBMode}) {
    if (!mode) continue;
    const std::optional<TSpan> columns =
        MappedSpan(area.Left + FShiftX, area.Right + FShiftX, bitmap.Width(), *mode);
    const std::optional<TSpan> rows = MappedSpan(area.Top + FShiftY, area.Bottom + FShiftY, bitmap.Height(), *mode);
    if (!columns || !rows) continue;
    if (!box) box = {*columns, *rows};
    else box = {Union(box->first, *columns), Union(box->second, *rows)};
  }
  if (!box) return;
  const TRect window{int32_t(box->first.first), int32_t(box->second.first), int32_t(box->first.second),
                     int32_t(box->second.second)};
  FWindow.Reshape(int32_t(window.Width()), int32_t(window.Height()), bitmap.ColorFormat());
  // ReadTileData takes the last column and row themselves, so 1 is taken off the ends of the
  // half-open window; ReadSource passes the same corner twice for a single pixel.
  bitmap.TileManager()->ReadTileData(window.Left, window.Top, window.Right - 1, window.Bottom - 1, FWindow.Data(),
                                     FWindow.Width() * FWindow.Bpp());
  FWindowArea = window;
}

void TPaintCoreClone::Clear() {
  Publish(nullptr);
  FWindow.Release();
  FWindowArea = {};
  FPaintSession.Clear();
  FSrcDocument.reset();
  // The pointer led into the document just let go and must not outlast it.
  FSrcLayer = nullptr;
  FSrcOffset = FDstOffset = {};
  FShiftX = FShiftY = 0;
  FRGBAMode.reset();
  FRGBMode.reset();
}

std::optional<TPoint> TPaintCoreClone::SourcePoint(int32_t x, int32_t y, TPaintCoreCloneMode mode) const {
  return MapIntoSource(x + FShiftX, y + FShiftY, FSrcLayer->Pixel().Width(), FSrcLayer->Pixel().Height(), mode);
}

std::optional<TPaintCoreClone::TSourcePixel> TPaintCoreClone::ReadSource(const TPoint& p) const {
  TZTKBitmap& bitmap = FSrcLayer->Pixel();
  const TZTKColorFormat format = bitmap.ColorFormat();
  // No value means a format that cannot be read here, unlike a position off the source, which
  // yields a black pixel below.
  if (format != TZTKColorFormat::RGB8 && format != TZTKColorFormat::RGBA8 && format != TZTKColorFormat::RGB16 &&
      format != TZTKColorFormat::RGBA16)
    return std::nullopt;
  TSourcePixel pixel;
  pixel.Translucent = format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
  // A source without pixels reads as transparent black, and as black where alpha is dropped.
  if (bitmap.TileManager() == nullptr || p.X < 0 || p.Y < 0 || p.X >= bitmap.Width() || p.Y >= bitmap.Height()) {
    // Cleared so that GetPixelRGB takes its assigning branch and writes black, where a pixel
    // marked translucent would be blended with alpha 0.
    pixel.Translucent = false;
    return pixel;
  }
  uint8_t raw[8] = {};
  const TRect& w = FWindowArea;
  if (p.X >= w.Left && p.Y >= w.Top && p.X < w.Right && p.Y < w.Bottom)
    std::memcpy(raw, FWindow.Pixel(p.X - w.Left, p.Y - w.Top), std::size_t(FWindow.Bpp()));
  else
    bitmap.TileManager()->ReadTileData(p.X, p.Y, p.X, p.Y, raw, bitmap.Bpp());
  switch (format) {
    case TZTKColorFormat::RGB8: {
      TColorRGB8 c;
      std::memcpy(&c, raw, sizeof(c));
      pixel.Color = {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], 32768};
      break;
    }
    case TZTKColorFormat::RGBA8: {
      TColorRGBA8 c;
      std::memcpy(&c, raw, sizeof(c));
      pixel.Color = Widen(c);
      break;
    }
    case TZTKColorFormat::RGB16: {
      TColorRGB16 c;
      std::memcpy(&c, raw, sizeof(c));
      pixel.Color = {c.B, c.G, c.R, 32768};
      break;
    }
    default:
      std::memcpy(&pixel.Color, raw, sizeof(pixel.Color));
      break;
  }
  return pixel;
}

bool TPaintCoreClone::GetPixelRGBA(int32_t x, int32_t y, TColorRGBA16& color) const {
  if (!FRGBAMode || FSrcLayer == nullptr) throw EInvalidOperation("No RGBA pixel getter specified");
  const std::optional<TPoint> p = SourcePoint(x, y, *FRGBAMode);
  if (!p) return false;
  // With a format that cannot be read, color keeps the caller's value and the answer is still
  // true; false means only that the mode maps the position to no source pixel.
  if (const std::optional<TSourcePixel> pixel = ReadSource(*p)) color = pixel->Color;
  return true;
}

bool TPaintCoreClone::GetPixelRGB(int32_t x, int32_t y, TColorRGB16& color) const {
  if (!FRGBMode || FSrcLayer == nullptr) throw EInvalidOperation("No RGB pixel getter specified");
  const std::optional<TPoint> p = SourcePoint(x, y, *FRGBMode);
  if (!p) return false;
  const std::optional<TSourcePixel> pixel = ReadSource(*p);
  if (!pixel) return true;
  // color is input as well as output: a translucent source pixel is laid over the value the caller
  // passed in, at full strength.
  if (pixel->Translucent) BlendRGBA16OnRGB16(pixel->Color, color, 32768);
  else color = {pixel->Color.B, pixel->Color.G, pixel->Color.R};
  return true;
}

// Gives the bytes of count neighbouring source pixels in the bitmap's own format, or null if the
// run cannot be read as it lies. The pointer serves until the window is read anew or cleared.
const uint8_t* TPaintCoreClone::WindowRow(bool rgba, int32_t x, int32_t y, int32_t count) const {
  const std::optional<TPaintCoreCloneMode>& mode = rgba ? FRGBAMode : FRGBMode;
  if (!mode || FSrcLayer == nullptr) return nullptr;
  const TZTKBitmap& bitmap = FSrcLayer->Pixel();
  const TRect& w = FWindowArea;
  const std::optional<int32_t> sy = MapAxis(y + FShiftY, bitmap.Height(), *mode);
  if (!sy || *sy < w.Top || *sy >= w.Bottom) return nullptr;
  // Every mode maps a column inside the source to itself, wrapping only from the last column on.
  const int64_t width = bitmap.Width(), first = int64_t(x) + FShiftX;
  // In a repeating source 100 wide, columns 0 to 98 map to themselves and 99 already maps to 0, so
  // a direct run has to end before 99.
  const int64_t identity = *mode == TPaintCoreCloneMode::RepeatSourcePixels ? std::max<int64_t>(width - 1, 1) : width;
  if (first < w.Left || first + count > std::min<int64_t>(w.Right, identity)) return nullptr;
  return FWindow.Pixel(static_cast<int32_t>(first - w.Left), *sy - w.Top);
}

// Does for a row what the pixel getters do one at a time, but leaves blending to the caller: kinds
// tells for each pixel whether colors holds an opaque or a translucent one. Where kinds is None or
// Keep, colors is not written.
void TPaintCoreClone::ReadRow(bool rgba, int32_t x, int32_t y, int32_t count, TColorRGBA16* colors,
                              TRowPixel* kinds) const {
  const std::optional<TPaintCoreCloneMode>& mode = rgba ? FRGBAMode : FRGBMode;
  if (!mode || FSrcLayer == nullptr)
    throw EInvalidOperation(rgba ? "No RGBA pixel getter specified" : "No RGB pixel getter specified");
  TZTKBitmap& bitmap = FSrcLayer->Pixel();
  const TZTKColorFormat format = bitmap.ColorFormat();
  const int64_t width = bitmap.Width(), height = bitmap.Height();
  // Columns and rows map independently, so one row of the target reads one row of the source.
  const std::optional<int32_t> sy = MapAxis(y + FShiftY, height, *mode);
  if (!sy) {
    std::fill(kinds, kinds + count, TRowPixel::None);
    return;
  }
  const TRect& w = FWindowArea;
  const uint8_t* windowRow = *sy >= w.Top && *sy < w.Bottom ? FWindow.Pixel(0, *sy - w.Top) : nullptr;
  const int64_t first = int64_t(x) + FShiftX;
  const uint8_t* direct = WindowRow(rgba, x, y, count);
  // The loop is made for each mode and format, so that mapping and widening inline.
  const auto read = [&]<TPaintCoreCloneMode M, TZTKColorFormat F>() {
    constexpr bool translucent = F == TZTKColorFormat::RGBA8 || F == TZTKColorFormat::RGBA16;
    constexpr TRowPixel kind = translucent ? TRowPixel::Translucent : TRowPixel::Opaque;
    const int32_t bpp = BytesPerPixel(F);
    const int64_t last = std::max<int64_t>(width - 1, 0);
    // The whole run lies unmapped in the window, so one kind fits all of it and the loop needs no
    // test per pixel.
    if (direct != nullptr) {
      for (int32_t i = 0; i < count; ++i) colors[i] = WidenSource<F>(direct + std::ptrdiff_t(i) * bpp);
      std::fill(kinds, kinds + count, kind);
      return;
    }
    for (int32_t i = 0; i < count; ++i) {
      const int64_t v = first + i;
      int32_t sx;
      if constexpr (M == TPaintCoreCloneMode::SourceAreaOnly) {
        if (v < 0 || v >= width) {
          kinds[i] = TRowPixel::None;
          continue;
        }
        sx = static_cast<int32_t>(v);
      } else if constexpr (M == TPaintCoreCloneMode::RepeatEdgePixels) {
        sx = static_cast<int32_t>(std::clamp<int64_t>(v, 0, last));
      } else {
        sx = static_cast<int32_t>(Wrap(v, width));
      }
      if (windowRow != nullptr && sx >= w.Left && sx < w.Right) {
        colors[i] = WidenSource<F>(windowRow + std::ptrdiff_t(sx - w.Left) * bpp);
        kinds[i] = kind;
      } else {
        // Columns outside the window come from the tiles one by one. The value can be used without
        // a test, as read is only made for the four formats ReadSource accepts.
        const std::optional<TSourcePixel> pixel = ReadSource({sx, *sy});
        colors[i] = pixel->Color;
        // Asked of the pixel and not taken from kind, because an empty source gives opaque black
        // even in a format with alpha.
        kinds[i] = pixel->Translucent ? TRowPixel::Translucent : TRowPixel::Opaque;
      }
    }
  };
  const auto inMode = [&]<TZTKColorFormat F>() {
    switch (*mode) {
      case TPaintCoreCloneMode::SourceAreaOnly:
        return read.template operator()<TPaintCoreCloneMode::SourceAreaOnly, F>();
      case TPaintCoreCloneMode::RepeatEdgePixels:
        return read.template operator()<TPaintCoreCloneMode::RepeatEdgePixels, F>();
      case TPaintCoreCloneMode::RepeatSourcePixels:
        return read.template operator()<TPaintCoreCloneMode::RepeatSourcePixels, F>();
    }
  };
  switch (format) {
    case TZTKColorFormat::RGB8:
      return inMode.template operator()<TZTKColorFormat::RGB8>();
    case TZTKColorFormat::RGBA8:
      return inMode.template operator()<TZTKColorFormat::RGBA8>();
    case TZTKColorFormat::RGB16:
      return inMode.template operator()<TZTKColorFormat::RGB16>();
    case TZTKColorFormat::RGBA16:
      return inMode.template operator()<TZTKColorFormat::RGBA16>();
    default:
      // The same answer as the pixel getters give for such a format: where the column maps into
      // the source the caller's colour stays, elsewhere there is no pixel.
      for (int32_t i = 0; i < count; ++i)
        kinds[i] = MapAxis(first + i, width, *mode) ? TRowPixel::Keep : TRowPixel::None;
  }
}

TPoint TPaintCoreClone::TranslateToSource(int32_t x, int32_t y) const {
  const std::shared_ptr<const TSnapshot> snapshot = Snapshot();
  if (!snapshot) return {NoPosition, NoPosition};
  const int64_t sx = x + snapshot->ShiftX, sy = y + snapshot->ShiftY;
  // Here the position is given even when it lies off the source, only limited to int32_t;
  // MapIntoSource would answer with none.
  if (snapshot->Mode == TPaintCoreCloneMode::SourceAreaOnly) return {ClampTo32(sx), ClampTo32(sy)};
  const std::optional<TPoint> p = MapIntoSource(sx, sy, snapshot->SourceWidth, snapshot->SourceHeight, snapshot->Mode);
  return p ? *p : TPoint{NoPosition, NoPosition};
}
