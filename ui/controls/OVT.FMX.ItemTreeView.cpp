/*
 * Shows a tree of two levels whose rows can carry a check box, an expander, a preview, a text and
 * a padlock. The view owns the item model; a delegate paints the rows and answers clicks, both
 * from the places computed by TRowGeometry. UpdateItems and UpdateItem fire the events that
 * refresh items while model signals are blocked, and the viewport repaints when the outermost
 * update ends. With previews on paint, a preview is first marked stale and then fetched when its
 * row is drawn.
 */
#include "ui/controls/OVT.FMX.ItemTreeView.h"

#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.ItemPaint.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

constexpr int CheckWidth = 20;
constexpr int ExpanderSize = 12;
constexpr int ExpanderGap = 2;
constexpr int PadlockSize = 16;
constexpr QMargins PreviewMargins(3, 1, 8, 1);

// Where the parts of a row stand; painting and hit tests read the same places.
struct TRowGeometry {
  QRect Band, Check, Expander, Preview, Text, Padlock;

  // Lays out check column, expander and preview from the left and the padlock from the right; the
  // text gets what remains. An absent expander or padlock keeps an empty rectangle. The band
  // starts at 0 because row may begin further in, at the item's indentation.
  TRowGeometry(const TOVTItemTreeView& view, const TOVTItemTreeViewItem& item, const QRect& row) {
    Band = ItemBandRect(QRect(0, row.top(), view.viewport()->width(), row.height()));
    const int itemLeft = row.left() + view.ItemLeft(item);
    Check = QRect(itemLeft, Band.top(), CheckWidth, Band.height());
    int left = itemLeft + view.ContentsLeft(item);
    if (item.hasChildren()) {
      Expander = QRect(left, Band.center().y() - ExpanderSize / 2, ExpanderSize, ExpanderSize);
      // right() is the last column inside a QRect, hence the 1: an expander at 30 ends at 41, and
      // the next part is placed from 44.
      left = Expander.right() + 1 + ExpanderGap;
    }
    const QRect previewArea = Band.adjusted(0, PreviewMargins.top(), 0, -PreviewMargins.bottom());
    const QSize image = item.Preview().size();
    // Scales the width to the row's height and caps it at four times that height. A row 30 high
    // leaves 27: an image of 200 by 100 becomes 54 wide, one of 1000 by 100 stops at 108 instead
    // of 270. An empty image gives 0 and avoids the division.
    const int previewWidth = image.isEmpty()
                                 ? 0
                                 : static_cast<int>(std::min<int64_t>(
                                       std::lround(double(image.width()) * previewArea.height() / image.height()),
                                       4 * previewArea.height()));
    Preview = QRect(left + PreviewMargins.left(), previewArea.top(), previewWidth, previewArea.height());
    left = previewWidth > 0 ? Preview.right() + 1 + PreviewMargins.right() : left + PreviewMargins.left();
    int right = Band.right();
    if (item.ShowsPadlock()) {
      Padlock = QRect(right - PadlockSize, Band.center().y() - PadlockSize / 2, PadlockSize, PadlockSize);
      right = Padlock.left() - 1;
    }
    Text = QRect(left, Band.top(), std::max(right - left, 0), Band.height());
  }
};

void PaintIcon(QPainter& painter, TOVTPathSource source, const QRectF& box, QColor color) {
  const QPainterPath path = ParsePathData(GetPathData(source));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(FitPathTransform(path.boundingRect(), box).map(path));
  painter.restore();
}

