/*
 * Builds the scroll bars, corner and status slot as children of the view and relays changes
 * through callbacks. A moved bar reaches BarChanged, which may give the view the focus before
 * OnChange runs. UpdateRange sets how far the bars travel, and Align places all four parts from
 * the viewport and the view's size.
 */
#include "view/ZTK.ScrollProperties.h"

#include "view/ZTK.ImageBox.h"
#include "view/ZTK.ViewportLayout.h"

#include <QScrollBar>
#include <QWidget>

namespace {

QWidget* MakePart(QWidget* part, Qt::FocusPolicy focus) {
  // Without a cursor of its own a child widget would show the view's.
  part->setCursor(Qt::ArrowCursor);
  part->setFocusPolicy(focus);
  // The corner and the slot draw nothing themselves: let Qt fill them with the window colour.
  part->setAutoFillBackground(true);
  part->show();
  return part;
}

}  // namespace

TZTKScrollProperties::TZTKScrollProperties(TZTKImageBox& image)
    : FImage(image),
      FStatusBar(MakePart(new QWidget(&image), Qt::NoFocus)),
      FHScroll(static_cast<QScrollBar*>(MakePart(new QScrollBar(Qt::Horizontal, &image), Qt::StrongFocus))),
      FVScroll(static_cast<QScrollBar*>(MakePart(new QScrollBar(Qt::Vertical, &image), Qt::StrongFocus))),
      FCorner(MakePart(new QWidget(&image), Qt::NoFocus)) {
  for (QScrollBar* bar : {FHScroll, FVScroll}) {
    connect(bar, &QScrollBar::valueChanged, this, [this, bar] { BarChanged(*bar); });
  }
  // Both bars start with an empty range and so disabled.
  UpdateRange(0, 0);
}

TZTKScrollProperties::~TZTKScrollProperties() {
  // The parts are also children of the view, so this must run before the view deletes its
  // children; a deleted widget leaves its parent's list by itself.
  delete FCorner;
  delete FVScroll;
  delete FHScroll;
  delete FStatusBar;
}

int32_t TZTKScrollProperties::StatusBarSize() const {
  return FImage.Options().Contains(TZTKImageBoxOption::StatusBar) ? FStatusBarSize : 0;
}

void TZTKScrollProperties::SetStatusBarSize(int32_t value) {
  if (value == FStatusBarSize) {
    return;
  }
  FStatusBarSize = value;
  if (OnAlign) {
    OnAlign();
  }
}

int32_t TZTKScrollProperties::Increment() const {
  // SetIncrement gives both bars the same step, so one answers for both.
  return FHScroll->singleStep();
}

void TZTKScrollProperties::SetIncrement(int32_t value) {
  FHScroll->setSingleStep(value);
  FVScroll->setSingleStep(value);
}

void TZTKScrollProperties::UpdateRange(int32_t hRange, int32_t vRange) {
  // When a range shrinks below a bar's value, Qt lowers the value, which reaches OnChange from
  // here.
  FHScroll->setRange(0, hRange);
  FVScroll->setRange(0, vRange);
  UpdateTrack(*FHScroll);
  UpdateTrack(*FVScroll);
}

void TZTKScrollProperties::Align(const TRect& viewport) {
  const TZTKScrollBarPlaces places = ScrollBarPlaces(viewport, {FImage.width(), FImage.height()}, StatusBarSize());
  FHScroll->setGeometry(ToQRect(places.HScroll));
  FVScroll->setGeometry(ToQRect(places.VScroll));
  FCorner->setGeometry(ToQRect(places.Corner));
  FStatusBar->setGeometry(ToQRect(places.StatusBar));
}

void TZTKScrollProperties::BarChanged(QScrollBar& bar) {
  if (bar.hasFocus() && FImage.Options().Contains(TZTKImageBoxOption::AutoFocus)) {
    FImage.SetFocusErrorHandled();
  }
  if (OnChange) {
    OnChange(bar);
  }
}

// A bar without range shows no thumb to drag: Qt draws a disabled bar that way.
void TZTKScrollProperties::UpdateTrack(QScrollBar& bar) {
  bar.setEnabled(bar.maximum() != 0);
}
