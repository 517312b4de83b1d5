#pragma once
// The list of saved selections: one row per stored selection with a thumbnail and a name, in
// the owner's index order, without check boxes or nesting. The owner answers the rows.

#include "ui/controls/OVT.FMX.ItemTreeView.h"

#include <cstdint>

struct TOVTSelectionViewItemID {
  int32_t Document = -1;
  int32_t Selection = -1;

  // Each number widened with its sign.
  static TOVTSelectionViewItemID FromInt16(int16_t document, int16_t selection) { return {document, selection}; }
  friend bool operator==(const TOVTSelectionViewItemID&, const TOVTSelectionViewItemID&) = default;
};

using TOVTSelectionViewThumbnailSize = TOVTViewThumbnailSize;
using TOVTSelectionViewUpdateOption = TOVTViewUpdateOption;
using TOVTSelectionViewUpdateOptions = TOVTViewUpdateOptions;

class TOVTSelectionViewItem : public TOVTItemTreeViewItem {
public:
  explicit TOVTSelectionViewItem(const TOVTSelectionViewItemID& id) : FID(id) {}

  const TOVTSelectionViewItemID& ID() const { return FID; }

private:
  TOVTSelectionViewItemID FID;
};

class TOVTSelectionView : public TOVTItemTreeView {
  Q_OBJECT

public:
  using TGetItemsCountEvent = std::function<int()>;
  using TCreateItemEvent = std::function<void(int index, TOVTSelectionViewItemID& id)>;
  using TUpdateItemEvent = std::function<void(TOVTSelectionViewItem& item)>;
  // Answers the thumbnail; a null image keeps the previous one.
  using TGetItemPreviewEvent = std::function<QImage(TOVTSelectionViewItem& item)>;

  using TOVTItemTreeView::TOVTItemTreeView;

  // Rows in ascending index order, all at the top level.
  void BuildItems();
  void RebuildItems();
  using TOVTItemTreeView::UpdateItem;
  void UpdateItem(const TOVTSelectionViewItemID& id, TOVTSelectionViewUpdateOptions options);
  TOVTSelectionViewItem* GetItem(const TOVTSelectionViewItemID& id) const;
  TOVTSelectionViewItem* GetSelectedItem() const;
  TOVTSelectionViewItemID GetSelectedID() const;
  void SelectItem(TOVTSelectionViewItem* item) { SelectItemBase(item); }
  void SelectItem(const TOVTSelectionViewItemID& id) { SelectItemBase(GetItem(id)); }

  // No check box: the contents start 5 units in.
  int ItemLeft(const TOVTItemTreeViewItem&) const override { return 0; }
  int ContentsLeft(const TOVTItemTreeViewItem&) const override { return 5; }

  TGetItemsCountEvent OnGetItemsCount;
  TCreateItemEvent OnCreateItem;
  TUpdateItemEvent OnUpdateItem;
  TGetItemPreviewEvent OnGetItemPreview;

protected:
  bool HasUpdateEvent() const override { return bool(OnUpdateItem); }
  void FireUpdateItem(TOVTItemTreeViewItem& item) override;
  bool HasPreviewEvent() const override { return bool(OnGetItemPreview); }
  QImage FirePreview(TOVTItemTreeViewItem& item) override;
};
