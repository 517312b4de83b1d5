/*
 * Checks how the layers palette is reached from outside: the adapters that find the living frame
 * by themselves, and the frame class that creates a frame and hands it the shared button images.
 * The adapters are tried both with and without a frame. The image tests compare each button with a
 * list in which a square's shade reveals its index.
 */
#include "ui/palettes/LayersFrameUnit.Registration.h"

#include "tests/ui/palettes/LayersFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAbstractButton>
#include <QPixmap>

namespace {

// A button image list of plain squares, one shade per index; answers nothing for other lists.
class TLayersRegistrationImages : public IPaletteImages {
public:
  TLayersRegistrationImages() {
    for (int i = 0; i < 13; ++i) {
      QPixmap square(8, 8);
      // The red value is ten times the index, so one pixel tells which image a button got: index
      // 11 gives qRgb(110, 0, 0).
      square.fill(QColor(i * 10, 0, 0));
      FButtons.Add(QIcon(square));
    }
  }
  TOVTImageList Get(TPaletteImages list) override { return list == TPaletteImages::Buttons ? FButtons : TOVTImageList(); }
  TOVTImageList FButtons;
};

TEST(LayersFrameAdapters, DoNothingWithoutAFrame) {
  // A plain test and not the fixture, whose SetUp would create a frame. The calls below pass by
  // returning without one.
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
  // This changes the document alone. The selection in the view still has to be moved by the Update
  // call, which the adapter passes on to the frame.
  data.Layer().SetActiveIndex(Layer1);
  TLayersFrameAccess().Update(data.Layer().Active()->ID(), {TFrameUpdateOption::Selected});
  EXPECT_EQ(Frame->LayerView->GetSelectedID(), (TOVTLayerViewItemID{1, data.Layer().Active()->ID()}));
}

TEST_F(LayersFrameRegistration, TheFrameClassMakesALayersFrame) {
  // The fixture's frame goes first, so that Instance can be compared with the newly created one.
  Frame.reset();
  TLayersFrameClass frameClass(Documents, Commands, Messenger, Helper, Preferences, MenuCommands, Localization, {});
  EXPECT_EQ(frameClass.ClassName(), QStringLiteral("TLayersFrame"));
  const std::unique_ptr<TOVTDockFrame> frame = frameClass.Create();
  auto* layers = dynamic_cast<TLayersFrame*>(frame.get());
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(frame->Ident(), QStringLiteral("layers"));
  EXPECT_EQ(TLayersFrame::Instance(), frame.get());
  EXPECT_TRUE(layers->NewLayerBtn->icon().isNull()) << "no shared images, no icons";
}

// Each button shows the shared button image of its place in the list.
TEST_F(LayersFrameRegistration, TheFramesButtonsShowTheirSharedImages) {
  Frame.reset();
  const auto images = std::make_shared<TLayersRegistrationImages>();
  TLayersFrameClass frameClass(Documents, Commands, Messenger, Helper, Preferences, MenuCommands, Localization,
                               {images});
  const std::unique_ptr<TOVTDockFrame> frame = frameClass.Create();
  auto* layers = dynamic_cast<TLayersFrame*>(frame.get());
  ASSERT_NE(layers, nullptr);
  // Indices 0 and 1 belong to none of these buttons. The lock, move and edit buttons are listed by
  // what they show and not in index order.
  const std::pair<QAbstractButton*, int> expected[] = {
      {layers->LockPositionBtn, 11}, {layers->LockAllBtn, 12},  {layers->LockTransparencyBtn, 10},
      {layers->MoveOneUpBtn, 2},     {layers->MoveOneDownBtn, 3}, {layers->SettingsBtn, 9},
      {layers->MergeDownBtn, 8},     {layers->CopyBtn, 7},        {layers->DeleteBtn, 6},
      {layers->NewLayerBtn, 5},      {layers->NewGroupBtn, 4}};
  for (const auto& [button, index] : expected) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(button->property("imageIndex").toInt(), index);
    // The pixmap is asked for in the icon's normal mode, so a button that is disabled for lack of
    // a document still shows the plain shade.
    EXPECT_EQ(button->icon().pixmap(8, 8).toImage().pixel(0, 0), qRgb(index * 10, 0, 0));
  }
}

} // namespace
