/*
 * Holds one colour, FNew, and keeps the quad, six bars, hex field and swatch in step with it. An
 * edit in one control goes through its handler to SetNewColor, which writes the colour back to the
 * others while FUpdateCount is raised, so their change reports are ignored. SetColor also replaces
 * FCurrent, the colour a double-click returns to. Once the window is shown, a timer drives
 * CaptureStep, which grabs the mouse outside the frame so that mousePressEvent can pass the press
 * to PickAt. The grab has to end before the window hides or dies, which StopCapture sees to.
 */
#include "app/services/ColorPickerFormUnit.h"

#include "app/settings/Velmira.FormHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "ui/controls/OVT.FMX.ColorQuad.h"
#include "ui/controls/OVT.FMX.ColorSpaces.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Cursor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// Drops the alpha byte and pads to six digits, since a style sheet needs the full form: 0xFF0000FF
// gives #0000ff, not #ff.
void Paint(QWidget* swatch, QRgb color) {
  swatch->setStyleSheet(QStringLiteral("background-color: #%1;").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

TOVTComboTrackBar* MakeBar(QWidget* parent, double maximum) {
  auto* bar = new TOVTComboTrackBar(parent);
  bar->SetValueType(TOVTComboTrackBar::TValueType::Integer);
  bar->SetRange(0, maximum);
  return bar;
}

// Needs two readable digits at index, otherwise gives 0: for "12F" index 0 gives 0x12, while index
// 2 finds the single "F" and gives 0.
int HexPair(const QString& text, int index) {
  bool ok = false;
  const int value = text.mid(index, 2).toInt(&ok, 16);
  return ok && text.mid(index, 2).size() == 2 ? value : 0;
}

// An integer bar value rounded and limited to a channel.
int Channel(double value) { return std::clamp(int(std::nearbyint(value)), 0, 255); }

} // namespace

TColorPickerForm::TColorPickerForm(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICustomCursor> customCursor,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      FDocuments(std::move(documents)), FCustomCursor(std::move(customCursor)) {
  setObjectName(QStringLiteral("ColorPickerForm"));
  setWindowTitle(TFormHelper::_(*this, QStringLiteral("Color Picker")));
  setFixedSize(ClientWidth, ClientHeight);
  auto* layout = new QGridLayout(this);
  ColorPicker = new TOVTColorQuad(this);
  ColorPicker->setMinimumSize(200, 200);
  layout->addWidget(ColorPicker, 0, 0, 8, 1);
  auto* background = new QWidget(this);
  background->setObjectName(QStringLiteral("ColorBackground"));
  auto* swatches = new QVBoxLayout(background);
  swatches->setSpacing(0);
  swatches->setContentsMargins(0, 0, 0, 0);
  ColorNew = new QWidget(background);
  ColorCurrent = new QWidget(background);
  swatches->addWidget(ColorNew, 1);
  // Stretch 1 against 2 gives the current colour two thirds of the height.
  swatches->addWidget(ColorCurrent, 2);
  for (const auto& [swatch, text] : {std::pair{ColorNew, "new"}, std::pair{ColorCurrent, "current"}}) {
    auto* label = new QLabel(TFormHelper::_(*this, QString::fromLatin1(text)), swatch);
    // Mouse events pass through the label, so a double-click on the word still lands on the
    // swatch, where the event filter waits for it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(swatch))->addWidget(label, 0, Qt::AlignLeft | Qt::AlignTop);
  }
  layout->addWidget(background, 0, 1, 3, 1);
  Label3 = new QLabel(TFormHelper::_(*this, QStringLiteral("Select color:")), this);
  layout->addWidget(Label3, 0, 2, 1, 2);
  RBar = MakeBar(this, 255);
  GBar = MakeBar(this, 255);
  BBar = MakeBar(this, 255);
  HBar = MakeBar(this, 360);
  SBar = MakeBar(this, 100);
  VBar = MakeBar(this, 100);
  const std::pair<TOVTComboTrackBar*, const char*> bars[] = {{RBar, "R"}, {GBar, "G"}, {BBar, "B"},
                                                             {HBar, "H"}, {SBar, "S"}, {VBar, "V"}};
  // Row 0 holds Label3. The six bars fill rows 1 to 6, which leaves row 7, the last one the quad
  // spans, for the hex field.
  int row = 1;
  for (const auto& [bar, name] : bars) {
    layout->addWidget(new QLabel(QString::fromLatin1(name), this), row, 2);
    layout->addWidget(bar, row++, 3);
  }
  HexEdit = new QLineEdit(QStringLiteral("000000"), this);
  HexEdit->setMaxLength(6);
  // The pattern admits fewer than six digits so that the user can type and delete; HexPair deals
  // with the incomplete text.
  HexEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), HexEdit));
  layout->addWidget(new QLabel(QStringLiteral("#"), this), row, 2);
  layout->addWidget(HexEdit, row, 3);
  OKBtn = new QPushButton(TFormHelper::_(*this, QStringLiteral("OK")), this);
  CancelBtn = new QPushButton(TFormHelper::_(*this, QStringLiteral("Cancel")), this);
  OKBtn->setDefault(true);
  layout->addWidget(OKBtn, 3, 1);
  layout->addWidget(CancelBtn, 4, 1);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  MouseCaptureTimer = new QTimer(this);
  MouseCaptureTimer->setInterval(CaptureInterval);
  // While another window is active the pointer is not looked at, so the timer neither takes nor
  // gives up the grab.
  connect(MouseCaptureTimer, &QTimer::timeout, this, [this] {
    if (isActiveWindow())
      CaptureStep(QCursor::pos());
  });

  // SetNewColor sets the quad too, so a change reported while it runs must not start another
  // round.
  ColorPicker->OnChange = [this](QWidget*) {
    if (FUpdateCount == 0)
      SetNewColor(ColorPicker->Color());
  };
  // The second value is the bit position of the channel within a QRgb.
  const std::pair<TOVTComboTrackBar*, int> rgb[] = {{RBar, 16}, {GBar, 8}, {BBar, 0}};
  // The pair itself is captured: clang before 16 cannot capture structured bindings.
  for (const auto& entry : rgb)
    connect(entry.first, &TOVTComboTrackBar::valueChanged, this,
            [this, entry] { RgbBarChanged(entry.first, entry.second); });
  for (TOVTComboTrackBar* bar : {HBar, SBar, VBar})
    connect(bar, &TOVTComboTrackBar::valueChanged, this, [this] { HsvBarChanged(); });
  // textEdited reports typing only, unlike textChanged, so the setText in SetNewColor does not
  // come back here.
  connect(HexEdit, &QLineEdit::textEdited, this, &TColorPickerForm::HexChanged);
  ColorCurrent->installEventFilter(this);
  // Must follow the creation of the controls, because SetColor writes to nearly all of them.
  SetColor(FNew);
  OKBtn->setFocus();
}

