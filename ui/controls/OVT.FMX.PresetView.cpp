/*
 * Turns an owner's answers into a Qt list whose rows are the view's items. BuildItems collects
 * identifiers, then UpdateItems has the owner fill texts and previews; the model passes row count,
 * texts and changes to Qt, and the delegate paints from the copies kept in the items. TUpdate
 * brackets such work: it raises FUpdateCount, which silences OnChange, and for a rebuild also
 * resets the model around the replacement of FItems. The view owns the items, so pointers to them
 * end with the next BuildItems or ClearItems.
 */
#include "ui/controls/OVT.FMX.PresetView.h"

#include "ui/controls/OVT.FMX.ItemPaint.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

TGUID EmptyPresetID() { return TGUID(); }

// A negative index survives the round trip: -1 is stored as FFFFFFFF and PresetIDToIndex casts it
// back to -1.
TGUID PresetIDFromIndex(int32_t index) { return TGUID(static_cast<uint>(index), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

int32_t PresetIDToIndex(const TGUID& id) { return static_cast<int32_t>(id.data1); }

bool SamePresetID(const TGUID& a, const TGUID& b) { return a == b; }

QString PresetIDToString(const TGUID& id) { return id.toString(QUuid::WithBraces).toUpper(); }

int PresetViewItemHeight(TOVTPresetViewStyle style) { return style == TOVTPresetViewStyle::Detailed ? 48 : 30; }

TOVTPresetViewItem::TOVTPresetViewItem(const TGUID& id) : FID(id) {}

void TOVTPresetViewItem::SetPreview(QSize size, const QImage& image, TOVTPresetViewItemPreviewSource source) {
  TPreview& slot = FPreview[size_t(source) & 1];
  // Size and picture are kept apart: an answer of (0, 0) with a new image leaves an earlier
  // display size in force.
  if (size != QSize(0, 0)) {
    slot.Size = size;
  }
  if (!image.isNull()) {
    slot.Image = image;
  }
}

int TOVTPresetViewItem::PreviewWidth(TOVTPresetViewItemPreviewSource source) const {
  const TPreview& slot = Slot(source);
  // A 64 wide image counts as 64 until a size such as (40, 20) is given, then as 40; with neither
  // the result is 0.
  return slot.Size != QSize(0, 0) ? slot.Size.width() : slot.Image.width();
}

// Rows are the view's items; the model only tells Qt how many there are and when they change.
class TOVTPresetViewModel : public QAbstractListModel {
public:
  explicit TOVTPresetViewModel(TOVTPresetView* view) : QAbstractListModel(view), FView(view) {}

  // The list is flat, so a valid parent, being a row itself, has no children.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FView->Count(); }

  QVariant data(const QModelIndex& index, int role) const override {
    TOVTPresetViewItem* item = FView->Item(index.row());
    if (item != nullptr && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
      return item->Text;
    }
    return {};
  }

  void BeginReset() {
    beginResetModel();
    ++FResets;
  }
  void EndReset() {
    --FResets;
    endResetModel();
  }
  // Nothing during a reset: its end repaints everything.
  void RowsChanged(int first, int last) {
    // An empty view arrives here as 0 to -1 and announces nothing.
    if (FResets == 0 && first <= last) {
      emit dataChanged(index(first), index(last));
    }
  }

private:
  TOVTPresetView* FView;
  int FResets = 0;
};

// The view's begin/end update bracket: closed on every path, also when an owner's event
// raises. The outermost bracket of a rebuild resets the model once.
class TOVTPresetView::TUpdate {
public:
  TUpdate(TOVTPresetView& view, bool reset) : FView(view), FReset(reset) {
    // The count rises before the reset begins and falls after it ends, so a selection change
    // caused by the reset stays unreported too.
    ++FView.FUpdateCount;
    if (FReset) {
      FView.FModel->BeginReset();
    }
  }
  ~TUpdate() {
    if (FReset) {
      FView.FModel->EndReset();
    }
    --FView.FUpdateCount;
  }
  // A copy would close the same bracket twice.
  TUpdate(const TUpdate&) = delete;
  TUpdate& operator=(const TUpdate&) = delete;

private:
  TOVTPresetView& FView;
  bool FReset;
};

namespace {

constexpr int PresetIconMargin = 1;
constexpr int PresetTextGap = 6;

class TOVTPresetViewDelegate : public QStyledItemDelegate {
public:
  explicit TOVTPresetViewDelegate(TOVTPresetView* view) : QStyledItemDelegate(view), FView(view) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    const int height = PresetViewItemHeight(FView->Style());
    // Width 1 keeps a row from widening the contents beyond the viewport; paint takes the full
    // viewport width itself.
    return {FView->Style() == TOVTPresetViewStyle::Icons ? height : 1, height};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TOVTPresetViewItem* item = FView->Item(index.row());
    if (item == nullptr) {
      return;
    }
    GuardFrameworkCall("TOVTPresetView", [&] {
      QRect row = option.rect;
      if (FView->Style() != TOVTPresetViewStyle::Icons) {
        row.setLeft(0);
        row.setRight(FView->viewport()->width() - 1);
      }
      PaintItemBand(*painter, row, FView->Fill());
      if (option.state.testFlag(QStyle::State_Selected)) {
        PaintItemSelection(*painter, row);
      }
      PaintContents(*painter, ItemBandRect(row), *item);
    });
  }

private:
  TOVTPresetView* FView;

  void PaintContents(QPainter& painter, const QRect& band, const TOVTPresetViewItem& item) const {
    using enum TOVTPresetViewItemPreviewSource;
    const QRect inner = band.adjusted(PresetIconMargin, PresetIconMargin, -PresetIconMargin, -PresetIconMargin);
    switch (FView->Style()) {
    case TOVTPresetViewStyle::Icons:
      PaintFittedImage(painter, inner, item.Preview(SmallPreview));
      return;
    case TOVTPresetViewStyle::List: {
      // When inner is 28 high and the item has no preview width, the icon is 28 by 28 and the text
      // starts 34 from the left.
      const QRect icon = IconBox(item, inner);
      PaintFittedImage(painter, icon, item.Preview(SmallPreview));
      PaintText(painter, inner.adjusted(icon.width() + PresetTextGap, 0, 0, 0), item.Text, Qt::AlignLeft);
      return;
    }
    case TOVTPresetViewStyle::Detailed: {
      // One text line is cut from the bottom and the pictures share the rest: an inner box 46 high
      // with a 14 high font leaves them 32. QRect's bottom is its last row, hence the + 1 where
      // the text begins.
      const int textHeight = painter.fontMetrics().height();
      const QRect top = inner.adjusted(0, 0, 0, -textHeight);
      const QRect icon = IconBox(item, top);
      PaintFittedImage(painter, icon, item.Preview(SmallPreview));
      PaintFittedImage(painter, top.adjusted(icon.width() + PresetIconMargin, 0, 0, 0), item.Preview(BigPreview));
      PaintText(painter, QRect(inner.left(), top.bottom() + 1, inner.width(), textHeight), item.Text, Qt::AlignHCenter);
      return;
    }
    }
  }

  // The small preview at the left of a row: as wide as the item's preview width, or square.
  static QRect IconBox(const TOVTPresetViewItem& item, const QRect& area) {
    const int width = item.PreviewWidth(TOVTPresetViewItemPreviewSource::SmallPreview);
    // A preview 200 wide in an area 120 wide is held to 120, so the icon does not leave the row.
    return {area.topLeft(), QSize(std::clamp(width > 0 ? width : area.height(), 0, area.width()), area.height())};
  }

  static void PaintText(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment alignment) {
    painter.setPen(ItemTextColor());
    painter.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
  }
};

} // namespace

TOVTPresetView::TOVTPresetView(QWidget* parent) : TOVTStyled(parent), FModel(new TOVTPresetViewModel(this)) {
  setModel(FModel);
  setItemDelegate(new TOVTPresetViewDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setSpacing(0);
  // setModel installs the selection model, so this connection has to come after it.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TOVTPresetView::SelectionChanged);
  ApplyViewStyle();
}

TOVTPresetView::~TOVTPresetView() {
  // The model asks for items while it goes; give it none.
  FModel->BeginReset();
  FItems.clear();
  FModel->EndReset();
}

TOVTPresetViewItem* TOVTPresetView::Item(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

// Compares addresses only, so null or another view's item gives -1; UpdateItem and SelectItem rely
// on this to ignore them.
int TOVTPresetView::IndexOf(const TOVTPresetViewItem* item) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& each) { return each.get() == item; });
  return found != FItems.end() ? static_cast<int>(found - FItems.begin()) : -1;
}

