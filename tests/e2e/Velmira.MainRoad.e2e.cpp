// The road a user takes through the real program, and the next start that finds it again.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.h"

namespace {

// What the first start chooses and the next one must find again.
constexpr TColorRGB8 ChosenForeground{56, 34, 12};
constexpr TColorRGB8 ChosenBackground{100, 150, 200};
// Two painting variants of the standard brushes, neither of them what its pen end starts with:
// the flat marker for the tip, the round pen for the eraser.
const QUuid ChosenPenVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E5F0A3C11}")};
const QUuid ChosenEraserVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")};

QString RoadFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/road.vmd"); }


// Runs the entry and walks the road: the colours and the pen's brushes chosen, File > New, a
// stroke with the mouse across the canvas, taken back with the button bar's Undo and brought
// again with its Redo, a stroke with the pen whose
// pressure rises, File > Save As into a VMD file, File > Close, File > Open of that file,
// File > Exit.
[[noreturn]] void RunMainRoad(const TRoot& root) {
  root.Apply();
  const QString path = RoadFile(root);

  int32_t eventsBefore = 0;
  TPaintedLayer painted;
  std::vector<TPoint> stroke, untouched;
  TPoint penLight, penHeavy;
  QElapsedTimer sinceShown;
  bool equal = false;
  struct {
    std::mutex Mutex;
    QStringList Texts;
  } openWarnings;
  const auto strokeRecorded = [&] {
    TDocumentFrame* frame = OnlyFrame();
    return frame && frame->Data()->Events().Count() == eventsBefore + 1 && Unlocked();
  };
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the colours and the brushes chosen",
       [] {
         const auto colors = Service<IColors>();
         colors->SetForegroundColor(ChosenForeground);
         colors->SetBackgroundColor(ChosenBackground);
         const auto brushes = Service<IBrushLibrary>();
         brushes->SetActiveVariant(ChosenPenVariant);
         // Turned over, the pen keeps the tip's variant and takes the eraser's, which the user
         // then chooses; turned back, it takes the tip's again.
         SendPenProximity(QPointingDevice::PointerType::Eraser, true);
         brushes->SetActiveVariant(ChosenEraserVariant);
         SendPenProximity(QPointingDevice::PointerType::Pen, true);
         SendPenProximity(QPointingDevice::PointerType::Pen, false);
       },
       [] {
         const QUuid active = Service<IBrushLibrary>()->GetActiveVariant();
         if (active != ChosenPenVariant)
           FailRoad("the colours and the brushes chosen",
                    QStringLiteral("turning the pen back gave the variant ") + active.toString());
         return true;
       }},
      FileNew(),
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame)
           FailRoad("the stroke", QStringLiteral("the new document's frame went away"));
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 2), b(viewer.width() * 3 / 4, viewer.height() / 2);
         for (int i = 1; i <= 3; ++i)
           stroke.push_back(frame->Convert({a.x() + (b.x() - a.x()) * i / 4, a.y()},
                                           TDocumentConvertOption::ViewportToDocument));
         std::fprintf(stderr, "viewer %dx%d, stroke from %d,%d to %d,%d\n", viewer.width(), viewer.height(), a.x(),
                      a.y(), b.x(), b.y());
         DragAcross(viewer, a, b, 20);
       },
       [&] {
         if (!strokeRecorded())
           return false;
         TDocumentFrame* frame = OnlyFrame();
         painted = ReadLayer(*frame);
         const int32_t w = painted.Width, h = painted.Height;
         untouched = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, 0}, {w / 2, h - 1}};
         for (TPoint at : stroke)
           if (at.X < 0 || at.Y < 0 || at.X >= w || at.Y >= h || painted.White(at))
             FailRoad("the stroke", QStringLiteral("the layer is white at %1,%2 on the stroke").arg(at.X).arg(at.Y));
         for (TPoint at : untouched)
           if (!painted.White(at))
             FailRoad("the stroke", QStringLiteral("the layer changed at %1,%2 far from the stroke").arg(at.X).arg(at.Y));
         std::fprintf(stderr, "painted, modified %d\n", int(frame->Data()->Modified()));
         return true;
       }},
      // The button bar's Undo takes the stroke back, and its Redo brings it again.
      // A click the interface refused is repeated; one more step past either end does nothing.
      {"the button bar's Undo", [] { ClickButton("the button bar's Undo", "UndoBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const TPaintedLayer undone = ReadLayer(*frame);
         for (int32_t y = 0; y < undone.Height; ++y)
           for (int32_t x = 0; x < undone.Width; ++x)
             if (!undone.White({x, y}))
               return false;
         return true;
       },
       [] {
         if (Unlocked())
           ClickButton("the button bar's Undo", "UndoBtn");
       }},
      {"the button bar's Redo", [] { ClickButton("the button bar's Redo", "RedoBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && Unlocked() && ReadLayer(*frame).Pixels == painted.Pixels;
       },
       [] {
         if (Unlocked())
           ClickButton("the button bar's Redo", "RedoBtn");
       }},
      {"the pen stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame)
           FailRoad("the pen stroke", QStringLiteral("the document's frame went away"));
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         // Across the document's lower part, clear of the mouse stroke and of the pixels
         // that must stay white.
         const int32_t w = painted.Width, h = painted.Height;
         penLight = {w / 4 + w / 10, h * 3 / 4};
         penHeavy = {w * 3 / 4 - w / 10, h * 3 / 4};
         const TPoint from = frame->Convert({w / 4, h * 3 / 4}, TDocumentConvertOption::DocumentToViewport);
         const TPoint to = frame->Convert({w * 3 / 4, h * 3 / 4}, TDocumentConvertOption::DocumentToViewport);
         const QPoint a(from.X, from.Y), b(to.X, to.Y);
         QTimer::singleShot(0, &viewer, [&viewer, a, b] {
           static const QPointingDevice pen(QStringLiteral("road pen"), 7001, QInputDevice::DeviceType::Stylus,
                                            QPointingDevice::PointerType::Pen,
                                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
                                            1, 2);
           const auto send = [&viewer](QEvent::Type type, QPoint at, double pressure, Qt::MouseButton button,
                                       Qt::MouseButtons buttons) {
             QTabletEvent event(type, &pen, QPointF(at), QPointF(viewer.mapToGlobal(at)), pressure, 0, 0, 0, 0, 0,
                                Qt::NoModifier, button, buttons);
             QCoreApplication::sendEvent(&viewer, &event);
             if (event.isAccepted())
               return;
             // As the platform does: a pen event the canvas leaves comes again as the pen's mouse event.
             const QEvent::Type mouse = type == QEvent::TabletPress     ? QEvent::MouseButtonPress
                                        : type == QEvent::TabletRelease ? QEvent::MouseButtonRelease
                                                                        : QEvent::MouseMove;
             QMouseEvent synthesized(mouse, QPointF(at), QPointF(viewer.mapToGlobal(at)), button, buttons,
                                     Qt::NoModifier, &pen);
             QCoreApplication::sendEvent(&viewer, &synthesized);
           };
           // The pressure rises from 0.1 to 0.9 along the stroke.
           send(QEvent::TabletPress, a, 0.1, Qt::LeftButton, Qt::LeftButton);
           for (int i = 1; i <= 40; ++i)
             send(QEvent::TabletMove, a + (b - a) * i / 40, 0.1 + 0.8 * i / 40, Qt::NoButton, Qt::LeftButton);
           send(QEvent::TabletRelease, b, 0.9, Qt::LeftButton, Qt::NoButton);
         });
       },
       [&] {
         if (!strokeRecorded())
           return false;
         painted = ReadLayer(*OnlyFrame());
         const int32_t reach = painted.Height / 8;
         const int64_t light = painted.Ink(penLight.X, penLight.Y - reach, penLight.Y + reach);
         const int64_t heavy = painted.Ink(penHeavy.X, penHeavy.Y - reach, penHeavy.Y + reach);
         std::fprintf(stderr, "pen ink light %lld heavy %lld\n", static_cast<long long>(light),
                      static_cast<long long>(heavy));
         if (light <= 0 || heavy <= light)
           FailRoad("the pen stroke", QStringLiteral("the paint does not grow with the pressure: %1 then %2")
                                          .arg(light)
                                          .arg(heavy));
         return true;
       }},
      {"the canvas on screen",
       [&] {
         OnlyFrame()->DocumentViewer().update();
         sinceShown.start();
       },
       [&] {
         // The paint has had time to reach the server; what the server shows is the view's
         // back buffer, pixel for pixel.
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || sinceShown.elapsed() < 1000 || !Unlocked())
           return false;
         auto& viewer = static_cast<TZTKImageBox&>(frame->DocumentViewer());
         QWidget* main = MainWindow();
         const QPoint at = viewer.mapTo(main, QPoint(0, 0));
         const QImage shot = QGuiApplication::primaryScreen()
                                 ->grabWindow(main->winId(), at.x(), at.y(), viewer.width(), viewer.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
         viewer.LockBuffer();
         const TZTKBackBuffer& buffer = *viewer.Buffer();
         const int32_t w = std::min<int32_t>(buffer.Width(), shot.width());
         const int32_t h = std::min<int32_t>(buffer.Height(), shot.height());
         int64_t differing = 0;
         for (int32_t y = 0; y < h; ++y)
           for (int32_t x = 0; x < w; ++x) {
             const uint8_t* pixel = buffer.GetPixelPtr(x, y);
             if ((shot.pixel(x, y) & 0xFFFFFF) != (uint32_t(pixel[2]) << 16 | uint32_t(pixel[1]) << 8 | pixel[0]))
               ++differing;
           }
         viewer.UnlockBuffer();
         std::fprintf(stderr, "screen %dx%d, back buffer %dx%d, %lld differing\n", shot.width(), shot.height(),
                      buffer.Width(), buffer.Height(), static_cast<long long>(differing));
         if (w < viewer.width() / 2 || h < viewer.height() / 2 || differing > 0)
           FailRoad("the canvas on screen", QStringLiteral("%1 of %2 x %3 pixels differ from the back buffer")
                                                .arg(differing)
                                                .arg(w)
                                                .arg(h));
         return true;
       }},
      // The wheel zooms in and out again; the document's tab follows each change of scale.
      {"the wheel zooms and the tab follows", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         QWidget* viewer = &frame->DocumentViewer();
         const QPointF at(viewer->width() / 2.0, viewer->height() / 2.0);
         // The wheel steps through the zoom tool's scales; from one of them a step in and one
         // out come back to it.
         frame->SetScale(1.0f);
         const float before = frame->GetScale();
         for (const int delta : {-120, 120}) {
           QWheelEvent wheel(at, viewer->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
           QCoreApplication::sendEvent(viewer, &wheel);
           QCoreApplication::processEvents();
           const QString shown = TabTextOf(*frame);
           std::fprintf(stderr, "scale %g, tab \"%s\"\n", double(frame->GetScale()), qPrintable(shown));
           if (shown != frame->Title())
             FailRoad("the wheel zooms and the tab follows",
                      QStringLiteral("the tab says \"%1\" at the title \"%2\"").arg(shown, frame->Title()));
           if (delta < 0 && frame->GetScale() == before)
             FailRoad("the wheel zooms and the tab follows", QStringLiteral("the wheel left the scale as it was"));
         }
         if (frame->GetScale() != before)
           FailRoad("the wheel zooms and the tab follows", QStringLiteral("the scale did not come back"));
         return true;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      {"File > Open",
       [&] {
         // From here on every warning the program logs is kept: opening a file it saved itself
         // must give none.
         if (const std::shared_ptr<TLog<void>> log = TLog<void>::Installed())
           log->SetOnNewMsg([&openWarnings](const TLogMsg& message) {
             if (message.Severity == TZTKLoggerSeverity::Warning) {
               const std::lock_guard lock(openWarnings.Mutex);
               openWarnings.Texts << message.Msg;
             }
           });
         Click("MenuOpenDocument");
       },
       [&] { return AnswerFileDialog(path); },
       [] {
         if (Unlocked())
           Click("MenuOpenDocument");
       }},
      {"the opening", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const TPaintedLayer reopened = ReadLayer(*frame);
         if (reopened.Width != painted.Width || reopened.Height != painted.Height || reopened.Bpp != painted.Bpp)
           FailRoad("the opening", QStringLiteral("the reopened layer is %1 x %2 x %3")
                                       .arg(reopened.Width)
                                       .arg(reopened.Height)
                                       .arg(reopened.Bpp));
         for (TPoint at : stroke)
           if (reopened.White(at))
             FailRoad("the opening", QStringLiteral("the reopened layer is white at %1,%2").arg(at.X).arg(at.Y));
         for (TPoint at : untouched)
           if (!reopened.White(at))
             FailRoad("the opening", QStringLiteral("the reopened layer changed at %1,%2").arg(at.X).arg(at.Y));
         equal = reopened.Pixels == painted.Pixels;
         std::fprintf(stderr, "reopened %s, equal %d\n", qPrintable(frame->Data()->FileName()), int(equal));
         {
           const std::lock_guard lock(openWarnings.Mutex);
           if (!openWarnings.Texts.isEmpty())
             FailRoad("the opening", QStringLiteral("the log holds warnings: ") + openWarnings.Texts.join(QStringLiteral("; ")));
         }
         if (const std::shared_ptr<TLog<void>> log = TLog<void>::Installed())
           log->SetOnNewMsg({});
         // The pen is turned over at once, as a user may while the opening ends: the window may
         // still be blocked by the open command, which tells the menus before the window.
         const auto* form = qobject_cast<const TMainForm*>(MainWindow());
         std::fprintf(stderr, "the pen turned over while the window is blocked: %d\n",
                      int(form && form->BlockOverlayShown()));
         SendPenProximity(QPointingDevice::PointerType::Eraser, true);
         return true;
       }},
      // The program is quit with the pen turned over; the tip takes its variant back as the
      // window closes, so that the next start's tip paints with it. The one turn takes effect,
      // also when the window was still blocked when it came.
      {"the pen turned over", {},
       [] { return Unlocked() && Service<IBrushLibrary>()->GetActiveVariant() == ChosenEraserVariant; }},
      FileExit(),
  };

  const TTimerWarnings timerWarnings;
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s equal %d timer warnings %d\n", code, at, int(equal), TTimerWarnings::Counted());
  std::_Exit(code == 0 && equal && TTimerWarnings::Counted() == 0 ? 0 : 3);
}

