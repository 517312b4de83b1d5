#include "commands/Velmira.Command.NewLayer.h"

#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class NewLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TNewLayerCommand> NewCommand() {
    return std::make_shared<TNewLayerCommand>(Localization, Check, Progress);
  }
};

TEST_F(NewLayer, TheLayeredDocumentHasItsLayout) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  ASSERT_EQ(data.Layer().Count(), LayerCount);
  EXPECT_TRUE(data.Layer().GetLayer(Background)->IsBackground());
  EXPECT_EQ(data.Layer().GetLayer(Group)->Style(), TLayerStyle::Group);
  EXPECT_EQ(GroupOf(data).LinkedLayers().size(), 3u);
  for (int32_t member : {Member1, Member2, Member3}) EXPECT_EQ(data.Layer().GetLayer(member)->Master(), &GroupOf(data));
  EXPECT_EQ(data.Layer().GetLayer(Text)->Style(), TLayerStyle::Text);
  EXPECT_EQ(data.Layer().ActiveIndex(), Layer2);
}

TEST_F(NewLayer, APixelLayerIsTransparentDocumentSizedAboveTheActiveOneAndUndoes) {
  auto document = OpenLayered(1, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  auto parameter = std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, QStringLiteral("Fresh"), 40,
                                                               TZTKBlendMode::Multiply, TLayerColor::Create(9, 8, 7));
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  EXPECT_EQ(Check->LastRequired, int64_t(40) * 30 * 8);
  ASSERT_EQ(data.Layer().ActiveIndex(), Layer2 + 1);
  const TPixelLayer& layer = *data.Layer().Active();
  EXPECT_EQ(layer.Name(), QStringLiteral("Fresh"));
  EXPECT_EQ(layer.Opacity(), 40);
  EXPECT_EQ(layer.BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_EQ(layer.Color(), TLayerColor::Create(9, 8, 7));
  EXPECT_EQ(layer.Location(), (TFloatRect{0, 0, 40, 30}));
  const TBitmapState pixels = StateOf(layer.Pixel());
  EXPECT_EQ(pixels.Format, TZTKColorFormat::RGBA16);
  EXPECT_EQ(pixels.Bytes, QByteArray(pixels.Bytes.size(), 0));
  EXPECT_EQ(LastCaption(data), QStringLiteral("New layer"));
  EXPECT_TRUE(data.Modified());
  // The entry holds the previous active layer, and the new layer's properties and pixels for
  // redo only, then its creation.
  THistoryItem& item = *data.History().Entries(data.History().EntryIndex())->HistoryItem();
  for (THistoryItemData kind : {THistoryItemData::ActiveLayer, THistoryItemData::LayerProperties,
                                THistoryItemData::PixelLayerData, THistoryItemData::LayerCreation})
    EXPECT_TRUE(item.HasData(kind)) << HistoryItemDataName(kind).toStdString();
  EXPECT_EQ(item.LayerProperties().PopDirections(), TRestoreDirections{TRestoreDirection::Forward});
  EXPECT_EQ(item.PixelLayerData().PopDirections(), TRestoreDirections{TRestoreDirection::Forward});
  // The layer came and became active in an entry; an empty layer leaves the image alone.
  using Part = TDocumentChange;
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{Part::LayerAdded, Part::ActiveLayer, Part::History}));
  EXPECT_EQ(Published.Last().Items(Part::LayerAdded), std::vector<int32_t>{layer.ID()});
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(NewLayer, AGroupNeedsNoSizeOrMemoryCheck) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  Check->MemoryLimit = 0;
  Check->MaxSide = 0;
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Group, QStringLiteral("Folder"), 100,
                                                              TZTKBlendMode::Blend, TLayerColor::Default())));
  EXPECT_EQ(Check->LastRequired, -1);
  EXPECT_EQ(data.Layer().Active()->Style(), TLayerStyle::Group);
  EXPECT_EQ(LastCaption(data), QStringLiteral("New layer group"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(NewLayer, Refusals) {
  auto document = OpenLayered(1);
  const auto make = [](TLayerStyle style, TZTKBlendMode mode = TZTKBlendMode::Blend) {
    return std::make_shared<TNewLayerCommandParameter>(style, QString(), 100, mode, TLayerColor::Default());
  };
  EXPECT_EQ(NewCommand()->CanExecute(document, make(TLayerStyle::Text)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, make(TLayerStyle(3))), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, make(TLayerStyle::Pixel, TZTKBlendMode(35))),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, make(TLayerStyle::Pixel)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCommandParameter>()),
            TCanExecuteResult::InvalidParameter);
  Check->MaxSide = 20;
  EXPECT_EQ(NewCommand()->CanExecute(document, make(TLayerStyle::Pixel)), TCanExecuteResult::SizeNotSupported);
  Check->MaxSide = 30000;
  Check->MemoryLimit = 40 * 30 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, make(TLayerStyle::Pixel)), TCanExecuteResult::OutOfMemory);
}

TEST_F(NewLayer, NamesUpToWhatARecordingHoldsStreamBackAndLongerOnesAreRefused) {
  auto document = OpenLayered(1);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TNewLayerCommandParameter>(
                                                   TLayerStyle::Pixel, QString(100000, QLatin1Char('n')), 100,
                                                   TZTKBlendMode::Blend, TLayerColor::Default())),
            TCanExecuteResult::InvalidParameter);
  for (const QString& name : {QString(), QString(65535, QLatin1Char('n'))}) {
    auto parameter = std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, name, 150, TZTKBlendMode::Screen,
                                                                 TLayerColor::Create(1, 2, 3));
    auto copy = Replayed(*parameter);
    EXPECT_EQ(copy->Name, name);
    EXPECT_EQ(copy->Opacity, 150);
    EXPECT_EQ(copy->BlendMode, TZTKBlendMode::Screen);
    EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(copy->Color), TLayerColor::Create(1, 2, 3));
    ASSERT_TRUE(Run(*NewCommand(), document, copy));
    EXPECT_EQ(document->Data()->Layer().Active()->Name(), name);
    // The model clamps the opacity.
    EXPECT_EQ(document->Data()->Layer().Active()->Opacity(), 100);
  }
  // Defaults, and a colour of the wrong length reads as the empty tag.
  auto defaults = NewEventsItem<TNewLayerCommandParameter>();
  EXPECT_EQ(defaults->Opacity, 100);
  defaults->Color = QByteArray(3, char(1));
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(defaults->Color), TLayerColor::Default());
}

}  // namespace
