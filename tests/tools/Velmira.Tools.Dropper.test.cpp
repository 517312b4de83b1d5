/*
 * Drives the dropper tool and its picking functions over small documents and checks the picked
 * colour, the colour history and the announced messages. A test adds a layer and paints blocks on
 * it, then either calls the picking functions directly or sends mouse events to the tool. Clicks
 * end in the fake colours and the recorded history, hovering ends in messages. Each test that
 * counts messages starts catching them before it sends the events. Colours are written blue first,
 * and 16-bit channels run to 32768.
 */
#include "tools/Velmira.Tools.Dropper.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tools/Velmira.Tools.Dropper.Picker.h"

#include <gtest/gtest.h>

namespace {

// The colours added, newest last.
class TRecordingColorsHistory : public IColorsHistory {
public:
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  int32_t ItemCount() override { return int32_t(Items.size()); }
  // A bad index throws; a negative one turns into a huge size_t and throws as well.
  TColorRGB8 GetItem(int32_t index) override { return Items.at(std::size_t(index)); }
  // Keeps duplicates and has no limit, so the last item is the latest pick.
  void AddItem(TColorRGB8 value) override { Items.push_back(value); }
  std::vector<TColorRGB8> Items;
};

class DropperTool : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    Document = Services.Documents->Open(1, 10, 10);
    Tool.Initialize();
  }
  TDocumentData& Data() { return *Document->Data(); }
  // A transparent layer of the document's size, made active.
  TPixelLayer* AddLayer() {
    // The return below relies on NewPixel making the new layer the active one, so a second
    // AddLayer also moves the active layer.
    Data().Layer().NewPixel(QStringLiteral("Layer"), Data().Width(), Data().Height(), TZTKColorFormat::RGBA8,
                            {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend, false, -1);
    return Data().Layer().Active();
  }
  // The right and bottom edges are left out: 4, 4, 5, 5 paints the single pixel (4, 4).
  void Fill(TPixelLayer* layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorRGBA8 color) {
    TZTKBitmapHelper(layer->Pixel()).FillRect(x1, y1, x2, y2, color);
  }
  // The expected 16-bit form of an 8-bit colour. The table maps 255 to 32768, so a plain shift by
  // eight bits would give wrong values.
  static TColorRGBA16 Wide(TColorRGBA8 c) {
    return {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], Channel8To16[c.A]};
  }

  std::shared_ptr<TViewDocument> Document;
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  std::shared_ptr<TRecordingColorsHistory> History = std::make_shared<TRecordingColorsHistory>();
  // Declared last because members are initialised in order and the tool is built from the colours
  // and the history above.
  TDropperTool Tool{Services.Documents, Services.Messenger, Services.Preferences, Colors, History};
};

// The three by three square around (0, 0) reaches past the corner. Just the pixels (0, 0) to (1,
// 1) exist, so the divisor is four and not nine.
TEST_F(DropperTool, ThreeAtACornerAveragesTheFourSamplesInside) {
  TPixelLayer* layer = AddLayer();
  Fill(layer, 0, 0, 1, 1, {100, 0, 0, 255});
  Fill(layer, 1, 0, 2, 1, {0, 100, 0, 255});
  Fill(layer, 0, 1, 1, 2, {0, 0, 100, 255});
  Fill(layer, 1, 1, 2, 2, {1, 1, 1, 255});
  TColorRGBA16 color{};
  ASSERT_TRUE(PickThree(Data(), {0, 0}, false, color));
  // Blue is 100 in one sample, 1 in another and 0 in two. The samples are widened before they are
  // added, and the division comes last.
  const uint64_t b = (uint64_t(Channel8To16[100]) + 0 + 0 + Channel8To16[1]) / 4;
  EXPECT_EQ(color.B, b);
  EXPECT_EQ(color.A, 32768);
}

// The square of five around (5, 5) covers 3 to 7 both ways, 25 samples. Five are cleared and one
// differs, which leaves 19 usual ones and a divisor of 20.
TEST_F(DropperTool, FiveLeavesTransparentSamplesOutAndTruncatesEveryChannel) {
  TPixelLayer* layer = AddLayer();
  Fill(layer, 3, 3, 8, 8, {10, 20, 30, 200});
  // One row of five fully transparent samples and one brighter sample.
  Fill(layer, 3, 3, 8, 4, {0, 0, 0, 0});
  Fill(layer, 5, 5, 6, 6, {11, 23, 37, 201});
  TColorRGBA16 color{};
  ASSERT_TRUE(PickFive(Data(), {5, 5}, false, color));
  // Twenty samples of up to 32768 add up to 655360, more than 16 bits hold, so the sum is 64 bits
  // wide and is narrowed after the division.
  const auto average = [](uint8_t usual, uint8_t odd) {
    return uint16_t((19 * uint64_t(Channel8To16[usual]) + Channel8To16[odd]) / 20);
  };
  EXPECT_EQ(color, (TColorRGBA16{average(10, 11), average(20, 23), average(30, 37), average(200, 201)}));
}

