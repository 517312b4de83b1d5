// The entries of the angle edit, colour panel, file dialogs and image over controls without
// windows: what crosses the boundary, the failure values and their lines.
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.FileDialogSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ImageSubBlock.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"

#include <cstring>
#include <tuple>
#include <vector>

namespace DlgMgrPictureKindTests {

using namespace DlgMgrFakes;

// A test starts with an initialized block factory and one form, whose handle FForm parents the
// controls. The fakes collected in FForms show what reached the control behind a handle.
class PluginDlgMgrPictureKinds : public TUIBlocksTest {
protected:
  PluginDlgMgrPictureKinds() {
    FBlock.Initialize(FSession);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Blur"), -1);
  }
  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrAngleEditBlock& Angle() { return *Block().AngleEditBlock; }
  TPluginDlgMgrColorPanelBlock& Swatch() { return *Block().ColorPanelBlock; }
  TPluginDlgMgrOpenDialogBlock& Open() { return *Block().OpenDialogBlock; }
  TPluginDlgMgrSaveDialogBlock& Save() { return *Block().SaveDialogBlock; }
  TPluginDlgMgrImageBlock& Image() { return *Block().ImageBlock; }

  // Declared before FBlock, since members are initialized in order and FBlock's factory list takes
  // this pointer.
  std::shared_ptr<TFakeFormFactory> FForms = std::make_shared<TFakeFormFactory>();
  TPluginDlgMgrBlockFactory FBlock{FDialogs, FStrings, {FForms}};
  void* FForm = nullptr;
};

// A global count, because the changed handler is a plain function without an argument that could
// carry state. A test sets it to zero before use.
int PictureCalls = 0;
void CountPictureCall() { ++PictureCalls; }

}  // namespace DlgMgrPictureKindTests

using namespace DlgMgrPictureKindTests;

TEST_F(PluginDlgMgrPictureKinds, RecordsHoldEveryEntryInTheirOrder) {
  // The sizes follow 4 + 8 * entries: 92 bytes are eleven entries, 68 are eight and 372 are
  // forty-six. This holds just while no padding follows the four leading bytes.
  EXPECT_EQ(sizeof(TPluginDlgMgrAngleEditBlock), 92u);
  EXPECT_EQ(sizeof(TPluginDlgMgrColorPanelBlock), 92u);
  EXPECT_EQ(sizeof(TPluginDlgMgrOpenDialogBlock), 68u);
  EXPECT_EQ(sizeof(TPluginDlgMgrSaveDialogBlock), 68u);
  EXPECT_EQ(sizeof(TPluginDlgMgrImageBlock), 372u);
  // 84 is 4 + 8 * 10, the last slot of the 92 bytes. Moving an entry would shift these offsets
  // even where the total size stays the same.
  EXPECT_EQ(offsetof(TPluginDlgMgrAngleEditBlock, SetChangedHandler), 84u);
  EXPECT_EQ(offsetof(TPluginDlgMgrColorPanelBlock, GetColor), 68u);
  EXPECT_EQ(offsetof(TPluginDlgMgrOpenDialogBlock, Show), 60u);
  EXPECT_EQ(offsetof(TPluginDlgMgrImageBlock, LoadFromFile), 4u + 8 * 18);
  EXPECT_EQ(offsetof(TPluginDlgMgrImageBlock, BitmapScanline), 4u + 8 * 37);
  EXPECT_EQ(offsetof(TPluginDlgMgrImageBlock, SetBitmapLocked), 4u + 8 * 45);
}

