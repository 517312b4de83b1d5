/*
 * Fills the panel from its constructor, with a percentage row for the shape and two dial rows in
 * degrees, each bound to a settings field by a pointer to member. Separators split the three
 * groups, and Initialize follows the last row.
 */
#include "ui/panels/AngleBrushFrameUnit.h"

TAngleBrushFrame::TAngleBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TAngleBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Shape:"), QStringLiteral("BrushShape"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushShapeEdit"), &S::Shape_Ratio, 1, 100, 100, QStringLiteral("BrushShape"),
                        F::Shape));
  AddSeparator(QStringLiteral("Separator1"));
  // A 16-bit row, because 360 does not fit the 255 of an 8-bit field.
  AddDialRow(QStringLiteral("Angle:"), QStringLiteral("BrushAngle"), QStringLiteral("\u00B0"),
             BrushU16Row(QStringLiteral("BrushAngleEdit"), &S::Angle_Angle, 0, 360, 360, QStringLiteral("BrushAngle"),
                         F::Angle));
  AddExpressionRows(QStringLiteral("BrushExpressionAngle"), &S::Angle_Controller, &S::Angle_ControllerInvert,
                    F::AngleExpression);
  AddSeparator(QStringLiteral("Separator2"));
  // Passes the BrushAngle string and the Angle feature, not ones of its own, so it goes with the
  // angle row above.
  AddDialRow(QStringLiteral("Range:"), QStringLiteral("BrushAngleRange"), QStringLiteral("\u00B0"),
             BrushU16Row(QStringLiteral("BrushAngleRangeEdit"), &S::Angle_Range, 0, 360, 360,
                         QStringLiteral("BrushAngle"), F::Angle));
  Initialize();
}
