/*
 * Renders the visible part of a swatch grid into FBuffer and paints from that image. Changes of
 * count, pitch or size go through UpdateLayout, which decides on the scroll bar, sets its range
 * and then calls RenderBuffer; scrolling by bar or wheel renders through the valueChanged handler.
 * Drawing and hit testing share the same columns, pitch and scroll offset, so they must change
 * together. FUpdateCount silences the handler while the range is being rebuilt.
 */
#include "ui/controls/OVT.FMX.ColorSetView.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace {

constexpr int Padding = 1;
constexpr int BorderThickness = 1;
constexpr int ScrollBarPixels = 15;

} // namespace

// The pitch includes one pixel of gap: 13 means a swatch of 12.
int ColorSetSwatchPitch(TOVTColorSetViewSwatchSize size) {
  switch (size) {
  case TOVTColorSetViewSwatchSize::Tiny: return 10;
  case TOVTColorSetViewSwatchSize::Small: return 13;
  case TOVTColorSetViewSwatchSize::Large: break;
  }
  return 16;
}

int ColorSetColumns(int width, int scrollBarWidth, int swatchCount, int pitch) {
  if (swatchCount <= 0 || pitch <= 0) {
    return 0;
  }
  // At width 117 and pitch 13 this is 115 / 13 = 8 columns, or 100 / 13 = 7 beside a 15-pixel bar.
  return std::max(width - scrollBarWidth - 2 * BorderThickness, 0) / pitch;
}

int ColorSetContentHeight(int swatchCount, int columns, int pitch) {
  if (swatchCount <= 0 || columns <= 0) {
    return 0;
  }
  const int64_t rows = (int64_t{swatchCount} + columns - 1) / columns;
  return static_cast<int>(std::min<int64_t>(rows * pitch + 1, INT_MAX));
}

int ColorSetSwatchAt(QPoint point, QSize imageSize, int swatchCount, int columns, int pitch, int scroll) {
  if (swatchCount <= 0 || columns <= 0 || pitch <= 0 || point.x() < 0 || point.y() < 0 ||
      point.x() >= imageSize.width() - 1 || point.y() >= imageSize.height() - 1) {
    return -1;
  }
  const int64_t y = int64_t{point.y()} + scroll;
  const int column = point.x() / pitch;
  const int64_t row = y / pitch;
  if (column >= columns || point.x() % pitch == pitch - 1 || y % pitch == pitch - 1) {
    return -1;
  }
  // Point (27, 5) scrolled by 13 at pitch 13 is column 2, row 1, so index 10 in 8 columns; cells
  // past the end of a partly filled last row give -1.
  const int64_t index = row * columns + column;
  return index < swatchCount ? static_cast<int>(index) : -1;
}

TOVTColorSetView::TOVTColorSetView(QWidget* parent) : TOVTStyled(parent), FScrollBar(new QScrollBar(Qt::Vertical, this)) {
  FScrollBar->setSingleStep(0);
  FScrollBar->setRange(0, 0);
  FScrollBar->hide();
  // Without tracking, moves arrive only while a button is held and hovering would go unreported.
  setMouseTracking(true);
  connect(FScrollBar, &QScrollBar::valueChanged, this, [this] {
    if (FUpdateCount == 0) {
      RenderBuffer();
      update();
    }
  });
  resize(117, 131);
}

// isHidden reflects the explicit show or hide, so the width counts even before the view itself is
// on screen.
int TOVTColorSetView::ScrollBarWidth() const { return FScrollBar->isHidden() ? 0 : FScrollBar->width(); }

int TOVTColorSetView::ScrollOffset() const { return FScrollBar->value(); }

int TOVTColorSetView::Columns() const {
  return ColorSetColumns(width(), ScrollBarWidth(), FSwatchCount, FSwatchSizePx);
}

int TOVTColorSetView::ContentHeight() const { return ColorSetContentHeight(FSwatchCount, Columns(), FSwatchSizePx); }

// Both corners are inclusive: a 117 by 131 view gives a content of 116 by 130.
QRect TOVTColorSetView::ContentRect() const {
  // The padding is equal on every side, so the content reaches the far edges (as the swatch
  // layout has always measured it).
  return QRect(QPoint(Padding, Padding), QPoint(width(), height()) - QPoint(1, 1));
}

void TOVTColorSetView::SetSwatchCount(int value) {
  FSwatchCount = value;
  UpdateLayout();
  update();
}

void TOVTColorSetView::SetSwatchSize(TOVTColorSetViewSwatchSize value) {
  if (value != FSwatchSize) {
    FSwatchSize = value;
    FSwatchSizePx = ColorSetSwatchPitch(value);
    UpdateLayout();
    update();
  }
}

void TOVTColorSetView::ScrollToTop() { FScrollBar->setValue(0); }

void TOVTColorSetView::ScrollToBottom() { FScrollBar->setValue(INT_MAX); }

