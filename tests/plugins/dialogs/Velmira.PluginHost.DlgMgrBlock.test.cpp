/*
 * Drives the host's dialog manager block as a plug-in would, through its raw function tables, and
 * checks the effect on fake forms and controls. A handle stands for an id in the session's control
 * list; a table entry looks up the control behind it and acts on the fake, which the tests then
 * read through FForms. Boolean entries answer -1 for true or success and 0 for false or failure,
 * while other getters have failure values of their own, and log lines name the entry that refused
 * a call. The control tests create a form first, because menus, buttons and the other controls
 * need its handle as parent.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"

#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace DlgMgrBlockTests {

using namespace DlgMgrFakes;

class PluginDlgMgrBlock : public TUIBlocksTest {
protected:
  PluginDlgMgrBlock() {
    // The block is initialised before its pointer is published, so whoever looks up the block id
    // finds a filled table.
    FBlock.Initialize(FSession);
    FInterface.Blocks().Add(PLUGIN_BLOCK_DIALOG_MANAGER, FBlock.BlockPtr());
  }
  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrFormBlock& Form() { return *Block().FormBlock; }
  TPluginDlgMgrButtonBlock& Button() { return *Block().ButtonBlock; }
  TPluginDlgMgrPopupMenuBlock& Menu() { return *Block().PopupMenuBlock; }
  TPluginDlgMgrMiscBlock& Misc() { return *Block().MiscBlock; }
  TPluginDlgMgrCheckBoxBlock& Check() { return *Block().CheckBoxBlock; }
  TPluginDlgMgrRadioButtonBlock& Radio() { return *Block().RadioButtonBlock; }
  TPluginDlgMgrTrackBarBlock& Bar() { return *Block().TrackBarBlock; }
  TPluginDlgMgrTrackBarEditBlock& BarEdit() { return *Block().TrackBarEditBlock; }
  TPluginDlgMgrSpinEditBlock& Spin() { return *Block().SpinEditBlock; }
  TPluginDlgMgrFloatSpinEditBlock& FloatSpin() { return *Block().FloatSpinEditBlock; }
  // EXPECT is used because Google Test's ASSERT macros work only in functions returning void. If
  // New fails, the test goes on with whatever is in form, which starts as null. A second form is
  // refused while the first lives, so free that one before calling this again.
  void* NewForm() {
    void* form = nullptr;
    EXPECT_EQ(Form().New(&form, u"Blur"), -1);
    return form;
  }
  // Counts error lines whatever block wrote them, so a test can show that a call logged nothing
  // extra. Where earlier steps already caused lines, compare with a count taken beforehand.
  int ErrorLines() const {
    int count = 0;
    for (const TLoggedLine& line : FLog.Lines())
      count += line.Severity == TZTKLoggerSeverity::Error;
    return count;
  }

  // Must stay above FBlock: members are built in declaration order, and FBlock's initialiser reads
  // this pointer. Sharing one factory lets a test inspect the controls that the block creates.
  std::shared_ptr<TFakeFormFactory> FForms = std::make_shared<TFakeFormFactory>();
  TPluginDlgMgrBlockFactory FBlock{FDialogs, FStrings, {FForms}};
};

using PluginDlgMgrSessionThreads = PluginDlgMgrBlock;

// The tables take plain function pointers without a context argument, so the handler counts in a
// global. The value survives from one test to the next; each test that uses it sets it to 0 first.
std::atomic<int> CheckClicks{0};
void CountCheckClick() { ++CheckClicks; }

}  // namespace DlgMgrBlockTests

using namespace DlgMgrBlockTests;

TEST_F(PluginDlgMgrBlock, TheBlockHoldsTwentySixCompleteSubBlocks) {
  // The table is packed: a 4-byte version and 26 pointers of 8 bytes, 4 + 26 * 8 = 212.
  // ListViewBlock is the last pointer, at 4 + 25 * 8 = 204. Padding after the version would shift
  // the fields for plug-ins that read by offset.
  EXPECT_EQ(sizeof(TPluginDlgMgrBlock), 212u);
  EXPECT_EQ(offsetof(TPluginDlgMgrBlock, ListViewBlock), 204u);
  EXPECT_EQ(FBlock.BlockId(), 9999);
  EXPECT_EQ(Block().BlockVersion, 1);
  EXPECT_EQ(FInterface.Blocks().GetBlockPtr(9999), FBlock.BlockPtr());
  // The number of function pointers in each sub-block, in TDlgMgrSubBlockId order. A table with 17
  // entries, such as the check box one, takes 4 + 17 * 8 = 140 bytes.
  const std::array<int32_t, DlgMgrSubBlockCount> entries{11, 9,  15, 17, 11, 19, 17, 12, 32, 46, 24, 19, 7,
                                                        8,  15, 25, 10, 15, 16, 8,  22, 12, 16, 16, 27, 32};
  const auto* fields = reinterpret_cast<const unsigned char*>(&Block()) + 4;
  for (int32_t i = 0; i < DlgMgrSubBlockCount; ++i) {
    const unsigned char* sub = nullptr;
    // The pointers sit at offsets 4, 12, 20 and so on, which are not multiples of 8, so they are
    // copied out with memcpy instead of being read through a misaligned pointer.
    std::memcpy(&sub, fields + 8 * i, 8);
    ASSERT_NE(sub, nullptr) << i;
    EXPECT_EQ(sub, FBlock.SubBlock(TDlgMgrSubBlockId(i)).BlockPtr());
    int32_t version = 0;
    std::memcpy(&version, sub, 4);
    EXPECT_EQ(version, 1) << i;
    for (int32_t e = 0; e < entries[std::size_t(i)]; ++e) {
      void* entry = nullptr;
      std::memcpy(&entry, sub + 4 + 8 * e, 8);
      EXPECT_NE(entry, nullptr) << i << " " << e;
    }
  }
  EXPECT_EQ(static_cast<void*>(Block().FormBlock), FBlock.SubBlock(TDlgMgrSubBlockId::Form).BlockPtr());
}

TEST_F(PluginDlgMgrBlock, HandlesCarrySignExtendedIdsThatNeverRestart) {
  EXPECT_EQ(TPluginDlgMgrSession::GetControlID(nullptr), -2);
  EXPECT_EQ(TPluginDlgMgrSession::GetControlID(reinterpret_cast<void*>(7)), 7);
  EXPECT_EQ(TPluginDlgMgrSession::GetControlID(reinterpret_cast<void*>(intptr_t(-5))), -5);
  // A handle counts only if its 64 bits are the sign-extended form of a 32-bit id. Cut to 32 bits,
  // 0x7FFFFFFF00000001 would pass for id 1 and 0xFFFFFFFF for -1, so both must give -2, as null
  // does.
  for (intptr_t garbage : {intptr_t(0x100000000), intptr_t(0x7FFFFFFF00000001), intptr_t(0xFFFFFFFF)})
    EXPECT_EQ(TPluginDlgMgrSession::GetControlID(reinterpret_cast<void*>(garbage)), -2) << garbage;
  TPluginDlgMgrSession& session = FBlock.Session();
  EXPECT_EQ(session.AddControl(nullptr), -1);
  EXPECT_EQ(session.ControlCount(), 0);
  const int32_t first = session.AddControl(std::make_shared<TFakeButton>());
  EXPECT_GE(first, 1);
  EXPECT_EQ(session.AddControl(std::make_shared<TFakeButton>()), first + 1);
  // Clearing does not reset the counter: first and first + 1 are followed by first + 2. A handle
  // kept from before the clear therefore does not come to name a new control.
  FBlock.Clear();
  FBlock.Initialize(FSession);
  EXPECT_EQ(session.AddControl(std::make_shared<TFakeButton>()), first + 2);
}

TEST_F(PluginDlgMgrBlock, ClearKeepsOnlyTheControlsTakenOver) {
  TPluginDlgMgrSession& session = FBlock.Session();
  auto a = std::make_shared<TFakeButton>(), b = std::make_shared<TFakeButton>(), kept = std::make_shared<TFakeButton>();
  session.AddControl(a);
  session.AddControl(b);
  const int32_t id = session.AddControl(kept);
  // Ownership is handed over once; a second request, or an id not in the list, gives null. The
  // control stays listed and its handle keeps working, but Clear no longer releases it, so the new
  // owner has to call ReleaseControl.
  EXPECT_EQ(session.TakeOwnership(id), kept);
  EXPECT_EQ(session.TakeOwnership(id), nullptr);
  EXPECT_EQ(session.TakeOwnership(999999), nullptr);
  Misc().SetDebugMode(PLUGIN_TRUE);
  EXPECT_EQ(session.GetHostBlock(PLUGIN_BLOCK_DIALOG_MANAGER), FBlock.BlockPtr());
  FBlock.Clear();
  EXPECT_EQ(session.ControlCount(), 1);
  EXPECT_EQ(a->Releases(), 1);
  EXPECT_EQ(b->Releases(), 1);
  EXPECT_EQ(kept->Releases(), 0);
  EXPECT_EQ(Button().GetWidth(TPluginDlgMgrSession::HandleOf(id)), 88);
  EXPECT_EQ(Misc().GetDebugMode(), 0);
  EXPECT_EQ(session.GetHostBlock(PLUGIN_BLOCK_DIALOG_MANAGER), nullptr);
  session.ReleaseControl(id);
  EXPECT_EQ(kept->Releases(), 1);
  EXPECT_EQ(session.ControlCount(), 0);
}

TEST_F(PluginDlgMgrBlock, UnknownForeignAndMissingHandlesFailWithOneLine) {
  void* form = NewForm();
  void* menu = nullptr;
  ASSERT_EQ(Menu().New(&menu, form), -1);
  // The ten failing calls from here to the next count log one line apiece. The failure value
  // depends on the entry: AddMenuItem gives -1 because 0 is a valid item index, while
  // GetMenuItemCount gives 0 and GetBounds an all-zero rectangle.
  const int before = ErrorLines();
  EXPECT_EQ(Button().GetEnabled(reinterpret_cast<void*>(123456)), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrButtonBlockFactory} GetEnabled: "), 1);
  EXPECT_EQ(Button().SetCaption(menu, u"x"), 0);  // a menu is no button
  EXPECT_EQ(Form().GetWidth(menu), -1);
  EXPECT_EQ(Form().GetLeft(nullptr), -1);
  EXPECT_EQ(Menu().AddMenuItem(nullptr, u"x", nullptr), -1);
  // The menu's item entries take the address of the handle variable. Here the address is good, but
  // the handle in it belongs to a form.
  EXPECT_EQ(Menu().GetMenuItemCount(&form), 0);
  EXPECT_EQ(Form().Hide(nullptr), 0);
  EXPECT_EQ(Form().New(nullptr, u"x"), 0);
  EXPECT_EQ(Button().Free(nullptr), 0);
  const TDMRect zero = Form().GetBounds(menu);
  EXPECT_EQ(zero.X1 | zero.Y1 | zero.X2 | zero.Y2, 0);
  EXPECT_EQ(ErrorLines() - before, 10);
  // Nothing to free is no failure, and no line.
  void* none = nullptr;
  EXPECT_EQ(Button().Free(&none), -1);
  void* unknown = reinterpret_cast<void*>(424242);
  // An unknown handle counts as already freed: the call succeeds and the caller's variable is set
  // to null. A null address, by contrast, was refused above.
  EXPECT_EQ(Form().Free(&unknown), -1);
  EXPECT_EQ(unknown, nullptr);
  EXPECT_EQ(Button().Free(&menu), -1);  // another kind's: not released
  EXPECT_EQ(FForms->Menus[0]->Releases(), 0);
  // An unknown parent: null, no line.
  void* button = reinterpret_cast<void*>(3);
  EXPECT_EQ(Button().New(&button, reinterpret_cast<void*>(777777), u"OK"), 0);
  EXPECT_EQ(button, nullptr);
  EXPECT_EQ(ErrorLines() - before, 10);
}

TEST_F(PluginDlgMgrBlock, DeprecatedEntriesAndMisc) {
  void* form = NewForm();
  // Of the deprecated entries whose log lines are checked, ShowEx, GetHandle and ProcessMessages
  // write an error, Update and DpiScaleValue a warning. DpiScaleValue hands its argument back
  // unscaled.
  EXPECT_EQ(Form().ShowEx(form, 3), -1);
  EXPECT_EQ(Form().GetKeyInquiry(form), 0);
  EXPECT_EQ(Form().SetKeyInquiry(form, 1), 0);
  EXPECT_EQ(Form().GetHandle(form), -1);
  EXPECT_EQ(Form().Update(form), 0);
  EXPECT_EQ(Misc().ProcessMessages(), 0);
  EXPECT_EQ(Misc().DpiScaleValue(150), 150);
  EXPECT_EQ(Errors("{TPluginDlgMgrFormBlockFactory} ShowEx (Deprecated)"), 1);
  EXPECT_EQ(Errors("{TPluginDlgMgrFormBlockFactory} GetHandle (Deprecated)"), 1);
  EXPECT_EQ(Warnings("{TPluginDlgMgrFormBlockFactory} Update (Deprecated)"), 1);
  EXPECT_EQ(Errors("{TPluginDlgMgrMiscBlockFactory} ProcessMessages (Deprecated)"), 1);
  EXPECT_EQ(Warnings("{TPluginDlgMgrMiscBlockFactory} DpiScaleValue (Deprecated)"), 1);
  EXPECT_EQ(Misc().InitCheckObjectStatus(), -1);
  EXPECT_EQ(Misc().SetDebugMode(7), -1);
  EXPECT_EQ(Misc().GetDebugMode(), -1);
  EXPECT_EQ(Misc().GetActiveStyle(), 0);
  FForms->Dark = true;
  EXPECT_EQ(Misc().GetActiveStyle(), 1);

  // The number reported is that of controls still alive: 1 for the form, 2 with the button, none
  // once both are freed. The box keeps the type Error even when nothing was found.
  EXPECT_EQ(Misc().ShowCheckObjectStatus(), -1);
  void* button = nullptr;
  Button().New(&button, form, u"OK");
  EXPECT_EQ(Misc().ShowCheckObjectStatus(), -1);
  void* handle = form;
  Form().Free(&handle);
  Button().Free(&button);
  EXPECT_EQ(Misc().ShowCheckObjectStatus(), -1);
  const std::vector<TFakeDialogs::TBox> boxes = FDialogs->Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].Message, "CheckObjectStatus: 1 error(s) found.");
  EXPECT_EQ(boxes[1].Message, "CheckObjectStatus: 2 error(s) found.");
  EXPECT_EQ(boxes[2].Message, "CheckObjectStatus: No errors found.");
  EXPECT_EQ(boxes[2].Type, TMsgDlgType::Error);
  EXPECT_EQ(boxes[2].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
}

TEST_F(PluginDlgMgrBlock, FormEntries) {
  void* form = NewForm();
  TFakeForm& window = *FForms->Form;
  EXPECT_EQ(window.Title, "Blur");
  const TDMRect bounds = Form().GetBounds(form);
  EXPECT_EQ((std::array<int32_t, 4>{bounds.X1, bounds.Y1, bounds.X2, bounds.Y2}),
            (std::array<int32_t, 4>{100, 50, 500, 350}));
  // Each setter changes one value and must keep its partner. From position 100,50 and size 400 by
  // 300, SetLeft(300) leads to 300,50 and SetHeight(120) to 400 by 120.
  EXPECT_EQ(Form().SetLeft(form, 300), -1);
  EXPECT_EQ(window.Location, QPoint(300, 50));
  EXPECT_EQ(Form().SetHeight(form, 120), -1);
  EXPECT_EQ(window.Size, QSize(400, 120));
  // The plug-in passes red, green and blue only, and the host adds opaque alpha: 0x12, 0x34, 0x56
  // becomes 0xFF123456.
  EXPECT_EQ(Form().SetColor(form, TDMColor{0x12, 0x34, 0x56}), -1);
  EXPECT_EQ(window.Color, 0xFF123456u);
  const TDMColor color = Form().GetColor(form);
  EXPECT_EQ((std::array<int, 3>{color.R, color.G, color.B}), (std::array<int, 3>{0x12, 0x34, 0x56}));
  EXPECT_EQ(Form().SetCursor(form, 1), -1);
  EXPECT_EQ(window.Cursor, TPluginCursor::Dropper);
  EXPECT_EQ(Form().SetOutsideCursor(form, 99), -1);
  EXPECT_EQ(window.OutsideCursor, TPluginCursor::Default);

  // The handlers have to convert to plain function pointers, so the lambdas cannot capture and
  // write to a static. It is cleared because a static keeps its rows if the test is repeated in
  // one process. The -1 in the key row only fills the third column.
  static std::vector<std::array<int32_t, 3>> seen;
  seen.clear();
  Form().SetMouseDownHandler(form, [](int32_t x, int32_t y, int32_t b) { seen.push_back({x, y, b}); });
  Form().SetKeyHandler(form, [](int32_t key, int32_t shift) { seen.push_back({key, shift, -1}); });
  window.MouseDown(10, 20, Qt::RightButton);
  window.Key(65, Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
  EXPECT_EQ(seen, (std::vector<std::array<int32_t, 3>>{{10, 20, 1}, {65, 10, -1}}));
  Form().SetMouseDownHandler(form, nullptr);
  window.MouseDown(1, 1, Qt::LeftButton);
  EXPECT_EQ(seen.size(), 2u);

  window.ShowResult = false;
  EXPECT_EQ(Form().Show(form), 0);
  window.ShowResult = true;
  EXPECT_EQ(Form().Show(form), -1);
  // A callback that shows the form again while it is shown: that Show fails.
  static void* shownForm = nullptr;
  static TPluginDlgMgrFormBlock* formBlock = nullptr;
  // Starts at 1, which Show does not return, so finding 0 below also proves that the callback ran.
  // The inner failure must not end the outer Show, which still answers -1.
  static TPluginBool nested = 1;
  shownForm = form;
  formBlock = &Form();
  window.OnShow = [] { nested = formBlock->Show(shownForm); };
  EXPECT_EQ(Form().Show(form), -1);
  EXPECT_EQ(nested, 0);

  void* second = reinterpret_cast<void*>(9);
  // A refused second form leaves the output variable at its old value, 9. A control with an
  // unknown parent behaves differently: there New sets the variable to null.
  EXPECT_EQ(Form().New(&second, u"Again"), 0);
  EXPECT_EQ(second, reinterpret_cast<void*>(9));
  EXPECT_EQ(Errors("{TPluginDlgMgrFormBlockFactory} New: "), 1);
  void* menu = nullptr;
  ASSERT_EQ(Menu().New(&menu, form), -1);
  EXPECT_EQ(Form().SetPopupMenu(form, reinterpret_cast<void*>(31337)), 0);
  EXPECT_EQ(window.Menu, nullptr);
  EXPECT_EQ(Form().SetPopupMenu(form, menu), -1);
  EXPECT_EQ(window.Menu, FForms->Menus[0]);
  EXPECT_EQ(Form().Hide(&form), -1);
  EXPECT_EQ(window.Hidden, 1);
  EXPECT_EQ(Form().Free(&form), -1);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(window.Releases(), 1);
  EXPECT_NE(NewForm(), nullptr);
}

TEST_F(PluginDlgMgrBlock, MenuAndButtonEntries) {
  void* form = NewForm();
  void* menu = nullptr;
  ASSERT_EQ(Menu().New(&menu, form), -1);
  static int clicks = 0;
  // The result is the new item's zero-based index, so 0 means success here. A separator takes an
  // index too, which makes 2 the last valid index and 3 the first one refused.
  EXPECT_EQ(Menu().AddMenuItem(&menu, u"One", [] { clicks += 1; }), 0);
  EXPECT_EQ(Menu().AddMenuItem(&menu, u"Two", nullptr), 1);
  EXPECT_EQ(Menu().AddMenuSeparator(&menu), 2);
  EXPECT_EQ(Menu().GetMenuItemCount(&menu), 3);
  TFakePopupMenu& items = *FForms->Menus[0];
  items.Items[0].Handler();
  // This item was added with a null handler. Choosing it must do nothing rather than call through
  // null, and the popup without a handler below is held to the same rule.
  items.Items[1].Handler();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Menu().GetMenuItemEnabled(&menu, 2), -1);
  EXPECT_EQ(Menu().GetMenuItemEnabled(&menu, 3), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrPopupMenuBlockFactory} GetMenuItemEnabled: "), 1);
  EXPECT_EQ(Menu().SetMenuItemVisible(&menu, 0, 0), -1);
  EXPECT_EQ(Menu().GetMenuItemVisible(&menu, 0), 0);
  EXPECT_EQ(Menu().SetPopupHandler(menu, nullptr), -1);
  items.Popup();

  void* button = nullptr;
  ASSERT_EQ(Button().New(&button, form, u"Apply"), -1);
  TFakeButton& push = *FForms->Buttons[0];
  EXPECT_EQ(FForms->Form->Adopted, (std::vector<std::shared_ptr<IPluginControl>>{FForms->Menus[0], FForms->Buttons[0]}));
  EXPECT_EQ(Button().GetWidth(button), 88);
  EXPECT_EQ(QString::fromUtf16(Button().GetCaption(button)), "Apply");
  EXPECT_EQ(Button().SetWidth(button, 120), -1);
  EXPECT_EQ(push.Size, QSize(120, 22));
  EXPECT_EQ(Button().SetLeft(button, 10), -1);
  EXPECT_EQ(Button().SetTop(button, 30), -1);
  EXPECT_EQ(push.Location, QPoint(10, 30));
  // Code 0 means OK, 1 means Cancel, and 7 falls back to None. The code is one byte wide, so 256
  // wraps to 0 and gives OK.
  for (const auto& [code, result] : std::vector<std::pair<uint8_t, TPluginModalResult>>{
           {0, TPluginModalResult::OK}, {1, TPluginModalResult::Cancel}, {7, TPluginModalResult::None},
           {uint8_t(256), TPluginModalResult::OK}}) {
    EXPECT_EQ(Button().SetModalResult(button, code), -1);
    EXPECT_EQ(push.ModalResult, result) << int(code);
  }
  EXPECT_EQ(Button().SetEnabled(button, 5), -1);
  EXPECT_EQ(Button().GetEnabled(button), -1);
  EXPECT_EQ(Button().SetVisible(button, 0), -1);
  EXPECT_EQ(Button().GetVisible(button), 0);

  // A returned text outlives 499 more.
  const char16_t* caption = Button().GetCaption(button);
  // With the first pointer this makes 500 returned texts. The caller gets a bare pointer and frees
  // nothing, so reusing a buffer too early would change text that a plug-in is still reading.
  for (int i = 0; i < 499; ++i)
    Button().GetCaption(button);
  EXPECT_EQ(QString::fromUtf16(caption), "Apply");

  // An overlong caption that never ends fails without reading past the host's limit.
  std::vector<char16_t> endless(2 * 1024 * 1024 / sizeof(char16_t), u'a');
  // The buffer holds 1,048,576 UTF-16 units and no terminating zero, so the host's search for the
  // end has to stop inside it. The refusal must leave the old caption in place.
  EXPECT_EQ(Button().SetCaption(button, endless.data()), 0);
  EXPECT_EQ(push.Caption, "Apply");
}

TEST_F(PluginDlgMgrBlock, CheckBoxEntries) {
  EXPECT_EQ(sizeof(TPluginDlgMgrCheckBoxBlock), 140u);
  EXPECT_EQ(offsetof(TPluginDlgMgrCheckBoxBlock, SetClickHandler), 100u);
  void* box = reinterpret_cast<void*>(9);
  // Runs before anything else can log, so the error count for the whole test must still be 0. An
  // unknown parent is a quiet failure: 0, a null handle and no line.
  EXPECT_EQ(Check().New(&box, reinterpret_cast<void*>(123456), u"Keep"), 0);
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(ErrorLines(), 0);
  void* form = NewForm();
  ASSERT_EQ(Check().New(&box, form, u"Keep edges"), -1);
  ASSERT_EQ(FForms->Checkboxes.size(), 1u);
  TFakeCheckbox& fake = *FForms->Checkboxes[0];
  EXPECT_EQ(FForms->Form->Adopted.back(), FForms->Checkboxes[0]);
  EXPECT_EQ(fake.Caption, "Keep edges");
  EXPECT_EQ(QString::fromUtf16(Check().GetCaption(box)), "Keep edges");
  EXPECT_EQ(Check().GetChecked(box), 0);

  CheckClicks = 0;
  EXPECT_EQ(Check().SetClickHandler(box, &CountCheckClick), -1);
  // The handler fires only when the state changes. Setting an unchecked box to 0 is silent, 7
  // counts as checked and fires once, and after the handler is removed unchecking calls nothing.
  EXPECT_EQ(Check().SetChecked(box, 0), -1);
  EXPECT_EQ(CheckClicks, 0);
  EXPECT_EQ(Check().SetChecked(box, 7), -1);
  EXPECT_EQ(CheckClicks, 1);
  EXPECT_EQ(Check().GetChecked(box), -1);
  EXPECT_EQ(Check().SetClickHandler(box, nullptr), -1);
  EXPECT_EQ(Check().SetChecked(box, 0), -1);
  EXPECT_EQ(CheckClicks, 1);

  // Written straight into the fake, so the setters must read the current location to keep the
  // other coordinate: 5,6 becomes 40,6 and then 40,17.
  fake.Location = QPoint(5, 6);
  EXPECT_EQ(Check().SetLeft(box, 40), -1);
  EXPECT_EQ(fake.Location, QPoint(40, 6));
  EXPECT_EQ(Check().SetTop(box, 17), -1);
  EXPECT_EQ(fake.Location, QPoint(40, 17));
  EXPECT_TRUE(fake.AutoWidth);
  EXPECT_EQ(Check().SetHeight(box, 30), -1);
  EXPECT_FALSE(fake.AutoWidth);
  EXPECT_EQ(Check().SetWidth(box, 90), -1);
  EXPECT_EQ(fake.Size, QSize(90, 30));
  EXPECT_EQ(Check().GetWidth(box), 90);
  EXPECT_EQ(Check().GetHeight(box), 30);
  EXPECT_EQ(Check().SetEnabled(box, 0), -1);
  EXPECT_EQ(Check().GetEnabled(box), 0);
  EXPECT_EQ(Check().SetVisible(box, 2), -1);
  EXPECT_EQ(Check().GetVisible(box), -1);

  // An empty caption reads back as "", not null.
  EXPECT_EQ(Check().SetCaption(box, u""), -1);
  const char16_t* empty = Check().GetCaption(box);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], u'\0');

  // A radio button's handle is no check box.
  void* radio = nullptr;
  ASSERT_EQ(Radio().New(&radio, form, u"Soft"), -1);
  // Handles of different kinds share one id sequence, so the lookup has to check the control's
  // type as well. A failed GetCaption gives null, which a caller can tell from the empty text
  // above.
  EXPECT_EQ(Check().GetChecked(radio), 0);
  EXPECT_EQ(Check().GetCaption(radio), nullptr);
  EXPECT_EQ(Errors("{TPluginDlgMgrCheckboxBlockFactory} GetChecked: "), 1);
  EXPECT_EQ(Errors("{TPluginDlgMgrCheckboxBlockFactory} GetCaption: "), 1);

  EXPECT_EQ(Check().Free(&box), -1);
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(fake.Releases(), 1);
  void* unknown = reinterpret_cast<void*>(77777);
  EXPECT_EQ(Check().Free(&unknown), -1);
  EXPECT_EQ(unknown, nullptr);
  EXPECT_EQ(Check().Free(nullptr), 0);
}

TEST_F(PluginDlgMgrBlock, RadioButtonEntries) {
  EXPECT_EQ(sizeof(TPluginDlgMgrRadioButtonBlock), 124u);
  void* form = NewForm();
  void* radio = nullptr;
  ASSERT_EQ(Radio().New(&radio, form, u"Hard"), -1);
  TFakeRadioButton& fake = *FForms->RadioButtons[0];
  EXPECT_EQ(fake.Caption, "Hard");
  EXPECT_EQ(Radio().SetTop(radio, 17), -1);
  EXPECT_EQ(Radio().GetTop(radio), 17);
  EXPECT_EQ(Radio().SetLeft(radio, 4), -1);
  EXPECT_EQ(Radio().GetLeft(radio), 4);
  EXPECT_EQ(Radio().GetTop(radio), 17);
  EXPECT_EQ(Radio().GetWidth(radio), 60);
  EXPECT_EQ(Radio().GetHeight(radio), 17);
  CheckClicks = 0;
  EXPECT_EQ(Radio().SetClickHandler(radio, &CountCheckClick), -1);
  // Both -1 and 1 mean checked, so the second call changes nothing and the count stays at 1.
  EXPECT_EQ(Radio().SetChecked(radio, -1), -1);
  EXPECT_EQ(Radio().SetChecked(radio, 1), -1);
  EXPECT_EQ(CheckClicks, 1);
  EXPECT_EQ(Radio().GetChecked(radio), -1);
  EXPECT_EQ(Radio().SetEnabled(radio, 0), -1);
  EXPECT_EQ(Radio().GetEnabled(radio), 0);
  EXPECT_EQ(Radio().SetVisible(radio, 0), -1);
  EXPECT_EQ(Radio().GetVisible(radio), 0);
  EXPECT_EQ(Radio().GetTop(reinterpret_cast<void*>(4242)), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrRadiobuttonBlockFactory} GetTop: "), 1);
  EXPECT_EQ(Radio().Free(&radio), -1);
  EXPECT_EQ(fake.Releases(), 1);
  EXPECT_EQ(Radio().GetChecked(radio), 0);
}

TEST_F(PluginDlgMgrBlock, TrackBarEntries) {
  EXPECT_EQ(sizeof(TPluginDlgMgrTrackBarBlock), 132u);
  EXPECT_EQ(sizeof(TPluginDlgMgrTrackBarEditBlock), 132u);
  EXPECT_EQ(offsetof(TPluginDlgMgrTrackBarEditBlock, GetPosition), 108u);
  void* bar = reinterpret_cast<void*>(3);
  EXPECT_EQ(BarEdit().New(&bar, reinterpret_cast<void*>(99999), 0, 255), 0);
  EXPECT_EQ(bar, nullptr);
  EXPECT_EQ(ErrorLines(), 0);
  void* form = NewForm();
  ASSERT_EQ(BarEdit().New(&bar, form, 0, 255), -1);
  TFakeTrackbarEdit& fake = *FForms->TrackbarEdits[0];
  EXPECT_EQ(std::make_pair(fake.Min, fake.Max), std::make_pair(0, 255));
  EXPECT_EQ(BarEdit().GetWidth(bar), 145);
  CheckClicks = 0;
  EXPECT_EQ(BarEdit().SetChangedHandler(bar, &CountCheckClick), -1);
  // Positions are clamped to 0..255, and only a change of the clamped value fires. 300 becomes 255
  // and makes the first call, 300 again makes none, -5 becomes 0 for the second and 7 makes the
  // third.
  for (const auto& [position, expected, calls] :
       std::vector<std::tuple<int32_t, int32_t, int>>{{300, 255, 1}, {300, 255, 1}, {-5, 0, 2}, {7, 7, 3}}) {
    EXPECT_EQ(BarEdit().SetPosition(bar, position), -1);
    EXPECT_EQ(BarEdit().GetPosition(bar), expected) << position;
    EXPECT_EQ(CheckClicks, calls) << position;
  }
  EXPECT_EQ(BarEdit().SetTop(bar, 17), -1);
  EXPECT_EQ(BarEdit().SetLeft(bar, 9), -1);
  EXPECT_EQ(std::make_pair(BarEdit().GetTop(bar), BarEdit().GetLeft(bar)), std::make_pair(17, 9));
  EXPECT_EQ(BarEdit().SetWidth(bar, 200), -1);
  EXPECT_EQ(fake.Size, QSize(200, 20));
  EXPECT_EQ(BarEdit().GetHeight(bar), 20);
  // The table field is spelled SetVislble, but the matching log line says SetVisible.
  EXPECT_EQ(BarEdit().SetVislble(bar, 0), -1);
  EXPECT_EQ(BarEdit().GetVisible(bar), 0);
  EXPECT_EQ(BarEdit().SetEnabled(bar, 0), -1);
  EXPECT_EQ(BarEdit().GetEnabled(bar), 0);

  // The plain bar's handle is not the edit's, and a freed one fails with the exact value.
  void* plain = nullptr;
  ASSERT_EQ(Bar().New(&plain, form, 0, 10), -1);
  // Small numbers such as 0 or -1 could be real positions, so failure has its own value:
  // -2147483647, or 0x80000001 as a signed 32-bit number. The freed handle gives it again below,
  // hence two logged lines.
  EXPECT_EQ(BarEdit().GetPosition(plain), -2147483647);
  EXPECT_EQ(Bar().SetVislble(bar, 0), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrTrackbarBlockFactory} SetVisible: "), 1);
  EXPECT_EQ(BarEdit().Free(&bar), -1);
  EXPECT_EQ(fake.Releases(), 1);
  EXPECT_EQ(BarEdit().GetPosition(bar), int32_t(0x80000001));
  EXPECT_EQ(Errors("{TPluginDlgMgrTrackbarEditBlockFactory} GetPosition: "), 2);
  EXPECT_EQ(BarEdit().SetPosition(bar, 1), 0);
}

TEST_F(PluginDlgMgrBlock, SpinEditEntries) {
  EXPECT_EQ(sizeof(TPluginDlgMgrSpinEditBlock), 100u);
  EXPECT_EQ(sizeof(TPluginDlgMgrFloatSpinEditBlock), 100u);
  void* form = NewForm();
  void* spin = nullptr;
  ASSERT_EQ(Spin().New(&spin, form, 0, 1 << 25), -1);
  TFakeSpinEdit& whole = *FForms->SpinEdits[0];
  EXPECT_EQ(whole.Type, TPluginSpinValueType::Integer);
  EXPECT_EQ(whole.Max, double(1 << 25));
  // The expected values are those of a 32-bit float, which holds every whole number only up to
  // 2^24, so 16777217 reads back as 16777216. The range applies too: -3 becomes 0 and 2^26 becomes
  // 2^25.
  for (const auto& [value, expected] : std::vector<std::pair<int32_t, int32_t>>{
           {42, 42}, {(1 << 24) + 1, 1 << 24}, {-3, 0}, {1 << 26, 1 << 25}}) {
    EXPECT_EQ(Spin().SetValue(spin, value), -1);
    EXPECT_EQ(Spin().GetValue(spin), expected) << value;
  }
  CheckClicks = 0;
  EXPECT_EQ(Spin().SetChangedHandler(spin, &CountCheckClick), -1);
  Spin().SetValue(spin, 5);
  Spin().SetValue(spin, 5);
  EXPECT_EQ(CheckClicks, 1);
  EXPECT_EQ(Spin().SetWidth(spin, 80), -1);
  EXPECT_EQ(whole.Size, QSize(80, 22));

  void* real = nullptr;
  ASSERT_EQ(FloatSpin().New(&real, form, 0.0f, 1.0f), -1);
  EXPECT_EQ(FForms->SpinEdits[1]->Type, TPluginSpinValueType::Float);
  EXPECT_EQ(FloatSpin().SetValue(real, 0.25f), -1);
  EXPECT_EQ(FloatSpin().GetValue(real), 0.25f);
  EXPECT_EQ(FloatSpin().SetValue(real, 0.1f), -1);
  EXPECT_EQ(FloatSpin().GetValue(real), 0.1f);
  // NaN and the infinities are refused, in New too.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
    // NaN compares false with both limits, so clamping by comparison could let it through. The
    // infinities are refused as well, not clamped to the range, and the value stays 0.1f.
    EXPECT_EQ(FloatSpin().SetValue(real, bad), 0);
    void* other = reinterpret_cast<void*>(5);
    EXPECT_EQ(FloatSpin().New(&other, form, bad, 1.0f), 0);
    EXPECT_EQ(other, reinterpret_cast<void*>(5));
  }
  EXPECT_EQ(FloatSpin().GetValue(real), 0.1f);
  EXPECT_EQ(Errors("{TPluginDlgMgrFloatSpinEditBlockFactory} SetValue: "), 3);

  EXPECT_EQ(Spin().Free(&spin), -1);
  EXPECT_EQ(Spin().GetValue(spin), int32_t(0x80000001));
  EXPECT_EQ(FloatSpin().Free(&real), -1);
  // A float cannot hold the whole-number failure value -2147483647; the nearest it has is
  // -2147483648.
  EXPECT_EQ(FloatSpin().GetValue(real), -2147483648.0f);
  EXPECT_EQ(Errors("{TPluginDlgMgrSpinEditBlockFactory} GetValue: "), 1);
  EXPECT_EQ(Errors("{TPluginDlgMgrFloatSpinEditBlockFactory} GetValue: "), 1);
}

TEST_F(PluginDlgMgrSessionThreads, ControlsComeAndGoFromManyThreads) {
  TPluginDlgMgrSession& session = FBlock.Session();
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  // Each thread adds 200 controls and releases those with odd i, so 100 remain per thread and 4 *
  // 100 = 400 in all. Failed lookups are counted in an atomic and judged after the joins.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        const int32_t id = session.AddControl(std::make_shared<TFakeButton>());
        if (!session.GetControl<IPluginButton>(id))
          ++wrong;
        if (i % 2)
          session.ReleaseControl(id);
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(session.ControlCount(), 400);
  FBlock.Clear();
  EXPECT_EQ(session.ControlCount(), 0);
}
