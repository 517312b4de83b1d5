#include "app/settings/Velmira.FormHelper.Arranger.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <climits>
#include <cmath>

double LabelTextWidth(const QLabel& label) { return QFontMetricsF(label.font()).horizontalAdvance(label.text()); }

void ArrangeControls(const QList<QWidget*>& labels, const QList<QWidget*>& controls, uint32_t mode,
                     const TTextWidth& textWidth) {
  int left = labels.isEmpty() ? 0 : INT_MAX;
  int width = 0;
  for (const QWidget* label : labels) {
    left = std::min(left, label->x());
    // Only plain labels are measured; other captions keep their own width.
    if (const auto* plain = qobject_cast<const QLabel*>(label))
      width = std::max(width, int(std::ceil(textWidth(*plain))));
  }
  const int x = left + width + 4;
  for (QWidget* control : controls) {
    if ((mode & ArrangeKeepFurtherRight) && control->x() > x)
      continue;
    if ((mode & ArrangeKeepRightEdge) && control->x() < x)
      control->resize(control->width() - (x - control->x()), control->height());
    control->move(x, control->y());
  }
}

void ArrangeControlRightOf(const QWidget& anchor, QWidget& control) {
  control.move(anchor.x() + anchor.width() + 4, control.y());
}
