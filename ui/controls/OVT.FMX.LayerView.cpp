/*
 * Builds the layer rows from the owner's callbacks and reports row changes back to it. A build
 * asks for the count, then for options and an identifier per index, puts the rows into the model
 * and only then asks for properties and thumbnails. Items find their view through the model's
 * parent, so an item outside a model changes without notifying the owner. Selection is carried
 * across a rebuild by identifier, because the items themselves are replaced.
 */
#include "ui/controls/OVT.FMX.LayerView.h"

#include <QStandardItemModel>

namespace {

constexpr int LayerCheckWidth = 20;
constexpr int ContentsGap = 5;

} // namespace

QPair<int, int> LayerViewItemMargins(int level, int checkWidth) {
  if (level < 1) {
    return {0, checkWidth + ContentsGap};
  }
  // With a width of 20 a top-level row gives (0, 25) and a nested one (-20, 45).
  return {-checkWidth, checkWidth + ContentsGap + checkWidth};
}

TOVTLayerViewItem::TOVTLayerViewItem(const TOVTLayerViewItemID& id, TOVTLayerViewItemOptions options)
    : FID(id), FOptions(options) {}

TOVTLayerView* TOVTLayerViewItem::View() const {
  return model() != nullptr ? qobject_cast<TOVTLayerView*>(model()->parent()) : nullptr;
}

void TOVTLayerViewItem::SetIsProtected(bool value) {
  if (value == FIsProtected) {
    return;
  }
  // Stored before the owner is called, so the handler reads the new state, and setting that same
  // state again from the handler ends at the test above.
  FIsProtected = value;
  emitDataChanged();
  if (TOVTLayerView* view = View(); view != nullptr && view->OnChangeProtected) {
    view->OnChangeProtected(*this);
  }
}

void TOVTLayerViewItem::SetColor(QRgb value) {
  if (value == FColor) {
    return;
  }
  FColor = value;
  emitDataChanged();
}

bool TOVTLayerViewItem::IsExpanded() const {
  const TOVTLayerView* view = View();
  return view != nullptr && view->isExpanded(index());
}

void TOVTLayerViewItem::SetExpanded(bool value) {
  if (TOVTLayerView* view = View()) {
    view->setExpanded(index(), value);
  }
}

TOVTLayerView::TOVTLayerView(QWidget* parent) : TOVTItemTreeView(parent) {
  // Both signals also follow setExpanded, so SetExpanded needs no call of its own. The event is
  // read when the signal arrives, which lets the owner assign it after construction.
  connect(this, &QTreeView::expanded, this,
          [this](const QModelIndex& index) { FireItemEvent(OnChangeExpanded, index); });
  connect(this, &QTreeView::collapsed, this,
          [this](const QModelIndex& index) { FireItemEvent(OnChangeExpanded, index); });
}

void TOVTLayerView::FireItemEvent(const TItemEvent& event, const QModelIndex& index) {
  // The cast relies on BuildItems putting nothing but TOVTLayerViewItem rows into the model.
  auto* item = static_cast<TOVTLayerViewItem*>(ItemModel()->itemFromIndex(index));
  if (event && item != nullptr) {
    event(*item);
  }
}

void TOVTLayerView::SetShowCheckBoxes(bool value) {
  if (value == FShowCheckBoxes) {
    return;
  }
  FShowCheckBoxes = value;
  for (TOVTItemTreeViewItem* item : CollectItems()) {
    item->setCheckable(value);
  }
  viewport()->update();
}

void TOVTLayerView::BuildItems() {
  TUpdate update(*this, false);
  ClearItems();
  // Matches the new items, which are all made checkable below; a value set earlier through
  // SetShowCheckBoxes does not survive a build.
  FShowCheckBoxes = true;
  const int count = OnGetItemsCount ? OnGetItemsCount() : 0;
  QList<QStandardItem*> topLevel;
  std::vector<std::pair<QStandardItem*, QList<QStandardItem*>>> groups;
  // Rows go into the view at once, also when the owner raises halfway: the view then shows
  // what was built. Members join their groups once the groups are in the view, since items
  // added in a list take the view's model but do not pass it on to children they already hold.
  auto attach = [&] {
    SetRows(topLevel);
    for (auto& [group, members] : groups) {
      group->appendRows(members);
    }
  };
  try {
    // With a count of 4 and Children on indices 2 and 1, index 3 is the first row with 2 and 1
    // under it in that order, and index 0 is the second top-level row.
    for (int index = count - 1; index >= 0; --index) {
      TOVTLayerViewItemOptions options;
      TOVTLayerViewItemID id;
      if (OnCreateItem) {
        OnCreateItem(index, options, id);
      }
      auto* item = new TOVTLayerViewItem(id, options);
      item->setCheckable(true);
      if (options.Contains(TOVTLayerViewItemOption::Children) && !groups.empty()) {
        groups.back().second.append(item);
        continue;
      }
      topLevel.append(item);
      // An item with Children gets here only when no group exists yet. It stays at the top level
      // and is not entered as a group, so later members do not go under it.
      if (!options.Contains(TOVTLayerViewItemOption::Children)) {
        groups.emplace_back(item, QList<QStandardItem*>());
      }
    }
  } catch (...) {
    // Until attached, the items are held only by raw pointers in the local lists and would leak.
    // The rethrow skips UpdateItems, so these rows are shown without the owner's properties.
    attach();
    throw;
  }
  attach();
  UpdateItems({TOVTViewUpdateOption::Properties, TOVTViewUpdateOption::Preview});
}

void TOVTLayerView::RebuildItems() {
  // Spans the build and the reselection; the bracket inside BuildItems closes before the selection
  // is restored.
  TUpdate update(*this, false);
  RebuildItemTreeView(*this);
}

void TOVTLayerView::UpdateItem(const TOVTLayerViewItemID& id, TOVTLayerViewUpdateOptions options) {
  // An unknown identifier gives no item, and the base then does nothing.
  UpdateItem(GetItem(id), options);
}

TOVTLayerViewItem* TOVTLayerView::GetItem(const TOVTLayerViewItemID& id) const {
  return FindItemByID<TOVTLayerViewItem>(*this, id);
}

TOVTLayerViewItem* TOVTLayerView::GetSelectedItem() const {
  return static_cast<TOVTLayerViewItem*>(SelectedItemBase());
}

TOVTLayerViewItemID TOVTLayerView::GetSelectedID() const { return SelectedItemID<TOVTLayerViewItem>(*this); }

int TOVTLayerView::ItemLeft(const TOVTItemTreeViewItem& item) const {
  return LayerViewItemMargins(item.Level(), LayerCheckWidth).first;
}

int TOVTLayerView::ContentsLeft(const TOVTItemTreeViewItem& item) const {
  return LayerViewItemMargins(item.Level(), LayerCheckWidth).second;
}

void TOVTLayerView::PadlockClicked(TOVTItemTreeViewItem& item) {
  // The click leaves IsProtected as it is; the owner receives the item in its old state.
  setFocus();
  if (OnChangeProtected) {
    OnChangeProtected(static_cast<TOVTLayerViewItem&>(item));
  }
}

// An empty std::function throws when called, so HasUpdateEvent has to be asked first; the same
// goes for FirePreview and HasPreviewEvent.
void TOVTLayerView::FireUpdateItem(TOVTItemTreeViewItem& item) { OnUpdateItem(static_cast<TOVTLayerViewItem&>(item)); }

QImage TOVTLayerView::FirePreview(TOVTItemTreeViewItem& item) {
  return OnGetItemPreview(static_cast<TOVTLayerViewItem&>(item));
}
