/*
 * Connects the gradient model, the segment controls and the preview picture. The model holds the
 * gradient and the active handle; ShowControls copies its state into the controls, and ApplyEdits
 * carries the controls' values back. After either direction RebuildPreview redraws the picture and
 * with it the hit rectangles that the next mouse event is tested against. FUpdateCount is raised
 * while code sets the controls, so that their change signals are not taken for user input.
 */
#include "ui/presetmanager/GradientEditorFormUnit.h"

#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/presetmanager/GradientEditorFormUnit.Preview.h"
#include "ui/presetmanager/Velmira.PresetFormButtons.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString GradientEditorFormName = QStringLiteral("GradientEditorForm");
constexpr int GradientEditorNoColorTheme = 4;

}  // namespace

TGradientEditorForm::TGradientEditorForm(const TGradientEditorServices& services, QWidget* parent)
    : QDialog(parent), _(services.Localization, GradientEditorFormName), FServices(services) {
  setObjectName(GradientEditorFormName);
  setWindowTitle(_("Edit Gradient"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(472, 163);

  const TPresetFormButtons buttons = PlacePresetFormButtons(*this, _, 376, 6, QStringLiteral("OkBtn"));
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  PreviewImg = new TGradientEditorPreview(this);
  PreviewImg->setGeometry(8, 8, 352, 54);
  PreviewImg->Initialize(PreviewImg->size());
  PreviewImg->OnPress = [this](const QPointF& p) { PreviewPress(p); };
  PreviewImg->OnMove = [this](const QPointF& p) { PreviewMove(p); };
  PreviewImg->OnRelease = [this](const QPointF&) { PreviewRelease(); };

  auto* segmentBox = new QGroupBox(_("Segment"), this);
  segmentBox->setObjectName(QStringLiteral("SegmentBox"));
  segmentBox->setGeometry(8, 70, 352, 85);
  Label1 = PlacePresetLabel(segmentBox, _("Color:"), QStringLiteral("Label1"), 12, 26);
  Label2 = PlacePresetLabel(segmentBox, _("Position:"), QStringLiteral("Label2"), 12, 54);
  Label3 = PlacePresetLabel(segmentBox, _("Opacity:"), QStringLiteral("Label3"), 160, 54);
  // The labels start at 12, so adding 16 leaves a gap of 4 pixels after the wider one.
  const int left = std::max(Label1->width(), Label2->width()) + 16;
  ColorPanel = new TOVTColorPanel(segmentBox);
  ColorPanel->setObjectName(QStringLiteral("ColorPanel"));
  ColorPanel->setGeometry(left, 22, 50, 22);
  ColorPanel->OnClick = [this](QWidget*) { ColorPanelClicked(); };
  PositionEdit = new TOVTComboTrackBar(segmentBox);
  PositionEdit->setObjectName(QStringLiteral("PositionEdit"));
  PositionEdit->setGeometry(left, 50, 50, 22);
  PositionEdit->SetRange(0, 100);
  PositionEdit->SetValue(100);
  Label5 = PlacePresetLabel(segmentBox, QStringLiteral("%"), QStringLiteral("Label5"), left + 54, 54);
  const int opacityLeft = Label3->x() + Label3->width() + 4;
  OpacityEdit = new TOVTComboTrackBar(segmentBox);
  OpacityEdit->setObjectName(QStringLiteral("OpacityEdit"));
  OpacityEdit->setGeometry(opacityLeft, 50, 50, 22);
  OpacityEdit->SetRange(0, 100);
  OpacityEdit->SetValue(100);
  Label4 = PlacePresetLabel(segmentBox, QStringLiteral("%"), QStringLiteral("Label4"), opacityLeft + 54, 54);
  DeleteBtn = new QPushButton(_("Delete"), segmentBox);
  DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
  DeleteBtn->setGeometry(252, 50, 88, 22);
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteClicked(); });
  connect(PositionEdit, &TOVTComboTrackBar::valueChanged, this, [this] {
    // ShowControls and ApplyEdits also set this control; reacting then would write half-updated
    // values back into the model.
    if (FUpdateCount > 0)
      return;
    ApplyEdits();
    RebuildPreview();
  });
  connect(OpacityEdit, &TOVTComboTrackBar::valueChanged, this, [this] {
    if (FUpdateCount > 0)
      return;
    ApplyEdits();
    RebuildPreview();
  });
  if (FServices.CustomCursor)
    TOVTCursorService::SetCursor(ColorPanel, FServices.CustomCursor->Get(TCustomCursor::HandDrag));
  // Comes last because it reaches ShowControls and RebuildPreview, which use the labels, edits,
  // button and preview without null checks.
  SetGradient(TGradientData::CreateDefault());
}

void TGradientEditorForm::SetGradient(const TGradientData& gradient) {
  // Without a colour service the gradient is prepared with black as foreground and white as
  // background.
  const TColorRGB8 foreground = FServices.Colors ? FServices.Colors->GetForegroundColor() : TColorRGB8{0, 0, 0};
  const TColorRGB8 background = FServices.Colors ? FServices.Colors->GetBackgroundColor() : TColorRGB8{255, 255, 255};
  FModel.SetGradient(gradient, foreground, background);
  // The selection precedes the redraw because the picture highlights the model's active handle.
  SelectHandle(0);
  RebuildPreview();
}

void TGradientEditorForm::SelectHandle(int32_t handle) {
  FModel.SelectHandle(handle);
  ShowControls();
}

