#include "ui/dialogs/ScaleDocumentFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"
#include "ui/dialogs/Velmira.LengthRow.h"
#include "ui/dialogs/Velmira.SizeRows.h"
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
  FRows = std::make_unique<TSizeRows>(*this, FModel, _, *this, *column, [this] {
    if (FUpdateCount == 0)
      Refresh();
  });
  DpiLabel = new QLabel(FModel.DpiLabel(), GroupBox1);
  FRows->CurrentRows->addRow(_("Resolution:"), DpiLabel);
  QFormLayout* next = FRows->NewRows;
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

  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  const auto change = [this](auto&& what) {
    if (FUpdateCount > 0)
      return;
    what();
    Refresh();
  };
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
  FRows->Show();
  DpiEdit->setValue(FModel.Dpi());
  ScaleEdit->setValue(FModel.Scale());
  ConstrainBox->setChecked(FModel.Constrained());
  ResampleBox->setChecked(FModel.Resample());
  ResampleQualityBox->setCurrentIndex(FModel.QualityIndex());
  for (QWidget* control : {static_cast<QWidget*>(WidthRow), static_cast<QWidget*>(HeightRow),
                           static_cast<QWidget*>(ConstrainBox), static_cast<QWidget*>(ResampleQualityBox)})
    control->setEnabled(FModel.SizeEnabled());
  ScaleEdit->setEnabled(FModel.ScaleEnabled());
  --FUpdateCount;
}

void TScaleDocumentForm::done(int result) {
  if (result == Accepted) {
    FRows->InterpretText();
    DpiEdit->interpretText();
    ScaleEdit->interpretText();
    // Nothing changed: no command runs.
    if (!FModel.Changes())
      result = Rejected;
  }
  QDialog::done(result);
}
