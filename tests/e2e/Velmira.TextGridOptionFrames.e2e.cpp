// The text and perspective grid option frames in the real window: a size typed into the text
// frame reaches the tool, a click on the canvas opens a text edit and shows the apply/cancel
// pair, typed keys go into the new text layer, and the pair's apply closes the edit and keeps
// the text; the perspective grid frame's "Show" button shows the document's grid and goes,
// and its spacing reaches the tool.

#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "document/Core.Layer.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"

namespace TextGridOptionFramesRoad {

using namespace OptionFramesKit;

// The frame is tested first, so with no document open this is false and nothing after it runs.
bool Idle() { return OnlyFrame() && Unlocked() && !ModalWindow(); }

// Dereferences OnlyFrame() unchecked, so it may be called only from steps that run after
// FileNew().
TDocumentData& Data() { return *OnlyFrame()->Data(); }

// Mouse events take viewport pixels, so a document point has to go through the frame's current
// view before it can be clicked.
QPoint At(TPoint document) {
  const TPoint at = OnlyFrame()->Convert(document, TDocumentConvertOption::DocumentToViewport);
  return {at.X, at.Y};
}

// The last index counts as the top: with two layers it asks for index 1. Null means the top layer
// is not a text layer, which the step conditions treat as not done yet.
TTextLayer* TopText() {
  TPixelLayer* top = Data().Layer().GetLayer(Data().Layer().Count() - 1);
  return top && top->Style() == TLayerStyle::Text ? dynamic_cast<TTextLayer*>(top) : nullptr;
}

// Typed as a plain QWidget for the visibility checks; the apply step casts it back to reach its
// button.
QWidget* Pair() { return Control<TCompactApplyCancelFrame>("TTextToolOptionsFrame", "TCompactApplyCancelFrame"); }

// Never returns, so the locals that the step lambdas capture by reference stay alive for the whole
// walk.
[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  int32_t layers = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the text tool's button", [] { ClickButton("the text tool's button", "TextToolBtn"); },
       [] { return Shown("TTextToolOptionsFrame") != nullptr && Pair() && !Pair()->isVisible(); }},
      {"96 in the size edit",
       [] { Post([] { Control<TOVTComboTrackBar>("TTextToolOptionsFrame", "SizeEdit")->SetValue(96); }); },
       [] { return ToolAs<ITextTool>(TToolName::Text)->GetFontSize() == 96; }},
      {"a click on the canvas",
       [&layers] {
         // Counted before the queued click runs, so the condition can demand exactly one layer
         // more.
         layers = Data().Layer().Count();
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         // On an 800 by 600 document this is the point (200, 200), before conversion to the
         // viewport.
         const QPoint at = At({Data().Width() / 4, Data().Height() / 3});
         // Queued on the event loop, so the action returns before the press is delivered. The
         // point is captured by value because the local is gone by then.
         QTimer::singleShot(0, &viewer, [&viewer, at] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
         });
       },
       [&layers] { return Data().Layer().Count() == layers + 1 && Pair() && Pair()->isVisible(); }},
      {"\"Hi\" typed",
       [] {
         // The keys go to the native window rather than to a chosen widget, so the program itself
         // must route them to the open text edit.
         QTimer::singleShot(0, MainWindow(), [] {
           QTest::keyClick(MainWindow()->windowHandle(), 'H');
           QTest::keyClick(MainWindow()->windowHandle(), 'i');
         });
       },
       [] {
         // The whole list is compared, so a stray second line or a missing letter keeps the step
         // waiting.
         const TTextLayer* layer = TopText();
         return layer && layer->TextData() == QStringList{QStringLiteral("Hi")};
       }},
      {"apply in the pair",
       [] { Post([] { static_cast<TCompactApplyCancelFrame*>(Pair())->ApplyBtn()->click(); }); },
       [] {
         // GetInUse() is asked through ITool, hence the cast; a failed cast gives null and the
         // condition stays false.
         const auto tool = std::dynamic_pointer_cast<ITool>(ToolAs<ITextTool>(TToolName::Text));
         const TTextLayer* layer = TopText();
         // A hidden pair alone would not tell apply from cancel; the layer still holding "Hi"
         // does.
         return Idle() && Pair() && !Pair()->isVisible() && tool && !tool->GetInUse() && layer &&
                layer->TextData() == QStringList{QStringLiteral("Hi")};
       }},
      {"the perspective grid tool's button",
       [] { ClickButton("the perspective grid tool's button", "PerspectiveGridToolBtn"); },
       [] {
         // The grid must start out hidden, or the next step's GetVisible() would prove nothing
         // about the click.
         auto* show = Control<TOVTButton>("TPerspectiveGridToolOptionsFrame", "ShowBtn");
         return show && show->isVisible() && !ToolAs<IPerspectiveGridTool>(TToolName::PerspectiveGrid)->GetVisible();
       }},
      {"\"Show\" in the grid frame",
       [] { Post([] { Control<TOVTButton>("TPerspectiveGridToolOptionsFrame", "ShowBtn")->click(); }); },
       [] {
         // isHidden() is true only when the widget itself was hidden, whereas !isVisible() would
         // also hold if just a parent were not showing.
         auto* show = Control<QWidget>("TPerspectiveGridToolOptionsFrame", "ShowLayout");
         return Idle() && show && show->isHidden() &&
                ToolAs<IPerspectiveGridTool>(TToolName::PerspectiveGrid)->GetVisible();
       }},
      {"150 in the spacing edit",
       [] { Post([] { Control<TOVTComboTrackBar>("TPerspectiveGridToolOptionsFrame", "SpacingEdit")->SetValue(150); }); },
       [] { return Idle() && ToolAs<IPerspectiveGridTool>(TToolName::PerspectiveGrid)->GetSpacing() == 150; }},
      ExitWithoutSaving(),
  };
  WalkRoadToExit(steps);
}

} // namespace TextGridOptionFramesRoad

TEST(TextGridOptionFrames, TheTextAndGridFramesDriveTheirTools) {
  const TSharedRoot shared("VELMIRA_E2E_TEXT_GRID_OPTION_FRAMES_ROOT");
  const TRoot root = shared.Root();
  // Run ends its process, so it is run as a death test: the exit code must be 0 and the error
  // output must name Exit as the step reached.
  EXPECT_EXIT(TextGridOptionFramesRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
