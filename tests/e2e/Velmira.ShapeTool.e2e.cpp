// The shape tool in the real window: chosen on the tools palette, each of the six shapes is
// dragged out in a cell of its own on a new document; mid-drag its outline shows in the back
// buffer while the layer is untouched, the release draws it as one undo step "Shape tool" and
// one recorded item, the History palette's step back and step forward undo and redo it bit for
// bit, and the recorded item replays into a copy made before the drag to the same pixels. A
// last ellipse goes into a new layer, which the step back removes and the step forward brings
// back, and the document saves. The tool's option panel is not built, so the shape is chosen through IShapeTool as the
// panel would.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "document/Core.DocumentData.Copier.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"
#include "tools/Velmira.Tools.Shape.Renderer.h"

#include <memory>
#include <vector>

namespace {

bool ShapeToolActive() {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == TToolName::Shape;
}

std::vector<uint8_t> ShapeBytes(TPixelLayer& layer) {
  TZTKBitmap& bitmap = layer.Pixel();
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
  if (!bytes.empty())
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

TDocumentData& ShapeData() { return *OnlyFrame()->Data(); }
TPixelLayer& ShapeLayer() { return *ShapeData().Layer().Active(); }

// Cell index of a 3 x 2 grid over the shown image, in viewport pixels.
QRect ShapeCell(int index) {
  const TRect image = static_cast<TZTKCustomImage&>(OnlyFrame()->DocumentViewer()).GetBitmapRect();
  const int w = int(image.Width() / 3), h = int(image.Height() / 2);
  return {image.Left + (index % 3) * w, image.Top + (index / 3) * h, w, h};
}

// Dark pixels of the back buffer within the cell.
int DarkInCell(const QRect& cell) {
  int dark = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      dark += Dark(BackBufferPixel(*OnlyFrame(), x, y)) ? 1 : 0;
  return dark;
}

// The last recorded item replayed into copy; the bytes of the layer it drew.
std::vector<uint8_t> ReplayIntoCopy(TDocumentData& copy) {
  const auto& events = ShapeData().Events();
  const auto* item = dynamic_cast<const TShapeToolEventsItem*>(events.GetItem(events.Count() - 1).get());
  if (!item)
    FailRoad("the replay", QStringLiteral("the last item is not the shape tool's"));
  auto documents = std::make_shared<TDataDocuments>();
  documents->Documents.push_back(std::make_shared<TDataDocument>(7, &copy));
  TShapeToolRenderer renderer(documents, Service<ICheck>(), std::make_shared<TQuietProgress>(),
                              std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>(),
                              Service<IPresets>()->CustomShape());
  if (renderer.Render(7, item->Request()) != TToolResult::Ok)
    FailRoad("the replay", QStringLiteral("the replay was refused"));
  return ShapeBytes(*copy.Layer().Active());
}

struct TShapeRoadState {
  std::vector<uint8_t> Before, After;
  std::unique_ptr<TDocumentData> Copy;
  int32_t Items = 0;
  int32_t Layers = 0;
  QPoint A, B;
};

// The steps of one shape in cell index, into a new layer with newLayer.
std::vector<TRoadStep> ShapeSteps(TShapeRoadState& state, TShapeToolShape shape, int index, bool newLayer) {
  return {
      {"the shape chosen",
       [&state, shape, index, newLayer] {
         const std::shared_ptr<IShapeTool> tool = Service<IShapeTool>();
         tool->SetShape(shape);
         tool->SetNewLayer(newLayer);
         tool->SetFill(shape != TShapeToolShape::Rect);
         tool->SetLineWidth(3);
         const QRect cell = ShapeCell(index);
         state.A = cell.topLeft() + QPoint(cell.width() / 5, cell.height() / 5);
         state.B = cell.topLeft() + QPoint(cell.width() * 4 / 5, cell.height() * 4 / 5);
       },
       [&state, index] {
         if (!Unlocked() || DarkInCell(ShapeCell(index)) != 0)
           return false;
         state.Before = ShapeBytes(ShapeLayer());
         state.Items = ItemsOf(*OnlyFrame(), TToolEventsID::Shape);
         state.Layers = ShapeData().Layer().Count();
         state.Copy = TDocumentDataCopier(ShapeData())
                          .CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer}, QStringLiteral("Copy"),
                                  false, QString(), 100);
         return true;
       }},
      {"the press and the drag", [&state] { PostPressAndMoves(OnlyFrame()->DocumentViewer(), state.A, state.B, 10); },
       // Mid-drag the outline shows inverted over the white canvas; nothing is drawn yet.
       [&state, index] {
         return DarkInCell(ShapeCell(index)) > 20 && ShapeBytes(ShapeLayer()) == state.Before &&
                ItemsOf(*OnlyFrame(), TToolEventsID::Shape) == state.Items;
       }},
      {"the release", [&state] { PostRelease(OnlyFrame()->DocumentViewer(), state.B); },
       [&state, newLayer] {
         if (!Unlocked() || ItemsOf(*OnlyFrame(), TToolEventsID::Shape) != state.Items + 1 ||
             ShapeData().Layer().Count() != state.Layers + (newLayer ? 1 : 0))
           return false;
         state.After = ShapeBytes(ShapeLayer());
         if (!newLayer && state.After == state.Before)
           FailRoad("the release", QStringLiteral("nothing was drawn"));
         return true;
       }},
      {"the replay into the copy", {}, [&state] { return ReplayIntoCopy(*state.Copy) == state.After; }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&state, newLayer] {
         if (!Unlocked())
           return false;
         if (newLayer)
           return ShapeData().Layer().Count() == state.Layers;
         return ShapeBytes(ShapeLayer()) == state.Before;
       }},
      {"one step forward", [] { ClickButton("one step forward", "StepForwardBtn"); },
       [&state, newLayer] {
         return Unlocked() && ShapeData().Layer().Count() == state.Layers + (newLayer ? 1 : 0) &&
                ShapeBytes(ShapeLayer()) == state.After;
       }},
  };
}