TOVTPresetViewItem* TOVTPresetView::GetItem(const TGUID& id) const {
  const auto found =
      std::find_if(FItems.begin(), FItems.end(), [&](const auto& item) { return SamePresetID(item->ID(), id); });
  return found != FItems.end() ? found->get() : nullptr;
}

TOVTPresetViewItem* TOVTPresetView::GetSelectedItem() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : Item(selected.first().row());
}

TGUID TOVTPresetView::GetSelectedID() const {
  const TOVTPresetViewItem* item = GetSelectedItem();
  return item != nullptr ? item->ID() : EmptyPresetID();
}

void TOVTPresetView::SetStyle(TOVTPresetViewStyle value) {
  if (value == FStyle) {
    return;
  }
  // Set before the two calls below, which both read it: the layout for the cell size, the update
  // to decide whether big previews are wanted.
  FStyle = value;
  ApplyViewStyle();
  UpdateItems({TOVTPresetViewUpdateOption::Properties, TOVTPresetViewUpdateOption::Preview});
}

void TOVTPresetView::applyStyle() { ApplyViewStyle(); }

void TOVTPresetView::ApplyViewStyle() {
  GuardFrameworkCall(metaObject()->className(), [this] {
    const bool icons = FStyle == TOVTPresetViewStyle::Icons;
    setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    setFlow(icons ? QListView::LeftToRight : QListView::TopToBottom);
    setWrapping(icons);
    setMovement(QListView::Static);
    // Icons sit in a fixed 30 by 30 grid; the invalid QSize of the other styles turns the grid off
    // and leaves the height to the delegate's sizeHint.
    setGridSize(icons ? QSize(PresetViewItemHeight(FStyle), PresetViewItemHeight(FStyle)) : QSize());
    // The item size is cached with uniform sizes: make Qt ask the delegate again.
    setUniformItemSizes(false);
    setUniformItemSizes(true);
    doItemsLayout();
  });
}

