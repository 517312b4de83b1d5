/*
 * Builds the panel row by row, binding each edit to a TPaintCoreBrushSettings field through a
 * member pointer. Flow and rate are each followed by expression rows over their controller and
 * invert fields, while fringe has an edit only. Initialize runs once all rows have been added.
 */
#include "ui/panels/WaterBrushFrameUnit.h"

TWaterBrushFrame::TWaterBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TWaterBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Flow:"), QStringLiteral("BrushWaterFlow"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushWaterFlowEdit"), &S::Water_Flow, 0, 100, 100, QStringLiteral("BrushWater"),
                        F::Water));
  // The expression rows name the feature WaterExpression, whereas the edits name Water, so the two
  // kinds are tied to separate features.
  AddExpressionRows(QStringLiteral("BrushExpressionWaterFlow"), &S::Water_FlowController,
                    &S::Water_FlowControllerInvert, F::WaterExpression);
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(QStringLiteral("Rate:"), QStringLiteral("BrushWaterRate"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushWaterRateEdit"), &S::Water_Rate, 1, 75, 75, QStringLiteral("BrushWater"),
                        F::Water));
  AddExpressionRows(QStringLiteral("BrushExpressionWaterRate"), &S::Water_RateController,
                    &S::Water_RateControllerInvert, F::WaterExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddEditRow(QStringLiteral("Fringe:"), QStringLiteral("BrushWaterFringe"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushWaterFringeEdit"), &S::Water_Fringe, 0, 50, 50,
                        QStringLiteral("BrushWater"), F::Water));
  Initialize();
}
