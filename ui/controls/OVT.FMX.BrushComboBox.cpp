/*
 * Fills and lays out a drop-down with a category list, a variant list and a top row for the
 * history, and keeps two selected identifiers in step with the lists. Opening it copies the
 * owner's events into the views, rebuilds them, updates the buttons and then divides the width;
 * closing it clears the items. A choice made in code, in a list or in the history strip ends in
 * OnChanged and a fresh preview.
 */
#include "ui/controls/OVT.FMX.BrushComboBox.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"
#include "ui/controls/OVT.FMX.Splitter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int TopRowHeight = 31;
constexpr int ListMargin = 10;
constexpr int BrushColumnSpacing = 6;
constexpr int SplitterWidth = 5;

// A list area: the view and its button column side by side.
QWidget* MakeArea(QWidget* parent, TOVTPresetView* view, TOVTPresetButtonColumn* column, QMargins viewMargins,
                  int columnLeft, int columnRight) {
  auto* area = new QWidget(parent);
  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(viewMargins.left(), ListMargin, columnRight, ListMargin);
  // One layout spacing stands for both the view's right margin and the column's left one.
  layout->setSpacing(viewMargins.right() + columnLeft);
  // View and column were created without a parent; from here the area owns them.
  view->setParent(area);
  column->setParent(area);
  layout->addWidget(view, 1);
  layout->addWidget(column);
  // While a column is hidden, LayOutAreas leaves its width out of the split.
  column->hide();
  return area;
}

} // namespace

int BrushComboCategoryWidth(int popupWidth, bool categoryColumn, int categoryColumnWidth, bool variantColumn,
                            int variantColumnWidth) {
  // For a popup 400 wide with both columns shown and 25 wide, 200 - 16 - 15.5 = 168.5, which is
  // truncated to 168. Without columns the result is 200.
  double width = popupWidth / 2.0;
  if (categoryColumn) {
    width -= RoundToInt32((categoryColumnWidth + BrushColumnSpacing) / 2.0);
  }
  if (variantColumn) {
    width -= (variantColumnWidth + BrushColumnSpacing) / 2.0;
  }
  return TruncToInt32(width);
}

TOVTBrushComboBox::TOVTBrushComboBox(QWidget* parent)
    : TOVTCustomPresetComboBox(parent), FTopLayout(new QWidget(Popup())), FCommonMenuBtn(new TOVTPopupMenuButton),
      FHistory(new TOVTPresetHistory), FCategoryView(new TOVTPresetView), FVariantView(new TOVTPresetView),
      FViewSplitter(new TOVTSplitter(Qt::Horizontal, Popup())), FCategoryColumn(new TOVTPresetButtonColumn),
      FVariantColumn(new TOVTPresetButtonColumn) {
  auto* top = new QHBoxLayout(FTopLayout);
  top->setContentsMargins(ListMargin, ListMargin, ListMargin, 0);
  top->setSpacing(8);
  FHistory->setParent(FTopLayout);
  FCommonMenuBtn->setParent(FTopLayout);
  FCommonMenuBtn->setFixedWidth(19);
  top->addWidget(FHistory, 1);
  top->addWidget(FCommonMenuBtn);
  FTopLayout->setFixedHeight(TopRowHeight);
  FTopLayout->hide();
  FCommonMenuBtn->hide();

  FCategoryLayout = MakeArea(FViewSplitter, FCategoryView, FCategoryColumn, QMargins(ListMargin, 0, 0, 0), 3, 5);
  FVariantLayout = MakeArea(FViewSplitter, FVariantView, FVariantColumn, QMargins(0, 0, 0, 0), 0, ListMargin);
  FViewSplitter->addWidget(FCategoryLayout);
  FViewSplitter->addWidget(FVariantLayout);
  FViewSplitter->setHandleWidth(SplitterWidth);
  FViewSplitter->setChildrenCollapsible(false);
  FViewSplitter->SetTransparent(true);

  auto* content = new QVBoxLayout(Popup());
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  content->addWidget(FTopLayout);
  content->addWidget(FViewSplitter, 1);

  // The strip is 31 - 10 + 5 = 26 high. The height must be fixed first, because the item size is
  // read from it on the next line.
  FHistory->setFixedHeight(TopRowHeight - ListMargin + 5);
  FHistory->SetItemSize(FHistory->height());
  FHistory->OnItemClick = [this](TOVTPresetHistoryItem& item) { HistoryClicked(item); };
  FCategoryView->OnChange = [this](QWidget*) { ViewChanged(FCategoryView, FSelectedCategory); };
  FVariantView->OnChange = [this](QWidget*) { ViewChanged(FVariantView, FSelectedVariant); };
  // The event structs are passed by reference, so the handler set at the time of the click runs,
  // even if the owner assigned it after construction.
  FCategoryColumn->OnClick = [this](TOVTPresetComboBoxButton button) { ButtonClicked(CategoryViewEvents, button); };
  FVariantColumn->OnClick = [this](TOVTPresetComboBoxButton button) { ButtonClicked(VariantViewEvents, button); };
  // The common menu reports through the variant list's events, also when only the category column
  // has a Menu button.
  connect(FCommonMenuBtn, &QAbstractButton::clicked, this,
          [this] { ButtonClicked(VariantViewEvents, TOVTPresetComboBoxButton::Menu); });

  SetDropDownMinSize(QSize(300, 140));
  Popup()->SetSizeGrip(true);
}

