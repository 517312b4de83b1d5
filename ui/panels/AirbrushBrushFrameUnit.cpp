/*
 * Builds its rows in the constructor alone: each edit row ties a control to a field of the brush
 * settings through a pointer to member, together with a feature flag. The rows are added from top
 * to bottom, and Initialize closes the list.
 */
#include "ui/panels/AirbrushBrushFrameUnit.h"

TAirbrushBrushFrame::TAirbrushBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TAirbrushBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  // The minimum may exceed the flow: the two edits are not coupled.
  AddEditRow(QStringLiteral("Flow:"), QStringLiteral("BrushAirbrushFlow"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushAirbrushFlowEdit"), &S::Airbrush_Flow, 1, 100, 100,
                        QStringLiteral("BrushAirbrushFlow"), F::Flow));
  // Has a row name and edit name of its own but passes the same BrushAirbrushFlow string and Flow
  // feature as the row above, so the two stay grouped.
  AddEditRow(QStringLiteral("Min Flow:"), QStringLiteral("BrushAirbrushFlowMin"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushAirbrushFlowMinEdit"), &S::AirBrush_MinFlow, 0, 100, 100,
                        QStringLiteral("BrushAirbrushFlow"), F::Flow));
  AddExpressionRows(QStringLiteral("BrushExpressionAirbrushFlow"), &S::AirBrush_Controller,
                    &S::AirBrush_ControllerInvert, F::AirbrushExpression);
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(QStringLiteral("Pressure:"), QStringLiteral("BrushAirbrushPressure"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushAirbrushPressureEdit"), &S::Airbrush_Pressure, 1, 100, 100,
                        QStringLiteral("BrushAirbrushPressure"), F::Pressure));
  Initialize();
}