TEST_F(DropperTool, PickingAndApplyingAnEightBitPixelGivesItsValuesBack) {
  TPixelLayer* layer = AddLayer();
  // The ends and the middle of the range, where going to 16 bits and back must lose nothing. For
  // 128 the pixel is 128, 127, 64, so swapped channels would fail too.
  for (uint8_t v : {uint8_t(0), uint8_t(1), uint8_t(127), uint8_t(128), uint8_t(254), uint8_t(255)}) {
    SCOPED_TRACE(int(v));
    Fill(layer, 4, 4, 5, 5, {v, uint8_t(255 - v), uint8_t(v / 2), 255});
    Tool.MouseDown(1, ViewToolEvent({4, 4}));
    Tool.MouseUp(1, ViewToolEvent({4, 4}));
    EXPECT_EQ(Colors->Foreground, (TColorRGB8{v, uint8_t(255 - v), uint8_t(v / 2)}));
    EXPECT_EQ(History->Items.back(), Colors->Foreground);
  }
  // The pixel and the foreground still hold the loop's last colour, so a pick into the background
  // must make the two equal.
  Colors->Active = TActiveColor::Background;
  Tool.MouseDown(1, ViewToolEvent({4, 4}));
  Tool.MouseUp(1, ViewToolEvent({4, 4}));
  EXPECT_EQ(Colors->Background, Colors->Foreground);
}

TEST_F(DropperTool, ATransparentPixelChangesNoColour) {
  AddLayer();
  Tool.MouseDown(1, ViewToolEvent({4, 4}));
  Tool.MouseUp(1, ViewToolEvent({4, 4}));
  EXPECT_EQ(Colors->Foreground, (TColorRGB8{0, 0, 0}));
  // Transparent black would also leave a black foreground if it were applied, so the empty history
  // is the real proof that nothing was picked.
  EXPECT_TRUE(History->Items.empty());
}

TEST_F(DropperTool, HoveringAnnouncesTheColourAndOutsideNothing) {
  const auto drops = Services.Catch<TDropperToolDropColorMessage>();
  TPixelLayer* layer = AddLayer();
  Fill(layer, 0, 0, 10, 10, {1, 2, 3, 255});
  Tool.MouseMove(1, ViewToolEvent({4, 4}));
  Tool.MouseMove(1, ViewToolEvent({40, 4}));
  Tool.MouseMove(1, ViewToolEvent({-1, -1}));
  // The points (40, 4) and (-1, -1) lie outside the ten by ten document. Each still sends a
  // message, with a zero colour and a false flag.
  ASSERT_EQ(drops->size(), 3u);
  EXPECT_EQ((*drops)[0].ValueA(), Wide({1, 2, 3, 255}));
  EXPECT_TRUE((*drops)[0].ValueB());
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ((*drops)[i].ValueA(), (TColorRGBA16{0, 0, 0, 0}));
    EXPECT_FALSE((*drops)[i].ValueB());
  }
}

TEST_F(DropperTool, NothingIsPickedWhileTheButtonIsHeld) {
  const auto drops = Services.Catch<TDropperToolDropColorMessage>();
  Tool.MouseDown(1, ViewToolEvent({4, 4}));
  Tool.MouseMove(1, ViewToolEvent({5, 5}));
  EXPECT_TRUE(drops->empty());
  // The press raises the count and the release lowers it again, so the two have to come in pairs.
  EXPECT_EQ(Document->AntsOff, 1);
  Tool.MouseUp(1, ViewToolEvent({5, 5}));
  EXPECT_EQ(Document->AntsOff, 0);
}

// The three calls send one message each, in the same form as hovering outside the document.
TEST_F(DropperTool, LeavingActivatingAndDeactivatingAnnounceNoColour) {
  const auto drops = Services.Catch<TDropperToolDropColorMessage>();
  Tool.MouseLeave(1);
  Tool.Activated();
  Tool.Deactivated();
  ASSERT_EQ(drops->size(), 3u);
  for (const auto& drop : *drops) {
    EXPECT_EQ(drop.ValueA(), (TColorRGBA16{0, 0, 0, 0}));
    EXPECT_FALSE(drop.ValueB());
  }
}

