/*
 * Checks the dialogs that a plugin opens through the host: messages, confirmation, text input,
 * folder choice and the about box. Factory() builds the block over fake dialogs, and the tests
 * call its function pointers through Block(). The fakes record what was shown and give the answer
 * set beforehand, so each test compares both the result and the recorded boxes. Questions answer 0
 * or -3, while text and folder queries answer a string or null.
 */
#include "plugins/blocks/Velmira.PluginHost.DialogsBlock.h"

#include "tests/plugins/blocks/UIBlocksTestKit.h"

#include <cstddef>

namespace {

class PluginDialogsBlock : public TUIBlocksTest {
protected:
  // Has to run before Block(), which reads FFactory. Calling it again replaces the factory, and
  // block pointers taken earlier must not be used after that.
  TPluginDialogsBlockFactory& Factory(bool withAboutBox = true) {
    std::vector<std::shared_ptr<IPluginAboutForm>> forms;
    if (withAboutBox)
      forms.push_back(FAbout);
    FFactory = std::make_unique<TPluginDialogsBlockFactory>(FDialogs, FLocalization, FStrings, forms);
    FFactory->Initialize(FSession);
    return *FFactory;
  }
  TPluginDialogsBlock& Block() { return *static_cast<TPluginDialogsBlock*>(FFactory->BlockPtr()); }

  std::shared_ptr<TStandInPluginAboutForm> FAbout = std::make_shared<TStandInPluginAboutForm>();
  std::unique_ptr<TPluginDialogsBlockFactory> FFactory;
};

}  // namespace

TEST_F(PluginDialogsBlock, RecordAndMainBlock) {
  // A packed layout: a 4 byte version and five 8 byte pointers make 44. Natural alignment would
  // put the first pointer at 8 and shift every entry that plugins look up by offset.
  EXPECT_EQ(sizeof(TPluginDialogsBlock), 44u);
  EXPECT_EQ(offsetof(TPluginDialogsBlock, AboutDialog), 4u);
  EXPECT_EQ(offsetof(TPluginDialogsBlock, ErrorDialog), 12u);
  EXPECT_EQ(offsetof(TPluginDialogsBlock, InputDialog), 20u);
  EXPECT_EQ(offsetof(TPluginDialogsBlock, ConfirmationDialog), 28u);
  EXPECT_EQ(offsetof(TPluginDialogsBlock, SelectFolderDialog), 36u);
  TPluginDialogsBlockFactory& factory = Factory();
  EXPECT_EQ(factory.BlockId(), 1002);
  EXPECT_EQ(Block().BlockVersion, 4);
  auto* main = static_cast<TPluginMainBlock*>(FInterface.Blocks().GetBlockPtr(PLUGIN_BLOCK_MAIN));
  ASSERT_NE(main, nullptr);
  // The main block must point at this very block, since a plugin may reach the dialogs through it
  // instead of by block id.
  EXPECT_EQ(static_cast<void*>(main->DialogsBlock), factory.BlockPtr());
}

TEST_F(PluginDialogsBlock, MessagesShowTheErrorKeysTranslatedAndAnythingElseAsWritten) {
  Factory();
  const struct {
    const char16_t* Argument;
    QString Shown;
  } cases[] = {
      {u"ERRORMESSAGE_UNKNOWNERROR", "fr:An unknown error has occurred while performing the current command."},
      {u"ERRORMESSAGE_READERROR", "fr:An unknown error has occurred while reading data."},
      {u"ERRORMESSAGE_WRITEERROR", "fr:An unknown error has occurred while writing data."},
      {u"errormessage_readerror", "errormessage_readerror"},
      {u"Disk full", "Disk full"},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Block().ErrorDialog(c.Argument), 0);
    EXPECT_EQ(Block().ConfirmationDialog(c.Argument), -3);  // the fake answers OK, not Yes
  }
  const std::vector<TFakeDialogs::TBox> boxes = FDialogs->Boxes();
  ASSERT_EQ(boxes.size(), 2 * std::size(cases));
  // Each case opened two boxes, the error first, so case i is found at 2 * i and 2 * i + 1.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(boxes[2 * i].Message, cases[i].Shown) << i;
    EXPECT_EQ(boxes[2 * i].Type, TMsgDlgType::Error);
    EXPECT_EQ(boxes[2 * i].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
    EXPECT_EQ(boxes[2 * i + 1].Message, cases[i].Shown) << i;
    EXPECT_EQ(boxes[2 * i + 1].Type, TMsgDlgType::Confirmation);
    EXPECT_EQ(boxes[2 * i + 1].Buttons, (TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}));
  }
}

