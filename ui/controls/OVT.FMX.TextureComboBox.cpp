/*
 * Fills a drop-down with a band of texture preview, three numeric edits and an invert box above
 * the preset list, and keeps four public setting fields in step with them. Values travel two ways:
 * UpdateValues lets the owner write the fields and copies them to the controls, while
 * SettingChanged reads all the controls back into the fields, tells the owner and then asks for a
 * new preview. Both directions share FUpdateCount, which is above zero while code rather than the
 * user moves the controls, so that one direction does not set off the other.
 */
#include "ui/controls/OVT.FMX.TextureComboBox.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ExpressionInvertBox.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int TopBandHeight = 80;
constexpr int FrameLeft = 10;
constexpr int FrameTop = 8;
constexpr int FrameSize = 74;
constexpr int GlyphSize = 14;
constexpr int EditStep = 26;
constexpr int EditRightMargin = 10;

} // namespace

// The texture in a frame of theme colour 16, repeated at its own pixel size.
class TOVTTexturePreview : public QWidget {
public:
  using QWidget::QWidget;
  QImage Image;

  // One pixel is left free on each side for the frame, so the 74 by 74 widget asks for and shows a
  // texture of 72 by 72.
  QRect ImageRect() const { return rect().adjusted(1, 1, -1, -1); }

protected:
  void paintEvent(QPaintEvent*) override {
    GuardFrameworkCall("TOVTTextureComboBox", [this] {
      QPainter painter(this);
      painter.setPen(QColor::fromRgba(ThemeColor(16)));
      painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
      if (!Image.isNull()) {
        // A brush made from an image tiles it without scaling, so a small image repeats until the
        // area is full.
        painter.fillRect(ImageRect(), QBrush(Image));
      }
    });
  }
};

// Holds the setting controls quiet: changes made while it lives are not reported.
class TOVTTextureComboBox::TUpdate {
public:
  // A counter rather than a flag lets these objects nest: DoPopup holds one while UpdateValues
  // takes another, and reports stay blocked until the outer one ends.
  explicit TUpdate(int& count) : FCount(++count) {}
  ~TUpdate() { --FCount; }
  // A copy would lower the count twice for a single raise.
  TUpdate(const TUpdate&) = delete;
  TUpdate& operator=(const TUpdate&) = delete;

private:
  int& FCount;
};

TOVTTextureComboBox::TOVTTextureComboBox(QWidget* parent)
    : TOVTPresetComboBox(parent), FTopLayout(new QWidget(Popup())), FTexturePreview(new TOVTTexturePreview(FTopLayout)),
      FScaleGlyph(new QLabel(FTopLayout)), FContrastGlyph(new QLabel(FTopLayout)),
      FBrightnessGlyph(new QLabel(FTopLayout)), FScaleEdit(new TOVTTrackBarEdit(FTopLayout)),
      FContrastEdit(new TOVTTrackBarEdit(FTopLayout)), FBrightnessEdit(new TOVTTrackBarEdit(FTopLayout)),
      FInvertBox(new TOVTExpressionInvertBox(FTexturePreview)) {
  TUpdate update(FUpdateCount);
  // The band spans the drop-down's width; the list below keeps its margins.
  QLayout* listRow = ContentLayout()->itemAt(0)->layout();
  // The list's row is fetched while it is still item 0, before the band is inserted there. It
  // takes over the outer margins, which are then cleared so that the band can reach the edges.
  listRow->setContentsMargins(ContentLayout()->contentsMargins());
  ContentLayout()->setContentsMargins(0, 0, 0, 0);
  ContentLayout()->insertWidget(0, FTopLayout);
  FTopLayout->setFixedHeight(TopBandHeight);
  FTexturePreview->setGeometry(FrameLeft, FrameTop, FrameSize, FrameSize);
  const int glyphLeft = FrameLeft + FrameSize + 4;
  const int editLeft = FrameLeft + FrameSize + 8 + GlyphSize;
  const struct {
    TOVTTrackBarEdit* Edit;
    QLabel* Glyph;
    int Min, Max, Value;
  } settings[] = {{FScaleEdit, FScaleGlyph, 25, 400, Scale},
                  {FContrastEdit, FContrastGlyph, -200, 400, Contrast},
                  {FBrightnessEdit, FBrightnessGlyph, -100, 100, Brightness}};
  int top = FrameTop;
  // The rows start at 8, 34 and 60. The minimum goes first, which works because each minimum here
  // lies below the edit's initial maximum of 100. The value follows once the range can hold it,
  // and OnChange is attached last.
  for (const auto& setting : settings) {
    setting.Edit->SetMinValue(setting.Min);
    setting.Edit->SetMaxValue(setting.Max);
    setting.Edit->SetValue(setting.Value);
    setting.Edit->SetEditWidth(32);
    setting.Edit->setGeometry(editLeft, top, 100, setting.Edit->sizeHint().height());
    setting.Edit->OnChange = [this](QWidget*) { SettingChanged(); };
    setting.Glyph->setGeometry(glyphLeft, top + 4, GlyphSize, GlyphSize);
    top += EditStep;
  }
  FInvertBox->move(0, FTexturePreview->height() - 18);
  FInvertBox->setChecked(Invert);
  connect(FInvertBox, &QCheckBox::toggled, this, [this] { SettingChanged(); });
  SetDropDownMinSize(QSize(255, 210));
  LayOutWidths();
}

