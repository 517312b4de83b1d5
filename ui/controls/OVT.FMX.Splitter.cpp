/*
 * Supplies the splitter with handles that paint themselves, reading the splitter's transparency at
 * each paint.
 */
#include "ui/controls/OVT.FMX.Splitter.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

namespace {

constexpr double GripDiameter = 4.0;

class TOVTSplitterHandle : public QSplitterHandle {
public:
  TOVTSplitterHandle(Qt::Orientation orientation, TOVTSplitter* parent) : QSplitterHandle(orientation, parent) {}

protected:
  void paintEvent(QPaintEvent*) override {
    GuardFrameworkCall("TOVTSplitter", [this] {
      QPainter painter(this);
      // The cast holds because the constructor accepts only a TOVTSplitter as parent.
      if (!static_cast<const TOVTSplitter*>(splitter())->Transparent()) {
        painter.fillRect(rect(), QColor::fromRgba(ThemeColor(23)));
      }
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgba(ThemeColor(25)));
      painter.drawEllipse(QRectF(rect()).center(), GripDiameter / 2, GripDiameter / 2);
    });
  }
};

} // namespace

void TOVTSplitter::SetTransparent(bool value) {
  if (value == FTransparent) {
    return;
  }
  FTransparent = value;
  // Handles are widgets of their own, so each one is told to repaint.
  for (int i = 0; i < count(); ++i) {
    handle(i)->update();
  }
}

// QSplitter calls this whenever it needs a handle; the splitter passed as parent owns the result.
QSplitterHandle* TOVTSplitter::createHandle() { return new TOVTSplitterHandle(orientation(), this); }