void TGradientEditorForm::ShowControls() {
  ++FUpdateCount;
  const TGradientEditorControls& c = FModel.Controls();
  Label1->setEnabled(c.ColorEnabled);
  ColorPanel->setEnabled(c.ColorEnabled);
  // When the model asks for it, the panel shows a neutral theme colour instead of the colour in
  // the controls state.
  ColorPanel->SetValue(c.ShowsThemeColor ? ThemeColor(GradientEditorNoColorTheme)
                                         : qRgb(c.Color.R, c.Color.G, c.Color.B));
  for (QWidget* control : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(PositionEdit),
                           static_cast<QWidget*>(Label5)})
    control->setEnabled(c.PositionEnabled);
  for (QWidget* control : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(OpacityEdit),
                           static_cast<QWidget*>(Label4)})
    control->setEnabled(c.OpacityEnabled);
  DeleteBtn->setEnabled(c.DeleteEnabled);
  // The range is set before the value, so the new position is measured against this handle's
  // limits and not those of the handle selected before.
  PositionEdit->SetRange(c.PositionMin, c.PositionMax);
  PositionEdit->SetValue(c.Position);
  OpacityEdit->SetValue(c.Opacity);
  --FUpdateCount;
}

// Sends position, colour and opacity together, whichever of them changed. The controls must
// therefore already show the active handle, or its other values would be overwritten with stale
// ones.
void TGradientEditorForm::ApplyEdits() {
  const QRgb color = ColorPanel->Value();
  FModel.ApplyEdits(float(PositionEdit->Value()),
                    {.B = uint8_t(qBlue(color)), .G = uint8_t(qGreen(color)), .R = uint8_t(qRed(color))},
                    float(OpacityEdit->Value()));
  // Adjusting the range can move the value and raise valueChanged, which would call ApplyEdits
  // again; the raised count stops that.
  ++FUpdateCount;
  const TGradientEditorControls& c = FModel.Controls();
  PositionEdit->SetRange(c.PositionMin, c.PositionMax);
  --FUpdateCount;
}

void TGradientEditorForm::RebuildPreview() { PreviewImg->Build(FModel.Gradient(), FModel.ActiveHandle()); }

void TGradientEditorForm::PreviewPress(const QPointF& position) {
  using namespace GradientEditorGeometry;
  if (FUpdateCount > 0)
    return;
  const float x = float(position.x()), y = float(position.y());
  const int32_t hit = HitHandle(PreviewImg->GetSegments(), x, y);
  if (hit >= 0) {
    // Compared before SelectHandle changes the active handle. The first press on a handle
    // therefore only selects it, and a press on the handle already active starts a drag: with 0
    // active, pressing 2 selects it, and pressing 2 again lets it move.
    FDragging = hit == FModel.ActiveHandle();
    SelectHandle(hit);
    RebuildPreview();
    return;
  }
  if (!FDragging && InAddStrip(x, y, PreviewImg->GetBitmap().height())) {
    // AddStop expects a distance from the strip's left edge: with the edge at 6, a press at x =
    // 106 passes 100.
    FModel.AddStop(x - float(GradientArea.Left));
    // Selecting the model's own active handle once more refreshes the controls after the segments
    // have changed.
    SelectHandle(FModel.ActiveHandle());
    RebuildPreview();
  }
  if (InGradientArea(x, y)) {
    ++FUpdateCount;
    // The colour is taken from the drawn picture, so it is what the user sees under the pointer;
    // qRgb then makes it opaque.
    const QRgb picked = PreviewImg->GetColorAt(position);
    ColorPanel->SetValue(qRgb(qRed(picked), qGreen(picked), qBlue(picked)));
    --FUpdateCount;
    ApplyEdits();
    RebuildPreview();
  }
}

void TGradientEditorForm::PreviewMove(const QPointF& position) {
  // A drag goes through the position edit, whose valueChanged handler updates model and picture,
  // so it obeys the same range as typed input. Handles with a disabled position stay where they
  // are.
  if (FDragging && PositionEdit->isEnabled())
    PositionEdit->SetValue(GradientEditorGeometry::DragPosition(float(position.x())));
  SetPreviewCursor(position);
}

void TGradientEditorForm::PreviewRelease() { FDragging = false; }

void TGradientEditorForm::SetPreviewCursor(const QPointF& position) {
  using namespace GradientEditorGeometry;
  const float x = float(position.x()), y = float(position.y());
  TCursor cursor = crDefault;
  if (FServices.CustomCursor) {
    // A handle takes precedence over the strip, and during a drag the dropper is not offered.
    // Without a cursor service the default cursor remains.
    if (HitHandle(PreviewImg->GetSegments(), x, y) >= 0)
      cursor = FServices.CustomCursor->Get(TCustomCursor::HandDrag);
    else if (!FDragging && InGradientArea(x, y))
      cursor = FServices.CustomCursor->Get(TCustomCursor::DropperTool);
  }
  TOVTCursorService::SetCursor(PreviewImg, cursor);
}

void TGradientEditorForm::ColorPanelClicked() {
  if (FUpdateCount > 0 || !FServices.ColorDialog || !ColorPanel->isEnabled())
    return;
  const QRgb value = ColorPanel->Value();
  TColorRGB8 color{.B = uint8_t(qBlue(value)), .G = uint8_t(qGreen(value)), .R = uint8_t(qRed(value))};
  // The dialog starts from the panel's colour and writes the choice back into it; on cancel
  // nothing has been changed yet.
  if (!FServices.ColorDialog->Show(_("Select color:"), color))
    return;
  ++FUpdateCount;
  ColorPanel->SetValue(qRgb(color.R, color.G, color.B));
  --FUpdateCount;
  ApplyEdits();
  RebuildPreview();
}

void TGradientEditorForm::DeleteClicked() {
  if (FUpdateCount > 0)
    return;
  FModel.DeleteStop();
  // Removing a stop renumbers the handles after it, so the active one is read from the model only
  // after the deletion.
  SelectHandle(FModel.ActiveHandle());
  RebuildPreview();
}
