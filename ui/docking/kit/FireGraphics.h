#pragma once
// The docking kit's small graphic vocabulary: theme colours by role, integer line segments,
// the styled-control base, pixel helpers, deferred deletion, the kit's clock and its images.

#include "engine/base/ZTK.EnumSet.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QFont;
class QPainter;
class QTransform;

// Theme colours by role in three colour groups: 0 normal, 1 disabled text, 2 inactive window.
struct TFirePalette {
  enum class TColorRole : uint8_t {
    WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base, Window, Shadow,
    Highlight, HighlightedText, AlternateBase, ToolTipBase, ToolTipText
  };
  static constexpr int GroupCount = 3;
  static constexpr int RoleCount = 17;

  std::array<std::array<QRgb, RoleCount>, GroupCount> Data{};
  uint8_t Current = 0;

  // The default colours, group 0 current.
  static TFirePalette Create();

  uint8_t GetCurrentColorGroup() const { return Current; }
  void SetCurrentColorGroup(uint8_t group);
  QRgb GetColor(int group, TColorRole role) const;
  QRgb GetColor(TColorRole role) const { return GetColor(Current, role); }
  void SetColor(int group, TColorRole role, QRgb color);
  // Sets the role in all three groups.
  void SetColor(TColorRole role, QRgb color);
  bool Equals(const TFirePalette& other) const;

  QRgb GetWindowText() const { return GetColor(TColorRole::WindowText); }
  QRgb GetButton() const { return GetColor(TColorRole::Button); }
  QRgb GetLight() const { return GetColor(TColorRole::Light); }
  QRgb GetMidlight() const { return GetColor(TColorRole::Midlight); }
  QRgb GetDark() const { return GetColor(TColorRole::Dark); }
  QRgb GetMid() const { return GetColor(TColorRole::Mid); }
  QRgb GetText() const { return GetColor(TColorRole::Text); }
  QRgb GetBrightText() const { return GetColor(TColorRole::BrightText); }
  QRgb GetButtonText() const { return GetColor(TColorRole::ButtonText); }
  QRgb GetBase() const { return GetColor(TColorRole::Base); }
  QRgb GetWindow() const { return GetColor(TColorRole::Window); }
  QRgb GetShadow() const { return GetColor(TColorRole::Shadow); }
  QRgb GetHighlight() const { return GetColor(TColorRole::Highlight); }
  QRgb GetHighlightedText() const { return GetColor(TColorRole::HighlightedText); }
  QRgb GetAlternateBase() const { return GetColor(TColorRole::AlternateBase); }
  QRgb GetToolTipBase() const { return GetColor(TColorRole::ToolTipBase); }
  QRgb GetToolTipText() const { return GetColor(TColorRole::ToolTipText); }
};

enum class TFireLineIntersectType : uint8_t { NoIntersection, BoundedIntersection, UnboundedIntersection };

// A segment between whole pixels.
struct TFireLine {
  QPoint P1;
  QPoint P2;

  static TFireLine Create(int x1, int y1, int x2, int y2) { return {QPoint(x1, y1), QPoint(x2, y2)}; }
  void Translate(int dx, int dy);
  // Where the two lines' carriers meet; point is written unless the lines are parallel or
  // degenerate. Bounded when the meeting lies on both segments.
  TFireLineIntersectType Intersect(const TFireLine& line, QPoint& point) const;
};

// The base of the kit's own drawn controls.
class TFireCustomStyledControl : public TOVTStyled<QWidget> {
public:
  explicit TFireCustomStyledControl(QWidget* parent = nullptr) : TOVTStyled<QWidget>(parent) {}
};

// Rounds value × scale to the nearest integer, halves to even.
int ScaleInteger(int value, double scale);
int ScaleSingle(float value, double scale);
float UnscaleInteger(int value, double scale);
QRect ScaleRectF(const QRectF& rect, double scale);
QPoint ScalePointF(QPointF point, double scale);
QSize ScaleSizeF(QSizeF size, double scale);
QRectF UnscaleRect(const QRect& rect, double scale);
QPointF UnscalePoint(QPoint point, double scale);
QSizeF UnscaleSize(QSize size, double scale);
QRectF AdjustRectF(const QRectF& rect, double dLeft, double dTop, double dRight, double dBottom);
QRect AdjustRect(const QRect& rect, int dLeft, int dTop, int dRight, int dBottom);
QRect RectFromBounds(int left, int top, int width, int height);
// A rectangle of size placed in bounds by the alignments (only their horizontal and vertical
// flags are read); a centred one starts at trunc(extent / 2 − size / 2).
QRect AlignSizeInRect(Qt::Alignment alignment, QSize size, const QRect& bounds);
// r mirrored horizontally inside bounds, or r itself when keep is true.
QRect MirrorRect(bool keep, const QRect& bounds, const QRect& r);
// Asks every styled control below control (children first) to apply its style again.
void RefreshStyleLookups(QWidget* control);

// The snapping of canvas coordinates to whole device pixels for a painter's transform.
QPointF SnapToPixel(const QPainter& painter, QPointF point);
QRectF SnapToPixel(const QPainter& painter, const QRectF& rect);
// The same for a transform and scale the caller already knows.
QPointF SnapToPixel(const QTransform& matrix, double scale, QPointF point);
QRectF SnapToPixel(const QTransform& matrix, double scale, const QRectF& rect);
// The pixel size of text laid out in a pixel box, plus one pixel each way; (0, 0) without a
// painter. The painter's font is left as it was.
QSize MeasureTextSize(QPainter* painter, const QRect& box, const QString& text, bool wordWrap, const QFont* font);

// The kit's wall clock; tests inject their own. An empty function restores the system clock.
using TFireClock = std::function<QDateTime()>;
void SetFireClock(TFireClock clock);
QDateTime FireNow();
// The absolute difference in milliseconds.
int64_t ElapsedMilliseconds(const QDateTime& a, const QDateTime& b);
// The pointer's screen position, logical units.
QPointF GetMousePos();

// Frees the object once control returns to the event loop; queuing it again frees it once.
void DeleteLater(QObject* object);

// A named image of the kit's resources; throws EVelmiraError naming it when there is none.
QImage LoadResourceBitmap(const QString& name);