// Measures without the bar first and shows it only on overflow, which narrows the grid. 73
// swatches at pitch 13 in a 117 by 131 view need 10 rows, 131 pixels against 130; with the bar, 7
// columns make 11 rows, 144 pixels, and a range of 0 to 14.
void TOVTColorSetView::UpdateLayout() {
  GuardFrameworkCall(metaObject()->className(), [this] {
    const QRect content = ContentRect();
    int restore = 0;
    ++FUpdateCount;
    FScrollBar->setGeometry(width() - Padding - ScrollBarPixels, Padding, ScrollBarPixels,
                            std::max(height() - 2 * Padding, 0));
    const int fullHeight = ColorSetContentHeight(FSwatchCount, ColorSetColumns(width(), 0, FSwatchCount, FSwatchSizePx),
                                                 FSwatchSizePx);
    if (content.height() < fullHeight) {
      // Saved first, since an empty range forces the value to 0; setValue below clamps it to the
      // new range.
      restore = ScrollOffset();
      FScrollBar->setRange(0, 0);
      // The bar must be shown before ContentHeight is asked, because Columns subtracts its width
      // only when it is not hidden.
      FScrollBar->show();
      FScrollBar->setRange(0, std::max(ContentHeight() - content.height(), 0));
    } else {
      FScrollBar->hide();
      FScrollBar->setRange(0, 0);
    }
    FScrollBar->setPageStep(std::max(content.height(), 1));
    FScrollBar->setValue(restore);
    --FUpdateCount;
    RenderBuffer();
  });
}

void TOVTColorSetView::RenderBuffer() {
  const QSize size = ContentRect().size().expandedTo(QSize(0, 0));
  if (FBuffer.size() != size) {
    FBuffer = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32_Premultiplied);
  }
  if (FBuffer.isNull()) {
    return;
  }
  FBuffer.fill(Qt::transparent);
  const int columns = Columns(), pitch = FSwatchSizePx, scroll = ScrollOffset();
  if (FSwatchCount <= 0 || columns <= 0) {
    return;
  }
  // Only the rows in view are asked for.
  const QRect area(0, 0, FBuffer.width() - 1, FBuffer.height() - 1);
  const int64_t firstRow = scroll / pitch, lastRow = (int64_t{scroll} + FBuffer.height()) / pitch;
  // lastRow may be just partly in view, hence the + 1. With scroll 14, pitch 13, height 130 and 7
  // columns the loop starts at 7 and stops before the smaller of the count and 84.
  const int64_t last = std::min<int64_t>(FSwatchCount, (lastRow + 1) * columns);
  QPainter painter(&FBuffer);
  for (int64_t i = firstRow * columns; i < last; ++i) {
    const int64_t column = i % columns, row = i / columns;
    const QRect swatch(static_cast<int>(column * pitch), static_cast<int>(row * pitch - scroll), pitch - 1, pitch - 1);
    const QRect visible = swatch.intersected(area);
    if (!visible.isEmpty()) {
      const QRgb color = OnGetSwatch ? OnGetSwatch(this, static_cast<int>(i)) : 0xFF000000;
      painter.fillRect(visible, QColor::fromRgba(color));
    }
  }
}

void TOVTColorSetView::EnsureBuffer() {
  if (FBuffer.size() != ContentRect().size()) {
    RenderBuffer();
  }
}

void TOVTColorSetView::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(19)));
    painter.setBrush(QColor::fromRgba(ThemeColor(18)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    EnsureBuffer();
    // The buffer is transparent between swatches, so the background drawn first shows through as
    // the grid lines.
    painter.drawImage(QPoint(Padding, Padding), FBuffer);
  });
}

void TOVTColorSetView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateLayout();
}

int TOVTColorSetView::SwatchAt(QPointF at) const {
  const QPoint image(RoundToInt32(at.x() - Padding), RoundToInt32(at.y() - Padding));
  return ColorSetSwatchAt(image, FBuffer.size(), FSwatchCount, Columns(), FSwatchSizePx, ScrollOffset());
}

void TOVTColorSetView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !OnSelectSwatch) {
    return;
  }
  const int index = SwatchAt(event->position());
  if (index >= 0) {
    OnSelectSwatch(this, index);
  }
}

void TOVTColorSetView::mouseMoveEvent(QMouseEvent* event) {
  if (OnSwatchHover) {
    OnSwatchHover(this, SwatchAt(event->position()));
  }
}

void TOVTColorSetView::leaveEvent(QEvent*) {
  if (OnSwatchHover) {
    OnSwatchHover(this, -1);
  }
}

void TOVTColorSetView::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (FUpdateCount > 0) {
    return;
  }
  // One row per event, whatever the size of the delta; setValue clamps at both ends and a changed
  // value renders through the handler.
  const int step = event->angleDelta().y() < 0 ? FSwatchSizePx : -FSwatchSizePx;
  FScrollBar->setValue(ScrollOffset() + step);
}
