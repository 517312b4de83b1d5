/*
 * Runs the print dialog on its own copy of the document's print settings. A change in a control
 * goes into FSettings first; then the centred position is worked out again where needed,
 * ShowPosition and ShowSize write the derived numbers back into the edits, and Refresh composes a
 * new picture. FGuard is above zero while code sets controls, so that handlers which change
 * settings do not answer to it. Execute copies the settings to the document unless the dialog was
 * cancelled.
 */
#include "ui/dialogs/printing/PrintPreviewFormUnit.h"

#include "document/Core.DocumentData.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.ScrubEdits.h"

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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
  // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus would
  // take Enter away from the Print button.
  button->setAutoDefault(false);
  layout->addWidget(button);
  return button;
}

// Wide enough for any clamped position in device pixels at the highest resolution a driver may
// name; the settings themselves keep Position within their millimetre range.
constexpr double PrintLengthEditLimit = double(1 << 28);

// Fills columns 0 and 1 of the row; NewUnitBox puts its box in column 2 of the same row.
QDoubleSpinBox* NewLengthEdit(QWidget* parent, QGridLayout* layout, int row, const char* name, const QString& text,
                              double minimum) {
  auto* label = new TOVTLabel(text, parent);
  auto* edit = new TPrintScrubDoubleSpinBox(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setRange(minimum, PrintLengthEditLimit);
  // Typing reports a value only when it is finished. Otherwise entering 120 would rescale the
  // image for 1 and for 12 on the way.
  edit->setKeyboardTracking(false);
  label->setBuddy(edit);
  label->SetScrubControl(edit);
  layout->addWidget(label, row, 0);
  layout->addWidget(edit, row, 1);
  return edit;
}

// The order of the items matters: PositionUnit and SizeUnit pass the selected index to
// IndexToMeasurementUnit.
QComboBox* NewUnitBox(QWidget* parent, QGridLayout* layout, int row, const char* name, const TFormTexts& texts) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  for (const TMeasurementUnit unit : {TMeasurementUnit::Pixel, TMeasurementUnit::Inch, TMeasurementUnit::Centimeter,
                                      TMeasurementUnit::Millimeter})
    box->addItem(texts(MeasurementUnitName(unit)));
  layout->addWidget(box, row, 2);
  return box;
}

// An edit shows whole numbers for pixels and four decimals for lengths.
void SetLengthValue(QDoubleSpinBox* edit, TMeasurementUnit unit, double value) {
  // Decimals come first because the edit rounds a value to the decimals it has: 1.9685 set while
  // it still shows whole numbers would be kept as 2. Both calls can emit valueChanged, so callers
  // hold FGuard.
  edit->setDecimals(MeasurementUnitDecimals(unit) == 0 ? 0 : 4);
  edit->setValue(value);
}

} // namespace

