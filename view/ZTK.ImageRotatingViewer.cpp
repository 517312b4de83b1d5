/*
 * Shows the document turned by FAngle, by putting a turn in front of or behind the plain viewer's
 * scale and offset mappings. Two turns work about the document centre in document pixels, two
 * about that centre's place in the control, and FViewportTransformation joins turn, scale and
 * offset for painting. The control turns are rebuilt when the centre has moved, the painting one
 * when its valid flag was cleared, so a change of angle, scale, offset, size or document must
 * clear or rebuild what depends on it. Painting takes a pyramid level and draws it over squares
 * and background in blocks.
 */
#include "view/ZTK.ImageRotatingViewer.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.TilePyramid.h"
#include "view/ZTK.ViewRotation.h"
#include "view/ZTK.ViewportLayout.h"

#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace {

// Keeps the scale above zero; a transformation scaled by zero would have no inverse to lead from
// control pixels back to the image.
constexpr float MinRotatingScale = 0.001f;

TPoint TransformOf(const TZTKAffineTransformation& transformation, TPoint point) {
  TPoint result;
  transformation.Transform(point.X, point.Y, result.X, result.Y);
  return result;
}

}  // namespace

// TZTKCustomImageRotatingViewer - Life
// ====================================

TZTKCustomImageRotatingViewer::TZTKCustomImageRotatingViewer(QWidget* parent) : TZTKCustomImageViewer(parent) {
  SetOptions({TZTKImageBoxOption::ExpandedViewport, TZTKImageBoxOption::AutoCapture,
              TZTKImageBoxOption::ProjectionLevels});
}

TZTKCustomImageRotatingViewer::~TZTKCustomImageRotatingViewer() {
  // Qt sends no more paint events to the widget while it is being torn down.
  setUpdatesEnabled(false);
}

void TZTKCustomImageRotatingViewer::SetAngle(int32_t value) {
  // The unreduced value is compared: at angle 0, a call with 360 passes this check, stores 0 again
  // and still runs the whole update, OnAngleChange included.
  if (value == FAngle) {
    return;
  }
  FAngle = NormalizeViewAngle(value);
  // Needed here because TurnAbout notices a moved centre but not a new angle, and turning leaves
  // the centre where it is.
  UpdateTransformations();
  InvalidateCache();
  InvalidateViewportCache();
  FViewportTransformationValid = false;
  UpdateScrollRanges();
  DoAngleChange();
  UpdateOffsets();
  // The picture turns even where the offsets stay.
  Repaint(GetViewportRect(), TZTKImageCoordinates::Viewport);
}

void TZTKCustomImageRotatingViewer::DoAngleChange() {
  if (OnAngleChange) {
    OnAngleChange(*this);
  }
}

void TZTKCustomImageRotatingViewer::SetScale(float value) {
  value = std::max(value, MinRotatingScale);
  if (value != Scale()) {
    // Cleared before the base call, so a paint that call may cause does not use the old scale.
    FViewportTransformationValid = false;
    TZTKCustomImageViewer::SetScale(value);
  }
}

// A document of another size moves the centre every turn is built about.
void TZTKCustomImageRotatingViewer::SetDocument(TZTKDocument* value) {
  // The base call goes first, since UpdateTransformations reads the size from Document().
  TZTKCustomImageViewer::SetDocument(value);
  FViewportTransformationValid = false;
  UpdateTransformations();
  InvalidateCache();
}

void TZTKCustomImageRotatingViewer::resizeEvent(QResizeEvent* event) {
  FViewportTransformationValid = false;
  // The control turns are built with width() and height(), and TurnAbout does not compare those,
  // so a resize that leaves the centre in place must rebuild them here.
  UpdateTransformations();
  TZTKCustomImageViewer::resizeEvent(event);
}

// TZTKCustomImageRotatingViewer - Turns
// =====================================

void TZTKCustomImageRotatingViewer::UpdateTransformations() {
  const TZTKDocument* document = Document();
  if (document == nullptr) {
    return;
  }
  const float w = float(document->Width()), h = float(document->Height());
  // These two come first: BitmapToControl below already uses the first of them to find the centre
  // in the control.
  BuildTurn(FBitmapToControlTransformation, w, h, {w / 2, h / 2}, float(FAngle));
  BuildTurn(FControlToBitmapTransformation, w, h, {w / 2, h / 2}, -float(FAngle));
  const TPoint centre = BitmapToControl({document->Width() >> 1, document->Height() >> 1}, TRectRounding::Inside);
  // Remembering the centre lets TurnAbout reuse this turn until scrolling or scaling moves the
  // centre.
  FViewportPointLastCenter = centre;
  BuildTurn(FViewportPointTransformation, float(width()), float(height()), {float(centre.X), float(centre.Y)},
            float(FAngle));
  FControlToViewportLastCenter = centre;
  BuildTurn(FControlToViewportTransformation, float(width()), float(height()), {float(centre.X), float(centre.Y)},
            -float(FAngle));
}

