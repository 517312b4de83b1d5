/*
 * Draws through one QPainter, taking coordinates in device pixels, dividing them by FScale and
 * snapping rectangles and line ends to the pixel grid. The pen, the fill and the opacity are held
 * here and pushed to the canvas just before they are needed. FPenApplied tells whether the canvas
 * still has FPen, so a method that sets another pen or brush on the canvas must clear it.
 * TFirePainterPath uses the same snapping and the pen's current width to build paths.
 */
#include "ui/docking/kit/FireGraphics.Painter.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

bool IsRasterAtScaleOne(QPainter& canvas, double scale) {
  return scale == 1 && canvas.isActive() && canvas.paintEngine() != nullptr &&
         canvas.paintEngine()->type() == QPaintEngine::Raster;
}

} // namespace

TFirePainter::TFirePainter(QPaintDevice* device, double absoluteOpacity)
    : FCanvas(device), FScale(device != nullptr ? device->devicePixelRatioF() : 1.0), FAbsoluteOpacity(absoluteOpacity) {
  // One device pixel in logical units, 0.5 at scale 2.
  FPen.setWidthF(1 / FScale);
  // Mitred joins keep the corners of rectangles square, and flat caps keep a line from running
  // past its ends.
  FPen.setJoinStyle(Qt::MiterJoin);
  FPen.setCapStyle(Qt::FlatCap);
  FFill = QBrush(Qt::black);
  FRasterPixels = IsRasterAtScaleOne(FCanvas, FScale);
  PenChanged();
}

TFirePainter::TFirePainter(QWidget* control) : TFirePainter(static_cast<QPaintDevice*>(control), 1.0) {}

TFirePainter::~TFirePainter() {
  // Saves left open are undone while the canvas still paints; FCanvas itself is destroyed after
  // this body.
  while (FSaved > 0) {
    Restore();
  }
}

void TFirePainter::SetPlatformCanvas(QPaintDevice* device) {
  // Saved states belong to the old device's painting and cannot be carried to the next.
  while (FSaved > 0) {
    Restore();
  }
  if (FCanvas.isActive()) {
    FCanvas.end();
  }
  FPenApplied = false;
  FRasterPixels = false;
  if (device == nullptr) {
    return;
  }
  // Taken with the old scale before FScale changes: one pixel is a width of 1 at scale 1 and
  // becomes 0.5 at scale 2.
  const double thickness = FPen.widthF() * FScale;
  FCanvas.begin(device);
  FScale = device->devicePixelRatioF();
  FPen.setWidthF(thickness / FScale);
  FRasterPixels = IsRasterAtScaleOne(FCanvas, FScale);
  PenChanged();
}

void TFirePainter::SetPenColor(QRgb color) {
  // The brush style is compared too, because a pen with a gradient or pattern can report the same
  // colour and still paint differently.
  if (FPen.style() == Qt::NoPen || FPen.brush().style() != Qt::SolidPattern || FPen.color().rgba() != color) {
    FPen.setBrush(QColor::fromRgba(color));
    PenChanged();
  }
}

void TFirePainter::SetFillColor(QRgb color) {
  // Changes the colour alone and keeps the brush's style, unlike SetSolidFill, which replaces the
  // brush.
  FFill.setColor(QColor::fromRgba(color));
}

// Text is painted with the fill, so this also changes what FillPolygon and a FillPath without a
// brush will use.
void TFirePainter::SetTextColor(QRgb color) { SetSolidFill(color); }

void TFirePainter::SetPenThickness(double thickness) {
  FPen.setWidthF(thickness / FScale);
  PenChanged();
}

void TFirePainter::SetPenDash(Qt::PenStyle dash) {
  FPen.setStyle(dash);
  PenChanged();
}

void TFirePainter::SetPenBrush(const QBrush& brush) {
  FPen.setBrush(brush);
  PenChanged();
}

void TFirePainter::PenChanged() {
  // Every change of FPen must end here, or ApplyPen would go on drawing with the old pen and
  // DrawLine could take its shortcut for a pen that is no longer plain.
  FPenApplied = false;
  FPenPlain = FPen.style() == Qt::SolidLine && FPen.brush().style() == Qt::SolidPattern && FPen.widthF() * FScale == 1;
}

