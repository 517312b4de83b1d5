/*
 * Checks that the startup welcome asks its registered messages by rising priority, stops at the
 * first one shown and does this once only. Scripted messages write their priority into a list
 * owned by the test, so the list shows who was asked and in what order. Errors go to a recording
 * handler instead of the user.
 */
#include "app/services/Velmira.StartupWelcome.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// FAsked refers to the list of the test, which must therefore outlive the message.
class TScriptedMessage : public IStartupWelcomeMessage {
public:
  TScriptedMessage(int32_t priority, bool shows, QStringList& asked, bool raises = false)
      : FPriority(priority), FShows(shows), FAsked(asked), FRaises(raises) {}
  int32_t Priority() override { return FPriority; }
  bool Show() override {
    // Noted before the throw, so a failing message still counts as asked.
    FAsked.append(QString::number(FPriority));
    if (FRaises)
      throw EVelmiraError("no connection");
    return FShows;
  }

private:
  int32_t FPriority;
  bool FShows;
  QStringList& FAsked;
  bool FRaises;
};

struct TWelcomeCase {
  const char* Name;
  bool WelcomeShows;
  bool WelcomeRaises;
  QStringList Asked;
  size_t Errors;
};

class StartupWelcome : public testing::TestWithParam<TWelcomeCase> {};

// Registered out of order: the welcome sorts by priority (recovery 100, welcome 200, update 300).
TEST_P(StartupWelcome, AsksInOrderOfPriorityUntilOneIsShown) {
  QStringList asked;
  auto container = std::make_shared<TContainer>();
  container->RegisterInstance<IStartupWelcomeMessage>(std::make_shared<TScriptedMessage>(300, true, asked),
                                                      QStringLiteral("Update"));
  container->RegisterInstance<IStartupWelcomeMessage>(
      std::make_shared<TScriptedMessage>(200, GetParam().WelcomeShows, asked, GetParam().WelcomeRaises),
      QStringLiteral("Welcome"));
  container->RegisterInstance<IStartupWelcomeMessage>(std::make_shared<TScriptedMessage>(100, false, asked),
                                                      QStringLiteral("Recovery"));
  container->Build();
  auto errors = std::make_shared<TRecordingErrorHandler>();
  TStartupWelcome welcome(container, errors);
  welcome.Show();
  // The second call must ask nobody: the expected lists hold each priority once.
  welcome.Show();
  EXPECT_EQ(asked, GetParam().Asked);
  // Asserted first, because Reports[0] is read below.
  ASSERT_EQ(errors->Reports.size(), GetParam().Errors);
  if (GetParam().Errors) {
    EXPECT_EQ(errors->Reports[0].Phase, TErrorCode::StartupShowWelcome);
    EXPECT_EQ(errors->Reports[0].Message, "no connection");
  }
}

// In the failing case 100 is asked and shows nothing, 200 throws and is reported, and 300 is not
// asked: an error ends the round just as a shown message does.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupWelcome,
    testing::Values(TWelcomeCase{"WelcomeShownStopsBeforeTheUpdate", true, false, {"100", "200"}, 0},
                    TWelcomeCase{"NoWelcomeAsksTheUpdateLast", false, false, {"100", "200", "300"}, 0},
                    TWelcomeCase{"AFailingMessageIsReportedOnce", false, true, {"100", "200"}, 1}),
    [](const testing::TestParamInfo<TWelcomeCase>& info) { return std::string(info.param.Name); });

TEST(StartupWelcomeEmpty, ShowsNothingWithoutMessages) {
  auto container = std::make_shared<TContainer>();
  // The container is built with nothing registered, so finding no message at all must not be
  // reported as an error.
  container->Build();
  auto errors = std::make_shared<TRecordingErrorHandler>();
  TStartupWelcome welcome(container, errors);
  welcome.Show();
  EXPECT_TRUE(errors->Reports.empty());
}

} // namespace
