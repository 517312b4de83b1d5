/*
 * Turns a horizontal drag across a label into changes of a linked control's value. A press stores
 * the pointer's x and the control's value as an anchor, each move writes the anchor value plus the
 * distance travelled, and a release ends the drag. The control is reached either as a slider or
 * through the scrub interface, a choice checked once when the link is set. The on/off setting and
 * the cursor are shared by all labels.
 */
#include "ui/controls/OVT.FMX.Labl.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include "engine/base/ZTK.Rounding.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

struct TScrubSettings {
  bool Enabled = true;
  QCursor Cursor = QCursor(Qt::SizeHorCursor);
};

// Built on the first call rather than at program start, since a QCursor needs the application
// object to exist.
TScrubSettings& Settings() {
  static TScrubSettings settings;
  return settings;
}

constexpr double ShiftFactor = 10.0;

bool IsScrubbable(QWidget* control) {
  return qobject_cast<QAbstractSlider*>(control) != nullptr || dynamic_cast<IOVTScrubTarget*>(control) != nullptr;
}

double ReadValue(QWidget* control) {
  if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    return slider->value();
  }
  // The reference cast throws std::bad_cast for a control of neither kind; SetScrubControl keeps
  // those out.
  return dynamic_cast<IOVTScrubTarget&>(*control).ScrubValue();
}

void WriteValue(QWidget* control, double value) {
  if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    slider->setValue(RoundToInt32(value));
  } else {
    dynamic_cast<IOVTScrubTarget&>(*control).SetScrubValue(value);
  }
}

} // namespace

IOVTScrubTarget::~IOVTScrubTarget() = default;

void SetScrubEnabled(bool enabled) { Settings().Enabled = enabled; }
bool ScrubEnabled() { return Settings().Enabled; }
void SetScrubCursor(const QCursor& cursor) { Settings().Cursor = cursor; }
QCursor ScrubCursor() { return Settings().Cursor; }

TOVTLabel::TOVTLabel(QWidget* parent) : TOVTAutoWidth(parent) {}

TOVTLabel::TOVTLabel(const QString& text, QWidget* parent) : TOVTAutoWidth(text, parent) {}

void TOVTLabel::SetTransparent(bool value) {
  if (value != FTransparent) {
    FTransparent = value;
    update();
  }
}

void TOVTLabel::SetScrubControl(QWidget* control) {
  if (control != nullptr && !IsScrubbable(control)) {
    return;
  }
  FScrubControl = control;
  // A drag under way ends here because its anchor value belongs to the previous control.
  FScrubbing = false;
}

bool TOVTLabel::CanScrub() const { return !FScrubControl.isNull() && ScrubEnabled(); }

int TOVTLabel::CaptionWidth() const {
  const QMargins margins = contentsMargins();
  return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + margins.left() +
         margins.right() + 2 * margin();
}

void TOVTLabel::paintEvent(QPaintEvent* event) {
  if (!FTransparent) {
    GuardFrameworkCall(metaObject()->className(), [this] {
      // The temporary painter ends with this statement, before QLabel opens its own on the same
      // widget.
      QPainter(this).fillRect(rect(), QColor::fromRgba(ThemeColor(4)));
    });
  }
  QLabel::paintEvent(event);
}

void TOVTLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (CanScrub()) {
    setCursor(ScrubCursor());
  } else {
    unsetCursor();
  }
}

void TOVTLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !CanScrub()) {
    return;
  }
  FScrubData = QPointF(event->position().x(), ReadValue(FScrubControl));
  FScrubbing = true;
  if (FScrubControl->focusPolicy() != Qt::NoFocus && !FScrubControl->hasFocus()) {
    FScrubControl->setFocus(Qt::MouseFocusReason);
  }
}

void TOVTLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  if (!FScrubbing) {
    return;
  }
  if (FScrubControl.isNull()) { // the control went away during the drag
    FScrubbing = false;
    return;
  }
  const double factor = event->modifiers().testFlag(Qt::ShiftModifier) ? ShiftFactor : 1.0;
  // Measured from the anchor, not from the last move, so rounding in the control does not add up.
  // Pressed at x 40 with value 50, a move to x 52 writes 62, or 170 with Shift.
  WriteValue(FScrubControl, FScrubData.y() + (event->position().x() - FScrubData.x()) * factor);
}

void TOVTLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  FScrubbing = false;
}
