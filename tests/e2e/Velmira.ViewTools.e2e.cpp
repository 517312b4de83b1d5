// The view tools in the real window: zooming with the zoom tool, panning with space, turning
// with Shift and space, picking a colour with Alt while the brush is active, dragging the
// perspective grid and taking the drag back from the History palette; then the tools' session
// keys at the next start, and garbage in them.

#include "core/contracts/Velmira.Interfaces.DropperTool.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QRegularExpression>

namespace {

// Walks the program's real window through lists of steps, where a step pairs an action with a
// condition that answers false while the awaited state is not there. The test makes three starts
// on one root, each ending its own process under EXPECT_EXIT. In the first start, locals carry a
// value taken before a gesture to the condition that checks it, so the steps depend on their
// order. That start ends by choosing tool settings, which the second start must find again. The
// session file is then spoiled, and the third start must show the defaults.
QLineEdit* ZoomField(TDocumentFrame& frame) { return frame.findChild<QLineEdit*>(QStringLiteral("StatusBarZoom")); }

// A left drag across the viewer from a to b in steps, with the modifiers held.
void DragOn(QWidget& viewer, QPoint a, QPoint b, Qt::KeyboardModifiers modifiers = {}) {
  QTest::mousePress(&viewer, Qt::LeftButton, modifiers, a);
  for (int i = 1; i <= 10; ++i) {
    // Multiplied before it is divided, so the points are evenly spaced and the last one is b
    // itself: a drag by (60, 40) passes (6, 4) and (12, 8) on its way to (60, 40).
    const QPoint p = a + (b - a) * i / 10;
    // Built by hand so that the move reports the left button as held along with the modifiers. The
    // changed button is NoButton, as Qt has it for moves.
    QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&viewer, &move);
  }
  QTest::mouseRelease(&viewer, Qt::LeftButton, modifiers, b);
}

// The key held on the main window while run runs, as the user holds space during a drag.
void WithKeyHeld(Qt::Key key, Qt::KeyboardModifiers modifiers, const std::function<void()>& run) {
  // The key goes to the window and not to a widget, so Qt delivers it as it would a real key
  // press. run has to do its work before it returns, because the key is released right after it.
  QWindow* window = MainWindow()->windowHandle();
  QTest::keyPress(window, key, modifiers);
  run();
  QTest::keyRelease(window, key, modifiers);
}

// Copies the first three bytes of each pixel, row after row, so that two states of the view can be
// compared with ==. Buffers of different size compare unequal too. The cast is unchecked: the
// frame's viewer must really be a TZTKImageBox.
std::vector<uint8_t> BackBuffer(TDocumentFrame& frame) {
  auto& viewer = static_cast<TZTKImageBox&>(frame.DocumentViewer());
  // The lock is held from before the buffer is looked up until the last pixel is copied, so the
  // pointers from GetPixelPtr are used only within it.
  viewer.LockBuffer();
  const TZTKBackBuffer& buffer = *viewer.Buffer();
  std::vector<uint8_t> pixels;
  for (int32_t y = 0; y < buffer.Height(); ++y)
    for (int32_t x = 0; x < buffer.Width(); ++x) {
      const uint8_t* pixel = buffer.GetPixelPtr(x, y);
      pixels.insert(pixels.end(), pixel, pixel + 3);
    }
  viewer.UnlockBuffer();
  return pixels;
}

