#include "app/startup/Velmira.StartupWelcome.WelcomeMessageMessage.h"

#include "app/services/Velmira.StartupWelcome.h"
#include "core/base/Core.Exception.h"
#include "tests/app/welcome/WelcomeMessageTestKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.RecordingMenuCommands.h"

#include <gtest/gtest.h>

namespace WelcomeStepTests {

using namespace WelcomeMessageTestKit;

class TScriptedWelcome : public IWelcomeMessage {
public:
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  TWelcomeMessageShowResult ShowMessages(TWelcomeMessageOrigin) override {
    if (Raises)
      throw EVelmiraError("broken");
    return Result;
  }
  TWelcomeMessageShowResult Result;
  bool Raises = false;
};

// A start-up step that records that it was asked.
class TStep : public IStartupWelcomeMessage {
public:
  TStep(int32_t priority, bool shows, QStringList& asked) : FPriority(priority), FShows(shows), FAsked(asked) {}
  int32_t Priority() override { return FPriority; }
  bool Show() override {
    FAsked.append(QString::number(FPriority));
    return FShows;
  }

private:
  int32_t FPriority;
  bool FShows;
  QStringList& FAsked;
};

TEST(WelcomeMessageStep, RunsTheChosenCommandAfterTheWindowAndReportsFailures) {
  auto welcome = std::make_shared<TScriptedWelcome>();
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto commands = std::make_shared<TRecordingMenuCommands>();
  TWelcomeMessageMessage step(welcome, errors, commands);
  EXPECT_EQ(step.Priority(), 200);
  EXPECT_FALSE(step.Show());
  welcome->Result = {true, "TPreferencesCommand"};
  EXPECT_TRUE(step.Show());
  EXPECT_EQ(commands->Executed, QStringList{"TPreferencesCommand"});
  welcome->Raises = true;
  EXPECT_FALSE(step.Show());
  ASSERT_EQ(errors->Reports.size(), 1u);
  EXPECT_EQ(errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
}

// Recovery (100), welcome message (200) and update (300): a pending recovery or a shown message
// ends the sequence; a failing welcome message lets the update be offered.
TEST(WelcomeMessageStep, StartUpOrder) {
  struct TOrderCase {
    const char* Name;
    bool RecoveryPending;
    bool FileShipped;
    bool Raises;
    QStringList Asked;
    size_t Shown;
  };
  for (const TOrderCase& c : std::vector<TOrderCase>{{"recovery", true, true, false, {"100"}, 0},
                                                      {"message", false, true, false, {"100"}, 1},
                                                      {"nothing", false, false, false, {"100", "300"}, 0},
                                                      {"failing", false, true, true, {"100", "300"}, 0}}) {
    TWelcomeKit kit;
    if (c.FileShipped)
      kit.WriteStandard(CollectionJson({MessageJson("{ONCE}", "ShowOnlyOnce")}));
    QStringList asked;
    auto errors = std::make_shared<TRecordingErrorHandler>();
    auto container = std::make_shared<TContainer>();
    container->RegisterInstance<IStartupWelcomeMessage>(std::make_shared<TStep>(300, true, asked), "Update");
    std::shared_ptr<IWelcomeMessage> service = std::move(kit.Service);
    if (c.Raises) {
      auto scripted = std::make_shared<TScriptedWelcome>();
      scripted->Raises = true;
      service = scripted;
    }
    container->RegisterInstance<IStartupWelcomeMessage>(
        std::make_shared<TWelcomeMessageMessage>(service, errors, std::make_shared<TRecordingMenuCommands>()),
        "Welcome");
    container->RegisterInstance<IStartupWelcomeMessage>(std::make_shared<TStep>(100, c.RecoveryPending, asked),
                                                        "Recovery");
    container->Build();
    TStartupWelcome welcome(container, errors);
    welcome.Show();
    EXPECT_EQ(asked, c.Asked) << c.Name;
    EXPECT_EQ(kit.Form->Shown.size(), c.Shown) << c.Name;
    EXPECT_EQ(errors->Reports.size(), c.Raises ? 1u : 0u) << c.Name;
  }
}

}  // namespace WelcomeStepTests
