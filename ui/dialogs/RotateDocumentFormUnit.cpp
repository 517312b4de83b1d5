#include "ui/dialogs/RotateDocumentFormUnit.h"

#include "commands/Velmira.Command.FreeRotateDocument.h"
#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>

namespace {
const QString RotateDocumentFormName = QStringLiteral("RotateDocumentForm");
} // namespace

TRotateDocumentForm::TRotateDocumentForm(const TDocumentSizeFormServices& services, QWidget* parent)
    : QDialog(parent), _(services.Localization, RotateDocumentFormName) {
  setObjectName(RotateDocumentFormName);
  setWindowTitle(_("Rotate Canvas"));
  auto* column = new QVBoxLayout(this);
  auto* rows = new QFormLayout;
  AngleEdit = new QSpinBox(this);
  AngleEdit->setObjectName(QStringLiteral("AngleEdit"));
  AngleEdit->setRange(0, 360);
  AngleEdit->setValue(0);
  CWBtn = new QRadioButton(_("° CW"), this);
  CWBtn->setObjectName(QStringLiteral("CWBtn"));
  CCWBtn = new QRadioButton(_("° CCW"), this);
  CCWBtn->setObjectName(QStringLiteral("CCWBtn"));
  auto* direction = new QButtonGroup(this);
  direction->setObjectName(QStringLiteral("rotatedir"));
  direction->addButton(CWBtn);
  direction->addButton(CCWBtn);
  CWBtn->setChecked(true);
  auto* angle = new QHBoxLayout;
  angle->addWidget(AngleEdit, 1);
  angle->addWidget(CWBtn);
  angle->addWidget(CCWBtn);
  rows->addRow(_("Angle:"), angle);
  column->addLayout(rows);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
}

int16_t TRotateDocumentForm::Angle() const {
  const auto angle = static_cast<int16_t>(AngleEdit->value());
  return CCWBtn->isChecked() ? static_cast<int16_t>(-angle) : angle;
}

TCommandParameterPtr TRotateDocumentForm::GetParameter() {
  return std::make_shared<TFreeRotateDocumentCommandParameter>(Angle(), TBitmapTransformQuality::Linear);
}

void TRotateDocumentForm::done(int result) {
  if (result == Accepted) {
    AngleEdit->interpretText();
    // A whole turn or none leaves the canvas as it is.
    if (std::abs(Angle()) == 0 || std::abs(Angle()) == 360)
      result = Rejected;
  }
  QDialog::done(result);
}
