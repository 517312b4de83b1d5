#include "ui/docking/kit/FireGraphics.h"

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.Rounding.h"

#include <QCursor>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

using TRole = TFirePalette::TColorRole;

constexpr QRgb Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

// Per role: group 0, 1, 2.
constexpr std::array<std::array<uint32_t, 3>, TFirePalette::RoleCount> DefaultColors = {{
    {0x000000, 0x787878, 0x000000}, // WindowText
    {0xF0F0F0, 0xF0F0F0, 0xF0F0F0}, // Button
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // Light
    {0xE3E3E3, 0xF7F7F7, 0xE3E3E3}, // Midlight
    {0xA0A0A0, 0xA0A0A0, 0xE3E3E3}, // Dark
    {0xA0A0A0, 0xA0A0A0, 0xA0A0A0}, // Mid
    {0x000000, 0x787878, 0x000000}, // Text
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // BrightText
    {0x000000, 0x787878, 0x000000}, // ButtonText
    {0xFFFFFF, 0xF0F0F0, 0xFFFFFF}, // Base
    {0x0F0F0F, 0xF0F0F0, 0xF0F0F0}, // Window
    {0x696969, 0x000000, 0x696969}, // Shadow
    {0x3399FF, 0x3399FF, 0xF0F0F0}, // Highlight
    {0xFFFFFF, 0xFFFFFF, 0x000000}, // HighlightedText
    {0xF6F6F6, 0xF6F6F6, 0xF6F6F6}, // AlternateBase
    {0xFFFFDC, 0xFFFFDC, 0xFFFFDC}, // ToolTipBase
    {0x000000, 0x000000, 0x000000}, // ToolTipText
}};

TFireClock& Clock() {
  static TFireClock clock;
  return clock;
}

double SnapCoordinate(double v, double scale, QTransform::TransformationType type, double translation) {
  if (type == QTransform::TxNone) {
    return RoundToInt32(v * scale + 0.0001) / scale;
  }
  if (type == QTransform::TxTranslate) {
    return RoundToInt32((v + translation) * scale + 0.0001) / scale - translation;
  }
  return v;
}

} // namespace

TFirePalette TFirePalette::Create() {
  TFirePalette palette;
  for (int role = 0; role < RoleCount; ++role) {
    for (int group = 0; group < GroupCount; ++group) {
      palette.Data[group][role] = Opaque(DefaultColors[role][group]);
    }
  }
  return palette;
}

void TFirePalette::SetCurrentColorGroup(uint8_t group) {
  if (group < GroupCount) {
    Current = group;
  }
}

QRgb TFirePalette::GetColor(int group, TColorRole role) const {
  return group >= 0 && group < GroupCount ? Data[group][int(role)] : 0;
}

void TFirePalette::SetColor(int group, TColorRole role, QRgb color) {
  if (group >= 0 && group < GroupCount) {
    Data[group][int(role)] = color;
  }
}

void TFirePalette::SetColor(TColorRole role, QRgb color) {
  for (int group = 0; group < GroupCount; ++group) {
    Data[group][int(role)] = color;
  }
}

bool TFirePalette::Equals(const TFirePalette& other) const { return Current == other.Current && Data == other.Data; }

void TFireLine::Translate(int dx, int dy) {
  P1 += QPoint(dx, dy);
  P2 += QPoint(dx, dy);
}

TFireLineIntersectType TFireLine::Intersect(const TFireLine& line, QPoint& point) const {
  // Differences of pixel coordinates take 33 bits and their products 66: compute them exactly
  // in 128 bits, test the determinant for 0, and only then divide in double precision.
  using TWide = __int128;
  const TWide ax = TWide(P2.x()) - P1.x(), ay = TWide(P2.y()) - P1.y();
  const TWide bx = TWide(line.P1.x()) - line.P2.x(), by = TWide(line.P1.y()) - line.P2.y();
  const TWide cx = TWide(P1.x()) - line.P1.x(), cy = TWide(P1.y()) - line.P1.y();
  const TWide det = ay * bx - ax * by;
  if (det == 0) {
    return TFireLineIntersectType::NoIntersection;
  }
  const double t = double(by * cx - bx * cy) / double(det);
  point = P1 + QPoint(RoundToInt32(double(ax) * t), RoundToInt32(double(ay) * t));
  if (t < 0 || t > 1) {
    return TFireLineIntersectType::UnboundedIntersection;
  }
  const double u = double(ax * cy - ay * cx) / double(det);
  return u >= 0 && u <= 1 ? TFireLineIntersectType::BoundedIntersection : TFireLineIntersectType::UnboundedIntersection;
}

int ScaleInteger(int value, double scale) { return RoundToInt32(value * scale); }
int ScaleSingle(float value, double scale) { return RoundToInt32(double(value) * scale); }
float UnscaleInteger(int value, double scale) { return float(value / scale); }

QRect ScaleRectF(const QRectF& rect, double scale) {
  return QRect(QPoint(RoundToInt32(rect.left() * scale), RoundToInt32(rect.top() * scale)),
               QPoint(RoundToInt32(rect.right() * scale) - 1, RoundToInt32(rect.bottom() * scale) - 1));
}

QPoint ScalePointF(QPointF point, double scale) { return {RoundToInt32(point.x() * scale), RoundToInt32(point.y() * scale)}; }
QSize ScaleSizeF(QSizeF size, double scale) { return {RoundToInt32(size.width() * scale), RoundToInt32(size.height() * scale)}; }

