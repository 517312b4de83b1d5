/*
 * Keeps one RGB value in step with the parts of two alternative views. SetValue stores a colour,
 * fires OnChanged and pushes it into the shown parts through UpdateChildren; an edit in a part
 * comes back through ChildChanged, which calls SetValue. Both directions share FUpdateCount: above
 * zero it makes ChildChanged ignore the parts' echoes and SetValue skip the push. Parts of the
 * hidden view may be out of date until SetStyle shows them and pushes the value.
 */
#include "ui/controls/OVT.FMX.ColorPicker.h"

#include "ui/controls/OVT.FMX.ColorHueBar.h"
#include "ui/controls/OVT.FMX.ColorSpaces.h"
#include "ui/controls/OVT.FMX.ColorWheel.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int HueBarWidth = 15;
constexpr int QuadSpacing = 4;
constexpr int FrameWidth = 1;

// A layout of one or two parts inside one-pixel frames that the picker paints.
QHBoxLayout* FramedLayout(QWidget* owner) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  return layout;
}

} // namespace

// Members initialise in declaration order, so FQuad and FWheel must stay declared before the parts
// that take them as parents.
TOVTColorPicker::TOVTColorPicker(QWidget* parent)
    : TOVTStyled(parent), FQuad(new QWidget(this)), FWheel(new QWidget(this)),
      FQuadSelector(new TOVTColorQuad(FQuad)), FQuadTrackbar(new TOVTColorHueBar(FQuad)),
      FWheelSelector(new TOVTColorWheel(FWheel)) {
  resize(130, 130);
  FQuad->setObjectName("quad");
  FWheel->setObjectName("wheel");
  FQuadSelector->setObjectName("quadselector");
  FQuadTrackbar->setObjectName("quadtrackbar");
  FWheelSelector->setObjectName("wheelselector");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(FQuad);
  layout->addWidget(FWheel);
  // Between the quad's frame and the hue bar's: the frames' borders and the spacing.
  auto* quadLayout = FramedLayout(FQuad);
  // One border pixel for each frame plus the 4 between them makes 6. At 130 wide the bar gets 13
  // and the quad 109.
  quadLayout->setSpacing(QuadSpacing + 2 * FrameWidth);
  quadLayout->addWidget(FQuadSelector, 1);
  quadLayout->addWidget(FQuadTrackbar);
  FQuadTrackbar->setFixedWidth(HueBarWidth - 2 * FrameWidth);
  auto* wheelLayout = new QHBoxLayout(FWheel);
  wheelLayout->setContentsMargins(0, 0, 0, 0);
  wheelLayout->setSizeConstraint(QLayout::SetNoConstraint);
  wheelLayout->addWidget(FWheelSelector);
  FQuadSelector->OnChange = [this](QWidget* sender) { ChildChanged(sender); };
  FQuadSelector->OnColorPreview = [this](QWidget*, QRgb color) { ForwardPreview(color); };
  FQuadTrackbar->OnChanged = [this](QWidget* sender) { ChildChanged(sender); };
  FQuadTrackbar->OnPreview = [this](QWidget*, float value) {
    // The bar reports -1 on leaving, which becomes 0; a real hue is combined with the quad's
    // current saturation and lightness.
    ForwardPreview(value >= 0 ? HSLToColor(value, FQuadSelector->Sat(), FQuadSelector->Lum()) : 0);
  };
  FWheelSelector->OnChange = [this](QWidget* sender) { ChildChanged(sender); };
  FWheelSelector->OnColorPreview = [this](QWidget*, QRgb color) { ForwardPreview(color); };
  // Matches the initial FStyle of Wheel; SetStyle could not do this, as it returns early for an
  // unchanged style.
  FQuad->setVisible(false);
  // A virtual call in a base constructor cannot reach this class's override, so the frame colour
  // is set here, once the wheel exists.
  applyStyle();
  UpdateChildren();
}

void TOVTColorPicker::applyStyle() { FWheelSelector->SetFrameColor(ThemeColor(27)); }

void TOVTColorPicker::SetValue(QRgb value) {
  if (value == FValue) {
    return;
  }
  FValue = value;
  FireNotify(OnChanged, this);
  // A push during an edit would turn the rounded RGB back into components; a grey, for one, would
  // lose the hue set on the bar.
  if (FUpdateCount == 0) {
    UpdateChildren();
  }
}

void TOVTColorPicker::SetStyle(TOVTColorPickerStyle value) {
  if (value == FStyle) {
    return;
  }
  FStyle = value;
  FQuad->setVisible(value == TOVTColorPickerStyle::Quad);
  FWheel->setVisible(value == TOVTColorPickerStyle::Wheel);
  UpdateChildren();
}

void TOVTColorPicker::UpdateChildren() {
  ++FUpdateCount;
  if (FStyle == TOVTColorPickerStyle::Wheel) {
    FWheelSelector->SetColor(FValue);
  } else {
    FQuadSelector->SetColor(FValue);
    FQuadTrackbar->SetColor(FValue);
  }
  --FUpdateCount;
}

void TOVTColorPicker::ChildChanged(QWidget* sender) {
  if (FUpdateCount > 0) {
    return;
  }
  ++FUpdateCount;
  if (sender == FWheelSelector) {
    SetValue(FWheelSelector->Color());
  } else if (sender == FQuadSelector) {
    SetValue(FQuadSelector->Color());
  } else if (sender == FQuadTrackbar) {
    // SetHue fires the quad's OnChange, which re-enters this method and stops at the count. It
    // must come before Color() is read, since the quad supplies the saturation and lightness that
    // the bar lacks.
    FQuadSelector->SetHue(FQuadTrackbar->Value());
    SetValue(FQuadSelector->Color());
  }
  --FUpdateCount;
}

void TOVTColorPicker::ForwardPreview(QRgb color) {
  if (OnPreview) {
    OnPreview(this, color);
  }
}

void TOVTColorPicker::paintEvent(QPaintEvent*) {
  if (FStyle != TOVTColorPickerStyle::Quad) {
    return;
  }
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(1)));
    painter.setBrush(Qt::NoBrush);
    for (const QWidget* part : {static_cast<QWidget*>(FQuadSelector), static_cast<QWidget*>(FQuadTrackbar)}) {
      const QRect frame(part->mapTo(this, QPoint(0, 0)), part->size());
      // The outline runs one pixel outside the part: a part at x = 1 with a width of 109 gets its
      // side lines at 0 and 110.
      painter.drawRect(frame.adjusted(-FrameWidth, -FrameWidth, 0, 0));
    }
  });
}
