// The paint bucket in the real window, in an 8-bit and a 16-bit document: on a new document with
// a light area painted in the middle of the white, the tools palette's bucket and a click in the
// area fill it with the foreground colour, in the layer, the back buffer and the History
// palette; the History palette's step back and step forward undo and redo it bit for bit; the
// recorded item replays into a copy made before the click to the same pixels, and the saved and
// reopened document holds it.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.Copier.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"
#include "tools/Velmira.Tools.PaintBucket.Fill.h"

#include <array>
#include <memory>
#include <vector>

namespace {

bool BucketActive() {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  // No active tool counts as not active, so the condition can be asked before the click has taken
  // effect.
  return active && active->Name() == TToolName::PaintBucket;
}

// The middle half of the document in each direction.
TRect BucketArea(const TDocumentData& data) {
  // A document of 400 by 300 gives 100, 75, 300, 225. Right and bottom are outside the area, so
  // the last filled pixel is (299, 224).
  return {data.Width() / 4, data.Height() / 4, data.Width() * 3 / 4, data.Height() * 3 / 4};
}

// Looked up on every call: the document is closed and reopened on the road, so a kept reference
// would not last.
TPixelLayer& BucketLayer() { return *OnlyFrame()->Data()->Layer().Active(); }

// Every byte of the layer's bitmap, row by row.
std::vector<uint8_t> BucketBytes(TPixelLayer& layer) {
  TZTKBitmap& bitmap = layer.Pixel();
  // The factors are widened before they are multiplied, so a large bitmap does not overflow 32
  // bits. All bytes of a pixel are included, so comparing two results also notices a change
  // outside the colour channels.
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
  if (!bytes.empty())
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

// The pixel record at (x, y), colour channels only, on the 8-bit scale.
std::array<uint8_t, 3> BucketColor(TPixelLayer& layer, int32_t x, int32_t y) {
  // Eight bytes hold four 16-bit channels, the larger of the two records handled here.
  uint8_t pixel[8]{};
  TZTKBitmapHelper(layer.Pixel()).GetPixel(x, y, pixel);
  if (layer.Pixel().ColorMode() == TZTKColorMode::RGB16) {
    const auto* p = reinterpret_cast<const uint16_t*>(pixel);
    // The table brings 16-bit values to the 8-bit scale, so the same expected colours serve both
    // documents.
    return {Channel16To8[p[0]], Channel16To8[p[1]], Channel16To8[p[2]]};
  }
  return {pixel[0], pixel[1], pixel[2]};
}

// The foreground colour as B, G, R; the fill's colour, which must be dark for the screen check.
std::array<uint8_t, 3> ForegroundBGR() {
  const TColorRGB8 c = Service<IColors>()->GetForegroundColor();
  // The same order as BucketColor returns, so the two arrays can be compared directly.
  return {c.B, c.G, c.R};
}

// Paints the area light blue on the active layer and publishes the change, as a stroke would.
void PaintBucketArea() {
  const std::shared_ptr<IDocument> document = Service<IDocuments>()->GetActive();
  TDocumentData& data = *document->Data();
  // Opened before the pixels are written; Publish comes last, after the layer has been told which
  // area changed.
  TDocumentChangesScope changes(document, Service<IMessenger>());
  TPixelLayer& layer = *data.Layer().Active();
  const TRect area = BucketArea(data);
  // Light in every channel, so the dark check after the fill cannot be met by this paint, yet
  // different from the white around it, so the fill has an edge to stop at.
  TZTKBitmapHelper(layer.Pixel()).FillRect(area.Left, area.Top, area.Right, area.Bottom, TColorRGB8{250, 220, 170});
  layer.PixelsChanged(area);
  changes.Publish();
}

QPoint BucketViewerPoint(TPoint documentPoint) {
  const TPoint p =
      Service<IDocuments>()->GetActive()->Convert(documentPoint, TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

// The recorded fill replayed into copy: the same pixels as the window's layer now.
bool ReplaysToTheSamePixels(std::unique_ptr<TDocumentData>& copy) {
  TDocumentFrame* frame = OnlyFrame();
  const auto& events = frame->Data()->Events();
  // The fill must still be the last recorded item, so this runs before anything else is done to
  // the document. The cast gives null for an item of another tool.
  const auto* item = dynamic_cast<const TPaintBucketToolEventsItem*>(events.GetItem(events.Count() - 1).get());
  if (!item)
    FailRoad("the replay", QStringLiteral("the last item is not the paint bucket's"));
  auto documents = std::make_shared<TDataDocuments>();
  TDocumentData& data = *copy;
  // The copy is the sole document in this list and gets the number 7, which the fill below uses to
  // find it. It is handed over as a plain pointer, so copy must outlive the fill.
  documents->Documents.push_back(std::make_shared<TDataDocument>(7, copy.get()));
  TPaintBucketToolFill fill(documents, Service<ICheck>(), std::make_shared<TQuietProgress>(),
                            std::make_shared<TStandInLocalization>(), std::make_shared<TTestMessenger>(),
                            Service<IGradientLibrary>());
  if (fill.Fill(7, item->Request()) != TToolResult::Ok)
    FailRoad("the replay", QStringLiteral("the replay was refused"));
  TPixelLayer& replayed = *data.Layer().GetLayer(item->Request().LayerIndex);
  // The window's layer is read now, so the comparison holds only while the fill is applied, that
  // is before the step back.
  return BucketBytes(replayed) == BucketBytes(BucketLayer());
}

// One road for both depths: deep adds the mode change and picks another file name, and the other
// steps are the same.
[[noreturn]] void RunBucketRoad(const TRoot& root, bool deep) {
  root.Apply();
  const QString path = root.In("tmp") + (deep ? QStringLiteral("/bucket16.vmd") : QStringLiteral("/bucket8.vmd"));
  // Filled in by the steps: area by the first check of the light paint, before, the outside
  // colours and copy just ahead of the click, after right behind it. Later steps rely on these
  // values being there.
  TRect area;
  std::vector<uint8_t> before, after;
  std::unique_ptr<TDocumentData> copy;
  std::array<uint8_t, 3> outsideBefore{}, shownOutside{};
  std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"a light area", [] { PaintBucketArea(); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         area = BucketArea(*frame->Data());
         // Two pixels inside the corner, so the probe does not sit on the area's edge. An exact
         // match shows that the published paint has reached the back buffer.
         const QPoint inside = BucketViewerPoint({area.Left + 2, area.Top + 2});
         return BackBufferPixel(*frame, inside.x(), inside.y()) == std::array<uint8_t, 3>{250, 220, 170};
       }}};
  // The mode changes after the light area is painted, so the area is converted with the document,
  // and before the bytes are recorded, so before and after have the same depth.
  if (deep)
    steps.push_back({"Document > 16 Bits/Channel", [] { Click("MenuDocumentMode16Bits"); },
                     [] { return Unlocked() && OnlyFrame()->Data()->Mode() == TZTKColorMode::RGB16; }});
  const std::vector<TRoadStep> rest{
      {"the paint bucket's button", [] { ClickButton("the paint bucket's button", "PaintBucketToolBtn"); },
       [&] {
         if (!BucketActive())
           return false;
         // Recorded in the condition, once the tool is active and nothing is filled yet. These
         // bytes are what the step back must restore exactly.
         before = BucketBytes(BucketLayer());
         // The pixel diagonally next to the area's corner, (99, 74) for an area starting at (100,
         // 75): a fill that ran over the edge would show there first.
         outsideBefore = BucketColor(BucketLayer(), area.Left - 1, area.Top - 1);
         // Halfway between the document's corner and the area's, well clear of the edge, because
         // the canvas may show the document scaled.
         const QPoint outside = BucketViewerPoint({area.Left / 2, area.Top / 2});
         shownOutside = BackBufferPixel(*OnlyFrame(), outside.x(), outside.y());
         // Taken before the click, so the recorded request meets the same pixels in the copy as
         // the tool met in the window.
         copy = TDocumentDataCopier(*OnlyFrame()->Data())
                    .CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer}, QStringLiteral("Copy"), false,
                            QString(), 100);
         return true;
       }},
      {"a click in the light area",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const QPoint at = BucketViewerPoint({(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2});
         // Press and release are sent at one point in one go, so they make a click without a drag
         // between them.
         QTimer::singleShot(0, &viewer, [&viewer, at] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
         });
       },
       [&] {
         if (!Unlocked() || ItemsOf(*OnlyFrame(), TToolEventsID::PaintBucket) != 1)
           return false;
         TPixelLayer& layer = BucketLayer();
         // The click is in the centre and this is a pixel at the corner, so it proves that the
         // fill spread through the area and not just that it started.
         const auto inside = BucketColor(layer, area.Left + 1, area.Top + 1);
         const auto outside = BucketColor(layer, area.Left - 1, area.Top - 1);
         // Once the item is recorded the fill is over, so a wrong colour now is a final result: it
         // is reported with its values instead of being waited on.
         if (inside != ForegroundBGR() || outside != outsideBefore)
           FailRoad("a click in the light area", QStringLiteral("inside %1, outside %2")
                                                     .arg(inside[0])
                                                     .arg(outside[0]));
         after = BucketBytes(layer);
         return true;
       }},
      {"the filled area on the canvas", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const QPoint inside = BucketViewerPoint({(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2});
         const QPoint outside = BucketViewerPoint({area.Left / 2, area.Top / 2});
         // Follows the fill beyond the layer: the back buffer must be dark inside and unchanged
         // outside, and then the screen itself must be dark too.
         return Dark(BackBufferPixel(*frame, inside.x(), inside.y())) &&
                BackBufferPixel(*frame, outside.x(), outside.y()) == shownOutside &&
                DarkOnScreen(frame->DocumentViewer(), inside.x(), inside.y());
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return HistoryEntries(QStringLiteral("Paint Bucket tool")) == 1 && Unlocked(); }},
      {"the replay into the copy", {}, [&] { return ReplaysToTheSamePixels(copy); }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&] { return Unlocked() && BucketBytes(BucketLayer()) == before; }},
      {"one step forward", [] { ClickButton("one step forward", "StepForwardBtn"); },
       [&] { return Unlocked() && BucketBytes(BucketLayer()) == after; }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened fill", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         // A wrong count cannot right itself after loading, so it fails with the number found.
         if (ItemsOf(*frame, TToolEventsID::PaintBucket) != 1)
           FailRoad("the reopened fill", QStringLiteral("%1 items").arg(ItemsOf(*frame, TToolEventsID::PaintBucket)));
         // The recorded item alone is not enough: the pixels read from the file must have the
         // fill's colour as well.
         return BucketColor(BucketLayer(), area.Left + 1, area.Top + 1) == ForegroundBGR();
       }},
      FileExit(),
  };
  // Two lists are needed because the mode change sits in the middle and exists for one depth only.
  // The steps are copied, but they refer to the same locals, so they still share their values.
  steps.insert(steps.end(), rest.begin(), rest.end());
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(PaintBucketTool, AClickFillsAPaintedAreaAndUndoesBitExactlyInAn8BitDocument) {
  const TRoot root;
  EXPECT_EXIT(RunBucketRoad(root, false), ::testing::ExitedWithCode(0), "code 0 step Exit");
}

TEST(PaintBucketTool, AClickFillsAPaintedAreaAndUndoesBitExactlyInA16BitDocument) {
  const TRoot root;
  EXPECT_EXIT(RunBucketRoad(root, true), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