void TOVTPresetView::RequestPreview(TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source) {
  if (!OnGetItemPreview) {
    return;
  }
  QSize size(0, 0);
  // The owner is called outside GuardFrameworkCall; only storing its answer is wrapped.
  const QImage image = OnGetItemPreview(item, source, size);
  GuardFrameworkCall("TOVTPresetViewItem", [&] { item.SetPreview(size, image, source); });
}

void TOVTPresetView::RequestPreviews(TOVTPresetViewItem& item) {
  RequestPreview(item, TOVTPresetViewItemPreviewSource::SmallPreview);
  if (FStyle == TOVTPresetViewStyle::Detailed) {
    RequestPreview(item, TOVTPresetViewItemPreviewSource::BigPreview);
  }
}

void TOVTPresetView::UpdateItem(TOVTPresetViewItem* item, TOVTPresetViewUpdateOptions options) {
  const int row = IndexOf(item);
  if (row < 0 || options.IsEmpty()) {
    return;
  }
  TUpdate update(*this, false);
  if (options.Contains(TOVTPresetViewUpdateOption::Properties) && OnUpdateItem) {
    OnUpdateItem(*item);
  }
  if (options.Contains(TOVTPresetViewUpdateOption::Preview)) {
    RequestPreviews(*item);
  }
  FModel->RowsChanged(row, row);
}

void TOVTPresetView::UpdateItem(const TGUID& id, TOVTPresetViewUpdateOptions options) {
  UpdateItem(GetItem(id), options);
}

void TOVTPresetView::UpdateItems(TOVTPresetViewUpdateOptions options) {
  {
    TUpdate update(*this, false);
    if (options.Contains(TOVTPresetViewUpdateOption::Properties) && OnUpdateItem) {
      for (const auto& item : FItems) {
        OnUpdateItem(*item);
      }
    }
    if (options.Contains(TOVTPresetViewUpdateOption::Preview)) {
      for (const auto& item : FItems) {
        RequestPreviews(*item);
      }
    }
  }
  // Comes after the bracket above has closed; when BuildItems is the caller, its reset is still
  // open and RowsChanged stays silent.
  FModel->RowsChanged(0, Count() - 1);
}

void TOVTPresetView::BuildItems() {
  // If the owner raises while creating index 3, items 0 to 2 stay, without texts or previews, and
  // the reset still ends, so the model agrees with the shortened list.
  TUpdate update(*this, true);
  FItems.clear();
  const int count = OnGetItemsCount ? OnGetItemsCount() : 0;
  // A negative count is reserved as 0 and skips the loop, leaving an empty view.
  FItems.reserve(size_t(std::max(count, 0)));
  for (int index = 0; index < count; ++index) {
    TGUID id = EmptyPresetID();
    if (OnCreateItem) {
      OnCreateItem(index, id);
    }
    FItems.push_back(std::make_unique<TOVTPresetViewItem>(id));
  }
  UpdateItems({TOVTPresetViewUpdateOption::Properties, TOVTPresetViewUpdateOption::Preview});
}

void TOVTPresetView::RebuildItems() {
  // Holds the count above 0 for the whole rebuild: from a count of 0 it goes to 1 here, 2 in
  // BuildItems, 3 in UpdateItems and back to 1 for SelectItem, whose selection is therefore not
  // reported.
  TUpdate update(*this, false);
  // Read first, because BuildItems destroys the item and the reset drops the selection.
  const TGUID selected = GetSelectedID();
  BuildItems();
  SelectItem(selected);
}

void TOVTPresetView::ClearItems() {
  TUpdate update(*this, true);
  FItems.clear();
}

void TOVTPresetView::SelectItem(TOVTPresetViewItem* item) {
  const int row = IndexOf(item);
  if (row < 0 || selectionModel()->isRowSelected(row, QModelIndex())) {
    return;
  }
  // Moves the current row and the selection together; selectionChanged then leads to OnChange
  // unless an update bracket is open.
  selectionModel()->setCurrentIndex(FModel->index(row), QItemSelectionModel::ClearAndSelect);
}

void TOVTPresetView::SelectItem(const TGUID& id) { SelectItem(GetItem(id)); }

void TOVTPresetView::ScrollToSelectedItem() {
  // With no selection IndexOf gets null and answers -1, so nothing scrolls.
  const int row = IndexOf(GetSelectedItem());
  if (row >= 0) {
    scrollTo(FModel->index(row));
  }
}

void TOVTPresetView::SelectionChanged() {
  if (FUpdateCount == 0) {
    FireNotify(OnChange, this);
  }
}