TEST_F(PluginDialogsBlock, ConfirmationIsZeroOnlyForYes) {
  Factory();
  // 6 is the answer for Yes. No, Cancel and an answer of 0 all count as refusal, so a plugin never
  // goes ahead on a closed box.
  for (const auto& [answer, result] : std::vector<std::pair<int, int32_t>>{{6, 0}, {7, -3}, {2, -3}, {0, -3}}) {
    FDialogs->PlatformAnswer = answer;
    EXPECT_EQ(Block().ConfirmationDialog(u"Go on?"), result) << answer;
  }
}

TEST_F(PluginDialogsBlock, InputAndFolderAnswerACopyWhenConfirmedAndNullWhenCancelled) {
  Factory();
  EXPECT_EQ(Block().InputDialog(u"Name", u"Enter:", u"old"), nullptr);
  // Confirms without touching the text. The result must still be a new string, not the plugin's
  // own pointer handed back.
  FDialogs->InputAnswer = [](QString&) { return true; };
  const char16_t* defaultText = u"old";
  const char16_t* unchanged = Block().InputDialog(u"Name", u"Enter:", defaultText);
  ASSERT_NE(unchanged, nullptr);
  EXPECT_NE(unchanged, defaultText);
  EXPECT_EQ(Text(unchanged), "old");
  FDialogs->InputAnswer = [](QString& value) {
    value = "new";
    return true;
  };
  EXPECT_EQ(Text(Block().InputDialog(nullptr, nullptr, nullptr)), "new");
  EXPECT_EQ(Block().SelectFolderDialog(u"/home"), nullptr);
  FDialogs->FolderAnswer = [](QString& value) {
    value += "/pictures";
    return true;
  };
  EXPECT_EQ(Text(Block().SelectFolderDialog(u"/home")), "/home/pictures");
  const std::vector<TFakeDialogs::TBox> queries = FDialogs->Queries();
  // Three input and two folder queries, the cancelled ones included. The last one recorded
  // "/home", the starting folder, before the answer added to it.
  ASSERT_EQ(queries.size(), 5u);
  EXPECT_EQ(queries[0].Caption, "Name");
  EXPECT_EQ(queries[0].Prompt, "Enter:");
  EXPECT_EQ(queries[0].Message, "old");
  EXPECT_EQ(queries[4].Caption, "");
  EXPECT_EQ(queries[4].Message, "/home");
}

TEST_F(PluginDialogsBlock, AboutBoxShowsTheThreeTextsAndFailsWithoutOne) {
  Factory();
  EXPECT_EQ(Block().AboutDialog(u"Blur", u"(c) Someone", nullptr), 0);
  ASSERT_EQ(FAbout->Shown.size(), 1u);
  EXPECT_EQ(FAbout->Shown[0], QStringList({"Blur", "(c) Someone", ""}));
  // With no about form registered the call fails with -1 and logs one error, rather than reporting
  // success with nothing shown.
  Factory(false);
  EXPECT_EQ(Block().AboutDialog(u"Blur", u"", u""), -1);
  EXPECT_EQ(Errors("{TPluginDialogsBlock} AboutDialog"), 1);
}
