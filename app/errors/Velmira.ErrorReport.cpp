/*
 * Builds a crash report in fixed stages, each filling its own part of one data object and logging
 * its own failure, so a broken stage costs only its part. The exception's stack is turned into
 * text before a stage runs; the report's ID is hashed from that text, and the screenshot's file
 * name in turn needs the ID. Work on widgets is queued to the main thread with a time limit, and
 * its results travel in shared state that outlives a caller who gave up waiting. The helpers at
 * the end turn stacks and event keys into stable text.
 */
#include "app/errors/Velmira.ErrorReport.h"

#include "app/environment/Velmira.MainFormLocator.h"
#include "app/errors/Velmira.ErrorReport.Linux.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.Application.h"
#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.h"
#include "tools/Velmira.Tools.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

using TLogReport = TLog<TErrorReport>;

// Runs step with its own exceptions logged under text; the part it fills stays as it got.
template <class F>
void Step(const char* text, F&& step) {
  // Nothing escapes from here, so the caller goes on to its next part. The second handler is
  // needed for thrown values that do not derive from std::exception, which carry no text to log.
  try {
    step();
  } catch (const std::exception& e) {
    TLogReport::Error(e, text);
  } catch (...) {
    TLogReport::Error(text);
  }
}

// Runs work on the main thread and waits for it at most wait; false when it did not run in
// time (it may still run later: it must own what it touches).
bool RunOnMainThreadWithin(std::function<void()> work, std::chrono::milliseconds wait) {
  // On the main thread the work runs directly: queuing it and then waiting would block the very
  // thread that has to run it. Exceptions then reach the caller, while those of queued work are
  // caught in the lambda below.
  if (TMainThread::IsMainThread()) {
    work();
    return true;
  }
  struct TDone {
    std::mutex Lock;
    std::condition_variable Changed;
    bool Ran = false;
  };
  // Shared and not on this stack: after a timeout this function has returned, yet the queued
  // lambda may still lock and signal it.
  auto done = std::make_shared<TDone>();
  TMainThread::Queue([done, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      TLogReport::Error("Failed to read the user interface");
    }
    // Ran is set even when work threw, so the caller uses what was read up to then and does not
    // wait out its time. Setting it under the lock keeps the signal from falling between the
    // waiter's test and its sleep.
    std::lock_guard lock(done->Lock);
    done->Ran = true;
    done->Changed.notify_all();
  });
  std::unique_lock lock(done->Lock);
  // The predicate covers work that finished before the wait began as well as spurious wake-ups.
  return done->Changed.wait_for(lock, wait, [&] { return done->Ran; });
}

