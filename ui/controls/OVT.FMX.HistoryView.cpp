/*
 * Shows a list of steps in which those after the selected one are greyed, drawn by a delegate of
 * its own. Rows are built through the owner's callbacks: one gives the count, one the ID of each
 * row, one its contents. Each selection change runs the greying pass, which sets a flag and an
 * italic font on the items that the delegate then reads. Rebuilding destroys the items, so a
 * selection is carried across by ID and not by pointer.
 */
#include "ui/controls/OVT.FMX.HistoryView.h"

#include "ui/controls/OVT.FMX.ItemPaint.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int RowHeight = 30;
constexpr int IconMargin = 2;
constexpr int TextGap = 6;

// A square icon at the left and the step's name; greyed steps in half-transparent text.
class TOVTHistoryViewDelegate : public QStyledItemDelegate {
public:
  explicit TOVTHistoryViewDelegate(TOVTHistoryView* view) : QStyledItemDelegate(view), FView(view) {}

  // The width is nominal, because painting uses the full viewport width; the constant height is
  // what lets the view treat all rows as uniform.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, RowHeight}; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TOVTHistoryViewItem* item = FView->Item(index.row());
    if (item == nullptr) {
      return;
    }
    GuardFrameworkCall("TOVTHistoryView", [&] {
      // Spans the viewport from its left edge, so that band and selection fill the row however
      // narrow the item's own rectangle is.
      const QRect row(0, option.rect.top(), FView->viewport()->width(), option.rect.height());
      PaintItemBand(*painter, row, FView->Fill());
      if (option.state.testFlag(QStyle::State_Selected)) {
        PaintItemSelection(*painter, row);
      }
      const QRect band = ItemBandRect(row);
      const int edge = HistoryViewIconSize(band.height(), IconMargin, IconMargin);
      const QRect icon(band.left() + IconMargin, band.top() + (band.height() - edge) / 2, edge, edge);
      if (!item->icon().isNull()) {
        item->icon().paint(painter, icon);
      }
      painter->setFont(item->font());
      painter->setPen(ItemTextColor(item->IsGreyed()));
      // QRect::right() is the last pixel inside, hence the + 1. With a band starting at 0 and a
      // 26-pixel icon at 2, right() is 27 and the text starts at 34.
      const QRect text = band.adjusted(icon.right() + 1 + TextGap - band.left(), 0, 0, 0);
      painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        painter->fontMetrics().elidedText(item->text(), Qt::ElideRight, text.width()));
    });
  }

private:
  TOVTHistoryView* FView;
};

} // namespace

int HistoryViewIconSize(int rowHeight, int leftMargin, int rightMargin) {
  // A height of 30 with margins of 2 gives 26; a row smaller than its margins gives 0.
  return std::max(rowHeight - leftMargin - rightMargin, 0);
}

void TOVTHistoryViewItem::SetGreyed(bool value) {
  if (value == FGreyed) {
    return;
  }
  FGreyed = value;
  // Starts from the item's present font, so only the italic setting changes. The early return
  // above spares unchanged items a needless font update.
  QFont style = font();
  style.setItalic(value);
  setFont(style);
}

TOVTHistoryView::TOVTHistoryView(QWidget* parent) : TOVTListBox(parent) {
  setItemDelegate(new TOVTHistoryViewDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemSelectionChanged, this, &TOVTHistoryView::GreyStepsAfterSelection);
}

void TOVTHistoryView::BuildItems() {
  // Any item pointer held from before is invalid after this call.
  ClearItems();
  const int count = OnGetItemsCount ? OnGetItemsCount() : 0;
  for (int index = 0; index < count; ++index) {
    // Without a create callback the rows keep a default ID and cannot be told apart by it.
    TOVTHistoryViewItemID id;
    if (OnCreateItem) {
      OnCreateItem(index, id);
    }
    addItem(new TOVTHistoryViewItem(id));
  }
  UpdateItems();
  // Called directly because building rows without selecting one need not raise the selection
  // signal.
  GreyStepsAfterSelection();
}

void TOVTHistoryView::RebuildItems() {
  // Must be read before BuildItems, which deletes the selected item.
  const TOVTHistoryViewItemID id = GetSelectedID();
  BuildItems();
  SelectItem(id);
}

void TOVTHistoryView::ClearItems() { clear(); }

void TOVTHistoryView::UpdateItems() {
  if (!OnUpdateItem) {
    return;
  }
  for (int row = 0; row < count(); ++row) {
    OnUpdateItem(*Item(row));
  }
}

void TOVTHistoryView::UpdateItem(TOVTHistoryViewItem* item) {
  if (item != nullptr && OnUpdateItem) {
    OnUpdateItem(*item);
  }
}

void TOVTHistoryView::UpdateItem(const TOVTHistoryViewItemID& id) { UpdateItem(GetItem(id)); }

TOVTHistoryViewItem* TOVTHistoryView::GetItem(const TOVTHistoryViewItemID& id) const {
  // A linear search; with duplicate IDs the topmost row wins.
  for (int row = 0; row < count(); ++row) {
    if (Item(row)->ID() == id) {
      return Item(row);
    }
  }
  return nullptr;
}

TOVTHistoryViewItem* TOVTHistoryView::GetSelectedItem() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  // The cast relies on every row being a TOVTHistoryViewItem, as BuildItems creates them; a plain
  // QListWidgetItem must not be added.
  return selected.isEmpty() ? nullptr : static_cast<TOVTHistoryViewItem*>(selected.first());
}

TOVTHistoryViewItemID TOVTHistoryView::GetSelectedID() const {
  const TOVTHistoryViewItem* item = GetSelectedItem();
  return item != nullptr ? item->ID() : TOVTHistoryViewItemID();
}

void TOVTHistoryView::SelectItem(TOVTHistoryViewItem* item) {
  // An item already selected is left alone, so no new selection signal or greying pass follows.
  if (item != nullptr && !item->isSelected()) {
    setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
  }
}

void TOVTHistoryView::GreyStepsAfterSelection() {
  // Without a selection every step shows as done.
  const TOVTHistoryViewItem* selected = GetSelectedItem();
  // With five steps and row 2 selected, rows 3 and 4 turn grey. Without a selection the limit is
  // count(), which no index exceeds, so earlier greying is cleared.
  const int current = selected != nullptr ? row(selected) : count();
  for (int index = 0; index < count(); ++index) {
    Item(index)->SetGreyed(index > current);
  }
}