TOVTTextureComboBox::~TOVTTextureComboBox() {
  // The controls go with the pop-up; none of them may report to a half-destroyed box.
  FUpdateCount = 1;
}

QWidget* TOVTTextureComboBox::TexturePreview() const { return FTexturePreview; }

const QImage& TOVTTextureComboBox::TextureImage() const { return FTexturePreview->Image; }

void TOVTTextureComboBox::LayOutWidths() {
  for (TOVTTrackBarEdit* edit : {FScaleEdit, FContrastEdit, FBrightnessEdit}) {
    // With a band 255 wide and the edits at x 106, each edit becomes 255 - 106 - 10 = 139 wide. A
    // band too narrow for that gives 0 rather than a negative width.
    edit->resize(std::max(FTopLayout->width() - edit->x() - EditRightMargin, 0), edit->height());
  }
}

bool TOVTTextureComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Popup() && event->type() == QEvent::Resize) {
    LayOutWidths();
  }
  return TOVTPresetComboBox::eventFilter(watched, event);
}

void TOVTTextureComboBox::InitDropDownSize() { Popup()->resize(255, 290); }

void TOVTTextureComboBox::DoPopup() {
  TOVTPresetComboBox::DoPopup();
  // Held to the end of the method, so that filling the controls for the opening drop-down is not
  // reported as a change by the user.
  TUpdate update(FUpdateCount);
  const std::pair<QLabel*, int> glyphs[] = {
      {FScaleGlyph, ScaleIndex}, {FContrastGlyph, ContrastIndex}, {FBrightnessGlyph, BrightnessIndex}};
  for (const auto& [glyph, index] : glyphs) {
    glyph->setPixmap(Images != nullptr ? Images->Icon(index).pixmap(GlyphSize, GlyphSize) : QPixmap());
  }
  UpdateValues();
  UpdateTexturePreview();
  LayOutWidths();
}

void TOVTTextureComboBox::UpdateValues() {
  TUpdate update(FUpdateCount);
  if (OnUpdateValues) {
    // The fields are passed by reference, so a value the handler leaves alone keeps its present
    // setting. With no handler the fields are shown as they stand.
    OnUpdateValues(Scale, Contrast, Brightness, Invert);
  }
  FScaleEdit->SetValue(Scale);
  FContrastEdit->SetValue(Contrast);
  FBrightnessEdit->SetValue(Brightness);
  FInvertBox->setChecked(Invert);
}

void TOVTTextureComboBox::SettingChanged() {
  if (FUpdateCount > 0) {
    return;
  }
  // If the owner's handler moves one of the controls, that change comes back here and stops at the
  // test above instead of recursing.
  TUpdate update(FUpdateCount);
  Scale = FScaleEdit->Value();
  Contrast = FContrastEdit->Value();
  Brightness = FBrightnessEdit->Value();
  Invert = FInvertBox->isChecked();
  FireNotify(OnValuesChanged, this);
  // Comes after the notification, so that the owner already knows the new settings when it is
  // asked for the image.
  UpdateTexturePreview();
}

void TOVTTextureComboBox::PresetViewChanged() {
  // Compared before the base method runs, because afterwards the two IDs may already agree and a
  // new choice would go unnoticed.
  const bool differed = !SamePresetID(PresetView()->GetSelectedID(), Selected());
  TOVTPresetComboBox::PresetViewChanged();
  if (differed) {
    UpdateValues();
    UpdateTexturePreview();
  }
}

void TOVTTextureComboBox::UpdateTexturePreview() {
  if (!OnGetTexturePreview) {
    return;
  }
  const QImage image = OnGetTexturePreview(this, FTexturePreview->ImageRect().size());
  // A null image leaves the previous texture on show instead of blanking the frame.
  if (!image.isNull()) {
    FTexturePreview->Image = image;
    FTexturePreview->update();
  }
}
