/*
 * Joins a slider and a numeric box around one integer, FValue, which is the value both parts show.
 * Dragging, typing, stepping and scrubbing all end in SetValue, which clamps, stores, updates both
 * parts and then notifies. The box holds no number of its own: it asks for the current value and
 * proposes a new one through two callbacks, so another owner can use it as well. Range changes go
 * through ApplyRange, which fits the value to the new bounds.
 */
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.TrackBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {

constexpr int MinEditWidth = 8;

std::function<void()>& Beep() {
  static std::function<void()> beep = [] { QApplication::beep(); };
  return beep;
}

int ToInt(int64_t value) {
  // Values outside the int range stop at its ends instead of wrapping.
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A key that types something other than a digit. Keys without a character (arrows, Backspace,
// shortcuts whose text is a control character) are not.
bool TypesNonDigit(const QString& text) {
  for (const QChar c : text) {
    if (c.isPrint() && !(c >= u'0' && c <= u'9')) {
      return true;
    }
  }
  return false;
}

} // namespace

int TrackBarEditMaxLength(int64_t minValue, int64_t maxValue) {
  // For -200..400 the larger magnitude is 400, which has 3 digits, and the sign adds one: 4
  // characters.
  const int64_t magnitude = std::max(minValue < 0 ? -minValue : minValue, maxValue < 0 ? -maxValue : maxValue);
  int digits = 1;
  for (const int64_t step : {10, 100, 1000, 10000, 100000}) {
    digits += magnitude >= step ? 1 : 0;
  }
  return digits + (minValue < 0 || maxValue < 0 ? 1 : 0);
}

int TrackBarEditMinimumFor(int64_t requested, int maxValue) {
  // Keeps the range at least 1 wide: asking for a minimum of 150 under a maximum of 100 gives 99.
  return ToInt(requested >= maxValue ? int64_t{maxValue} - 1 : requested);
}

int TrackBarEditMaximumFor(int64_t requested, int minValue) {
  return ToInt(requested <= minValue ? int64_t{minValue} + 1 : requested);
}

void SetTrackBarEditBeep(std::function<void()> beep) { Beep() = std::move(beep); }

TOVTCustomTrackBarEditEdit::TOVTCustomTrackBarEditEdit(QWidget* parent) : TOVTStyled(parent) {
  connect(this, &QLineEdit::editingFinished, this, &TOVTCustomTrackBarEditEdit::EditTextChanged);
}

int TOVTCustomTrackBarEditEdit::CurrentValue() const { return OnGetValue ? OnGetValue() : 0; }

void TOVTCustomTrackBarEditEdit::Step(int delta) {
  if (isReadOnly()) {
    if (Beep()) {
      Beep()();
    }
    return;
  }
  if (OnValueChanged) {
    // The sum is formed in 64 bits, so a step up from the largest int stays there instead of
    // overflowing.
    OnValueChanged(ToInt(int64_t{CurrentValue()} + delta));
  }
}

void TOVTCustomTrackBarEditEdit::keyPressEvent(QKeyEvent* event) {
  if (TypesNonDigit(event->text())) {
    // Accepted without reaching QLineEdit, so the character is not inserted and the key does not
    // travel on to the parent.
    event->accept();
    return;
  }
  switch (event->key()) {
  case Qt::Key_PageUp: Step(10); break;
  case Qt::Key_PageDown: Step(-10); break;
  case Qt::Key_Up: Step(1); break;
  case Qt::Key_Down: Step(-1); break;
  default: break;
  }
  QLineEdit::keyPressEvent(event);
}

void TOVTCustomTrackBarEditEdit::wheelEvent(QWheelEvent* event) {
  // Accepted even when no step follows, so that a scrolling panel around the box does not move as
  // well.
  event->accept();
  const int delta = event->angleDelta().y();
  if (delta != 0) {
    // One step per event, however large the turn.
    Step(delta > 0 ? 1 : -1);
  }
}

void TOVTCustomTrackBarEditEdit::EditTextChanged() {
  const QString typed = text().trimmed();
  if (typed.isEmpty()) {
    // An empty box leaves the value alone and stays empty.
    return;
  }
  bool isNumber = false;
  // Text outside the int range fails to convert just as letters do, and the current value is put
  // back below.
  const int value = typed.toInt(&isNumber, 10);
  if (isNumber && OnValueChanged) {
    OnValueChanged(value);
  }
  // A number beyond the range, or one the value already had, still shows the value it gave.
  setText(QString::number(CurrentValue()));
}

TOVTTrackBarEdit::TOVTTrackBarEdit(QWidget* parent) : TOVTStyled(parent) {
  resize(100, 22);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Panels may squeeze the control to nothing.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setSpacing(FSpacing);
  FEdit = new TOVTCustomTrackBarEditEdit(this);
  FEdit->setFixedWidth(FEditWidth);
  FEdit->setText(QString::number(FValue));
  FEdit->OnValueChanged = [this](int value) { SetValue(value); };
  FEdit->OnGetValue = [this] { return FValue; };
  layout->addWidget(FEdit);
  ReplaceTrackBar(new TOVTTrackBar(this));
  FEdit->setMaxLength(TrackBarEditMaxLength(FMinValue, FMaxValue));
}

void TOVTTrackBarEdit::ReplaceTrackBar(TOVTTrackBar* track) {
  auto* layout = static_cast<QHBoxLayout*>(this->layout());
  // The pointer is null on the first call, from the constructor, and deleting null does nothing.
  delete FTrackBar;
  FTrackBar = track;
  track->setParent(this);
  track->setRange(FMinValue, FMaxValue);
  track->setValue(FValue);
  // Connected only after range and value are set, so that preparing the new slider does not reach
  // TrackBarChanged.
  connect(track, &QSlider::valueChanged, this, [this](int value) { TrackBarChanged(value); });
  // The stretch of 1 gives the slider all the width that the fixed-width box leaves.
  layout->insertWidget(0, track, 1);
}

void TOVTTrackBarEdit::TrackBarChanged(int value) { SetValue(value); }

void TOVTTrackBarEdit::SetValue(int value) {
  value = std::clamp(value, FMinValue, FMaxValue);
  if (value == FValue) {
    return;
  }
  // Stored before the slider moves: its valueChanged signal comes back through TrackBarChanged,
  // finds the value equal and stops. OnChange therefore fires once, after both parts show the new
  // number.
  FValue = value;
  FTrackBar->setValue(value);
  FEdit->setText(QString::number(value));
  FireNotify(OnChange, this);
}

void TOVTTrackBarEdit::ApplyRange() {
  FTrackBar->setRange(FMinValue, FMaxValue);
  // The value is fitted before the text length shrinks. With 100 on show and a new maximum of 50,
  // the box already reads 50 when its limit drops from 3 to 2, so no digit is cut off.
  SetValue(FValue);
  FEdit->setMaxLength(TrackBarEditMaxLength(FMinValue, FMaxValue));
}

void TOVTTrackBarEdit::SetMinValue(int value) {
  value = TrackBarEditMinimumFor(value, FMaxValue);
  if (value != FMinValue) {
    FMinValue = value;
    ApplyRange();
  }
}

void TOVTTrackBarEdit::SetMaxValue(int value) {
  value = TrackBarEditMaximumFor(value, FMinValue);
  if (value != FMaxValue) {
    FMaxValue = value;
    ApplyRange();
  }
}

void TOVTTrackBarEdit::SetEditWidth(int value) {
  value = std::max(value, MinEditWidth);
  if (value != FEditWidth) {
    FEditWidth = value;
    FEdit->setFixedWidth(value);
  }
}

void TOVTTrackBarEdit::SetSpacing(int value) {
  if (value != FSpacing) {
    FSpacing = value;
    layout()->setSpacing(value);
  }
}

void TOVTTrackBarEdit::SetScrubValue(double value) { SetValue(RoundToInt32(value)); }
