/*
 * Edits a working copy of the pressure curve, FPressureTable, and hands it to IPenCalibration only
 * when the dialog closes with OK. The constructor builds the controls, resolves the services, then
 * runs Layout to size the bitmaps and LoadValues to fill them. A track bar change goes through
 * EditChanged and one setter into the table, then into RedrawCurve. Mouse input on the scratchpad
 * arrives through eventFilter and PaintDot draws it with the same table. FUpdateCount keeps values
 * set by code from being handled as user edits.
 */
#include "app/pen/PenCalibrationFormUnit.h"

#include "app/settings/Velmira.FormHelper.Arranger.h"
#include "app/settings/Velmira.FormHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// A caption written bottom to top, for the vertical axis.
class TVerticalLabel : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // With the origin at the bottom left and a quarter turn back, x runs up the widget. Width and
    // height therefore swap in the text rectangle: a 20 x 200 label draws into 200 x 20.
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
  }
};

// The scratchpad: shows the form's bitmap and hands mouse input to the form through its filter.
class TScratchpad : public QWidget {
public:
  TScratchpad(QWidget* parent, const QImage& bitmap) : QWidget(parent), FBitmap(bitmap) {}

protected:
  // The bitmap is in device pixels and rect() in logical ones: at scale 1.5, 600 x 600 pixels land
  // in a 400 x 400 widget without losing detail.
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), FBitmap); }

private:
  // Refers to the form's own image, so Layout may assign a new bitmap to it and the next paint
  // shows that one.
  const QImage& FBitmap;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  return label;
}

// The limits are whole percent; EditChanged divides by 100 to get the curve's figures.
TOVTTrackBarEdit* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int top) {
  auto* edit = new TOVTTrackBarEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetMinValue(minimum);
  edit->SetMaxValue(maximum);
  edit->SetEditWidth(28);
  edit->SetSpacing(2);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setGeometry(550, top, 160, 22);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  return button;
}

} // namespace

