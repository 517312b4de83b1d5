// The brush combo box with its two lists, the recent brushes and the common menu, and the
// brush selector around it.

#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>

namespace {

using enum TOVTPresetComboBoxButton;

// Categories 1 to 3; category c has c + 1 variants, identified by c * 100 + index.
struct TBrushOwner {
  // The category selected at each request for a variant count, in order, so a test can tell how
  // often the variant list was filled and for which category.
  std::vector<TGUID> VariantCountsAskedFor;
  int Changes = 0;

  // The callbacks keep references to the combo box and to this object, so both must be alive
  // whenever a list is filled.
  void Attach(TOVTBrushComboBox& combo) {
    combo.CategoryViewEvents.OnGetItemsCount = [] { return 3; };
    // Lists count from 0 and categories from 1, so list index 0 is category 1.
    combo.CategoryViewEvents.OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index + 1); };
    combo.VariantViewEvents.OnGetItemsCount = [&combo, this] {
      VariantCountsAskedFor.push_back(combo.SelectedCategory());
      return PresetIDToIndex(combo.SelectedCategory()) + 1;
    };
    combo.VariantViewEvents.OnCreateItem = [&combo](int index, TGUID& id) {
      // Index 2 in category 3 gives identifier 302.
      id = PresetIDFromIndex(PresetIDToIndex(combo.SelectedCategory()) * 100 + index);
    };
  }
};

} // namespace

// Without columns the category list gets half the width. With both shown it gets 25 less: 400 / 2
// - 25 = 175, and 401 gives 175.5, rounded to 176. With one column the loss is 12 for the
// category's and 13 for the variants'.
TEST(BrushComboBox, CategoryWidthLeavesRoomForTheColumns) {
  const struct {
    int Width;
    bool Category, Variant;
    int Expected;
  } cases[] = {{400, true, true, 175},  {401, true, true, 176},  {400, false, false, 200},
               {400, true, false, 188}, {400, false, true, 187}, {300, true, true, 125}};
  for (const auto& c : cases) {
    EXPECT_EQ(BrushComboCategoryWidth(c.Width, c.Category, 19, c.Variant, 19), c.Expected) << c.Width;
  }
}

// The common button needs both the option and a visible history; the option alone changes nothing,
// as the first row shows. When it appears, the lists lose their own menu buttons, and a column
// left without buttons disappears. In the last row Up keeps the variant column in place.
TEST(BrushComboBox, TheCommonMenuReplacesTheMenuButtonsOnlyWithAVisibleHistory) {
  const struct {
    bool History, CommonMenu;
    TOVTPresetComboBoxButtons Category, Variant;
    bool TopRow, Common, CategoryColumn, VariantColumn, VariantMenu;
  } cases[] = {
      {false, true, {}, {Menu}, false, false, false, true, true},
      {true, true, {}, {Menu}, true, true, false, false, false},
      {true, false, {}, {Menu}, true, false, false, true, true},
      {true, true, {Menu}, {Menu, Up}, true, true, false, true, false},
  };
  for (const auto& c : cases) {
    TOVTBrushComboBox combo;
    combo.show();
    combo.History.Visible = c.History;
    combo.SetCommonMenu(c.CommonMenu);
    combo.CategoryButtons.Visible = c.Category;
    combo.VariantButtons.Visible = c.Variant;
    combo.VariantButtons.Images = std::make_shared<TOVTImageList>(std::vector<QIcon>(4, QIcon(QPixmap(8, 8))));
    combo.VariantButtons.SetIndex(Menu, 3);
    std::vector<TOVTPresetComboBoxButton> variantClicks;
    // The common button has no event of its own: its click arrives here as the variant list's Menu
    // click.
    combo.VariantViewEvents.OnButtonClick = [&](QWidget*, TOVTPresetComboBoxButton button) {
      variantClicks.push_back(button);
    };
    combo.DropDown(TOVTPlacement::Bottom);
    QWidget* popup = combo.Popup();
    // The row number comes from the element's address, which works only because c is a reference
    // into the array.
    const int row = int(&c - cases);
    EXPECT_EQ(combo.TopRow()->isVisibleTo(popup), c.TopRow) << row;
    EXPECT_EQ(combo.CommonMenuButton()->isVisibleTo(popup), c.Common) << row;
    EXPECT_EQ(combo.CategoryColumn()->isVisibleTo(popup), c.CategoryColumn) << row;
    EXPECT_EQ(combo.VariantColumn()->isVisibleTo(popup), c.VariantColumn) << row;
    // Asked relative to the column, so the button itself must be hidden, even in the row where the
    // whole column is.
    EXPECT_EQ(combo.VariantColumn()->Button(Menu)->isVisibleTo(combo.VariantColumn()), c.VariantMenu) << row;
    if (c.Common) {
      EXPECT_EQ(combo.CommonMenuButton()->icon().cacheKey(), combo.VariantButtons.Images->Icon(3).cacheKey());
      combo.CommonMenuButton()->click();
      EXPECT_EQ(variantClicks, std::vector<TOVTPresetComboBoxButton>{Menu}) << row;
    }
    combo.Popup()->close();
  }
}