class TOVTItemTreeViewDelegate : public QStyledItemDelegate {
public:
  explicit TOVTItemTreeViewDelegate(TOVTItemTreeView* view) : QStyledItemDelegate(view), FView(view) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, FView->RowHeight()}; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    auto* item = ItemAt(index);
    if (item == nullptr) {
      return;
    }
    GuardFrameworkCall("TOVTItemTreeView", [&] {
      // The preview comes before the geometry, since its proportions decide how wide it is and
      // where the text starts.
      FView->EnsurePreview(*item);
      const TRowGeometry row(*FView, *item, option.rect);
      if (option.state.testFlag(QStyle::State_Selected)) {
        // Band already lacks the row's last line and PaintItemSelection takes one off again, so
        // one is added back.
        PaintItemSelection(*painter, row.Band.adjusted(0, 0, 0, 1));
      }
      if (item->MarkColor() != 0) {
        painter->fillRect(row.Check, QColor::fromRgb(item->MarkColor()));
      }
      const QColor text = ItemTextColor();
      if (item->HasCheckBox()) {
        painter->setPen(QColor::fromRgba(ThemeColor(1)));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(row.Check).adjusted(3.5, 3.5, -3.5, -3.5));
        if (item->checkState() == Qt::Checked) {
          PaintIcon(*painter, TOVTPathSource::OpenEye, QRectF(row.Check).adjusted(5, 5, -5, -5), text);
        }
      }
      if (!row.Expander.isEmpty()) {
        PaintIcon(*painter, FView->isExpanded(index) ? TOVTPathSource::Collapse : TOVTPathSource::Expand, row.Expander,
                  text);
      }
      if (!row.Preview.isEmpty()) {
        painter->drawImage(row.Preview, item->Preview());
      }
      painter->setPen(text);
      painter->drawText(row.Text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        painter->fontMetrics().elidedText(item->text(), Qt::ElideRight, row.Text.width()));
      if (item->ShowsPadlock()) {
        PaintIcon(*painter, TOVTPathSource::Locked, QRectF(row.Padlock).adjusted(3.5, 2.5, -3.5, -2.5), text);
      }
    });
  }

  // Returning true consumes the press as well as the release on a check box, padlock or expander,
  // while only the release of the left button acts. Elsewhere false leaves the click to the view.
  bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    auto* item = ItemAt(index);
    if (item == nullptr || (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress)) {
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const TRowGeometry row(*FView, *item, option.rect);
    const bool release = event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton;
    if (item->HasCheckBox() && row.Check.contains(at)) {
      if (release) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      }
      return true;
    }
    if (item->ShowsPadlock() && row.Padlock.contains(at)) {
      if (release) {
        FView->PadlockClicked(*item);
      }
      return true;
    }
    if (!row.Expander.isEmpty() && row.Expander.contains(at)) {
      if (release) {
        FView->setExpanded(index, !FView->isExpanded(index));
      }
      return true;
    }
    return false;
  }

private:
  TOVTItemTreeView* FView;

  // The cast relies on the model holding only TOVTItemTreeViewItem objects.
  TOVTItemTreeViewItem* ItemAt(const QModelIndex& index) const {
    return static_cast<TOVTItemTreeViewItem*>(FView->ItemModel()->itemFromIndex(index));
  }
};

} // namespace

int ThumbnailRowHeight(TOVTViewThumbnailSize size) {
  switch (size) {
  case TOVTViewThumbnailSize::Small:
    return 20;
  case TOVTViewThumbnailSize::Default:
    return 30;
  case TOVTViewThumbnailSize::Big:
    break;
  }
  return 40;
}

TOVTItemTreeViewItem::TOVTItemTreeViewItem()
    : FFlags(int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled)) {}

QVariant TOVTItemTreeViewItem::data(int role) const {
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return FText;
  case Qt::CheckStateRole:
    return FCheckState;
  // QStandardItem::flags() reads this role, so FFlags decides whether the item can be selected,
  // dragged or dropped on.
  case Qt::UserRole - 1:
    return FFlags;
  default:
    return QStandardItem::data(role);
  }
}

void TOVTItemTreeViewItem::setData(const QVariant& value, int role) {
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    FText = value.toString();
    break;
  case Qt::CheckStateRole:
    FCheckState = value;
    break;
  case Qt::UserRole - 1:
    FFlags = value.toInt();
    break;
  default:
    // The base class sends its own change signal, so this path must not reach the one below.
    QStandardItem::setData(value, role);
    return;
  }
  // Inside the view's quiet update the rows repaint once at its end.
  if (model() != nullptr && !model()->signalsBlocked()) {
    emitDataChanged();
  }
}

// A null image means there is no new preview; the former one stays.
void TOVTItemTreeViewItem::UpdatePreview(const QImage& image) {
  if (!image.isNull()) {
    FPreview = image;
  }
}

int TOVTItemTreeViewItem::Level() const { return parent() != nullptr ? 1 : 0; }

// Remembers the blocked state it finds, so updates can nest: an inner update that isn't quiet
// doesn't unblock an outer quiet one, and the destructor restores what was found. They must end in
// reverse order of creation. For two nested updates the count goes 1, 2, 1, 0, with one repaint at
// 0.
TOVTItemTreeView::TUpdate::TUpdate(TOVTItemTreeView& view, bool quiet)
    : FView(view), FBlocked(view.FModel->signalsBlocked()) {
  FView.FModel->blockSignals(FBlocked || quiet);
  ++FView.FUpdateCount;
}

TOVTItemTreeView::TUpdate::~TUpdate() {
  FView.FModel->blockSignals(FBlocked);
  if (--FView.FUpdateCount == 0) {
    FView.viewport()->update();
  }
}

