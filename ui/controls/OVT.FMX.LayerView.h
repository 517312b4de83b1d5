#pragma once
// The tree of the layers palette: one row per layer with a visibility box at the left, a
// colour mark behind it, a thumbnail, the name and a padlock on a protected layer; groups
// expand and collapse with their members indented under them. The owner answers the rows and
// hears of padlock clicks and expansion changes; selection, check boxes and clicks are the tree
// view's own.

#include "ui/controls/OVT.FMX.ItemTreeView.h"

#include <QRgb>

#include <cstdint>

struct TOVTLayerViewItemID {
  int32_t Document = -1;
  int32_t Layer = -1;

  // Each number widened with its sign.
  static TOVTLayerViewItemID FromInt16(int16_t document, int16_t layer) { return {document, layer}; }
  friend bool operator==(const TOVTLayerViewItemID&, const TOVTLayerViewItemID&) = default;
};

enum class TOVTLayerViewItemOption : uint8_t { Children };
using TOVTLayerViewItemOptions = TZTKEnumSet<TOVTLayerViewItemOption>;
using TOVTLayerViewThumbnailSize = TOVTViewThumbnailSize;
using TOVTLayerViewUpdateOption = TOVTViewUpdateOption;
using TOVTLayerViewUpdateOptions = TOVTViewUpdateOptions;

class TOVTLayerView;

// The left margins of a row and of its contents for a check box checkWidth wide: the boxes of
// all rows stand in one column while nested contents are indented. Top level: (0, width + 5);
// nested: (-width, 2 × width + 5).
QPair<int, int> LayerViewItemMargins(int level, int checkWidth);

class TOVTLayerViewItem : public TOVTItemTreeViewItem {
public:
  TOVTLayerViewItem(const TOVTLayerViewItemID& id, TOVTLayerViewItemOptions options);

  const TOVTLayerViewItemID& ID() const { return FID; }
  TOVTLayerViewItemOptions Options() const { return FOptions; }
  bool IsProtected() const { return FIsProtected; }
  // A change shows or hides the padlock and is reported to the view's OnChangeProtected.
  void SetIsProtected(bool value);
  QRgb Color() const { return FColor; }
  // 0 paints no mark.
  void SetColor(QRgb value);
  bool IsChecked() const { return checkState() == Qt::Checked; }
  void SetChecked(bool value) { setCheckState(value ? Qt::Checked : Qt::Unchecked); }
  bool IsExpanded() const;
  // A change is reported to the view's OnChangeExpanded.
  void SetExpanded(bool value);

  bool HasCheckBox() const override { return isCheckable(); }
  QRgb MarkColor() const override { return FColor; }
  bool ShowsPadlock() const override { return FIsProtected; }

private:
  TOVTLayerViewItemID FID;
  TOVTLayerViewItemOptions FOptions;
  bool FIsProtected = false;
  QRgb FColor = 0;

  TOVTLayerView* View() const;
};

class TOVTLayerView : public TOVTItemTreeView {
  Q_OBJECT

public:
  using TGetItemsCountEvent = std::function<int()>;
  using TCreateItemEvent = std::function<void(int index, TOVTLayerViewItemOptions& options, TOVTLayerViewItemID& id)>;
  using TUpdateItemEvent = std::function<void(TOVTLayerViewItem& item)>;
  // Answers the thumbnail; a null image keeps the previous one.
  using TGetItemPreviewEvent = std::function<QImage(TOVTLayerViewItem& item)>;
  using TItemEvent = std::function<void(TOVTLayerViewItem& item)>;

  explicit TOVTLayerView(QWidget* parent = nullptr);

  bool ShowCheckBoxes() const { return FShowCheckBoxes; }
  void SetShowCheckBoxes(bool value);

  // The highest index forms the first row; an item with Children goes under the nearest row
  // above it without Children.
  void BuildItems();
  void RebuildItems();
  using TOVTItemTreeView::UpdateItem;
  void UpdateItem(const TOVTLayerViewItemID& id, TOVTLayerViewUpdateOptions options);
  TOVTLayerViewItem* GetItem(const TOVTLayerViewItemID& id) const;
  TOVTLayerViewItem* GetSelectedItem() const;
  TOVTLayerViewItemID GetSelectedID() const;
  void SelectItem(TOVTLayerViewItem* item) { SelectItemBase(item); }
  void SelectItem(const TOVTLayerViewItemID& id) { SelectItemBase(GetItem(id)); }

  int ItemLeft(const TOVTItemTreeViewItem& item) const override;
  int ContentsLeft(const TOVTItemTreeViewItem& item) const override;
  void PadlockClicked(TOVTItemTreeViewItem& item) override;

  TGetItemsCountEvent OnGetItemsCount;
  TCreateItemEvent OnCreateItem;
  TUpdateItemEvent OnUpdateItem;
  TGetItemPreviewEvent OnGetItemPreview;
  TItemEvent OnChangeProtected;
  TItemEvent OnChangeExpanded;

protected:
  bool HasUpdateEvent() const override { return bool(OnUpdateItem); }
  void FireUpdateItem(TOVTItemTreeViewItem& item) override;
  bool HasPreviewEvent() const override { return bool(OnGetItemPreview); }
  QImage FirePreview(TOVTItemTreeViewItem& item) override;

private:
  friend class TOVTLayerViewItem;

  bool FShowCheckBoxes = true;

  void FireItemEvent(const TItemEvent& event, const QModelIndex& index);
};
