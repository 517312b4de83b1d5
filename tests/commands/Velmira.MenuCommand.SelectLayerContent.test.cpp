/*
 * Executes the menu command with a status whose answers are set by hand and a factory that records
 * requests instead of carrying them out. The status decides whether a request is made at all, and
 * the recorded calls are the only result the tests look at. A document is opened before each
 * execution, because the layer index in the request can come only from the documents handed to the
 * command: neither fake supplies one.
 */
#include "commands/Velmira.MenuCommand.SelectLayerContent.h"

#include "commands/Velmira.Command.SelectLayerContent.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class TStatus : public IMenuCommandStatus {
public:
  void Update() override {}
  bool IsUnlocked() override { return Unlocked; }
  bool HasLayer() override { return Layer; }
  bool IsLayerPixel() override { return Pixel; }
  bool IsLayerText() override { return Text; }
  bool IsLayerBackground() override { return Background; }
  // The starting values describe an enabled case, an unlocked pixel layer that is not the
  // background, so a test that leaves them alone gets a command that runs.
  bool Unlocked = true, Layer = true, Pixel = true, Text = false, Background = false;
};

class TFactory : public ICommandFactory {
public:
  std::vector<std::pair<QString, TCommandParameters>> Calls;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions, TCommandResult) override {
    // Moving the parameters into the list keeps them alive after Execute() returns, when the test
    // inspects them.
    Calls.emplace_back(name, std::move(parameters));
  }
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

struct TEnableCase {
  // Becomes the suffix of the test's name, so it must be unique among the rows and hold only
  // characters GoogleTest accepts there.
  const char* Name;
  bool Unlocked, Layer, Pixel, Text, Background;
  bool Enabled;
};

class SelectLayerContentMenu : public TDocumentCommandTest, public testing::WithParamInterface<TEnableCase> {
protected:
  // The command holds the documents, which must go before the engine.
  void TearDown() override {
    // As a fixture member the command would otherwise live until the fixture's destructor, which
    // runs after TearDown().
    Command.reset();
    TDocumentCommandTest::TearDown();
  }

  // Members are initialised in declaration order, so the status and the factory must stay above
  // the command that receives them.
  std::shared_ptr<TStatus> Status = std::make_shared<TStatus>();
  std::shared_ptr<TFactory> Factory = std::make_shared<TFactory>();
  std::shared_ptr<MenuCommands::TSelectLayerContentCommand> Command =
      std::make_shared<MenuCommands::TSelectLayerContentCommand>(Status, Factory, Documents);
};

TEST_P(SelectLayerContentMenu, IsEnabledOnlyForAnUnblockedPixelOrTextLayerThatIsNotTheBackground) {
  const TEnableCase& c = GetParam();
  Open(1, 40, 30, TZTKColorMode::RGB8);
  *Status = TStatus{};
  Status->Unlocked = c.Unlocked, Status->Layer = c.Layer, Status->Pixel = c.Pixel, Status->Text = c.Text,
  Status->Background = c.Background;
  Command->Execute();
  EXPECT_EQ(Factory->Calls.size(), c.Enabled ? 1u : 0u);
}

// Background, Group and Blocked each differ from Pixel in a single flag, so each of them pins one
// condition. NoLayer clears both Layer and Pixel.
INSTANTIATE_TEST_SUITE_P(
    States, SelectLayerContentMenu,
    testing::Values(TEnableCase{"Pixel", true, true, true, false, false, true},
                    TEnableCase{"Text", true, true, false, true, false, true},
                    TEnableCase{"Background", true, true, true, false, true, false},
                    TEnableCase{"Group", true, true, false, false, false, false},
                    TEnableCase{"NoLayer", true, false, false, false, false, false},
                    TEnableCase{"Blocked", false, true, true, false, false, false}),
    [](const testing::TestParamInfo<TEnableCase>& info) { return std::string(info.param.Name); });

// Being a TEST_F, this runs once without a parameter and must not call GetParam().
TEST_F(SelectLayerContentMenu, RunsTheCommandForTheActiveLayersIndex) {
  Open(1, 40, 30, TZTKColorMode::RGB8);
  Command->Execute();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_EQ(Factory->Calls[0].first, QStringLiteral("SelectLayerContent"));
  ASSERT_EQ(Factory->Calls[0].second.size(), 1u);
  // The cast proves the concrete parameter type; the pointer is borrowed, and the recorded call
  // remains the owner.
  auto* parameter = dynamic_cast<TSelectLayerContentCommandParameter*>(Factory->Calls[0].second[0].get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->LayerIndex, 1);
}

} // namespace
