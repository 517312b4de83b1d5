#pragma once
// What every end-to-end case needs: a temporary XDG root of its own, the program as a child
// process, and, inside the entry's event loop, the main window's menus, palettes, dialogs and
// documents read and driven as a user drives them, step by step.

#include "tests/Velmira.TestPaths.h"
#include "app/Velmira.Main.h"
#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Preferences.h"
#include "core/Core.Logging.h"
#include "core/Core.Translation.Hash.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "files/events/Core.Events.Factory.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "view/ZTK.ImageBox.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/support/LanguageFiles.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/OVT.FMX.DocumentAreaGroup.h"
#include "ui/mainwindow/DocumentFrameUnit.h"
#include "ui/mainwindow/MainformUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDialog>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>



// Set in a copy of the driver that runs one case's program itself.
inline constexpr char ChildVariable[] = "VELMIRA_E2E_CHILD";

// The top-level widgets, each behind a guard: closing the main window runs the shut-down,
// which deletes other windows at once, so a plain list would go on to freed ones.
inline std::vector<QPointer<QWidget>> GuardedTopLevelWidgets() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return {windows.begin(), windows.end()};
}

// The XDG folders, TMPDIR and the runtime folder of one case, below one temporary root.
class TRoot {
public:
  // In a folder of its own, or in the given one.
  explicit TRoot(const QString& path = {}) : FPath(path.isEmpty() ? FDir.path() : path) {
    for (const char* name : {"data", "cache", "state", "tmp", "run"})
      QDir().mkpath(In(name));
    QFile::setPermissions(In("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QString In(const char* below) const { return QDir(FPath).filePath(QString::fromLatin1(below)); }
  QString UserData() const { return In("data") + QStringLiteral("/Velmira/") + GetShortVersion(); }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), FPath);
    env.insert(QStringLiteral("XDG_DATA_HOME"), In("data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), In("cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), In("state"));
    env.insert(QStringLiteral("TMPDIR"), In("tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), In("run"));
    return env;
  }
  void Apply() const {
    const QProcessEnvironment env = Environment();
    for (const QString& name : env.keys())
      qputenv(name.toLocal8Bit().constData(), env.value(name).toLocal8Bit());
  }

  // Turns the Logging preference on, so that the program logs what it receives.
  void EnableLogging() const {
    QDir().mkpath(UserData());
    TPreferences preferences;
    preferences.SetValue(TPreferencesEntry::Logging, true);
    ASSERT_TRUE(preferences.SaveTo(UserData() + QStringLiteral("/Preferences.xml")));
  }

  bool SocketExists() const {
    return !QDir(In("run")).entryList({QStringLiteral("velmira-*.socket")}, QDir::System).isEmpty();
  }

private:
  QTemporaryDir FDir;
  QString FPath;
};

// One root for all the death test children of a case: the driver makes the folder and names it
// in the environment; each child runs the case's body again and finds it there.
class TSharedRoot {
public:
  explicit TSharedRoot(const char* variable) : FVariable(variable) {
    if (!qEnvironmentVariableIsSet(variable)) {
      FFolder.emplace();
      qputenv(variable, FFolder->path().toLocal8Bit());
    }
  }
  ~TSharedRoot() {
    if (FFolder)
      qunsetenv(FVariable);
  }
  TSharedRoot(const TSharedRoot&) = delete;
  TSharedRoot& operator=(const TSharedRoot&) = delete;

  TRoot Root() const { return TRoot(qEnvironmentVariable(FVariable)); }

private:
  const char* FVariable;
  std::optional<QTemporaryDir> FFolder;
};

template <class TDone>
inline bool WaitFor(TDone done, int limitMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > limitMs)
      return false;
    QThread::msleep(20);
  }
  return true;
}

class TProgram {
public:
  TProgram(const TRoot& root, QStringList arguments = {}) {
    FProcess.setProcessEnvironment(root.Environment());
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.start(QStringLiteral(VELMIRA_PROGRAM), arguments);
    FProcess.waitForStarted();
  }
  ~TProgram() {
    if (FProcess.state() != QProcess::NotRunning) {
      FProcess.kill();
      FProcess.waitForFinished();
    }
  }
  QString Output() {
    FProcess.waitForReadyRead(50);
    FOutput += QString::fromLocal8Bit(FProcess.readAll());
    return FOutput;
  }
  QProcess& Process() { return FProcess; }

private:
  QProcess FProcess;
  QString FOutput;
};

