/*
 * Keeps a dial and a numeric box on one whole number. Typing in the box and turning the dial both
 * lead to SetValue, which clamps the number, writes it to both children and notifies the owner.
 */
#include "ui/controls/OVT.FMX.ArcDialEdit.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ArcDial.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QHBoxLayout>

#include <algorithm>

namespace {

constexpr int ValueLimit = 360;
// Enough for the sign and three digits of -360.
constexpr int EditMaxLength = 4;
constexpr int MinDialEditWidth = 8;

} // namespace

TOVTArcDialEdit::TOVTArcDialEdit(QWidget* parent)
    : TOVTStyled(parent), FEdit(new TOVTCustomTrackBarEditEdit(this)), FArcDial(new TOVTArcDial(this)) {
  resize(56, 22);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Panels may squeeze the control to nothing.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setSpacing(FSpacing);
  layout->addWidget(FArcDial, 1);
  layout->addWidget(FEdit);
  FEdit->setFixedWidth(FEditWidth);
  FEdit->setText(QString::number(FValue));
  FEdit->setMaxLength(EditMaxLength);
  FEdit->OnValueChanged = [this](int value) { SetValue(value); };
  FEdit->OnGetValue = [this] { return FValue; };
  // Set before OnChange is assigned, so the starting value is not reported back.
  FArcDial->SetValue(FValue);
  FArcDial->OnChange = [this](QWidget*) { SetValue(RoundToInt32(FArcDial->Value())); };
}

void TOVTArcDialEdit::SetValue(int value) {
  if (FUpdateCount > 0) {
    return;
  }
  // Blocks the children's change events while they are being written. Without it, -90 would reach
  // the dial as 270, and the dial's OnChange would replace -90 with 270. A SetValue call made from
  // an OnChange handler is ignored for the same reason.
  ++FUpdateCount;
  value = std::clamp(value, -ValueLimit, ValueLimit);
  if (value != FValue) {
    FValue = value;
    FArcDial->SetValue(value);
    FEdit->setText(QString::number(value));
    FireNotify(OnChange, this);
  }
  --FUpdateCount;
}

void TOVTArcDialEdit::SetEditWidth(int value) {
  value = std::max(value, MinDialEditWidth);
  if (value != FEditWidth) {
    FEditWidth = value;
    FEdit->setFixedWidth(value);
  }
}

void TOVTArcDialEdit::SetSpacing(int value) {
  if (value != FSpacing) {
    FSpacing = value;
    layout()->setSpacing(value);
  }
}
