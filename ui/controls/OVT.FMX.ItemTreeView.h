#pragma once
// The base of the owner-fed document views (layers, saved selections): rows of a tree whose
// items keep only the thumbnail copy and the properties the owner gave them. Rows are 20, 30
// or 40 high with the thumbnail size, and every row shows a translucent band. The owner is
// asked for properties and thumbnails inside an update bracket that closes on every path.

#include "engine/base/ZTK.EnumSet.h"
#include "ui/controls/OVT.FMX.TreeView.h"

#include <QImage>
#include <QStandardItem>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class QStandardItemModel;

enum class TOVTViewThumbnailSize : uint8_t { Small, Default, Big };
enum class TOVTViewUpdateOption : uint8_t { Properties, Preview };
using TOVTViewUpdateOptions = TZTKEnumSet<TOVTViewUpdateOption>;

// 20, 30 or 40.
int ThumbnailRowHeight(TOVTViewThumbnailSize size);

class TOVTItemTreeViewItem : public QStandardItem {
public:
  TOVTItemTreeViewItem();

  // The last thumbnail handed over; a null image keeps it.
  const QImage& Preview() const { return FPreview; }
  void UpdatePreview(const QImage& image);
  // The owner's thumbnail is to be asked for when the row is next painted.
  bool PreviewStale() const { return FPreviewStale; }
  void SetPreviewStale(bool value) { FPreviewStale = value; }
  // 0 at the top level, 1 under a group.
  int Level() const;
  // The text, check state and flags live in plain fields: a rebuild sets them for every row,
  // and the base keeps each role in a list of variants. Other roles go to the base.
  QVariant data(int role) const override;
  void setData(const QVariant& value, int role) override;

  // What the row shows besides its thumbnail and text.
  virtual bool HasCheckBox() const { return false; }
  // Painted behind the check box; 0 for none.
  virtual QRgb MarkColor() const { return 0; }
  virtual bool ShowsPadlock() const { return false; }

private:
  QImage FPreview;
  bool FPreviewStale = false;
  QString FText;
  QVariant FCheckState;
  int FFlags;
};

class TOVTItemTreeView : public TOVTTreeView {
  Q_OBJECT

public:
  explicit TOVTItemTreeView(QWidget* parent = nullptr);
  ~TOVTItemTreeView() override;

  TOVTViewThumbnailSize ThumbnailSize() const { return FThumbnailSize; }
  // A new size changes the row height and asks for every thumbnail again, not properties.
  void SetThumbnailSize(TOVTViewThumbnailSize value);
  int RowHeight() const { return ThumbnailRowHeight(FThumbnailSize); }
  QRgb Fill() const { return FFill; }
  // When set, thumbnails are asked for only as their rows are painted, so that refreshing
  // every row renders none that is scrolled out of sight. Off by default.
  bool PreviewsOnPaint() const { return FPreviewsOnPaint; }
  void SetPreviewsOnPaint(bool value) { FPreviewsOnPaint = value; }
  // Asks the owner for a stale thumbnail of a row being painted.
  void EnsurePreview(TOVTItemTreeViewItem& item);

  // Every top-level item in order, each followed by its direct children.
  std::vector<TOVTItemTreeViewItem*> CollectItems() const;
  int Count() const;
  void UpdateItems(TOVTViewUpdateOptions options);
  // Nothing for no item or empty options.
  void UpdateItem(TOVTItemTreeViewItem* item, TOVTViewUpdateOptions options);
  void ClearItems();
  TOVTItemTreeViewItem* SelectedItemBase() const;
  // Selects the item unless it is none or selected already.
  void SelectItemBase(TOVTItemTreeViewItem* item);
  QStandardItemModel* ItemModel() const { return FModel; }
  // The item's left margin and its contents' left margin, from the row's own rectangle.
  virtual int ItemLeft(const TOVTItemTreeViewItem& item) const = 0;
  virtual int ContentsLeft(const TOVTItemTreeViewItem& item) const = 0;
  // The padlock of the item was clicked.
  virtual void PadlockClicked(TOVTItemTreeViewItem&) {}

protected:
  // The view's begin/end update bracket, closed also when the owner raises; the rows repaint
  // once at its end. With quiet set, the owner's property and thumbnail changes are not
  // signalled one by one (never while rows are added or removed: the tree must hear of those).
  class TUpdate {
  public:
    TUpdate(TOVTItemTreeView& view, bool quiet);
    ~TUpdate();
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;

  private:
    TOVTItemTreeView& FView;
    bool FBlocked;
  };

  virtual bool HasUpdateEvent() const = 0;
  virtual void FireUpdateItem(TOVTItemTreeViewItem& item) = 0;
  virtual bool HasPreviewEvent() const = 0;
  virtual QImage FirePreview(TOVTItemTreeViewItem& item) = 0;
  // Puts a built tree into the view at once: the top-level items with their children attached.
  void SetRows(const QList<QStandardItem*>& topLevel);

  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
  QStandardItemModel* FModel;
  QRgb FFill = 0x20000000;
  TOVTViewThumbnailSize FThumbnailSize = TOVTViewThumbnailSize::Default;
  int FUpdateCount = 0;
  bool FPreviewsOnPaint = false;

  void RequestPreview(TOVTItemTreeViewItem& item);
};

// The first collected item of view whose ID equals id, or none.
template <class TItem, class TID> TItem* FindItemByID(const TOVTItemTreeView& view, const TID& id) {
  for (TOVTItemTreeViewItem* item : view.CollectItems()) {
    if (static_cast<TItem*>(item)->ID() == id) {
      return static_cast<TItem*>(item);
    }
  }
  return nullptr;
}

// The selected item's ID, or the empty ID.
template <class TItem> auto SelectedItemID(const TOVTItemTreeView& view) {
  const auto* item = static_cast<const TItem*>(view.SelectedItemBase());
  return item != nullptr ? item->ID() : std::remove_cvref_t<decltype(item->ID())>();
}

// Builds again and selects the same identifier when it still exists.
template <class TView> void RebuildItemTreeView(TView& view) {
  const auto id = view.GetSelectedID();
  view.BuildItems();
  view.SelectItem(id);
}
