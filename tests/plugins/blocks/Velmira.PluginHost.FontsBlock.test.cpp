#include "plugins/blocks/Velmira.PluginHost.FontsBlock.h"

#include "tests/plugins/blocks/UIBlocksTestKit.h"

#include <cstddef>

namespace {

class TStyledFonts : public TTestFontsManager {
public:
  TFontsManagerFont GetFont(int32_t index) override {
    return {Faces.value(index), index == 0 ? TFontsManagerFontStyles{TFontsManagerFontStyle::Regular,
                                                                      TFontsManagerFontStyle::Bold}
                                           : TFontsManagerFontStyles{TFontsManagerFontStyle::Regular,
                                                                     TFontsManagerFontStyle::Bold,
                                                                     TFontsManagerFontStyle::Italic,
                                                                     TFontsManagerFontStyle::BoldItalic}};
  }
};

class PluginFontsBlock : public TUIBlocksTest {
protected:
  PluginFontsBlock() {
    FFonts->Faces = {"Two Faces", "All Faces"};
    FFactory.Initialize(FSession);
  }
  TPluginFontsBlock& Block() { return *static_cast<TPluginFontsBlock*>(FFactory.BlockPtr()); }

  std::shared_ptr<TStyledFonts> FFonts = std::make_shared<TStyledFonts>();
  TPluginFontsBlockFactory FFactory{FStrings, FFonts};
};

}  // namespace

TEST_F(PluginFontsBlock, RecordsAndFaces) {
  EXPECT_EQ(sizeof(TPluginFont), 12u);
  EXPECT_EQ(offsetof(TPluginFont, Styles), 8u);
  EXPECT_EQ(sizeof(TPluginFontsBlock), 20u);
  EXPECT_EQ(offsetof(TPluginFontsBlock, GetCount), 12u);
  EXPECT_EQ(FFactory.BlockId(), 4015);
  EXPECT_EQ(Block().BlockVersion, 1);
  EXPECT_EQ(Block().GetCount(), 2);
  const TPluginFont two = Block().GetFont(0);
  EXPECT_EQ(Text(two.FaceName), "Two Faces");
  EXPECT_EQ(two.Styles, 3u);
  const TPluginFont all = Block().GetFont(1);
  EXPECT_EQ(Text(all.FaceName), "All Faces");
  EXPECT_EQ(all.Styles, 15u);
  const TPluginFont again = Block().GetFont(0);
  EXPECT_NE(again.FaceName, two.FaceName);
  EXPECT_EQ(Text(two.FaceName), "Two Faces");
}

TEST_F(PluginFontsBlock, IndexesOutsideTheListLogOneLine) {
  for (int32_t index : {-1, 2, std::numeric_limits<int32_t>::min()}) {
    const TPluginFont font = Block().GetFont(index);
    EXPECT_EQ(font.FaceName, nullptr);
    EXPECT_EQ(font.Styles, 0u);
  }
  EXPECT_EQ(Errors("{TPluginFontsBlock} GetFont"), 3);
  EXPECT_EQ(Errors("Argument out of range: index -1 of 2 items"), 1);
  EXPECT_EQ(Errors("Argument out of range: index 2 of 2 items"), 1);
}
