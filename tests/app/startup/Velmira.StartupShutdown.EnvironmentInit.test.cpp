/*
 * Runs the environment start-up task against a disk-space service that answers with a fixed number
 * of bytes. The outcome is read from three places: the reports kept by the recording error
 * handler, the lines caught from the installed log, and the status texts kept by the test
 * messenger.
 */
#include "app/startup/Velmira.StartupShutdown.EnvironmentInit.h"

#include "tests/core/Core.Logging.Installed.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

namespace {

class TFixedDiskSpace : public IDiskSpace {
public:
  explicit TFixedDiskSpace(int64_t bytes) : FBytes(bytes) {}
  int64_t AvailableBytes(const QString&) override { return FBytes; }

private:
  int64_t FBytes;
};

} // namespace

TEST(EnvironmentInitTask, TooLittleFreeSpaceIsLoggedThenFailsTheStart) {
  // The limit is inclusive at 10485760 bytes, which is 10 * 1024 * 1024: that value passes and
  // 10485759 fails. A negative answer counts as too little, as zero does. The shift is done on
  // int64_t because 1 << 40 does not fit an int.
  const struct {
    int64_t Bytes;
    bool Enough;
  } cases[] = {{10485759, false}, {-1, false}, {0, false}, {10485760, true}, {int64_t(1) << 40, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bytes);
    TInstalledLog installed;
    QStringList logged;
    installed.Log().SetOnNewMsg([&](const TLogMsg& msg) { logged.append(msg.Msg); });
    auto errors = std::make_shared<TRecordingErrorHandler>();
    TStartupShutdownEnvironmentInitTask task(std::make_shared<TTestMessenger>(), errors, nullptr,
                                             std::make_shared<TFixedDiskSpace>(c.Bytes));
    task.Execute();
    // The message is compared, not the number of reports, so a case with enough space may still
    // hold a report of another kind.
    const bool diskFailure = !errors->Reports.empty() && errors->Reports[0].Message == "Not enough free disk space";
    EXPECT_EQ(diskFailure, !c.Enough);
    if (!errors->Reports.empty()) {
      EXPECT_EQ(errors->Reports[0].Phase, TErrorCode::StartupEnvironmentInit);
      EXPECT_TRUE(errors->Reports[0].CloseApplication);
    }
    if (!c.Enough) {
      EXPECT_TRUE(logged.contains(QStringLiteral("{TStartupShutdownEnvironmentInitTask} Not enough free disk space")))
          << logged.join(u'\n').toStdString();
    }
  }
}

TEST(EnvironmentInitTask, SendsItsStatusText) {
  auto messenger = std::make_shared<TTestMessenger>();
  TStartupShutdownEnvironmentInitTask task(messenger, std::make_shared<TRecordingErrorHandler>(), nullptr,
                                           std::make_shared<TFixedDiskSpace>(int64_t(1) << 40));
  EXPECT_EQ(task.Task(), TStartupShutdownTask::EnvironmentInit);
  task.Execute();
  EXPECT_EQ(messenger->Statuses, QStringList(QStringLiteral("Initializing Application (true)")));
}
