/*
 * Runs the import command against a factory that carries out actions on the spot and a helper that
 * counts requests, once with the menus locked and once unlocked. The command gets all three
 * objects at construction and reads the lock from the status when it is executed.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ImportPresets.h"

#include "tests/ui/mainwindow/menus/MenuTestKit.h"

#include <gtest/gtest.h>

namespace ImportPresetsMenuTests {

// Runs every action at once, as the factory does while interaction is free.
class TActionCommands : public ICommandFactory {
public:
  int Actions = 0;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString&, TCommandParameters, TCommandOptions,
                         TCommandResult) override {}
  // The action is called before this returns, so the test can read the helper's count straight
  // after Execute.
  bool ExecuteAction(bool async, TCommandAction action, TCommandOptions) override {
    EXPECT_FALSE(async) << "the file dialog needs the main thread";
    ++Actions;
    action();
    return true;
  }
};

class TCountingHelper : public IPresetManagerImportExportHelper {
public:
  int Asked = 0;
  void ImportPresets() override { ++Asked; }
  void ImportPreset(const QString&) override {}
  void ExportPreset(TPresetsExporterPreset, const QUuid&) override {}
};

TEST(ImportPresetsMenuCommand, AsksForAPresetFileOnlyWhileTheMenusAreUnlocked) {
  const auto status = std::make_shared<TCountingMenuStatus>();
  const auto commands = std::make_shared<TActionCommands>();
  const auto helper = std::make_shared<TCountingHelper>();
  MenuCommands::TImportPresetsCommand command(status, commands, helper);
  status->Unlocked = false;
  command.Execute();
  EXPECT_EQ(helper->Asked, 0);
  status->Unlocked = true;
  command.Execute();
  EXPECT_EQ(helper->Asked, 1);
  // One action after two runs: the locked run did not even reach the factory.
  EXPECT_EQ(commands->Actions, 1);
}

} // namespace ImportPresetsMenuTests
