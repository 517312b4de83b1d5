/*
 * Keeps an angle as a position in FValueRange, draws it as a tick and lets the mouse drag it. New
 * angles are wrapped by SetValue and handed to the range, whose callbacks repaint the dial and
 * raise OnChange. A press saves the value and passes the Tracking setting to the range; the
 * release turns the range's tracking on again and compares with the saved value.
 */
#include "ui/controls/OVT.FMX.ArcDial.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr double AngleEpsilon = 0.0001;
constexpr double TickMargin = 2;
constexpr double TickDisc = 5;
constexpr int TextPointSize = 9;

} // namespace

double WrapDialAngle(double degrees) {
  const double turns = degrees / 360;
  // Rounding up instead of down makes whole turns end at 360 and not at 0. For 450 degrees, 1.25 -
  // 2 + 1 = 0.25 of a turn, which is 90.
  return (turns - std::ceil(turns) + 1) * 360;
}

std::optional<double> DialPointerAngle(QPointF centre, QPointF pointer) {
  const QPointF v = pointer - centre;
  const double length = std::hypot(v.x(), v.y());
  if (!(length > 0)) {
    return std::nullopt;
  }
  // The clamp keeps a rounding error from pushing the ratio past 1, where acos gives NaN. acos
  // only covers 0 to 180, so the next line takes the sign from the side of the centre; a pointer
  // straight below gives -90, which SetValue wraps to 270.
  const double angle = std::acos(std::clamp(v.x() / length, -1.0, 1.0)) * 180 / std::numbers::pi;
  return pointer.y() < centre.y() ? angle : -angle;
}

QString DialValueText(double degrees) { return QString::number(RoundToInt32(degrees)) + QChar(0x00B0); }

TOVTArcDial::TOVTArcDial(QWidget* parent) : TOVTStyled(parent) {
  resize(30, 30);
  // Compares positions in range units, not degrees, and leaves the answer for AfterChange.
  FValueRange.BeforeChange = [this](double pending) { FValueChanged = pending != FValueRange.Value(); };
  FValueRange.Changed = [this] {
    if (Value() != FOldValue) {
      FOldValue = Value();
      update();
    }
  };
  FValueRange.AfterChange = [this] {
    if (FValueChanged) {
      FireNotify(OnChange, this);
    }
  };
}

double TOVTArcDial::Value() const { return FValueRange.RelativeValue() * 360; }

void TOVTArcDial::SetValue(double degrees) {
  // Infinity and NaN are dropped, as wrapping them would yield NaN.
  if (std::isfinite(degrees)) {
    FValueRange.SetRelativeValue(WrapDialAngle(degrees) / 360);
  }
}

double TOVTArcDial::Frequency() const {
  const double span = FValueRange.Max() - FValueRange.Min();
  return span > 0 ? FValueRange.Frequency() * 360 / span : 0.0;
}

void TOVTArcDial::SetFrequency(double degrees) {
  // Converts degrees to range units: with a range of 0 to 1, 90 degrees become 0.25.
  FValueRange.SetFrequency(degrees / 360 * (FValueRange.Max() - FValueRange.Min()));
}

void TOVTArcDial::SetShowValue(bool value) {
  if (value != FShowValue) {
    FShowValue = value;
    update();
  }
}

void TOVTArcDial::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline = QColor::fromRgba(ThemeColor(25));
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bounds);
    // The tick points to 3 o'clock unturned; screen angles grow clockwise.
    painter.save();
    painter.translate(bounds.center());
    painter.rotate(-Value());
    // At the starting width of 30 the bounds are 29 wide and reach is 12.5, so the disc lies
    // between 7.5 and 12.5 from the centre.
    const double reach = bounds.width() / 2 - TickMargin;
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    painter.drawEllipse(QRectF(reach - TickDisc, -TickDisc / 2, TickDisc, TickDisc));
    painter.restore();
    if (FShowValue) {
      QFont font = painter.font();
      font.setPointSize(TextPointSize);
      painter.setFont(font);
      painter.setPen(QColor::fromRgba(ThemeColor(5)));
      painter.drawText(rect(), Qt::AlignCenter, DialValueText(Value()));
    }
  });
}

void TOVTArcDial::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  FPressing = true;
  FSaveValue = Value();
  FValueRange.SetTracking(FTracking);
}

void TOVTArcDial::mouseMoveEvent(QMouseEvent* event) {
  if (!FPressing || !(event->buttons() & Qt::LeftButton)) {
    return;
  }
  const std::optional<double> angle = DialPointerAngle(QPointF(width() / 2.0, height() / 2.0), event->position());
  if (angle && std::abs(*angle - Value()) > AngleEpsilon) {
    SetValue(*angle);
  }
}

void TOVTArcDial::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FPressing) {
    return;
  }
  FPressing = false;
  FValueRange.SetTracking(true);
  // A drag that comes back to its starting value adds no notification here.
  if (Value() != FSaveValue) {
    FireNotify(OnChange, this);
  }
}
