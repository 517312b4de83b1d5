#include "ui/palettes/LayersFrameUnit.Registration.h"

#include "tests/ui/palettes/LayersFrameUnit.TestKit.h"

namespace {

TEST(LayersFrameAdapters, DoNothingWithoutAFrame) {
  ASSERT_EQ(TLayersFrame::Instance(), nullptr);
  TLayersFrameAccess access;
  TLayersFrameBlockablePalette blockable;
  access.Update(1, {TFrameUpdateOption::AllItems});
  blockable.BlockPalette({});
  blockable.UnblockPalette();
  SUCCEED();
}

using LayersFrameRegistration = LayersPaletteTest;

TEST_F(LayersFrameRegistration, AdaptersReachTheLivingFrame) {
  TDocumentData& data = OpenDocument(1);
  Activate(NoDocumentID, 1);
  TLayersFrameBlockablePalette blockable;
  blockable.BlockPalette(MakeBlockExceptions(QStringLiteral("layers")));
  EXPECT_TRUE(Frame->IsBlocked());
  blockable.UnblockPalette();
  EXPECT_FALSE(Frame->IsBlocked());
  data.Layer().SetActiveIndex(Layer1);
  TLayersFrameAccess().Update(data.Layer().Active()->ID(), {TFrameUpdateOption::Selected});
  EXPECT_EQ(Frame->LayerView->GetSelectedID(), (TOVTLayerViewItemID{1, data.Layer().Active()->ID()}));
}

TEST_F(LayersFrameRegistration, TheFrameClassMakesALayersFrame) {
  Frame.reset();
  TLayersFrameClass frameClass(Documents, Commands, Messenger, Helper, Preferences, MenuCommands, Localization);
  EXPECT_EQ(frameClass.ClassName(), QStringLiteral("TLayersFrame"));
  const std::unique_ptr<TOVTDockFrame> frame = frameClass.Create();
  ASSERT_NE(dynamic_cast<TLayersFrame*>(frame.get()), nullptr);
  EXPECT_EQ(frame->Ident(), QStringLiteral("layers"));
  EXPECT_EQ(TLayersFrame::Instance(), frame.get());
}

} // namespace
