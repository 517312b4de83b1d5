/*
 * Lets the user shape a bristle brush with four numeric edits and shows the result at once. A
 * change in any edit runs UpdatePreview, which builds the brush through BuildBristleBrush and
 * paints it inverted and centred into FPreviewImage. CreateMask goes through the same builder, so
 * the mask handed out and the picture shown come from the same settings. FUpdateCount keeps
 * changes that arrive during setup or during a redraw from starting another redraw.
 */
#include "ui/presetmanager/GenerateCapturedFormUnit.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/presetmanager/models/GenerateCapturedFormUnit.Bristles.h"
#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"
#include "ui/presetmanager/Velmira.PresetFormButtons.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

const QString GenerateCapturedFormName = QStringLiteral("GenerateCapturedForm");

TOVTTrackBarEdit* BristleEdit(QWidget* parent, const QString& name, int minimum, int maximum, int value, int x, int y) {
  auto* edit = new TOVTTrackBarEdit(parent);
  edit->setObjectName(name);
  edit->SetEditWidth(28);
  edit->SetSpacing(2);
  edit->SetMinValue(minimum);
  edit->SetMaxValue(maximum);
  edit->SetValue(value);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setGeometry(x, y, 130, 22);
  return edit;
}


}  // namespace

TGenerateCapturedForm::TGenerateCapturedForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), GenerateCapturedFormName) {
  setObjectName(GenerateCapturedFormName);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(342, 394);
  // Held above zero until the controls are in place, so a change reported during construction
  // draws nothing; the explicit UpdatePreview at the end makes the first picture.
  ++FUpdateCount;
  const TPresetFormButtons buttons = PlacePresetFormButtons(*this, _, 246, 6, QStringLiteral("OkBtn"));
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  auto* background = new QLabel(this);
  background->setObjectName(QStringLiteral("PreviewBackground"));
  background->setGeometry(8, 8, 220, 202);
  background->setFrameShape(QFrame::Box);
  Preview = new QLabel(background);
  Preview->setObjectName(QStringLiteral("Preview"));
  // The label is a child of the framed background, and 218 x 200 inside 220 x 202 leaves one pixel
  // on each side for the frame.
  Preview->setGeometry(1, 1, 218, 200);
  Preview->setAlignment(Qt::AlignCenter);

  QLabel* label1 = PlacePresetLabel(this, _("Name:"), QStringLiteral("Label1"), 8, 222);
  QLabel* label2 = PlacePresetLabel(this, _("Size:"), QStringLiteral("Label2"), 8, 250);
  // The labels start at 8, so adding 12 leaves 4 pixels between the wider one and the edits: a
  // width of 40 gives 52.
  const int left = std::max(label1->width(), label2->width()) + 12;
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  NameEdit->setMaxLength(PresetNameMaxLength);
  NameEdit->setGeometry(left, 218, 160, 22);
  NewSizeEdit = BristleEdit(this, QStringLiteral("NewSizeEdit"), 2, 180, 80, left, 246);

  auto* group = new QGroupBox(_("Bristles"), this);
  group->setObjectName(QStringLiteral("GroupBox"));
  group->setGeometry(8, 276, 220, 110);
  QLabel* label3 = PlacePresetLabel(group, _("Amount:"), QStringLiteral("Label3"), 8, 26);
  QLabel* label4 = PlacePresetLabel(group, _("Size:"), QStringLiteral("Label4"), 8, 54);
  QLabel* label5 = PlacePresetLabel(group, _("Clumpiness:"), QStringLiteral("Label5"), 8, 82);
  const int groupLeft = std::max({label3->width(), label4->width(), label5->width()}) + 12;
  AmountEdit = BristleEdit(group, QStringLiteral("AmountEdit"), 100, 1000, 500, groupLeft, 22);
  SizeEdit = BristleEdit(group, QStringLiteral("SizeEdit"), 2, 50, 20, groupLeft, 50);
  ClumpinessEdit = BristleEdit(group, QStringLiteral("ClumpinessEdit"), 0, 50, 0, groupLeft, 78);
  for (TOVTTrackBarEdit* edit : {NewSizeEdit, AmountEdit, SizeEdit, ClumpinessEdit})
    edit->OnChange = [this](QWidget*) {
      // A change raised while a redraw is running is dropped here, which keeps the handler from
      // re-entering itself.
      if (FUpdateCount > 0)
        return;
      ++FUpdateCount;
      UpdatePreview();
      --FUpdateCount;
    };
  --FUpdateCount;
  OkBtn->setFocus();
  UpdatePreview();
}

void TGenerateCapturedForm::SetValue(const QString& name) { NameEdit->setText(name); }

QString TGenerateCapturedForm::Value() const { return TrimPresetName(NameEdit->text()); }

// The ranges given to the edits end at 1000 or lower, so the casts to uint16_t lose nothing; a
// wider range has to stay below 65536.
TPaintCoreBuffer TGenerateCapturedForm::BuildBristleBrush() const {
  TPaintCoreBuffer brush;
  GenerateBristleBrush(brush, uint16_t(NewSizeEdit->Value()), TPaintCoreBrushProfile::Dull,
                       uint16_t(AmountEdit->Value()), uint16_t(SizeEdit->Value()), uint16_t(ClumpinessEdit->Value()),
                       TPaintCoreBrushProfile::Dull);
  return brush;
}

TPaintCoreBuffer TGenerateCapturedForm::CreateMask() const { return BristleBrushToGray8(BuildBristleBrush()); }

void TGenerateCapturedForm::UpdatePreview() {
  const QSize size = Preview->size();
  QImage image(size, QImage::Format_ARGB32);
  // A new QImage has uninitialised pixels, so the part the brush does not cover must be filled
  // first.
  image.fill(0xFFFFFFFFu);
  const TPaintCoreBuffer brush = BuildBristleBrush();
  const int32_t side = brush.Width();
  // A brush 80 wide in the 218 x 200 preview gets offsets 69 and 60. The width serves both axes,
  // which takes the brush to be square.
  const int32_t offsetX = RoundToInt32((image.width() - side) / 2.0);
  const int32_t offsetY = RoundToInt32((image.height() - side) / 2.0);
  for (int32_t y = 0; y < brush.Height(); ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(brush.Pixel(0, y));
    // A brush larger than the picture would give negative offsets; clamping then folds the excess
    // onto the border rows and columns instead of writing outside the image.
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(std::clamp(y + offsetY, 0, image.height() - 1)));
    for (int32_t x = 0; x < side; ++x) {
      // Samples count up to 32768 and are inverted so that strong coverage turns dark: 8192 reads
      // entry 24576, while 40000 is capped and reads entry 0. Without the cap the index would go
      // negative.
      const uint8_t level = Channel16To8[32768 - std::min<int32_t>(row[x], 32768)];
      target[std::clamp(x + offsetX, 0, image.width() - 1)] = qRgb(level, level, level);
    }
  }
  FPreviewImage = image;
  Preview->setPixmap(QPixmap::fromImage(FPreviewImage));
}