inline QStringList ReceivedArguments(const QString& output) {
  QStringList received;
  const QString mark = QStringLiteral("{TCommandLineProcessor} Command line argument: ");
  for (const QString& line : output.split(u'\n'))
    if (const qsizetype at = line.indexOf(mark); at >= 0)
      received.append(line.mid(at + mark.size()));
  return received;
}

// Counts Qt's warnings about timers used where no event machinery runs (as after the
// application has torn it down), from its making to its end; the messages still reach the
// handler before it.
class TTimerWarnings {
public:
  TTimerWarnings() { FPrevious = qInstallMessageHandler(&Count); }
  ~TTimerWarnings() { qInstallMessageHandler(FPrevious); }
  TTimerWarnings(const TTimerWarnings&) = delete;
  TTimerWarnings& operator=(const TTimerWarnings&) = delete;
  static int Counted() { return FCount.load(); }

private:
  static void Count(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("QBasicTimer can only be used with threads started with QThread")))
      ++FCount;
    if (FPrevious)
      FPrevious(type, context, text);
  }
  static inline std::atomic<int> FCount{0};
  static inline QtMessageHandler FPrevious = nullptr;
};



// The main road: what the program shows and what the case reads from it, on the main thread.

inline QWidget* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == u"MainForm")
      return window;
  return nullptr;
}

// The document frames that hold a document.
inline std::vector<TDocumentFrame*> DocumentFrames() {
  std::vector<TDocumentFrame*> frames;
  if (QWidget* main = MainWindow())
    for (TDocumentFrame* frame : main->findChildren<TDocumentFrame*>())
      if (frame->Data())
        frames.push_back(frame);
  return frames;
}

// The text of the document area's tab that shows the frame.
inline QString TabTextOf(TDocumentFrame& frame) {
  for (QWidget* above = frame.parentWidget(); above; above = above->parentWidget())
    if (auto* group = dynamic_cast<TOVTDocumentAreaGroup*>(above)) {
      const QTabBar* tabs = group->TabControl().tabBar();
      return tabs->tabText(tabs->currentIndex());
    }
  return QString();
}

// The only document frame, or null.
inline TDocumentFrame* OnlyFrame() {
  const std::vector<TDocumentFrame*> frames = DocumentFrames();
  return frames.size() == 1 ? frames.front() : nullptr;
}

inline QAction* MenuItem(const char* name) {
  QWidget* main = MainWindow();
  return main ? main->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// Opening a menu refreshes the state of every menu item, as it does for the user.
inline void OpenMenusOf(QAction* item) {
  for (QObject* owner : item->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner))
      emit menu->aboutToShow();
}

inline QWidget* ModalWindow();

// True when no command, stroke, dialog or file action holds the interface: New is enabled
// only then.
inline bool Unlocked() {
  QWidget* main = MainWindow();
  QAction* item = MenuItem("MenuNewDocument");
  // A closed main window has released its menus' services.
  if (!item || !main->isVisible() || ModalWindow())
    return false;
  OpenMenusOf(item);
  return item->isEnabled();
}

// Clicks a menu item as the user does: the menu opens first. The click runs from the event
// loop, so that a dialog it opens runs its own loop outside the case's timer.
inline void Click(const char* name) {
  QAction* item = MenuItem(name);
  if (!item) {
    std::fprintf(stderr, "no menu item %s\n", name);
    return;
  }
  OpenMenusOf(item);
  std::fprintf(stderr, "click %s (enabled %d)\n", name, int(item->isEnabled()));
  QTimer::singleShot(0, item, &QAction::trigger);
}

// The modal window on top, also one that is shown but not active (no window manager).
inline QWidget* ModalWindow() {
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isModal())
      return window;
  return nullptr;
}

inline bool IsMessage(const QWidget* window) {
  return window->inherits("TMessageForm") || qobject_cast<const QMessageBox*>(window);
}

inline QString Describe(const QWidget* window) {
  QStringList texts;
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (!label->text().isEmpty())
      texts.append(label->text());
  const QRect frame = window->frameGeometry();
  return QStringLiteral("%1 \"%2\" title \"%3\" texts [%4] at %5,%6 %7x%8 state %9")
      .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName(), window->windowTitle(),
           texts.join(QStringLiteral(" | ")))
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(int(window->windowState()));
}

