/*
 * Runs the paint core start-up task on a real engine and checks two effects: the engine is
 * initialised, and the exception handler then has the PaintCore source enabled. The second test
 * makes the task fail by initialising the engine beforehand.
 */
#include "app/startup/Velmira.StartupShutdown.PaintCoreInit.h"

#include "app/errors/Velmira.UnhandledExceptionHandler.h"
#include "core/Core.InvalidOperation.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

namespace {

struct TPaintCoreInitRun {
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>();
  TContainer Container;
  // Handler is constructed from Container, so Container has to be declared before it.
  std::shared_ptr<TUnhandledExceptionHandler> Handler = std::make_shared<TUnhandledExceptionHandler>(Container);

  TPaintCoreInitRun() {
    Container.RegisterInstance(PaintCore);
    Container.Build();
  }

  void Execute() {
    TStartupShutdownPaintCoreInitTask(std::make_shared<TTestMessenger>(), Errors, nullptr, PaintCore, Handler)
        .Execute();
  }
};

} // namespace

TEST(PaintCoreInitTask, InitialisesTheEngineOnceAndEnablesItsFailureReports) {
  TPaintCoreInitRun run;
  run.Execute();
  EXPECT_TRUE(run.Errors->Reports.empty()) << run.Errors->Reports[0].Message;
  EXPECT_TRUE(run.Handler->Enabled().Contains(TExceptionSource::PaintCore));
  // The engine has its modules now: a second initialisation is refused.
  EXPECT_THROW(run.PaintCore->Initialize(), EInvalidOperation);
}

TEST(PaintCoreInitTask, AFailingInitialisationIsReportedForItsPhaseAndClosesTheProgram) {
  TPaintCoreInitRun run;
  // The engine refuses a second initialisation, so this call makes the one inside the task throw.
  run.PaintCore->Initialize();
  run.Execute();
  ASSERT_EQ(run.Errors->Reports.size(), 1u);
  EXPECT_EQ(run.Errors->Reports[0].Phase, TErrorCode::StartupPaintCoreInit);
  EXPECT_TRUE(run.Errors->Reports[0].CloseApplication);
  EXPECT_EQ(run.Errors->Reports[0].Message, "Brush operators already initialized");
  // The source stays off after the failure, so the task may turn it on only once the engine is
  // initialised.
  EXPECT_FALSE(run.Handler->Enabled().Contains(TExceptionSource::PaintCore));
}
