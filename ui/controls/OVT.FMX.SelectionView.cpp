/*
 * Fills the tree view with rows the owner describes through callbacks, and passes the base class's
 * update and preview requests on to the owner with the item cast to its own type. BuildItems
 * replaces all rows, then asks for their properties and previews.
 */
#include "ui/controls/OVT.FMX.SelectionView.h"

void TOVTSelectionView::BuildItems() {
  TUpdate update(*this, false);
  ClearItems();
  const int count = OnGetItemsCount ? OnGetItemsCount() : 0;
  QList<QStandardItem*> rows;
  try {
    for (int index = 0; index < count; ++index) {
      // Stays at -1, -1 if the owner doesn't fill it in.
      TOVTSelectionViewItemID id;
      if (OnCreateItem) {
        OnCreateItem(index, id);
      }
      rows.append(new TOVTSelectionViewItem(id));
    }
  } catch (...) {
    // If a callback throws, the rows made so far still go to the view, as the list of raw pointers
    // wouldn't free them.
    SetRows(rows);
    throw;
  }
  SetRows(rows);
  UpdateItems({TOVTViewUpdateOption::Properties, TOVTViewUpdateOption::Preview});
}

void TOVTSelectionView::RebuildItems() {
  TUpdate update(*this, false);
  RebuildItemTreeView(*this);
}

void TOVTSelectionView::UpdateItem(const TOVTSelectionViewItemID& id, TOVTSelectionViewUpdateOptions options) {
  UpdateItem(GetItem(id), options);
}

TOVTSelectionViewItem* TOVTSelectionView::GetItem(const TOVTSelectionViewItemID& id) const {
  return FindItemByID<TOVTSelectionViewItem>(*this, id);
}

TOVTSelectionViewItem* TOVTSelectionView::GetSelectedItem() const {
  return static_cast<TOVTSelectionViewItem*>(SelectedItemBase());
}

TOVTSelectionViewItemID TOVTSelectionView::GetSelectedID() const {
  return SelectedItemID<TOVTSelectionViewItem>(*this);
}

void TOVTSelectionView::FireUpdateItem(TOVTItemTreeViewItem& item) {
  OnUpdateItem(static_cast<TOVTSelectionViewItem&>(item));
}

QImage TOVTSelectionView::FirePreview(TOVTItemTreeViewItem& item) {
  return OnGetItemPreview(static_cast<TOVTSelectionViewItem&>(item));
}