// The page is copied, so changes from page setup stay within the dialog. Width and height are
// raised to at least 1 because SizeEdited divides by them.
TPrintPreviewForm::TPrintPreviewForm(TDocumentData& document, const TPrintPage& page,
                                     std::function<bool(TPrintPage&)> pageSetup, QWidget* parent,
                                     std::shared_ptr<IColorDialog> colorDialog,
                                     std::shared_ptr<ILocalization> localization)
    : QDialog(parent), FDocument(document), FPage(page), FPageSetup(std::move(pageSetup)),
      FColorDialog(std::move(colorDialog)), _(std::move(localization), QStringLiteral("PrintPreviewForm")),
      FDocumentWidth(std::max(document.Width(), 1)),
      FDocumentHeight(std::max(document.Height(), 1)), FDocumentDpi(PrintEffectiveSourceDpi(document.Dpi())) {
  setObjectName(QStringLiteral("PrintPreviewForm"));
  setWindowTitle(_("Print"));
  setFixedSize(PrintPreviewClientWidth, PrintPreviewClientHeight);
  if (document.PrintSettings().Valid()) {
    FSettings.Assign(&document.PrintSettings());
  } else {
    FSettings.SetDefaults();
  }
  // Stored settings can hold unknown options or values out of range, so all three are brought
  // within limits before any layout uses them.
  FSettings.SetOptions(PrintKnownOptions(FSettings.Options()));
  FSettings.SetScale(PrintClampedScale(FSettings.Scale()));
  FSettings.SetPosition(PrintClampedPosition(FSettings.Position()));
  // The scale that returns when "Scale to fit media" is unticked.
  FOriginalScale = FSettings.Scale();
  // The document is rendered only here; each later Refresh reuses this picture.
  FDocumentPicture = TPagePreview::DocumentPicture(document);
  FDocumentName = QFileInfo(document.FileName()).fileName();

  auto* root = new QHBoxLayout(this);
  auto* previewColumn = new QVBoxLayout;
  root->addLayout(previewColumn);
  FPreview = new TOVTPreviewPanel(this);
  FPreview->setObjectName(QStringLiteral("Preview"));
  FPreview->setFixedSize(PagePreviewSide + 2, PagePreviewSide + 2);
  FPreview->SetAutoFit(true);
  // The panel keeps no reference to an image but asks through these callbacks, so it sees whatever
  // picture Refresh stored last.
  FPreview->OnGetSourceSize = [this] { return FPictureImage.size(); };
  FPreview->OnGetSourceClip = [this] { return QRect(QPoint(0, 0), FPictureImage.size()); };
  FPreview->OnGetSourceRow = [this](int y, std::span<TOVTPreviewPanelPixel> row) {
    if (y < 0 || y >= FPictureImage.height()) return;
    // The cast needs TOVTPreviewPanelPixel to have the memory layout of a Format_RGB32 pixel, the
    // format Compose creates.
    const auto* line = reinterpret_cast<const TOVTPreviewPanelPixel*>(FPictureImage.constScanLine(y));
    // Limited by the shorter of the two, so neither the image line nor the panel's row is overrun.
    std::copy_n(line, std::min<size_t>(row.size(), size_t(FPictureImage.width())), row.begin());
  };
  previewColumn->addWidget(FPreview);
  FMoreOptionsBox = NewPreviewBox(this, previewColumn, "MoreOptionsBox", _("Show more options"));
  previewColumn->addStretch();

  auto* options = new QVBoxLayout;
  root->addLayout(options, 1);
  auto* position = new QGroupBox(_("Position"), this);
  position->setObjectName(QStringLiteral("GroupBox1"));
  auto* positionLayout = new QGridLayout(position);
  FCenterBox = new QCheckBox(_("Center document"), position);
  FCenterBox->setObjectName(QStringLiteral("CenterDocumentBox"));
  positionLayout->addWidget(FCenterBox, 0, 0, 1, 3);
  // The negative minimum lets the image start above or left of the page.
  FTopEdit = NewLengthEdit(position, positionLayout, 1, "TopEdit", _("Top:"), -PrintLengthEditLimit);
  FTopUnitBox = NewUnitBox(position, positionLayout, 1, "TopUnitBox", _);
  FLeftEdit = NewLengthEdit(position, positionLayout, 2, "LeftEdit", _("Left:"), -PrintLengthEditLimit);
  FLeftUnitBox = NewUnitBox(position, positionLayout, 2, "LeftUnitBox", _);
  options->addWidget(position);
  auto* size = new QGroupBox(_("Scaled print size"), this);
  size->setObjectName(QStringLiteral("GroupBox2"));
  auto* sizeLayout = new QGridLayout(size);
  auto* scaleLabel = new TOVTLabel(_("Scale:"), size);
  FScaleEdit = new TPrintScrubSpinBox(size);
  FScaleEdit->setObjectName(QStringLiteral("ScaleEdit"));
  FScaleEdit->setRange(PrintScaleMin, PrintScaleMax);
  scaleLabel->setBuddy(FScaleEdit);
  scaleLabel->SetScrubControl(FScaleEdit);
  sizeLayout->addWidget(scaleLabel, 0, 0);
  sizeLayout->addWidget(FScaleEdit, 0, 1);
  FHeightEdit = NewLengthEdit(size, sizeLayout, 1, "HeightEdit", _("Height:"), 1);
  FHeightUnitBox = NewUnitBox(size, sizeLayout, 1, "HeightUnitBox", _);
  FWidthEdit = NewLengthEdit(size, sizeLayout, 2, "WidthEdit", _("Width:"), 1);
  FWidthUnitBox = NewUnitBox(size, sizeLayout, 2, "WidthUnitBox", _);
  FScaleToPaperBox = new QCheckBox(_("Scale to fit media"), size);
  FScaleToPaperBox->setObjectName(QStringLiteral("ScaleToPaperBox"));
  sizeLayout->addWidget(FScaleToPaperBox, 3, 0, 1, 3);
  options->addWidget(size);
  FOutputGroup = new QGroupBox(_("Output"), this);
  FOutputGroup->setObjectName(QStringLiteral("GroupBox3"));
  auto* outputLayout = new QVBoxLayout(FOutputGroup);
  FBackgroundButton = NewPreviewButton(FOutputGroup, outputLayout, "BackgroundBtn", _("Background..."));
  FBackgroundButton->setEnabled(FColorDialog != nullptr);
  FCaptionBox = NewPreviewBox(FOutputGroup, outputLayout, "CaptionBox", _("Labels"));
  FCutMarksBox = NewPreviewBox(FOutputGroup, outputLayout, "CutMarksBox", _("Corner crop marks"));
  FNegativeBox = NewPreviewBox(FOutputGroup, outputLayout, "NegativeBox", _("Negative"));
  // Matches the unticked "Show more options" box and the smaller height set at the start.
  FOutputGroup->setVisible(false);
  options->addWidget(FOutputGroup);
  options->addStretch();

  auto* buttons = new QVBoxLayout;
  root->addLayout(buttons);
  FPrintButton = NewPreviewButton(this, buttons, "PrintBtn", _("Print"));
  FPrintButton->setDefault(true);
  QPushButton* cancel = NewPreviewButton(this, buttons, "CancelBtn", _("Cancel"));
  QPushButton* done = NewPreviewButton(this, buttons, "DoneBtn", _("Done"));
  QPushButton* setup = NewPreviewButton(this, buttons, "PageSetupBtn", _("Page setup..."));
  setup->setEnabled(FPageSetup != nullptr);
  buttons->addStretch();
  FPrintButton->setFocus();

  // Print and Done both accept the dialog, so FResult is what tells them apart; it has to be set
  // before accept ends exec.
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
    // Page setup edits FPage in place. When it returns false nothing is worked out again.
    if (!FPageSetup || !FPageSetup(FPage)) return;
    // The order follows the dependencies: the fitted scale comes from the new page, the centred
    // position from that scale, and the edits and the picture from both.
    if (FScaleToPaperBox->isChecked()) ApplyScaleToFit(true);
    ApplyCenter();
    ShowPosition();
    ShowSize();
    Refresh();
  });
  connect(FMoreOptionsBox, &QCheckBox::toggled, this, [this](bool on) {
    FOutputGroup->setVisible(on);
    // The dialog has a fixed size, so its height must be changed by hand to make room for the
    // group.
    setFixedSize(PrintPreviewClientWidth, on ? PrintPreviewMoreOptionsHeight : PrintPreviewClientHeight);
  });
  connect(FBackgroundButton, &QPushButton::clicked, this, [this] { ChooseBackground(); });
  connect(FCenterBox, &QCheckBox::toggled, this, [this](bool on) {
    // Code that ticks the box under FGuard does the rest of the work itself.
    if (FGuard) return;
    SetOption(TDocumentDataPrintSettingsOption::Center, on);
    ApplyCenter();
    ShowPosition();
    Refresh();
  });
  connect(FScaleToPaperBox, &QCheckBox::toggled, this, [this](bool on) {
    if (FGuard) return;
    ApplyScaleToFit(on);
    // Switching the fit on or off always centres the image. The guard keeps the centre box's own
    // handler from running the same update a second time, which is why the option is set by hand
    // below.
    ++FGuard;
    FCenterBox->setChecked(true);
    --FGuard;
    SetOption(TDocumentDataPrintSettingsOption::Center, true);
    ApplyCenter();
    ShowPosition();
    ShowSize();
    Refresh();
  });
  connect(FScaleEdit, &QSpinBox::valueChanged, this, [this](int value) {
    // Without the Scale option the scale is derived from the page, so a change of the edit must
    // not replace it.
    if (FGuard || !FSettings.Options().Contains(TDocumentDataPrintSettingsOption::Scale)) return;
    FSettings.SetScale(PrintClampedScale(value));
    ApplyCenter();
    ShowPosition();
    // Brings width and height in line with the new scale; under its guard they do not report back
    // as edits.
    ShowSize();
    Refresh();
  });
  connect(FWidthEdit, &QDoubleSpinBox::valueChanged, this, [this] { SizeEdited(FWidthEdit, FDocumentWidth); });
  connect(FHeightEdit, &QDoubleSpinBox::valueChanged, this, [this] { SizeEdited(FHeightEdit, FDocumentHeight); });
  connect(FLeftEdit, &QDoubleSpinBox::valueChanged, this, [this] { PositionEdited(); });
  connect(FTopEdit, &QDoubleSpinBox::valueChanged, this, [this] { PositionEdited(); });
  // Two boxes that share one unit. The guard stops the partner from answering with the same
  // change. The numbers are worked out again from FSettings and not from the text shown, so
  // switching units leaves the settings alone, and no new picture is needed.
  const auto pairUnits = [this](QComboBox* box, QComboBox* partner, bool positionUnits) {
    connect(box, &QComboBox::currentIndexChanged, this, [this, partner, positionUnits](int index) {
      if (FGuard) return;
      ++FGuard;
      partner->setCurrentIndex(index);
      --FGuard;
      if (positionUnits) {
        ShowPosition();
      } else {
        ShowSize();
      }
    });
  };
  pairUnits(FLeftUnitBox, FTopUnitBox, true);
  pairUnits(FTopUnitBox, FLeftUnitBox, true);
  pairUnits(FWidthUnitBox, FHeightUnitBox, false);
  pairUnits(FHeightUnitBox, FWidthUnitBox, false);
  // For options that leave scale and position as they are, so storing the option and redrawing is
  // enough.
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
  // The handlers are already connected here, which is why LoadControls sets the boxes under
  // FGuard.
  LoadControls();
  Refresh();
}

