/*
 * Tests the error window and the access that runs it, from the main thread and from worker
 * threads. TFatalErrorFormAccess takes a callback that runs the window, so a test can read the
 * form's texts inside it and then let CloseSoon end a real modal loop. Calls from other threads
 * reach the main thread through the TMainThread queue, which has to be served before they can
 * finish. Two of the tests end by checking that no error form is left in the application.
 */
#include "ui/dialogs/ErrorFormUnit.Export.h"

#include "core/base/Core.Exception.h"
#include "core/Core.MainThread.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "ui/dialogs/ErrorFormUnit.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Connects the main-thread queue to Qt's event loop, as the program does, for one test.
class TEventLoopQueue {
public:
  TEventLoopQueue() {
    // The wake-up may come from another thread, so it only posts a queued call; the queue is then
    // worked off in the thread of the application object.
    TMainThread::SetWakeUp([] {
      QMetaObject::invokeMethod(QCoreApplication::instance(), [] { TMainThread::CheckSynchronize(); },
                                Qt::QueuedConnection);
    });
  }
  ~TEventLoopQueue() {
    // The wake-up is removed first, so that nothing more is posted to the event loop for this
    // object's sake; the last call then deals with what is still queued.
    TMainThread::SetWakeUp({});
    TMainThread::CheckSynchronize();
  }
};

TErrorReportData ReportWithText() {
  TErrorReportData report = TErrorReportData::Create(QStringLiteral("ABCDEF0123456789ABCDEF0123456789"), QStringLiteral("It broke"));
  report.SystemInfo->append(QStringLiteral("Error Report ID:        ABCDEF0123456789ABCDEF0123456789"));
  report.StackTrace->append(QStringLiteral("velmira [velmira+0x00000010] Run"));
  return report;
}

bool NoErrorFormLeft() {
  // topLevelWidgets() includes hidden windows, so a form that was closed but not deleted still
  // counts as left.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<TErrorForm*>(widget))
      return false;
  return true;
}

// Closes the window from its own modal loop, so that the run is a real exec().
int CloseSoon(TErrorForm& form) {
  // A zero timer fires only once an event loop runs, so accept() comes after exec() has started.
  // Called directly before exec(), it would have no loop to end.
  QTimer::singleShot(0, &form, &QDialog::accept);
  return form.exec();
}

} // namespace

TEST(ErrorForm, ABareReportShowsTheMessageAndOnlyAnOkButton) {
  TErrorForm form;
  form.SetErrorReport(TErrorReportData::Create(QStringLiteral("It broke")));
  EXPECT_FALSE(form.IsReportShown());
  EXPECT_TRUE(form.IsMessageShown());
  EXPECT_EQ(form.ErrorMsg(), QStringLiteral("It broke"));
  EXPECT_EQ(form.OkButton()->text(), QStringLiteral("OK"));
  // An empty message hides the message part again, without a new report being set.
  form.SetErrorMsg(QString());
  EXPECT_FALSE(form.IsMessageShown());
}

TEST(ErrorForm, AReportWithTextShowsItUnderItsIDWithCRLFLines) {
  TErrorForm form;
  form.SetErrorReport(ReportWithText());
  EXPECT_TRUE(form.IsReportShown());
  // The system information comes first, then an empty line, then the stack trace under its own
  // heading. The last line gets no line end.
  EXPECT_EQ(form.ReportText(), QStringLiteral("Error Report ID:        ABCDEF0123456789ABCDEF0123456789\r\n\r\n"
                                              "Error Data:\r\nvelmira [velmira+0x00000010] Run"));
}