QString Boolean(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString StateName(TApplicationState state) {
  static const char* const names[] = {"Initializing", "Starting", "Running", "Stopping", "Finalizing"};
  // A value past the table is clamped to the last name, so 7 gives "Finalizing"; a new state needs
  // its name added here in the order of the enumeration.
  return QString::fromLatin1(names[std::min<size_t>(size_t(state), std::size(names) - 1)]);
}

QString LayerStyleName(TLayerStyle style) {
  static const char* const names[] = {"Pixel", "Text", "Group"};
  return QString::fromLatin1(names[std::min<size_t>(size_t(style), std::size(names) - 1)]);
}

QString ToolEventsName(TToolEventsID id) {
  static const char* const names[] = {"MoveLayer",      "MoveGuide",     "MoveSelection", "SelectionCreate",
                                      "SelectionMove",  "MagicWandCreate", "LassoCreate", "Crop",
                                      "PaintBucket",    "Shape",         "Gradient",      "Text",
                                      "LayerTransform", "SelectionTransform", "Brush",    "Eraser",
                                      "Stamp"};
  // The names follow the order of the enumeration. An id past the table is shown as its number, so
  // 17 gives "17" and the report still tells which one it was.
  const auto i = size_t(id);
  return i < std::size(names) ? QString::fromLatin1(names[i]) : QString::number(i);
}

QString PresetEventsName(TPresetEventsID id) {
  static const char* const names[] = {"Paper", "Captured", "Imagestamp", "Gradient"};
  const auto i = size_t(id);
  return i < std::size(names) ? QString::fromLatin1(names[i]) : QString::number(i);
}

// What the session part and the screenshot read on the main thread, owned by the call that
// reads them even when the reporting thread stopped waiting.
struct TUiState {
  QStringList Session;
  QString Screenshot;
};

// A private folder of this process for screenshots (mode 0700), made once.
QString ScreenshotFolder() {
  // The static initialiser runs once even when several threads report together. mkdtemp replaces
  // the X's in the buffer itself, which is why pattern is read again afterwards. If it fails, the
  // empty result is kept for the life of the process and no screenshot is taken.
  static const QString folder = [] {
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmira-reports-XXXXXX"));
    return mkdtemp(pattern.data()) ? QFile::decodeName(pattern) : QString();
  }();
  return folder;
}

// Paints the main window, the active window over it and the pointer, and saves the picture as
// JPEG of quality 75 under a new name; empty when there is no main window or nothing saved.
QString CaptureScreenshot(const QString& id) {
  QWidget* main = FindMainForm();
  const QString folder = ScreenshotFolder();
  if (!main || folder.isEmpty())
    return {};
  QImage image(main->size(), QImage::Format_ARGB32);
  image.fill(0xFF000000);
  QPainter painter(&image);
  painter.drawPixmap(0, 0, main->grab());
  QWidget* active = QApplication::activeWindow();
  if (active && active != main) {
    // The active window's position is made relative to the main window: with frames at (300,200)
    // and (100,50) it is painted at (200,150). What reaches past the main window's size is cut off
    // by the image.
    const QRect place(active->frameGeometry().topLeft() - main->frameGeometry().topLeft(), active->size());
    // Painted on opaque black first, so that translucent parts of the active window do not let the
    // main window's picture through.
    QImage window(active->size(), QImage::Format_ARGB32);
    window.fill(0xFF000000);
    QPainter(&window).drawPixmap(0, 0, active->grab());
    painter.drawImage(place, window);
    painter.setOpacity(0.75);
    painter.setPen(QColor(0xFF9ACD32));
    painter.drawRect(place);
    painter.setOpacity(1);
  }
  const QPoint pointer = main->mapFromGlobal(QCursor::pos());
  if (main->rect().contains(pointer)) {
    // A QRect made from two points includes both, so a pointer at (50,40) gives a circle from
    // (38,28) to (62,52), 25 pixels wide with the pointer in its centre. A pointer outside the
    // main window is not marked.
    const QRect circle(pointer - QPoint(12, 12), pointer + QPoint(12, 12));
    painter.setOpacity(0.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFFFFF00));
    painter.drawEllipse(circle);
    painter.setOpacity(0.75);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(0xFF9ACD32));
    painter.drawEllipse(circle);
  }
  // The painter must let go of the image before the writer reads it.
  painter.end();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = QStringLiteral("%1/%2-%3.jpg").arg(folder, id).arg(attempt);
    QFile file(name);
    // NewOnly refuses an existing file, so an earlier picture is never overwritten. The same
    // failure gives the same ID, and its second report therefore moves on from "-0.jpg" to
    // "-1.jpg"; after 100 refusals the report goes without a picture.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      continue;
    QImageWriter writer(&file, "jpg");
    writer.setQuality(75);
    if (writer.write(image))
      return name;
    // A failed write leaves no partial file behind and is not tried again under another number.
    file.remove();
    return {};
  }
  return {};
}

} // namespace

TErrorReport::TErrorReport(std::shared_ptr<ISystemInformation> systemInformation,
                           std::shared_ptr<IDocuments> documents, std::shared_ptr<ITools> tools,
                           std::shared_ptr<IUserInteraction> userInteraction,
                           std::shared_ptr<ICommandFactory> commandFactory)
    : FSystemInformation(std::move(systemInformation)), FDocuments(std::move(documents)), FTools(std::move(tools)),
      FUserInteraction(std::move(userInteraction)), FCommandFactory(std::move(commandFactory)) {}

