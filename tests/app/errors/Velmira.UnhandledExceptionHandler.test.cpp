/*
 * Checks that a TUnhandledExceptionHandler turns failures of the application and of the brush
 * engine into reports while their source is enabled. Application failures come from a queued slot
 * as events are processed. Engine failures enter through OnError on another thread and reach the
 * error handler only when CheckSynchronize is called. TExceptionHandlerRun fills the container
 * that the handler works with and keeps the recorder at hand for the checks.
 */
#include "app/errors/Velmira.UnhandledExceptionHandler.h"

#include "app/settings/Velmira.Preferences.h"
#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

namespace {

struct TExceptionHandlerRun {
  TContainer Container;
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>();
  std::shared_ptr<TPreferences> Preferences = std::make_shared<TPreferences>();
  // Declared last and so destroyed first, while the container and the engine it may be hooked into
  // still exist.
  std::unique_ptr<TUnhandledExceptionHandler> Handler;

  TExceptionHandlerRun() {
    Container.RegisterInstance<IErrorHandler>(Errors);
    Container.RegisterInstance(PaintCore);
    Container.RegisterInstance<IPreferences>(Preferences);
    Container.Build();
    Handler = std::make_unique<TUnhandledExceptionHandler>(Container);
  }

  // The brush engine's error event, raised on a painting thread inside its handler.
  void FailOnPaintingThread() {
    std::thread([this] {
      try {
        throw EVelmiraError("dab out of range");
      } catch (const std::exception& e) {
        // The exception lives only until this handler ends, yet the report is made later, so the
        // receiver must keep what it needs. The PaintCore source has to be enabled before, as that
        // sets OnError.
        PaintCore->OnError(*PaintCore, &e);
      }
    }).join();
  }
};

} // namespace

TEST(UnhandledExceptionHandler, EnablesAndDisablesEachSourceOnce) {
  TExceptionHandlerRun run;
  EXPECT_TRUE(run.Handler->Enable({TExceptionSource::Application}));
  EXPECT_FALSE(run.Handler->Enable({TExceptionSource::Application}));
  // Application is already on, but PaintCore is new, and one change is enough for true. Disable
  // follows the same rule below.
  EXPECT_TRUE(run.Handler->Enable({TExceptionSource::Application, TExceptionSource::PaintCore}));
  EXPECT_TRUE(run.PaintCore->OnError);
  EXPECT_TRUE(run.Handler->Disable({TExceptionSource::PaintCore}));
  EXPECT_FALSE(run.PaintCore->OnError);
  EXPECT_FALSE(run.Handler->Disable({TExceptionSource::PaintCore}));
  EXPECT_TRUE(run.Handler->Disable({TExceptionSource::Application, TExceptionSource::PaintCore}));
  EXPECT_TRUE(run.Handler->Enabled().IsEmpty());
}

TEST(UnhandledExceptionHandler, WithoutTheBrushEngineItsSourceCannotBeHooked) {
  TContainer container;
  container.Build();
  TUnhandledExceptionHandler handler(container);
  // The container is empty, so there is no engine to hook, and the source must not count as
  // enabled either.
  EXPECT_FALSE(handler.Enable({TExceptionSource::PaintCore}));
  EXPECT_TRUE(handler.Enabled().IsEmpty());
}

TEST(UnhandledExceptionHandler, AThrowingSlotIsReportedAsAnUnhandledExceptionOfTheApplication) {
  TestApplication();
  TExceptionHandlerRun run;
  run.Handler->Enable({TExceptionSource::Application});
  QObject receiver;
  // Queued, so the lambda throws inside processEvents and not in this call.
  QMetaObject::invokeMethod(&receiver, [] { throw EVelmiraError("slot failed"); }, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  ASSERT_EQ(run.Errors->Reports.size(), 1u);
  EXPECT_EQ(run.Errors->Reports[0].Phase, TErrorCode::UnhandledException);
  EXPECT_EQ(run.Errors->Reports[0].Args, QStringList(QStringLiteral("-1")));
  EXPECT_EQ(run.Errors->Reports[0].Message, "slot failed");
  run.Handler->Disable({TExceptionSource::Application});
  QMetaObject::invokeMethod(&receiver, [] { throw EVelmiraError("after"); }, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  EXPECT_EQ(run.Errors->Reports.size(), 1u) << "disabled, the application's own handling logs it";
}

TEST(UnhandledExceptionHandler, ThePaintingThreadPostsItsReportAndNeverWaits) {
  TExceptionHandlerRun run;
  run.Handler->Enable({TExceptionSource::PaintCore});
  run.FailOnPaintingThread();
  // The thread has already been joined, so an empty list shows that the report was only queued.
  EXPECT_TRUE(run.Errors->Reports.empty()) << "the painting thread went on at once";
  TMainThread::CheckSynchronize();
  ASSERT_EQ(run.Errors->Reports.size(), 1u);
  EXPECT_EQ(run.Errors->Reports[0].Args, QStringList(QStringLiteral("-2")));
  EXPECT_EQ(run.Errors->Reports[0].Message, "dab out of range") << "reported inside a handler of the same exception";
}

TEST(UnhandledExceptionHandler, BrushEngineFailuresStayInTheLogWhenTheirReportsAreOff) {
  TExceptionHandlerRun run;
  run.Preferences->SetValue(TPreferencesEntry::PaintCoreErrorReporting, false);
  run.Handler->Enable({TExceptionSource::PaintCore});
  run.FailOnPaintingThread();
  // Would deliver a queued report; without this call the list would be empty even if one had been
  // posted.
  TMainThread::CheckSynchronize();
  EXPECT_TRUE(run.Errors->Reports.empty());
}
