#include "ui/panels/GeneralBrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <gtest/gtest.h>

namespace {

using S = TPaintCoreBrushSettings;

class GeneralBrushFrame : public testing::Test {
protected:
  GeneralBrushFrame() {
    Frame = std::make_unique<TGeneralBrushFrame>(Kit.Services.Container);
    Kit.Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    Kit.CountSettingsMessages();
  }
  TOVTComboBox* Box(const char* name) const { return Frame->findChild<TOVTComboBox*>(QString::fromLatin1(name)); }
  QWidget* Control(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name)); }
  // Two methods of the engine with at least two categories each.
  std::pair<TPaintCoreMethod, TPaintCoreMethod> TwoMethodsWithCategories() const {
    std::vector<TPaintCoreMethod> found;
    for (const TPaintCoreBrushMethod* method : Kit.Services.PaintCore->BrushOperators().Methods())
      if (method->Categories().size() >= 2)
        found.push_back(method->ID());
    EXPECT_GE(found.size(), 2u);
    return found.size() >= 2 ? std::pair{found[0], found[1]} : std::pair{0, 0};
  }
  void ChooseMethod(TPaintCoreMethod method) {
    Box("BrushMethodBox")->setCurrentIndex(Kit.Services.Container.Resolve<TBrushMethodHelper>()->IDToIndex(method));
  }

  TBrushPaletteServices Kit;
  std::unique_ptr<TGeneralBrushFrame> Frame;
};

// Leaving a method remembers its category, and coming back restores it; a new
// method starts at category 0; each switch writes method and category in one
// change.
TEST_F(GeneralBrushFrame, SwitchingBackToAMethodRestoresItsCategory) {
  const auto [a, b] = TwoMethodsWithCategories();
  ChooseMethod(a);
  Box("BrushCategoryBox")->setCurrentIndex(1);
  EXPECT_EQ(Kit.Variant->GetSettings().General_BrushCategory, 1);
  Kit.TakeSettingsMessages();

  ChooseMethod(b);
  EXPECT_EQ(Kit.TakeSettingsMessages(), 1);
  EXPECT_EQ(Kit.Variant->GetSettings().General_BrushMethod, b);
  EXPECT_EQ(Kit.Variant->GetSettings().General_BrushCategory, 0);
  // The category list is the new method's, filled in the same change.
  EXPECT_EQ(size_t(Box("BrushCategoryBox")->count()),
            Kit.Services.PaintCore->BrushOperators().GetMethod(b)->Categories().size());
  EXPECT_EQ(Box("BrushCategoryBox")->currentIndex(), 0);

  ChooseMethod(a);
  EXPECT_EQ(Kit.TakeSettingsMessages(), 1);
  EXPECT_EQ(Kit.Variant->GetSettings().General_BrushMethod, a);
  EXPECT_EQ(Kit.Variant->GetSettings().General_BrushCategory, 1);
  EXPECT_EQ(Box("BrushCategoryBox")->currentIndex(), 1);
}

// A type the engine does not list shows no selection and leaves only the type
// row usable.
TEST_F(GeneralBrushFrame, AnUnknownTypeDisablesEveryRowButTheType) {
  S settings = Kit.Variant->GetSettings();
  settings.General_BrushType = 9999;
  Kit.Variant->SetSettings(settings);
  EXPECT_EQ(Box("BrushTypeBox")->currentIndex(), -1);
  EXPECT_TRUE(Control("BrushTypeBox")->isEnabled());
  for (const char* name :
       {"BrushMethodBox", "BrushMethodLabel", "BrushCategoryBox", "BrushOpacityEdit", "BrushOpacityUnitLabel",
        "BrushExpressionOpacityBox", "BrushExpressionOpacityInvertBox", "BrushAntiAliasedBox"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Control(name), nullptr);
    EXPECT_FALSE(Control(name)->isEnabled());
  }
  // A known type makes the rows usable again.
  Box("BrushTypeBox")->setCurrentIndex(0);
  EXPECT_TRUE(Control("BrushOpacityEdit")->isEnabled());
}

// The category memory lives in the session under its own key.
TEST_F(GeneralBrushFrame, TheCategoryHistoryIsASessionValue) {
  const auto [a, b] = TwoMethodsWithCategories();
  ChooseMethod(a);
  Box("BrushCategoryBox")->setCurrentIndex(1);
  ChooseMethod(b);
  std::map<QString, QString> values;
  ASSERT_TRUE(Frame->SaveSession(&values));
  EXPECT_EQ(values[QStringLiteral("Brush.CategoryHistory")], QStringLiteral("%1:1").arg(a));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  // Leaving b for a remembers b's category 0, which the loaded history then
  // replaces.
  ChooseMethod(a);
  values[QStringLiteral("Brush.CategoryHistory")] = QStringLiteral("%1:1").arg(b);
  ASSERT_TRUE(Frame->LoadSession(&values));
  ChooseMethod(b);
  EXPECT_EQ(Kit.Variant->GetSettings().General_BrushCategory, 1);
}

} // namespace
