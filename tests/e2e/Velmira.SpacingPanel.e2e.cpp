// The Spacing panel in the real program: its entry chosen in the brush palette, the spacing
// typed at its maximum, and the next line paints separate dabs, which the saved file keeps.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "tests/e2e/Velmira.E2E.BrushPaletteKit.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include <algorithm>

namespace SpacingPanelRoad {

constexpr int SpacingEntry = 4;
constexpr int MaximumSpacing = 250;

TOVTTrackBarEdit* SpacingEdit() { return BrushPaletteEdit("BrushSpacingEdit"); }

// The main window, the brush palette shown, its Spacing entry clicked, 250 typed into the
// spacing, File > New, a line across the canvas, Save As, Close, Open, and on the reopened
// layer the line is a row of separate dabs; Exit.
[[noreturn]] void RunSpacingPanelRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/spacing.vmd");
  int32_t eventsBefore = 0;
  int32_t row = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the default brush", [] { UseTheDefaultBrushSettings(); },
       [] {
         TPaintCoreBrushSettings settings;
         return Service<TBrushSettingsHelper>()->GetSettings(settings) && settings.General_BrushType == 0;
       }},
      {"the brush palette shown", [] { Service<IPalettes>()->SetVisible(QStringLiteral("brush"), true); },
       [] {
         TBrushFrame* frame = BrushPalette();
         return frame && frame->isVisible() && frame->NavigationListBox()->isVisible();
       }},
      {"the Spacing entry clicked", [] { ClickBrushPaletteEntry(SpacingEntry); },
       [] {
         TOVTTrackBarEdit* edit = SpacingEdit();
         return BrushPalette()->Active() == SpacingEntry && edit && edit->isVisible() && edit->isEnabled();
       }},
      {"250 typed into the spacing", [] { TypeIntoBrushPaletteEdit(SpacingEdit(), MaximumSpacing); },
       [] {
         TPaintCoreBrushSettings settings;
         return SpacingEdit()->Value() == MaximumSpacing && Service<TBrushSettingsHelper>()->GetSettings(settings) &&
                settings.Spacing_Spacing == MaximumSpacing;
       }},
      FileNew(),
      PaintLineAcross(eventsBefore, row),
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the saved dabs", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const auto runs = PaintedRuns(ReadLayer(*frame), row);
         std::fprintf(stderr, "the line has %zu dabs on row %d\n", runs.size(), row);
         // The default 20-pixel brush lays overlapping dabs, one run; at 250 % of its radius a dab
         // every 25 pixels or so, most a run of its own no wider than the brush.
         if (runs.size() < 10)
           FailRoad("the saved dabs", QStringLiteral("the line shows %1 separate runs").arg(runs.size()));
         // Where the pen slows at the ends, dabs may meet.
         const auto single = std::count_if(runs.begin(), runs.end(),
                                           [](const auto& run) { return run.second - run.first + 1 <= 24; });
         if (single * 4 < std::ptrdiff_t(runs.size()) * 3)
           FailRoad("the saved dabs", QStringLiteral("only %1 runs are single dabs").arg(single));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

} // namespace SpacingPanelRoad

TEST(SpacingPanel, TheMaximumSpacingPaintsSeparateDabs) {
  const TSharedRoot shared("VELMIRA_E2E_SPACING_PANEL_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(SpacingPanelRoad::RunSpacingPanelRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