bool ActiveTool(TToolName name) {
  // With no active tool the answer is false, so a condition can ask while the tool is still
  // changing.
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

QString SessionFile(const TRoot& root) { return root.UserData() + QStringLiteral("/Session.xml"); }

[[noreturn]] void RunViewToolsRoad(const TRoot& root) {
  root.Apply();
  // The steps' lambdas capture these by reference. They are declared ahead of the list and so live
  // through the whole walk.
  float scaleBefore = 0;
  QString zoomShownBefore;
  TPoint panBefore;
  std::vector<uint8_t> gridBefore, gridDragged;
  TPoint point1Before;
  // Set once, just before the pan. The pan, the turn and the colour pick are all measured against
  // it, so a step that adds an event between them would make the later ones fail.
  int32_t events = 0;
  // Whether a gesture of a temporary tool left the document's events as they were.
  const auto unpainted = [&events] { return OnlyFrame()->Data()->Events().Count() == events; };
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"File > New", [] { Click("MenuNewDocument"); },
       [] {
         // This condition also does work: it hands the modal window to the dialog helper before it
         // looks for the frame. The frame must be visible, its viewer must have a width and its
         // window must be exposed, since the next steps click in the viewer and read its pixels.
         TakeNewDocumentDialog(ModalWindow());
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->isVisible() && frame->DocumentViewer().width() > 0 &&
                frame->DocumentViewer().window()->windowHandle()->isExposed() && Unlocked();
       },
       [] {
         // Clicks the menu again only while there is no document and the window is unlocked, so a
         // repeat does not open a second document beside the first.
         if (DocumentFrames().empty() && Unlocked())
           Click("MenuNewDocument");
       }},
      {"the zoom tool's button", [] { ClickButton("the zoom tool's button", "ZoomToolBtn"); },
       [] { return ActiveTool(TToolName::Zoom); }},
      // As the zoom tool's option panel shows the document at 100 %.
      {"actual pixels", [] { Service<IZoomTool>()->ActualPixels(); },
       [] { return OnlyFrame()->GetScale() == 1.0f && ZoomField(*OnlyFrame())->text().contains(QStringLiteral("100")); }},
      {"a click with the zoom tool",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Scale and status bar text are stored before the click is even queued, so the condition
         // compares with the state before the zoom.
         scaleBefore = frame->GetScale();
         zoomShownBefore = ZoomField(*frame)->text();
         QWidget& viewer = frame->DocumentViewer();
         // The click is queued for the event loop, so this action has returned before the viewer
         // handles it.
         QTimer::singleShot(0, &viewer, [&viewer] { QTest::mouseClick(&viewer, Qt::LeftButton, {}, viewer.rect().center()); });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // An unchanged scale means the click has not taken effect yet, so the step goes on
         // waiting.
         if (!Unlocked() || frame->GetScale() == scaleBefore)
           return false;
         const QString shown = ZoomField(*frame)->text();
         std::fprintf(stderr, "scale %g -> %g, status bar \"%s\" -> \"%s\"\n", double(scaleBefore),
                      double(frame->GetScale()), qPrintable(zoomShownBefore), qPrintable(shown));
         // Doubling a float is exact, so != is a fair test here: from 1.0 the scale must be 2.0.
         // Any other new scale is a wrong result and not a late one, hence the failure at once.
         if (frame->GetScale() != 2 * scaleBefore)
           FailRoad("a click with the zoom tool", QStringLiteral("the scale went to %1").arg(frame->GetScale()));
         // The doubled scale in per cent: a scale of 1.0 before the click gives 200. If the status
         // bar still shows the old text the step waits, since the text may follow the scale later.
         const QString expected = QString::number(qRound(200 * scaleBefore));
         if (!shown.contains(expected))
           return false;
         return true;
       }},
      {"the brush tool's button", [] { ClickButton("the brush tool's button", "BrushToolBtn"); },
       [] { return ActiveTool(TToolName::Brush); }},
      {"space and a drag pan",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint c = viewer.rect().center();
         // The document point under the viewer's centre. Panning moves the document below a fixed
         // viewport point, so this value shows the pan without reading any pixels.
         panBefore = frame->Convert({c.x(), c.y()}, TDocumentConvertOption::ViewportToDocument);
         events = frame->Data()->Events().Count();
         // The centre is captured by value because the local is gone by the time the timer fires.
         QTimer::singleShot(0, &viewer, [&viewer, c] {
           WithKeyHeld(Qt::Key_Space, {}, [&] { DragOn(viewer, c, c + QPoint(60, 40)); });
         });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint c = viewer.rect().center();
         const TPoint now = frame->Convert({c.x(), c.y()}, TDocumentConvertOption::ViewportToDocument);
         if (!Unlocked() || now == panBefore)
           return false;
         std::fprintf(stderr, "the centre showed %d,%d, now %d,%d\n", panBefore.X, panBefore.Y, now.X, now.Y);
         if (!unpainted())
           FailRoad("space and a drag pan", QStringLiteral("the drag painted"));
         // Dragging right and down brings a part of the document from further left and up under
         // the centre, so both coordinates must fall. The direction is checked, not the distance.
         return now.X < panBefore.X && now.Y < panBefore.Y;
       }},
      {"Shift, space and a drag turn the view",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const QPoint c = viewer.rect().center();
         QTimer::singleShot(0, &viewer, [&viewer, c] {
           // Shift is given to the key and to the drag separately, since each synthetic event
           // carries its own modifiers. The pointer goes from 45 to 135 degrees round the centre,
           // below it from right to left.
           WithKeyHeld(Qt::Key_Space, Qt::ShiftModifier, [&] {
             DragOn(viewer, c + QPoint(100, 100), c + QPoint(-100, 100), Qt::ShiftModifier);
           });
         });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Any angle but 0 will do; the exact value is only printed.
         if (!Unlocked() || frame->GetAngle() == 0)
           return false;
         // The pointer went a quarter round the viewer's centre, less round the document's.
         std::fprintf(stderr, "angle %d\n", frame->GetAngle());
         if (!unpainted())
           FailRoad("Shift, space and a drag turn the view", QStringLiteral("the drag painted"));
         return true;
       }},
      {"Alt and a click pick the colour under the pointer",
       [] {
         // A marker colour the document does not show at its centre. While it is still the
         // foreground colour, no pick has happened.
         Service<IColors>()->SetForegroundColor({1, 2, 3});
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer] {
           // Alt is here only a modifier of the click; no key press is sent for it.
           QTest::mouseClick(&viewer, Qt::LeftButton, Qt::AltModifier, viewer.rect().center());
         });
       },
       [&] {
         const TColorRGB8 picked = Service<IColors>()->GetForegroundColor();
         if (picked == TColorRGB8{1, 2, 3} || !Unlocked())
           return false;
         // Nothing has been painted, so the centre must be picked as plain white. Any other colour
         // that replaced the marker is a wrong pick and fails at once.
         if (picked != TColorRGB8{255, 255, 255})
           FailRoad("Alt and a click pick the colour under the pointer", QStringLiteral("it picked ") + ColorText(picked));
         if (!unpainted())
           FailRoad("Alt and a click pick the colour under the pointer", QStringLiteral("the click painted"));
         return true;
       }},
      {"the perspective grid tool's button and its grid",
       [] {
         TDocumentFrame* frame = OnlyFrame();
         // Takes back the turn and the zoom of the earlier steps, so the grid is dragged and
         // compared in an upright view at 100 %.
         frame->SetAngle(0);
         frame->SetScale(1.0f);
         ClickButton("the perspective grid tool's button", "PerspectiveGridToolBtn");
       },
       [&] {
         if (!ActiveTool(TToolName::PerspectiveGrid) || !Unlocked())
           return false;
         // As the tool's option panel shows the grid.
         const auto grid = Service<IPerspectiveGridTool>();
         // The grid is switched on from the condition because that has to wait until the tool is
         // active. The check before it leaves a visible grid alone when the condition runs again.
         if (!grid->GetVisible())
           grid->SetVisible(true);
         return grid->GetVisible();
       }},
      {"the grid drawn",
       [] { OnlyFrame()->DocumentViewer().update(); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Taken anew each time the condition runs, so picture and point both come from the look
         // that ended the step. They are the reference for the drag and for the step back.
         gridBefore = BackBuffer(*frame);
         point1Before = frame->Data()->Grid().PerspectivePoint1();
         return Unlocked() && !gridBefore.empty();
       }},
      {"a drag of the grid's point",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The grid keeps its point in document coordinates, while the mouse events need viewport
         // ones.
         const TPoint p = frame->Convert(point1Before, TDocumentConvertOption::DocumentToViewport);
         QWidget& viewer = frame->DocumentViewer();
         std::fprintf(stderr, "point 1 at %d,%d in the view\n", p.X, p.Y);
         QTimer::singleShot(0, &viewer, [&viewer, p] { DragOn(viewer, {p.X, p.Y}, {p.X - 80, p.Y - 50}); });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || frame->Data()->Grid().PerspectivePoint1() == point1Before)
           return false;
         // Read again on each look, because the point can move before the view is redrawn. The
         // step ends when the picture differs as well.
         gridDragged = BackBuffer(*frame);
         return gridDragged != gridBefore;
       }},
      // The History palette lies behind the layers in the standard layout; its tab brings it forward.
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         // A button that is not found counts as not ready, just like a hidden or disabled one.
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return button && button->isVisible() && button->isEnabled() && Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || frame->Data()->Grid().PerspectivePoint1() != point1Before)
           return false;
         // The step back must restore the point exactly and then the view byte for byte. The point
         // is compared first, which spares reading the buffer before the undo has reached the
         // grid.
         return BackBuffer(*frame) == gridBefore;
       }},
      {"the tools' settings chosen",
       [] {
         // All four values differ from the defaults that RunNextStart knows (ZoomIn, One, false,
         // 100), so a start that restored nothing cannot pass for one that did.
         Service<IZoomTool>()->SetDirection(TZoomToolDirection::ZoomOut);
         Service<IDropperTool>()->SetMode(TDropperToolMode::Five);
         Service<IDropperTool>()->SetAllLayer(true);
         Service<IPerspectiveGridTool>()->SetSpacing(40, false);
         // Nothing to save: the program ends without asking.
         OnlyFrame()->Data()->SetModified(false);
       },
       [] { return Unlocked(); }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  // Ends the process at once, without destructors or exit handlers. EXPECT_EXIT looks at the exit
  // code and at the line just written to stderr.
  std::_Exit(code == 0 ? 0 : 3);
}

