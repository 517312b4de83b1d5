/*
 * Checks how brush category names are looked up for a method and category, and how a name list is
 * filled from the paint engine. The lookup goes by fixed names and falls back to a numbered text,
 * while the list follows the categories the engine reports. The helper remembers the method it
 * filled last and skips a repeat, so the order of the UpdateNames calls matters in these tests.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHelper.h"

#include "paintcore/Core.PaintCore.BrushCategory.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <gtest/gtest.h>

namespace {

class BrushCategoryHelper : public testing::Test {
protected:
  // Without this the engine has no methods yet, and the list test would have nothing to go
  // through.
  BrushCategoryHelper() { PaintCore->Initialize(); }
  TLogRecorder Log;
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>(1);
  // The "~" put before each text shows that a name went through the localization; a name returned
  // directly would lack it.
  TBrushCategoryHelper Helper{
      std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("~") + text; }), PaintCore};
};

TEST_F(BrushCategoryHelper, NamesTheCategoriesOfEveryMethod) {
  const QStringList painting{"Flat", "Soft", "Grainy Flat", "Grainy Soft", "Grainy Edge", "Grainy Hard"};
  const QStringList four{"Flat", "Soft", "Grainy Flat", "Grainy Soft"};
  // The row is the method's id and the position in it the category's id, so method 7, category 1
  // is "Zoom In". The order must not change.
  const QStringList rows[] = {
      painting,
      painting,
      painting,
      {"Paint Remover Soft", "Background Soft", "Grainy Soft"},
      four,
      four,
      four,
      {"Warp", "Zoom In", "Zoom Out", "Twirl CW", "Twirl CCW"},
      {"Darken", "Lighten", "Sharpen", "Blur", "Add Grain", "Difference", "Reduce Saturation", "Add Contrast"},
  };
  for (TPaintCoreMethod method = 0; method < 9; ++method)
    for (qsizetype category = 0; category < rows[method].size(); ++category)
      EXPECT_EQ(Helper.GetName(method, TPaintCoreCategory(category)), QStringLiteral("~") + rows[method][category])
          << method << ":" << category;
}

TEST_F(BrushCategoryHelper, AnUnnamedPairShowsAFallbackAndIsLoggedOnce) {
  // Method 3 has names for categories 0 to 2, so 3 is the first one without.
  EXPECT_EQ(Helper.GetName(3, 3), QStringLiteral("~Category 3"));
  EXPECT_EQ(Helper.GetName(3, 3), QStringLiteral("~Category 3"));
  EXPECT_EQ(Helper.GetName(9, 0), QStringLiteral("~Category 0"));
  EXPECT_EQ(Helper.GetName(-1, -1), QStringLiteral("~Category -1"));
  // The name was asked for twice but logged once. The log line also gives the method, which the
  // fallback text leaves out.
  EXPECT_EQ(Log.Lines().count(QStringLiteral("{TBrushCategoryHelper} Unknown brush category name 3 of method 3")), 1);
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TBrushCategoryHelper} Unknown brush category name 0 of method 9")));
}

TEST_F(BrushCategoryHelper, TheListHoldsTheMethodsCategoriesAndIsNotFilledTwiceForOneMethod) {
  for (const TPaintCoreBrushMethod* method : PaintCore->BrushOperators().Methods()) {
    QStringList names;
    Helper.UpdateNames(method->ID(), names);
    const std::vector<TPaintCoreBrushCategory> categories = method->Categories();
    ASSERT_EQ(names.size(), qsizetype(categories.size())) << method->ID();
    for (size_t i = 0; i < categories.size(); ++i) {
      // Ids equal positions in the engine's list; the plain row-to-category mapping tested below
      // depends on it.
      EXPECT_EQ(categories[i].ID(), TPaintCoreCategory(i));
      EXPECT_EQ(names[qsizetype(i)], Helper.GetName(method->ID(), categories[i].ID()));
    }
  }
  QStringList names;
  Helper.UpdateNames(0, names);
  // The marker would vanish if the list were filled again. The helper goes by the method and not
  // by the contents, so a caller who empties the list gets nothing back by asking for the same
  // method.
  names = {QStringLiteral("kept")};
  Helper.UpdateNames(0, names);
  EXPECT_EQ(names, QStringList{QStringLiteral("kept")});
  // A method the engine lacks empties the list and leaves the last method as it was.
  Helper.UpdateNames(42, names);
  EXPECT_TRUE(names.isEmpty());
  names = {QStringLiteral("kept")};
  // Method 0 still counts as the last one filled, in spite of the failed request for 42 in
  // between.
  Helper.UpdateNames(0, names);
  EXPECT_EQ(names, QStringList{QStringLiteral("kept")});
  Helper.UpdateNames(1, names);
  EXPECT_EQ(names.size(), 6);
}

TEST_F(BrushCategoryHelper, ARowIsItsCategory) {
  // No range check takes place: -1 for no selection and even INT32_MAX pass through unchanged.
  for (int32_t value : {-1, 0, 5, INT32_MAX}) {
    EXPECT_EQ(TBrushCategoryHelper::IDToIndex(value), value);
    EXPECT_EQ(TBrushCategoryHelper::IndexToID(value), value);
  }
}

} // namespace