TErrorReportData TErrorReport::Generate(const QString& errorMsg) {
  // Taken first: a step that throws and catches on its own would replace it.
  const QStringList stack =
      std::current_exception() ? FormatExceptionStack(CurrentExceptionStack()) : QStringList();
  // The placeholder ID stays only when the stack stage fails before it sets the real one; the
  // screenshot stage tests for it.
  TErrorReportData report = TErrorReportData::Create(QString::fromLatin1(ErrorReportNoID), errorMsg);
  try {
    AddSystemInformation(report, errorMsg);
    AddSession(report);
    AddHistory(report);
    AddStackTrace(report, stack);
    // Has to follow the stack stage, which sets the ID, and the system information stage, which
    // replaces the whole list and would drop a line put in earlier.
    if (!report.ID.isEmpty())
      report.SystemInfo->prepend(QStringLiteral("Error Report ID:        %1").arg(report.ID));
    AddScreenshot(report);
  } catch (const std::exception& e) {
    TLogReport::Error(e, "Failed to generate report");
  } catch (...) {
    TLogReport::Error("Failed to generate report");
  }
  return report;
}

void TErrorReport::AddSystemInformation(TErrorReportData& report, const QString& errorMsg) {
  Step("Failed to add system information", [&] {
    *report.SystemInfo = FSystemInformation->Get(
        {TSystemInformationContent::Defaults, TSystemInformationContent::Errors, TSystemInformationContent::FileVersions},
        errorMsg);
  });
}

void TErrorReport::AddSession(TErrorReportData& report) {
  Step("Failed to add session data", [&] {
    // The lambda captures the services and the state by shared pointer and not this, because it
    // may run after the wait has ended and the report object is gone.
    auto state = std::make_shared<TUiState>();
    auto read = [state, documents = FDocuments, tools = FTools, interaction = FUserInteraction,
                 factory = FCommandFactory] {
      QStringList& lines = state->Session;
      lines.append(QStringLiteral("State:           %1").arg(StateName(TApplicationHelper::GetState())));
      lines.append(QStringLiteral("Document Count:  %1").arg(documents->GetAll().size()));
      const std::shared_ptr<IDocument> active = documents->GetActive();
      if (const TDocumentData* data = active ? active->Data() : nullptr) {
        lines.append(QStringLiteral("Active Document: %1x%2@%3 (%4), Layers: %5")
                         .arg(data->Width())
                         .arg(data->Height())
                         .arg(data->Dpi())
                         .arg(ColorModeName(data->Mode()))
                         .arg(data->Layer().Count()));
        if (const TPixelLayer* layer = data->Layer().Active())
          lines.append(QStringLiteral("Active Layer:    %1x%2 (%3), Index: %4")
                           .arg(layer->Pixel().Width())
                           .arg(layer->Pixel().Height())
                           .arg(LayerStyleName(layer->Style()))
                           .arg(data->Layer().ActiveIndex()));
      }
      if (const std::shared_ptr<ITool> tool = tools->GetActive())
        lines.append(QStringLiteral("Active Tool:     %1 (%2)").arg(ToolNameToString(tool->Name()), Boolean(tool->GetInUse())));
      lines.append(QStringLiteral("Blocked:         %1,%2,%3,%4")
                       .arg(Boolean(interaction->IsBlocked(TInteraction::MainMenu)),
                            Boolean(interaction->IsBlocked(TInteraction::Palettes)),
                            Boolean(interaction->IsBlocked(TInteraction::DocumentSwitching)),
                            Boolean(interaction->IsBlocked(TInteraction::Application))));
      // Without a QApplication there are no widgets to ask, so the cast guards the call and the
      // line is left out.
      if (const QWidget* form = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                                           : nullptr)
        lines.append(QStringLiteral("Active Form:     %1").arg(form->objectName()));
      lines.append(QStringLiteral("Executing:       %1").arg(factory->GetExecuting().join(QStringLiteral("->"))));
    };
    // After a timeout the state must not be read here, since the main thread may be filling it at
    // that moment; the session part then stays as it was.
    if (RunOnMainThreadWithin(read, MainThreadWait))
      *report.Session = state->Session;
    else
      TLogReport::Warning("The main thread did not answer; the session data is left out");
  });
}

