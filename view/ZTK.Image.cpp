#include "view/ZTK.Image.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/ZTK.UpdateBracket.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.CheckerUnder.h"
#include "engine/ZTK.ImageProjection.h"
#include "view/ZTK.MarchingAnts.h"
#include "engine/ZTK.TilePyramid.h"

#include <QEnterEvent>
#include <QMetaObject>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr float MinScale = 0.001f;
// Rows per band of the parallel background fill.
constexpr int32_t BackgroundBandRows = 64;
// The side of the pieces the document is copied in and given its squares.
constexpr int32_t SquaresPieceSize = 128;
// How far beyond the mapped rectangle a change of document pixels may show: the stretch's
// rounding, the turned paint's extra column and row, the reduced levels' filters.
constexpr int32_t PictureDamageMargin = 4;

int32_t Saturate(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t SaturateDouble(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return int32_t(std::clamp<double>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t RoundClosest(double value) {
  return SaturateDouble(std::nearbyint(value));
}

int32_t RoundBy(double value, TRectRounding rounding) {
  switch (rounding) {
    case TRectRounding::Outside:
      return SaturateDouble(std::ceil(value));
    case TRectRounding::Inside:
      return SaturateDouble(std::floor(value));
    case TRectRounding::Closest:
      break;
  }
  return RoundClosest(value);
}

// a * 65536 / b in 64 bits, truncated and kept within 32 bits, so that extreme scales map
// to the largest factor instead of failing.
TFixed SaturatingFixedDiv(int32_t a, int32_t b) {
  return Saturate(int64_t(a) * FixedOne / b);
}

TRect UnionRect(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

bool RectContains(const TRect& outer, const TRect& inner) {
  return inner.IsEmpty() || (!outer.IsEmpty() && outer.Left <= inner.Left && outer.Top <= inner.Top &&
                             outer.Right >= inner.Right && outer.Bottom >= inner.Bottom);
}

uint32_t ColorBits(const TColorRGBA8& color) {
  uint32_t bits = 0;
  static_assert(sizeof color == sizeof bits);
  std::memcpy(&bits, &color, sizeof bits);
  return bits;
}

TZTKShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TZTKShiftState shift;
  const std::pair<bool, TZTKShiftStateFlag> flags[] = {
      {modifiers.testFlag(Qt::ShiftModifier), TZTKShiftStateFlag::Shift},
      {modifiers.testFlag(Qt::AltModifier), TZTKShiftStateFlag::Alt},
      {modifiers.testFlag(Qt::ControlModifier), TZTKShiftStateFlag::Ctrl},
      {buttons.testFlag(Qt::LeftButton), TZTKShiftStateFlag::Left},
      {buttons.testFlag(Qt::RightButton), TZTKShiftStateFlag::Right},
      {buttons.testFlag(Qt::MiddleButton), TZTKShiftStateFlag::Middle},
  };
  for (const auto& [set, flag] : flags) {
    if (set) {
      shift.Include(flag);
    }
  }
  return shift;
}

TZTKMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return TZTKMouseButton::Right;
    case Qt::MiddleButton:
      return TZTKMouseButton::Middle;
    default:
      return TZTKMouseButton::Left;
  }
}

}  // namespace

// TZTKCustomImage - Life
// ======================

TZTKCustomImage::TZTKCustomImage(QWidget* parent) : TZTKImageBox(parent), FOverlays(this), FRebuildQueue(*this) {
  // The back buffer covers the whole control, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  FMarchingAnts = std::make_unique<TZTKMarchingAnts>(*this);
}

TZTKCustomImage::~TZTKCustomImage() {
  setUpdatesEnabled(false);
  FRebuildQueue.Stop();
  SetDocument(nullptr);
}

void TZTKCustomImage::CreateProjection() {
  const bool average = Options().Contains(TZTKImageBoxOption::AverageProjection);
  FProjection = std::make_unique<TZTKImageProjection>(
      FDocument, TZTKColorFormat::RGBA8, average ? TZTKTilePyramidQuality::Average : TZTKTilePyramidQuality::Linear);
  FProjection->SetUseLevels(Options().Contains(TZTKImageBoxOption::ProjectionLevels));
}

