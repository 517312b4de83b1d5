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
#include "ui/panels/SizeBrushFrameUnit.h"

namespace FirstPaintRoad {

using namespace OptionFramesKit;

constexpr int SizeEntry = 1;
constexpr int TypedSize = 30;

// The brush palette's Size panel when it is the one shown, on screen.
TSizeBrushFrame* SizePanel() {
  TBrushFrame* palette = BrushPalette();
  auto* panel = palette ? qobject_cast<TSizeBrushFrame*>(palette->ShownEntry()) : nullptr;
  return panel && panel->isVisible() ? panel : nullptr;
}

int32_t VariantSize() {
  TPaintCoreBrushSettings settings;
  return Service<TBrushSettingsHelper>()->GetSettings(settings) ? settings.Size_Size : -1;
}

// The painted rows of the layer's column x.
int32_t PaintedRows(const TPaintedLayer& layer, int32_t x) {
  int32_t rows = 0;
  for (int32_t y = 0; y < layer.Height; ++y)
    if (!layer.White({x, y}))
      ++rows;
  return rows;
}

// The first paint of the main window, with the eraser's frame and the brush palette's Size
// panel not built yet; at once the eraser from the tools palette, whose frame is built then and
// sets the tool; the brush; File > New; the brush palette, whose Size panel is built when
// clicked, shows the variant's size and takes a size typed into it; a stroke, dark on the
// screen and that wide in the layer; Exit.
[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  bool impastoBefore = false;
  int32_t eventsBefore = 0;
  QPoint from, to;
  int32_t middle = 0;
  const std::vector<TRoadStep> steps{
      {"the main window's first paint", {},
       [] {
         if (!MainWindowReady())
           return false;
         if (!Bar() || !BrushPalette())
           FailRoad("the main window's first paint", QStringLiteral("the property bar or the brush palette is missing"));
         if (Bar()->HasEntryFrame(TToolName::Eraser) || BrushPalette()->HasEntry(SizeEntry))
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
      {"the brush palette's Size entry",
       [] {
         UseTheDefaultBrushSettings();
         ClickBrushPaletteEntry(SizeEntry);
       },
       [] {
         TSizeBrushFrame* panel = SizePanel();
         auto* edit = panel ? panel->findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSizeEdit")) : nullptr;
         return edit && panel->Grid()->isEnabled() && edit->Value() == VariantSize() && VariantSize() > 0;
       }},
      {"the size typed into the Size panel",
       [] { TypeIntoBrushPaletteEdit(SizePanel()->findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSizeEdit")), TypedSize); },
       [] { return VariantSize() == TypedSize; }},
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         from = QPoint(viewer.width() / 4, viewer.height() / 2);
         to = QPoint(viewer.width() * 3 / 4, viewer.height() / 2);
         middle = frame->Convert({(from.x() + to.x()) / 2, from.y()}, TDocumentConvertOption::ViewportToDocument).X;
         DragAcross(viewer, from, to, 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->Data()->Events().Count() == eventsBefore + 1 && Unlocked();
       }},
      {"the stroke on the screen", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const QPoint at((from.x() + to.x()) / 2, from.y());
         if (!DarkInBuffer(*frame, at.x(), at.y()) || !DarkOnScreen(frame->DocumentViewer(), at.x(), at.y()))
           return false;
         const int32_t rows = PaintedRows(ReadLayer(*frame), middle);
         if (rows < TypedSize * 3 / 4 || rows > TypedSize * 5 / 4)
           FailRoad("the stroke on the screen", QStringLiteral("it is %1 rows wide").arg(rows));
         return true;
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