bool TOVTBrushComboBox::CommonMenuInUse() const {
  return FCommonMenu && History.Visible &&
         (CategoryButtons.Visible.Contains(TOVTPresetComboBoxButton::Menu) ||
          VariantButtons.Visible.Contains(TOVTPresetComboBoxButton::Menu));
}

TOVTPresetViewStyle TOVTBrushComboBox::CategoryStyle() const { return FCategoryView->Style(); }

void TOVTBrushComboBox::SetCategoryStyle(TOVTPresetViewStyle value) { FCategoryView->SetStyle(value); }

TOVTPresetViewStyle TOVTBrushComboBox::VariantStyle() const { return FVariantView->Style(); }

void TOVTBrushComboBox::SetVariantStyle(TOVTPresetViewStyle value) { FVariantView->SetStyle(value); }

void TOVTBrushComboBox::SetSelectedCategory(const TGUID& value) {
  if (SamePresetID(value, FSelectedCategory)) {
    return;
  }
  // Stored before SelectItem, so that if the view raises OnChange, ViewChanged finds the same
  // identifier and returns without a second notification.
  FSelectedCategory = value;
  FCategoryView->SelectItem(value);
  // The variant list is not rebuilt here; an owner whose variants depend on the category can call
  // RebuildVariantView from this event.
  FireNotify(OnChanged, this);
  UpdatePreview();
}

void TOVTBrushComboBox::SetSelectedVariant(const TGUID& value) {
  if (SamePresetID(value, FSelectedVariant)) {
    return;
  }
  FSelectedVariant = value;
  FVariantView->SelectItem(value);
  FireNotify(OnChanged, this);
  UpdatePreview();
}

void TOVTBrushComboBox::UpdatePreview() {
  if (!OnGetPreview) {
    return;
  }
  // If the owner's callback fails, SetPreviewImage is not reached and the previous image stays.
  GuardFrameworkCall(metaObject()->className(), [this] { SetPreviewImage(OnGetPreview(this, PreviewRect().size())); });
}

void TOVTBrushComboBox::RebuildHistoryView() {
  // A hidden strip is not filled, so the owner is not asked for its items.
  if (!History.Visible) {
    return;
  }
  FHistory->OnGetItemsCount = HistoryEvents.OnGetItemsCount;
  FHistory->OnCreateItem = HistoryEvents.OnCreateItem;
  FHistory->OnGetItemPreview = HistoryEvents.OnGetItemPreview;
  FHistory->BuildItems();
}

void TOVTBrushComboBox::RebuildView(TOVTPresetView* view, const TOVTBrushComboBoxViewEvents& events,
                                    const TGUID& selected) {
  // Events are copied at each rebuild and must be in place before BuildItems. Changes to the event
  // structs therefore reach the view only at the next rebuild. The selection follows the build
  // because the new items have to exist before one can be selected and scrolled to.
  view->OnGetItemsCount = events.OnGetItemsCount;
  view->OnCreateItem = events.OnCreateItem;
  view->OnUpdateItem = events.OnUpdateItem;
  view->OnGetItemPreview = events.OnGetItemPreview;
  view->BuildItems();
  view->SelectItem(selected);
  view->ScrollToSelectedItem();
}

void TOVTBrushComboBox::RebuildCategoryView() { RebuildView(FCategoryView, CategoryViewEvents, FSelectedCategory); }

void TOVTBrushComboBox::RebuildVariantView() { RebuildView(FVariantView, VariantViewEvents, FSelectedVariant); }