void TPrintPreviewForm::LoadControls() {
  ++FGuard;
  const TDocumentDataPrintSettingsOptions options = FSettings.Options();
  FCenterBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::Center));
  // The box is the reverse of the Scale option: ticked means that the stored scale is not used.
  FScaleToPaperBox->setChecked(!options.Contains(TDocumentDataPrintSettingsOption::Scale));
  FCutMarksBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::CutMarks));
  FCaptionBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::Caption));
  FNegativeBox->setChecked(options.Contains(TDocumentDataPrintSettingsOption::Negative));
  --FGuard;
  // The handlers were held back above, so their work is done here. Unlike a click on the fit box,
  // loading leaves the centre choice as stored.
  if (FScaleToPaperBox->isChecked()) ApplyScaleToFit(true);
  ApplyCenter();
  ShowPosition();
  ShowSize();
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
    // Saved only when leaving the free scale. After page setup this runs again with the fit
    // already on, and the fitted scale would overwrite the user's: with 80 set and a fit of 143,
    // FOriginalScale must stay 80.
    if (FSettings.Options().Contains(TDocumentDataPrintSettingsOption::Scale)) FOriginalScale = FSettings.Scale();
    SetOption(TDocumentDataPrintSettingsOption::FitToPaper, true);
    SetOption(TDocumentDataPrintSettingsOption::Scale, false);
    // The scale the fitted image prints at, from the same fit rule the printer uses.
    const TPrintLayout layout = Layout();
    const TPrintSource unscaledSource{FDocumentWidth, FDocumentHeight, FDocumentDpi};
    // A second layout of the same document on the same page, with no options set, gives the width
    // that the percentage is measured against.
    TDocumentDataPrintSettings unscaled;
    unscaled.SetDefaults();
    unscaled.SetOptions({});
    const int32_t unscaledWidth = TPrintLayout(FPage, unscaledSource, unscaled).ImageRect().Width();
    // A fitted width of 1500 against 1000 gives 150. The cap at 1e6 keeps the conversion to
    // int32_t defined, and PrintClampedScale then applies the real range. If the page cannot
    // print, the scale stays unchanged.
    if (layout.CanPrint() && unscaledWidth > 0)
      FSettings.SetScale(PrintClampedScale(
          int32_t(std::min(std::trunc(double(layout.ImageRect().Width()) * 100.0 / unscaledWidth), 1e6))));
  } else {
    // The reverse of the branch above, ending with the scale saved before the fit.
    SetOption(TDocumentDataPrintSettingsOption::FitToPaper, false);
    SetOption(TDocumentDataPrintSettingsOption::Scale, true);
    FSettings.SetScale(FOriginalScale);
  }
}