QRectF UnscaleRect(const QRect& rect, double scale) {
  return QRectF(QPointF(rect.left() / scale, rect.top() / scale),
                QPointF((rect.right() + 1) / scale, (rect.bottom() + 1) / scale));
}

QPointF UnscalePoint(QPoint point, double scale) { return {point.x() / scale, point.y() / scale}; }
QSizeF UnscaleSize(QSize size, double scale) { return {size.width() / scale, size.height() / scale}; }

QRectF AdjustRectF(const QRectF& rect, double dLeft, double dTop, double dRight, double dBottom) {
  return rect.adjusted(dLeft, dTop, dRight, dBottom);
}

QRect AdjustRect(const QRect& rect, int dLeft, int dTop, int dRight, int dBottom) {
  return rect.adjusted(dLeft, dTop, dRight, dBottom);
}

QRect RectFromBounds(int left, int top, int width, int height) { return {left, top, width, height}; }

QRect AlignSizeInRect(Qt::Alignment alignment, QSize size, const QRect& bounds) {
  int x = bounds.left();
  if (alignment & Qt::AlignRight) {
    x = bounds.left() + bounds.width() - size.width();
  } else if (alignment & Qt::AlignHCenter) {
    x = bounds.left() + int(std::trunc(bounds.width() / 2.0 - size.width() / 2.0));
  }
  int y = bounds.top();
  if (alignment & Qt::AlignBottom) {
    y = bounds.top() + bounds.height() - size.height();
  } else if (alignment & Qt::AlignVCenter) {
    y = bounds.top() + int(std::trunc(bounds.height() / 2.0 - size.height() / 2.0));
  }
  return {QPoint(x, y), size};
}

QRect MirrorRect(bool keep, const QRect& bounds, const QRect& r) {
  if (keep) {
    return r;
  }
  // Right edges exclusive: left' = bounds.left + bounds.right − r.right.
  const int left = bounds.left() + (bounds.left() + bounds.width()) - (r.left() + r.width());
  return {left, r.top(), r.width(), r.height()};
}

void RefreshStyleLookups(QWidget* control) {
  if (control == nullptr) {
    return;
  }
  for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    RefreshStyleLookups(child);
    if (auto* styled = dynamic_cast<IOVTStyledControl*>(child)) {
      styled->ReapplyStyle();
    }
  }
}

QPointF SnapToPixel(const QTransform& matrix, double scale, QPointF point) {
  const QTransform::TransformationType type = matrix.type();
  return {SnapCoordinate(point.x(), scale, type, matrix.dx()), SnapCoordinate(point.y(), scale, type, matrix.dy())};
}

QRectF SnapToPixel(const QTransform& matrix, double scale, const QRectF& rect) {
  const QPointF topLeft = SnapToPixel(matrix, scale, rect.topLeft());
  return {topLeft, QSizeF(RoundToInt32(rect.width() * scale) / scale, RoundToInt32(rect.height() * scale) / scale)};
}

namespace {

double DeviceScale(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  return device != nullptr ? device->devicePixelRatioF() : 1.0;
}

} // namespace

QPointF SnapToPixel(const QPainter& painter, QPointF point) {
  return SnapToPixel(painter.worldTransform(), DeviceScale(painter), point);
}

QRectF SnapToPixel(const QPainter& painter, const QRectF& rect) {
  return SnapToPixel(painter.worldTransform(), DeviceScale(painter), rect);
}

QSize MeasureTextSize(QPainter* painter, const QRect& box, const QString& text, bool wordWrap, const QFont* font) {
  if (painter == nullptr || painter->device() == nullptr) {
    return {0, 0};
  }
  const double scale = painter->device()->devicePixelRatioF();
  const QFont previous = painter->font();
  if (font != nullptr) {
    painter->setFont(*font);
  }
  const QRectF bounds(0, 0, box.width() / scale, box.height() / scale);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
  const QRectF measured = QFontMetricsF(painter->font(), painter->device()).boundingRect(bounds, flags, text);
  painter->setFont(previous);
  return {RoundToInt32(measured.width() * scale) + 1, RoundToInt32(measured.height() * scale) + 1};
}

void SetFireClock(TFireClock clock) { Clock() = std::move(clock); }

QDateTime FireNow() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }

int64_t ElapsedMilliseconds(const QDateTime& a, const QDateTime& b) { return std::llabs(a.msecsTo(b)); }

QPointF GetMousePos() { return QCursor::pos(); }

void DeleteLater(QObject* object) {
  // Qt frees a twice-queued object once, on the next return to the event loop.
  if (object != nullptr) {
    object->deleteLater();
  }
}

QImage LoadResourceBitmap(const QString& name) {
  // The resources never change, so each is decoded once per process; every theme manager
  // loads them, and a copy shares the pixels until someone writes to it.
  static std::mutex lock;
  static QHash<QString, QImage> decoded;
  const std::lock_guard guard(lock);
  if (const auto found = decoded.constFind(name); found != decoded.cend()) {
    return *found;
  }
  QFile file(QStringLiteral(":/velmira/docking/") + name);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EVelmiraError(QStringLiteral("Resource %1 not found").arg(name));
  }
  QImage image = QImage::fromData(file.readAll());
  if (image.isNull()) {
    throw EVelmiraError(QStringLiteral("Resource %1 is not an image").arg(name));
  }
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  decoded.insert(name, image);
  return image;
}
