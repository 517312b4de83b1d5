// The text tool in the real window: the tools palette's text button and a click on the viewer
// open a new text layer, two lines typed with keys go into it while the caret and the lines'
// baselines show in the back buffer, a size change through the tool's contract reaches the
// edited layer, and a click beside the text applies it and leaves it on the canvas; the History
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
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tools/Velmira.Tools.Text.EventsExecutor.h"
#include "tools/Velmira.Tools.Text.h"

#include <algorithm>
#include <cstdlib>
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

TTextToolEventHandlerEdit& TextEdit() {
  return dynamic_cast<TTextTool&>(*Service<ITextTool>()).EventHandler()->Edit();
}

// The largest share of dark back-buffer pixels on one view row (or column) along the document
// segment a-b, among the three around it: the marks are drawn inverted, so over the text
// they light up dark glyph pixels and darken the page.
double DarkShare(TDocumentFrame& frame, TPoint a, TPoint b) {
  const QPoint p = TextViewerPoint(a), q = TextViewerPoint(b);
  const bool row = std::abs(q.x() - p.x()) >= std::abs(q.y() - p.y());
  const int32_t from = row ? std::min(p.x(), q.x()) : std::min(p.y(), q.y());
  const int32_t to = row ? std::max(p.x(), q.x()) : std::max(p.y(), q.y());
  if (to - from < 3)
    return 0;
  double best = 0;
  for (int32_t d = -1; d <= 1; ++d) {
    int32_t dark = 0;
    for (int32_t i = from; i < to; ++i)
      dark += Dark(row ? BackBufferPixel(frame, i, p.y() + d) : BackBufferPixel(frame, p.x() + d, i)) ? 1 : 0;
    best = std::max(best, double(dark) / double(to - from));
  }
  return best;
}

// The blinking caret of the edit, drawn over the empty line it stands on.
bool CaretShown(TDocumentFrame& frame) {
  TTextToolEventHandlerEdit& edit = TextEdit();
  if (!edit.Layer() || !edit.Renderer() || !edit.Caret())
    return false;
  const TRect line = TextToolCaretLine(*edit.Renderer(), *edit.Layer(), *edit.Caret());
  return DarkShare(frame, {line.Left, line.Top}, {line.Right, line.Bottom}) > 0.9;
}

// Every line's baseline, under its text: on the glyphs' bottom row less than half of the
// pixels are ink, so more than that dark means the inverted line is there.
bool BaselinesShown(TDocumentFrame& frame) {
  TTextToolEventHandlerEdit& edit = TextEdit();
  if (!edit.Layer() || !edit.Renderer())
    return false;
  for (int32_t i = 0; i < edit.Layer()->TextData().size(); ++i) {
    const TRect base = LineBaseRect(*edit.Renderer(), *edit.Layer(), i);
    if (DarkShare(frame, {base.Left, base.Top}, {base.Right, base.Bottom}) < 0.55)
      return false;
  }
  return true;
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
      // Large enough for the caret and the baselines to stand out in a view that shows the whole page.
      {"a large size for the new text", [] { Service<ITextTool>()->SetFontSize(96, false); },
       [] { return Service<ITextTool>()->GetFontSize() == 96; }},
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
      {"the first line and Enter, with the caret on the new line",
       [] {
         QTimer::singleShot(0, MainWindow(), [] {
           TypeText(QStringLiteral("Hello"));
           QTest::keyClick(MainWindow()->windowHandle(), Qt::Key_Return);
         });
       },
       [] {
         const TTextLayer* layer = TopText(*OnlyFrame()->Data());
         return layer && layer->TextData() == QStringList{QStringLiteral("Hello"), QString()} &&
                CaretShown(*OnlyFrame());
       }},
      {"the second line, with both baselines", [] { QTimer::singleShot(0, MainWindow(), [] { TypeText(QStringLiteral("World")); }); },
       [] {
         const TTextLayer* layer = TopText(*OnlyFrame()->Data());
         return layer && layer->TextData() == QStringList{QStringLiteral("Hello"), QStringLiteral("World")} &&
                BaselinesShown(*OnlyFrame());
       }},
      {"a larger size", [] { Service<ITextTool>()->SetFontSize(48, false); },
       [] {
         const TTextLayer* layer = TopText(*OnlyFrame()->Data());
         return layer && layer->FontSize() == 48;
       }},
      {"a click beside the text",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const TRect bounds = TopText(*OnlyFrame()->Data())->Bounds();
         const QPoint at = TextViewerPoint({bounds.Right + 20, bounds.Top});
         QTimer::singleShot(0, &viewer, [&viewer, at] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
         });
       },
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
