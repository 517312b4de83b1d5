/*
 * Checks the notification dialogs that plugins build step by step: first the dialog object alone,
 * then the block that hands out handles to such objects. A handle from CreateNew collects text and
 * a check box, and ShowModal passes the result to FDialogs, which records each box. The same
 * handle can be shown again and keeps its check box state between showings. FDialogs and FProgress
 * are shared with the factory, so the tests read the effects there.
 */
#include "plugins/blocks/Velmira.PluginHost.NotificationDialogBlock.h"

#include "plugins/blocks/Velmira.PluginHost.NotificationDialogBlock.Dialog.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"

namespace {

class PluginNotificationDialogBlock : public TUIBlocksTest {
protected:
  PluginNotificationDialogBlock() { FFactory.Initialize(FSession); }
  TPluginNotificationDialogBlock& Block() {
    return *static_cast<TPluginNotificationDialogBlock*>(FFactory.BlockPtr());
  }

  TPluginNotificationDialogBlockFactory FFactory{FDialogs, FProgress};
};

}  // namespace

// Each text is trimmed and dropped if nothing remains, and the rest are joined by an empty line.
// Inside a text a lone line feed stays, while a carriage return, with or without a line feed after
// it, becomes one space: "a\r\nb\rc" gives "a b c".
TEST(PluginNotificationDialogObject, ParagraphRules) {
  const struct {
    std::vector<QString> Texts;
    QString Collected;
  } cases[] = {
      {{"First", "  Second\r\n"}, "First\r\n\r\nSecond"},
      {{"one\ntwo"}, "one\ntwo"},
      {{"a\r\nb\rc"}, "a b c"},
      {{"\t x \x01"}, "x"},
      {{"", " ", "b"}, "b"},
  };
  for (const auto& c : cases) {
    TPluginNotificationDialogObject dialog("ignored", 0);
    for (const QString& text : c.Texts)
      dialog.AddText(text);
    EXPECT_EQ(dialog.GetText(), c.Collected) << c.Texts.front().toStdString();
  }
}

TEST(PluginNotificationDialogObject, IconsAndCheckBox) {
  // Only 2 and 3 select another type; numbers outside the range, such as 4 and -1, fall back to
  // Information.
  const std::pair<int32_t, TMsgDlgType> icons[] = {{0, TMsgDlgType::Information}, {1, TMsgDlgType::Information},
                                                   {2, TMsgDlgType::Warning},     {3, TMsgDlgType::Error},
                                                   {4, TMsgDlgType::Information}, {-1, TMsgDlgType::Information}};
  for (const auto& [icon, type] : icons)
    EXPECT_EQ(TPluginNotificationDialogObject("", icon).GetDialogType(), type) << icon;
  TPluginNotificationDialogObject dialog("", 0);
  // A dialog without a check box counts as checked, which is why the block answers -1 before
  // AddCheckBox below.
  EXPECT_TRUE(dialog.Checked());
  EXPECT_FALSE(dialog.HasCheckBox());
  dialog.AddCheckbox("unused", false);
  EXPECT_TRUE(dialog.HasCheckBox());
  EXPECT_FALSE(dialog.Checked());
}

TEST_F(PluginNotificationDialogBlock, ShowWithAndWithoutCheckBox) {
  EXPECT_EQ(FFactory.BlockId(), 4003);
  EXPECT_EQ(Block().BlockVersion, 1);
  pPluginNotificationDialog dialog = Block().CreateNew(u"Caption", 2);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Block().IsCheckBoxChecked(dialog), -1);
  EXPECT_EQ(Block().AddText(dialog, u"Plain"), 0);
  EXPECT_EQ(Block().ShowModal(dialog), 0);
  EXPECT_EQ(Block().AddCheckBox(dialog, u"unused", -1, 0), 0);
  EXPECT_EQ(Block().IsCheckBoxChecked(dialog), 0);
  // Plays the user ticking the box while the dialog is open; the new state must find its way back
  // into the dialog object.
  FDialogs->TickCheckBox = [](bool& checked) { checked = true; };
  EXPECT_EQ(Block().ShowModal(dialog), 0);
  EXPECT_EQ(Block().IsCheckBoxChecked(dialog), -1);
  // This answer makes ShowModal fail with -4, but the box is still recorded as the third one.
  FDialogs->PlatformAnswer = 2;
  EXPECT_EQ(Block().ShowModal(dialog), -4);
  const std::vector<TFakeDialogs::TBox> boxes = FDialogs->Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].Message, "");
  EXPECT_EQ(boxes[0].Details, "Plain");
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(boxes[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
  EXPECT_FALSE(boxes[0].DoNotShowAgain.has_value());
  // The recorded value is the state on opening: false before the tick of the second showing, true
  // in the third because the tick was kept.
  EXPECT_EQ(boxes[1].DoNotShowAgain, false);
  EXPECT_EQ(boxes[2].DoNotShowAgain, true);
}

TEST_F(PluginNotificationDialogBlock, NullStaleAndForeignHandlesAreRefused) {
  pPluginNotificationDialog stale = Block().CreateNew(nullptr, 0);
  // Ends the life of the dialog, so the pointer kept in stale no longer names a live one.
  FFactory.Clear();
  int foreignObject = 0;
  for (pPluginNotificationDialog handle : {pPluginNotificationDialog(nullptr), stale,
                                           pPluginNotificationDialog(&foreignObject)}) {
    EXPECT_EQ(Block().AddText(handle, u"x"), -4);
    EXPECT_EQ(Block().AddCheckBox(handle, u"x", 0, 0), -4);
    EXPECT_EQ(Block().ShowModal(handle), -4);
    // Here 0 stands for refusal as well as for an unticked box.
    EXPECT_EQ(Block().IsCheckBoxChecked(handle), 0);
  }
  EXPECT_TRUE(FDialogs->Boxes().empty());
}

TEST_F(PluginNotificationDialogBlock, ShowingHidesTheProgressForGood) {
  FProgress->Show("Working", 100);
  pPluginNotificationDialog dialog = Block().CreateNew(u"", 0);
  EXPECT_EQ(Block().ShowModal(dialog), 0);
  EXPECT_FALSE(FProgress->Visible());
  EXPECT_EQ(FProgress->HideCount, 1);
  // Still one, so the progress was not shown again after the dialog closed.
  EXPECT_EQ(FProgress->ShowCount, 1);
}