// The next start: the tools' settings are those the first start chose, or, with garbage in the
// session, their defaults.
[[noreturn]] void RunNextStart(const TRoot& root, bool garbage) {
  root.Apply();
  // Tells a walk that got as far as the comparison from one that ended without it; the exit code
  // needs both this and code 0.
  bool checked = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the tools' settings restored", {},
       [&] {
         const auto zoom = Service<IZoomTool>();
         const auto dropper = Service<IDropperTool>();
         const auto grid = Service<IPerspectiveGridTool>();
         std::fprintf(stderr, "zoom direction %d, dropper mode %d all layers %d, grid spacing %d\n",
                      int(zoom->GetDirection()), int(dropper->GetMode()), int(dropper->GetAllLayer()),
                      int(grid->GetSpacing()));
         const bool chosen = zoom->GetDirection() == TZoomToolDirection::ZoomOut &&
                             dropper->GetMode() == TDropperToolMode::Five && dropper->GetAllLayer() &&
                             grid->GetSpacing() == 40;
         const bool defaults = zoom->GetDirection() == TZoomToolDirection::ZoomIn &&
                               dropper->GetMode() == TDropperToolMode::One && !dropper->GetAllLayer() &&
                               grid->GetSpacing() == 100;
         // All four settings must match the expected set. A mix, such as three defaults and a
         // spacing of 40, fails with garbage and without.
         if (garbage ? !defaults : !chosen)
           FailRoad("the tools' settings restored", QStringLiteral("not what the session held"));
         checked = true;
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s checked %d\n", code, at, int(checked));
  std::_Exit(code == 0 && checked ? 0 : 3);
}

// Garbage in place of every value the view tools keep in the session's attributes.
void SpoilToolKeys(const TRoot& root) {
  QFile file(SessionFile(root));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(file.readAll());
  file.close();
  for (const char* key : {"Zoom.Direction", "Dropper.Mode", "Dropper.AllLayer", "PerspectiveGrid.Spacing"}) {
    // The key is escaped so that its dot matches a dot only. The value runs up to the next quote,
    // so the pattern works whatever the first start saved.
    const QRegularExpression value(QRegularExpression::escape(QString::fromLatin1(key)) + QStringLiteral("=\"[^\"]*\""));
    // The key has to be there. If it were missing, the next start would show defaults without
    // having read any garbage.
    ASSERT_TRUE(text.contains(value)) << key;
    text.replace(value, QString::fromLatin1(key) + QStringLiteral("=\"garbage\""));
  }
  // Truncated, so that no tail of the old text stays behind when the new one is shorter. The file
  // is closed when the function ends, before the next start reads it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
}

}  // namespace

// Zoom, pan, turn and pick in the real window, the perspective grid dragged and stepped back
// from the History palette; the next start finds the tools' settings again, and with garbage in
// their session keys keeps the defaults.
TEST(ViewTools, ZoomPanTurnPickAndTheGridInTheRealWindow) {
  const TSharedRoot shared("VELMIRA_E2E_VIEWTOOLS_ROOT");
  const TRoot root = shared.Root();
  // The three starts get the same root and their order is fixed: this one writes the session, the
  // second reads it, and the spoiling needs the keys this one saved.
  EXPECT_EXIT(RunViewToolsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
  EXPECT_EXIT(RunNextStart(root, false), ::testing::ExitedWithCode(0), "code 0 step Exit checked 1");
  SpoilToolKeys(root);
  EXPECT_EXIT(RunNextStart(root, true), ::testing::ExitedWithCode(0), "code 0 step Exit checked 1");
}