TPenCalibrationForm::TPenCalibrationForm(TContainer& container, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      FWindowsInkListener(std::make_unique<TWindowsInkListener>()) {
  setObjectName(QStringLiteral("PenCalibrationForm"));
  setWindowTitle(QStringLiteral("Pen Calibration"));
  setFixedSize(ClientWidth, ClientHeight);
  OkBtn = MakeButton(this, "OkBtn", "OK", {690, 6, 88, 22});
  CancelBtn = MakeButton(this, "CancelBtn", "Cancel", {690, 33, 88, 22});
  OkBtn->setDefault(true);
  PreviewBackground = new QFrame(this);
  PreviewBackground->setObjectName(QStringLiteral("PreviewBackground"));
  // Two pixels larger than the scratchpad each way, which leaves room for the 1 pixel border
  // around it.
  PreviewBackground->setGeometry(8, 8, 402, 402);
  PreviewImg = new TScratchpad(PreviewBackground, FScratchpad);
  PreviewImg->setObjectName(QStringLiteral("PreviewImg"));
  PreviewImg->setGeometry(1, 1, 400, 400);
  PreviewImg->installEventFilter(this);
  PreviewLabel = MakeLabel(PreviewImg, "PreviewLabel", "Scratchpad", PreviewImg->rect());
  PreviewLabel->setAlignment(Qt::AlignCenter);
  // The label covers the whole scratchpad, so mouse input has to pass through it to PreviewImg.
  PreviewLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  CalibrationImg = MakeLabel(this, "CalibrationImg", "", {456, 8, 200, 200});
  CalibrationImg->setScaledContents(true);
  Label1 = new TVerticalLabel(QStringLiteral("Transposition: 0% - 100%"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // 200 x 20 at (345, 100) turned about its centre.
  Label1->setGeometry(435, 8, 20, 200);
  Label2 = MakeLabel(this, "Label2", "Pen pressure: 0% - 100%", {456, 208, 200, 20});
  Label2->setAlignment(Qt::AlignCenter);
  Label3 = MakeLabel(this, "Label3", "Pressure distribution:", {432, 259, 110, 20});
  Label4 = MakeLabel(this, "Label4", "Minimum pressure:", {432, 289, 110, 20});
  Label5 = MakeLabel(this, "Label5", "Maximum pressure:", {432, 319, 110, 20});
  DefaultBtn = MakeButton(this, "DefaultBtn", "Defaults", {550, 368, 88, 22});
  PowerEdit = MakeTrackBar(this, "PowerEdit", 10, 500, 256);
  // The ranges of MinEdit (0 to 40) and MaxEdit (60 to 100) do not overlap, so a minimum picked
  // here stays below a maximum picked here.
  MinEdit = MakeTrackBar(this, "MinEdit", 0, 40, 286);
  MaxEdit = MakeTrackBar(this, "MaxEdit", 60, 100, 316);

  // Layout and LoadValues below use these services, so they must be resolved first.
  TFormHelper::SetupForm(*this, container, [this](TContainer& c) {
    FPenCalibration = c.Resolve<IPenCalibration>();
    FCalibrationPreview = c.Resolve<ICalibrationPreview>();
    FPenTablet = c.Resolve<IPenTablet>();
  });
  for (TOVTTrackBarEdit* edit : {PowerEdit, MinEdit, MaxEdit})
    edit->OnChange = [this, edit](QWidget*) { EditChanged(edit); };
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(DefaultBtn, &QPushButton::clicked, this, [this] { DefaultBtnClick(); });
  Layout();
  LoadValues();
}

// Covers a form destroyed without passing through done; after done this is a second Stop.
TPenCalibrationForm::~TPenCalibrationForm() { FWindowsInkListener->Stop(); }

void TPenCalibrationForm::Layout() {
  FScale = devicePixelRatioF();
  // The mask drops the alpha byte and the padding keeps six digits: 0xFF00AB12 becomes #00ab12.
  // The selector names the frame, so its children get no border.
  PreviewBackground->setStyleSheet(
      QStringLiteral("#PreviewBackground { border: 1px solid #%1; }").arg(ThemeColor(19) & 0xFFFFFF, 6, 16, QLatin1Char('0')));
  // A new image has undefined pixels; LoadValues clears it after Layout.
  FScratchpad = QImage(RoundToInt32(PreviewImg->width() * FScale), RoundToInt32(PreviewImg->height() * FScale),
                       QImage::Format_ARGB32_Premultiplied);
  FCalibrationPreview->Initialize(
      QSize(RoundToInt32(CalibrationImg->width() * FScale), RoundToInt32(CalibrationImg->height() * FScale)),
      float(FScale));
  ArrangeControls({Label3, Label4, Label5}, {PowerEdit, MinEdit, MaxEdit}, ArrangeKeepFurtherRight | ArrangeKeepRightEdge);
}

// Fills the table and the track bars from the curve in force. The raised count makes EditChanged
// return at once if SetValue raises OnChange.
void TPenCalibrationForm::LoadValues() {
  ++FUpdateCount;
  SetPower(FPenCalibration->GetPressurePower());
  SetMin(FPenCalibration->GetPressureMin());
  SetMax(FPenCalibration->GetPressureMax());
  RedrawCurve();
  // Keeps the "Scratchpad" caption, which goes away at the first left or right press.
  ClearScratchpad(false);
  --FUpdateCount;
}

// Rebuilds the table with a new power and the other two figures as they were; SetMin and SetMax do
// the same for theirs. The bar shows rounded percent, so 0.29 held as a single just below it still
// reads 29.
void TPenCalibrationForm::SetPower(float value) {
  FPressureTable.Build(value, FPressureTable.MinValue(), FPressureTable.MaxValue());
  PowerEdit->SetValue(RoundToInt32(double(value) * 100));
}

void TPenCalibrationForm::SetMin(float value) {
  FPressureTable.Build(FPressureTable.Power(), value, FPressureTable.MaxValue());
  MinEdit->SetValue(RoundToInt32(double(value) * 100));
}

void TPenCalibrationForm::SetMax(float value) {
  FPressureTable.Build(FPressureTable.Power(), FPressureTable.MinValue(), value);
  MaxEdit->SetValue(RoundToInt32(double(value) * 100));
}

void TPenCalibrationForm::EditChanged(TOVTTrackBarEdit* edit) {
  if (FUpdateCount > 0)
    return;
  // The setter below writes the value back into the same bar; the count stops that from coming
  // round again.
  ++FUpdateCount;
  // A bar at 150 gives 1.5.
  const float value = float(edit->Value()) / 100;
  if (edit == PowerEdit)
    SetPower(value);
  else if (edit == MinEdit)
    SetMin(value);
  else
    SetMax(value);
  RedrawCurve();
  --FUpdateCount;
}

// Resets only the working copy to the straight line from 0 to 1; the service keeps its curve until
// OK.
void TPenCalibrationForm::DefaultBtnClick() {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  SetPower(1.0f);
  SetMin(0.0f);
  SetMax(1.0f);
  RedrawCurve();
  --FUpdateCount;
}

void TPenCalibrationForm::RedrawCurve() {
  FCalibrationPreview->Build(FPressureTable);
  QPixmap picture = QPixmap::fromImage(FCalibrationPreview->GetBitmap());
  // Tells Qt that these are device pixels: at scale 1.5 a 300 x 300 picture takes up 200 x 200
  // logical pixels.
  picture.setDevicePixelRatio(FScale);
  CalibrationImg->setPixmap(picture);
}

void TPenCalibrationForm::ClearScratchpad(bool hideLabel) {
  FScratchpad.fill(QColor::fromRgba(ThemeColor(0)));
  if (hideLabel)
    PreviewLabel->hide();
  PreviewImg->update();
}

void TPenCalibrationForm::PaintDot(QPointF pos) {
  // The raw pressure goes through the edited curve, not the one in force, so a change can be tried
  // before OK. Raw 0.5 with power 2, minimum 0 and maximum 1 gives 0.25, hence a radius of 0.25 *
  // 20 / 2 = 2.5.
  const double radius = double(FPressureTable.GetValue(FPenTablet->GetRawPressure())) * DotDiameter / 2;
  QPainter painter(&FScratchpad);
  painter.setRenderHint(QPainter::Antialiasing);
  // Position and radius are logical pixels, the bitmap is in device pixels.
  painter.scale(FScale, FScale);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(ThemeColor(5)));
  painter.drawEllipse(pos, radius, radius);
  PreviewImg->update();
}

void TPenCalibrationForm::PreviewImgMouseDown(Qt::MouseButton button, QPointF pos) {
  if (button == Qt::LeftButton) {
    // Each left press starts on an empty pad, and the dot is painted at once so that a tap without
    // movement leaves a mark.
    ClearScratchpad(true);
    PaintDot(pos);
    FPainting = true;
  } else if (button == Qt::RightButton) {
    ClearScratchpad(true);
  }
}

void TPenCalibrationForm::PreviewImgMouseMove(QPointF pos) {
  if (FPainting)
    PaintDot(pos);
}

// The release of any button ends the stroke, as eventFilter does not pass the button on.
void TPenCalibrationForm::PreviewImgMouseUp() { FPainting = false; }

// Receives the events of PreviewImg before the widget does. The three mouse events handled here
// return true and go no further; other events take the normal route.
bool TPenCalibrationForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PreviewImg) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      PreviewImgMouseDown(mouse->button(), mouse->position());
      return true;
    }
    case QEvent::MouseMove: PreviewImgMouseMove(static_cast<QMouseEvent*>(event)->position()); return true;
    case QEvent::MouseButtonRelease: PreviewImgMouseUp(); return true;
    default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TPenCalibrationForm::showEvent(QShowEvent* event) {
  // The listener needs the native window handle, so it starts on showing rather than in the
  // constructor.
  QDialog::showEvent(event);
  // Pressure keeps arriving over this window, which the main window's listener does not see.
  if (FPenTablet->GetInterface() == TPenTabletInterface::WindowsInk && FPenTablet->IsPresent())
    FWindowsInkListener->Start(uint64_t(winId()), dynamic_cast<IPenTabletCallback*>(FPenTablet.get()));
}

// Both accept and reject end here. The curve is handed over only for Accepted; the listener stops
// either way, before the base class closes the window.
void TPenCalibrationForm::done(int result) {
  if (result == QDialog::Accepted)
    FPenCalibration->UpdatePressure(FPressureTable.Power(), FPressureTable.MinValue(), FPressureTable.MaxValue());
  FWindowsInkListener->Stop();
  QDialog::done(result);
}