void TFirePainter::SyncOpacity() {
  const double opacity = Opacity();
  // Compared with the canvas's own value, not a remembered one, so it stays right after Restore
  // brings back an older opacity.
  if (FCanvas.opacity() != opacity) {
    FCanvas.setOpacity(opacity);
  }
}

void TFirePainter::SetSolidFill(QRgb color) {
  if (FFill.style() != Qt::SolidPattern || FFill.color().rgba() != color) {
    FFill = QBrush(QColor::fromRgba(color));
  }
}

QPointF TFirePainter::Snapped(QPointF pixel) const { return SnapToPixel(FCanvas.worldTransform(), FScale, pixel / FScale); }

QPointF TFirePainter::PathPoint(QPointF pixel) const {
  // The half stroke puts the line over whole pixels: at scale 1 with a one-pixel pen, (10, 5)
  // becomes (10.5, 5.5), the centre of that pixel.
  const double half = FPen.widthF() / 2;
  return Snapped(pixel) + QPointF(half, half);
}

QRectF TFirePainter::SnappedRect(const QRect& r) const {
  return SnapToPixel(FCanvas.worldTransform(), FScale,
                     QRectF(r.x() / FScale, r.y() / FScale, r.width() / FScale, r.height() / FScale));
}

void TFirePainter::ApplyPen() {
  SyncOpacity();
  // Setting the same pen again on every call costs as much as the drawing of a short line.
  if (!FPenApplied) {
    FCanvas.setPen(FPen);
    FCanvas.setBrush(Qt::NoBrush);
    FPenApplied = true;
  }
}

void TFirePainter::DrawRect(const QRect& r, QRgb color) {
  SetPenColor(color);
  DrawRect(r);
}

void TFirePainter::DrawRect(const QRect& r) {
  // Inset by half the stroke, so that a stroke of whole pixels lies inside r.
  const double half = FPen.widthF() / 2;
  ApplyPen();
  // For a 10 by 10 rectangle at the origin and a pen of 1, the outline runs from 0.5 to 9.5 and
  // its stroke covers 0 to 10.
  FCanvas.drawRect(SnappedRect(r).adjusted(half, half, -half, -half));
}

void TFirePainter::DrawRoundedRect(const QRect& r, QRgb color, double radiusX, double radiusY) {
  SetPenColor(color);
  const double half = FPen.widthF() / 2;
  ApplyPen();
  FCanvas.setRenderHint(QPainter::Antialiasing, true);
  FCanvas.drawRoundedRect(SnappedRect(r).adjusted(half, half, -half, -half), radiusX, radiusY);
  // Left off, not put back to its former state; DrawLine's span fill is taken only while
  // antialiasing is off.
  FCanvas.setRenderHint(QPainter::Antialiasing, false);
}

void TFirePainter::FillRect(const QRect& r, QRgb color) {
  // The colour stays in FFill after the call, so a later FillPolygon uses it as well.
  SetSolidFill(color);
  SyncOpacity();
  // At scale 1 without a transform the pixels are already whole: Qt fills integer rectangles
  // of a solid colour on a faster path.
  if (FScale == 1 && FCanvas.worldTransform().type() == QTransform::TxNone) {
    FCanvas.fillRect(r, FFill.color());
    return;
  }
  FCanvas.fillRect(SnappedRect(r), FFill);
}

void TFirePainter::FillRect(const QRect& r, const QBrush& brush) {
  FFill = brush;
  SyncOpacity();
  FCanvas.fillRect(SnappedRect(r), brush);
}

void TFirePainter::FillRoundedRect(const QRect& r, QRgb color, double radiusX, double radiusY) {
  SetSolidFill(color);
  SyncOpacity();
  // The canvas loses FPen here, so the next outline has to set it again.
  FPenApplied = false;
  FCanvas.setPen(Qt::NoPen);
  FCanvas.setBrush(FFill);
  FCanvas.setRenderHint(QPainter::Antialiasing, true);
  FCanvas.drawRoundedRect(SnappedRect(r), radiusX, radiusY);
  FCanvas.setRenderHint(QPainter::Antialiasing, false);
}

