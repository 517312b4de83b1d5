/*
 * Shows a row of square preview items after an optional prompt, all filled through the owner's
 * events. BuildItems asks for the count and identifiers and creates a child widget for each,
 * UpdateItems fetches the pictures, and ArrangeItems places the row. ArrangeItems reads the prompt
 * label's width, so UpdatePrompt has to run before it whenever the text, font or height changes. A
 * click travels from the item's mouse release through ItemClicked to OnItemClick.
 */
#include "ui/controls/OVT.FMX.PresetHistory.h"

#include "ui/controls/OVT.FMX.ItemPaint.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int ItemGap = 4;
constexpr int PromptGap = 4;

} // namespace

TOVTPresetHistoryItem::TOVTPresetHistoryItem(const TGUID& id, TOVTPresetHistory* history)
    : QWidget(history), TOVTPresetViewItem(id), FHistory(history) {
  setFocusPolicy(Qt::NoFocus);
}

void TOVTPresetHistoryItem::paintEvent(QPaintEvent*) {
  GuardFrameworkCall("TOVTPresetHistoryItem", [this] {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(underMouse() ? 3 : 1)));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel outline inside the widget, and the picture starts
    // one pixel in: a 30 pixel item leaves it 28 by 28.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    PaintFittedImage(painter, QRectF(rect()).adjusted(1, 1, -1, -1),
                     Preview(TOVTPresetViewItemPreviewSource::SmallPreview));
  });
}

// Each press overwrites the flag, so pressing another button while the left one is held cancels
// the click.
void TOVTPresetHistoryItem::mousePressEvent(QMouseEvent* event) { FPressed = event->button() == Qt::LeftButton; }

void TOVTPresetHistoryItem::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the owner is told, since the click handler may rebuild the strip and retire
  // this item.
  FPressed = false;
  if (click) {
    FHistory->ItemClicked(*this);
  }
}

TOVTPresetHistory::TOVTPresetHistory(QWidget* parent) : TOVTStyled(parent), FPromptText(new QLabel(this)) {
  resize(150, 30);
  FPromptText->hide();
}

TOVTPresetHistory::~TOVTPresetHistory() { ClearItems(); }

TOVTPresetHistoryItem* TOVTPresetHistory::Item(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)] : nullptr;
}

void TOVTPresetHistory::SetPrompt(const QString& value) {
  FPrompt = value;
  UpdatePrompt();
  ArrangeItems();
}

void TOVTPresetHistory::SetItemSize(int value) {
  if (value == FItemSize) {
    return;
  }
  // A negative size is kept as given, but sizing and arranging treat it as 0.
  FItemSize = value;
  UpdateItems();
}

void TOVTPresetHistory::BuildItems() {
  ClearItems();
  const int count = OnGetItemsCount ? OnGetItemsCount() : 0;
  for (int index = 0; index < count; ++index) {
    TGUID id = EmptyPresetID();
    if (OnCreateItem) {
      OnCreateItem(index, id);
    }
    auto* item = new TOVTPresetHistoryItem(id, this);
    FItems.push_back(item);
    item->show();
  }
  ArrangeItems();
  UpdateItems();
}

void TOVTPresetHistory::ClearItems() {
  // An owner may rebuild from an item's own click: the item goes once its event is done.
  for (TOVTPresetHistoryItem* item : FItems) {
    item->hide();
    item->deleteLater();
  }
  FItems.clear();
}

void TOVTPresetHistory::UpdateItems() {
  const int edge = std::max(FItemSize, 0);
  for (TOVTPresetHistoryItem* item : FItems) {
    // Without a preview event the pictures stay as they are; ArrangeItems below still gives the
    // items their size.
    if (!OnGetItemPreview) {
      break;
    }
    item->resize(edge, edge);
    QSize size(0, 0);
    const QImage image = OnGetItemPreview(*item, size);
    GuardFrameworkCall("TOVTPresetHistoryItem",
                       [&] { item->SetPreview(size, image, TOVTPresetViewItemPreviewSource::SmallPreview); });
    item->update();
  }
  ArrangeItems();
}

void TOVTPresetHistory::UpdatePrompt() {
  GuardFrameworkCall(metaObject()->className(), [this] {
    FPromptText->setVisible(!FPrompt.isEmpty());
    FPromptText->setText(FPrompt);
    const int width = static_cast<int>(std::ceil(FPromptText->fontMetrics().horizontalAdvance(FPrompt)));
    FPromptText->setGeometry(0, 0, width, height());
  });
}

void TOVTPresetHistory::ArrangeItems() {
  GuardFrameworkCall(metaObject()->className(), [this] {
    const int edge = std::max(FItemSize, 0);
    // With the default size 30, no prompt and a strip 40 high, items start at x 0, 34, 68 and y 5;
    // a prompt 50 wide moves the first to x 54.
    int x = FPrompt.isEmpty() ? 0 : FPromptText->width() + PromptGap;
    for (TOVTPresetHistoryItem* item : FItems) {
      item->setGeometry(x, (height() - edge) / 2, edge, edge);
      x += edge + ItemGap;
    }
  });
}

void TOVTPresetHistory::applyStyle() {
  UpdatePrompt();
  ArrangeItems();
}

void TOVTPresetHistory::resizeEvent(QResizeEvent*) {
  UpdatePrompt();
  ArrangeItems();
}

void TOVTPresetHistory::ItemClicked(TOVTPresetHistoryItem& item) {
  if (OnItemClick) {
    OnItemClick(item);
  }
}
