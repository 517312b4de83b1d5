/*
 * Replaces the check box's own drawing with a themed square, a vector mark and optional text,
 * leaving the checked and pressed states to QCheckBox. The mark is placed from the square and the
 * square from the widget's height, so both stay vertically centred when the control is resized.
 */
#include "ui/controls/OVT.FMX.ExpressionInvertBox.h"

#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

namespace {

constexpr double BoxSize = 13;
constexpr double MarkSize = 9;

} // namespace

TOVTExpressionInvertBox::TOVTExpressionInvertBox(QWidget* parent) : TOVTStyled(parent) { resize(sizeHint()); }

QSize TOVTExpressionInvertBox::sizeHint() const {
  const int side = QCheckBox::sizeHint().height();
  return text().isEmpty() ? QSize(side, side) : QCheckBox::sizeHint();
}

// The 12-unit width plus half a pen on each side covers 13 pixels, from 0 to 13.
QRectF TOVTExpressionInvertBox::BoxRect() const { return {0.5, (height() - BoxSize) / 2, BoxSize - 1, BoxSize - 1}; }

QRectF TOVTExpressionInvertBox::MarkRect() const {
  const QPointF centre = BoxRect().center();
  return {centre.x() - MarkSize / 2, centre.y() - MarkSize / 2, MarkSize, MarkSize};
}

// The whole widget takes clicks, since the square drawn here need not lie where the style puts its
// own indicator.
bool TOVTExpressionInvertBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TOVTExpressionInvertBox::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(isDown() ? 3 : 1)));
    painter.setBrush(QColor::fromRgba(ThemeColor(isDown() ? 2 : 0)));
    painter.drawRect(BoxRect());
    if (isChecked()) {
      // Parsed at the first checked paint and then shared by every instance.
      static const QPainterPath mark = ParsePathData(GetPathData(TOVTPathSource::Invertmark));
      // Turned on only after the square is drawn, so that just the mark and the text are painted
      // with it.
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgba(ThemeColor(isDown() ? 3 : 5)));
      painter.drawPath(FitPathTransform(mark.boundingRect(), MarkRect()).map(mark));
    }
    if (!text().isEmpty()) {
      painter.setPen(QColor::fromRgba(ThemeColor(5)));
      painter.drawText(rect().adjusted(static_cast<int>(BoxSize) + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       text());
    }
  });
}
