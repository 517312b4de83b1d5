/*
 * Checks when the feedback command runs and which dialog it hands over. The fake factory keeps the
 * name and the dialog class without opening a window, so the test can build the dialog itself at
 * the end. The locked menu, the empty address and the missing preferences come first and must
 * leave the list of names empty; the last Execute then has to add exactly one.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.SendFeedback.h"

#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"
#include "ui/mainwindow/dialogs/SendFeedbackFormUnit.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Records the dialog commands it is asked to run.
class TFeedbackMenuCommands : public ICommandFactory {
public:
  QStringList Names;
  TCommandDialogClass Dialog;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString& name, const TCommandDialogClass& dialog,
                     TCommandOptions options) override {
    EXPECT_TRUE(options.IsEmpty());
    Names << name;
    Dialog = dialog;
  }
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters, TCommandOptions,
                         TCommandResult) override {
    // A request arriving by this route would add its name too but leave Dialog unset, so the test
    // would stop at the null check of the dialog class.
    Names << name;
  }
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

TEST(SendFeedbackMenuCommand, RunsSendFeedbackWithItsDialogOnlyWhileUnlockedAndAnAddressIsSet) {
  const auto status = std::make_shared<TCountingMenuStatus>();
  const auto commands = std::make_shared<TFeedbackMenuCommands>();
  const auto preferences = std::make_shared<TStandInPreferences>();
  MenuCommands::TSendFeedbackCommand command(status, commands, nullptr, preferences);
  // Set before the locked attempt, so that the lock alone can be what stops it.
  preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QStringLiteral("https://reports.example/v5/api"));
  status->Unlocked = false;
  command.Execute();
  EXPECT_TRUE(commands->Names.isEmpty());
  // Unlocked, but with no report address there is nowhere to send to.
  status->Unlocked = true;
  preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QString());
  command.Execute();
  EXPECT_TRUE(commands->Names.isEmpty());
  // Null preferences must count as having no address and not bring the command down.
  MenuCommands::TSendFeedbackCommand withoutPreferences(status, commands, nullptr, nullptr);
  withoutPreferences.Execute();
  EXPECT_TRUE(commands->Names.isEmpty());
  preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QStringLiteral("https://reports.example/v5/api"));
  command.Execute();
  // This command object was refused twice and runs now, so it reads the lock and the address at
  // Execute and not once in its constructor.
  EXPECT_EQ(commands->Names, QStringList{QStringLiteral("SendFeedback")});
  // Taken out of the fake: the dialog class holds the factory, which would then hold itself.
  const TCommandDialogClass makeDialog = std::exchange(commands->Dialog, nullptr);
  ASSERT_TRUE(makeDialog != nullptr);
  const std::unique_ptr<ICommandDialogForm> dialog = makeDialog();
  auto* form = dynamic_cast<TSendFeedbackForm*>(dialog.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Send Feedback"));
  EXPECT_NE(dynamic_cast<ICommandDialog*>(dialog.get()), nullptr) << "the dialog answers the parameter";
}

} // namespace
