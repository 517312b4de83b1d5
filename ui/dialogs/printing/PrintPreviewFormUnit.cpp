#include "ui/dialogs/printing/PrintPreviewFormUnit.h"

#include "document/Core.DocumentData.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QCheckBox* NewPreviewBox(QWidget* parent, QLayout* layout, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  layout->addWidget(box);
  return box;
}

QPushButton* NewPreviewButton(QWidget* parent, QLayout* layout, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  layout->addWidget(button);
  return button;
}

} // namespace

TPrintPreviewForm::TPrintPreviewForm(TDocumentData& document, const TPrintPage& page,
                                     std::function<bool(TPrintPage&)> pageSetup, QWidget* parent)
    : QDialog(parent), FDocument(document), FPage(page), FPageSetup(std::move(pageSetup)) {
  setObjectName(QStringLiteral("PrintPreviewForm"));
  setWindowTitle(QStringLiteral("Print"));
  if (document.PrintSettings().Valid()) {
    FSettings.Assign(&document.PrintSettings());
  } else {
    FSettings.SetDefaults();
  }
  FSettings.SetOptions(PrintKnownOptions(FSettings.Options()));
  FSettings.SetScale(PrintClampedScale(FSettings.Scale()));
  FSettings.SetPosition(PrintClampedPosition(FSettings.Position()));
  FOriginalScale = FSettings.Scale();

  auto* root = new QHBoxLayout(this);
  FPicture = new QLabel(this);
  FPicture->setObjectName(QStringLiteral("PagePreview"));
  FPicture->setFixedSize(PagePreviewSide + 2, PagePreviewSide + 2);
  FPicture->setAlignment(Qt::AlignCenter);
  root->addWidget(FPicture);

  auto* options = new QVBoxLayout;
  root->addLayout(options);
  auto* position = new QGroupBox(QStringLiteral("Position"), this);
  auto* positionLayout = new QVBoxLayout(position);
  FCenterBox = NewPreviewBox(position, positionLayout, "CenterDocumentBox", QStringLiteral("Center document"));
  options->addWidget(position);
  auto* size = new QGroupBox(QStringLiteral("Scaled print size"), this);
  auto* sizeLayout = new QVBoxLayout(size);
  auto* scaleRow = new QHBoxLayout;
  auto* scaleLabel = new QLabel(QStringLiteral("Scale:"), size);
  FScaleEdit = new QSpinBox(size);
  FScaleEdit->setObjectName(QStringLiteral("ScaleEdit"));
  FScaleEdit->setRange(PrintScaleMin, PrintScaleMax);
  scaleLabel->setBuddy(FScaleEdit);
  scaleRow->addWidget(scaleLabel);
  scaleRow->addWidget(FScaleEdit);
  sizeLayout->addLayout(scaleRow);
  FScaleToPaperBox = NewPreviewBox(size, sizeLayout, "ScaleToPaperBox", QStringLiteral("Scale to fit media"));
  options->addWidget(size);
  auto* output = new QGroupBox(QStringLiteral("Output"), this);
  auto* outputLayout = new QVBoxLayout(output);
  FCaptionBox = NewPreviewBox(output, outputLayout, "CaptionBox", QStringLiteral("Labels"));
  FCutMarksBox = NewPreviewBox(output, outputLayout, "CutMarksBox", QStringLiteral("Corner crop marks"));
  FNegativeBox = NewPreviewBox(output, outputLayout, "NegativeBox", QStringLiteral("Negative"));
  options->addWidget(output);
  options->addStretch();

  auto* buttons = new QVBoxLayout;
  root->addLayout(buttons);
  FPrintButton = NewPreviewButton(this, buttons, "PrintBtn", QStringLiteral("Print"));
  FPrintButton->setDefault(true);
  QPushButton* cancel = NewPreviewButton(this, buttons, "CancelBtn", QStringLiteral("Cancel"));
  QPushButton* done = NewPreviewButton(this, buttons, "DoneBtn", QStringLiteral("Done"));
  QPushButton* setup = NewPreviewButton(this, buttons, "PageSetupBtn", QStringLiteral("Page setup..."));
  buttons->addStretch();

  connect(FPrintButton, &QPushButton::clicked, this, [this] {
    FResult = TPrintPreviewResult::Print;
    accept();
  });
  connect(done, &QPushButton::clicked, this, [this] {
    FResult = TPrintPreviewResult::Done;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(setup, &QPushButton::clicked, this, [this] {
    if (FPageSetup && FPageSetup(FPage)) Refresh();
  });
  connect(FCenterBox, &QCheckBox::toggled, this, [this](bool on) {
    if (FGuard) return;
    SetOption(TDocumentDataPrintSettingsOption::Center, on);
    Refresh();
  });
  connect(FScaleToPaperBox, &QCheckBox::toggled, this, [this](bool on) {
    if (FGuard) return;
    ApplyScaleToFit(on);
    ++FGuard;
    FCenterBox->setChecked(true);
    FScaleEdit->setValue(FSettings.Scale());
    --FGuard;
    SetOption(TDocumentDataPrintSettingsOption::Center, true);
    Refresh();
  });
  connect(FScaleEdit, &QSpinBox::valueChanged, this, [this](int value) {
    if (FGuard || !FSettings.Options().Contains(TDocumentDataPrintSettingsOption::Scale)) return;
    FSettings.SetScale(value);
    Refresh();
  });
  const auto option = [this](QCheckBox* box, TDocumentDataPrintSettingsOption which) {
    connect(box, &QCheckBox::toggled, this, [this, which](bool on) {
      if (FGuard) return;
      SetOption(which, on);
      Refresh();
    });
  };
  option(FCutMarksBox, TDocumentDataPrintSettingsOption::CutMarks);
  option(FCaptionBox, TDocumentDataPrintSettingsOption::Caption);
  option(FNegativeBox, TDocumentDataPrintSettingsOption::Negative);
  LoadControls();
  Refresh();
}

void TPrintPreviewForm::LoadControls() {
  ++FGuard;
  const TDocumentDataPrintSettingsOptions options = FSettings.Options();
  FCenterBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::Center));
  FScaleToPaperBox->setChecked(!options.Contains(TDocumentDataPrintSettingsOption::Scale));
  FCutMarksBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::CutMarks));
  FCaptionBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::Caption));
  FNegativeBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::Negative));
  FScaleEdit->setValue(FSettings.Scale());
  --FGuard;
  if (FScaleToPaperBox->isChecked()) ApplyScaleToFit(true);
}

