// The brush settings helper in the real program: its changes of the active variant reach the
// colours palette and the next stroke, and leave neither an undo step nor a recorded event.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

namespace {

constexpr uint16_t ChosenSize = 60;
constexpr TPaintCoreMethod EraserMethod = 3;

// The rows of a column that hold paint.
int32_t PaintedRows(const TPaintedLayer& layer, int32_t x) {
  int32_t rows = 0;
  for (int32_t y = 0; y < layer.Height; ++y)
    if (!layer.White({x, y}))
      ++rows;
  return rows;
}

// Changes the active variant as a settings panel does, with a count of its own.
void Update(const char* step, const TUpdateBrushSettingsAction& action) {
  int32_t count = 0;
  Service<TBrushSettingsHelper>()->UpdateSettings(count, action);
  if (count != 0)
    FailRoad(step, QStringLiteral("the panel's count ended at %1").arg(count));
}

bool CloneButtonIs(bool enabled) {
  QAbstractButton* button = PaletteButton("CloneModeBtn");
  return button && button->isEnabled() == enabled;
}

// The main window, the clone colour button turned off by the eraser method and on again by
// the cover method, File > New, a larger brush chosen, a stroke that paints that wide, Save As,
// Close, Open of the file, whose layer equals the painted one, and Exit.
[[noreturn]] void RunBrushSettingsRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/brush.vmd");
  int32_t eventsBefore = 0, historyBefore = 0;
  int32_t middle = 0;
  TPaintedLayer painted;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"one helper for the palettes and the panels", {},
       [] {
         if (Service<IBrushSettingsHelper>().get() != Service<TBrushSettingsHelper>().get())
           FailRoad("one helper for the palettes and the panels", QStringLiteral("the palettes read another helper"));
         return CloneButtonIs(true);
       }},
      {"the eraser method turns the clone colour off",
       [] {
         Update("the eraser method turns the clone colour off",
                [](TPaintCoreBrushSettings& settings) { settings.General_BrushMethod = EraserMethod; });
       },
       [] { return CloneButtonIs(false); }},
      {"the cover method turns it on again",
       [] {
         Update("the cover method turns it on again",
                [](TPaintCoreBrushSettings& settings) { settings.General_BrushMethod = 0; });
       },
       [] { return CloneButtonIs(true); }},
      FileNew(),
      {"a larger brush",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         eventsBefore = frame->Data()->Events().Count();
         historyBefore = frame->Data()->History().EntryCount();
         Update("a larger brush", [](TPaintCoreBrushSettings& settings) { settings.Size_Size = ChosenSize; });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         TPaintCoreBrushSettings settings;
         if (!Service<TBrushSettingsHelper>()->GetSettings(settings) || settings.Size_Size != ChosenSize)
           FailRoad("a larger brush", QStringLiteral("the variant's size is %1").arg(settings.Size_Size));
         if (frame->Data()->Events().Count() != eventsBefore || frame->Data()->History().EntryCount() != historyBefore)
           FailRoad("a larger brush", QStringLiteral("the change was recorded or made an undo step"));
         return true;
       }},
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 2), b(viewer.width() * 3 / 4, viewer.height() / 2);
         middle = frame->Convert({(a.x() + b.x()) / 2, a.y()}, TDocumentConvertOption::ViewportToDocument).X;
         DragAcross(viewer, a, b, 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || frame->Data()->Events().Count() != eventsBefore + 1 || !Unlocked())
           return false;
         painted = ReadLayer(*frame);
         const int32_t rows = PaintedRows(painted, middle);
         std::fprintf(stderr, "the stroke is %d rows wide at column %d\n", rows, middle);
         // The default brush is 20 pixels wide.
         if (rows < ChosenSize * 3 / 4 || rows > ChosenSize * 5 / 4)
           FailRoad("the stroke", QStringLiteral("it is %1 rows wide").arg(rows));
         return true;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the opening", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         if (ReadLayer(*frame).Pixels != painted.Pixels)
           FailRoad("the opening", QStringLiteral("the reopened layer differs from the painted one"));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

} // namespace

TEST(BrushSettings, AChangeOfTheActiveVariantReachesThePalettesAndTheNextStroke) {
  const TSharedRoot shared("VELMIRA_E2E_BRUSH_SETTINGS_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunBrushSettingsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