bool TFirePainter::IsPixelRun(QPoint p1, QPoint p2) const {
  // Exactly one coordinate must be equal: (2, 5) to (8, 5) qualifies, while a diagonal or a single
  // point, where none or both are equal, goes to the stroker.
  return FRasterPixels && FPenPlain && (p1.x() == p2.x()) != (p1.y() == p2.y()) &&
         FCanvas.worldTransform().type() == QTransform::TxNone && !FCanvas.testRenderHint(QPainter::Antialiasing);
}

void TFirePainter::DrawLine(QPoint p1, QPoint p2) {
  // Qt strokes a line pixel by pixel. A straight run of a plain pen lights the pixels of a
  // one-pixel rectangle, which a span fill paints many times faster: from the pixel after the
  // lower end up to and including the higher end, as the stroker does for lines between
  // pixel centres.
  if (IsPixelRun(p1, p2)) {
    SyncOpacity();
    const bool alongX = p1.x() != p2.x();
    // From (2, 5) to (8, 5) low is (3, 5) and high is (8, 5). QRect's corners are inclusive, so
    // the six pixels 3 to 8 are filled, whichever end was given first.
    const QPoint low(std::min(p1.x(), p2.x()) + (alongX ? 1 : 0), std::min(p1.y(), p2.y()) + (alongX ? 0 : 1));
    const QPoint high(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y()));
    FCanvas.fillRect(QRect(low, high), FPen.color());
    return;
  }
  ApplyPen();
  // At scale 1 without a transform whole pixels snap to themselves: only the half stroke moves.
  if (FScale == 1 && FCanvas.worldTransform().type() == QTransform::TxNone) {
    const double half = FPen.widthF() / 2;
    FCanvas.drawLine(QPointF(p1.x() + half, p1.y() + half), QPointF(p2.x() + half, p2.y() + half));
    return;
  }
  FCanvas.drawLine(PathPoint(p1), PathPoint(p2));
}

void TFirePainter::DrawPolygon(const QPolygonF& points) {
  // The points are scaled in a copy but neither snapped nor moved by half the stroke, so the
  // outline is centred on the given points.
  QPolygonF scaled(points);
  for (QPointF& point : scaled) {
    point /= FScale;
  }
  ApplyPen();
  FCanvas.drawPolygon(scaled);
}

void TFirePainter::FillPolygon(const QPolygonF& points) {
  QPolygonF scaled(points);
  for (QPointF& point : scaled) {
    point /= FScale;
  }
  SyncOpacity();
  FPenApplied = false;
  FCanvas.setPen(Qt::NoPen);
  FCanvas.setBrush(FFill);
  FCanvas.drawPolygon(scaled);
}

void TFirePainter::DrawPath(const QPainterPath& path) {
  ApplyPen();
  // Nothing is divided by FScale here: TFirePainterPath has already brought its points to logical
  // units.
  FCanvas.drawPath(path);
}

void TFirePainter::FillPath(const QPainterPath& path, const QBrush* brush) {
  SyncOpacity();
  FCanvas.fillPath(path, brush != nullptr ? *brush : FFill);
}

void TFirePainter::FillPathInRect(const QPainterPath& data, QRgb color, const QRect& clip) {
  // Saved on the canvas directly, because the pair is closed within this method and FSaved counts
  // only the caller's Saves. The pen is not touched, so FPenApplied stays true to the canvas.
  FCanvas.save();
  // Despite its name, clip is the box the path is fitted into; no clipping is set.
  const QRectF box(clip.x() / FScale, clip.y() / FScale, clip.width() / FScale, clip.height() / FScale);
  const QPainterPath fitted = FitPathTransform(data.boundingRect(), box).map(data);
  // The painter's own opacity is left out here; only the alpha of color counts.
  FCanvas.setOpacity(1);
  FCanvas.setRenderHint(QPainter::Antialiasing, true);
  FCanvas.fillPath(fitted, QColor::fromRgba(color));
  FCanvas.restore();
}