inline QString DescribeWindows() {
  QStringList shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible())
      shown.append(Describe(window) + (window->windowHandle() && window->windowHandle()->isExposed()
                                           ? QStringLiteral(" exposed")
                                           : QStringLiteral(" not exposed")));
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible())
      shown.append(QStringLiteral("window %1 \"%2\" at %3,%4 %5x%6%7")
                       .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName())
                       .arg(window->x())
                       .arg(window->y())
                       .arg(window->width())
                       .arg(window->height())
                       .arg(window->isExposed() ? QStringLiteral(" exposed") : QStringLiteral(" not exposed")));
  return shown.join(QStringLiteral("; "));
}

// Answers a shown file dialog with the path; false while none is shown or while it refuses the
// answer. The dialog leaves its name field alone in selectFile while the field has the focus, and
// then takes the selection from a directory listing that may still be loading, so the path goes
// into the field itself and the answer is repeated on the next tick until the dialog closes.
inline bool AnswerFileDialog(const QString& path) {
  auto* dialog = qobject_cast<QFileDialog*>(ModalWindow());
  if (!dialog || !dialog->isVisible())
    return false;
  std::fprintf(stderr, "file dialog \"%s\" answered with %s\n", qPrintable(dialog->windowTitle()), qPrintable(path));
  dialog->selectFile(path);
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    name->setText(path);
  static_cast<QDialog*>(dialog)->accept();
  return !dialog->isVisible();
}

