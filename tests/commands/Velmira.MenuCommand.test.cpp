/*
 * Drives menu commands through fakes of the menu item, status, dialog and factory, so that neither
 * a window nor a document is needed. A click or a direct Execute() must refresh the status, then
 * ask whether the command is enabled, and only then run it, while Update() passes the answer on to
 * the attached item. The open command goes further: it starts a factory action, and the files
 * confirmed in the dialog come back to the factory as one parameter execution. Counters and
 * recorded calls in the fakes show which of these stages were reached.
 */
#include "commands/Velmira.MenuCommand.h"

#include "commands/Velmira.Command.OpenDocument.h"
#include "commands/Velmira.MenuCommand.OpenDocument.h"
#include "tests/support/Velmira.Commands.TestKit.h"

#include <gtest/gtest.h>

namespace {

class TFakeMenuItem : public IMenuItem {
public:
  void SetOnClick(std::function<void()> handler) override { OnClick = std::move(handler); }
  void SetVisible(bool value) override { Visible = value; }
  void SetEnabled(bool value) override { Enabled = value; }
  void SetShortCutMode(TShortCutMode mode) override { Mode = mode; }
  // Empty until a command attaches, which is how a test tells an attached item from a refused one;
  // calling it plays the part of a click.
  std::function<void()> OnClick;
  // The starting values are the opposite of what attaching and an enabling update set, so a change
  // proves that the command wrote to the item.
  bool Visible = false;
  bool Enabled = false;
  TShortCutMode Mode = TShortCutMode::Static;
};

class TFakeMenuStatus : public IMenuCommandStatus {
public:
  void Update() override { ++Updates; }
  bool IsUnlocked() override { return Unlocked; }
  bool HasLayer() override { return false; }
  bool IsLayerPixel() override { return false; }
  bool IsLayerText() override { return false; }
  bool IsLayerBackground() override { return false; }
  int Updates = 0;
  bool Unlocked = true;
};

// Runs actions at once and records the parameter executions it is asked for.
class TRecordingFactory : public ICommandFactory {
public:
  struct TCall {
    QString Name;
    TCommandParameters Parameters;
    TCommandOptions Options;
  };
  std::vector<TCall> Calls;
  int Actions = 0;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult) override {
    Calls.push_back({name, std::move(parameters), options});
  }
  bool ExecuteAction(bool async, TCommandAction action, TCommandOptions) override {
    // The action has to be requested as synchronous, on the caller's own thread.
    EXPECT_FALSE(async);
    ++Actions;
    // Running it before returning means that anything the action asks of the factory is already in
    // Calls when the command's Execute() returns.
    action();
    return true;
  }
};

// A menu command whose answers a test sets; it counts its runs.
class TTestMenuCommand : public TMenuCommand {
public:
  using TMenuCommand::TMenuCommand;
  bool Enabled = true;
  int Runs = 0;

protected:
  // The cast inside holds only while the command is built with a TFakeMenuStatus, so a test using
  // another status class must not use this command.
  bool IsEnabled() override {
    // The status must be fresh when a click is judged.
    EXPECT_GT(static_cast<TFakeMenuStatus&>(*FMenuStatus).Updates, 0);
    return Enabled;
  }
  void DoExecute() override { ++Runs; }
};

// One object is both the helper and the dialog it hands out, so a test sets the answers and reads
// the folder passed to SetInitialDir() in the same place.
class TFakeOpenDialog : public IDocumentOpenDialog, public IFileDialogsHelper {
public:
  void SetInitialDir(const QString& dir) override { InitialDir = dir; }
  bool Execute() override { return Confirm; }
  QStringList FileNames() const override { return Files; }
  QString GetOpenDialogInitialDir() override { return QStringLiteral("/home/user/Pictures"); }
  IDocumentOpenDialog& DocumentOpenDialog() override { return *this; }
  bool ShowFileDialog(TFileDialogRequest&) override { return false; }
  QString InitialDir;
  bool Confirm = true;
  QStringList Files;
};

} // namespace