TEST_F(PluginDlgMgrPictureKinds, AngleEditEntries) {
  void* dial = nullptr;
  ASSERT_EQ(Angle().New(&dial, FForm, -180, 180), -1);
  ASSERT_EQ(FForms->AngleEdits.size(), 1u);
  EXPECT_EQ(FForms->AngleEdits[0]->Min, -180);
  EXPECT_EQ(FForms->AngleEdits[0]->Max, 180);
  EXPECT_EQ(Angle().SetLeft(dial, 20), -1);
  EXPECT_EQ(Angle().SetTop(dial, 10), -1);
  EXPECT_EQ(FForms->AngleEdits[0]->Location, QPoint(20, 10));
  PictureCalls = 0;
  EXPECT_EQ(Angle().SetChangedHandler(dial, CountPictureCall), -1);
  // Setting 90 twice raises one change: the second call succeeds as well but alters nothing.
  EXPECT_EQ(Angle().SetValue(dial, 90), -1);
  EXPECT_EQ(Angle().SetValue(dial, 90), -1);
  EXPECT_EQ(PictureCalls, 1);
  EXPECT_EQ(Angle().GetValue(dial), 90);
  EXPECT_EQ(Angle().Free(&dial), -1);
  // The freed handle no longer resolves. The failure value lies far outside the dial's range,
  // whereas -1 would be a possible angle.
  EXPECT_EQ(Angle().GetValue(dial), -2147483647);
  EXPECT_EQ(Errors("{TPluginDlgMgrAngleEditBlockFactory} GetValue: "), 1);
  // Starts as non-null, so the check below proves that a failed New clears the caller's variable.
  void* orphan = reinterpret_cast<void*>(9);
  EXPECT_EQ(Angle().New(&orphan, reinterpret_cast<void*>(424242), 0, 360), 0);
  EXPECT_EQ(orphan, nullptr);
}

TEST_F(PluginDlgMgrPictureKinds, ColorPanelEntries) {
  void* swatch = nullptr;
  ASSERT_EQ(Swatch().New(&swatch, FForm, TDMColor{255, 0, 0}), -1);
  // The control holds opaque ARGB: 255, 0, 0 becomes 0xFFFF0000, and further down 1, 2, 3 becomes
  // 0xFF010203.
  EXPECT_EQ(FForms->ColorPanels.at(0)->Color, 0xFFFF0000u);
  const TDMColor red = Swatch().GetColor(swatch);
  EXPECT_EQ(std::vector<int>({red.R, red.G, red.B}), std::vector<int>({255, 0, 0}));
  EXPECT_EQ(Swatch().SetColor(swatch, TDMColor{1, 2, 3}), -1);
  EXPECT_EQ(FForms->ColorPanels[0]->Color, 0xFF010203u);
  EXPECT_EQ(Swatch().SetHeight(swatch, 30), -1);
  // The width of 42 was not set by this test; SetHeight must leave it alone.
  EXPECT_EQ(FForms->ColorPanels[0]->Size, QSize(42, 30));
  EXPECT_EQ(Swatch().Free(&swatch), -1);
  // A colour has no spare value for failure, so a freed panel reads as black, and the logged line
  // is what tells it from a black panel.
  const TDMColor gone = Swatch().GetColor(swatch);
  EXPECT_EQ(gone.R | gone.G | gone.B, 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrColorPanelBlockFactory} GetColor: "), 1);
}

TEST_F(PluginDlgMgrPictureKinds, FileDialogsNeedNoFormAndKeepTheFilterWhole) {
  void* open = nullptr;
  ASSERT_EQ(Open().New(&open, nullptr, u"Load texture"), -1);
  ASSERT_EQ(FForms->OpenDialogs.size(), 1u);
  EXPECT_EQ(FForms->OpenDialogs[0]->Title, QStringLiteral("Load texture"));
  EXPECT_EQ(std::u16string(Open().GetFileName(open)), u"");
  // The bars are taken out of both texts, so "pn|g" arrives as "png" and a caller's text cannot
  // add parts to the filter.
  EXPECT_EQ(Open().AddExt(open, u"Pictures|x", u"pn|g"), -1);
  ASSERT_EQ(FForms->OpenDialogs[0]->Types.size(), 1u);
  EXPECT_EQ(FForms->OpenDialogs[0]->Types[0], std::make_pair(QStringLiteral("Picturesx"), QStringLiteral("png")));
  EXPECT_EQ(Open().SetFileName(open, u"start.png"), -1);
  // Nothing is chosen yet, so Show answers 0 and the name set beforehand stays. Once Chosen is
  // filled, Show answers -1 and the chosen path replaces that name.
  EXPECT_EQ(Open().Show(open), 0);
  EXPECT_EQ(std::u16string(Open().GetFileName(open)), u"start.png");
  FForms->OpenDialogs[0]->Chosen = QStringLiteral("/tmp/chosen.png");
  EXPECT_EQ(Open().Show(open), -1);
  EXPECT_EQ(std::u16string(Open().GetFileName(open)), u"/tmp/chosen.png");
  void* save = nullptr;
  ASSERT_EQ(Save().New(&save, FForm, nullptr), -1);
  // One entry and not two: the open dialog was made without a form, so there was nothing to adopt
  // it.
  EXPECT_EQ(FForms->Form->Adopted.size(), 1u);
  EXPECT_EQ(Save().SetDefaultExt(save, u".png"), -1);
  EXPECT_EQ(FForms->SaveDialogs.at(0)->DefaultExt, QStringLiteral(".png"));
  EXPECT_EQ(Save().Free(&save), -1);
  EXPECT_EQ(Save().Show(save), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrSaveDialogBlockFactory} Show: "), 1);
  EXPECT_EQ(Open().Free(&open), -1);
  EXPECT_EQ(FForms->OpenDialogs[0]->Releases(), 1);
}

