/*
 * Shows the document's impasto lighting as whole numbers and a light position, and turns them back
 * into floats for the command. The constructor copies the lighting into FOpened before any control
 * exists; ShowLighting fills the controls from the document, at opening and after a reset. What
 * the user sets stays in the controls until GetParameter reads it. The three conversion functions
 * and GetParameter use inverse factors, which must be changed together.
 */
#include "ui/dialogs/ImpastoPropertiesFormUnit.h"

#include "commands/Velmira.Command.SetImpastoProperties.h"
#include "engine/base/ZTK.Rounding.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.LightSourceEdit.h"
#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString ImpastoPropertiesFormName = QStringLiteral("ImpastoPropertiesForm");

// The values go by position, so their order must follow the fields of TImpastoLighting; a new or
// moved field has to be matched here.
TImpastoLighting LightingOf(const TZTKImpasto& impasto) {
  return {impasto.GetLightPosition(0), impasto.GetLightPosition(1), impasto.Highlight(), impasto.Diffuse(),
          impasto.Specular(), impasto.Visible()};
}

QSpinBox* AddLightEdit(QFormLayout& rows, QWidget* parent, const char* name, const QString& caption, int maximum) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setRange(0, maximum);
  rows.addRow(caption, edit);
  return edit;
}

} // namespace

// A highlight of 5.0 gives 100, and the edit's maximum of 300 stands for 15.0.
int TImpastoPropertiesForm::AmountOf(float highlight) { return RoundToInt32(double(highlight) / 0.05); }
// A diffuse of 0.5 gives 100, and the maximum of 200 stands for 1.0; Shine has the same scale.
int TImpastoPropertiesForm::ExposureOf(float diffuse) { return RoundToInt32(double(diffuse) * 200.0); }
int TImpastoPropertiesForm::ShineOf(float specular) { return RoundToInt32(double(specular) * 200.0); }

// The dialog keeps a reference to data, which must therefore outlive it.
TImpastoPropertiesForm::TImpastoPropertiesForm(const TDocumentSizeFormServices& services, TDocumentData& data,
                                               QWidget* parent)
    : QDialog(parent), _(services.Localization, ImpastoPropertiesFormName), FData(data),
      FOpened(LightingOf(data.Data().Impasto())) {
  setObjectName(ImpastoPropertiesFormName);
  setWindowTitle(_("Impasto"));
  auto* column = new QVBoxLayout(this);
  auto* lighting = new QGroupBox(_("Surface Lighting"), this);
  auto* lightingRow = new QHBoxLayout(lighting);
  LightSourceEdit = new TOVTLightSourceEdit(lighting);
  LightSourceEdit->setObjectName(QStringLiteral("LightSourceEdit"));
  LightSourceEdit->setFixedSize(96, 96);
  lightingRow->addWidget(LightSourceEdit);
  auto* rows = new QFormLayout;
  AmountEdit = AddLightEdit(*rows, lighting, "AmountEdit", _("Amount:"), 300);
  ExposureEdit = AddLightEdit(*rows, lighting, "ExposureEdit", _("Exposure:"), 200);
  ShineEdit = AddLightEdit(*rows, lighting, "ShineEdit", _("Shine:"), 200);
  ResetBtn = new QPushButton(_("Reset"), lighting);
  ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
  rows->addRow(QString(), ResetBtn);
  lightingRow->addLayout(rows, 1);
  column->addWidget(lighting);
  EnableImpastoBox = new QCheckBox(_("Enable Impasto"), this);
  EnableImpastoBox->setObjectName(QStringLiteral("EnableImpastoBox"));
  column->addWidget(EnableImpastoBox);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  connect(ResetBtn, &QPushButton::clicked, this, [this] { Reset(); });
  ShowLighting();
}

void TImpastoPropertiesForm::ShowLighting() {
  // Read from the document, not from FOpened, so the controls show what it holds now.
  const TImpastoLighting now = LightingOf(FData.Data().Impasto());
  LightSourceEdit->SetValue(QPointF(now.LightX, now.LightY));
  AmountEdit->setValue(AmountOf(now.Highlight));
  ExposureEdit->setValue(ExposureOf(now.Diffuse));
  ShineEdit->setValue(ShineOf(now.Specular));
  EnableImpastoBox->setChecked(now.Visible);
  // With no impasto in the document the box still shows the stored flag but can't be changed.
  EnableImpastoBox->setEnabled(FData.Data().HasImpasto());
}

void TImpastoPropertiesForm::Reset() {
  // All six values are written in one change. The controls are then filled again from the
  // document, so whatever the user had set in them is dropped.
  FData.ChangeImpasto([this](TZTKImpasto& impasto) {
    impasto.SetLightPosition(0, FOpened.LightX);
    impasto.SetLightPosition(1, FOpened.LightY);
    impasto.SetHighlight(FOpened.Highlight);
    impasto.SetDiffuse(FOpened.Diffuse);
    impasto.SetSpecular(FOpened.Specular);
    impasto.SetVisible(FOpened.Visible);
  });
  ShowLighting();
}

TCommandParameterPtr TImpastoPropertiesForm::GetParameter() {
  // Takes over half-typed numbers before the values are read.
  for (QSpinBox* edit : {AmountEdit, ExposureEdit, ShineEdit})
    edit->interpretText();
  const QPointF light = LightSourceEdit->Value();
  // With 100 in each edit this sends 100 * 0.05 = 5.0 and twice 100 / 200.0 = 0.5. The divisor
  // must stay a floating-point number: a whole 200 would cut the fraction off.
  return std::make_shared<TSetImpastoPropertiesCommandParameter>(
      TFloatPoint{float(light.x()), float(light.y())}, float(AmountEdit->value() * 0.05),
      float(ExposureEdit->value() / 200.0), float(ShineEdit->value() / 200.0), EnableImpastoBox->isChecked());
}
