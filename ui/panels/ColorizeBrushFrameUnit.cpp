/*
 * Binds an outline colour list and a tolerance edit to the variant's colouring settings and leaves
 * loading and storing to the base frame.
 */
#include "ui/panels/ColorizeBrushFrameUnit.h"

#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/panels/ColorizeBrushFrameUnit.BrushColoringHelper.h"

TColorizeBrushFrame::TColorizeBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TColorizeBrushFrame"), container, parent) {
  FBrushColoringHelper = container.Resolve<TBrushColoringHelper>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  // The two lambdas translate between row and field: row 1 stores the colour with ordinal 1, and
  // no selection, -1, stores Black.
  FColorBox = AddComboRow(
      QStringLiteral("Outline Color:"), QStringLiteral("BrushColoringColor"),
      {QStringLiteral("BrushColoringColorBox"), TBrushFieldWidth::List, 0, 0, 0, QStringLiteral("BrushColoring"),
       F::Coloring, [](const S& settings) { return TBrushColoringHelper::ColorToIndex(settings.Coloring_BorderColor); },
       [](S& settings, int index) { settings.Coloring_BorderColor = TBrushColoringHelper::IndexToColor(index); }});
  AddEditRow(QStringLiteral("Tolerance:"), QStringLiteral("BrushColoringTolerance"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushColoringToleranceEdit"), &S::Coloring_Tolerance, 0, 100, 100,
                        QStringLiteral("BrushColoring"), F::Coloring));
  // Comes last because InitControls needs both the helper and FColorBox; InitControl ignores a
  // null box, so a box created later would stay without rows.
  Initialize();
}

void TColorizeBrushFrame::InitControls() { FBrushColoringHelper->InitControl(FColorBox); }
