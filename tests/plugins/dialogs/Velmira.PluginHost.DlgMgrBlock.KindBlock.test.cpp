/*
 * Checks the records for bevels, panels, radio groups, speed buttons, labels, edits and memos:
 * first their memory layout, then their entries, called on fake controls. The fixture initializes
 * the block and opens one form, on which the tests create their controls; the fakes show what
 * arrived, and the session log shows how a call was refused. Setters answer -1 for success and 0
 * for failure. Glyph tests also need a current plug-in library, which the fixture opens, hands to
 * the loader and closes itself.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/plugins/PluginTestKit.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"

#include <cstddef>

namespace DlgMgrKindBlockTests {

using namespace DlgMgrFakes;

// One counter serves both the radio group's click handler and the edit's changed handler, since
// both are plain functions without arguments. It outlives a single test, so the constructor resets
// it.
int Clicks = 0;
void CountClick() { ++Clicks; }

class PluginDlgMgrKinds : public TUIBlocksTest {
protected:
  PluginDlgMgrKinds() {
    Clicks = 0;
    FBlock.Initialize(FSession);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Blur"), -1);
  }
  ~PluginDlgMgrKinds() override {
    // The block is cleared while the plug-in library is still open. The loader's handle must be
    // nulled before dlclose, or the same library would be closed twice.
    FBlock.Clear();
    // The loader would close what the test opened itself.
    FInterface.Loader().Current().FHandle = nullptr;
    if (FLibrary)
      dlclose(FLibrary);
  }
  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  // The running call's library.
  void Calling(const char* plugin) {
    if (FLibrary)
      dlclose(FLibrary);
    // RTLD_NOW makes a library with unresolved functions fail here and not in the middle of a
    // test. RTLD_LOCAL keeps its exports out of the global lookup, so the two test plug-ins cannot
    // supply symbols to each other.
    FLibrary = dlopen(QFile::encodeName(TestPlugin(plugin)).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(FLibrary, nullptr);
    FInterface.Loader().Current().FHandle = FLibrary;
  }
  // Counts errors whatever their text, so a zero proves that no entry has logged one so far, under
  // any name.
  int ErrorLines() const {
    int count = 0;
    for (const TLoggedLine& line : FLog.Lines())
      count += line.Severity == TZTKLoggerSeverity::Error;
    return count;
  }
  // The menu belongs to the fixture's form, and the caller receives just the handle.
  void* NewMenu() {
    void* menu = nullptr;
    EXPECT_EQ(Block().PopupMenuBlock->New(&menu, FForm), -1);
    return menu;
  }

  std::shared_ptr<TFakeFormFactory> FForms = std::make_shared<TFakeFormFactory>();
  TPluginDlgMgrBlockFactory FBlock{FDialogs, FStrings, {FForms}};
  void* FForm = nullptr;
  // Owned by the fixture: null until Calling opens a plug-in, replaced by the next Calling, and
  // closed in the destructor.
  void* FLibrary = nullptr;
};

}  // namespace DlgMgrKindBlockTests

using namespace DlgMgrKindBlockTests;

TEST_F(PluginDlgMgrKinds, RecordsHaveTheirEntriesInPlace) {
  // The sizes fit a four-byte head followed by eight-byte entries without padding: 76 is 4 + 9 *
  // 8, and 196 is 4 + 24 * 8. Adding, removing or reordering entries would shift the offsets that
  // callers rely on.
  EXPECT_EQ(sizeof(TPluginDlgMgrBevelBlock), 76u);
  EXPECT_EQ(sizeof(TPluginDlgMgrPanelBlock), 124u);
  EXPECT_EQ(sizeof(TPluginDlgMgrRadioGroupBlock), 132u);
  EXPECT_EQ(sizeof(TPluginDlgMgrSpeedButtonBlock), 180u);
  EXPECT_EQ(sizeof(TPluginDlgMgrLabelBlock), 196u);
  EXPECT_EQ(sizeof(TPluginDlgMgrEditBlock), 140u);
  EXPECT_EQ(sizeof(TPluginDlgMgrMemoBlock), 156u);
  EXPECT_EQ(offsetof(TPluginDlgMgrBevelBlock, SetStyle), 52u);
  EXPECT_EQ(offsetof(TPluginDlgMgrPanelBlock, SetPopupMenu), 116u);
  EXPECT_EQ(offsetof(TPluginDlgMgrRadioGroupBlock, GetItemIndex), 84u);
  EXPECT_EQ(offsetof(TPluginDlgMgrSpeedButtonBlock, LoadGlyphFromResEx), 164u);
  EXPECT_EQ(offsetof(TPluginDlgMgrLabelBlock, SetColor), 140u);
  EXPECT_EQ(offsetof(TPluginDlgMgrEditBlock, GetCaption), 76u);
  EXPECT_EQ(offsetof(TPluginDlgMgrMemoBlock, GetText), 148u);
  // Reads the first four bytes of each record, which must hold the number 1 ahead of the entries.
  for (auto* block : {static_cast<void*>(Block().BevelBlock), static_cast<void*>(Block().PanelBlock),
                      static_cast<void*>(Block().RadioGroupBlock), static_cast<void*>(Block().SpeedButtonBlock),
                      static_cast<void*>(Block().LabelBlock), static_cast<void*>(Block().EditBlock),
                      static_cast<void*>(Block().MemoBlock)})
    EXPECT_EQ(*static_cast<int32_t*>(block), 1);
}

TEST_F(PluginDlgMgrKinds, BevelStylesAndPanelEntries) {
  auto& bevels = *Block().BevelBlock;
  void* bevel = nullptr;
  ASSERT_EQ(bevels.New(&bevel, FForm), -1);
  TFakeBevel& fakeBevel = *FForms->Bevels.at(0);
  // Built from 0, unlike the default-built sets that codes 0 and 1 expect. Codes outside 0 to 5
  // are not refused: SetStyle still answers -1 and the bevel gets this set.
  const TPluginBevelSides none{0};
  const std::vector<std::pair<int32_t, TPluginBevelSides>> styles = {
      {0, {}},
      {1, {}},
      {2, TPluginBevelSides::Of(TPluginBevelSide::Top)},
      {3, TPluginBevelSides::Of(TPluginBevelSide::Bottom)},
      {4, TPluginBevelSides::Of(TPluginBevelSide::Left)},
      {5, TPluginBevelSides::Of(TPluginBevelSide::Right)},
      {6, none},
      {-1, none}};
  for (const auto& [code, sides] : styles) {
    EXPECT_EQ(bevels.SetStyle(bevel, code), -1);
    EXPECT_EQ(fakeBevel.Sides, sides) << code;
  }
  // Width and height arrive by separate calls, and each must leave the other alone to end at 300
  // by 2.
  EXPECT_EQ(bevels.SetWidth(bevel, 300), -1);
  EXPECT_EQ(bevels.SetHeight(bevel, 2), -1);
  EXPECT_EQ(fakeBevel.Size, QSize(300, 2));
  EXPECT_EQ(bevels.SetEnabled(bevel, 0), -1);
  EXPECT_EQ(bevels.GetEnabled(bevel), 0);

  auto& panels = *Block().PanelBlock;
  void* panel = nullptr;
  ASSERT_EQ(panels.New(&panel, FForm), -1);
  TFakePanel& fakePanel = *FForms->Panels.at(0);
  EXPECT_EQ(panels.SetBorderStyle(panel, 0), -1);
  EXPECT_FALSE(fakePanel.Border);
  // Codes other than 0 and 1 are accepted too: 5 turns the border on.
  EXPECT_EQ(panels.SetBorderStyle(panel, 5), -1);
  EXPECT_TRUE(fakePanel.Border);
  // The three channels are packed with a full alpha byte on top, so 255, 0, 0 becomes 0xFFFF0000.
  // Reading back has to split them into the same channels.
  EXPECT_EQ(panels.SetColor(panel, TDMColor{255, 0, 0}), -1);
  EXPECT_EQ(fakePanel.Color, 0xFFFF0000u);
  const TDMColor color = panels.GetColor(panel);
  EXPECT_EQ(color.R, 255);
  EXPECT_EQ(color.G, 0);
  EXPECT_EQ(color.B, 0);
  EXPECT_EQ(panels.SetCaption(panel, u"Preview"), -1);
  EXPECT_EQ(fakePanel.Caption, "Preview");

  // Menus: none or unknown answers 0 without a line; another kind fails with one.
  EXPECT_EQ(panels.SetPopupMenu(panel, nullptr), 0);
  EXPECT_EQ(panels.SetPopupMenu(panel, reinterpret_cast<void*>(987654)), 0);
  EXPECT_EQ(ErrorLines(), 0);
  // The bevel is a known control of the wrong kind, which is an error, whereas the two calls
  // before it are refused silently. The panel's menu stays null through all three.
  EXPECT_EQ(panels.SetPopupMenu(panel, bevel), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrPanelBlockFactory} SetPopupMenu: The control is no popup menu"), 1);
  EXPECT_EQ(fakePanel.Menu, nullptr);
  EXPECT_EQ(panels.SetPopupMenu(panel, NewMenu()), -1);
  EXPECT_EQ(fakePanel.Menu, FForms->Menus.at(0));

  // A bevel's handle is no panel.
  EXPECT_EQ(panels.GetColor(bevel).R, 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrPanelBlockFactory} GetColor: "), 1);
  EXPECT_EQ(panels.Free(&panel), -1);
  EXPECT_EQ(bevels.Free(&bevel), -1);
  EXPECT_EQ(fakePanel.Releases(), 1);
  EXPECT_EQ(fakeBevel.Releases(), 1);
}

TEST_F(PluginDlgMgrKinds, RadioGroupEntries) {
  auto& groups = *Block().RadioGroupBlock;
  void* group = nullptr;
  ASSERT_EQ(groups.New(&group, FForm, u"Edges"), -1);
  TFakeRadioGroup& fake = *FForms->RadioGroups.at(0);
  EXPECT_EQ(fake.Caption, "Edges");
  for (const char16_t* item : {u"Soft", u"Hard", u"None"})
    EXPECT_EQ(groups.AddItem(group, item), -1);
  EXPECT_EQ(fake.Items.size(), 3u);
  EXPECT_EQ(groups.SetClickHandler(group, &CountClick), -1);
  // A single selection is expected to reach the handler twice, hence 2 and not 1. The items were
  // added before the handler was set, so they cannot have contributed.
  EXPECT_EQ(groups.SetItemIndex(group, 2), -1);
  EXPECT_EQ(Clicks, 2);
  EXPECT_EQ(groups.GetItemIndex(group), 2);
  // With three items the range is 0 to 2. Unlike in a combobox, -1 is refused here and does not
  // clear the selection, so index 2 survives both attempts.
  for (const int32_t outside : {-1, 3}) {
    EXPECT_EQ(groups.SetItemIndex(group, outside), 0);
    EXPECT_EQ(groups.GetItemIndex(group), 2);
  }
  EXPECT_EQ(Errors("{TPluginDlgMgrRadioGroupBlockFactory} SetItemIndex: "), 2);
  // The failure value lies far from any real index and also differs from -1.
  EXPECT_EQ(groups.GetItemIndex(reinterpret_cast<void*>(4242)), -2147483647);
  EXPECT_EQ(groups.SetPopupMenu(group, reinterpret_cast<void*>(4242)), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrRadioGroupBlockFactory} SetPopupMenu"), 0);
  EXPECT_EQ(groups.SetWidth(group, 200), -1);
  // The test sets no height, so 105 is what the group already had and SetWidth must keep it.
  EXPECT_EQ(fake.Size, QSize(200, 105));
}

TEST_F(PluginDlgMgrKinds, SpeedButtonEntriesAndGlyphsFromTheCallingPlugin) {
  auto& buttons = *Block().SpeedButtonBlock;
  void* button = nullptr;
  ASSERT_EQ(buttons.New(&button, FForm, u"Grid"), -1);
  TFakeSpeedButton& fake = *FForms->SpeedButtons.at(0);
  EXPECT_EQ(QString::fromUtf16(buttons.GetCaption(button)), "Grid");
  EXPECT_EQ(buttons.GetGroupIndex(button), -1);
  // The call succeeds, yet the button does not stay down while its group index is -1. Once it is
  // in group 0, which counts as a real group, the same request holds. Input 1 reads back as -1,
  // the form in which true is returned.
  EXPECT_EQ(buttons.SetDownState(button, -1), -1);
  EXPECT_EQ(buttons.GetDownState(button), 0);
  EXPECT_EQ(buttons.SetGroupIndex(button, 0), -1);
  EXPECT_EQ(buttons.GetGroupIndex(button), 0);
  EXPECT_EQ(buttons.SetDownState(button, 1), -1);
  EXPECT_EQ(buttons.GetDownState(button), -1);
  EXPECT_EQ(buttons.GetWidth(button), 22);

  // The flat state is fixed: reading gives -1 even for a null handle, and setting it answers 0
  // with a warning instead of an error.
  EXPECT_EQ(buttons.GetFlatState(nullptr), -1);
  EXPECT_EQ(buttons.SetFlatState(button, 0), 0);
  EXPECT_EQ(Warnings("{TPluginDlgMgrSpeedButtonBlockFactory} SetFlatState"), 1);
  EXPECT_EQ(ErrorLines(), 0);

  // Without a library of its own the call has no resources.
  EXPECT_EQ(buttons.LoadGlyphFromResEx(button, 0, 0x400000, 1), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrSpeedButtonBlockFactory} LoadGlyphFromResEx: "), 1);
  // This plug-in opens but lacks the export that resources are fetched through. The message names
  // LoadGlyphFromResEx although LoadGlyphFromRes was called, so both entries log under one name;
  // the last check of this test relies on that.
  Calling("tp_host");
  EXPECT_EQ(buttons.LoadGlyphFromRes(button, 0, 1), 0);
  EXPECT_EQ(Errors("LoadGlyphFromResEx: The plug-in exports no PLGGetResource"), 1);

  Calling("tp_dialogs");
  // The resource comes from the library set by Calling, and the instance value passed along does
  // not prevent that. The glyph must begin with the PNG signature.
  EXPECT_EQ(buttons.LoadGlyphFromRes(button, 0x12345678, 1), -1);
  EXPECT_TRUE(fake.Glyph.startsWith("\x89PNG"));
  EXPECT_EQ(fake.GlyphFormat, "");
  EXPECT_EQ(buttons.LoadGlyphFromResEx(button, 2, 0, 2), -1);
  EXPECT_TRUE(fake.Glyph.startsWith("<svg ")) << fake.Glyph.left(8).toStdString();
  EXPECT_EQ(fake.GlyphFormat, "svg");
  // Keeps a copy of the last good glyph, to show that the two failing loads below leave the
  // button's picture untouched.
  const QByteArray svg = fake.Glyph;
  // The caller passes type 1 but the message reports type 10, so the code is translated before the
  // lookup.
  EXPECT_EQ(buttons.LoadGlyphFromResEx(button, 1, 0, 99), 0);
  EXPECT_EQ(Errors("LoadGlyphFromResEx: The plug-in has no resource 99 of type 10"), 1);
  EXPECT_EQ(buttons.LoadGlyphFromResEx(button, 0, 0, 4), 0);
  EXPECT_EQ(fake.Glyph, svg);
  EXPECT_EQ(Errors("LoadGlyphFromRes:"), 0);
}

TEST_F(PluginDlgMgrKinds, LabelEntries) {
  auto& labels = *Block().LabelBlock;
  void* label = nullptr;
  ASSERT_EQ(labels.New(&label, FForm, u"Radius"), -1);
  TFakeLabel& fake = *FForms->Labels.at(0);
  EXPECT_EQ(fake.Caption, "Radius");
  // Codes 0 to 2 have their own alignment; others, here 3 and -1, fall back to left and still
  // succeed.
  const std::vector<std::pair<int32_t, Qt::Alignment>> alignments = {
      {0, Qt::AlignLeft}, {1, Qt::AlignRight}, {2, Qt::AlignHCenter}, {3, Qt::AlignLeft}, {-1, Qt::AlignLeft}};
  for (const auto& [code, alignment] : alignments) {
    // No code maps to justify, so a call that changed nothing would be caught even when two
    // neighbouring rows expect left.
    fake.Alignment = Qt::AlignJustify;
    EXPECT_EQ(labels.SetAlignment(label, code), -1);
    EXPECT_EQ(fake.Alignment, alignment) << code;
  }
  // Label colour is answered with 0 and a warning, for a valid and a null handle alike, and never
  // as an error. The text colour set below does work and passes its value through unchanged, top
  // byte included.
  EXPECT_EQ(labels.SetColor(label, 0xFF00FF00u), 0);
  EXPECT_EQ(labels.SetColor(nullptr, 0), 0);
  EXPECT_EQ(Warnings("{TPluginDlgMgrLabelBlockFactory} SetColor"), 2);
  EXPECT_EQ(ErrorLines(), 0);
  EXPECT_EQ(labels.SetFontColor(label, 0x00123456u), -1);
  EXPECT_EQ(fake.FontColor, 0x00123456u);
  EXPECT_EQ(labels.SetFontBold(label, -1), -1);
  EXPECT_EQ(labels.SetFontItalic(label, 1), -1);
  // Bold and italic are separate bits of one set, so clearing bold must leave italic in place.
  EXPECT_EQ(fake.Styles, uint8_t(TPluginFontStyle::Bold) | uint8_t(TPluginFontStyle::Italic));
  EXPECT_EQ(labels.SetFontBold(label, 0), -1);
  EXPECT_EQ(fake.Styles, uint8_t(TPluginFontStyle::Italic));
  EXPECT_EQ(labels.SetFontSize(label, 14), -1);
  EXPECT_EQ(fake.FontSize, 14);
  // Placed directly on the fake, so that SetTop can be seen to move y from 3 to 17 while x stays
  // 9.
  fake.Location = QPoint(9, 3);
  EXPECT_EQ(labels.SetTop(label, 17), -1);
  EXPECT_EQ(labels.GetTop(label), 17);
  EXPECT_EQ(labels.GetLeft(label), 9);
  EXPECT_TRUE(fake.AutoWidth);
  // Turning automatic size on also has to end the automatic width that a new label starts with.
  EXPECT_EQ(labels.SetAutoSize(label, -1), -1);
  EXPECT_FALSE(fake.AutoWidth);
  EXPECT_TRUE(fake.AutoSize);
  EXPECT_EQ(labels.SetTransparent(label, 0), -1);
  EXPECT_FALSE(fake.Transparent);
  EXPECT_EQ(labels.SetWordWrap(label, 1), -1);
  EXPECT_TRUE(fake.WordWrap);
}

TEST_F(PluginDlgMgrKinds, EditEntries) {
  auto& edits = *Block().EditBlock;
  void* edit = nullptr;
  ASSERT_EQ(edits.New(&edit, FForm, u""), -1);
  TFakeEdit& fake = *FForms->Edits.at(0);
  // An empty caption must come back as a real pointer to a terminator, because null is the answer
  // for a failed call.
  const char16_t* empty = edits.GetCaption(edit);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], u'\0');
  EXPECT_EQ(edits.SetChangedHandler(edit, &CountClick), -1);
  // The handler also runs for changes made through the entry itself, but just when the text
  // differs: the first 12 replaces an empty caption and counts, the second does not.
  EXPECT_EQ(edits.SetCaption(edit, u"12"), -1);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(edits.SetCaption(edit, u"12"), -1);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(QString::fromUtf16(edits.GetCaption(edit)), "12");
  // Code 0 comes after 2 so that the default mode has to be set again and cannot simply be left
  // over. The unknown code 3 gives the default as well.
  const std::vector<std::pair<int32_t, TPluginInputMode>> modes = {{1, TPluginInputMode::TextOnly},
                                                                   {2, TPluginInputMode::NumbersOnly},
                                                                   {0, TPluginInputMode::Default},
                                                                   {3, TPluginInputMode::Default}};
  for (const auto& [code, mode] : modes) {
    EXPECT_EQ(edits.SetInputMode(edit, code), -1);
    EXPECT_EQ(fake.Mode, mode) << code;
  }
  EXPECT_EQ(edits.SetPasswordChar(edit, u"*"), -1);
  EXPECT_EQ(fake.Mask, "*");
  // Null is a valid argument here and removes the mask.
  EXPECT_EQ(edits.SetPasswordChar(edit, nullptr), -1);
  EXPECT_EQ(fake.Mask, "");
  EXPECT_EQ(edits.SetMaxLength(edit, 8), -1);
  EXPECT_EQ(fake.MaxLength, 8);
  EXPECT_EQ(edits.SetReadOnly(edit, 1), -1);
  EXPECT_TRUE(fake.ReadOnly);
  // The text entries log under the caption's names.
  EXPECT_EQ(edits.GetCaption(nullptr), nullptr);
  EXPECT_EQ(edits.SetCaption(nullptr, u"x"), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrEditBlockFactory} GetCaption: "), 1);
  EXPECT_EQ(Errors("{TPluginDlgMgrEditBlockFactory} SetCaption: "), 1);
}

TEST_F(PluginDlgMgrKinds, MemoEntries) {
  auto& memos = *Block().MemoBlock;
  void* memo = nullptr;
  ASSERT_EQ(memos.New(&memo, FForm), -1);
  TFakeMemo& fake = *FForms->Memos.at(0);
  for (const char16_t* line : {u"one", u"two", u"three"})
    EXPECT_EQ(memos.AddLine(memo, line), -1);
  // Lines are joined by a single line feed, with none after the last.
  EXPECT_EQ(QString::fromUtf16(memos.GetText(memo)), "one\ntwo\nthree");
  EXPECT_EQ(memos.CopyLines(memo), -1);
  EXPECT_EQ(memos.SelectAllLines(memo), -1);
  EXPECT_EQ(fake.Copies, 1);
  EXPECT_EQ(fake.SelectAlls, 1);
  EXPECT_EQ(memos.ClearLines(memo), -1);
  EXPECT_EQ(QString::fromUtf16(memos.GetText(memo)), "");
  // As with labels, the colour is refused with a warning.
  EXPECT_EQ(memos.SetColor(memo, 0xFF000000u), 0);
  EXPECT_EQ(Warnings("{TPluginDlgMgrMemoBlockFactory} SetColor"), 1);
  EXPECT_EQ(memos.SetReadOnly(memo, 1), -1);
  EXPECT_EQ(memos.SetWordWrap(memo, 1), -1);
  EXPECT_TRUE(fake.ReadOnly && fake.WordWrap);
  EXPECT_EQ(memos.GetText(reinterpret_cast<void*>(31337)), nullptr);
  EXPECT_EQ(Errors("{TPluginDlgMgrMemoBlockFactory} GetText: "), 1);
}
