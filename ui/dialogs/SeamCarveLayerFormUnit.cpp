#include "ui/dialogs/SeamCarveLayerFormUnit.h"

#include "ui/dialogs/Velmira.LengthRow.h"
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
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* current = new QFormLayout(GroupBox1);
  WidthLabel = new QLabel(FModel.WidthLabel(), GroupBox1);
  HeightLabel = new QLabel(FModel.HeightLabel(), GroupBox1);
  current->addRow(_("Width:"), WidthLabel);
  current->addRow(_("Height:"), HeightLabel);
  column->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* next = new QFormLayout(GroupBox2);
  WidthRow = new TLengthRow(QStringLiteral("Width"), _, GroupBox2);
  HeightRow = new TLengthRow(QStringLiteral("Height"), _, GroupBox2);
  next->addRow(_("Width:"), WidthRow);
  next->addRow(_("Height:"), HeightRow);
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
  column->addWidget(GroupBox2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkBtn = new QPushButton(_("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(_("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  column->addLayout(buttons);

  const auto change = [this](auto&& what) {
    if (FUpdateCount > 0)
      return;
    what();
    Refresh();
  };
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(WidthRow, &TLengthRow::LengthEdited, this,
          [this, change](double v) { change([&] { FModel.SetNewWidthShown(v); }); });
  connect(HeightRow, &TLengthRow::LengthEdited, this,
          [this, change](double v) { change([&] { FModel.SetNewHeightShown(v); }); });
  for (TLengthRow* row : {WidthRow, HeightRow})
    connect(row, &TLengthRow::UnitChosen, this,
            [this, change](TMeasurementUnit u) { change([&] { FModel.SetUnit(u); }); });
  connect(ScaleEdit, &QDoubleSpinBox::valueChanged, this,
          [this, change](double v) { change([&] { FModel.SetScale(v); }); });
  connect(ConstrainBox, &QCheckBox::toggled, this,
          [this, change](bool on) { change([&] { FModel.SetConstrained(on); }); });
  --FUpdateCount;
  Refresh();
}

void TSeamCarveLayerForm::Refresh() {
  ++FUpdateCount;
  WidthRow->Show(FModel.NewWidth(), FModel.Dpi(), FModel.Unit());
  HeightRow->Show(FModel.NewHeight(), FModel.Dpi(), FModel.Unit());
  ScaleEdit->setValue(FModel.Scale());
  ScaleEdit->setEnabled(FModel.ScaleEnabled());
  ConstrainBox->setChecked(FModel.Constrained());
  GroupBox1->setTitle(FModel.CurrentSizeText());
  GroupBox2->setTitle(FModel.NewSizeText());
  --FUpdateCount;
}

void TSeamCarveLayerForm::done(int result) {
  if (result == Accepted) {
    for (QDoubleSpinBox* edit : {WidthRow->Edit, HeightRow->Edit, ScaleEdit})
      edit->interpretText();
    if (FModel.SameSize())
      result = Rejected;
  }
  QDialog::done(result);
}