// The timer is a child object and is still alive here; Qt deletes children only after this body.
TColorPickerForm::~TColorPickerForm() { StopCapture(); }

// Rebuilding with qRgb forces alpha to 255, so 0x80FF0000 is kept as 0xFFFF0000.
void TColorPickerForm::SetColor(QRgb color) {
  FCurrent = qRgb(qRed(color), qGreen(color), qBlue(color));
  Paint(ColorCurrent, FCurrent);
  SetNewColor(FCurrent);
}

void TColorPickerForm::SetDescription(const QString& text) { Label3->setText(text); }

// The one place where FNew changes. Pass refreshHex as false when the hex field is the source:
// after typing "1" the colour is black, and a refresh would replace the text with "000000".
void TColorPickerForm::SetNewColor(QRgb color, bool refreshHex) {
  FNew = qRgb(qRed(color), qGreen(color), qBlue(color));
  Paint(ColorNew, FNew);
  // Raised until the last control is set. Without it a bar rounding its value would report a
  // change and overwrite FNew halfway through.
  ++FUpdateCount;
  ColorPicker->SetColor(FNew);
  RBar->SetValue(qRed(FNew));
  GBar->SetValue(qGreen(FNew));
  BBar->SetValue(qBlue(FNew));
  // The HSV parts run from 0 to 1 and the bars show degrees and percent: pure green has H = 1/3,
  // shown as 120. They are derived from the RGB colour, not from what the user last dragged.
  const TOVTHSV hsv = ColorToHSV(FNew);
  HBar->SetValue(hsv.H * 360);
  SBar->SetValue(hsv.S * 100);
  VBar->SetValue(hsv.V * 100);
  if (refreshHex)
    HexEdit->setText(QStringLiteral("%1").arg(FNew & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper());
  --FUpdateCount;
}

void TColorPickerForm::RgbBarChanged(TOVTComboTrackBar* bar, int shift) {
  if (FUpdateCount > 0)
    return;
  // Clears one byte and puts the bar's value there. With FNew 0xFF102030, shift 8 and a value of
  // 200 (0xC8), cleared is 0xFF100030 and the result 0xFF10C830.
  const QRgb cleared = FNew & ~(QRgb(0xFF) << shift);
  SetNewColor(cleared | (QRgb(Channel(bar->Value())) << shift));
}

void TColorPickerForm::HsvBarChanged() {
  if (FUpdateCount > 0)
    return;
  // Whichever bar moved, the three are read together and scaled back to 0..1: 180, 50 and 100
  // become 0.5, 0.5 and 1.
  SetNewColor(HSVToColorNormalized(float(HBar->Value() / 360), float(SBar->Value() / 100), float(VBar->Value() / 100)));
}

void TColorPickerForm::HexChanged(const QString& text) {
  if (FUpdateCount > 0)
    return;
  // A missing or unreadable pair counts as 0; the field keeps what is being typed.
  SetNewColor(qRgb(HexPair(text, 0), HexPair(text, 2), HexPair(text, 4)), false);
}

bool TColorPickerForm::eventFilter(QObject* watched, QEvent* event) {
  // Resets only the new colour. The event still goes on to QDialog.
  if (watched == ColorCurrent && event->type() == QEvent::MouseButtonDblClick)
    SetNewColor(FCurrent);
  return QDialog::eventFilter(watched, event);
}

// The first look at the pointer comes one CaptureInterval after the delay, about 600 ms after
// showing. With this as context, the delayed call is dropped if the form is destroyed first.
void TColorPickerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A click that opened the picker must not pick at once.
  QTimer::singleShot(CaptureDelay, this, [this] { MouseCaptureTimer->start(); });
}