TEST_F(DropperTool, AHiddenActiveLayerIsNotPickedButAllLayersPickWhatShows) {
  TPixelLayer* bottom = AddLayer();
  Fill(bottom, 0, 0, 10, 10, {9, 9, 9, 255});
  TPixelLayer* top = AddLayer();
  Fill(top, 0, 0, 10, 10, {50, 60, 70, 255});
  // The top layer is still the active one when hidden. Picking it alone fails, while the pick over
  // all layers finds the 9, 9, 9 below it.
  top->SetVisible(false);
  TColorRGBA16 color{};
  EXPECT_FALSE(PickOne(Data(), {2, 2}, false, color));
  ASSERT_TRUE(PickOne(Data(), {2, 2}, true, color));
  EXPECT_EQ(color, Wide({9, 9, 9, 255}));
}

TEST_F(DropperTool, SixteenBitDocumentsPickTheirOwnValues) {
  const auto deep = Services.Documents->Open(2, 10, 10, TZTKColorMode::RGB16);
  deep->Data()->Layer().NewBackground(QStringLiteral("Background"), {0, 0, 255}, {});
  TColorRGBA16 color{};
  ASSERT_TRUE(PickOne(*deep->Data(), {3, 3}, true, color));
  // The background's red of 255 reads back as 32768, full strength at 16 bits.
  EXPECT_EQ(color, (TColorRGBA16{0, 0, 32768, 32768}));
}

TEST_F(DropperTool, EventsWithoutADocumentDoNothing) {
  const auto drops = Services.Catch<TDropperToolDropColorMessage>();
  Tool.MouseDown(NoDocumentID, ViewToolEvent({1, 1}));
  Tool.MouseMove(NoDocumentID, ViewToolEvent({1, 1}));
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(drops->empty());
  // Starts at 1 so that the zeros afterwards show that a failed pick clears its output. No
  // document 5 was opened.
  TColorRGBA16 color{1, 1, 1, 1};
  EXPECT_FALSE(Tool.PickColor(5, ViewToolEvent({1, 1}), color));
  EXPECT_EQ(color, (TColorRGBA16{0, 0, 0, 0}));
}

TEST_F(DropperTool, TheSessionKeepsModeAndAllLayers) {
  TSessionValues values;
  Tool.SetMode(TDropperToolMode::Five);
  Tool.SetAllLayer(true);
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("Dropper.Mode")], QStringLiteral("Five"));
  EXPECT_EQ(values[QStringLiteral("Dropper.AllLayer")], QStringLiteral("-1"));
  // Unreadable texts leave the setting as it was.
  struct TCase {
    const char* text;
    bool before, expected;
  };
  // Numbers other than 0 count as true, as 2 shows, and the two words match in any letter case.
  // The text yes runs from both starting values to show that the old value stays, not a fixed
  // answer.
  const TCase cases[] = {{"-1", false, true},  {"true", false, true},   {"TRUE", false, true},
                         {"2", false, true},   {"0", true, false},      {"False", true, false},
                         {"yes", false, false}, {"yes", true, true},    {"", true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    Tool.SetAllLayer(c.before);
    ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Dropper.AllLayer"), QString::fromLatin1(c.text)}}));
    EXPECT_EQ(Tool.GetAllLayer(), c.expected);
  }
  ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Dropper.Mode"), QStringLiteral("three")}}));
  EXPECT_EQ(Tool.GetMode(), TDropperToolMode::Three);
  // The unknown name keeps the Three that the lower-case text loaded just before.
  ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Dropper.Mode"), QStringLiteral("Seven")}}));
  EXPECT_EQ(Tool.GetMode(), TDropperToolMode::Three);
}

TEST_F(DropperTool, ResetPicksOnePixelOfTheActiveLayer) {
  const auto resets = Services.Catch<TToolsResetMessage>();
  // Both settings leave their defaults first, so that Reset has something to undo.
  Tool.SetMode(TDropperToolMode::Three);
  Tool.SetAllLayer(true);
  Tool.Reset();
  EXPECT_EQ(Tool.GetMode(), TDropperToolMode::One);
  EXPECT_FALSE(Tool.GetAllLayer());
  ASSERT_EQ(resets->size(), 1u);
  EXPECT_EQ(resets->front().Value(), TToolName::Dropper);
}

TEST_F(DropperTool, TheCursorFollowsTheToolCursorPreference) {
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({0, 0}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::DropperTool);
  // The new preference shows at the next call, without initialising the tool again.
  Services.Preferences->SetValue(TPreferencesEntry::ToolCursor, QStringLiteral("Pixel"));
  Tool.MouseCursor(1, ViewToolEvent({0, 0}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::ToolPixel);
}

}  // namespace