void TZTKCustomImage::BindDocument(TZTKDocument& document) {
  document.Layers().SetCoordXForm(&FCachedXForm);
  document.Layers().SetImageViewer(this);
  document.Selection().OnMaskChanged = [this] { FMarchingAnts->MaskChanged(); };
  document.OnActiveLayerChanged = [this](TZTKDocument&, int32_t oldIndex, int32_t newIndex) {
    if (OnActiveLayerChanged) {
      OnActiveLayerChanged(*this, oldIndex, newIndex);
    }
  };
}

void TZTKCustomImage::UnbindDocument(TZTKDocument& document) {
  document.Layers().SetCoordXForm(nullptr);
  document.Layers().SetImageViewer(nullptr);
  document.Selection().OnMaskChanged = nullptr;
  document.OnActiveLayerChanged = nullptr;
}

void TZTKCustomImage::SetDocument(TZTKDocument* value) {
  if (value == FDocument) {
    return;
  }
  if (FDocument != nullptr) {
    FRebuildQueue.Stop();
    UnbindDocument(*FDocument);
  }
  FProjection.reset();
  FDocument = nullptr;
  InvalidateCache();
  if (value != nullptr) {
    FDocument = value;
    BindDocument(*value);
    CreateProjection();
    FRebuildQueue.Start();
  }
  // The buffer still shows the old document.
  if (AllowRepaint(true)) {
    update();
  }
  Changed();
}

// TZTKCustomImage - View state
// ============================

void TZTKCustomImage::SetScale(float value) {
  value = std::max(value, MinScale);
  if (value == FScale) {
    return;
  }
  InvalidateCache();
  FScale = value;
  FMarchingAnts->ScaleChanged();
  DoScaleChange();
  Changed();
}

void TZTKCustomImage::SetOffsetHorz(float value) {
  if (value != FOffsetHorz) {
    InvalidateCache();
    FOffsetHorz = value;
    Changed();
  }
}

void TZTKCustomImage::SetOffsetVert(float value) {
  if (value != FOffsetVert) {
    InvalidateCache();
    FOffsetVert = value;
    Changed();
  }
}

void TZTKCustomImage::SetSquaresSize(TZTKImageSquaresSize value) {
  static constexpr int32_t CheckSizes[] = {0, 2, 3, 4};
  if (value != FSquaresSize) {
    FSquaresSize = value;
    FSquaresCheckSize = CheckSizes[std::size_t(value) & 3];
  }
}

void TZTKCustomImage::SetBackgroundColor(uint32_t value) {
  if (value != FBackgroundColor) {
    FBackgroundColor = value;
    if (AllowRepaint(true)) {
      update();
    }
  }
}

void TZTKCustomImage::SetOptions(TZTKImageBoxOptions value) {
  TZTKImageBox::SetOptions(value);
  FPicture.Invalidate();
  PublishGeometry();
}

void TZTKCustomImage::Changed() {
  PublishGeometry();
  FOverlays.Changed();
  if (OnChange) {
    OnChange(*this);
  }
}

void TZTKCustomImage::DoScaleChange() {
  if (OnScaleChange) {
    OnScaleChange(*this);
  }
}

// TZTKCustomImage - Geometry
// ==========================

TSize TZTKCustomImage::GetBitmapSize() const {
  if (FDocument == nullptr || !FDocument->Valid() || width() == 0 || height() == 0) {
    return {0, 0};
  }
  // In 64 bits and saturated: large documents at large scales exceed 32 bits.
  const auto scaled = [this](int32_t extent) {
    return std::max(SaturateDouble(std::trunc(double(extent) * double(FScale))), 1);
  };
  return {scaled(FDocument->Width()), scaled(FDocument->Height())};
}

TRect TZTKCustomImage::GetBitmapRect() const {
  if (FDocument == nullptr || !FDocument->Valid()) {
    return {};
  }
  const TSize size = GetBitmapSize();
  const int64_t left = RoundClosest(FOffsetHorz), top = RoundClosest(FOffsetVert);
  return {Saturate(left), Saturate(top), Saturate(left + size.cx), Saturate(top + size.cy)};
}

TZTKOverlayView TZTKCustomImage::OverlayView() {
  TZTKOverlayView view;
  view.Buffer = Buffer();
  view.Scale = Scale();
  view.OffsetHorz = OffsetHorz();
  view.OffsetVert = OffsetVert();
  view.BitmapRect = GetBitmapRect();
  view.Turn = ViewportTurn();
  return view;
}