void TErrorReport::AddHistory(TErrorReportData& report) {
  Step("Failed to add events history", [&] {
    const std::shared_ptr<IDocument> active = FDocuments->GetActive();
    const TDocumentData* data = active ? active->Data() : nullptr;
    if (!data)
      return;
    // A null item still takes a place in the list, so that the numbers printed later match the
    // positions in the document's history.
    std::vector<int32_t> keys;
    for (const std::shared_ptr<TEventsItem>& item : data->Events().AllItems())
      keys.push_back(item ? GetEventsItemKey(*item) : InvalidEventsItemID);
    *report.History = HistoryLines(keys);
  });
}

void TErrorReport::AddStackTrace(TErrorReportData& report, const QStringList& stack) {
  Step("Failed to add stack trace", [&] {
    *report.StackTrace = stack.isEmpty() ? QStringList{QStringLiteral("Not Available")} : stack;
    // Without a stack the text "Not Available" is hashed, so reports of that kind share one ID and
    // still get a screenshot.
    report.ID = ComputeID(*report.StackTrace);
  });
}

void TErrorReport::AddScreenshot(TErrorReportData& report) {
  Step("Failed to capture screenshot", [&] {
    // The ID becomes part of the file name, and grabbing windows needs a QApplication; lacking
    // either, the stage ends quietly with no picture.
    if (report.ID.isEmpty() || report.ID == QLatin1String(ErrorReportNoID) ||
        !qobject_cast<QApplication*>(QCoreApplication::instance()))
      return;
    auto state = std::make_shared<TUiState>();
    if (RunOnMainThreadWithin([state, id = report.ID] { state->Screenshot = CaptureScreenshot(id); }, MainThreadWait))
      report.Screenshot = state->Screenshot;
    else
      TLogReport::Warning("The main thread did not answer; the screenshot is left out");
  });
}

// For "app [app+0x0001A2B4] main" the part is "app+0x0001A2B4". Symbol names outside the brackets
// do not count, nor do frames after the third part, so failures reached by different outer callers
// can share an ID. Changing the line format of the stack changes the IDs.
QString TErrorReport::ComputeID(const QStringList& stackLines) {
  QString text;
  int parts = 0;
  for (const QString& line : stackLines) {
    const qsizetype open = line.indexOf(u'[');
    const qsizetype from = open < 0 ? 0 : open + 1;
    // The search starts after the opening bracket, so a "]" before it is ignored. With no closing
    // bracket, the length -1 takes the rest of the line. An empty part, as from "[]", is skipped
    // and does not count towards the three.
    const qsizetype close = line.indexOf(u']', from);
    const QString part = line.mid(from, close < 0 ? -1 : close - from);
    if (part.isEmpty())
      continue;
    text += part;
    if (++parts == 3)
      break;
  }
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUpper().toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QStringList TErrorReport::HistoryLines(const std::vector<int32_t>& keys) {
  // Signed on purpose: for short lists n - 1 and n - 4 fall below zero, where an unsigned type
  // would wrap to a huge index.
  const auto n = int32_t(keys.size());
  QStringList lines;
  const auto add = [&](int32_t index) {
    lines.append(QStringLiteral("%1: %2").arg(index + 1).arg(EventName(keys[size_t(index)])));
  };
  // Six keys give the lines numbered 6, 5, 4, 3 and then 1; three keys give 3, 2, 1, and an empty
  // list gives none.
  for (int32_t i = n - 1; i >= std::max(0, n - 4); --i)
    add(i);
  // With four keys the loop has already reached index 0, so the first event is added from five on
  // and is not listed twice.
  if (n >= 5)
    add(0);
  return lines;
}

// The first lookup that knows the key wins, so the order of the tests matters should ranges
// overlap. A key that none of them knows keeps its number in the text.
QString TErrorReport::EventName(int32_t key) {
  if (const std::optional<TCommandName> command = EventsItemIdToCommandName(key))
    return CommandNameToString(*command) + QStringLiteral("Command");
  if (const std::optional<TToolEventsID> tool = ToolEventsIDFromKey(key))
    return ToolEventsName(*tool) + QStringLiteral("Tool");
  if (const std::optional<TPresetEventsID> preset = PresetEventsIDFromKey(key))
    return PresetEventsName(*preset) + QStringLiteral("Preset");
  return QStringLiteral("Unknown (%1)").arg(key);
}

void RegisterErrorReportTypes() { TTypesRegistry::Add<IErrorReport, TErrorReport>(); }