void TFirePainter::DrawText(const QRect& r, const QString& text, bool wordWrap, bool rightToLeft,
                            Qt::Alignment alignment, Qt::TextElideMode trimming) {
  const QRectF box = SnappedRect(r);
  SyncOpacity();
  FPenApplied = false;
  // QPainter draws text with the pen, so the fill is wrapped in one for the call.
  FCanvas.setPen(QPen(FFill, 0));
  FCanvas.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  QString shown = text;
  if (!wordWrap && trimming != Qt::ElideNone) {
    // Only text on a single line is elided. The metrics are taken for the canvas's device, so that
    // the measured width agrees with what is drawn.
    shown = QFontMetricsF(FCanvas.font(), FCanvas.device()).elidedText(text, trimming, box.width());
  }
  FCanvas.drawText(box, int(alignment) | (wordWrap ? Qt::TextWordWrap : 0), shown);
}

void TFirePainter::DrawBitmap(QPoint pos, const QImage& bitmap, const QRect& source, bool highSpeed) {
  // The target takes the source's size as device pixels, so one image pixel covers one device
  // pixel at every scale factor.
  DrawBitmap(QRect(pos, source.size()), bitmap, source, highSpeed);
}

void TFirePainter::DrawBitmap(const QRect& r, const QImage& bitmap, const QRect& source, bool highSpeed) {
  SyncOpacity();
  FCanvas.setRenderHint(QPainter::SmoothPixmapTransform, !highSpeed);
  FCanvas.drawImage(SnappedRect(r), bitmap, source);
}

void TFirePainter::DrawBitmap(QPoint pos, const QImage& bitmap, bool highSpeed) {
  DrawBitmap(pos, bitmap, bitmap.rect(), highSpeed);
}

void TFirePainter::DrawBitmap(const QRect& r, const QImage& bitmap, bool highSpeed) {
  DrawBitmap(r, bitmap, bitmap.rect(), highSpeed);
}

void TFirePainter::Translate(int offsetX, int offsetY) {
  if (offsetX != 0 || offsetY != 0) {
    // Offsets add up until Restore: 3 pixels at scale 1.5 move the canvas by 2 units. While a
    // transform is in force, FillRect and DrawLine leave their shortcuts and snap.
    FCanvas.translate(offsetX / FScale, offsetY / FScale);
  }
}

// Relative to device pixels: at FScale 2 a factor of 2 changes nothing. It multiplies the
// transform already in force.
void TFirePainter::SetScale(double scaleX, double scaleY) { FCanvas.scale(scaleX / FScale, scaleY / FScale); }

void TFirePainter::Rotate(double angle) { FCanvas.rotate(angle); }

void TFirePainter::Clear(QRgb color) {
  const QPaintDevice* device = FCanvas.device();
  if (device == nullptr) {
    return;
  }
  FCanvas.save();
  // Without the transform the rectangle covers the whole device; a clip in force still limits it.
  FCanvas.resetTransform();
  // Source mode replaces the pixels, alpha included, so a transparent colour really clears instead
  // of blending to no effect.
  FCanvas.setCompositionMode(QPainter::CompositionMode_Source);
  FCanvas.fillRect(QRectF(0, 0, device->width(), device->height()), QColor::fromRgba(color));
  FCanvas.restore();
}

void TFirePainter::ClearRect(const QRect& r, QRgb color) {
  FCanvas.save();
  FCanvas.setCompositionMode(QPainter::CompositionMode_Source);
  FCanvas.fillRect(SnappedRect(r), QColor::fromRgba(color));
  FCanvas.restore();
}

