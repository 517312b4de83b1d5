// The brush tool's options in the real window: a size typed into the property bar is the
// active variant's, and the next stroke paints that wide into the saved document.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/BrushToolOptionsFrameUnit.h"

#include <QApplication>
#include <QLineEdit>

namespace {

constexpr int TypedSize = 40;

TBrushToolOptionsFrame* BrushBar() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TBrushToolOptionsFrame*>() : nullptr;
}

TOVTComboTrackBar* BarSizeEdit() {
  TBrushToolOptionsFrame* bar = BrushBar();
  return bar ? bar->findChild<TOVTComboTrackBar*>(QStringLiteral("BrushSizeEdit")) : nullptr;
}

// The painted rows of the layer's column x.
int32_t PaintedRows(const TPaintedLayer& layer, int32_t x) {
  int32_t rows = 0;
  for (int32_t y = 0; y < layer.Height; ++y)
    if (!layer.White({x, y}))
      ++rows;
  return rows;
}

// The main window, the brush tool from the tools palette, File > New, 40 typed into the bar's
// size edit, a stroke across the canvas, Save As, Close, Open of the file, whose stroke is
// about 40 pixels wide, and Exit.
[[noreturn]] void RunBrushSizeRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/size40.vmd");
  int32_t middle = 0;
  int32_t eventsBefore = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the eraser tool's button", [] { ClickButton("the eraser tool's button", "EraserToolBtn"); },
       [] { return Service<ITools>()->GetActive()->Name() == TToolName::Eraser; }},
      {"the brush tool's button", [] { ClickButton("the brush tool's button", "BrushToolBtn"); },
       [] {
         TOVTComboTrackBar* edit = BarSizeEdit();
         return Service<ITools>()->GetActive()->Name() == TToolName::Brush && edit && edit->isVisible();
       }},
      FileNew(),
      {"size 40 typed into the bar",
       [] {
         TOVTComboTrackBar* edit = BarSizeEdit();
         QTimer::singleShot(0, edit, [edit] {
           edit->Edit()->setFocus();
           edit->Edit()->selectAll();
           QTest::keyClicks(edit->Edit(), QString::number(TypedSize));
           QTest::keyClick(edit->Edit(), Qt::Key_Return);
         });
       },
       [] {
         TPaintCoreBrushSettings settings;
         return Service<TBrushSettingsHelper>()->GetSettings(settings) && settings.Size_Size == TypedSize &&
                BarSizeEdit()->Value() == TypedSize;
       }},
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 2), b(viewer.width() * 3 / 4, viewer.height() / 2);
         middle = frame->Convert({(a.x() + b.x()) / 2, a.y()}, TDocumentConvertOption::ViewportToDocument).X;
         DragAcross(viewer, a, b, 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->Data()->Events().Count() == eventsBefore + 1 && Unlocked();
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the saved stroke", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const int32_t rows = PaintedRows(ReadLayer(*frame), middle);
         std::fprintf(stderr, "the saved stroke is %d rows wide at column %d\n", rows, middle);
         if (rows < TypedSize * 3 / 4 || rows > TypedSize * 5 / 4)
           FailRoad("the saved stroke", QStringLiteral("it is %1 rows wide").arg(rows));
         return true;
       }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace

TEST(BrushToolOptions, ASizeTypedIntoTheBarPaintsThatWide) {
  const TSharedRoot shared("VELMIRA_E2E_BRUSH_TOOL_OPTIONS_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunBrushSizeRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