inline std::vector<uint8_t> ActivePixels(const TDocumentFrame& frame) {
  const TZTKBitmap& bitmap = frame.Data()->Layer().Active()->Pixel();
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

// The active layer's pixels with where the stroke went.
struct TPaintedLayer {
  int32_t Width = 0;
  int32_t Height = 0;
  int Bpp = 0;
  std::vector<uint8_t> Pixels;

  bool White(TPoint at) const {
    const std::size_t offset = (std::size_t(at.Y) * Width + at.X) * Bpp;
    for (int channel = 0; channel < std::min(Bpp, 3); ++channel)
      if (Pixels[offset + channel] != 255)
        return false;
    return true;
  }

  // How much paint a column holds between two rows: the sum of how far below white it is.
  int64_t Ink(int32_t x, int32_t top, int32_t bottom) const {
    int64_t ink = 0;
    for (int32_t y = std::max(top, 0); y <= std::min(bottom, Height - 1); ++y)
      ink += 255 - Pixels[(std::size_t(y) * Width + x) * Bpp];
    return ink;
  }
};

inline TPaintedLayer ReadLayer(const TDocumentFrame& frame) {
  const TZTKBitmap& bitmap = frame.Data()->Layer().Active()->Pixel();
  return {bitmap.Width(), bitmap.Height(), bitmap.Bpp(), ActivePixels(frame)};
}

// A step of the road: Start runs once when it begins, Retry every RetryMs while it waits (a
// menu command refuses while an earlier action still holds the interface), Done is asked on
// every tick and ends it. A step that does not end within LimitMs fails the case with its name.
struct TRoadStep {
  const char* Name;
  std::function<void()> Start;
  std::function<bool()> Done;
  std::function<void()> Retry = {};
  int RetryMs = 3000;
  int LimitMs = 30000;
  // A step that answers a message the program shows; in any other a message fails the road.
  bool AnswersMessages = false;
};

// The name of the step under way, for the watchdog: it ends the case if the main thread stops
// serving the case's timer altogether.
inline std::atomic<const char*> RoadStepName{"the start-up"};

[[noreturn]] inline void FailRoad(const char* step, const QString& why) {
  std::fprintf(stderr, "FAILED at step \"%s\": %s\nwindows: %s\n", step, qPrintable(why), qPrintable(DescribeWindows()));
  std::fflush(stderr);
  std::_Exit(5);
}

// A button of the main window's palettes, found by its name.
inline QAbstractButton* PaletteButton(const char* name) {
  QWidget* main = MainWindow();
  return main ? main->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}

// Clicks a palette button with the mouse, from the event loop; a missing or disabled button
// fails the road, since its click would do nothing.
inline void ClickButton(const char* step, const char* name) {
  QAbstractButton* button = PaletteButton(name);
  if (!button || !button->isEnabled() || !button->isVisible())
    FailRoad(step, QStringLiteral("the button %1 cannot be clicked").arg(QString::fromLatin1(name)));
  std::fprintf(stderr, "click %s\n", name);
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

inline bool MainWindowReady() {
  QWidget* main = MainWindow();
  return main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed() && Unlocked();
}

// The last step of a road: the window stays until its show task has run.
inline TRoadStep FileExit() {
  return {"File > Exit", [] { Click("MenuExit"); }, [] { return false; },
          [] {
            if (Unlocked())
              Click("MenuExit");
          },
          2000, 60000};
}

// The new-document dialog, when modal is it, filled in as the roads' documents are made (1920 x
// 1080 pixels at 72 pixels per inch, 8 bits per channel, white) and confirmed with its OK button.
inline bool TakeNewDocumentDialog(QWidget* modal) {
  if (!modal || modal->objectName() != QLatin1String("NewDocumentForm"))
    return false;
  const auto combo = [modal](const char* name, int index) {
    if (auto* box = modal->findChild<QComboBox*>(QLatin1String(name)))
      box->setCurrentIndex(index);
  };
  const auto number = [modal](const char* name, double value) {
    if (auto* edit = modal->findChild<QDoubleSpinBox*>(QLatin1String(name)))
      edit->setValue(value);
  };
  combo("WidthUnitComboBox", 0);
  number("ResolutionEdit", 72);
  number("WidthEdit", 1920);
  number("HeightEdit", 1080);
  combo("ModeComboBox", 0);
  combo("ContentComboBox", 0);
  std::fprintf(stderr, "new-document dialog %s confirmed\n", qPrintable(Describe(modal)));
  if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OkBtn")))
    ok->click();
  return true;
}

// File > New, with the new-document dialog taken as it opens; ends when the new document's
// canvas is on screen.
inline TRoadStep FileNew() {
  return {"File > New", [] { Click("MenuNewDocument"); },
          [] {
            TakeNewDocumentDialog(ModalWindow());
            TDocumentFrame* frame = OnlyFrame();
            return frame && frame->isVisible() && frame->DocumentViewer().width() > 0 &&
                   frame->DocumentViewer().window()->windowHandle()->isExposed() && Unlocked();
          },
          [] {
            if (DocumentFrames().empty() && Unlocked())
              Click("MenuNewDocument");
          }};
}

// File > Save As, its file dialog answered with path.
inline TRoadStep FileSaveAs(const QString& path) {
  return {"File > Save As", [] { Click("MenuSaveDocumentAs"); }, [path] { return AnswerFileDialog(path); },
          [] {
            if (Unlocked())
              Click("MenuSaveDocumentAs");
          }};
}

// File > Open, its file dialog answered with path.
inline TRoadStep FileOpen(const QString& path) {
  return {"File > Open", [] { Click("MenuOpenDocument"); }, [path] { return AnswerFileDialog(path); },
          [] {
            if (Unlocked())
              Click("MenuOpenDocument");
          }};
}

// Ends when the only document has been saved to path.
inline TRoadStep FileSaved(const QString& path) {
  return {"the save", {}, [path] {
            TDocumentFrame* frame = OnlyFrame();
            return frame && QFileInfo::exists(path) && !frame->Data()->Modified() && Unlocked();
          }};
}

// File > Close; ends when no document is left.
inline TRoadStep FileClose() {
  return {"File > Close", [] { Click("MenuCloseDocument"); }, [] { return DocumentFrames().empty() && Unlocked(); },
          [] {
            if (!DocumentFrames().empty() && Unlocked())
              Click("MenuCloseDocument");
          }};
}

// A drag with the left mouse button from a to b in steps moves, from the event loop.
inline void DragAcross(QWidget& viewer, QPoint a, QPoint b, int steps) {
  QTimer::singleShot(0, &viewer, [&viewer, a, b, steps] {
    QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
    for (int i = 1; i <= steps; ++i)
      QTest::mouseMove(&viewer, a + (b - a) * i / steps);
    QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b);
  });
}

// A press of the left button at a and moves to b in steps with the button held, from the event
// loop; the release is the caller's, so that it can look at the screen mid-drag.
inline void PostPressAndMoves(QWidget& viewer, QPoint a, QPoint b, int steps) {
  QTimer::singleShot(0, &viewer, [&viewer, a, b, steps] {
    QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
    for (int i = 1; i <= steps; ++i) {
      const QPoint p = a + (b - a) * i / steps;
      QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
      QCoreApplication::sendEvent(&viewer, &move);
    }
  });
}

inline void PostRelease(QWidget& viewer, QPoint at) {
  QTimer::singleShot(0, &viewer, [&viewer, at] { QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at); });
}