std::function<TPoint(TPoint)> TZTKCustomImage::ViewportTurn() {
  return {};
}

void TZTKCustomImage::UpdateCache() {
  if (FCacheValid) {
    return;
  }
  FCachedBitmapRect = GetBitmapRect();
  // A control of no size shows nothing; its mapping stays the identity.
  if (FDocument == nullptr || !FDocument->Valid() || FCachedBitmapRect.IsEmpty()) {
    IdentityXForm(FCachedXForm);
  } else {
    const int32_t w = FCachedBitmapRect.Width(), h = FCachedBitmapRect.Height();
    FCachedXForm.ShiftX = FCachedBitmapRect.Left;
    FCachedXForm.ShiftY = FCachedBitmapRect.Top;
    FCachedXForm.ScaleX = SaturatingFixedDiv(w, FDocument->Width());
    FCachedXForm.ScaleY = SaturatingFixedDiv(h, FDocument->Height());
    FCachedXForm.RevScaleX = SaturatingFixedDiv(FDocument->Width(), w);
    FCachedXForm.RevScaleY = SaturatingFixedDiv(FDocument->Height(), h);
  }
  FCacheValid = true;
}

TPoint TZTKCustomImage::BitmapToControl(TPoint point, TRectRounding rounding) {
  UpdateCache();
  const auto map = [&](int32_t v) {
    const double product = double(v) * double(FScale);
    // The rounding up and down works on the product held in single precision.
    return RoundBy(rounding == TRectRounding::Closest ? product : double(float(product)), rounding);
  };
  return {Saturate(int64_t(map(point.X)) + FCachedXForm.ShiftX), Saturate(int64_t(map(point.Y)) + FCachedXForm.ShiftY)};
}

TPoint TZTKCustomImage::ControlToBitmap(TPoint point, TRectRounding rounding) {
  UpdateCache();
  const double reciprocal = 1.0 / double(FScale);
  return {RoundBy((double(point.X) - FCachedXForm.ShiftX) * reciprocal, rounding),
          RoundBy((double(point.Y) - FCachedXForm.ShiftY) * reciprocal, rounding)};
}