void TFirePainter::IntersectClipRect(const QRect& r) {
  // Each call can only narrow an existing clip; to get the wider one back, call Save before and
  // Restore after.
  FCanvas.setClipRect(SnappedRect(r), FCanvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TFirePainter::Save() {
  // This keeps the canvas's state only: FPen, FFill and FOpacity are not brought back by Restore.
  FCanvas.save();
  ++FSaved;
}

void TFirePainter::Restore() {
  // A Restore without a matching Save is ignored.
  if (FSaved > 0) {
    FCanvas.restore();
    --FSaved;
    // The canvas may now hold the pen it had at the Save.
    FPenApplied = false;
  }
}

QRectF TFirePainter::FromPixelRect(const QRect& r) const {
  return {r.x() / FScale, r.y() / FScale, r.width() / FScale, r.height() / FScale};
}

QPointF TFirePainter::FromPixelPoint(QPoint p) const { return QPointF(p) / FScale; }

QRect TFirePainter::ToPixelRect(const QRectF& r) const {
  // The edges are rounded, not the size, so rectangles that touch still touch in pixels: at scale
  // 1.25, 1 to 3 becomes pixels 1 to 3 and a neighbour from 3 starts at pixel 4. The -1 is for
  // QRect's inclusive corner.
  return QRect(QPoint(RoundToInt32(r.left() * FScale), RoundToInt32(r.top() * FScale)),
               QPoint(RoundToInt32(r.right() * FScale) - 1, RoundToInt32(r.bottom() * FScale) - 1));
}

QPoint TFirePainter::ToPixelPoint(QPointF p) const { return {RoundToInt32(p.x() * FScale), RoundToInt32(p.y() * FScale)}; }

QSize TFirePainter::BoundedText(const QString& text, bool wordWrap, const QFont* font) {
  const QRect box(0, 0, 10000, 10000);
  const QSize size = MeasureTextSize(&FCanvas, box, text, wordWrap, font);
  if (!wordWrap) {
    return size;
  }
  // A second pass narrows the box so that the wrapped block comes out roughly square.
  const int width = RoundToInt32(std::sqrt(double(size.width()) / size.height() + 1) * size.height());
  return MeasureTextSize(&FCanvas, QRect(0, 0, width, 10000), text, true, font);
}

QSize TFirePainter::BoundedText(const QRect& box, const QString& text, bool wordWrap, const QFont* font) {
  return MeasureTextSize(&FCanvas, box, text, wordWrap, font);
}

int TFirePainter::FontHeight(const QFont* font) {
  // The sample has a capital and a descender, so the height does not depend on the caller's text.
  return MeasureTextSize(&FCanvas, QRect(0, 0, 10000, 10000), QStringLiteral("Ag"), false, font).height();
}

// The snapping and half stroke are fixed when the point is added, so set the pen's thickness and
// the transform before building the path.
void TFirePainterPath::MoveTo(QPointF point) { FData.moveTo(FPainter.PathPoint(point)); }

void TFirePainterPath::LineTo(QPointF point) { FData.lineTo(FPainter.PathPoint(point)); }

void TFirePainterPath::ArcTo(double x, double y, double w, double h, double startAngle, double arcLength) {
  // The centre is snapped without the half stroke that MoveTo and LineTo add. A start of 0 and a
  // length of 90 runs from the right of the ellipse to its bottom, and Qt joins the current point
  // to the arc's start by a line.
  const QPointF centre = FPainter.Snapped(QPointF(x, y));
  const QPointF radii = FPainter.Snapped(QPointF(w, h));
  const QRectF box(centre.x() - radii.x(), centre.y() - radii.y(), 2 * radii.x(), 2 * radii.y());
  // Qt counts angles anticlockwise; the kit's arcs run clockwise on screen like its y axis.
  FData.arcTo(box, -startAngle, -arcLength);
}

void TFirePainterPath::AddRect(const QRect& rect) {
  MoveTo(rect.topLeft());
  // The far corners lie at x + width and y + height, not QRect's inclusive ones. With a one-pixel
  // pen at scale 1, a width of 10 from 0 puts the sides at 0.5 and 10.5, while DrawRect keeps its
  // stroke inside.
  LineTo(QPointF(rect.x() + rect.width(), rect.y()));
  LineTo(QPointF(rect.x() + rect.width(), rect.y() + rect.height()));
  LineTo(QPointF(rect.x(), rect.y() + rect.height()));
  LineTo(rect.topLeft());
  CloseSubpath();
}

void TFirePainterPath::AddRoundedRect(const QRect& rect, double radiusX, double radiusY) {
  if (radiusX <= 0 && radiusY <= 0) {
    AddRect(rect);
    return;
  }
  // The painter's pen is private, so half its width is found as the distance between PathPoint and
  // Snapped for the same point. The rectangle itself is only scaled, not snapped.
  const double half = FPainter.PathPoint(QPointF()).x() - FPainter.Snapped(QPointF()).x();
  FData.addRoundedRect(FPainter.FromPixelRect(rect).translated(half, half), radiusX / FPainter.ScaleFactor(),
                       radiusY / FPainter.ScaleFactor());
}
