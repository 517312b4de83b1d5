// The gradient tool in the real window: chosen on the tools palette, a drag shows its line in
// the back buffer, the release leaves the line with its handles and a live preview in the
// layer, a drag of the stop handle moves that end, Enter commits the gradient as one undo step
// "Gradient tool" equal to a direct fill of the same points, the recorded item replays to the
// same pixels, the History palette's step back restores the layer, and the document saves.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "document/Core.DocumentData.Copier.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.Gradient.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TGradientTool* GradientToolOf() {
  return dynamic_cast<TGradientTool*>(Service<ITools>()->GetTool(TToolName::Gradient).get());
}

bool GradientToolActive() {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == TToolName::Gradient;
}

TPixelLayer& GradientLayer() { return *OnlyFrame()->Data()->Layer().Active(); }

std::vector<uint8_t> GradientBytes(TPixelLayer& layer) {
  TZTKBitmap& bitmap = layer.Pixel();
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
  if (!bytes.empty())
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

// A dark pixel at x within two rows of y in the back buffer.
bool GradientDarkNear(TDocumentFrame& frame, int32_t x, int32_t y) {
  for (int32_t dy = -2; dy <= 2; ++dy)
    if (Dark(BackBufferPixel(frame, x, y + dy)))
      return true;
  return false;
}

// The request drawn into a fresh copy of the document as it was before the gesture: the
// layer's bytes afterwards.
std::vector<uint8_t> FillCopy(TDocumentData& original, const TGradientFillRequest& request) {
  std::unique_ptr<TDocumentData> copy =
      TDocumentDataCopier(original).CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer},
                                           QStringLiteral("Copy"), false, QString(), 100);
  auto documents = std::make_shared<TDataDocuments>();
  documents->Documents.push_back(std::make_shared<TDataDocument>(7, copy.get()));
  TGradientToolFill fill(documents, Service<ICheck>(), std::make_shared<TQuietProgress>(),
                         std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>(),
                         Service<IGradientLibrary>());
  if (fill.Fill(7, request, false) != TToolResult::Ok)
    FailRoad("the direct fill", QStringLiteral("the fill was refused"));
  return GradientBytes(*copy->Layer().GetLayer(request.LayerIndex));
}

// Each channel of a is the inverse of b's, within the rounding of the view.
bool Inverted(const std::array<uint8_t, 3>& a, const std::array<uint8_t, 3>& b) {
  for (size_t i = 0; i < 3; ++i)
    if (std::abs(int(a[i]) + int(b[i]) - 255) > 3)
      return false;
  return true;
}

[[noreturn]] void RunGradientRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/gradient.vmd");
  QPoint a, b;
  TRect line;
  std::vector<uint8_t> before, after;
  std::unique_ptr<TDocumentData> original;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the gradient tool's button", [] { ClickButton("the gradient tool's button", "GradientToolBtn"); },
       [&] {
         if (!GradientToolActive())
           return false;
         before = GradientBytes(GradientLayer());
         original = TDocumentDataCopier(*OnlyFrame()->Data())
                        .CopyTo(QStringLiteral("Original"), {TDocumentCopierContent::Layer},
                                QStringLiteral("Original"), false, QString(), 100);
         return true;
       }},
      {"the press and the drag",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const TRect image = static_cast<TZTKCustomImage&>(frame->DocumentViewer()).GetBitmapRect();
         a = QPoint(image.Left + int32_t(image.Width() / 5), image.Top + int32_t(image.Height() / 3));
         b = QPoint(image.Left + int32_t(image.Width() / 2), a.y());
         PostPressAndMoves(frame->DocumentViewer(), a, b, 10);
       },
       // Mid-drag the line shows inverted over the white canvas.
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return GradientDarkNear(*frame, (a.x() + b.x()) / 2, a.y()) && !GradientToolOf()->IsEditing();
       }},
      {"the release", [&] { PostRelease(OnlyFrame()->DocumentViewer(), b); },
       [&] {
         TGradientTool* tool = GradientToolOf();
         return tool->IsEditing() && tool->EventHandler()->Edit().Overlay() &&
                !tool->EventHandler()->Edit().IsPreviewRunning() && GradientBytes(GradientLayer()) != before;
       }},
      // The gradient runs along the line, so a column is one colour: inside the start handle it
      // shows inverted against the same column further down.
      {"the handles and the preview", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return Inverted(BackBufferPixel(*frame, a.x() + 2, a.y() + 2), BackBufferPixel(*frame, a.x() + 2, a.y() + 20)) &&
                Inverted(BackBufferPixel(*frame, b.x() - 2, b.y() - 2), BackBufferPixel(*frame, b.x() - 2, b.y() + 20));
       }},
      {"the stop handle dragged",
       [&] {
         line = GradientToolOf()->EditArea();
         PostPressAndMoves(OnlyFrame()->DocumentViewer(), b, b + QPoint(60, 30), 5);
         PostRelease(OnlyFrame()->DocumentViewer(), b + QPoint(60, 30));
       },
       [&] {
         TGradientTool* tool = GradientToolOf();
         const TGradientToolEditOverlay* overlay = tool->EventHandler()->Edit().Overlay();
         if (!overlay || overlay->IsDragging() || tool->EventHandler()->Edit().IsPreviewRunning())
           return false;
         const TRect now = tool->EditArea();
         if (now.Right <= line.Right || now.Bottom <= line.Bottom || now.Left != line.Left)
           return false;
         line = now;
         return true;
       }},
      {"Enter", [] { PostKey(Qt::Key_Return); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (GradientToolOf()->IsEditing() || !Unlocked() || ItemsOf(*frame, TToolEventsID::Gradient) != 1)
           return false;
         after = GradientBytes(GradientLayer());
         TGradientFillRequest request;
         request.LayerIndex = frame->Data()->Layer().IndexOf(GradientLayer().ID());
         request.Area = line;
         request.Opacity = GradientToolOf()->GetOpacity();
         request.Reverse = GradientToolOf()->GetReverse();
         request.Gradient = Service<IGradientLibrary>()->GetActiveItem();
         request.StartColor = Service<IColors>()->GetForegroundColor();
         request.StopColor = Service<IColors>()->GetBackgroundColor();
         if (FillCopy(*original, request) != after)
           FailRoad("Enter", QStringLiteral("the layer is not the direct fill of the line"));
         return true;
       }},
      {"the replay of the recorded item", {},
       [&] {
         const auto& events = OnlyFrame()->Data()->Events();
         const auto* item = dynamic_cast<const TGradientToolEventsItem*>(events.GetItem(events.Count() - 1).get());
         if (!item)
           FailRoad("the replay", QStringLiteral("the last item is not the gradient's"));
         return FillCopy(*original, item->Request()) == after;
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return HistoryEntries(QStringLiteral("Gradient tool")) == 1 && Unlocked(); }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&] { return Unlocked() && GradientBytes(GradientLayer()) == before; }},
      FileSaveAs(path),
      FileSaved(path),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(GradientTool, ALineEditedWithItsHandlesIsAppliedAndUndoneInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunGradientRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
