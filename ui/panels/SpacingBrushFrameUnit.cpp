#include "ui/panels/SpacingBrushFrameUnit.h"

#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

TSpacingBrushFrame::TSpacingBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TSpacingBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using I = TBrushVariantInput;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Spacing:"), QStringLiteral("BrushSpacing"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushSpacingEdit"), &S::Spacing_Spacing, 1, 250, 100,
                        QStringLiteral("BrushSpacing"), F::Spacing));
  AddEditRow(QStringLiteral("Min. Spacing:"), QStringLiteral("BrushSpacingMin"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushSpacingMinEdit"), &S::Spacing_MinSpacing, 1, 20, 20,
                        QStringLiteral("BrushSpacing"), F::Spacing));
  AddSeparator(QStringLiteral("Separator1"));
  AddCheckRow(QStringLiteral("Continuous Time Deposition"),
              BrushInputBoolRow(QStringLiteral("BrushContinousBox"), &I::Continous));
  AddEditRow(QStringLiteral("Continous Rate:"), QStringLiteral("BrushContinousRate"), QStringLiteral("%"),
             BrushInputU8Row(QStringLiteral("BrushContinousRateEdit"), &I::ContinousRate, 20, 180, 100));
  Initialize();
}

void TSpacingBrushFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  TBrushEntryFrame::UpdateEnabledControls(settings);
  // The rate row follows the type alone, ticked box or not.
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushContinous"), Grid(),
                                           TBrushTypeHelper::SupportsContinousInput(settings.General_BrushType));
}
