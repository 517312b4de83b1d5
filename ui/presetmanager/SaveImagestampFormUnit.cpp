/*
 * Lets the user name an image stamp and choose how the captured area is cut, with a live preview.
 * The constructor fixes the source layer and the area once, then builds the controls and lastly
 * starts the preview, whose drawing reads the split from those controls. Each change handler
 * brings the dependent controls up to date and redraws; FUpdateCount keeps the handlers from
 * running inside one another. The panel fetches layer pixels row by row through callbacks and has
 * the cut painted over its finished picture.
 */
#include "ui/presetmanager/SaveImagestampFormUnit.h"

#include "commands/Velmira.Command.CaptureBase.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "ui/controls/OVT.FMX.Glyph.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/presetmanager/Velmira.PresetFormButtons.h"
#include "view/Velmira.TransparencyGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace {

const QString SaveImagestampFormName = QStringLiteral("SaveImagestampForm");

// The minimum of 1 keeps a count from being zero. The callers' maxima fit together: 20 by 20 gives
// 400, the limit of the total.
TOVTTrackBarEdit* CountEdit(QWidget* parent, const QString& name, int maximum, int value) {
  auto* edit = new TOVTTrackBarEdit(parent);
  edit->setObjectName(name);
  edit->SetEditWidth(28);
  edit->SetSpacing(2);
  edit->SetMinValue(1);
  edit->SetMaxValue(maximum);
  edit->SetValue(value);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

QRgb Opaque(TColorRGB8 color) { return qRgb(color.R, color.G, color.B); }

// Pixel i of a row of format as straight-alpha B, G, R, A bytes; 16-bit channels through the
// engine's 16-to-8-bit table, alpha 255 for the formats without it.
TOVTPreviewPanelPixel ToPreviewPixel(const uint8_t* row, int64_t i, TZTKColorFormat format) {
  const auto eight = [](uint16_t v) { return Channel16To8[v]; };
  switch (format) {
  case TZTKColorFormat::RGBA8: {
    const uint8_t* p = row + i * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  case TZTKColorFormat::RGB8: {
    const uint8_t* p = row + i * 3;
    return {p[0], p[1], p[2], 0xFF};
  }
  case TZTKColorFormat::RGB16: {
    uint16_t p[3];
    // Copied out because the row is a plain byte buffer, which need not be read as uint16_t in
    // place. Pixel 3 of an RGB16 row starts at byte 18.
    std::memcpy(p, row + i * 6, sizeof(p));
    return {eight(p[0]), eight(p[1]), eight(p[2]), 0xFF};
  }
  case TZTKColorFormat::RGBA16: {
    uint16_t p[4];
    std::memcpy(p, row + i * 8, sizeof(p));
    return {eight(p[0]), eight(p[1]), eight(p[2]), eight(p[3])};
  }
  default:
    // A format not handled above yields a default pixel, and the row is not read.
    return {};
  }
}

}  // namespace

TSaveImagestampForm::TSaveImagestampForm(std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IDocuments> documents,
                                         std::shared_ptr<IPreferences> preferences, QWidget* parent)
    : QDialog(parent), _(std::move(localization), SaveImagestampFormName), FPreferences(std::move(preferences)) {
  setObjectName(SaveImagestampFormName);
  setWindowTitle(_("Capture Imagestamp"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(736, 418);
  // Each lookup depends on the one before, so null documents, no active document or no data all
  // end in a null FSourceLayer, which HasSource reports. The data and layer are plain pointers;
  // the shared document pointer is what keeps them valid.
  FSourceDocument = documents ? documents->GetActive() : nullptr;
  FSourceData = FSourceDocument ? FSourceDocument->Data() : nullptr;
  FSourceLayer = FSourceData ? CapturedLayer(*FSourceData) : nullptr;
  if (FSourceData) {
    const TRect area = CaptureArea(*FSourceData);
    // An empty capture area stands for the whole document, so a 640 x 480 document without a
    // selection is split as 640 x 480.
    FSplitArea = area.IsEmpty() ? QSize(FSourceData->Width(), FSourceData->Height())
                                : QSize(int(area.Width()), int(area.Height()));
  }
  // Held above zero while the controls are set up, so a change reported meanwhile cannot reach the
  // preview before InitPreview has prepared it.
  ++FUpdateCount;
  CreateControls();
  ApplyMultipleElements();
  --FUpdateCount;
  InitPreview();
}

void TSaveImagestampForm::CreateControls() {
  const TPresetFormButtons buttons = PlacePresetFormButtons(*this, _, 640, 6, QStringLiteral("OKBtn"));
  OKBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  // The helper leaves Cancel at y 33 (6 + 27); here it sits one pixel higher.
  CancelBtn->move(640, 32);

  PreviewBackground = new QFrame(this);
  PreviewBackground->setObjectName(QStringLiteral("PreviewBackground"));
  PreviewBackground->setGeometry(8, 8, 402, 402);
  PreviewBackground->setFrameStyle(QFrame::Box | QFrame::Plain);
  PreviewBackground->setLineWidth(1);
  QPalette stroke = PreviewBackground->palette();
  // A plain box frame is drawn in the palette's WindowText colour, so this sets the colour of the
  // border.
  stroke.setColor(QPalette::WindowText, QColor::fromRgba(ThemeColor(19)));
  PreviewBackground->setPalette(stroke);
  Preview = new TOVTPreviewPanel(PreviewBackground);
  Preview->setObjectName(QStringLiteral("Preview"));
  // The one-pixel border of the 402 x 402 frame leaves exactly 400 x 400 for the panel.
  Preview->setGeometry(1, 1, 400, 400);

  QLabel* label1 = PlacePresetLabel(this, _("Name:"), QStringLiteral("Label1"), 422, 106);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  NameEdit->setMaxLength(PresetNameMaxLength);
  // Right of its label, never over it; the name edit ends where the group box does.
  const int nameLeft = std::max(472, label1->x() + label1->width() + 8);
  NameEdit->setGeometry(nameLeft, 104, 220 - (nameLeft - 472), 22);

  GroupBox = new QGroupBox(_("Options"), this);
  GroupBox->setObjectName(QStringLiteral("GroupBox"));
  GroupBox->setGeometry(422, 144, 306, 150);
  MultipleElementsBox = new QCheckBox(_("Capture multiple elements for imagestamp"), GroupBox);
  MultipleElementsBox->setObjectName(QStringLiteral("MultipleElementsBox"));
  MultipleElementsBox->move(10, 24);
  MultipleElementsBox->adjustSize();
  FCountLabels[0] = PlacePresetLabel(GroupBox, _("Elements vertical:"), QStringLiteral("Label2"), 10, 60);
  FCountLabels[1] = PlacePresetLabel(GroupBox, _("Elements horizontal:"), QStringLiteral("Label3"), 10, 88);
  FCountLabels[2] = PlacePresetLabel(GroupBox, _("Elements total:"), QStringLiteral("Label4"), 10, 116);
  VerticalEdit = CountEdit(GroupBox, QStringLiteral("VerticalEdit"), 20, 2);
  HorizontalEdit = CountEdit(GroupBox, QStringLiteral("HorizontalEdit"), 20, 2);
  TotalEdit = CountEdit(GroupBox, QStringLiteral("TotalEdit"), 400, 4);
  // The widest label sets one left edge for all three edits. With that edge at 150 they are 306 -
  // 150 - 10 = 146 wide; long translations can shrink them to no less than 80.
  int editLeft = 0;
  for (QLabel* label : FCountLabels)
    editLeft = std::max(editLeft, label->x() + label->width() + 8);
  TOVTTrackBarEdit* const edits[] = {VerticalEdit, HorizontalEdit, TotalEdit};
  for (int i = 0; i < 3; ++i)
    edits[i]->setGeometry(editLeft, FCountLabels[i]->y() - 4, std::max(80, GroupBox->width() - editLeft - 10), 22);

  WarningGlyph = new TOVTWarningGlyph(this);
  WarningGlyph->setObjectName(QStringLiteral("WarningGlyph"));
  WarningGlyph->setGeometry(422, 346, 24, 24);
  Label5 = new QLabel(_("The number of elements is not divisible by the total size of the imagestamp. Therefore the "
                        "missing area will be added to the imagestamp."),
                      this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setGeometry(456, 342, 264, 68);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label5->setWordWrap(true);

  // Assigned after the starting values 2, 2 and 4 are in, so setting those does not run the
  // handlers.
  VerticalEdit->OnChange = [this](QWidget*) { CountsChange(); };
  HorizontalEdit->OnChange = [this](QWidget*) { CountsChange(); };
  TotalEdit->OnChange = [this](QWidget*) { TotalChange(); };
  connect(MultipleElementsBox, &QCheckBox::toggled, this, [this] { MultipleElementsChange(); });
  OKBtn->setFocus();
}

void TSaveImagestampForm::SetValue(const QString& name) { NameEdit->setText(name); }

QString TSaveImagestampForm::Value() const { return TrimPresetName(NameEdit->text()); }

TImagestampSplit TSaveImagestampForm::Split() const {
  if (!MultipleElementsBox->isChecked())
    return {};
  // The total is passed on as it stands and need not be vertical times horizontal, since the user
  // can change it alone.
  return {VerticalEdit->Value(), HorizontalEdit->Value(), TotalEdit->Value()};
}

QSize TSaveImagestampForm::SegmentSize() const {
  // Divides the area stored at construction; a later change of the selection does not alter the
  // result.
  const TImagestampSplit split = Split();
  return {split.ResultWidth(FSplitArea.width()), split.ResultHeight(FSplitArea.height())};
}

// ============================================================================================
// Change handlers
// ============================================================================================

void TSaveImagestampForm::CountsChange() {
  // A nonzero count means another handler or the constructor is at work, and that one finishes the
  // update itself.
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  // Replaces a total the user set by hand: 3 by 4 makes it 12. If this raises TotalEdit's
  // OnChange, TotalChange returns at once and the preview is drawn a single time.
  TotalEdit->SetValue(VerticalEdit->Value() * HorizontalEdit->Value());
  UpdateWarning();
  UpdatePreview();
  --FUpdateCount;
}

// Leaves the vertical and horizontal counts alone, so the total can differ from their product
// until one of them changes again.
void TSaveImagestampForm::TotalChange() {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  UpdatePreview();
  --FUpdateCount;
}

// The redraw is needed because Split switches between the single-element default and the counts.
// The edits keep their values while disabled, so ticking the box again brings back the former cut.
void TSaveImagestampForm::MultipleElementsChange() {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  ApplyMultipleElements();
  UpdatePreview();
  --FUpdateCount;
}

// Shared by the constructor and the toggle handler. It does not touch the preview, which is not
// yet set up when the constructor calls it.
void TSaveImagestampForm::ApplyMultipleElements() {
  const bool on = MultipleElementsBox->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{FCountLabels[0], FCountLabels[1], FCountLabels[2],
                                                          VerticalEdit, HorizontalEdit, TotalEdit})
    control->setEnabled(on);
  UpdateWarning();
}

void TSaveImagestampForm::UpdateWarning() {
  // The box is tested first, so ShowsWarning is not asked during construction, when the box is
  // unchecked and FSplitArea may still be QSize's default of -1 x -1 for want of a document.
  const bool warn = MultipleElementsBox->isChecked() && Split().ShowsWarning(FSplitArea.width(), FSplitArea.height());
  WarningGlyph->setVisible(warn);
  Label5->setVisible(warn);
}

// ============================================================================================
// Preview
// ============================================================================================

void TSaveImagestampForm::InitPreview() {
  Preview->SetColor(ThemeColor(18));
  Preview->SetAutoFit(true);
  // Without preferences the panel keeps its own colours and square size.
  if (FPreferences) {
    const TTransparencyGridColors colors = TransparencyGridColors(StrToTransparencyGridColor(
        PreferenceText(*FPreferences, TPreferencesEntry::TransparencyGridColor, QString()),
        TTransparencyGridColor::Light));
    // The panel's second colour is the one at the origin.
    Preview->SetSquaresColor2(Opaque(colors.First));
    Preview->SetSquaresColor1(Opaque(colors.Second));
    const TTransparencyGridSize size = StrToTransparencyGridSize(
        PreferenceText(*FPreferences, TPreferencesEntry::TransparencyGridSize, QString()),
        TTransparencyGridSize::Default);
    Preview->SetSquaresSize(int(size) + 1);
  }
  // Without a layer the callbacks stay unset and nothing is drawn; UpdatePreview makes the same
  // test.
  if (!FSourceLayer)
    return;
  // The callbacks are in place before the panel is initialised and drawn below, so the first
  // picture can already use them.
  Preview->OnGetSourceSize = [this] { return QSize(FSourceLayer->Pixel().Width(), FSourceLayer->Pixel().Height()); };
  Preview->OnGetSourceClip = [this] { return SourceClip(); };
  Preview->OnGetSourceSampledRow = [this](int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row) {
    SourceRow(y, columns, row);
  };
  Preview->OnDrawPreview = [this](TOVTPreviewPanel*) { DrawOverlay(); };
  Preview->InitPreview();
  Preview->ResetPreview(false);
  Preview->DrawPreview();
}

QRect TSaveImagestampForm::SourceClip() const {
  // Read from the selection at each call, in the layer's coordinates, and rounded to whole pixels.
  // QRect takes a width and height here, so a left of 10 and a width of 50 cover columns 10 to 59.
  const TRect clip = RoundRect(FSourceData->Selection().LocationToLayer(FSourceLayer));
  return QRect(clip.Left, clip.Top, int(clip.Width()), int(clip.Height()));
}

void TSaveImagestampForm::SourceRow(int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row) {
  if (columns.empty())
    return;
  const TZTKColorFormat format = FSourceLayer->Pixel().ColorFormat();
  // The columns must be in ascending order, as the first and last bound the stretch that is read.
  // Columns 10, 14 and 18 give first 10 and count 9, which is 27 bytes in RGB8; column 18 is then
  // pixel 8 of the buffer, at byte 24.
  const int first = columns.front(), count = columns.back() - first + 1;
  // The buffer is a member so that its memory is reused from row to row; it grows only for a
  // longer stretch.
  FScratch.resize(size_t(count) * size_t(BytesPerPixel(format)));
  TZTKBitmapHelper(FSourceLayer->Pixel()).ReadHorzLine(first, y, count, FScratch.data());
  // The shorter span sets the limit, so neither is overrun if their lengths differ.
  const size_t shown = std::min(columns.size(), row.size());
  for (size_t i = 0; i < shown; ++i)
    row[i] = ToPreviewPixel(FScratch.data(), columns[i] - first, format);
}

void TSaveImagestampForm::DrawOverlay() {
  // A reference to the panel's own image: the conversion and the overlay below change what the
  // panel shows.
  QImage& picture = Preview->Preview();
  if (picture.isNull())
    return;
  // The overlay gets a bare span of bytes without a format, so the layout is settled first. The
  // span is taken after the conversion, which replaces the pixel buffer.
  if (picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_ARGB32);
  // ARGB32 rows are whole pixels without padding.
  DrawImagestampOverlay(std::span<uint8_t>(picture.bits(), size_t(picture.sizeInBytes())), picture.width(),
                        picture.height(), Split(), FOverlayColor);
}

void TSaveImagestampForm::UpdatePreview() {
  if (!FSourceLayer)
    return;
  // The cut is painted into the picture itself, so a new split takes a reset and a fresh draw,
  // with DrawOverlay adding the current marks through OnDrawPreview.
  Preview->ResetPreview(false);
  Preview->DrawPreview();
}
