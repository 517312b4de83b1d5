/*
 * Adds two number rows with a profile list between them, all three tied to the one Bristles
 * feature. The list's texts come from a shared helper, which also converts between a list row and
 * the stored profile.
 */
#include "ui/panels/BristlesBrushFrameUnit.h"

#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"

TBristlesBrushFrame::TBristlesBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TBristlesBrushFrame"), container, parent) {
  // InitControls uses the helper and FProfileBox without a null check, so both are set before
  // Initialize.
  FBrushProfileHelper = container.Resolve<TBrushProfileHelper>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  AddEditRow(QStringLiteral("Size:"), QStringLiteral("BrushBristlesSize"), QString(),
             BrushU16Row(QStringLiteral("BrushBristlesSizeEdit"), &S::HairyBrush_BristleSize, 2, 50, 50,
                         QStringLiteral("BrushBristles"), F::Bristles));
  FProfileBox = new TOVTExpressionComboBox;
  // Unlike the number rows, this one has no pointer to member: the first function turns the stored
  // profile into a list row, the second writes the chosen row back. The two must stay inverse, or
  // the box would show another profile than the one stored.
  AddControlRow(QStringLiteral("Profile:"), QStringLiteral("BrushBristlesProfile"), FProfileBox,
                {QStringLiteral("BrushBristlesProfileBox"), TBrushFieldWidth::List, 0, 0, 0,
                 QStringLiteral("BrushBristles"), F::Bristles,
                 [](const S& settings) { return TBrushProfileHelper::ProfileToIndex(settings.HairyBrush_BristleProfile); },
                 [](S& settings, int index) {
                   settings.HairyBrush_BristleProfile = TBrushProfileHelper::IndexToProfile(index);
                 }});
  AddEditRow(QStringLiteral("Clumpiness:"), QStringLiteral("BrushBristlesClumpiness"), QStringLiteral("%"),
             BrushU16Row(QStringLiteral("BrushBristlesClumpinessEdit"), &S::HairyBrush_Clumpiness, 0, 50, 50,
                         QStringLiteral("BrushBristles"), F::Bristles));
  // Called from this constructor's body, where virtual calls already reach the InitControls below;
  // from the base constructor they would not.
  Initialize();
}

void TBristlesBrushFrame::InitControls() { FBrushProfileHelper->InitControl(FProfileBox); }
