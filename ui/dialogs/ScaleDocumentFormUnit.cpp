#include "ui/dialogs/ScaleDocumentFormUnit.h"

#include "ui/dialogs/Velmira.LengthRow.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString ScaleDocumentFormName = QStringLiteral("ScaleDocumentForm");

TBitmapScaleQuality PreferredQuality(const IPreferences* preferences) {
  if (!preferences)
    return TBitmapScaleQuality::Linear;
  const TVariantValue value = preferences->GetValue(TPreferencesEntry::ResampleQuality);
  const QString name = value.IsText() ? value.AsText() : QString();
  if (name.compare(QLatin1String("Linear"), Qt::CaseInsensitive) == 0)
    return TBitmapScaleQuality::Linear;
  if (name.compare(QLatin1String("Spline"), Qt::CaseInsensitive) == 0)
    return TBitmapScaleQuality::Spline;
  if (name.compare(QLatin1String("Lanczos"), Qt::CaseInsensitive) == 0)
    return TBitmapScaleQuality::Lanczos;
  return TBitmapScaleQuality::Nearest;
}

QHBoxLayout* WithUnit(QWidget* edit, const QString& unit, QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  row->addWidget(new QLabel(unit, parent));
  return row;
}

} // namespace

TScaleDocumentForm::TScaleDocumentForm(const TDocumentSizeFormServices& services, int32_t width, int32_t height,
                                       int32_t dpi, int32_t bytesPerPixel, QWidget* parent)
    : QDialog(parent), _(services.Localization, ScaleDocumentFormName),
      FModel(_, width, height, dpi, bytesPerPixel, PreferredLengthUnit(services.Preferences.get()),
             PreferredQuality(services.Preferences.get())) {
  setObjectName(ScaleDocumentFormName);
  setWindowTitle(_("Document Size"));
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* current = new QFormLayout(GroupBox1);
  WidthLabel = new QLabel(FModel.WidthLabel(), GroupBox1);
  HeightLabel = new QLabel(FModel.HeightLabel(), GroupBox1);
  DpiLabel = new QLabel(FModel.DpiLabel(), GroupBox1);
  current->addRow(_("Width:"), WidthLabel);
  current->addRow(_("Height:"), HeightLabel);
  current->addRow(_("Resolution:"), DpiLabel);
  column->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* next = new QFormLayout(GroupBox2);
  WidthRow = new TLengthRow(QStringLiteral("Width"), _, GroupBox2);
  HeightRow = new TLengthRow(QStringLiteral("Height"), _, GroupBox2);
  next->addRow(_("Width:"), WidthRow);
  next->addRow(_("Height:"), HeightRow);
  DpiEdit = new QDoubleSpinBox(GroupBox2);
  DpiEdit->setObjectName(QStringLiteral("DpiEdit"));
  DpiEdit->setKeyboardTracking(false);
  DpiEdit->setRange(LengthEditMinDpi, LengthEditMaxDpi);
  DpiEdit->setDecimals(0);
  next->addRow(_("Resolution:"), WithUnit(DpiEdit, _("pixels/inch"), GroupBox2));
  ScaleEdit = new QDoubleSpinBox(GroupBox2);
  ScaleEdit->setObjectName(QStringLiteral("ScaleEdit"));
  ScaleEdit->setKeyboardTracking(false);
  ScaleEdit->setRange(TDocumentSizeModel::MinScale, TDocumentSizeModel::MaxScale);
  ScaleEdit->setDecimals(2);
  next->addRow(_("Scale:"), WithUnit(ScaleEdit, QStringLiteral("%"), GroupBox2));
  ConstrainBox = new QCheckBox(_("Constrain proportions"), GroupBox2);
  ConstrainBox->setObjectName(QStringLiteral("ConstrainBox"));
  next->addRow(QString(), ConstrainBox);
  ResampleBox = new QCheckBox(_("Resample document:"), GroupBox2);
  ResampleBox->setObjectName(QStringLiteral("ResampleBox"));
  ResampleQualityBox = new QComboBox(GroupBox2);
  ResampleQualityBox->setObjectName(QStringLiteral("ResampleQualityBox"));
  ResampleQualityBox->addItems({_("Nearest neighbor"), _("Linear"), _("Linear smoother"), _("Linear sharper")});
  next->addRow(ResampleBox, ResampleQualityBox);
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
  connect(WidthRow, &TLengthRow::LengthEdited, this, [this, change](double v) { change([&] { FModel.SetNewWidthShown(v); }); });
  connect(HeightRow, &TLengthRow::LengthEdited, this, [this, change](double v) { change([&] { FModel.SetNewHeightShown(v); }); });
  for (TLengthRow* row : {WidthRow, HeightRow})
    connect(row, &TLengthRow::UnitChosen, this, [this, change](TMeasurementUnit u) { change([&] { FModel.SetUnit(u); }); });
  connect(DpiEdit, &QDoubleSpinBox::valueChanged, this, [this, change](double v) { change([&] { FModel.SetDpi(v); }); });
  connect(ScaleEdit, &QDoubleSpinBox::valueChanged, this, [this, change](double v) { change([&] { FModel.SetScale(v); }); });
  connect(ConstrainBox, &QCheckBox::toggled, this, [this, change](bool on) { change([&] { FModel.SetConstrained(on); }); });
  connect(ResampleBox, &QCheckBox::toggled, this, [this, change](bool on) { change([&] { FModel.SetResample(on); }); });
  connect(ResampleQualityBox, &QComboBox::currentIndexChanged, this,
          [this, change](int index) { change([&] { FModel.SetQualityIndex(index); }); });
  --FUpdateCount;
  Refresh();
}

void TScaleDocumentForm::Refresh() {
  ++FUpdateCount;
  WidthRow->Show(FModel.NewWidth(), FModel.Dpi(), FModel.Unit());
  HeightRow->Show(FModel.NewHeight(), FModel.Dpi(), FModel.Unit());
  DpiEdit->setValue(FModel.Dpi());
  ScaleEdit->setValue(FModel.Scale());
  ConstrainBox->setChecked(FModel.Constrained());
  ResampleBox->setChecked(FModel.Resample());
  ResampleQualityBox->setCurrentIndex(FModel.QualityIndex());
  for (QWidget* control : {static_cast<QWidget*>(WidthRow), static_cast<QWidget*>(HeightRow),
                           static_cast<QWidget*>(ConstrainBox), static_cast<QWidget*>(ResampleQualityBox)})
    control->setEnabled(FModel.SizeEnabled());
  ScaleEdit->setEnabled(FModel.ScaleEnabled());
  GroupBox1->setTitle(FModel.CurrentSizeText());
  GroupBox2->setTitle(FModel.NewSizeText());
  --FUpdateCount;
}

void TScaleDocumentForm::done(int result) {
  if (result == Accepted) {
    for (QDoubleSpinBox* edit : {WidthRow->Edit, HeightRow->Edit, DpiEdit, ScaleEdit})
      edit->interpretText();
    // Nothing changed: no command runs.
    if (!FModel.Changes())
      result = Rejected;
  }
  QDialog::done(result);
}
