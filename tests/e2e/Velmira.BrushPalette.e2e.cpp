// The brush palette in the real program: shown with the active variant's tip and sample stroke
// painted by the brush engine, its Size entry chosen in the list, a size typed into the size
// edit, and the next stroke paints that wide.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "tests/e2e/Velmira.E2E.BrushPaletteKit.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include <QLabel>

namespace {

constexpr int ChosenSize = 60;

TOVTTrackBarEdit* SizeEdit() { return BrushPaletteEdit("BrushSizeEdit"); }

// The pixels of the palette's preview picture that the brush painted (other than its corner,
// which the sample keeps clear).
int32_t PaintedPreviewPixels(const char* name) {
  TBrushFrame* frame = BrushPalette();
  const auto* label = frame ? frame->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
  if (!label || label->pixmap().isNull())
    return 0;
  const QImage image = label->pixmap().toImage();
  const QRgb background = image.pixel(0, 0);
  int32_t painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background)
        ++painted;
  return painted;
}

int32_t PaintedRows(const TPaintedLayer& layer, int32_t x) {
  int32_t rows = 0;
  for (int32_t y = 0; y < layer.Height; ++y)
    if (!layer.White({x, y}))
      ++rows;
  return rows;
}

// The main window, the brush palette shown with its engine-painted previews, its Size entry clicked, 60 typed into the size
// edit, File > New, a stroke that paints 60 pixels wide, Save As of it, and Exit.
[[noreturn]] void RunBrushPaletteRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/palette.vmd");
  int32_t eventsBefore = 0;
  int32_t middle = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the brush palette shown", [] { Service<IPalettes>()->SetVisible(QStringLiteral("brush"), true); },
       [] {
         TBrushFrame* frame = BrushPalette();
         return frame && frame->isVisible() && frame->NavigationListBox()->isVisible() && frame->Active() == 0;
       }},
      {"the previews painted by the brush engine", {},
       [] {
         const int32_t tip = PaintedPreviewPixels("BrushTipPreviewImage");
         const int32_t stroke = PaintedPreviewPixels("BrushStrokePreviewImage");
         std::fprintf(stderr, "the previews hold %d and %d painted pixels\n", tip, stroke);
         return tip > 20 && stroke > 200;
       }},
      {"the Size entry clicked", [] { ClickBrushPaletteEntry(1); },
       [] {
         TOVTTrackBarEdit* edit = SizeEdit();
         return BrushPalette()->Active() == 1 && edit && edit->isVisible() && edit->isEnabled();
       }},
      {"60 typed into the size", [] { TypeIntoBrushPaletteEdit(SizeEdit(), ChosenSize); },
       [] {
         TPaintCoreBrushSettings settings;
         return SizeEdit()->Value() == ChosenSize && Service<TBrushSettingsHelper>()->GetSettings(settings) &&
                settings.Size_Size == ChosenSize;
       }},
      FileNew(),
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
         if (!frame || frame->Data()->Events().Count() != eventsBefore + 1 || !Unlocked())
           return false;
         const int32_t rows = PaintedRows(ReadLayer(*frame), middle);
         std::fprintf(stderr, "the stroke is %d rows wide at column %d\n", rows, middle);
         if (rows < ChosenSize * 3 / 4 || rows > ChosenSize * 5 / 4)
           FailRoad("the stroke", QStringLiteral("it is %1 rows wide").arg(rows));
         return true;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

} // namespace

TEST(BrushPalette, TheSizeTypedOnTheSizePanelPaintsTheNextStroke) {
  const TSharedRoot shared("VELMIRA_E2E_BRUSH_PALETTE_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunBrushPaletteRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
