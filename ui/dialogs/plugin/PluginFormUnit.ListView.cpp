/*
 * Keeps a QListWidget and the shared picture list in step by position, whichever of item or
 * picture is added first. Style, cell size and column count are stored in fields, and Arrange
 * turns them into widget settings whenever one of them changes. Entries that can move the current
 * row go through Change with ListRow as its reader; the others use OnWidget.
 */
#include "ui/dialogs/plugin/PluginFormUnit.ListView.h"

#include "ui/dialogs/plugin/PluginFormUnit.Form.h"
#include "ui/dialogs/plugin/PluginFormUnit.Image.h"

#include <QPixmap>

namespace {

constexpr QSize PluginListViewSize(250, 150);

int32_t ListRow(QListWidget& list) { return int32_t(list.currentRow()); }

}  // namespace

TPluginListView::TPluginListView(std::shared_ptr<TPluginImageList> pictures) : FPictures(std::move(pictures)) {
  TMainThread::Synchronize([this] {
    auto* list = new QListWidget();
    list->resize(PluginListViewSize);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    const std::shared_ptr<TPluginValueState> state = FState;
    // The lambda holds the state by shared pointer and not this, so a signal from the widget never
    // reaches through a destroyed control.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [state] { PluginValueChanged(*state); });
    Arrange(*list, FStyle, FItemSize, FColumns);
    FWidget = list;
  });
}

void TPluginListView::Arrange(QListWidget& list, TPluginListViewStyle style, QSize cell, int32_t columns) {
  const bool icons = style == TPluginListViewStyle::Icon;
  list.setViewMode(icons ? QListView::IconMode : QListView::ListMode);
  // Icon mode by default lets the user drag items about; Static keeps them in their places.
  list.setMovement(QListView::Static);
  list.setResizeMode(QListView::Adjust);
  list.setWrapping(icons);
  QSize grid = cell;
  // A positive column count overrides the cell's width: a viewport 240 wide with 3 columns gives
  // cells of 80. The width is worked out at this call, not on later resizes; the minimum of 1
  // covers more columns than pixels.
  if (columns > 0)
    grid.setWidth(std::max(1, list.viewport()->width() / columns));
  list.setIconSize(icons ? grid : QSize(cell.height(), cell.height()));
  // An invalid size removes the grid, so rows in the plain list take their natural size.
  list.setGridSize(icons ? grid : QSize());
}

void TPluginListView::SetItemSize(QSize size) {
  OnWidget([&](QListWidget& list) {
    // Negative sides become 0: (-5, 40) is stored as (0, 40).
    FItemSize = size.expandedTo(QSize(0, 0));
    Arrange(list, FStyle, FItemSize, FColumns);
  });
}

QSize TPluginListView::ItemSize() {
  QSize size;
  OnWidget([&](QListWidget& list) { size = FStyle == TPluginListViewStyle::Icon ? list.gridSize() : FItemSize; });
  return size;
}

int32_t TPluginListView::GetItemIndex() {
  int32_t index = -1;
  OnWidget([&](QListWidget& list) { index = ListRow(list); });
  return index;
}

void TPluginListView::SetItemIndex(int32_t index) {
  // An index outside the list becomes -1, which leaves no current row.
  Change([&](QListWidget& list) { list.setCurrentRow(index >= 0 && index < list.count() ? index : -1); }, ListRow);
}

void TPluginListView::AddItem(const QString& name) {
  OnWidget([&](QListWidget& list) {
    auto* item = new QListWidgetItem(name);
    // The count before insertion is the new item's index, so this lookup must come before addItem.
    if (const QImage* picture = FPictures->At(list.count()))
      item->setIcon(QIcon(QPixmap::fromImage(*picture)));
    list.addItem(item);
  });
}

int32_t TPluginListView::GetItemCount() {
  int32_t count = 0;
  OnWidget([&](QListWidget& list) { count = int32_t(list.count()); });
  return count;
}

void TPluginListView::AddPicture(const QImage& picture) {
  OnWidget([&](QListWidget& list) {
    const int index = FPictures->Add(picture);
    // An item added before its picture shows it from now on.
    if (QListWidgetItem* item = index >= 0 ? list.item(index) : nullptr)
      item->setIcon(QIcon(QPixmap::fromImage(picture)));
  });
}

// Decoding comes first: data that cannot be read raises before either list is changed.
void TPluginListView::AddIcon(const QByteArray& data) { AddPicture(ReadPluginImageData(data)); }

void TPluginListView::AddIconFile(const QString& fileName) { AddPicture(ReadPluginImageFile(fileName)); }

void TPluginListView::SetStyle(TPluginListViewStyle style) {
  OnWidget([&](QListWidget& list) {
    if (style == FStyle)
      return;
    FStyle = style;
    Arrange(list, FStyle, FItemSize, FColumns);
  });
}

TPluginListViewStyle TPluginListView::GetStyle() {
  TPluginListViewStyle style = TPluginListViewStyle::Icon;
  OnWidget([&](QListWidget&) { style = FStyle; });
  return style;
}

void TPluginListView::ClearItems() {
  // The pictures stay, so items added afterwards take their icons from picture 0 onwards again.
  Change([](QListWidget& list) { list.clear(); }, ListRow);
}

void TPluginListView::SetCursor(TPluginCursor cursor) {
  OnWidget([&](QListWidget& list) { list.setCursor(PluginCursorShape(cursor)); });
}

void TPluginListView::SetColumns(int32_t columns) {
  OnWidget([&](QListWidget& list) {
    FColumns = std::max(columns, 0);
    // Without columns the cell becomes square: 100 x 64 turns into 64 x 64. A positive count
    // leaves the stored width alone.
    if (columns <= 0)
      FItemSize.setWidth(FItemSize.height());
    Arrange(list, FStyle, FItemSize, FColumns);
  });
}
