// The main window at its first paint, as a person meets it: what it has not built yet (the
// frames of the tools not chosen, the brush palette's panels not shown) is built the moment it
// is first needed, shows the program's state and works at once.

#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "tests/e2e/Velmira.E2E.BrushPaletteKit.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/SpacingBrushFrameUnit.h"

namespace FirstPaintRoad {

using namespace OptionFramesKit;

constexpr int SpacingEntry = 4;
constexpr int TypedSpacing = 250;

// The brush palette's Spacing panel when it is the one shown, on screen.
TSpacingBrushFrame* SpacingPanel() {
  TBrushFrame* palette = BrushPalette();
  auto* panel = palette ? qobject_cast<TSpacingBrushFrame*>(palette->ShownEntry()) : nullptr;
  return panel && panel->isVisible() ? panel : nullptr;
}

TOVTTrackBarEdit* SpacingEdit() {
  TSpacingBrushFrame* panel = SpacingPanel();
  return panel ? panel->findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSpacingEdit")) : nullptr;
}

int32_t VariantSpacing() {
  TPaintCoreBrushSettings settings;
  return Service<TBrushSettingsHelper>()->GetSettings(settings) ? settings.Spacing_Spacing : -1;
}

// The first paint of the main window, with the eraser's frame and the brush palette's Spacing
// panel not built yet; at once the eraser from the tools palette, whose frame is built then and
// sets the tool; the brush; File > New; the brush palette, whose Spacing panel is built when
// clicked, shows the variant's spacing and takes the largest typed into it; a line, which
// paints separate dabs, dark on the screen; Exit.
[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  bool impastoBefore = false;
  int32_t eventsBefore = 0;
  int32_t row = 0;
  const std::vector<TRoadStep> steps{
      {"the main window's first paint", {},
       [] {
         if (!MainWindowReady())
           return false;
         if (!Bar() || !BrushPalette())
           FailRoad("the main window's first paint", QStringLiteral("the property bar or the brush palette is missing"));
         if (Bar()->HasEntryFrame(TToolName::Eraser) || BrushPalette()->HasEntry(SpacingEntry))
           FailRoad("the main window's first paint", QStringLiteral("a part not needed yet was built before it"));
         return true;
       },
       {}, 3000, 120000},
      {"the eraser tool's button", [] { ClickButton("the eraser tool's button", "EraserToolBtn"); },
       [&] {
         auto* box = Control<TOVTCheckBox>("TEraserToolOptionsFrame", "ImpastoBox");
         if (!box || !box->isEnabled())
           return false;
         impastoBefore = ToolAs<IEraserTool>(TToolName::Eraser)->GetImpasto();
         if (box->isChecked() != impastoBefore)
           FailRoad("the eraser tool's button", QStringLiteral("the frame does not show the tool's impasto"));
         return true;
       }},
      {"the eraser frame's Impasto box",
       [] {
         auto* box = Control<TOVTCheckBox>("TEraserToolOptionsFrame", "ImpastoBox");
         Post([box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); });
       },
       [&] {
         return ToolAs<IEraserTool>(TToolName::Eraser)->GetImpasto() != impastoBefore &&
                Control<TOVTCheckBox>("TEraserToolOptionsFrame", "ImpastoBox")->isChecked() != impastoBefore;
       }},
      {"the brush tool's button", [] { ClickButton("the brush tool's button", "BrushToolBtn"); },
       [] { return Shown("TBrushToolOptionsFrame") != nullptr; }},
      FileNew(),
      {"the brush palette shown", [] { Service<IPalettes>()->SetVisible(QStringLiteral("brush"), true); },
       [] {
         TBrushFrame* palette = BrushPalette();
         return palette->isVisible() && palette->NavigationListBox()->isVisible() && palette->Active() == 0;
       }},
      {"the brush palette's Spacing entry",
       [] {
         UseTheDefaultBrushSettings();
         ClickBrushPaletteEntry(SpacingEntry);
       },
       [] {
         TOVTTrackBarEdit* edit = SpacingEdit();
         return edit && SpacingPanel()->Grid()->isEnabled() && edit->Value() == VariantSpacing() && VariantSpacing() > 0;
       }},
      {"the largest spacing typed into the panel", [] { TypeIntoBrushPaletteEdit(SpacingEdit(), TypedSpacing); },
       [] { return VariantSpacing() == TypedSpacing && SpacingEdit()->Value() == TypedSpacing; }},
      PaintLineAcross(eventsBefore, row),
      {"the separate dabs on the screen", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const auto runs = PaintedRuns(ReadLayer(*frame), row);
         std::fprintf(stderr, "the line paints %zu separate runs\n", runs.size());
         if (runs.size() < 3)
           FailRoad("the separate dabs on the screen", QStringLiteral("%1 runs").arg(runs.size()));
         const auto [first, last] = runs[runs.size() / 2];
         const TPoint at = frame->Convert({(first + last) / 2, row}, TDocumentConvertOption::DocumentToViewport);
         return DarkInBuffer(*frame, at.X, at.Y) && DarkOnScreen(frame->DocumentViewer(), at.X, at.Y);
       }},
      ExitWithoutSaving(),
  };
  WalkRoadToExit(steps);
}

} // namespace FirstPaintRoad

TEST(FirstPaint, WhatTheFirstPaintLeftForLaterIsBuiltWhenFirstNeededAndWorks) {
  const TSharedRoot shared("VELMIRA_E2E_FIRST_PAINT_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(FirstPaintRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
