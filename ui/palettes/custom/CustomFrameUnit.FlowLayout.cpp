/*
 * Flows items into lines with one routine, DoLayout, which serves both to measure a height for a
 * width and to place the items. Both uses read the cached hints, so they break lines at the same
 * places. Adding, taking or invalidating drops the cache, and the next reader rebuilds it.
 */
#include "ui/palettes/custom/CustomFrameUnit.FlowLayout.h"

#include <QWidget>

#include <algorithm>

TCustomFlowLayout::TCustomFlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), FHSpacing(hSpacing), FVSpacing(vSpacing) {
  setContentsMargins(margin, margin, margin, margin);
}

TCustomFlowLayout::~TCustomFlowLayout() {
  // Deletes the layout items; the widgets they stand for belong to their parent widget or command.
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

void TCustomFlowLayout::addItem(QLayoutItem* item) {
  FItems.append(item);
  FHintsValid = false;
}

int TCustomFlowLayout::count() const { return int(FItems.size()); }

QLayoutItem* TCustomFlowLayout::itemAt(int index) const {
  return index >= 0 && index < FItems.size() ? FItems.at(index) : nullptr;
}

QLayoutItem* TCustomFlowLayout::takeAt(int index) {
  if (index < 0 || index >= FItems.size())
    return nullptr;
  // The cache holds raw item pointers, and the caller may delete the taken item, so the cache must
  // not outlive this call.
  FHintsValid = false;
  return FItems.takeAt(index);
}

void TCustomFlowLayout::invalidate() {
  FHintsValid = false;
  QLayout::invalidate();
}

const std::vector<std::pair<QLayoutItem*, QSize>>& TCustomFlowLayout::Hints() const {
  if (!FHintsValid) {
    FHints.clear();
    for (QLayoutItem* item : FItems)
      if (!item->isEmpty())
        FHints.emplace_back(item, item->sizeHint());
    FHintsValid = true;
  }
  return FHints;
}

Qt::Orientations TCustomFlowLayout::expandingDirections() const { return {}; }

bool TCustomFlowLayout::hasHeightForWidth() const { return true; }

int TCustomFlowLayout::heightForWidth(int width) const { return DoLayout(QRect(0, 0, width, 0), false); }

QSize TCustomFlowLayout::minimumSize() const {
  // Wide enough for the widest item and as high as the tallest one; the height for several lines
  // comes from heightForWidth.
  QSize size(0, 0);
  for (const auto& [item, hint] : Hints())
    size = size.expandedTo(hint);
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TCustomFlowLayout::sizeHint() const { return minimumSize(); }

void TCustomFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  DoLayout(rect, true);
}

int TCustomFlowLayout::DoLayout(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int lineHeight = 0;
  for (const auto& [item, size] : Hints()) {
    // An item wider than the line still takes a line of its own.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += lineHeight + FVSpacing;
      lineHeight = 0;
    }
    // A resize that keeps the flow keeps most buttons where they are: moving a widget onto its
    // own place still costs the widget's whole geometry update.
    if (const QRect place(QPoint(x, y), size); apply && item->geometry() != place)
      item->setGeometry(place);
    x += size.width() + FHSpacing;
    lineHeight = std::max(lineHeight, size.height());
  }
  const QMargins margins = contentsMargins();
  // y already includes the top margin. Two lines of height 24 with margins and spacing of 4 give
  // 32 + 24 + 4 = 60.
  return y + lineHeight - rect.y() + margins.bottom();
}
