/*
 * Checks that the impasto panel enables exactly those controls which the current brush can use. A
 * test changes the brush variant through the shared kit, the panel follows, and the enabled state
 * of its controls is compared with a rule worked out separately from the brush type's features.
 * One test walks through the combinations of brush type, method and "Draw To:", another drives the
 * change from the panel's own list. The last one checks what the list helpers answer for an index
 * without an entry.
 */
#include "ui/panels/ImpastoBrushFrameUnit.h"

#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/panels/ImpastoBrushFrameUnit.BrushImpastoHelper.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace ImpastoPanelTests {

using namespace BrushPanelKit;
using F = TPaintCoreFeature;

class ImpastoBrushFrame : public testing::Test {
protected:
  ImpastoBrushFrame() { Frame = Panels.Make(QStringLiteral("Impasto")); }
  // The name has to be that of an existing child, since the result of findChild is used unchecked.
  // A control also counts as disabled here when a parent of it is disabled.
  bool Enabled(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); }
  // Every row against the rule, in its order: "Draw To:" by Impasto; the rest only while the
  // brush paints depth, each by its own feature; the smoothing expression by Smooth.
  void ExpectRows(const TPaintCoreBrushSettings& settings) {
    const TPaintCoreFeatures features = Panels.Kit.Services.BrushTypes->GetFeatures(settings);
    // Both halves are needed: with Depth chosen but no Impasto feature, active is false and every
    // row is expected disabled; with Color chosen and the feature present, only the box and label
    // of "Draw To:" stay enabled.
    const bool active = settings.Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color && features.Contains(F::Impasto);
    const struct {
      const char* Control;
      bool Enabled;
    } rows[] = {
        {"BrushDrawToBox", features.Contains(F::Impasto)},
        {"BrushDrawToLabel", features.Contains(F::Impasto)},
        {"BrushImpastoMethodBox", active && features.Contains(F::ImpastoMethod)},
        {"BrushImpastoMethodInvertBox", active && features.Contains(F::ImpastoMethod)},
        {"BrushImpastoDepthEdit", active && features.Contains(F::ImpastoDepth)},
        {"BrushExpressionImpastoDepthBox", active && features.Contains(F::ImpastoExpression)},
        {"BrushImpastoSmoothEdit", active && features.Contains(F::Smooth)},
        {"BrushImpastoSmoothLabel", active && features.Contains(F::Smooth)},
        {"BrushExpressionImpastoSmoothBox", active && features.Contains(F::Smooth)},
        {"BrushExpressionImpastoSmoothLabel", active && features.Contains(F::Smooth)},
    };
    for (const auto& row : rows)
      EXPECT_EQ(Enabled(row.Control), row.Enabled) << row.Control;
  }
  // Declared before Frame so that the services outlive the panel made from them.
  TPanelServices Panels;
  std::unique_ptr<TBrushEntryFrame> Frame;
};

// Over every brush type and method the engine has, and each "Draw To:".
TEST_F(ImpastoBrushFrame, TheRowsFollowTheSixStepRule) {
  int active = 0;
  for (const TPaintCoreBrushType* type : Panels.Kit.Services.PaintCore->BrushOperators().Types())
    for (const TPaintCoreBrushMethod* method : Panels.Kit.Services.PaintCore->BrushOperators().Methods())
      for (auto drawTo : {TPaintCoreImpastoDrawTo::Color, TPaintCoreImpastoDrawTo::Depth,
                          TPaintCoreImpastoDrawTo::ColorAndDepth}) {
        SCOPED_TRACE(testing::Message() << type->ID() << " " << method->ID() << " " << int(drawTo));
        Panels.SetVariant([&](TPaintCoreBrushSettings& s) {
          s.General_BrushType = type->ID();
          s.General_BrushMethod = method->ID();
          s.Impasto_DrawTo = drawTo;
        });
        const TPaintCoreBrushSettings settings = Panels.Kit.Variant->GetSettings();
        ExpectRows(settings);
        // Adds 1 when the depth edit is enabled. Without this count the test would also pass if
        // features and panel agreed on disabling depth everywhere.
        active += Enabled("BrushImpastoDepthEdit");
      }
  EXPECT_GT(active, 0) << "some brush paints depth";
}

// The panel's own "Draw To:" switches the rows below it at once.
TEST_F(ImpastoBrushFrame, ColorChosenInThePanelDisablesEveryRowBelowAtOnce) {
  for (const TPaintCoreBrushType* type : Panels.Kit.Services.PaintCore->BrushOperators().Types()) {
    Panels.SetVariant([&](TPaintCoreBrushSettings& s) {
      s.General_BrushType = type->ID();
      s.Impasto_DrawTo = TPaintCoreImpastoDrawTo::Depth;
    });
    // Looks for the first brush type that paints depth. The test body runs once for that type and
    // returns; running out of types is a failure, not a silent pass.
    if (!Enabled("BrushImpastoDepthEdit"))
      continue;
    auto* box = Frame->findChild<QComboBox*>(QStringLiteral("BrushDrawToBox"));
    box->setCurrentIndex(0);
    EXPECT_EQ(Panels.Kit.Variant->GetSettings().Impasto_DrawTo, TPaintCoreImpastoDrawTo::Color);
    for (const char* name : {"BrushImpastoMethodBox", "BrushImpastoMethodInvertBox", "BrushImpastoDepthEdit",
                             "BrushExpressionImpastoDepthBox", "BrushImpastoSmoothEdit",
                             "BrushExpressionImpastoSmoothBox"})
      EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Enabled("BrushDrawToBox"));
    // Index 2 must bring back a choice that paints depth, so the rows disabled by index 0 have to
    // come back according to the rule.
    box->setCurrentIndex(2);
    ExpectRows(Panels.Kit.Variant->GetSettings());
    EXPECT_TRUE(Enabled("BrushImpastoDepthEdit"));
    return;
  }
  FAIL() << "no brush paints depth";
}

TEST_F(ImpastoBrushFrame, TheListsKeepTheirFallbacks) {
  // A combo box without a current item reports -1, so the conversion has to give a usable value
  // for it.
  EXPECT_EQ(TBrushImpastoHelper::IndexToDrawTo(-1), TPaintCoreImpastoDrawTo::Color);
  EXPECT_EQ(TBrushImpastoHelper::IndexToMethod(-1), TPaintCoreImpastoMethod::Uniform);
  auto* method = Frame->findChild<QComboBox*>(QStringLiteral("BrushImpastoMethodBox"));
  ASSERT_EQ(method->count(), 2);
  EXPECT_EQ(method->itemText(1), QStringLiteral("Erase"));
}

} // namespace ImpastoPanelTests