void TPrintPreviewForm::SetOption(TDocumentDataPrintSettingsOption option, bool on) {
  TDocumentDataPrintSettingsOptions options = FSettings.Options();
  if (on) {
    options.Include(option);
  } else {
    options.Exclude(option);
  }
  FSettings.SetOptions(options);
}

void TPrintPreviewForm::ApplyScaleToFit(bool on) {
  if (on) {
    if (FSettings.Options().Contains(TDocumentDataPrintSettingsOption::Scale)) FOriginalScale = FSettings.Scale();
    SetOption(TDocumentDataPrintSettingsOption::FitToPaper, true);
    SetOption(TDocumentDataPrintSettingsOption::Scale, false);
  } else {
    SetOption(TDocumentDataPrintSettingsOption::FitToPaper, false);
    SetOption(TDocumentDataPrintSettingsOption::Scale, true);
    FSettings.SetScale(FOriginalScale);
  }
}

void TPrintPreviewForm::UpdateEnabled() {
  const bool free = !FScaleToPaperBox->isChecked();
  FScaleEdit->setEnabled(free);
  FCenterBox->setEnabled(free);
}

void TPrintPreviewForm::Refresh() {
  UpdateEnabled();
  FPictureImage = TPagePreview::Initialize(FDocument, FSettings, FPage);
  FPicture->setPixmap(FPictureImage.isNull() ? QPixmap() : QPixmap::fromImage(FPictureImage));
  // A page without area (a broken driver) cannot be printed on.
  FPrintButton->setEnabled(!FPictureImage.isNull());
}

TPrintPreviewResult TPrintPreviewForm::Execute() {
  FResult = TPrintPreviewResult::Cancel;
  exec();
  if (FResult != TPrintPreviewResult::Cancel) FDocument.PrintSettings().Assign(&FSettings);
  return FResult;
}
