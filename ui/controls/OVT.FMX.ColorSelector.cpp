/*
 * Arranges two overlapping colour panels and two small buttons and turns their clicks into the
 * selector's own events. Child callbacks set in the constructor lead to PanelClick or straight to
 * FireNotify, and resizing runs LayoutParts over the pure ColorSelectorLayout. Each colour is held
 * both in a field and in its panel, so changes go through the setters, which write both.
 */
#include "ui/controls/OVT.FMX.ColorSelector.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ColorResetButton.h"
#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int ButtonSize = 11;
constexpr int ButtonGap = 3;

// The swap button: the "SwapColors" icon in the text colour.
class TSwapButton : public QWidget {
public:
  TOVTNotifyEvent OnClick;
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    // The class has no Q_OBJECT, so metaObject() would report QWidget; the name is given outright.
    GuardFrameworkCall("TOVTColorSelector", [this] {
      const QPainterPath icon = ParsePathData(GetPathData(TOVTPathSource::SwapColors));
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgba(ThemeColor(5)));
      painter.setTransform(FitPathTransform(icon.boundingRect(), QRectF(rect())));
      painter.drawPath(icon);
    });
  }
  void mouseReleaseEvent(QMouseEvent* event) override { FireClickIfInside(this, event, OnClick); }
};

} // namespace

TOVTColorSelectorLayout ColorSelectorLayout(QSize size, int swapX, int resetY) {
  const int width = size.width(), height = size.height();
  // For 41 by 41, a = Round(6.83) = 7 and b = Round(20.5) = 20, halves going to even, so the panel
  // is 27 wide and 41 - 27 - 3 = 11 is left for a button. Smaller selectors shrink the buttons,
  // down to 0 at the least.
  const int a = RoundToInt32(width / 6.0), b = RoundToInt32(width / 2.0), c = RoundToInt32(height / 2.0);
  const int panelWidth = b + a, panelHeight = c + a;
  const int buttonWidth = std::max(std::min(width - panelWidth - ButtonGap, ButtonSize), 0);
  const int buttonHeight = std::max(std::min(height - panelHeight - ButtonGap, ButtonSize), 0);
  return {QRect(width - panelWidth, height - panelHeight, panelWidth, panelHeight),
          QRect(0, 0, panelWidth, panelHeight),
          QRect(swapX, height - buttonHeight - 1, buttonWidth, buttonHeight),
          QRect(width - buttonWidth - 1, resetY, buttonWidth, buttonHeight)};
}

// The background panel is created first because later siblings stack on top, so the foreground
// covers the area where the two overlap.
TOVTColorSelector::TOVTColorSelector(QWidget* parent)
    : TOVTStyled(parent), FBackground(new TOVTColorPanel(this)), FForeground(new TOVTColorPanel(this)),
      FSwap(new TSwapButton(this)), FReset(new TOVTColorResetButton(this)) {
  FBackground->setObjectName("background");
  FForeground->setObjectName("foreground");
  FSwap->setObjectName("swap");
  FReset->setObjectName("reset");
  FBackground->SetSingleBorder(false);
  FForeground->SetSingleBorder(false);
  FBackground->SetValue(FBackgroundColor);
  FForeground->SetValue(FForegroundColor);
  // Set on the panel directly: SetSelected would return early, as FSelected already holds
  // Foreground.
  FForeground->SetSelected(true);
  FForeground->OnClick = FBackground->OnClick = [this](QWidget* sender) { PanelClick(sender); };
  FForeground->OnDblClick = [this](QWidget*) { FireNotify(OnForegroundDblClick, this); };
  FBackground->OnDblClick = [this](QWidget*) { FireNotify(OnBackgroundDblClick, this); };
  static_cast<TSwapButton*>(FSwap)->OnClick = [this](QWidget*) {
    // isVisibleTo tells whether the button itself was hidden by SetOptions, even while the whole
    // selector is off screen.
    if (FSwap->isVisibleTo(this)) {
      FireNotify(OnSwapClick, this);
    }
  };
  FReset->OnClick = [this](QWidget*) {
    if (FReset->isVisibleTo(this)) {
      FireNotify(OnResetClick, this);
    }
  };
  resize(41, 41);
  // A hidden widget gets its resize event only when it is shown, so the parts are placed here at
  // once.
  LayoutParts();
}

void TOVTColorSelector::LayoutParts() {
  const TOVTColorSelectorLayout layout = ColorSelectorLayout(size());
  FForeground->setGeometry(layout.Foreground);
  FBackground->setGeometry(layout.Background);
  FSwap->setGeometry(layout.Swap);
  FReset->setGeometry(layout.Reset);
}

void TOVTColorSelector::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutParts();
}

void TOVTColorSelector::SetForegroundColor(QRgb value) {
  FForegroundColor = value;
  FForeground->SetValue(value);
}

void TOVTColorSelector::SetBackgroundColor(QRgb value) {
  FBackgroundColor = value;
  FBackground->SetValue(value);
}

// Both panels are up to date before the event fires, so a handler sees a single selected swatch;
// setting the same value fires nothing.
void TOVTColorSelector::SetSelected(TOVTColorSelectorSelected value) {
  if (value == FSelected) {
    return;
  }
  FSelected = value;
  FForeground->SetSelected(value == TOVTColorSelectorSelected::Foreground);
  FBackground->SetSelected(value == TOVTColorSelectorSelected::Background);
  FireNotify(OnSelectedChanged, this);
}

void TOVTColorSelector::SetOptions(TOVTColorSelectorOptions value) {
  FOptions = value;
  // Options are bits: 1 shows swap, 2 shows reset, 3 both. Hiding a button moves nothing else.
  FSwap->setVisible((value & static_cast<uint8_t>(TOVTColorSelectorOption::SwapBtn)) != 0);
  FReset->setVisible((value & static_cast<uint8_t>(TOVTColorSelectorOption::ResetBtn)) != 0);
}

QRgb TOVTColorSelector::SelectedColor() const {
  return FSelected == TOVTColorSelectorSelected::Foreground ? FForegroundColor : FBackgroundColor;
}

void TOVTColorSelector::SetSelectedColor(QRgb value) {
  if (FSelected == TOVTColorSelectorSelected::Foreground) {
    SetForegroundColor(value);
  } else {
    SetBackgroundColor(value);
  }
}

// Selection comes first, so OnSelectedChanged fires before the click event; a click on the swatch
// already selected fires the click event alone.
void TOVTColorSelector::PanelClick(QWidget* sender) {
  if (sender == FForeground) {
    SetSelected(TOVTColorSelectorSelected::Foreground);
    FireNotify(OnForegroundClick, this);
  } else {
    SetSelected(TOVTColorSelectorSelected::Background);
    FireNotify(OnBackgroundClick, this);
  }
}