TPoint TZTKCustomImageRotatingViewer::BitmapToControl(TPoint point, TRectRounding rounding) {
  // The turn is done in document pixels, before the base applies scale and offset; ControlToBitmap
  // undoes the two in reverse order.
  const TPoint turned = FAngle != 0 ? TransformOf(FBitmapToControlTransformation, point) : point;
  return TZTKCustomImageViewer::BitmapToControl(turned, rounding);
}

TPoint TZTKCustomImageRotatingViewer::ControlToBitmap(TPoint point, TRectRounding rounding) {
  const TPoint unscaled = TZTKCustomImageViewer::ControlToBitmap(point, rounding);
  return FAngle != 0 ? TransformOf(FControlToBitmapTransformation, unscaled) : unscaled;
}

void TZTKCustomImageRotatingViewer::ViewportToImage(TRect& rect) {
  // The base is named explicitly, because a plain ControlToBitmap call would reach the turning
  // override.
  const TPoint topLeft = TZTKCustomImageViewer::ControlToBitmap({rect.Left, rect.Top}, TRectRounding::Inside);
  const TPoint bottomRight = TZTKCustomImageViewer::ControlToBitmap({rect.Right, rect.Bottom}, TRectRounding::Outside);
  rect = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

void TZTKCustomImageRotatingViewer::ImageToViewport(TRect& rect) {
  if (FAngle == 0) {
    TZTKCustomImageViewer::ImageToViewport(rect);
    return;
  }
  // All four corners are needed: once turned, any of them may be the outermost on a side. At 90
  // degrees and scale 1, a 100 by 50 rectangle becomes 50 by 100, and about 52 by 102 with the
  // margin added below.
  const TPoint corners[] = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}, {rect.Right, rect.Top},
                            {rect.Left, rect.Bottom}};
  // Starts inside out, so the first corner sets all four sides.
  TRect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const TPoint& corner : corners) {
    const TPoint p = BitmapToControl(corner, TRectRounding::Closest);
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
              std::max(bounds.Bottom, p.Y)};
  }
  // The corners are rounded to the nearest control pixel, and a turned pixel just beyond them
  // still shows part of rect: one more pixel on every side covers it.
  rect = {bounds.Left - 1, bounds.Top - 1, bounds.Right + 1, bounds.Bottom + 1};
}

TPoint TZTKCustomImageRotatingViewer::DocumentCentre() {
  const TZTKDocument* document = Document();
  // Halved downwards as in UpdateTransformations, so both find the same centre and a turn just
  // built is not built again. Without a document, the point (0, 0) is mapped.
  const TPoint centre{document != nullptr ? document->Width() >> 1 : 0, document != nullptr ? document->Height() >> 1 : 0};
  return BitmapToControl(centre, TRectRounding::Inside);
}

TPoint TZTKCustomImageRotatingViewer::TurnAbout(TZTKAffineTransformation& transformation, TPoint& lastCentre,
                                                int32_t angle, TPoint point) {
  const TPoint centre = DocumentCentre();
  // Scrolling or scaling shows up here as a moved centre, and the turn is rebuilt at its next use.
  // The angle is not compared, so a new one must come through UpdateTransformations.
  if (!(centre == lastCentre)) {
    BuildTurn(transformation, float(width()), float(height()), {float(centre.X), float(centre.Y)}, float(angle));
    lastCentre = centre;
  }
  return TransformOf(transformation, point);
}

TPoint TZTKCustomImageRotatingViewer::RotateViewportPoint(TPoint point) {
  if (FAngle == 0) {
    return point;
  }
  return TurnAbout(FViewportPointTransformation, FViewportPointLastCenter, FAngle, point);
}

std::function<TPoint(TPoint)> TZTKCustomImageRotatingViewer::ViewportTurn() {
  if (FAngle == 0) {
    // An empty function stands for no turn; calling it would throw std::bad_function_call, so a
    // caller has to test it first.
    return {};
  }
  // The angle is read at each call, so a function kept by the caller follows later changes, but it
  // must not outlive this viewer.
  return [this](TPoint p) { return RotateViewportPoint(p); };
}

TPoint TZTKCustomImageRotatingViewer::ControlToViewport(TPoint point) {
  if (FAngle == 0) {
    return point;
  }
  // Same centre as RotateViewportPoint with the opposite angle. Each direction remembers its own
  // last centre, so rebuilding one does not make the other look current.
  return TurnAbout(FControlToViewportTransformation, FControlToViewportLastCenter, -FAngle, point);
}

TPoint TZTKCustomImageRotatingViewer::RotateBitmapPoint(TPoint point) {
  return FAngle != 0 ? TransformOf(FBitmapToControlTransformation, point) : point;
}