// Runs the entry again on the road's root: the colours, the brush history and the variants of
// the pen's tip and eraser are those of the first start, and File > Open Recent opens the road's file.
[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  const QString path = RoadFile(root);
  bool restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the colours and the brushes restored", {},
       [&] {
         const auto colors = Service<IColors>();
         const auto history = Service<IBrushHistory>();
         const QString found =
             QStringLiteral("colours %1 / %2, brush history %3 first %4")
                 .arg(ColorText(colors->GetForegroundColor()), ColorText(colors->GetBackgroundColor()))
                 .arg(history->ItemCount())
                 .arg(history->ItemCount() > 0 ? history->GetItem(0).toString() : QString());
         std::fprintf(stderr, "%s\n", qPrintable(found));
         if (colors->GetForegroundColor() != ChosenForeground || colors->GetBackgroundColor() != ChosenBackground ||
             history->ItemCount() < 1 || history->GetItem(0) != ChosenPenVariant)
           FailRoad("the colours and the brushes restored", found);
         // The tip paints with the variant last used with it; turned over, the pen takes the
         // variant last used with the eraser, and turned back, the tip's again.
         const auto brushes = Service<IBrushLibrary>();
         SendPenProximity(QPointingDevice::PointerType::Pen, true);
         const QUuid tip = brushes->GetActiveVariant();
         SendPenProximity(QPointingDevice::PointerType::Eraser, true);
         const QUuid eraser = brushes->GetActiveVariant();
         SendPenProximity(QPointingDevice::PointerType::Pen, true);
         SendPenProximity(QPointingDevice::PointerType::Pen, false);
         const QUuid tipAgain = brushes->GetActiveVariant();
         if (tip != ChosenPenVariant || eraser != ChosenEraserVariant || tipAgain != ChosenPenVariant)
           FailRoad("the colours and the brushes restored",
                    QStringLiteral("the tip took the variant %1, the eraser %2, the tip again %3")
                        .arg(tip.toString(), eraser.toString(), tipAgain.toString()));
         // The next start is warm: the variants come from the brush cache the first one wrote,
         // with the very settings and captured tip their files hold.
         const auto* library = dynamic_cast<const TBrushLibrary*>(brushes.get());
         const std::shared_ptr<IBrushVariant> pen = brushes->GetVariant(ChosenPenVariant);
         const auto* access = dynamic_cast<const IBrushVariantAccess*>(pen.get());
         if (!library || library->CacheValidCount() == 0 || !access)
           FailRoad("the colours and the brushes restored", QStringLiteral("the variants were not taken from the brush cache"));
         const std::unique_ptr<TStream> file = Service<IStandardResources>()->Load(access->GetFileName());
         TBrushVariantXMLReader reader(*file);
         if (!reader.ReadFile() || reader.Settings().ToBytes() != pen->GetSettings().ToBytes() ||
             reader.Presets().CapturedId != pen->GetPresets().CapturedId)
           FailRoad("the colours and the brushes restored",
                    QStringLiteral("the cached pen variant differs from its file ") + access->GetFileName());
         restored = true;
         return true;
       }},
      {"File > Open Recent",
       [&] {
         QAction* item = MenuItem("MenuMRU1");
         if (!item || item->text() != QStringLiteral("1: ") + path)
           FailRoad("File > Open Recent", QStringLiteral("the first recent item is \"%1\"").arg(item ? item->text() : QString()));
         Click("MenuMRU1");
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         std::fprintf(stderr, "opened %s\n", qPrintable(frame->Data()->FileName()));
         if (QFileInfo(frame->Data()->FileName()) != QFileInfo(path))
           FailRoad("File > Open Recent", QStringLiteral("it opened ") + frame->Data()->FileName());
         return true;
       },
       [] {
         if (DocumentFrames().empty() && Unlocked())
           Click("MenuMRU1");
       }},
      FileExit(),
  };
  const TTimerWarnings timerWarnings;
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s restored %d timer warnings %d\n", code, at, int(restored),
               TTimerWarnings::Counted());
  std::_Exit(code == 0 && restored && TTimerWarnings::Counted() == 0 ? 0 : 3);
}


} // namespace


// The road a user takes: colours and brushes chosen, File > New, a stroke with the mouse, undone
// and redone from the button bar, and one with the pen, Save As into a VMD file, Close, Open the
// file again and Exit; the reopened layer equals the painted one byte for byte. The next start
// brings the choices back and opens the file from File > Open Recent.
TEST(Entry, ANewDocumentPaintedSavedAndReopenedKeepsItsPixels) {
  const TSharedRoot shared("VELMIRA_E2E_ROAD_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunMainRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit equal 1 timer warnings 0");
  // The next start restores what the first chose and offers the file among the recent ones.
  EXPECT_EXIT(RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1 timer warnings 0");
}
