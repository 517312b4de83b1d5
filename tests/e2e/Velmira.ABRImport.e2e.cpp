// The brush-set road: a later start hands a brush set (".abr") to the running one, which
// imports it as a brush category and says what it added; the next start shows the category
// and its variant in the brush tool's selector, and a stroke with the variant has the shape of
// its tip: a wide, flat bar, where a round brush of the same size would paint a disc.

#include "tests/e2e/Velmira.E2E.HandOverKit.h"

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "tests/support/Velmira.ABRWriter.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"

#include <QApplication>

namespace ABRImportRoad {

const QString Category = QStringLiteral("Flat Tips");
const QString Variant = QStringLiteral("Bar Tip");
constexpr int TipSide = 48;
constexpr int BarTop = 20;
constexpr int BarBottom = 28;

QString WriteBrushSet(const TRoot& root) {
  const ABRWriter::TTip tip = ABRWriter::RawTip(TipSide, TipSide, [](int, int y) { return y >= BarTop && y < BarBottom ? 255 : 0; });
  const QString file = root.In("tmp") + QStringLiteral("/Flat_Tips.abr");
  ABRWriter::Write(file, ABRWriter::Version12(2, {ABRWriter::Other(1, 20, 20),
                                                  ABRWriter::Sampled(2, 10, ABRWriter::PackedTip(tip), Variant)}));
  return file;
}

std::shared_ptr<IBrushVariant> ImportedVariant() {
  for (const auto& category : Service<IBrushLibrary>()->Categories())
    if (category->GetName() == Category)
      for (const auto& variant : category->Variants())
        if (variant->GetName() == Variant)
          return variant;
  return nullptr;
}

TOVTBrushSelector* ShownSelector() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* selector = qobject_cast<TOVTBrushSelector*>(widget); selector && selector->isVisible())
      return selector;
  return nullptr;
}

[[noreturn]] void RunImportingStart(const TRoot& root) {
  root.Apply();
  const QString file = WriteBrushSet(root);
  std::unique_ptr<TProgram> second;
  bool imported = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      HandOverStep("a second start hands over the brush set", root, second, file,
                   QStringLiteral("New brushes were imported:")),
      {"the library holds the imported variant beside the category's picture", {},
       [&] {
         const QString picture = Service<IUserDataFolder>()->Path() + QStringLiteral("/Brushes/") + Category + QStringLiteral(".jpg");
         imported = ImportedVariant() != nullptr && QImage(picture).size() == QSize(64, 64);
         return Unlocked();
       }},
      FileExit(),
  };
  WalkImportingStart(steps, imported, second);
}

// The painted pixels' bounds on the active layer: width and height.
QSize PaintedBounds(const TPaintedLayer& layer) {
  int32_t left = layer.Width, right = -1, top = layer.Height, bottom = -1;
  for (int32_t y = 0; y < layer.Height; ++y)
    for (int32_t x = 0; x < layer.Width; ++x)
      if (!layer.White({x, y})) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QSize() : QSize(right - left + 1, bottom - top + 1);
}

[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/bar.vmd");
  bool shown = false;
  QSize bounds;
  int32_t eventsBefore = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && ShownSelector(); }, {}, 3000, 120000},
      {"the imported variant chosen",
       [] {
         if (const auto variant = ImportedVariant())
           Service<IBrushLibrary>()->SetActiveVariant(variant->GetID());
       },
       [&] {
         if (!ImportedVariant())
           FailRoad("the imported variant chosen", QStringLiteral("the library has no variant %1").arg(Variant));
         TOVTBrushSelector* selector = ShownSelector();
         shown = selector && selector->CategoryText() == Category && selector->VariantText() == Variant;
         return shown;
       }},
      FileNew(),
      {"a short stroke with the variant",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint a(viewer.width() / 2, viewer.height() / 2);
         DragAcross(viewer, a, a + QPoint(2, 0), 2);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || frame->Data()->Events().Count() != eventsBefore + 1 || !Unlocked())
           return false;
         bounds = PaintedBounds(ReadLayer(*frame));
         std::fprintf(stderr, "the stroke covers %d x %d pixels\n", bounds.width(), bounds.height());
         return true;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  // The bar is six times as wide as it is high; a disc of the same size would be as high as wide.
  const bool bar = bounds.width() >= TipSide / 2 && bounds.height() > 0 && bounds.width() > 3 * bounds.height();
  std::fprintf(stderr, "code %d step %s shown %d bar %d\n", code, at, int(shown), int(bar));
  std::_Exit(code == 0 && shown && bar ? 0 : 3);
}

}  // namespace ABRImportRoad

TEST(ABRImportRoad, AHandedOverBrushSetPaintsWithItsTipsAfterARestart) {
  const TSharedRoot shared("VELMIRA_E2E_ABR_IMPORT_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(ABRImportRoad::RunImportingStart(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit imported 1 handed 1");
  EXPECT_EXIT(ABRImportRoad::RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit shown 1 bar 1");
}