TEST(MenuCommand, AttachesOnceWithDynamicShortcuts) {
  auto status = std::make_shared<TFakeMenuStatus>();
  TTestMenuCommand command(status, std::make_shared<TRecordingFactory>());
  TFakeMenuItem first;
  TFakeMenuItem second;
  // A null item must be ignored without using up the single attachment: the next call still
  // attaches.
  command.Attach(nullptr);
  command.Attach(&first);
  command.Attach(&second);
  EXPECT_EQ(first.Mode, TShortCutMode::Dynamic);
  ASSERT_TRUE(first.OnClick);
  EXPECT_FALSE(second.OnClick);
  EXPECT_EQ(second.Mode, TShortCutMode::Static);
  // The test has not refreshed the status itself, so the click must do it before IsEnabled()
  // checks the counter.
  first.OnClick();
  EXPECT_EQ(command.Runs, 1);
  status->Updates = 1;
  command.Enabled = false;
  command.Update();
  // A disabled command greys its item out but does not hide it.
  EXPECT_TRUE(first.Visible);
  EXPECT_FALSE(first.Enabled);
  EXPECT_FALSE(second.Visible);
}

TEST(MenuCommand, ExecuteRefreshesTheStatusAndDoesNothingWhenDisabled) {
  auto status = std::make_shared<TFakeMenuStatus>();
  TTestMenuCommand command(status, std::make_shared<TRecordingFactory>());
  TFakeMenuItem item;
  command.Attach(&item);
  // Marks the status as fresh by hand, so that the check in IsEnabled() passes even if Update()
  // does no refresh of its own.
  status->Updates = 1;
  command.Update();
  EXPECT_TRUE(item.Enabled);
  // Starting again from zero makes the count of 1 below mean exactly one refresh, done by
  // Execute() even though the command then refuses to run.
  status->Updates = 0;
  // The item still shows enabled from the older state; the shortcut fires anyway.
  command.Enabled = false;
  command.Execute();
  EXPECT_EQ(status->Updates, 1);
  EXPECT_EQ(command.Runs, 0);
}

TEST(OpenDocumentMenuCommand, OpensEveryChosenFileInOneExecution) {
  auto status = std::make_shared<TFakeMenuStatus>();
  auto factory = std::make_shared<TRecordingFactory>();
  auto dialog = std::make_shared<TFakeOpenDialog>();
  MenuCommands::TOpenDocumentCommand command(status, factory, dialog);
  dialog->Files = {QStringLiteral("a.png"), QStringLiteral("b.vmd"), QStringLiteral("c.jpg")};
  command.Execute();
  EXPECT_EQ(factory->Actions, 1);
  EXPECT_EQ(dialog->InitialDir, QStringLiteral("/home/user/Pictures"));
  // Three files give one call with three parameters, not three calls.
  ASSERT_EQ(factory->Calls.size(), 1u);
  const auto& call = factory->Calls[0];
  EXPECT_EQ(call.Name, QStringLiteral("OpenDocument"));
  // Exactly one option, the lowest bit, may be set; any further option would change the value.
  EXPECT_EQ(call.Options.Bits(), 1u);
  ASSERT_EQ(call.Parameters.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* parameter = dynamic_cast<TOpenDocumentCommandParameter*>(call.Parameters[i].get());
    ASSERT_NE(parameter, nullptr);
    // Parameter i must carry file i, so the order chosen in the dialog is kept.
    EXPECT_EQ(parameter->FileName, dialog->Files[int(i)]);
    EXPECT_TRUE(parameter->UpdateMRU);
  }
}

TEST(OpenDocumentMenuCommand, CancelOpensNothingAndABlockedMenuDisablesIt) {
  auto status = std::make_shared<TFakeMenuStatus>();
  auto factory = std::make_shared<TRecordingFactory>();
  auto dialog = std::make_shared<TFakeOpenDialog>();
  MenuCommands::TOpenDocumentCommand command(status, factory, dialog);
  TFakeMenuItem item;
  command.Attach(&item);
  dialog->Confirm = false;
  // A file is listed although the dialog is cancelled, so the empty Calls below shows that the
  // dialog's answer was respected, not that there was nothing to open.
  dialog->Files = {QStringLiteral("a.png")};
  command.Execute();
  EXPECT_EQ(factory->Actions, 1);
  EXPECT_TRUE(factory->Calls.empty());

  status->Unlocked = false;
  command.Update();
  EXPECT_FALSE(item.Enabled);
  command.Execute();
  // The count is still the 1 from the cancelled run: a blocked command stops before it starts an
  // action, so the dialog is not reached.
  EXPECT_EQ(factory->Actions, 1);
}
