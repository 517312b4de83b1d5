/*
 * Builds a modal dialog whose controls start at a tolerance of 50 percent with both boxes ticked,
 * and turns their state into the parameter of the capture command. The constructor creates every
 * control, so GetParameter can be called at any time after it. GetParameter reads the controls as
 * they stand and does not look at how the dialog was closed.
 */
#include "ui/palettes/CaptureColorSetFormUnit.h"

#include "commands/Velmira.Command.CaptureColorSet.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCaptureColorSetForm::TCaptureColorSetForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("CaptureColorSetForm")) {
  setObjectName(_.FormName());
  setWindowTitle(_(QStringLiteral("Capture Color Set")));
  setMinimumSize(ClientWidth, ClientHeight);
  auto* column = new QVBoxLayout(this);
  auto* tolerance = new QHBoxLayout;
  tolerance->setSpacing(4);
  Label1 = new QLabel(_(QStringLiteral("Tolerance:")), this);
  ToleranceEdit = new TOVTTrackBarEdit(this);
  ToleranceEdit->setObjectName(QStringLiteral("ToleranceEdit"));
  // The limits go in before the value, so 50 already lies inside the range when it is set.
  ToleranceEdit->SetMinValue(0);
  ToleranceEdit->SetMaxValue(100);
  ToleranceEdit->SetValue(50);
  ToleranceEdit->SetEditWidth(30);
  ToleranceEdit->SetSpacing(2);
  ToleranceEdit->setFocusPolicy(Qt::NoFocus);
  Label2 = new QLabel(QStringLiteral("%"), this);
  tolerance->addWidget(Label1);
  tolerance->addWidget(ToleranceEdit, 1);
  tolerance->addWidget(Label2);
  column->addLayout(tolerance);
  AllLayersBox = new QCheckBox(_(QStringLiteral("Capture all layers")), this);
  AllLayersBox->setObjectName(QStringLiteral("AllLayersBox"));
  AllLayersBox->setChecked(true);
  ReplaceBox = new QCheckBox(_(QStringLiteral("Replace current color set")), this);
  ReplaceBox->setObjectName(QStringLiteral("ReplaceBox"));
  ReplaceBox->setChecked(true);
  column->addWidget(AllLayersBox);
  column->addWidget(ReplaceBox);
  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OKBtn");
  OKBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  // The focus starts on OK, so the defaults can be confirmed from the keyboard straight away.
  OKBtn->setFocus();
}

TCommandParameterPtr TCaptureColorSetForm::GetParameter() {
  // The limits of 0 and 100 set in the constructor fit into eight bits, so the cast loses nothing.
  return std::make_shared<TCaptureColorSetCommandParameter>(uint8_t(ToleranceEdit->Value()), AllLayersBox->isChecked(),
                                                            ReplaceBox->isChecked());
}
