/*
 * Lays out two radio buttons for the control size with the dialog buttons, and translates between
 * the checked button and TCommandControlSize. The caller sets the current size before showing the
 * dialog and reads ControlSize() afterwards; nothing here stores or applies it.
 */
#include "ui/palettes/custom/CustomFrameOptionsFormUnit.h"

#include "ui/controls/OVT.FMX.GroupBox.h"
#include "ui/controls/OVT.FMX.RadioButton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TCustomFrameOptionsForm::TCustomFrameOptionsForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("CustomFrameOptionsForm")) {
  setObjectName(QStringLiteral("CustomFrameOptionsForm"));
  setWindowTitle(_(QStringLiteral("Custom Palette Options")));
  auto* column = new QVBoxLayout(this);
  auto* group = new TOVTGroupBox(_(QStringLiteral("Control size")), this);
  group->setObjectName(QStringLiteral("GroupBox"));
  auto* row = new QHBoxLayout(group);
  // The two sizes as the palette shows them: 26 and 36 pixels.
  DefaultBtn = new TOVTRadioButton(QStringLiteral("26 × 26"), group);
  DefaultBtn->setObjectName(QStringLiteral("DefaultBtn"));
  BigBtn = new TOVTRadioButton(QStringLiteral("36 × 36"), group);
  BigBtn->setObjectName(QStringLiteral("BigBtn"));
  row->addWidget(DefaultBtn);
  row->addWidget(BigBtn);
  column->addWidget(group);
  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OKBtn");
  OKBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  // Checks one button from the start, so the dialog never opens without a choice.
  SetControlSize(TCommandControlSize::Default);
  OKBtn->setFocus();
}

TCommandControlSize TCustomFrameOptionsForm::ControlSize() const {
  // Big needs a clear choice: if both buttons or neither were checked, the result would be
  // Default.
  return BigBtn->isChecked() && !DefaultBtn->isChecked() ? TCommandControlSize::Big : TCommandControlSize::Default;
}

// Only checks a button; clearing the other is left to Qt's exclusive handling of radio buttons
// with the same parent.
void TCustomFrameOptionsForm::SetControlSize(TCommandControlSize size) {
  (size == TCommandControlSize::Big ? BigBtn : DefaultBtn)->setChecked(true);
}