TEST_F(PluginDlgMgrPictureKinds, ImageEntriesPassPointsAndRefuseBadCounts) {
  void* image = nullptr;
  ASSERT_EQ(Image().New(&image, FForm), -1);
  // FForms keeps the fake alive, so this reference stays valid for the whole test.
  TFakeImage& fake = *FForms->Images.at(0);
  const TDMPoint points[3] = {{1, 2}, {3, 4}, {5, 6}};
  EXPECT_EQ(Image().DrawLinesEx(image, points, 3, 4, TDMColor{0, 255, 0}), -1);
  ASSERT_EQ(fake.Polylines.size(), 1u);
  EXPECT_EQ(fake.Polylines[0], (std::vector<QPoint>{{1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(fake.LastWidth, 4);
  EXPECT_EQ(fake.LastColor, 0xFF00FF00u);
  // A null array, a count of 0 and a count of -1 all succeed and reach the control as an empty
  // polyline. With the null array the count of 5 must not lead to a read.
  EXPECT_EQ(Image().DrawLines(image, nullptr, 5, TDMColor{}), -1);
  EXPECT_EQ(Image().DrawLines(image, points, 0, TDMColor{}), -1);
  EXPECT_TRUE(fake.Polylines[1].empty() && fake.Polylines[2].empty());
  EXPECT_EQ(Image().DrawLines(image, points, -1, TDMColor{}), -1);
  EXPECT_EQ(fake.Polylines.size(), 4u);
  EXPECT_TRUE(fake.Polylines[3].empty());
  // One point above the limit is refused before the control is reached, so there are still four
  // polylines. The array has three points, and reading it by this count would run past its end.
  EXPECT_EQ(Image().DrawLinesA(image, points, DlgMgrMaxPolylinePoints + 1, TDMColor{}), 0);
  EXPECT_EQ(fake.Polylines.size(), 4u);
  EXPECT_EQ(Errors("{TPluginDlgMgrImageBlockFactory} DrawLinesA: "), 1);
  EXPECT_EQ(Image().DrawLineA(image, 2, 5, 8, 5, TDMColor{}), -1);
  EXPECT_TRUE(fake.LastAntiAlias);
  EXPECT_EQ(fake.Lines.back(), std::make_pair(QPoint(2, 5), QPoint(8, 5)));
  // Width and height must arrive as a single size change. The 24 asked for here is not what
  // GetBitmapBpp reports afterwards, which is 4.
  EXPECT_EQ(Image().CreateBitmap(image, 100, 50, 24), -1);
  EXPECT_EQ(fake.Size, QSize(100, 50));
  EXPECT_EQ(fake.SizeChanges, 1);
  EXPECT_EQ(Image().GetBitmapBpp(image), 4);
  // The row pointer depends on the lock: null before SetBitmapLocked, the fake's row after it.
  EXPECT_EQ(Image().BitmapScanline(image, 0), nullptr);
  EXPECT_EQ(Image().SetBitmapLocked(image, -1), -1);
  EXPECT_EQ(Image().BitmapScanline(image, 0), &fake.Row);
  EXPECT_EQ(Image().SetCenterBitmap(image, 0), -1);
  EXPECT_EQ(fake.Wrap, TPluginImageWrap::Center);
  EXPECT_EQ(Image().SetCursor(image, 6), -1);
  EXPECT_EQ(fake.Cursor, TPluginCursor::Cross);
  void* unknownMenu = reinterpret_cast<void*>(31337);
  // A menu handle that was never issued makes the call fail with 0; it is not treated as a request
  // for no menu.
  EXPECT_EQ(Image().SetPopupMenu(image, unknownMenu), 0);
  EXPECT_EQ(Image().LoadFromFile(image, u"/x/y.png"), -1);
  EXPECT_EQ(fake.Loaded, QStringLiteral("/x/y.png"));
}

TEST_F(PluginDlgMgrPictureKinds, ImageDeprecatedEntriesWriteOneErrorLineEach) {
  void* image = nullptr;
  ASSERT_EQ(Image().New(&image, FForm), -1);
  // The handle is valid, so the 0 comes from the entry itself and not from a failed lookup.
  EXPECT_EQ(Image().SetAutoSize(image, -1), 0);
  EXPECT_EQ(Image().SetTransparent(image, -1), 0);
  EXPECT_EQ(Image().SetBitmapBpp(image, 3), 0);
  EXPECT_EQ(Image().GetHandle(image), 0u);
  for (const char* entry : {"SetAutoSize", "SetTransparent", "SetBitmapBpp", "GetHandle"})
    EXPECT_EQ(Errors(QStringLiteral("{TPluginDlgMgrImageBlockFactory} %1 (Deprecated)").arg(QLatin1String(entry))), 1)
        << entry;
}

TEST_F(PluginDlgMgrPictureKinds, ListViewEntriesAndTheirStyleCodes) {
  // 260 is 4 + 8 * 32, and SetColumns, at index 31, fills the last slot.
  EXPECT_EQ(sizeof(TPluginDlgMgrListViewBlock), 260u);
  EXPECT_EQ(offsetof(TPluginDlgMgrListViewBlock, SetColumns), 4u + 8 * 31);
  void* list = nullptr;
  ASSERT_EQ(Block().ListViewBlock->New(&list, FForm), -1);
  TPluginDlgMgrListViewBlock& view = *Block().ListViewBlock;
  TFakeListView& fake = *FForms->ListViews.at(0);
  // A case gives the code set, the style the control receives and the code read back. Codes
  // outside 0 to 3 become List, so 7 and -1 both read back as 2.
  for (const auto& [code, style, back] : std::vector<std::tuple<int32_t, TPluginListViewStyle, int32_t>>{
           {0, TPluginListViewStyle::Icon, 0},
           {1, TPluginListViewStyle::SmallIcon, 1},
           {2, TPluginListViewStyle::List, 2},
           {7, TPluginListViewStyle::List, 2},
           {-1, TPluginListViewStyle::List, 2},
           {3, TPluginListViewStyle::Report, 3}}) {
    EXPECT_EQ(view.SetStyle(list, code), -1);
    EXPECT_EQ(fake.Style, style) << code;
    EXPECT_EQ(view.GetStyle(list), back) << code;
  }
  EXPECT_EQ(view.SetIconSize(list, 64, 48), -1);
  EXPECT_EQ(fake.ItemSize, QSize(64, 48));
  EXPECT_EQ(view.AddItem(list, u"Canvas"), -1);
  EXPECT_EQ(view.GetItemCount(list), 1);
  EXPECT_EQ(view.GetItemIndex(list), -1);
  // The report table's entries only log, whatever their handle.
  EXPECT_EQ(view.AddColumn(nullptr, u"Name", 40), 0);
  EXPECT_EQ(view.AddSubItem(list, 0, u"x"), 0);
  EXPECT_EQ(view.ArrangeItems(list), 0);
  EXPECT_EQ(view.SetColor(nullptr, 0xFF0000u), 0);
  for (const char* entry : {"AddColumn", "AddSubItem", "ArrangeItems", "SetColor"})
    EXPECT_EQ(Warnings(QStringLiteral("{TPluginDlgMgrListViewBlockFactory} %1").arg(QLatin1String(entry))), 1) << entry;
  EXPECT_EQ(view.Free(&list), -1);
  // The failure value is -1 because 0 is a real index, a real count and the code of the Icon
  // style.
  EXPECT_EQ(view.GetItemIndex(list), -1);
  EXPECT_EQ(view.GetItemCount(list), -1);
  EXPECT_EQ(view.GetStyle(list), -1);
  EXPECT_EQ(Errors("{TPluginDlgMgrListViewBlockFactory} GetStyle: "), 1);
}
