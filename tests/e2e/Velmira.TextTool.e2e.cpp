// The text tool in the real window: the tools palette's text button and a click on the viewer
// open a new text layer, two lines typed with keys go into it, a size change through the tool's
// contract reaches the edited layer, and applying leaves the text on the canvas; the History
// palette's step back and step forward undo and redo it bit for bit; the recorded items replay
// into a copy made before the click to the same pixels, and the saved and reopened document
// keeps the text layer.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "document/Core.DocumentData.Copier.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Text.EventsExecutor.h"

#include <memory>
#include <vector>

namespace {

bool TextToolActive() {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == TToolName::Text;
}

TTextLayer* TopText(TDocumentData& data) {
  TPixelLayer* top = data.Layer().GetLayer(data.Layer().Count() - 1);
  return top && top->Style() == TLayerStyle::Text ? dynamic_cast<TTextLayer*>(top) : nullptr;
}

std::vector<uint8_t> TextLayerBytes(TPixelLayer& layer) {
  TZTKBitmap& bitmap = layer.Pixel();
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
  if (!bytes.empty())
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

QPoint TextViewerPoint(TPoint documentPoint) {
  const TPoint p =
      Service<IDocuments>()->GetActive()->Convert(documentPoint, TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

// Whether the back buffer shows a dark pixel inside the layer's bounds.
bool TextShown(TDocumentFrame& frame, const TTextLayer& layer) {
  const TRect b = layer.Bounds();
  const QPoint a = TextViewerPoint({b.Left, b.Top}), z = TextViewerPoint({b.Right, b.Bottom});
  for (int32_t y = a.y(); y < z.y(); ++y)
    for (int32_t x = a.x(); x < z.x(); ++x)
      if (Dark(BackBufferPixel(frame, x, y)))
        return true;
  return false;
}

void TypeText(const QString& text) {
  for (const QChar c : text)
    QTest::keyClick(MainWindow()->windowHandle(), c.toLatin1());
}

[[noreturn]] void RunTextRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/text.vmd");
  std::unique_ptr<TDocumentData> copy;
  std::vector<uint8_t> textBytes;
  int32_t layersBefore = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the text tool's button", [] { ClickButton("the text tool's button", "TextToolBtn"); },
       [&] {
         if (!TextToolActive())
           return false;
         layersBefore = OnlyFrame()->Data()->Layer().Count();
         copy = TDocumentDataCopier(*OnlyFrame()->Data())
                    .CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer}, QStringLiteral("Copy"), false,
                            QString(), 100);
         return true;
       }},
      {"a click on the viewer",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const TDocumentData& data = *OnlyFrame()->Data();
         const QPoint at = TextViewerPoint({data.Width() / 4, data.Height() / 3});
         QTimer::singleShot(0, &viewer, [&viewer, at] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
         });
       },
       [&] { return OnlyFrame()->Data()->Layer().Count() == layersBefore + 1; }},
      {"two typed lines",
       [] {
         QTimer::singleShot(0, MainWindow(), [] {
           TypeText(QStringLiteral("Hello"));
           QTest::keyClick(MainWindow()->windowHandle(), Qt::Key_Return);
           TypeText(QStringLiteral("World"));
         });
       },
       [] {
         const TTextLayer* layer = TopText(*OnlyFrame()->Data());
         return layer && layer->TextData() == QStringList{QStringLiteral("Hello"), QStringLiteral("World")};
       }},
      {"a larger size", [] { Service<ITextTool>()->SetFontSize(48, false); },
       [] {
         const TTextLayer* layer = TopText(*OnlyFrame()->Data());
         return layer && layer->FontSize() == 48;
       }},
      {"the applied text", [] { Service<ITextTool>()->Apply(); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         TTextLayer* layer = TopText(*frame->Data());
         if (!Unlocked() || !layer || ItemsOf(*frame, TToolEventsID::Text) != 1 || !TextShown(*frame, *layer))
           return false;
         textBytes = TextLayerBytes(*layer);
         return true;
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return HistoryEntries(QStringLiteral("Text tool")) == 1 && Unlocked(); }},
      {"the replay into the copy", {},
       [&] {
         const auto& events = OnlyFrame()->Data()->Events();
         auto documents = std::make_shared<TDataDocuments>();
         documents->Documents.push_back(std::make_shared<TDataDocument>(7, copy.get()));
         TTextToolEventsExecutor executor(documents, Service<ICheck>(), std::make_shared<TStandInLocalization>(),
                                          std::make_shared<TTestMessenger>());
         if (!executor.Execute(events.GetItem(events.Count() - 1)))
           FailRoad("the replay", QStringLiteral("the replay was refused"));
         TTextLayer* replayed = TopText(*copy);
         return replayed && TextLayerBytes(*replayed) == textBytes;
       }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&] { return Unlocked() && OnlyFrame()->Data()->Layer().Count() == layersBefore; }},
      {"one step forward", [] { ClickButton("one step forward", "StepForwardBtn"); },
       [&] {
         TTextLayer* layer = TopText(*OnlyFrame()->Data());
         return Unlocked() && layer && TextLayerBytes(*layer) == textBytes;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened text layer", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const TTextLayer* layer = TopText(*frame->Data());
         return layer && layer->TextData() == QStringList{QStringLiteral("Hello"), QStringLiteral("World")} &&
                layer->FontSize() == 48;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(TextTool, TypedLinesBecomeATextLayerThatUndoesReplaysAndReopens) {
  const TRoot root;
  EXPECT_EXIT(RunTextRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
