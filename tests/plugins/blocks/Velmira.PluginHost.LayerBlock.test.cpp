#include "plugins/blocks/Velmira.PluginHost.LayerBlock.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

namespace {

using PluginLayerBlock = TDocumentBlocksTest;

}  // namespace

TEST_F(PluginLayerBlock, ScenarioOfTheTestPlugin) {
  OpenScenarioDocuments();
  const std::vector<int32_t> results = RunScenario(TP_DOC_LAYERS);
  ExpectResults(results, {
      {"BlockVersion", 5}, {"GetCount", 4}, {"Get(1000) is the top text layer", 3},
      {"background style", 0}, {"pixel style", 1}, {"group style", 2},
      {"opacity 30 %", 76}, {"SetOpacity 128", 0}, {"opacity 50 %", 127}, {"SetOpacity 255", 0}, {"opacity 100 %", 255},
      {"Glow has no number", -1}, {"SetBlendMode 17", 0}, {"Overlay", 17}, {"SetBlendMode 99", 0}, {"Blend", 0},
      {"SetBlendMode -1", 0}, {"Raw", -1},
      {"SetOpacity of the background", -2}, {"SetOpacity of a group", -2},
      {"SetBlendMode of the background", -2}, {"SetBlendMode of a group", -2},
      {"GetBlendMode of the background", 0}, {"GetBlendMode of a group", -2},
      {"GetPosition of a group", 1}, {"P's left", 100}, {"P's top", 50}, {"SetPosition of the background", -2},
      {"SetProperties 0 on the background", 0}, {"hidden, locks kept", 0x0E},
      {"SetTextFontStyle 1", 0}, {"italic", 1}, {"SetTextFontStyle 4", -2},
      {"SetTextFontSize 3", 0}, {"size 6", 6}, {"SetTextFontSize 255", 0}, {"size 200", 200},
      {"GetTextAntiAlias of a pixel layer", -1},
      {"unknown face", -2}, {"known face", 0},
      {"SetGrouping into B's group", -2}, {"SetGrouping into G", 0}, {"grouped", 1},
      {"CreateNew style 4", 1}, {"CreateNew pixel width 0", 1}, {"CreateNew group width 0", 1}, {"GetCount", 5},
      {"SetActive", 0}, {"GetCount of no document", -2},
  });
  const auto* p = A().Layer().GetByID(A().Layer().GetLayer(1)->ID());
  EXPECT_EQ(p->Opacity(), 100);
  EXPECT_EQ(p->BlendMode(), TZTKBlendMode::Raw);
  const TTextLayer* text = nullptr;
  for (int32_t i = 0; i < A().Layer().Count(); ++i)
    if (A().Layer().GetLayer(i)->Style() == TLayerStyle::Text)
      text = dynamic_cast<const TTextLayer*>(A().Layer().GetLayer(i));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->FontStyle(), TLayerFontStyle::Italic);
  EXPECT_EQ(text->FontName(), "Known Sans");
  EXPECT_EQ(A().Layer().ActiveIndex(), 0);
  EXPECT_FALSE(A().Layer().GetLayer(0)->Visible());
  EXPECT_TRUE(A().Layer().GetLayer(0)->Locking().Contains(TLayerLock::All));
}

TEST_F(PluginLayerBlock, BlendNumbersFollowTheInterfacesTable) {
  const std::vector<std::pair<int32_t, TZTKBlendMode>> table{
      {0, TZTKBlendMode::Blend},       {1, TZTKBlendMode::Darken},     {2, TZTKBlendMode::Multiply},
      {3, TZTKBlendMode::Lighten},     {4, TZTKBlendMode::Screen},     {5, TZTKBlendMode::Difference},
      {6, TZTKBlendMode::Exclusion},   {7, TZTKBlendMode::ColorBurn},  {8, TZTKBlendMode::Substractive},
      {9, TZTKBlendMode::ColorDodge},  {10, TZTKBlendMode::HardLight}, {11, TZTKBlendMode::SoftLight},
      {12, TZTKBlendMode::Color},      {13, TZTKBlendMode::Hue},       {14, TZTKBlendMode::Saturation},
      {15, TZTKBlendMode::Luminance},  {16, TZTKBlendMode::Average},   {17, TZTKBlendMode::Overlay},
  };
  int32_t numbered = 0;
  for (std::size_t mode = 0; mode < ZTKBlendModeCount; ++mode)
    numbered += TPluginLayerBlockHelper::BlendModeNumber(TZTKBlendMode(mode)) >= 0;
  EXPECT_EQ(numbered, 18);
  for (const auto& [number, mode] : table)
    EXPECT_EQ(TPluginLayerBlockHelper::BlendModeNumber(mode), number) << number;
}