void TZTKCustomImage::ImageToViewport(TRect& rect) {
  const TPoint topLeft = BitmapToControl({rect.Left, rect.Top}, TRectRounding::Inside);
  const TPoint bottomRight = BitmapToControl({rect.Right, rect.Bottom}, TRectRounding::Outside);
  rect = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

void TZTKCustomImage::ViewportToImage(TRect& rect) {
  const TPoint topLeft = ControlToBitmap({rect.Left, rect.Top}, TRectRounding::Inside);
  const TPoint bottomRight = ControlToBitmap({rect.Right, rect.Bottom}, TRectRounding::Outside);
  rect = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TRect TZTKCustomImage::GetVisibleBitmapRect(const TRect& viewportClip) {
  TRect visible = GetViewportRect();
  if (!viewportClip.IsEmpty()) {
    visible = IntersectRect(visible, viewportClip);
  }
  visible = IntersectRect(visible, GetBitmapRect());
  ViewportToImage(visible);
  return visible;
}

void TZTKCustomImage::PublishGeometry() {
  const TRect visible = GetVisibleBitmapRect();
  const bool average = Options().Contains(TZTKImageBoxOption::AverageProjection);
  std::lock_guard lock(FSnapshotMutex);
  FVisibleRectSnapshot = visible;
  FAverageSnapshot = average;
}

// TZTKCustomImage - Change road
// =============================

bool TZTKCustomImage::CanRender() const {
  return FDocument != nullptr && FProjection != nullptr && !FDocument->Empty();
}

void TZTKCustomImage::Invalidate(const TRect& imageRect) {
  if (!CanRender() || imageRect.IsEmpty()) {
    return;
  }
  FProjection->Invalidate(imageRect);
  DamagePicture(imageRect);
  SetBufferValid(false);
}

void TZTKCustomImage::Invalidate() {
  if (FDocument != nullptr) {
    Invalidate(TRect{0, 0, FDocument->Width(), FDocument->Height()});
  }
}

void TZTKCustomImage::Rebuild(const TRect& imageRect, TZTKImageRebuildOptions options) {
  if (!CanRender() || imageRect.IsEmpty()) {
    return;
  }
  if (options.Contains(TZTKImageRebuildOption::Async)) {
    PublishGeometry();
    FRebuildQueue.AddJob(MakeImageRebuildJob(*FDocument, imageRect, options));
    return;
  }
  const bool rebuilt = FProjection->Rebuild(imageRect, GetVisibleBitmapRect());
  if (rebuilt) {
    DamagePicture(imageRect);
    SetBufferValid(false);
  }
  if (options.Contains(TZTKImageRebuildOption::Repaint)) {
    Repaint(imageRect, TZTKImageCoordinates::Image);
  }
  if (rebuilt && !options.Contains(TZTKImageRebuildOption::NoEvent)) {
    emit ProjectionRebuild(this);
  }
}

void TZTKCustomImage::Repaint(TRect rect, TZTKImageCoordinates coordinates) {
  if (!AllowRepaint(false)) {
    return;
  }
  if (coordinates == TZTKImageCoordinates::Image) {
    ImageToViewport(rect);
  }
  // Whoever asks for a repaint this way may have changed the document under it.
  FPicture.Damage(rect);
  AddRepaintRect(rect);
}

void TZTKCustomImage::RepaintOverlays(TRect rect, TZTKImageCoordinates coordinates) {
  if (!AllowRepaint(false)) {
    return;
  }
  if (coordinates == TZTKImageCoordinates::Image) {
    ImageToViewport(rect);
  }
  AddRepaintRect(rect);
}

void TZTKCustomImage::AddRepaintRect(const TRect& rect) {
  FRepaintRect = FRepaintRect == TRect{} ? rect : UnionRect(FRepaintRect, rect);
  update(ToQRect(FRepaintRect));
}

void TZTKCustomImage::DamagePicture(const TRect& imageRect) {
  TRect rect = imageRect;
  ImageToViewport(rect);
  FPicture.Damage({rect.Left - PictureDamageMargin, rect.Top - PictureDamageMargin, rect.Right + PictureDamageMargin,
                   rect.Bottom + PictureDamageMargin});
}

bool TZTKCustomImage::AllowRepaint(bool resetToViewport) {
  if (!updatesEnabled()) {
    return false;
  }
  SetBufferValid(false);
  if (resetToViewport) {
    FRepaintRect = GetViewportRect();
    FPicture.Damage(FRepaintRect);
  }
  return true;
}

// TZTKCustomImage - Rebuild worker
// ================================

TRect TZTKCustomImage::VisibleRectSnapshot() const {
  std::lock_guard lock(FSnapshotMutex);
  return FVisibleRectSnapshot;
}

bool TZTKCustomImage::RebuildProjection(const TZTKImageRebuildJob& job, const TRect& rebuildRect) {
  bool average = false;
  {
    std::lock_guard lock(FSnapshotMutex);
    average = FAverageSnapshot;
  }
  TZTKImageProjectionUserData userData{job.Document.get(), TZTKColorFormat::RGBA8,
                                       average ? TZTKTilePyramidQuality::Average : TZTKTilePyramidQuality::Linear,
                                       false};
  return FProjection->Rebuild(userData, job.InvalidRect, rebuildRect);
}

void TZTKCustomImage::InvalidateBuffer() {
  // The worker's thread: the projection changed where the view cannot map it now.
  FPicture.Invalidate();
  SetBufferValid(false);
}

void TZTKCustomImage::RepaintImage(const TRect& imageRect) {
  Repaint(imageRect, TZTKImageCoordinates::Image);
}

void TZTKCustomImage::ProjectionRebuilt() {
  QMetaObject::invokeMethod(
      this, [this] { emit ProjectionRebuild(this); }, Qt::QueuedConnection);
}

// TZTKCustomImage - Painting
// ==========================

void TZTKCustomImage::paintEvent(QPaintEvent* /*event*/) {
  const TRect rect = FRepaintRect.IsEmpty() ? GetViewportRect() : FRepaintRect;
  if (FRepaintRect.IsEmpty()) {
    // A paint nobody asked for through Repaint (the buffer was made invalid directly): all of
    // the document is due.
    FPicture.Damage(rect);
  }
  // Taken before painting: a wait during the paint serves the workers' calls, and a repaint
  // one of them asks for stays due for the next paint.
  FRepaintRect = {};
  // Qt cannot pass exceptions through its event loop: a failed paint is logged.
  try {
    PaintViewport(rect);
  } catch (const std::exception& e) {
    TZTKLogger::Error(&e, QStringLiteral("TZTKCustomImage.Paint"));
  }
}

void TZTKCustomImage::PaintViewport(const TRect& rect) {
  if (FDocument != nullptr && !FDocument->Empty()) {
    ResizeBuffer(true);
    const TZTKBackBuffer* buffer = Buffer();
    const TSize size = buffer != nullptr ? TSize{buffer->Width(), buffer->Height()} : TSize{};
    // A buffer that took a new size since the last paint, or that showed no document, holds
    // nothing of the document yet: all of it is due, whatever was pending.
    const bool whole = size != FPaintedBufferSize;
    FPaintedBufferSize = size;
    PaintDocument(whole ? GetViewportRect() : rect);
  } else {
    FPaintedBufferSize = {};
    ResizeBuffer(false);
    PaintEmpty({0, 0, width(), height()});
  }
}

void TZTKCustomImage::PaintDocument(const TRect& rect) {
  TZTKBackBuffer* buffer = Buffer();
  if (buffer == nullptr) {
    return;
  }
  if (!BufferValid()) {
    UpdateCache();
    const TRect clip = IntersectRect(rect, buffer->BoundsRect());
    // Valid from the start: the rebuild worker, or a repaint served by a wait while the
    // overlays draw, may make it invalid again, and that must hold for the next paint.
    SetBufferValid(true);
    try {
      PaintOverlays(PaintPicture(clip));
    } catch (...) {
      FPicture.Drop();
      SetBufferValid(false);
      throw;
    }
    ShowBuffer(GetViewportRect());
    return;
  }
  FlushViewport();
}

TZTKImagePictureKey TZTKCustomImage::PictureKey() const {
  TZTKImagePictureKey key;
  const TZTKBackBuffer* buffer = Buffer();
  key.Document = FDocument;
  key.DocumentWidth = FDocument != nullptr ? FDocument->Width() : 0;
  key.DocumentHeight = FDocument != nullptr ? FDocument->Height() : 0;
  key.BitmapRect = FCachedBitmapRect;
  key.Viewport = GetViewportRect();
  key.BufferWidth = buffer != nullptr ? buffer->Width() : 0;
  key.BufferHeight = buffer != nullptr ? buffer->Height() : 0;
  key.Scale = FScale;
  key.OffsetHorz = FOffsetHorz;
  key.OffsetVert = FOffsetVert;
  key.Background = FBackgroundColor;
  key.SquaresForeground = ColorBits(SquaresFColor);
  key.SquaresBackground = ColorBits(SquaresBColor);
  key.SquaresCheckSize = FSquaresCheckSize;
  key.Options = uint32_t(Options().Bits());
  return key;
}

void TZTKCustomImage::ComposeWithin(const TRect& area) {
  TZTKBackBuffer& buffer = *Buffer();
  // A turned view paints one column and one row beyond its clip. Outside the area the buffer
  // holds what the screen shows, overlays included, so those pixels are put back.
  TRect ring[] = {IntersectRect({area.Right, area.Top, area.Right + 1, area.Bottom + 1}, buffer.BoundsRect()),
                  IntersectRect({area.Left, area.Bottom, area.Right, area.Bottom + 1}, buffer.BoundsRect())};
  std::vector<uint32_t> saved;
  for (TRect& part : ring) {
    if (part.IsEmpty()) {
      part = {};
    }
    for (int32_t y = part.Top; y < part.Bottom; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(buffer.GetPixelPtr(part.Left, y));
      saved.insert(saved.end(), row, row + part.Width());
    }
  }
  PaintProjection(area);
  std::size_t at = 0;
  for (const TRect& part : ring) {
    for (int32_t y = part.Top; y < part.Bottom; ++y) {
      std::memcpy(buffer.GetPixelPtr(part.Left, y), &saved[at], std::size_t(part.Width()) * sizeof(uint32_t));
      at += std::size_t(part.Width());
    }
  }
}

TRect TZTKCustomImage::PaintPicture(const TRect& clip) {
  TZTKBackBuffer& buffer = *Buffer();
  const TRect viewport = IntersectRect(GetViewportRect(), buffer.BoundsRect());
  const TZTKImagePictureKey key = PictureKey();
  const TRect damage = IntersectRect(FPicture.Damaged(), buffer.BoundsRect());
  // Part of the clip was asked for by overlays alone.
  const bool overlaysOnly = !RectContains(damage, clip);
  if (FPicture.Holds(key)) {
    const TRect compose = IntersectRect(damage, clip);
    // Damage outside the clip stays due: composing it now would wipe overlays there that the
    // screen still shows.
    FPicture.SetDamaged(RectContains(clip, damage) ? TRect{} : damage);
    if (!compose.IsEmpty()) {
      ComposeWithin(compose);
      if (compose == viewport && FPicture.Uses == 0) {
        FPicture.Drop();
        return clip;
      }
      FPicture.Keep(buffer, compose);
    } else if (OnPaintBuffer) {
      OnPaintBuffer(*this);
    }
    const TRect inside = IntersectRect(clip, compose);
    if (inside.IsEmpty()) {
      FPicture.Restore(buffer, clip);
    } else {
      FPicture.Restore(buffer, {clip.Left, clip.Top, clip.Right, inside.Top});
      FPicture.Restore(buffer, {clip.Left, inside.Bottom, clip.Right, clip.Bottom});
      FPicture.Restore(buffer, {clip.Left, inside.Top, inside.Left, inside.Bottom});
      FPicture.Restore(buffer, {inside.Right, inside.Top, clip.Right, inside.Bottom});
    }
    if (overlaysOnly) {
      ++FPicture.Uses;
    }
    return clip;
  }
  // No picture holds. The first overlay repaint composes the whole viewport and keeps it for
  // the next ones; a whole repaint keeps it only while overlays have been using the last one,
  // so scrolling and zooming pay no copy.
  const TRect compose = overlaysOnly ? viewport : clip;
  const bool keep = RectContains(compose, viewport) && (overlaysOnly || FPicture.Uses > 0);
  // Read before composing: a change on the worker meanwhile leaves the picture out of date.
  const uint32_t generation = FPicture.Generation();
  FPicture.Drop();
  FPicture.SetDamaged({});
  ComposeWithin(compose);
  if (keep) {
    FPicture.Begin(key, generation, buffer.Width(), buffer.Height());
    FPicture.Keep(buffer, viewport);
    FPicture.Uses = overlaysOnly ? 1 : 0;
  } else {
    FPicture.Uses = 0;
  }
  return UnionRect(compose, clip);
}

void TZTKCustomImage::PaintEmpty(const TRect& rect) {
  TZTKBackBuffer* buffer = Buffer();
  if (buffer == nullptr) {
    return;
  }
  if (!BufferValid()) {
    UpdateCache();
    TZTKBackBufferHelper(*buffer).Clear(FBackgroundColor);
    SetBufferValid(true);
  }
  FlushBuffer(rect);
  if (OnPaintBuffer) {
    OnPaintBuffer(*this);
  }
}

void TZTKCustomImage::FillBackground(const TRect& clipRect) {
  TZTKBackBuffer& buffer = *Buffer();
  const TRect area = IntersectRect(clipRect, buffer.BoundsRect());
  if (area.IsEmpty()) {
    return;
  }
  // In bands of rows on the pool: a reduced or turned view fills most of the viewport. The
  // bracket keeps the bands' change notices off the workers; one follows on this thread.
  {
    const TZTKUpdateBracket bracket(buffer);
    TZTKParallel::ForEachClip(area, {int32_t(area.Width()), BackgroundBandRows}, ParallelModeImagePaint.load(),
                              [&](const TRect& band) {
      TZTKBackBufferHelper(buffer).FillRect(band.Left, band.Top, band.Right, band.Bottom, FBackgroundColor);
    });
  }
  buffer.Changed();
}

void TZTKCustomImage::FillBackgroundAround(const TRect& clipRect, const TRect& document) {
  const TRect inside = IntersectRect(clipRect, document);
  if (inside.IsEmpty()) {
    FillBackground(clipRect);
    return;
  }
  FillBackground({clipRect.Left, clipRect.Top, clipRect.Right, inside.Top});
  FillBackground({clipRect.Left, inside.Bottom, clipRect.Right, clipRect.Bottom});
  FillBackground({clipRect.Left, inside.Top, inside.Left, inside.Bottom});
  FillBackground({inside.Right, inside.Top, clipRect.Right, inside.Bottom});
}

void TZTKCustomImage::PaintSquares(const TRect& clipRect) {
  TZTKBackBuffer* buffer = Buffer();
  const TRect area = IntersectRect(clipRect, FCachedBitmapRect);
  if (buffer == nullptr || area.IsEmpty()) {
    return;
  }
  const int s = FSquaresCheckSize;
  const int64_t ox = RoundClosest(FOffsetHorz), oy = RoundClosest(FOffsetVert);
  uint32_t foreground = 0, background = 0;
  static_assert(sizeof(TColorRGBA8) == sizeof(uint32_t));
  std::memcpy(&foreground, &SquaresFColor, sizeof foreground);
  std::memcpy(&background, &SquaresBColor, sizeof background);
  std::vector<uint8_t> columnBits(std::size_t(area.Width()));
  for (int32_t x = area.Left; x < area.Right; ++x) {
    columnBits[std::size_t(x - area.Left)] = uint8_t(((x - ox) >> s) & 1);
  }
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint8_t rowBit = uint8_t(((y - oy) >> s) & 1);
    auto* pixel = reinterpret_cast<uint32_t*>(buffer->GetPixelPtr(area.Left, y));
    for (const uint8_t columnBit : columnBits) {
      *pixel++ = columnBit == rowBit ? foreground : background;
    }
  }
}

TZTKCheckerboard TZTKCustomImage::SquaresBoard(int64_t originX, int64_t originY) const {
  TZTKCheckerboard board;
  static_assert(sizeof(TColorRGBA8) == sizeof(uint32_t));
  std::memcpy(&board.Same, &SquaresFColor, sizeof board.Same);
  std::memcpy(&board.Differ, &SquaresBColor, sizeof board.Differ);
  board.Shift = FSquaresCheckSize;
  board.OriginX = originX;
  board.OriginY = originY;
  return board;
}

bool TZTKCustomImage::CopiesBeforeSquares(const TZTKBitmap& level, bool isPremult) {
  // Blend at full master alpha takes an opaque straight-alpha pixel as it is, so copying it
  // gives the same picture; other levels keep the squares-then-blend road.
  return level.ColorFormat() == TZTKColorFormat::RGBA8 && !isPremult && level.RealAlpha() == 255;
}

void TZTKCustomImage::CopyUnderSquares(const TZTKBitmap& level, const TZTKStretchTransferParams& params,
                                       TLineCombineEvent blend) {
  TZTKBackBuffer& buffer = *Buffer();
  const TRect area = IntersectRect(IntersectRect(params.DstClip, FCachedBitmapRect), buffer.BoundsRect());
  if (area.IsEmpty()) {
    return;
  }
  CheckStretchSource(params);  // before the pieces run: one clear error, not one per thread
  const TZTKCheckerboard board = SquaresBoard(RoundClosest(FOffsetHorz), RoundClosest(FOffsetVert));
  // Each piece is copied and then given its squares at once, while its pixels are still in
  // the cache: the document is read once and the buffer written once.
  // The grid of pieces starts at the document's corner: unscaled, each piece then reads whole
  // tiles, rows of whole tile rows, rather than the ragged parts of nine.
  const auto gridStart = [](int32_t at, int32_t origin) {
    const int64_t offset = (int64_t(at) - origin) % SquaresPieceSize;
    return int32_t(at - (offset < 0 ? offset + SquaresPieceSize : offset));
  };
  const TRect grid{gridStart(area.Left, FCachedBitmapRect.Left), gridStart(area.Top, FCachedBitmapRect.Top), area.Right,
                   area.Bottom};
  TZTKParallel::ForEachClip(grid, {SquaresPieceSize, SquaresPieceSize}, ParallelModeImagePaint.load(),
                            [&](const TRect& gridPiece) {
    const TRect piece = IntersectRect(gridPiece, area);
    TZTKStretchTransferParams own = params;
    own.DstClip = piece;
    StretchTransferTiled(buffer, level, own, TZTKParallelMode::SingleThreaded);
    for (int32_t y = piece.Top; y < piece.Bottom; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(buffer.GetPixelPtr(piece.Left, y));
      CompositeOverCheckerboard(row, piece.Left, y, piece.Width(), board, blend);
    }
  });
}

bool TZTKCustomImage::BufferOpaque() const {
  return FBackgroundColor >> 24 == 0xFF && SquaresFColor.A == 0xFF && SquaresBColor.A == 0xFF;
}

void TZTKCustomImage::PaintProjection(const TRect& clipRect) {
  TZTKBackBuffer* buffer = Buffer();
  if (buffer == nullptr) {
    return;
  }
  // The background only where the document leaves the clip; the squares under it are laid
  // piece by piece on the pool, each just before its piece of the document is combined.
  FillBackgroundAround(clipRect, FCachedBitmapRect);
  bool isPremult = false;
  std::shared_ptr<TZTKTileManager> level =
      FProjection->TileManager(FScale, {TZTKTilePyramidOption::KeepLocked}, isPremult);
  // The pyramid stays locked until the level has been read, so a rebuild cannot swap it.
  struct TUnlock {
    TZTKImageProjection& Projection;
    ~TUnlock() { Projection.Pyramid()->Unlock(); }
  } unlock{*FProjection};
  const TZTKBitmap bitmap(level);
  TZTKStretchTransferParams params;
  params.DstRect = FCachedBitmapRect;
  params.DstClip = clipRect;
  params.SrcRect = bitmap.BoundsRect();
  const TLineCombineEvent blend = LineCombineTable[CompositeIndex(
      bitmap.ColorFormat(), TZTKColorFormat::RGBA8, isPremult ? TZTKBlendMode::BlendPreMult : TZTKBlendMode::Blend)];
  params.StretchTruncate = StretchTruncate();
  if (CopiesBeforeSquares(bitmap, isPremult)) {
    // The document's pixels are copied in as they are and the squares laid only under the
    // pixels that are not opaque: an opaque document is moved once and never blended.
    params.CombineCallBack = LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8,
                                                             TZTKBlendMode::Raw)];
    CopyUnderSquares(bitmap, params, blend);
  } else {
    params.CombineCallBack = blend;
    StretchTransferTiled(*buffer, bitmap, params, ParallelModeImagePaint.load(),
                         [this](const TRect& piece) { PaintSquares(piece); });
  }
  if (OnPaintBuffer) {
    OnPaintBuffer(*this);
  }
}