TPrintLayout TPrintPreviewForm::Layout() const {
  // Built anew on each call from the current page and settings, so options must be set before
  // asking for it.
  return TPrintLayout(FPage, {FDocumentWidth, FDocumentHeight, FDocumentDpi}, FSettings);
}

void TPrintPreviewForm::ApplyCenter() {
  // The box decides and the option follows, so the layout below already knows whether to centre.
  SetOption(TDocumentDataPrintSettingsOption::Center, FCenterBox->isChecked());
  if (!FCenterBox->isChecked()) return;
  const TPrintLayout layout = Layout();
  // There is no usable image rectangle, so the last position stays.
  if (!layout.CanPrint()) return;
  const TRect& image = layout.ImageRect();
  // The centred place is stored as an ordinary position, so the image stays about where it was
  // when centring is switched off. Each axis uses its own resolution.
  FSettings.SetPosition(PrintClampedPosition({PrintPixelsToMillimetres(image.Left, layout.Page().DpiX),
                                              PrintPixelsToMillimetres(image.Top, layout.Page().DpiY)}));
}

TMeasurementUnit TPrintPreviewForm::PositionUnit() const {
  // No selection gives the index -1, which is read as the first unit. The left box speaks for both
  // position boxes because their handlers keep them equal.
  return IndexToMeasurementUnit(std::max(FLeftUnitBox->currentIndex(), 0));
}

