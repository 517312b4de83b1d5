#include "ui/dialogs/SeamCarveLayerFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"
#include "ui/dialogs/Velmira.LengthRow.h"
#include "ui/dialogs/Velmira.SizeRows.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString SeamCarveLayerFormName = QStringLiteral("SeamCarveLayerForm");
} // namespace

TSeamCarveLayerForm::TSeamCarveLayerForm(const TDocumentSizeFormServices& services, int32_t layerIndex,
                                         int32_t width, int32_t height, int32_t dpi, int32_t bytesPerPixel,
                                         QWidget* parent)
    : QDialog(parent), _(services.Localization, SeamCarveLayerFormName),
      FModel(_, layerIndex, width, height, dpi, bytesPerPixel, PreferredLengthUnit(services.Preferences.get())) {
  setObjectName(SeamCarveLayerFormName);
  setWindowTitle(_("Content-Aware Scale"));
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  FRows = std::make_unique<TSizeRows>(*this, FModel, _, *this, *column, [this] {
    if (FUpdateCount == 0)
      Refresh();
  });
  QFormLayout* next = FRows->NewRows;
  ScaleEdit = new QDoubleSpinBox(GroupBox2);
  ScaleEdit->setObjectName(QStringLiteral("ScaleEdit"));
  ScaleEdit->setKeyboardTracking(false);
  ScaleEdit->setRange(TDocumentSizeModel::MinScale, TDocumentSizeModel::MaxScale);
  ScaleEdit->setDecimals(2);
  auto* scale = new QHBoxLayout;
  scale->addWidget(ScaleEdit, 1);
  scale->addWidget(new QLabel(QStringLiteral("%"), GroupBox2));
  next->addRow(_("Scale:"), scale);
  ConstrainBox = new QCheckBox(_("Constrain proportions"), GroupBox2);
  ConstrainBox->setObjectName(QStringLiteral("ConstrainBox"));
  next->addRow(QString(), ConstrainBox);

  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  const auto change = [this](auto&& what) {
    if (FUpdateCount > 0)
      return;
    what();
    Refresh();
  };
  connect(ScaleEdit, &QDoubleSpinBox::valueChanged, this,
          [this, change](double v) { change([&] { FModel.SetScale(v); }); });
  connect(ConstrainBox, &QCheckBox::toggled, this,
          [this, change](bool on) { change([&] { FModel.SetConstrained(on); }); });
  --FUpdateCount;
  Refresh();
}

void TSeamCarveLayerForm::Refresh() {
  ++FUpdateCount;
  FRows->Show();
  ScaleEdit->setValue(FModel.Scale());
  ScaleEdit->setEnabled(FModel.ScaleEnabled());
  ConstrainBox->setChecked(FModel.Constrained());
  --FUpdateCount;
}

void TSeamCarveLayerForm::done(int result) {
  if (result == Accepted) {
    FRows->InterpretText();
    ScaleEdit->interpretText();
    if (FModel.SameSize())
      result = Rejected;
  }
  QDialog::done(result);
}