// A key clicked on the main window's native window, which hands keys to the active tool, from
// the event loop.
inline void PostKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTimer::singleShot(0, MainWindow(), [key, modifiers] { QTest::keyClick(MainWindow()->windowHandle(), key, modifiers); });
}

// The back buffer's pixel (x, y) as B, G, R; white outside it.
inline std::array<uint8_t, 3> BackBufferPixel(TDocumentFrame& frame, int32_t x, int32_t y) {
  auto& viewer = static_cast<TZTKImageBox&>(frame.DocumentViewer());
  viewer.LockBuffer();
  const TZTKBackBuffer& buffer = *viewer.Buffer();
  std::array<uint8_t, 3> pixel{255, 255, 255};
  if (x >= 0 && y >= 0 && x < buffer.Width() && y < buffer.Height()) {
    const uint8_t* p = buffer.GetPixelPtr(x, y);
    pixel = {p[0], p[1], p[2]};
  }
  viewer.UnlockBuffer();
  return pixel;
}

inline bool Dark(const std::array<uint8_t, 3>& pixel) { return pixel[0] < 100 && pixel[1] < 100 && pixel[2] < 100; }

// Whether a dark pixel lies within two rows of y at x, in the back buffer.
inline bool DarkInBuffer(TDocumentFrame& frame, int32_t x, int32_t y) {
  for (int32_t dy = -2; dy <= 2; ++dy)
    if (Dark(BackBufferPixel(frame, x, y + dy)))
      return true;
  return false;
}

// The same on the screen, from the viewer's window: a dark pixel within reach of (x, y).
inline bool DarkOnScreen(QWidget& viewer, int32_t x, int32_t y, int32_t reach = 2) {
  const QImage shot =
      viewer.screen()->grabWindow(viewer.winId(), x - reach, y - reach, 2 * reach + 1, 2 * reach + 1).toImage();
  for (int32_t sy = 0; sy < shot.height(); ++sy)
    for (int32_t sx = 0; sx < shot.width(); ++sx) {
      const QColor c = shot.pixelColor(sx, sy);
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
        return true;
    }
  return false;
}

// The frame's recorded items of the tool event.
inline int32_t ItemsOf(const TDocumentFrame& frame, TToolEventsID id) {
  int32_t count = 0;
  for (const auto& item : frame.Data()->Events().AllItems())
    count += GetEventsItemKey(*item) == ToolEventsKey(id) ? 1 : 0;
  return count;
}

// The History palette's entries with the caption.
inline size_t HistoryEntries(const QString& caption) {
  auto* view = MainWindow()->findChild<TOVTHistoryView*>();
  return view ? size_t(view->findItems(caption, Qt::MatchExactly).size()) : 0;
}

// Answers the message on top whose texts hold `text` with the button of `result` (a modal
// result); false while no such message is shown.
inline bool AnswerMessage(const QString& text, int result) {
  QWidget* modal = ModalWindow();
  if (!modal || !IsMessage(modal) || !Describe(modal).contains(text))
    return false;
  std::fprintf(stderr, "message answered with %d: %s\n", result, qPrintable(Describe(modal)));
  static_cast<QDialog*>(modal)->done(result);
  return true;
}

template <class TService>
std::shared_ptr<TService> Service() {
  return TApplicationHelper::Container().Resolve<TService>();
}

// The active brush variant paints with the engine's default settings: a hard, opaque round brush
// whatever the pointer's pressure (the standard pens follow a pressure a mouse drag lacks).
inline void UseTheDefaultBrushSettings() {
  const auto brushes = Service<IBrushLibrary>();
  if (const std::shared_ptr<IBrushVariant> variant = brushes->GetVariant(brushes->GetActiveVariant()))
    variant->SetSettings(TPaintCoreBrushSettings::Default());
}

inline QString ColorText(TColorRGB8 color) {
  return QStringLiteral("%1,%2,%3").arg(int(color.R)).arg(int(color.G)).arg(int(color.B));
}