void TZTKCustomImage::PaintOverlays(const TRect& clipRect) {
  for (int32_t i = 0; i < FOverlays.Count(); ++i) {
    FOverlays.Items(i).Paint(*this, clipRect);
  }
}

// TZTKCustomImage - Qt events
// ===========================

void TZTKCustomImage::resizeEvent(QResizeEvent* event) {
  if (FDocument != nullptr && FProjection != nullptr &&
      (FDocument->Width() != FProjection->TopLevelWidth() || FDocument->Height() != FProjection->TopLevelHeight())) {
    // The worker renders into the projection: let it finish before the projection goes.
    FRebuildQueue.WaitNoJobs();
    CreateProjection();
    FPicture.Invalidate();
  }
  TZTKImageBox::resizeEvent(event);
  PublishGeometry();
}

void TZTKCustomImage::mousePressEvent(QMouseEvent* event) {
  TZTKImageBox::mousePressEvent(event);
  if (OnMouseDown) {
    const QPointF p = event->position();
    OnMouseDown(*this, ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()),
                RoundClosest(p.x()), RoundClosest(p.y()));
  }
}

void TZTKCustomImage::mouseMoveEvent(QMouseEvent* event) {
  TZTKImageBox::mouseMoveEvent(event);
  if (OnMouseMove) {
    const QPointF p = event->position();
    OnMouseMove(*this, ShiftStateOf(event->modifiers(), event->buttons()), RoundClosest(p.x()), RoundClosest(p.y()));
  }
}

void TZTKCustomImage::mouseReleaseEvent(QMouseEvent* event) {
  TZTKImageBox::mouseReleaseEvent(event);
  if (OnMouseUp) {
    const QPointF p = event->position();
    OnMouseUp(*this, ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()), RoundClosest(p.x()),
              RoundClosest(p.y()));
  }
}

void TZTKCustomImage::enterEvent(QEnterEvent* event) {
  if (OnMouseEnter) {
    OnMouseEnter(*this);
  }
  TZTKImageBox::enterEvent(event);
}

void TZTKCustomImage::leaveEvent(QEvent* event) {
  if (OnMouseLeave) {
    OnMouseLeave(*this);
  }
  TZTKImageBox::leaveEvent(event);
}