TEST(BrushComboBox, OpensWithTheCategoryListAtHalfTheWidthLessTheColumns) {
  TOVTBrushComboBox combo;
  TBrushOwner owner;
  owner.Attach(combo);
  combo.CategoryButtons.Visible = {Up};
  combo.VariantButtons.Visible = {Down};
  combo.show();
  combo.DropDown(TOVTPlacement::Bottom);
  EXPECT_EQ(combo.Popup()->size(), QSize(400, 300));
  EXPECT_EQ(combo.DropDownMinSize(), QSize(300, 140));
  // The same result as the width calculation for 400 with both columns shown.
  EXPECT_EQ(combo.CategoryArea()->width(), 175);
  EXPECT_EQ(combo.CategoryView()->Count(), 3);
  combo.Popup()->close();
  // Closing the popup empties both lists, so each opening asks the owner for its items again.
  EXPECT_EQ(combo.CategoryView()->Count(), 0);
  EXPECT_EQ(combo.VariantView()->Count(), 0);
}

TEST(BrushComboBox, ARecentBrushWithAnEmptyIdentifierChangesNothing) {
  TOVTBrushComboBox combo;
  int changes = 0;
  combo.OnChanged = [&](QWidget*) { ++changes; };
  combo.History.Visible = true;
  combo.HistoryEvents.OnGetItemsCount = [] { return 2; };
  combo.HistoryEvents.OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index + 1); };
  combo.HistoryEvents.OnGetViewItem = [](TOVTPresetHistoryItem& item, TGUID& category, TGUID& variant) {
    category = PresetIDFromIndex(7);
    // Only the second recent brush gets a variant; the first names category 7 but leaves the
    // variant identifier null.
    if (PresetIDToIndex(item.ID()) == 2) {
      variant = PresetIDFromIndex(702);
    }
  };
  combo.show();
  combo.DropDown(TOVTPlacement::Bottom);
  ASSERT_EQ(combo.HistoryStrip()->Count(), 2);
  combo.HistoryStrip()->OnItemClick(*combo.HistoryStrip()->Item(0));
  EXPECT_EQ(changes, 0);
  // The category was valid, but it is not taken over without a variant.
  EXPECT_TRUE(combo.SelectedCategory().isNull());
  combo.HistoryStrip()->OnItemClick(*combo.HistoryStrip()->Item(1));
  // Both the category and the variant change here, and OnChanged comes twice for the one click.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(combo.SelectedCategory(), PresetIDFromIndex(7));
  EXPECT_EQ(combo.SelectedVariant(), PresetIDFromIndex(702));
  EXPECT_TRUE(combo.DropDownOpen());
  combo.Popup()->close();
  EXPECT_EQ(combo.HistoryStrip()->Count(), 0);
}

TEST(BrushComboBox, ANullPreviewEmptiesThePicture) {
  TOVTBrushComboBox combo;
  QImage answer(4, 4, QImage::Format_ARGB32);
  answer.fill(Qt::red);
  // The image is captured by reference, so emptying it below changes what the next request
  // returns.
  combo.OnGetPreview = [&](QWidget*, QSizeF) { return answer; };
  combo.UpdatePreview();
  EXPECT_FALSE(combo.PreviewImage().isNull());
  answer = QImage();
  // A new variant makes the combo box ask for its preview again, and the null answer must remove
  // the red picture instead of leaving it.
  combo.SetSelectedVariant(PresetIDFromIndex(3));
  EXPECT_TRUE(combo.PreviewImage().isNull());
}

TEST(BrushSelector, AnotherCategoryChosenWhileOpenShowsItsVariantsAtOnce) {
  TOVTBrushSelector selector;
  TBrushOwner owner;
  TOVTBrushComboBox* combo = selector.ComboBox();
  owner.Attach(*combo);
  int changes = 0;
  selector.OnChanged = [&](QWidget* sender) {
    // The selector passes the change on with itself as the sender, not the combo box inside it.
    EXPECT_EQ(sender, &selector);
    ++changes;
  };
  selector.OnUpdateText = [&](QString& category, QString& variant) {
    category = QStringLiteral("Category %1").arg(PresetIDToIndex(selector.SelectedCategory()));
    variant = QStringLiteral("Variant %1").arg(PresetIDToIndex(selector.SelectedVariant()));
  };
  EXPECT_EQ(combo->VariantStyle(), TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(combo->CategoryStyle(), TOVTPresetViewStyle::List);
  EXPECT_EQ(combo->DropDownMinSize(), QSize(340, 160));
  selector.SetSelectedCategory(PresetIDFromIndex(1));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(selector.CategoryText(), QStringLiteral("Category 1"));
  selector.show();
  selector.DropDown(TOVTPlacement::Bottom);
  EXPECT_EQ(combo->VariantView()->Count(), 2);
  // Drops the request made on opening, so that what follows comes from the new category alone.
  owner.VariantCountsAskedFor.clear();
  combo->CategoryView()->SelectItem(PresetIDFromIndex(3));
  // The list is filled once, and the new category is already selected when the count is asked for;
  // the old one would give 2 variants instead of 4.
  EXPECT_EQ(owner.VariantCountsAskedFor, std::vector<TGUID>{PresetIDFromIndex(3)});
  EXPECT_EQ(combo->VariantView()->Count(), 4);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(selector.CategoryText(), QStringLiteral("Category 3"));
  combo->VariantView()->SelectItem(combo->VariantView()->Item(2));
  EXPECT_EQ(selector.SelectedVariant(), PresetIDFromIndex(302));
  EXPECT_EQ(selector.VariantText(), QStringLiteral("Variant 302"));
  // Choosing a variant does not fill the list again.
  EXPECT_EQ(owner.VariantCountsAskedFor.size(), 1u);
  EXPECT_EQ(changes, 3);
  combo->Popup()->close();
}