[[noreturn]] void RunShapeRoad(const TRoot& root) {
  root.Apply();
  TShapeRoadState state;
  std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the shape tool's button", [] { ClickButton("the shape tool's button", "ShapeToolBtn"); },
       [] { return ShapeToolActive() && Service<IPresets>()->CustomShape()->GetActiveItemData() != nullptr; }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return Unlocked(); }},
  };
  const TShapeToolShape shapes[] = {TShapeToolShape::Line,    TShapeToolShape::Rect,    TShapeToolShape::RoundRect,
                                    TShapeToolShape::Ellipse, TShapeToolShape::Polygon, TShapeToolShape::Custom};
  for (int i = 0; i < 6; ++i) {
    const std::vector<TRoadStep> more = ShapeSteps(state, shapes[i], i, false);
    steps.insert(steps.end(), more.begin(), more.end());
  }
  steps.push_back({"the drawings in the History palette", {},
                   [] { return HistoryEntries(QStringLiteral("Shape tool")) == 6; }});
  // The custom shape taken back once more, so that its cell is white again, and an ellipse
  // drawn there into a new layer.
  const std::vector<TRoadStep> layered = ShapeSteps(state, TShapeToolShape::Ellipse, 5, true);
  steps.push_back({"the custom cell undone", [] { ClickButton("one step back", "StepBackBtn"); },
                   [] { return Unlocked() && DarkInCell(ShapeCell(5)) == 0; }});
  steps.insert(steps.end(), layered.begin(), layered.end());
  const QString path = root.In("tmp") + QStringLiteral("/shapes.vmd");
  steps.push_back(FileSaveAs(path));
  steps.push_back(FileSaved(path));
  steps.push_back(FileExit());
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(ShapeTool, EveryShapeIsDraggedOutDrawnUndoneAndReplayedInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunShapeRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