// TZTKCustomImageRotatingViewer - Scrolling
// =========================================

void TZTKCustomImageRotatingViewer::UpdateOffsets() {
  // The painting transformation ends with a move by the offsets, so it is stale as soon as they
  // change.
  FViewportTransformationValid = false;
  TZTKCustomImageViewer::UpdateOffsets();
}

TSize TZTKCustomImageRotatingViewer::GetViewportExpansion() const {
  // The room a turned image needs beyond the unturned one is added to the plain expansion; it is
  // zero without a valid document.
  return {FViewportExpansion.cx + FRotationOversize.X, FViewportExpansion.cy + FRotationOversize.Y};
}

void TZTKCustomImageRotatingViewer::UpdateRotationOversize() {
  const TZTKDocument* document = Document();
  if (document == nullptr || !document->Valid()) {
    FRotationOversize = {0, 0};
    return;
  }
  FRotationOversize =
      RotationOversize(FUpdateOverSizeTransformation, document->Width(), document->Height(), Scale(), FAngle);
}

void TZTKCustomImageRotatingViewer::UpdateScrollRanges() {
  QScrollBar &h = ScrollBars().HScroll(), &v = ScrollBars().VScroll();
  // Read before the ranges change, because a scroll bar may clamp its value to a new maximum and
  // the old position would be lost.
  const int32_t maxH = h.maximum(), valueH = h.value(), maxV = v.maximum(), valueV = v.value();
  // Has to precede the base call, so that GetViewportExpansion already answers for the present
  // angle and scale while the ranges are set.
  UpdateRotationOversize();
  TZTKCustomImageViewer::UpdateScrollRanges();
  SetScrollValue(h, KeepRelativeScroll(maxH, valueH, h.maximum()));
  SetScrollValue(v, KeepRelativeScroll(maxV, valueV, v.maximum()));
}

// TZTKCustomImageRotatingViewer - Painting
// ========================================

void TZTKCustomImageRotatingViewer::PrepareViewportTransformation(const TZTKBitmap& level) {
  // The level is not compared here. It is chosen by Scale(), and SetScale, SetDocument and
  // UpdateOffsets clear the flag.
  if (FViewportTransformationValid) {
    return;
  }
  // Level pixels to control pixels: a document 4000 wide, shown at 0.25 from a level 1000 wide,
  // gives 4 * 0.25 = 1. The width's ratio serves both directions.
  const float s = float(Document()->Width()) / float(level.Width()) * Scale();
  const float cx = float(level.Width()) / 2, cy = float(level.Height()) / 2;
  TZTKAffineTransformation& t = FViewportTransformation;
  t.Clear();
  t.SetSrcRect({0, 0, float(level.Width()), float(level.Height())});
  // The order matters: the level's centre goes to the origin, is turned there and moved back; then
  // come scale and offset, so the offset itself is neither turned nor scaled.
  t.Translate(-cx, -cy);
  t.Rotate(0, 0, -float(FAngle));
  t.Translate(cx, cy);
  t.Scale(s, s);
  t.Translate(OffsetHorz(), OffsetVert());
  t.PrepareTransform();
  FViewportTransformationValid = true;
}

// The turned image over the unturned checkerboard of the view: the squares' colours first,
// then the run of the image's pixels composited over them.
void TZTKCustomImageRotatingViewer::FillChecker(int32_t x, int32_t y, int32_t count, const void* sources, void* dest,
                                                uint32_t alpha) const {
  // A shift, not a width: 3 means squares of 8 pixels.
  const int32_t k = SquaresCheckSize();
  const int32_t rowBit = ((y - FTransformationImageOffsets.Y) >> k) & 1;
  uint32_t same = 0, differ = 0;
  std::memcpy(&same, &SquaresFColor, sizeof same);
  std::memcpy(&differ, &SquaresBColor, sizeof differ);
  auto* pixel = static_cast<uint32_t*>(dest);
  for (int32_t i = 0; i < count; ++i) {
    // The shift rounds downwards, so squares keep their width left of the offset too. With k 3,
    // offset 5 and rowBit 0, x = 4 gives -1 >> 3 = -1, an odd square, so differ; x = 5 to 12 give
    // 0, so same.
    pixel[i] = (((x + i - FTransformationImageOffsets.X) >> k) & 1) != rowBit ? differ : same;
  }
  FTransformationLineCombineEvent(sources, dest, uint32_t(count), uint16_t(alpha), nullptr);
}

