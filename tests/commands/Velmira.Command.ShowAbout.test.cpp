#include "commands/Velmira.Command.ShowAbout.h"

#include "commands/Velmira.Command.ShowSystemInformation.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.StandIn.ApplicationServices.h"

#include <gtest/gtest.h>

namespace {

class ApplicationWindows : public TFactoryCommandTest {
protected:
  void SetUp() override {
    // SetUp runs before each test, but the static's initialiser runs once per process, so the
    // commands are not registered twice.
    static const bool registered = [] {
      RegisterShowAboutCommand();
      RegisterShowSystemInformationCommand();
      return true;
    }();
    (void)registered;
    Container->RegisterInstance(std::shared_ptr<IAboutForm>(About));
    Container->RegisterInstance(std::shared_ptr<ISystemInformationForm>(Information));
    Container->RegisterInstance(std::shared_ptr<IKeyboardState>(Keyboard));
    TFactoryCommandTest::SetUp();
    // The lambda looks up Factory when an error is reported, not here, and so captures which
    // commands ran at that moment.
    ErrorHandler->Executing = [this] { return Factory->GetExecuting(); };
  }

  std::shared_ptr<TStandInAboutForm> About = std::make_shared<TStandInAboutForm>();
  std::shared_ptr<TStandInSystemInformationForm> Information = std::make_shared<TStandInSystemInformationForm>();
  std::shared_ptr<TStandInKeyboardState> Keyboard = std::make_shared<TStandInKeyboardState>();
};

TEST_F(ApplicationWindows, EachWindowShowsOnceOnTheMainThreadWithoutADocument) {
  Execute(nullptr, TCommandName::ShowAbout, nullptr);
  Execute(nullptr, TCommandName::ShowSystemInformation, nullptr);
  EXPECT_EQ(About->Shown, 1);
  EXPECT_EQ(Information->Shown, 1);
  EXPECT_FALSE(About->OffMainThread);
  EXPECT_FALSE(Information->OffMainThread);
  EXPECT_TRUE(ErrorHandler->Reports().empty());
}

TEST_F(ApplicationWindows, ControlHeldRaisesTheTestExceptionInsteadOfShowing) {
  Keyboard->ControlDown = true;
  Execute(nullptr, TCommandName::ShowSystemInformation, nullptr);
  EXPECT_EQ(Information->Shown, 0);
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Message, QStringLiteral("Test Exception"));
  EXPECT_EQ(reports[0].Executing, QStringList{CommandNameToString(TCommandName::ShowSystemInformation)});
  // The report still listed the command, but the list must be empty again once the failure is
  // dealt with.
  EXPECT_TRUE(Factory->GetExecuting().isEmpty());
}

}  // namespace