TMeasurementUnit TPrintPreviewForm::SizeUnit() const {
  return IndexToMeasurementUnit(std::max(FWidthUnitBox->currentIndex(), 0));
}

void TPrintPreviewForm::ShowPosition() {
  // A counter and not a flag, so guarded sections can nest without the inner one lifting the outer
  // one's guard.
  ++FGuard;
  const TMeasurementUnit unit = PositionUnit();
  const TPoint position = FSettings.Position();
  const int32_t dpiX = PrintEffectivePageDpi(FPage.DpiX), dpiY = PrintEffectivePageDpi(FPage.DpiY);
  // Goes from millimetres through page pixels to the unit on show, so the edit gives the place in
  // terms of the page's resolution.
  SetLengthValue(FLeftEdit, unit, PixelsToMeasurement(PrintMillimetresToPixels(position.X, dpiX), dpiX, unit));
  SetLengthValue(FTopEdit, unit, PixelsToMeasurement(PrintMillimetresToPixels(position.Y, dpiY), dpiY, unit));
  --FGuard;
  UpdateEnabled();
}

void TPrintPreviewForm::ShowSize() {
  ++FGuard;
  const TMeasurementUnit unit = SizeUnit();
  FScaleEdit->setValue(FSettings.Scale());
  const double factor = PrintClampedScale(FSettings.Scale()) / 100.0;
  // Cuts off fractions but never goes below one pixel: 1001 pixels at 50 percent show as 500.
  const auto printed = [factor](int32_t length) { return std::max(int32_t(std::trunc(length * factor)), 1); };
  // Sizes are measured at the document's resolution, while positions use the page's.
  SetLengthValue(FWidthEdit, unit, PixelsToMeasurement(printed(FDocumentWidth), FDocumentDpi, unit));
  SetLengthValue(FHeightEdit, unit, PixelsToMeasurement(printed(FDocumentHeight), FDocumentDpi, unit));
  --FGuard;
  UpdateEnabled();
}