void TZTKCustomImageRotatingViewer::PaintProjection(const TRect& clipRect) {
  if (FAngle == 0) {
    TZTKCustomImageViewer::PaintProjection(clipRect);
    return;
  }
  TZTKBackBuffer* buffer = Buffer();
  if (buffer == nullptr || Projection() == nullptr) {
    return;
  }
  {
    // This block ends before OnPaintBuffer, so the pyramid is unlocked again when the handler
    // runs.
    bool isPremult = false;
    const std::shared_ptr<TZTKTileManager> levelTiles =
        Projection()->TileManager(Scale(), {TZTKTilePyramidOption::KeepLocked}, isPremult);
    // The pyramid stays locked until the level has been read, so a rebuild cannot swap it.
    struct TUnlock {
      TZTKTilePyramid& Pyramid;
      ~TUnlock() { Pyramid.Unlock(); }
    } unlock{*Projection()->Pyramid()};
    // Declared after the unlock guard and therefore destroyed before the pyramid is released.
    const TZTKBitmap level(levelTiles);
    PrepareViewportTransformation(level);
    // Offsets and combine function are members because FillChecker reads them from the painting
    // threads; both must be set before either paint below starts.
    FTransformationImageOffsets = {RoundToInt32(OffsetHorz()), RoundToInt32(OffsetVert())};
    // Premultiplied levels need their own blend, or their colours would be multiplied by alpha
    // twice.
    FTransformationLineCombineEvent = LineCombineTable[CompositeIndex(
        level.ColorFormat(), TZTKColorFormat::RGBA8, isPremult ? TZTKBlendMode::BlendPreMult : TZTKBlendMode::Blend)];
    const uint32_t background = BackgroundColor();
    const TRect bounds = FViewportTransformation.GetTransformedBounds();
    // The background only around the turned image's bounds; inside them the blocks lay it
    // where no document pixel lands.
    FillBackgroundAround(clipRect, {bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1});
    if (CopiesBeforeSquares(level, isPremult)) {
      TZTKTurnedPaintParams turned;
      turned.Turn = &FViewportTransformation;
      turned.ClipRect = clipRect;
      turned.ClearColor = background;
      turned.Board = SquaresBoard(FTransformationImageOffsets.X, FTransformationImageOffsets.Y);
      turned.Blend = FTransformationLineCombineEvent;
      PaintTurned(*buffer, level, turned, ParallelModeImagePaint.load());
    } else {
      PaintThroughFill(*buffer, level, clipRect);
    }
  }
  if (OnPaintBuffer) {
    OnPaintBuffer(*this);
  }
}

void TZTKCustomImageRotatingViewer::PaintThroughFill(TZTKBackBuffer& buffer, const TZTKBitmap& level,
                                                     const TRect& clipRect) {
  TZTKTransformFilledParams params;
  params.Transformation = &FViewportTransformation;
  params.ClippingRect = clipRect;
  // Blocks may call this from several threads at once; FillChecker is const and writes only to the
  // run it is given.
  params.FillCallBack = [this](int32_t x, int32_t y, int32_t count, const void* f, void* b, uint32_t m) {
    FillChecker(x, y, count, f, b, m);
  };
  const uint32_t background = BackgroundColor();
  std::memcpy(&params.ClearColor, &background, sizeof background);
  TransformFilledTiled(buffer, level, params, ParallelModeImagePaint.load());
}

void TransformFilledTiled(TZTKBackBuffer& dst, const TZTKBitmap& src, const TZTKTransformFilledParams& params,
                          TZTKParallelMode mode) {
  const TRect& clip = params.ClippingRect;
  // The clip's right and bottom are taken as included: {0,0,99,99} covers 100 by 100 pixels, cut
  // to the buffer.
  const TRect area = IntersectRect({clip.Left, clip.Top, clip.Right + 1, clip.Bottom + 1}, dst.BoundsRect());
  if (area.IsEmpty() || params.Transformation == nullptr) {
    return;
  }
  TZTKTransformation& transformation = *params.Transformation;
  // The bounds are cached before the blocks read them from several threads.
  const TRect bounds = transformation.GetTransformedBounds();
  const TSize blockSize = GetStretchClipSize(transformation.SrcRectI(), bounds);
  TZTKParallel::ForEachClip(area, blockSize, mode, [&](const TRect& block) {
    // Each block works on its own copy, since the clipping rectangle differs from block to block.
    TZTKTransformFilledParams own = params;
    own.ClippingRect = block;
    if (!TransformFilled(dst, src, own)) {
      // Cut to the transformed bounds, grown by the same pixel as in PaintProjection, which has
      // already laid the background outside them.
      const TRect empty = IntersectRect(block, {bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1});
      uint32_t clear = 0;
      std::memcpy(&clear, &params.ClearColor, sizeof clear);
      for (int32_t y = empty.Top; y < empty.Bottom; ++y) {
        std::fill_n(reinterpret_cast<uint32_t*>(dst.GetPixelPtr(empty.Left, y)), empty.Width(), clear);
      }
    }
  });
}
