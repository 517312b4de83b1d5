/*
 * Keeps one number in step between a line edit and a drop-down slider. Typed text and slider moves
 * both go through SetValue, which limits the value, refreshes the edit and the slider, and emits
 * valueChanged only when the number differs. The slider counts whole steps from the minimum, so
 * its position stands for FMinimum + step * FFrequency. The pop-up and its slider exist only from
 * the first drop-down on, so SyncSlider and SetReadOnly check for null.
 */
#include "ui/controls/OVT.FMX.ComboTrackBar.h"

#include "engine/base/ZTK.Rounding.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FloatDigits = 2;
// Slider steps are integers; a range finer than this many steps is coarsened.
constexpr double MaxSliderSteps = 1e6;

} // namespace

QString TrimValueText(const QString& text, QChar decimalPoint) {
  // Whole numbers leave here; otherwise "100" would lose its zeros and become "1".
  if (!text.contains(decimalPoint)) {
    return text;
  }
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u'0') {
    --end;
  }
  if (end > 0 && text[end - 1] == decimalPoint) {
    --end;
  }
  return text.left(end);
}

TOVTComboTrackBar::TOVTComboTrackBar(QWidget* parent)
    : TOVTStyled(parent), FEdit(new QLineEdit(this)), FButton(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FEdit, 1);
  layout->addWidget(FButton);
  FButton->setArrowType(Qt::DownArrow);
  FButton->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(FEdit);
  FEdit->installEventFilter(this);
  connect(FButton, &QToolButton::clicked, this, [this] {
    FEdit->setFocus(Qt::MouseFocusReason);
    DropDown();
  });
  connect(FEdit, &QLineEdit::editingFinished, this, &TOVTComboTrackBar::ReadEditText);
  ShowValue();
}

void TOVTComboTrackBar::SetValue(double value) {
  if (!std::isfinite(value)) {
    return;
  }
  value = std::clamp(value, FMinimum, FMaximum);
  if (FValueType == TValueType::Integer) {
    value = RoundToInt32(value);
  }
  // An unchanged value leaves the edit's text alone, so callers that need it rewritten call
  // ShowValue themselves.
  if (value == FValue) {
    return;
  }
  FValue = value;
  ShowValue();
  SyncSlider();
  emit valueChanged(FValue);
}

void TOVTComboTrackBar::SetRange(double minimum, double maximum) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
    return;
  }
  // The bounds may come in either order: SetRange(10, 0) gives 0 to 10.
  FMinimum = std::min(minimum, maximum);
  FMaximum = std::max(minimum, maximum);
  const double before = FValue;
  FValue = std::clamp(FValue, FMinimum, FMaximum);
  ShowValue();
  SyncSlider();
  if (FValue != before) {
    emit valueChanged(FValue);
  }
}

void TOVTComboTrackBar::SetFrequency(double frequency) {
  // SyncSlider divides by the frequency, so zero and negative steps are ignored.
  if (std::isfinite(frequency) && frequency > 0) {
    FFrequency = frequency;
    SyncSlider();
  }
}

void TOVTComboTrackBar::SetValueType(TValueType type) {
  if (type != FValueType) {
    FValueType = type;
    // Going to Integer rounds the value here, 12.6 to 13, and announces it; ShowValue must still
    // follow, because 5 keeps its value but changes from "5.00" to "5".
    SetValue(FValue);
    ShowValue();
  }
}

void TOVTComboTrackBar::SetReadOnly(bool readOnly) {
  FReadOnly = readOnly;
  FEdit->setReadOnly(readOnly);
  if (FSlider != nullptr) {
    FSlider->setEnabled(!readOnly);
  }
}

QString TOVTComboTrackBar::Text() const { return FEdit->text(); }

bool TOVTComboTrackBar::IsDroppedDown() const { return FPopup != nullptr && FPopup->isVisible(); }

void TOVTComboTrackBar::CreatePopup() {
  FPopup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
  FSlider = new QSlider(Qt::Horizontal, FPopup);
  auto* layout = new QHBoxLayout(FPopup);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(FSlider);
  FPopup->installEventFilter(this);
  SyncSlider();
  // With minimum 10 and frequency 5, step 3 sets 25.
  connect(FSlider, &QSlider::valueChanged, this, [this](int step) { SetValue(FMinimum + step * FFrequency); });
}

void TOVTComboTrackBar::DropDown() {
  if (IsDroppedDown()) {
    FPopup->close();
    return;
  }
  if (FPopup == nullptr) {
    CreatePopup();
  }
  FSlider->setEnabled(!FReadOnly);
  FPopup->resize(ComboTrackBarDropDownWidth, ComboTrackBarDropDownHeight);
  QPoint at = mapToGlobal(QPoint(0, height()));
  if (const QScreen* screen = QGuiApplication::screenAt(at)) {
    const QRect area = screen->availableGeometry();
    // The inner max keeps the upper limit from falling below the lower one on a screen smaller
    // than the pop-up, which std::clamp does not allow. With an area from 0 to 1919, x 1850 moves
    // to 1789.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - ComboTrackBarDropDownWidth)));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - ComboTrackBarDropDownHeight)));
  }
  FPopup->move(at);
  FPopup->show();
}

void TOVTComboTrackBar::TrimValueText() {
  if (FValueType != TValueType::Float) {
    return;
  }
  const QString trimmed = ::TrimValueText(FEdit->text(), locale().decimalPoint().at(0));
  // Text such as ".00" trims to nothing; it is then left as it is.
  if (!trimmed.isEmpty() && trimmed != FEdit->text()) {
    FEdit->setText(trimmed);
  }
}

bool TOVTComboTrackBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FEdit && event->type() == QEvent::FocusOut) {
    GuardFrameworkCall(metaObject()->className(), [this] { TrimValueText(); });
  } else if (watched == FPopup && event->type() == QEvent::Show) {
    emit dropDownShown(FPopup);
  } else if (watched == FPopup && event->type() == QEvent::Hide) {
    emit dropDownHidden(FPopup);
  }
  return TOVTStyled::eventFilter(watched, event);
}

void TOVTComboTrackBar::ShowValue() {
  FEdit->setText(FValueType == TValueType::Integer ? locale().toString(static_cast<qlonglong>(FValue))
                                                   : locale().toString(FValue, 'f', FloatDigits));
}

void TOVTComboTrackBar::SyncSlider() {
  if (FSlider == nullptr) {
    return;
  }
  // Without the blocker the slider's own signal would come back through SetValue and replace the
  // exact value by the nearest step: 12.4 at frequency 1 would turn into 12.
  const QSignalBlocker blocker(FSlider);
  // A range of 5,000,000 at frequency 1 is coarsened to 5. The result is stored in FFrequency
  // because the slider's handler multiplies by it.
  FFrequency = std::max(FFrequency, (FMaximum - FMinimum) / MaxSliderSteps);
  // Only whole steps fit: 0 to 10 at frequency 3 gives positions 0 to 3, so the slider reaches 9
  // at most.
  FSlider->setRange(0, static_cast<int>(std::floor((FMaximum - FMinimum) / FFrequency)));
  FSlider->setValue(RoundToInt32((FValue - FMinimum) / FFrequency));
}

void TOVTComboTrackBar::ReadEditText() {
  bool ok = false;
  const double typed = locale().toDouble(FEdit->text(), &ok);
  if (ok) {
    SetValue(typed);
  }
  // Needed even after SetValue: typing 150 when the value is already at a maximum of 100 changes
  // nothing there, and unreadable text must give way to the current value.
  ShowValue();
  TrimValueText();
}