void TColorPickerForm::hideEvent(QHideEvent* event) {
  // A hidden window that kept the grab would go on swallowing mouse input meant for others.
  StopCapture();
  QDialog::hideEvent(event);
}

// May run twice, on hiding and again on destruction; FGrabbing makes the second call do nothing.
void TColorPickerForm::StopCapture() {
  MouseCaptureTimer->stop();
  if (FGrabbing) {
    releaseMouse();
    FGrabbing = false;
  }
}

// Acts only when the pointer has crossed the frame since the last look, so the mouse is not
// grabbed anew at each tick. The frame includes the title bar, which therefore stays usable for
// dragging.
void TColorPickerForm::CaptureStep(const QPoint& screenPos) {
  const bool inside = frameGeometry().contains(screenPos);
  if (inside && FGrabbing) {
    releaseMouse();
    FGrabbing = false;
  } else if (!inside && !FGrabbing) {
    // Asked for at each grab, not once at construction.
    const TCursor dropper = FCustomCursor ? FCustomCursor->Get(TCustomCursor::DropperTool) : crCross;
    grabMouse(TOVTCursorService::Cursor(dropper));
    FGrabbing = true;
  }
}

void TColorPickerForm::mousePressEvent(QMouseEvent* event) {
  // The grab can lag behind the pointer by up to CaptureInterval, so FGrabbing alone does not
  // prove that the press was outside; the position is tested again.
  const QPoint screenPos = event->globalPosition().toPoint();
  // A press inside the window itself takes no colour.
  if (FGrabbing && event->button() == Qt::LeftButton && !frameGeometry().contains(screenPos)) {
    PickAt(screenPos);
    event->accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

void TColorPickerForm::PickAt(const QPoint& screenPos) {
  // The local shared_ptr keeps the document alive while the raw data pointer is in use.
  const std::shared_ptr<IDocument> document = FDocuments ? FDocuments->GetActive() : nullptr;
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || !PickColor)
    return;
  const TPoint at = document->Convert(TPoint{screenPos.x(), screenPos.y()}, TDocumentConvertOption::ScreenToDocument);
  TDocumentColorPickerColor picked;
  // A failed or transparent pick leaves both colours as they were.
  if (!PickColor(*data, at.X, at.Y, picked) || !picked.IsVisible())
    return;
  // 16-bit channels go through a lookup table to 8 bits; a plain cast would keep only the low
  // byte. SetColor then makes the pick the current colour as well.
  if (picked.Mode == TZTKColorMode::RGB16) {
    const TColorRGBA16 color = picked.ToColorRGBA16();
    SetColor(qRgb(Channel16To8[color.R], Channel16To8[color.G], Channel16To8[color.B]));
  } else {
    const TColorRGBA8 color = picked.ToColorRGBA8();
    SetColor(qRgb(color.R, color.G, color.B));
  }
}
