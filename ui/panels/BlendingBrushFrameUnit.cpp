/*
 * Assembles the panel's rows in the constructor, in the order in which they are added.
 * Resaturation and bleed each consist of a percentage row followed by expression rows; dryout is a
 * plain number and the layer option a check box. Initialize runs once the last row is in place.
 */
#include "ui/panels/BlendingBrushFrameUnit.h"

TBlendingBrushFrame::TBlendingBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TBlendingBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Resaturation:"), QStringLiteral("BrushResat"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushResatEdit"), &S::Well_Resat, 0, 100, 100, QStringLiteral("BrushResat"),
                        F::Resat));
  // The expression has its own controller field, invert field and feature flag, apart from those
  // of the value it drives. Bleed below repeats the pattern.
  AddExpressionRows(QStringLiteral("BrushExpressionResat"), &S::Well_ResatController, &S::Well_ResatControllerInvert,
                    F::ResatExpression);
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(QStringLiteral("Bleed:"), QStringLiteral("BrushBleed"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushBleedEdit"), &S::Well_Bleed, 0, 100, 100, QStringLiteral("BrushBleed"),
                        F::Bleed));
  AddExpressionRows(QStringLiteral("BrushExpressionBleed"), &S::Well_BleedController, &S::Well_BleedControllerInvert,
                    F::BleedExpression);
  AddSeparator(QStringLiteral("Separator2"));
  // A 16-bit row, since 3000 is beyond an 8-bit field; the empty string leaves it without a unit.
  AddEditRow(QStringLiteral("Dryout:"), QStringLiteral("BrushDryout"), QString(),
             BrushU16Row(QStringLiteral("BrushDryoutEdit"), &S::Well_Dryout, 1, 3000, 1, QStringLiteral("BrushDryout"),
                         F::Dryout));
  AddSeparator(QStringLiteral("Separator3"));
  AddCheckRow(QStringLiteral("Enhanced Layer Blending"),
              BrushBoolRow(QStringLiteral("BrushPickupUnderlayingBox"), &S::General_PickupUnderlaying,
                           QStringLiteral("BrushPickupUnderlaying"), F::PickupUnderlaying));
  Initialize();
}
