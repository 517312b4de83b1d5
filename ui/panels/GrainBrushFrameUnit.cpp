#include "ui/panels/GrainBrushFrameUnit.h"

TGrainBrushFrame::TGrainBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TGrainBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Grain:"), QStringLiteral("BrushGrain"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushGrainEdit"), &S::Grain_Grain, 0, 100, 100, QStringLiteral("BrushGrain"),
                        F::Grain));
  AddExpressionRows(QStringLiteral("BrushExpressionGrain"), &S::Grain_Controller, &S::Grain_ControllerInvert,
                    F::GrainExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddCheckRow(QStringLiteral("Randomize Texture"),
              BrushBoolRow(QStringLiteral("BrushGrainRandomizeBox"), &S::Grain_Randomize, QStringLiteral("BrushGrain"),
                           F::Grain));
  Initialize();
}
