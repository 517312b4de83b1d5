/*
 * Builds the jitter rows and controls when they can be used: rows bound to a feature are left to
 * the base frame, and the drift box is switched here by brush type.
 */
#include "ui/panels/JitterBrushFrameUnit.h"

#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

TJitterBrushFrame::TJitterBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TJitterBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using I = TBrushVariantInput;
  using F = TPaintCoreFeature;
  // The rate goes up to 250, beyond 100 percent, and still fits an unsigned byte, whose limit is
  // 255.
  AddEditRow(QStringLiteral("Jitter:"), QStringLiteral("BrushJitter"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushJitterEdit"), &S::Jitter_Rate, 0, 250, 100, QStringLiteral("BrushJitter"),
                        F::Jitter));
  AddExpressionRows(QStringLiteral("BrushExpressionJitter"), &S::Jitter_Controller, &S::Jitter_ControllerInvert,
                    F::JitterExpression);
  AddSeparator(QStringLiteral("Separator1"));
  AddCheckRow(QStringLiteral("Scale Jitter with Size"),
              BrushBoolRow(QStringLiteral("BrushJitterScaleWithSizeBox"), &S::Jitter_ScaleWithSize,
                           QStringLiteral("BrushJitter"), F::Jitter));
  // This row is bound to the variant's input record and names no feature, unlike the rows above.
  AddCheckRow(QStringLiteral("Drift w/ Continous Time Deposition"),
              BrushInputBoolRow(QStringLiteral("BrushContinousDriftBox"), &I::ContinousDrift));
  Initialize();
}

void TJitterBrushFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  // The base call comes first; the drift row, having no feature, then gets its state from the
  // brush type through the prefix "BrushContinous".
  TBrushEntryFrame::UpdateEnabledControls(settings);
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushContinous"), Grid(),
                                           TBrushTypeHelper::SupportsContinousInput(settings.General_BrushType));
}
