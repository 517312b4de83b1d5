#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.h"

#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

namespace {

using PluginDocumentBlock = TDocumentBlocksTest;

}  // namespace

TEST_F(PluginDocumentBlock, ScenarioOfTheTestPlugin) {
  OpenScenarioDocuments();
  const std::vector<int32_t> results = RunScenario(TP_DOC_DOCUMENTS);
  ExpectResults(results, {
      {"BlockVersion", 4}, {"Get(-5) is the first", 200}, {"Get(1000) is the last", 50},
      {"two GetActive handles differ", 1}, {"of one document", 1}, {"GetCount", 2},
      {"SetDPI 0", 0}, {"gives 72", 72}, {"SetDPI 5000", 0}, {"gives 1000", 1000},
      {"RepaintEx option 2", -4}, {"RepaintEx option 0", 0}, {"Repaint", 0},
      {"paper is white", 765}, {"SetPaperColor", -4},
      {"CreateNew width 0", 1}, {"CreateNew width 25001", 1}, {"CreateNew format 6", 1},
      {"format 0 mode", 1}, {"format 0 layers", 1}, {"format 0 background", 0},
      {"format 1 mode", 1}, {"format 1 layers", 1}, {"format 1 pixel layer", 1},
      {"format 2 mode", 1}, {"format 2 layers", 0}, {"format 2 no layer", -9},
      {"format 3 mode", 2}, {"format 3 layers", 1}, {"format 3 background", 0},
      {"format 4 mode", 2}, {"format 4 layers", 1}, {"format 4 pixel layer", 1},
      {"format 5 mode", 2}, {"format 5 layers", 0}, {"format 5 no layer", -9},
      {"GetColorAt without colour", -2}, {"GetColorAt", 0}, {"white and opaque", 1020},
      {"GetIdentID", 11}, {"SetModified", 0}, {"GetModified", -1},
      {"Close of the call's own document", -4}, {"Close of B", 0},
      {"size through the closed handle", 0}, {"DPI through the closed handle", 0}, {"GetCount after Close", 1},
  });
  EXPECT_EQ(QString::fromUtf16(FDocScenario.Text),
            QStringLiteral("fr:Untitled %1").arg(TDocumentData::NewCount() - 5));
  EXPECT_EQ(FDocuments->CloseCount, 1);
  EXPECT_EQ(FDocuments->Get(12), nullptr);
  EXPECT_EQ(A().Dpi(), 1000);
  EXPECT_TRUE(A().Modified());
  const auto& updates = static_cast<TTestWindow&>(*FDocuments->Get(11)).Updates;
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[0].first, (TRect{0, 0, 10, 10}));
  EXPECT_EQ(updates[0].second, TDocumentUpdateOption::Repaint);
  EXPECT_EQ(updates[1].first, (TRect{0, 0, 200, 100}));
  EXPECT_EQ(updates[1].second, TDocumentUpdateOption::Rebuild);
  EXPECT_TRUE(FDetails.Contains(TPluginHostApplyDetail::LayerOrderChanged));
  EXPECT_TRUE(FDetails.Contains(TPluginHostApplyDetail::DocumentResized));
  EXPECT_TRUE(FDetails.Contains(TPluginHostApplyDetail::SelectionsChanged));
  EXPECT_EQ(FHandles->Count(), 0u);
}

TEST_F(PluginDocumentBlock, NewDocumentsAreMadeAsTheFormatTableSays) {
  TDocumentData& a = Open(11);
  Call(&a);
  pPluginDocumentObject created = Documents().CreateNew(u"Named", 30, 20, 1);
  ASSERT_NE(created, nullptr);
  TDocumentData* data = FDocumentHelper->GetDocumentData(created);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->FileName(), "Named");
  EXPECT_EQ(data->Dpi(), 72);
  const TPixelLayer* layer = data->Layer().GetLayer(0);
  EXPECT_EQ(layer->Name(), "fr:Layer 1");
  EXPECT_EQ(layer->Pixel().ColorFormat(), TZTKColorFormat::RGBA8);
  EXPECT_EQ(layer->Opacity(), 100);
  pPluginDocumentObject opaque = Documents().CreateNew(u"", 30, 20, 3);
  const TPixelLayer* background = FDocumentHelper->GetDocumentData(opaque)->Layer().GetLayer(0);
  EXPECT_EQ(background->Name(), "fr:Background");
  EXPECT_EQ(background->Pixel().ColorFormat(), TZTKColorFormat::RGB16);
  // The check sees the pixels' bytes of the mode, counted in 64 bits.
  EXPECT_EQ(FCheck->Requests.back(), (std::pair{TCheckMemory::Physical, int64_t(30 * 20 * 6)}));
  EXPECT_NE(Documents().CreateNew(u"big", 25000, 25000, 4), nullptr);
  EXPECT_EQ(FCheck->Requests.back().second, int64_t(25000) * 25000 * 6);
  FCheck->MemoryLimit = 100;
  EXPECT_EQ(Documents().CreateNew(u"", 30, 20, 0), nullptr);
  EndCall();
  EXPECT_EQ(FDocumentHelper->GetDocumentData(created), nullptr);
}