// The pen's end comes into range, or the pen leaves it, as the platform reports it.
inline void SendPenProximity(QPointingDevice::PointerType end, bool entering) {
  static const QPointingDevice pen(QStringLiteral("road pen tip"), 7101, QInputDevice::DeviceType::Stylus,
                                   QPointingDevice::PointerType::Pen,
                                   QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  static const QPointingDevice eraser(QStringLiteral("road pen eraser"), 7102, QInputDevice::DeviceType::Stylus,
                                      QPointingDevice::PointerType::Eraser,
                                      QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  QTabletEvent event(entering ? QEvent::TabletEnterProximity : QEvent::TabletLeaveProximity,
                     end == QPointingDevice::PointerType::Eraser ? &eraser : &pen, QPointF(), QPointF(), 0, 0, 0, 0,
                     0, 0, Qt::NoModifier, Qt::NoButton, Qt::NoButton);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

// Milliseconds of the road's clock at which the main thread last served the road's timer.
inline std::atomic<int64_t> RoadTickMs{0};

inline int64_t RoadClockMs() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Ends the case once the main thread has not served the road's timer for StallMs. Each thread's
// stack goes to the log first (through gdb, where the machine has it), so that a hang shows what
// the main thread waits for.
inline void WatchMainThread() {
  constexpr int64_t StallMs = 90000;
  RoadTickMs = RoadClockMs();
  std::thread([] {
    while (RoadClockMs() - RoadTickMs.load() < StallMs)
      std::this_thread::sleep_for(std::chrono::seconds(1));
    std::fprintf(stderr, "FAILED: the main thread stopped at step \"%s\"\n", RoadStepName.load());
    std::fflush(stderr);
    const std::string dump = "command -v gdb >/dev/null && gdb -p " + std::to_string(getpid()) +
                             " -batch -nx -ex 'thread apply all bt' 1>&2";
    [[maybe_unused]] const int ignored = std::system(dump.c_str());
    std::fflush(stderr);
    std::_Exit(6);
  }).detach();
}

// Runs the entry and walks the steps from a timer in its event loop. Answers the entry's exit
// code and the step the walk ended at ("Exit" when it reached the last, which the program's
// end finishes).
inline std::pair<int, const char*> WalkRoad(const std::vector<TRoadStep>& steps) {
  WatchMainThread();
  std::size_t current = 0;
  bool started = false;
  QElapsedTimer inStep, sinceRetry, sinceActivation;
  sinceActivation.start();
  TEntryOptions options;
  options.ApplicationCreated = [&] {
    // The program's own dialogs only: no platform's file dialog that the case could not answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* watch = new QTimer(QCoreApplication::instance());
    // Every tick only looks and answers; whatever may open a dialog or run a loop is started
    // from the event loop, so that this timer keeps ticking inside such a loop.
    QObject::connect(watch, &QTimer::timeout, [&] {
      RoadTickMs = RoadClockMs();
      if (current >= steps.size())
        return;
      const TRoadStep& step = steps[current];
      if (!started) {
        started = true;
        RoadStepName = step.Name;
        std::fprintf(stderr, "step: %s\n", step.Name);
        inStep.start();
        sinceRetry.start();
        if (step.Start)
          step.Start();
        return;
      }
      QWidget* modal = ModalWindow();
      if (modal && IsMessage(modal) && !step.AnswersMessages)
        FailRoad(step.Name, QStringLiteral("a message was shown: ") + Describe(modal));
      // Xvfb runs no window manager: the case gives the main window the focus back, as the
      // window manager does when a dialog closes.
      if (QWidget* main = MainWindow();
          !modal && main && main->isVisible() && !main->isActiveWindow() && sinceActivation.elapsed() > 500) {
        sinceActivation.start();
        std::fprintf(stderr, "activating the main window\n");
        main->activateWindow();
      }
      if (step.Done()) {
        ++current;
        started = false;
        return;
      }
      if (inStep.elapsed() > step.LimitMs)
        FailRoad(step.Name, QStringLiteral("it did not end within %1 ms").arg(step.LimitMs));
      if (step.Retry && sinceRetry.elapsed() > step.RetryMs) {
        sinceRetry.start();
        step.Retry();
      }
    });
    watch->start(50);
  };
  int argc = 1;
  char name[] = "velmira";
  char* argv[] = {name, nullptr};
  const int code = VelmiraMain(argc, argv, options);
  return {code, current + 1 == steps.size() ? "Exit" : steps[current].Name};
}

// Walks the road and ends the process: 0 when the road reached its end and ok holds, 3
// otherwise, after printing "code <code> step <step> <what> <ok>" for the case to match.
[[noreturn]] inline void WalkRoadAndExit(const std::vector<TRoadStep>& steps, const char* what, const bool& ok) {
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s %s %d\n", code, at, what, int(ok));
  std::_Exit(code == 0 && ok ? 0 : 3);
}

// Walks the road and ends the process: 0 when the program ended at the road's last step, else 3.
[[noreturn]] inline void WalkRoadToExit(const std::vector<TRoadStep>& steps) {
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}