TOVTItemTreeView::TOVTItemTreeView(QWidget* parent) : TOVTTreeView(parent), FModel(new QStandardItemModel(this)) {
  setModel(FModel);
  setItemDelegate(new TOVTItemTreeViewDelegate(this));
  setHeaderHidden(true);
  // The delegate draws the expanders and handles their clicks, so the tree's own root decoration
  // and double-click expansion are off.
  setRootIsDecorated(false);
  setIndentation(CheckWidth);
  setUniformRowHeights(true);
  setExpandsOnDoubleClick(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

TOVTItemTreeView::~TOVTItemTreeView() = default;

void TOVTItemTreeView::SetThumbnailSize(TOVTViewThumbnailSize value) {
  if (value == FThumbnailSize) {
    return;
  }
  FThumbnailSize = value;
  // Rows of uniform height are measured once: lay them out again.
  setUniformRowHeights(false);
  setUniformRowHeights(true);
  scheduleDelayedItemsLayout();
  // The new row height changes the size previews are shown at, so they are requested again.
  UpdateItems({TOVTViewUpdateOption::Preview});
}

// Lists each top-level item followed by its children and goes no deeper. The items stay the
// model's; the pointers end with ClearItems.
std::vector<TOVTItemTreeViewItem*> TOVTItemTreeView::CollectItems() const {
  std::vector<TOVTItemTreeViewItem*> items;
  QStandardItem* root = FModel->invisibleRootItem();
  for (int row = 0; row < root->rowCount(); ++row) {
    QStandardItem* top = root->child(row);
    items.push_back(static_cast<TOVTItemTreeViewItem*>(top));
    for (int child = 0; child < top->rowCount(); ++child) {
      items.push_back(static_cast<TOVTItemTreeViewItem*>(top->child(child)));
    }
  }
  return items;
}

int TOVTItemTreeView::Count() const { return static_cast<int>(CollectItems().size()); }

// Refreshes in one of two ways: it marks the preview stale and leaves the fetch to EnsurePreview
// when the row is painted, so rows out of sight cost nothing yet, or it fetches at once. Without a
// preview event nothing happens.
void TOVTItemTreeView::RequestPreview(TOVTItemTreeViewItem& item) {
  if (!HasPreviewEvent()) {
    return;
  }
  if (FPreviewsOnPaint) {
    item.SetPreviewStale(true);
    viewport()->update();
    return;
  }
  const QImage image = FirePreview(item);
  GuardFrameworkCall(metaObject()->className(), [&] { item.UpdatePreview(image); });
}

void TOVTItemTreeView::EnsurePreview(TOVTItemTreeViewItem& item) {
  if (!item.PreviewStale() || !HasPreviewEvent()) {
    return;
  }
  // Cleared before the event, so that an event that throws isn't fired again on every repaint.
  item.SetPreviewStale(false);
  const QImage image = FirePreview(item);
  item.UpdatePreview(image);
}

void TOVTItemTreeView::UpdateItems(TOVTViewUpdateOptions options) {
  TUpdate update(*this, true);
  const std::vector<TOVTItemTreeViewItem*> items = CollectItems();
  if (options.Contains(TOVTViewUpdateOption::Properties) && HasUpdateEvent()) {
    for (TOVTItemTreeViewItem* item : items) {
      FireUpdateItem(*item);
    }
  }
  if (options.Contains(TOVTViewUpdateOption::Preview)) {
    for (TOVTItemTreeViewItem* item : items) {
      RequestPreview(*item);
    }
  }
}

void TOVTItemTreeView::UpdateItem(TOVTItemTreeViewItem* item, TOVTViewUpdateOptions options) {
  if (item == nullptr || options.IsEmpty()) {
    return;
  }
  TUpdate update(*this, true);
  if (options.Contains(TOVTViewUpdateOption::Properties) && HasUpdateEvent()) {
    FireUpdateItem(*item);
  }
  if (options.Contains(TOVTViewUpdateOption::Preview)) {
    RequestPreview(*item);
  }
}

void TOVTItemTreeView::ClearItems() { FModel->clear(); }

// Appends to the rows already present; the model takes ownership of the items.
void TOVTItemTreeView::SetRows(const QList<QStandardItem*>& topLevel) {
  FModel->invisibleRootItem()->appendRows(topLevel);
}

TOVTItemTreeViewItem* TOVTItemTreeView::SelectedItemBase() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : static_cast<TOVTItemTreeViewItem*>(FModel->itemFromIndex(selected.first()));
}

// An item that is null, foreign to this model or already selected changes nothing, so no selection
// signal goes out for it.
void TOVTItemTreeView::SelectItemBase(TOVTItemTreeViewItem* item) {
  if (item == nullptr || item->model() != FModel || selectionModel()->isSelected(item->index())) {
    return;
  }
  selectionModel()->setCurrentIndex(item->index(), QItemSelectionModel::ClearAndSelect);
}

void TOVTItemTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The band is drawn first, since the base class then has the delegate paint the row's parts over
  // it. It spans the viewport, indentation included.
  GuardFrameworkCall(metaObject()->className(), [&] {
    PaintItemBand(*painter, QRect(0, option.rect.top(), viewport()->width(), option.rect.height()), FFill);
  });
  TOVTTreeView::drawRow(painter, option, index);
}