void TOVTBrushComboBox::InitDropDownSize() { Popup()->resize(400, 300); }

void TOVTBrushComboBox::DoPopup() {
  RebuildHistoryView();
  RebuildCategoryView();
  RebuildVariantView();
  // The top row and buttons come before LayOutAreas, which reads the columns' visibility and
  // widths. OnShowDropDown fires last, when the lists are filled and laid out.
  UpdateTopRow();
  UpdateButtons();
  LayOutAreas();
  FireNotify(OnShowDropDown, this);
}

void TOVTBrushComboBox::DoClosePopup() {
  // The owner is told first, while the items still exist.
  FireNotify(OnCloseDropDown, this);
  FHistory->ClearItems();
  FCategoryView->ClearItems();
  FVariantView->ClearItems();
}

void TOVTBrushComboBox::UpdateTopRow() {
  FTopLayout->setVisible(History.Visible || CommonMenuInUse());
  FHistory->setVisible(History.Visible);
  FHistory->SetPrompt(History.Prompt);
}

void TOVTBrushComboBox::UpdateButtons() {
  const bool common = CommonMenuInUse();
  FCategoryColumn->Update(CategoryButtons, common);
  FVariantColumn->Update(VariantButtons, common);
  // The common button's icon comes from the variant images, and is empty when there are none.
  FCommonMenuBtn->setIcon(VariantButtons.Images != nullptr
                              ? VariantButtons.Images->Icon(VariantButtons.GetIndex(TOVTPresetComboBoxButton::Menu))
                              : QIcon());
  FCommonMenuBtn->setVisible(common);
}

void TOVTBrushComboBox::LayOutAreas() {
  // Uses isHidden and not isVisible, because isVisible is also false for a column whose popup is
  // not on screen yet.
  const int category = BrushComboCategoryWidth(Popup()->width(), !FCategoryColumn->isHidden(), FCategoryColumn->width(),
                                               !FVariantColumn->isHidden(), FVariantColumn->width());
  // Sizes that do not add up to the splitter's room would be scaled: lay out first.
  Popup()->layout()->activate();
  const int room = FViewSplitter->width() - FViewSplitter->handleWidth();
  // With a splitter 400 wide and a handle of 5 the room is 395, so a category width of 168 leaves
  // 227 for the variants. The lower bound of 0 keeps negative sizes out when the popup is narrow.
  FViewSplitter->setSizes({std::max(category, 0), std::max(room - category, 0)});
}

// Handles a choice made in a list; selected refers to FSelectedCategory or FSelectedVariant, so
// the assignment below updates the member itself. The view already shows the choice and needs no
// SelectItem.
void TOVTBrushComboBox::ViewChanged(TOVTPresetView* view, TGUID& selected) {
  const TGUID id = view->GetSelectedID();
  if (SamePresetID(id, selected)) {
    return;
  }
  selected = id;
  FireNotify(OnChanged, this);
  UpdatePreview();
}

void TOVTBrushComboBox::HistoryClicked(TOVTPresetHistoryItem& item) {
  if (!HistoryEvents.OnGetViewItem) {
    return;
  }
  TGUID category = EmptyPresetID();
  TGUID variant = EmptyPresetID();
  HistoryEvents.OnGetViewItem(item, category, variant);
  // Both identifiers are needed; if the owner leaves either one null, neither selection changes.
  if (category.isNull() || variant.isNull()) {
    return;
  }
  // The category goes first, so an owner that rebuilds the variants in OnChanged has the new list
  // ready when the variant is selected. OnChanged fires twice if both differ.
  SetSelectedCategory(category);
  SetSelectedVariant(variant);
}

void TOVTBrushComboBox::ButtonClicked(const TOVTBrushComboBoxViewEvents& events, TOVTPresetComboBoxButton button) {
  if (events.OnButtonClick) {
    events.OnButtonClick(this, button);
  }
}

// A style change asks the owner for a new preview image.
void TOVTBrushComboBox::applyStyle() { UpdatePreview(); }

bool TOVTBrushComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Each resize of the popup divides the width anew, replacing a position the user gave the
  // splitter. The filter runs before the popup handles the event itself, which is why LayOutAreas
  // has to activate the layout.
  if (watched == Popup() && event->type() == QEvent::Resize) {
    LayOutAreas();
  }
  return TOVTCustomPresetComboBox::eventFilter(watched, event);
}
