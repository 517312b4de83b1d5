#pragma once
// Brushes chosen in two steps: the drop-down shows the categories on the left and the variants
// of the selected category on the right, each with its own button column, and above them an
// optional strip of recently used brushes with one common menu button. The owner answers the
// count, identifier, text and preview questions of each list.

#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.PresetHistory.h"

class TOVTPopupMenuButton;
class TOVTSplitter;

struct TOVTBrushComboBoxHistoryInfo {
  bool Visible = false;
  QString Prompt;
};

// The events of one list of the drop-down.
struct TOVTBrushComboBoxViewEvents {
  TOVTPresetView::TGetItemsCountEvent OnGetItemsCount;
  TOVTPresetView::TUpdateItemEvent OnUpdateItem;
  TOVTPresetView::TCreateItemEvent OnCreateItem;
  TOVTPresetView::TGetItemPreviewEvent OnGetItemPreview;
  TOVTPresetComboBox::TButtonClickEvent OnButtonClick;
};

// Translates a clicked recent brush into its category and variant.
using TOVTBrushComboBoxGetHistoryViewItemEvent =
    std::function<void(TOVTPresetHistoryItem& item, TGUID& categoryID, TGUID& variantID)>;

struct TOVTBrushComboBoxHistoryEvents {
  TOVTPresetHistory::TGetItemsCountEvent OnGetItemsCount;
  TOVTPresetHistory::TCreateItemEvent OnCreateItem;
  TOVTPresetHistory::TGetItemPreviewEvent OnGetItemPreview;
  TOVTBrushComboBoxGetHistoryViewItemEvent OnGetViewItem;
};

// The category list's width in a drop-down popupWidth wide: half of it, less half of each
// visible button column with its 6 units of spacing (the category's half rounded), truncated.
int BrushComboCategoryWidth(int popupWidth, bool categoryColumn, int categoryColumnWidth, bool variantColumn,
                            int variantColumnWidth);

class TOVTBrushComboBox : public TOVTCustomPresetComboBox {
  Q_OBJECT

public:
  explicit TOVTBrushComboBox(QWidget* parent = nullptr);

  bool CommonMenu() const { return FCommonMenu; }
  void SetCommonMenu(bool value) { FCommonMenu = value; }
  // The common menu replaces both Menu buttons: CommonMenu on, the history visible and a Menu
  // button in either column.
  bool CommonMenuInUse() const;
  TOVTPresetComboBoxButtonInfo CategoryButtons;
  TOVTPresetComboBoxButtonInfo VariantButtons;
  TOVTBrushComboBoxHistoryInfo History;
  TOVTPresetViewStyle CategoryStyle() const;
  void SetCategoryStyle(TOVTPresetViewStyle value);
  TOVTPresetViewStyle VariantStyle() const;
  void SetVariantStyle(TOVTPresetViewStyle value);

  const TGUID& SelectedCategory() const { return FSelectedCategory; }
  // A new value is selected in its view, reported through OnChanged and previewed.
  void SetSelectedCategory(const TGUID& value);
  const TGUID& SelectedVariant() const { return FSelectedVariant; }
  void SetSelectedVariant(const TGUID& value);

  // Copies the preview from OnGetPreview; a null image empties it.
  void UpdatePreview();
  void RebuildHistoryView();
  void RebuildCategoryView();
  void RebuildVariantView();

  TOVTPresetView* CategoryView() const { return FCategoryView; }
  TOVTPresetView* VariantView() const { return FVariantView; }
  TOVTPresetHistory* HistoryStrip() const { return FHistory; }
  TOVTPresetButtonColumn* CategoryColumn() const { return FCategoryColumn; }
  TOVTPresetButtonColumn* VariantColumn() const { return FVariantColumn; }
  TOVTPopupMenuButton* CommonMenuButton() const { return FCommonMenuBtn; }
  QWidget* TopRow() const { return FTopLayout; }
  QWidget* CategoryArea() const { return FCategoryLayout; }

  TOVTBrushComboBoxViewEvents CategoryViewEvents;
  TOVTBrushComboBoxViewEvents VariantViewEvents;
  TOVTBrushComboBoxHistoryEvents HistoryEvents;
  TOVTNotifyEvent OnChanged;
  TOVTNotifyEvent OnShowDropDown;
  TOVTNotifyEvent OnCloseDropDown;
  TOVTPresetComboBox::TGetPreviewEvent OnGetPreview;

protected:
  void InitDropDownSize() override;
  void DoPopup() override;
  void DoClosePopup() override;
  void applyStyle() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* FTopLayout;
  QWidget* FCategoryLayout;
  QWidget* FVariantLayout;
  TOVTPopupMenuButton* FCommonMenuBtn;
  TOVTPresetHistory* FHistory;
  TOVTPresetView* FCategoryView;
  TOVTPresetView* FVariantView;
  TOVTSplitter* FViewSplitter;
  TOVTPresetButtonColumn* FCategoryColumn;
  TOVTPresetButtonColumn* FVariantColumn;
  TGUID FSelectedCategory;
  TGUID FSelectedVariant;
  bool FCommonMenu = true;

  void RebuildView(TOVTPresetView* view, const TOVTBrushComboBoxViewEvents& events, const TGUID& selected);
  void UpdateTopRow();
  void UpdateButtons();
  void LayOutAreas();
  void ViewChanged(TOVTPresetView* view, TGUID& selected);
  void HistoryClicked(TOVTPresetHistoryItem& item);
  void ButtonClicked(const TOVTBrushComboBoxViewEvents& events, TOVTPresetComboBoxButton button);
};