TEST(FatalErrorFormAccess, ShowsTheWindowWithTheMessageAndFreesIt) {
  // Both texts are copied inside the callback, because the form is gone once Show has returned.
  QString shown, report;
  TFatalErrorFormAccess access(nullptr, [&](TErrorForm& form) {
    shown = form.ErrorMsg();
    report = form.ReportText();
    return CloseSoon(form);
  });
  // The message differs from the report's own "It broke", so the check below can tell which of the
  // two the window ended up with.
  access.Show(QStringLiteral("Translated message"), ReportWithText());
  EXPECT_EQ(shown, QStringLiteral("Translated message")) << "the message is set after the report";
  EXPECT_TRUE(report.contains(QStringLiteral("ABCDEF0123456789ABCDEF0123456789")));
  EXPECT_TRUE(NoErrorFormLeft());
}

TEST(FatalErrorFormAccess, AWindowThatFailsIsLoggedAndShowReturns) {
  TLoggerCapture capture;
  TFatalErrorFormAccess access(nullptr, [](TErrorForm&) -> int { throw EVelmiraError("no display"); });
  EXPECT_NO_THROW(access.Show(QStringLiteral("m"), TErrorReportData::Create(QStringLiteral("m"))));
  // Other lines may be logged too, so it is enough that one line of Error severity holds both the
  // fixed text and the exception's message.
  bool logged = false;
  for (const TLoggedLine& line : capture.Lines())
    logged |= line.Severity == TZTKLoggerSeverity::Error && line.Msg.contains(QStringLiteral("Failed to show")) &&
              line.Msg.contains(QStringLiteral("no display"));
  EXPECT_TRUE(logged);
}

TEST(FatalErrorFormAccess, EightThreadsAndANestedCallEachGetAWindowWithoutDeadlock) {
  TEventLoopQueue queue;
  // Guards order while windows run. The test reads or clears order without the lock only when no
  // Show is running: after the first call has returned and after the threads are joined.
  std::mutex lock;
  std::vector<QString> order;
  std::atomic<int> open{0};
  // Declared before it is created, so that the callback can capture it by reference and call Show
  // again for the nested window.
  std::unique_ptr<TFatalErrorFormAccess> access;
  bool nested = false;
  access = std::make_unique<TFatalErrorFormAccess>(nullptr, [&](TErrorForm& form) {
    ++open;
    {
      std::lock_guard guard(lock);
      order.push_back(QStringLiteral("open ") + form.ErrorMsg());
    }
    // The first window on the main thread opens a second one from its own handler.
    if (form.ErrorMsg() == QLatin1String("main") && !nested) {
      nested = true;
      // The lock must be released before this call: the nested callback takes the same mutex,
      // which is not recursive, and would block for good. Show returns only when the nested window
      // has closed, so both nested entries fall between "open main" and "close main".
      access->Show(QStringLiteral("nested"), TErrorReportData::Create(QStringLiteral("nested")));
    }
    const int result = CloseSoon(form);
    {
      std::lock_guard guard(lock);
      order.push_back(QStringLiteral("close ") + form.ErrorMsg());
    }
    --open;
    return result;
  });
  access->Show(QStringLiteral("main"), TErrorReportData::Create(QStringLiteral("main")));
  const std::vector<QString> mainOrder{QStringLiteral("open main"), QStringLiteral("open nested"),
                                       QStringLiteral("close nested"), QStringLiteral("close main")};
  EXPECT_EQ(order, mainOrder);
  order.clear();
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      access->Show(QString::number(i), TErrorReportData::Create(QString::number(i)));
      // The counter goes up before the wake-up, so that the serving loop finds the new value when
      // it looks again. The other way round, the last wake-up could come too early.
      ++done;
      TMainThread::WakeServing();
    });
  // The main thread has to serve the queue before it joins. The workers wait for their windows to
  // run here, so joining first would leave both sides waiting.
  TMainThread::ServeUntil([&] { return done.load() == 8; });
  for (std::thread& thread : threads)
    thread.join();
  // Eight windows with one open and one close entry each make 16. The order among the threads is
  // not fixed, so only the number is checked.
  EXPECT_EQ(order.size(), 16u);
  EXPECT_EQ(open.load(), 0);
  EXPECT_TRUE(NoErrorFormLeft());
}
