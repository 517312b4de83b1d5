/*
 * Runs the preset manager's menu command against a factory that records requests and a form that
 * counts how often it is shown. Execute has to get past the menu lock and the registration flag
 * before it reaches the factory, which notes the name and runs the real TShowPresetManagerCommand,
 * and that command shows the form. The counter and the name list together tell a command that ran
 * from one stopped on the way.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PresetManager.h"

#include "tests/ui/mainwindow/menus/MenuTestKit.h"
#include "ui/presetmanager/Velmira.Command.ShowPresetManager.h"

#include <gtest/gtest.h>

namespace PresetManagerMenuTests {

// Runs the named commands it knows at once and records every name it was asked for.
class TNamedCommands : public ICommandFactory {
public:
  QStringList Names;
  std::shared_ptr<ICommand> Command;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
                         TCommandOptions, TCommandResult) override {
    // Noted before the command is asked, so a request the command refuses would still show up in
    // Names.
    Names << name;
    if (Command && Command->CanExecute(document, parameters.front()) == TCanExecuteResult::Ok)
      Command->Execute(document, parameters.front());
  }
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

class TCountingForm : public IPresetManagerForm {
public:
  int Shown = 0;
  void Show() override { ++Shown; }
};

TEST(PresetManagerMenuCommand, ShowsTheWindowWhileUnlockedAndOnlyWhereTheCommandIsRegistered) {
  const auto status = std::make_shared<TCountingMenuStatus>();
  const auto commands = std::make_shared<TNamedCommands>();
  const auto form = std::make_shared<TCountingForm>();
  commands->Command = std::make_shared<TShowPresetManagerCommand>(form);
  MenuCommands::TPresetManagerCommand command(status, commands, true);
  status->Unlocked = false;
  command.Execute();
  EXPECT_EQ(form->Shown, 0);
  status->Unlocked = true;
  command.Execute();
  EXPECT_EQ(form->Shown, 1);
  // One name after two calls of Execute: the locked one never got as far as the factory.
  EXPECT_EQ(commands->Names, QStringList({"ShowPresetManager"}));

  MenuCommands::TPresetManagerCommand unregistered(status, commands, false);
  unregistered.Execute();
  // Still the one name from before, although the menu is unlocked: the false in the constructor is
  // what stops this command.
  EXPECT_EQ(commands->Names.size(), 1);
}

} // namespace PresetManagerMenuTests