TEST_F(PluginLayerBlock, ColourAtAPointIsTheOneBeforeTheCallsRecordedChange) {
  TDocumentData& a = Open(11);
  a.Layer().NewPixel(QStringLiteral("P"), 20, 20, TZTKColorFormat::RGBA8, TColorRGBA8{10, 20, 30, 255}, 100,
                     TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TPixelLayer* p = a.Layer().GetLayer(1);
  p->SetLocation(TFloatRect{10, 10, 30, 30});
  Call(&a);
  pPluginLayerObject layer = Layers().Get(Documents().GetActive(), 1);
  uint8_t bytes[4] = {};
  EXPECT_EQ(layer->GetColorAt(layer, TPluginPoint{15, 15}, PLUGIN_FALSE, bytes), 0);
  EXPECT_EQ(bytes[0], 10);
  EXPECT_EQ(layer->GetColorAt(layer, TPluginPoint{5, 5}, PLUGIN_FALSE, bytes), -2);
  EXPECT_EQ(layer->GetColorAt(layer, TPluginPoint{15, 15}, PLUGIN_FALSE, nullptr), -2);
  // The first write of a block records the layer's tiles; what is painted afterwards is not read.
  ASSERT_TRUE(FUndo->PushLayerPixels(p));
  TZTKBitmapHelper(p->Pixel()).Clear(TColorRGBA8{99, 99, 99, 255});
  EXPECT_EQ(layer->GetColorAt(layer, TPluginPoint{15, 15}, PLUGIN_FALSE, bytes), 0);
  EXPECT_EQ(bytes[0], 10);
  EndCall();
}

TEST_F(PluginLayerBlock, GrowingALayerIsOneUndoStep) {
  TDocumentData& a = Open(11);
  a.Layer().NewPixel(QStringLiteral("P"), 20, 20, TZTKColorFormat::RGBA8, TColorRGBA8{10, 20, 30, 255}, 100,
                     TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  a.Layer().GetLayer(1)->SetLocation(TFloatRect{10, 10, 30, 30});
  Call(&a);
  pPluginLayerObject layer = Layers().Get(Documents().GetActive(), 1);
  EXPECT_EQ(layer->ExtendToDocument(layer), 0);
  EXPECT_TRUE(FSession->GetDetails().Contains(TPluginHostApplyDetail::LayerChanged));
  EXPECT_GE(a.Layer().GetLayer(1)->Pixel().Width(), 200);
  const TPluginRect far{0, 0, 400, 300};
  EXPECT_EQ(layer->ExtendTo(layer, &far), 0);
  EXPECT_GE(a.Layer().GetLayer(1)->Pixel().Height(), 300);
  EXPECT_EQ(layer->ExtendTo(layer, nullptr), -2);
  EndCall();
  THistoryItemRestoreOptions options;
  EXPECT_TRUE(a.History().StepBack(options));
  EXPECT_EQ(a.Layer().GetLayer(1)->Pixel().Width(), 20);
}

TEST_F(PluginLayerBlock, PropertiesReadAndWriteTheirBits) {
  TDocumentData& a = Open(11);
  a.Layer().NewPixel(QStringLiteral("P"), 20, 20, TZTKColorFormat::RGBA8, TColorRGBA8{}, 100, TLayerColor::Create(1, 2, 3),
                     TZTKBlendMode::Blend, false, -1);
  Call(&a);
  pPluginLayerObject layer = Layers().GetActive(Documents().GetActive());
  EXPECT_EQ(layer->GetProperties(layer), uint32_t(0x001 | 0x010 | 0x200));
  EXPECT_EQ(layer->SetProperties(layer, 0x001 | 0x002 | 0x008 | 0x100 | 0x040), 0);
  EXPECT_EQ(layer->GetProperties(layer), uint32_t(0x001 | 0x002 | 0x008 | 0x010 | 0x100 | 0x200));
  // A clear warning bit leaves the option alone.
  EXPECT_EQ(layer->SetProperties(layer, 0x001), 0);
  EXPECT_EQ(layer->GetProperties(layer), uint32_t(0x001 | 0x010 | 0x100 | 0x200));
  const TColorRGB8 tag = layer->GetColor(layer);
  EXPECT_EQ(tag.R, 1);
  EXPECT_EQ(tag.B, 3);
  EXPECT_EQ(layer->GetColor(nullptr).R, 255);
  EXPECT_EQ(layer->SetName(layer, u"Renamed"), 0);
  EXPECT_EQ(Text(layer->GetName(layer)), "Renamed");
  EXPECT_EQ(layer->SetName(layer, nullptr), -2);
  EndCall();
}

TEST_F(PluginLayerBlock, TextLayersRoundTripTheirContentAndOptions) {
  TDocumentData& a = Open(11);
  a.Layer().NewText(QStringLiteral("T"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  Call(&a);
  pPluginLayerObject text = Layers().GetActive(Documents().GetActive());
  pPluginLayerObject background = Layers().Get(Documents().GetActive(), 0);
  EXPECT_EQ(text->SetTextContent(text, u"one\ntwo"), 0);
  EXPECT_EQ(Text(text->GetTextContent(text)), "one\r\ntwo");
  EXPECT_EQ(text->SetTextAntiAlias(text, PLUGIN_FALSE), 0);
  EXPECT_EQ(text->GetTextAntiAlias(text), 0);
  EXPECT_EQ(text->SetTextUnderline(text, PLUGIN_TRUE), 0);
  EXPECT_EQ(text->GetTextUnderline(text), -1);
  EXPECT_EQ(text->GetTextStrikeout(text), 0);
  const TColorRGB8 red{0, 0, 255};
  EXPECT_EQ(text->SetTextFontColor(text, &red), 0);
  EXPECT_EQ(text->GetTextFontColor(text).R, 255);
  EXPECT_EQ(background->SetTextContent(background, u"x"), -2);
  EXPECT_EQ(background->GetTextContent(background), nullptr);
  EXPECT_EQ(background->TextRenderContent(background), -2);
  EXPECT_EQ(background->GetTextFontColor(background).R, 0);
  EXPECT_EQ(text->ExtendToDocument(text), -2);
  EndCall();
}
