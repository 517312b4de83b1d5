#pragma once
// Drawing in whole device pixels over QPainter: every rectangle, point and thickness is given in
// device pixels (logical units × the device's pixel ratio), snapped so that one-pixel lines and
// borders stay crisp at every display scale.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRgb>

#include <memory>

class QWidget;

class TFirePainter {
public:
  // Begins painting on device; the painter ends when it is freed.
  TFirePainter(QPaintDevice* device, double absoluteOpacity);
  // Paints on the control (inside its paint event).
  explicit TFirePainter(QWidget* control);
  TFirePainter(const TFirePainter&) = delete;
  TFirePainter& operator=(const TFirePainter&) = delete;
  ~TFirePainter();

  QPainter& PlatformCanvas() { return FCanvas; }
  // Ends painting on the bound device and begins on device (none when null); the pen keeps its
  // thickness in device pixels at the new device's scale.
  void SetPlatformCanvas(QPaintDevice* device);
  double Opacity() const { return FAbsoluteOpacity * FOpacity; }
  void SetOpacity(double opacity) { FOpacity = opacity; }
  QFont Font() const { return FCanvas.font(); }
  void SetFont(const QFont& font) { FCanvas.setFont(font); }
  // Device pixels per logical unit.
  double ScaleFactor() const { return FScale; }

  void SetPenColor(QRgb color);
  void SetFillColor(QRgb color);
  void SetTextColor(QRgb color);
  void SetPenThickness(double thickness);
  void SetPenDash(Qt::PenStyle dash);
  void SetPenBrush(const QBrush& brush);

  void DrawRect(const QRect& r, QRgb color);
  void DrawRect(const QRect& r);
  void DrawRoundedRect(const QRect& r, QRgb color, double radiusX, double radiusY);
  void FillRect(const QRect& r, QRgb color);
  void FillRect(const QRect& r, const QBrush& brush);
  void FillRoundedRect(const QRect& r, QRgb color, double radiusX, double radiusY);
  void DrawLine(QPoint p1, QPoint p2);
  void DrawPolygon(const QPolygonF& points);
  void FillPolygon(const QPolygonF& points);
  // Outlines or fills a path made for this painter (device pixels); a null brush fills with
  // the current fill.
  void DrawPath(const QPainterPath& path);
  void FillPath(const QPainterPath& path, const QBrush* brush);
  // Fits data (any units) into clip and fills it with color.
  void FillPathInRect(const QPainterPath& data, QRgb color, const QRect& clip);
  void DrawText(const QRect& r, const QString& text, bool wordWrap, bool rightToLeft, Qt::Alignment alignment,
                Qt::TextElideMode trimming);
  void DrawBitmap(QPoint pos, const QImage& bitmap, const QRect& source, bool highSpeed);
  void DrawBitmap(const QRect& r, const QImage& bitmap, const QRect& source, bool highSpeed);
  void DrawBitmap(QPoint pos, const QImage& bitmap, bool highSpeed);
  void DrawBitmap(const QRect& r, const QImage& bitmap, bool highSpeed);
  void Translate(int offsetX, int offsetY);
  void SetScale(double scaleX, double scaleY);
  void Rotate(double angle);
  void Clear(QRgb color);
  void ClearRect(const QRect& r, QRgb color);
  void IntersectClipRect(const QRect& r);
  void Save();
  void Restore();

  QRectF FromPixelRect(const QRect& r) const;
  QPointF FromPixelPoint(QPoint p) const;
  QRect ToPixelRect(const QRectF& r) const;
  QPoint ToPixelPoint(QPointF p) const;
  QSize BoundedText(const QString& text, bool wordWrap, const QFont* font);
  QSize BoundedText(const QRect& box, const QString& text, bool wordWrap, const QFont* font);
  int FontHeight(const QFont* font);

  // A pixel point of a path: snapped, then moved by half the stroke.
  QPointF PathPoint(QPointF pixel) const;
  QPointF Snapped(QPointF pixel) const;

private:
  QRectF SnappedRect(const QRect& r) const;
  void ApplyPen();
  void SyncOpacity();
  void SetSolidFill(QRgb color);
  // Notes a change of FPen: the canvas no longer holds it, and it may have stopped being a
  // plain one-pixel pen.
  void PenChanged();
  // Whether a line from p1 to p2 covers exactly the pixels of a one-pixel-wide rectangle.
  bool IsPixelRun(QPoint p1, QPoint p2) const;

  QPainter FCanvas;
  double FScale = 1;
  double FOpacity = 1;
  double FAbsoluteOpacity = 1;
  QPen FPen;
  QBrush FFill;
  int FSaved = 0;
  // Whether the canvas holds FPen with no brush, as the outlines need.
  bool FPenApplied = false;
  // Whether FPen is a solid, one-device-pixel pen of one colour.
  bool FPenPlain = false;
  // Whether the canvas is a raster one at scale 1.
  bool FRasterPixels = false;
};

// A path in device pixels, built for one painter.
class TFirePainterPath {
public:
  explicit TFirePainterPath(const TFirePainter& painter) : FPainter(painter) {}

  const QPainterPath& Data() const { return FData; }
  void Clear() { FData = QPainterPath(); }
  void CloseSubpath() { FData.closeSubpath(); }
  void MoveTo(QPointF point);
  void MoveTo(double x, double y) { MoveTo(QPointF(x, y)); }
  void LineTo(QPointF point);
  void LineTo(double x, double y) { LineTo(QPointF(x, y)); }
  // An arc about centre (x, y) with radii (w, h); angles in degrees.
  void ArcTo(double x, double y, double w, double h, double startAngle, double arcLength);
  void AddRect(const QRect& rect);
  void AddRoundedRect(const QRect& rect, double radiusX, double radiusY);

private:
  const TFirePainter& FPainter;
  QPainterPath FData;
};
