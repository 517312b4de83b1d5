#include "ui/dialogs/DeskewDocumentFormUnit.h"

#include "commands/Velmira.Command.DeskewDocument.h"
#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString DeskewDocumentFormName = QStringLiteral("DeskewDocumentForm");
} // namespace

TDeskewDocumentForm::TDeskewDocumentForm(const TDocumentSizeFormServices& services, QWidget* parent)
    : QDialog(parent), _(services.Localization, DeskewDocumentFormName) {
  setObjectName(DeskewDocumentFormName);
  setWindowTitle(_("Deskew Document"));
  auto* column = new QVBoxLayout(this);
  auto* angleGroup = new QGroupBox(_("Angle"), this);
  auto* angleRows = new QFormLayout(angleGroup);
  MaxAngleEdit = new QSpinBox(angleGroup);
  MaxAngleEdit->setObjectName(QStringLiteral("MaxAngleEdit"));
  MaxAngleEdit->setRange(1, 90);
  MaxAngleEdit->setValue(20);
  auto* angle = new QHBoxLayout;
  angle->addWidget(MaxAngleEdit, 1);
  angle->addWidget(new QLabel(_("°"), angleGroup));
  angleRows->addRow(_("Maximum:"), angle);
  column->addWidget(angleGroup);

  auto* sensitivity = new QGroupBox(_("Sensitivity"), this);
  auto* sensitivityRows = new QFormLayout(sensitivity);
  AutoThresholdBox = new QCheckBox(_("Automatic threshold"), sensitivity);
  AutoThresholdBox->setObjectName(QStringLiteral("AutoThresholdBox"));
  AutoThresholdBox->setChecked(true);
  sensitivityRows->addRow(AutoThresholdBox);
  ThresholdLabel = new QLabel(_("Threshold:"), sensitivity);
  ThresholdEdit = new QSpinBox(sensitivity);
  ThresholdEdit->setObjectName(QStringLiteral("ThresholdEdit"));
  ThresholdEdit->setRange(0, 100);
  ThresholdEdit->setValue(50);
  ThresholdLabel->setBuddy(ThresholdEdit);
  sensitivityRows->addRow(ThresholdLabel, ThresholdEdit);
  column->addWidget(sensitivity);

  const auto follow = [this](bool automatic) {
    ThresholdLabel->setEnabled(!automatic);
    ThresholdEdit->setEnabled(!automatic);
  };
  connect(AutoThresholdBox, &QCheckBox::toggled, this, follow);
  follow(true);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
}

TCommandParameterPtr TDeskewDocumentForm::GetParameter() {
  MaxAngleEdit->interpretText();
  ThresholdEdit->interpretText();
  return std::make_shared<TDeskewDocumentCommandParameter>(TBitmapTransformQuality::Linear,
                                                           AutoThresholdBox->isChecked(), MaxAngleEdit->value(),
                                                           ThresholdEdit->value());
}