TEST_F(PluginDocumentBlock, OutsideACallNothingIsCreated) {
  EXPECT_EQ(Documents().CreateNew(u"", 30, 20, 0), nullptr);
  EXPECT_EQ(Documents().GetActive(), nullptr);
  EXPECT_EQ(Documents().Get(0), nullptr);
  EXPECT_EQ(Documents().GetCount(), 0);
}

TEST_F(PluginDocumentBlock, ClosingFreesTheDocumentAndEveryHandleOfItTurnsInvalid) {
  TDocumentData& a = Open(11);
  Open(12);
  Call(&a);
  pPluginDocumentObject b1 = Documents().Get(1);
  pPluginDocumentObject b2 = Documents().Get(1);
  pPluginLayerObject layer = Layers().Get(b2, 0);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(b1->Close(b1), 0);
  EXPECT_EQ(b1->ID, 0u);
  // B is freed: every entry must refuse the handles without reading it.
  EXPECT_EQ(b2->GetSize(b2).Width, 0);
  EXPECT_EQ(b2->GetFileName(b2), nullptr);
  EXPECT_EQ(b2->SetFileName(b2, u"x"), -2);
  EXPECT_EQ(b2->Close(b2), -2);
  EXPECT_EQ(b2->GetIdentID(b2), -1);
  EXPECT_EQ(b2->GetColorMode(b2), 0);
  EXPECT_EQ(layer->GetName(layer), nullptr);
  EXPECT_EQ(layer->GetOpacity(layer), 255);
  EXPECT_EQ(Layers().GetCount(b2), -2);
  EXPECT_EQ(Documents().GetCount(), 1);
  EndCall();
}

TEST_F(PluginDocumentBlock, TheActiveDocumentIsTheCallsOwnThenTheWindowsActiveOne) {
  Open(11);
  TDocumentData& b = Open(12);
  FDocuments->SetActive(11);
  Call(&b);
  pPluginDocumentObject active = Documents().GetActive();
  EXPECT_EQ(FDocumentHelper->GetDocumentData(active), &b);
  EndCall();
  Call(nullptr);
  active = Documents().GetActive();
  EXPECT_EQ(FDocumentHelper->GetDocumentData(active), &A());
  EndCall();
}

TEST_F(PluginDocumentBlock, ColoursAreReadThroughTheWindowAndReducedFrom16Bits) {
  TDocumentData& wide = Open(12, 50, 40, TZTKColorMode::RGB16);
  wide.Layer().NewPixel(QStringLiteral("red"), 50, 40, TZTKColorFormat::RGBA16, TColorRGBA8{0, 0, 128, 255}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  static_cast<TTestWindow&>(*FDocuments->Get(12)).ScreenOffset = TPoint{1000, 1000};
  Call(&wide);
  pPluginDocumentObject document = Documents().GetActive();
  uint8_t bytes[4] = {9, 9, 9, 9};
  EXPECT_EQ(document->GetColorAt(document, TPluginPoint{1005, 1005}, PLUGIN_TRUE, bytes), 0);
  EXPECT_EQ(bytes[2], 128);
  EXPECT_EQ(bytes[3], 255);
  EXPECT_EQ(bytes[0], 0);
  const TPluginRect bounds = document->GetVisibleBounds(document, nullptr);
  EXPECT_EQ(bounds.X2, 50);
  EXPECT_EQ(bounds.Y2, 40);
  EndCall();
}
