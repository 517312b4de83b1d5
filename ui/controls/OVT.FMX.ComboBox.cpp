/*
 * Widens a combo box's drop-down list after Qt has laid it out, so that its longest item text
 * fits.
 */
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <QAbstractItemView>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Room for the list's frame and item padding beside the text.
constexpr int DropDownPadding = 8;

} // namespace

int DropDownFitWidth(double widestItem, int popupWidth) {
  // Rounding up keeps a fraction of a pixel from cutting the text: 100.2 becomes 101, and the
  // padding makes it 109.
  const int needed = static_cast<int>(std::ceil(widestItem)) + DropDownPadding;
  return std::max(needed, popupWidth);
}

TOVTComboBox::TOVTComboBox(QWidget* parent) : TOVTStyled(parent) {}

double TOVTComboBox::WidestItemWidth() const {
  const QFontMetricsF metrics(view()->font());
  double widest = 0;
  for (int i = 0, n = count(); i < n; ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
  }
  return widest;
}

void TOVTComboBox::showPopup() {
  // Shown first, because the width Qt gives the pop-up here is the lower bound for the fit below.
  QComboBox::showPopup();
  if (!FDropDownFit || count() == 0) {
    return;
  }
  GuardFrameworkCall(metaObject()->className(), [this] {
    QWidget* popup = view()->window();
    const int width = DropDownFitWidth(WidestItemWidth(), popup->width());
    if (width > popup->width()) {
      popup->resize(width, popup->height());
    }
  });
}