void TPrintPreviewForm::SizeEdited(QDoubleSpinBox* edit, int32_t documentLength) {
  // In fit mode the size follows from the page, so edits are ignored as they are for the scale.
  if (FGuard || !FSettings.Options().Contains(TDocumentDataPrintSettingsOption::Scale)) return;
  const int32_t pixels = MeasurementToPixels(SizeUnit(), float(edit->value()), FDocumentDpi);
  // Whole percent, rounded down: 505 pixels for a document length of 1000 give 50.5, stored as 50.
  // Working in double avoids an overflow of the product.
  const double scale = std::trunc(double(pixels) * 100.0 / documentLength);
  // Limited before the cast because converting a double outside the range of int32_t is undefined;
  // the permitted scale range is applied after it.
  FSettings.SetScale(PrintClampedScale(int32_t(std::clamp(scale, -1e6, 1e6))));
  // Without the guard the scale edit's handler would carry out the whole update once more.
  ++FGuard;
  FScaleEdit->setValue(FSettings.Scale());
  --FGuard;
  ApplyCenter();
  ShowPosition();
  Refresh();
}

void TPrintPreviewForm::PositionEdited() {
  // While centring is on the position belongs to ApplyCenter, which would replace a typed one.
  if (FGuard || FSettings.Options().Contains(TDocumentDataPrintSettingsOption::Center)) return;
  const TMeasurementUnit unit = PositionUnit();
  const auto millimetres = [unit](double value, int32_t dpi) {
    // Positions are kept in whole millimetres, with the fraction cut off: 25.4 becomes 25, and
    // -25.4 becomes -25.
    const double mm = std::trunc(double(MeasurementToMillimeters(unit, float(value), PrintEffectivePageDpi(dpi))));
    return int32_t(std::clamp(mm, -1e6, 1e6));
  };
  FSettings.SetPosition(
      PrintClampedPosition({millimetres(FLeftEdit->value(), FPage.DpiX), millimetres(FTopEdit->value(), FPage.DpiY)}));
  Refresh();
}

void TPrintPreviewForm::ChooseBackground() {
  if (!FColorDialog) return;
  // Handed to the dialog as the starting colour and changed by it; the settings take it over only
  // when Show returns true.
  TColorRGB8 color = FSettings.Background();
  if (!FColorDialog->Show(_("Select background color:"), color)) return;
  FSettings.SetBackground(color);
  Refresh();
}

void TPrintPreviewForm::UpdateEnabled() {
  // Fitting to the paper fixes scale, size and centring together, so all of their controls are
  // locked.
  const bool free = !FScaleToPaperBox->isChecked();
  FScaleEdit->setEnabled(free);
  FWidthEdit->setEnabled(free);
  FHeightEdit->setEnabled(free);
  FCenterBox->setEnabled(free);
  // A position can be typed only when neither the fit nor centring decides it. Scrubbing on the
  // labels stops too, since the edits ignore it while disabled.
  const bool placed = free && !FCenterBox->isChecked();
  FLeftEdit->setEnabled(placed);
  FTopEdit->setEnabled(placed);
}

void TPrintPreviewForm::Refresh() {
  UpdateEnabled();
  // Uses the stored reduced picture but the document's real size and resolution, so the layout has
  // the proportions of the full print.
  FPictureImage = TPagePreview::Compose(FDocumentPicture, {FDocumentWidth, FDocumentHeight, FDocumentDpi},
                                        FDocumentName, FSettings, FPage);
  // A page without area (a broken driver) cannot be printed on; the panel keeps its picture.
  FPrintButton->setEnabled(!FPictureImage.isNull());
  if (FPictureImage.isNull()) return;
  // The new picture must be in FPictureImage by now, because the panel fetches size and rows from
  // it through its callbacks.
  FPreview->InitPreview();
  FPreview->ResetPreview(true);
  FPreview->DrawPreview();
}

TPrintPreviewResult TPrintPreviewForm::Execute() {
  // Set before the dialog runs, so closing it by Cancel, Escape or the window frame gives Cancel,
  // also when the same form is executed again.
  FResult = TPrintPreviewResult::Cancel;
  exec();
  // Done keeps the settings just as Print does; after Cancel the document's settings are
  // untouched.
  if (FResult != TPrintPreviewResult::Cancel) FDocument.PrintSettings().Assign(&FSettings);
  return FResult;
}
