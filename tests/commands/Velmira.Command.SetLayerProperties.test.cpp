/*
 * Applies name, colour, position, opacity and blend mode to a layer in one undoable command, and
 * shows that a group takes only part of them. The layer kit provides the document and the indices;
 * states captured before and after let undo and redo be compared. The closing checks cover
 * recorded values, where byte arrays of the wrong length turn into defaults.
 */
#include "commands/Velmira.Command.SetLayerProperties.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SetLayerProperties : public TLayerCommandTest {
protected:
  std::shared_ptr<TSetLayerPropertiesCommand> NewCommand() {
    return std::make_shared<TSetLayerPropertiesCommand>(Localization);
  }
};

TEST_F(SetLayerProperties, ALayerTakesEveryValueAndTheUnionOfBothPlacesIsRefreshed) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
  const TDocumentState before = CaptureState(data);
  // The position moves the top left corner and keeps the size: 20 by 15 at (10, 12) ends at (30,
  // 27). An opacity of 150 is held at 100.
  auto parameter = std::make_shared<TSetLayerPropertiesCommandParameter>(
      layer, QStringLiteral("Renamed"), TLayerColor::Create(4, 5, 6), TPoint{10, 12}, 150, TZTKBlendMode::Screen);
  // The parameter goes through a recording first, so the checks below also show that its values
  // survive it.
  ASSERT_TRUE(Run(*NewCommand(), document, Replayed(*parameter)));
  EXPECT_EQ(layer.Name(), QStringLiteral("Renamed"));
  EXPECT_EQ(layer.Color(), TLayerColor::Create(4, 5, 6));
  EXPECT_EQ(layer.Location(), (TFloatRect{10, 12, 30, 27}));
  EXPECT_EQ(layer.Opacity(), 100);
  EXPECT_EQ(layer.BlendMode(), TZTKBlendMode::Screen);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Layer properties"));
  // The layer's row changed and the union of both places shows anew.
  using Part = TDocumentChange;
  const TDocumentChanges changes = Published.Last();
  EXPECT_EQ(changes.Items(Part::LayerProperties), std::vector<int32_t>{layer.ID()});
  EXPECT_TRUE(changes.Contains(Part::History));
  // The union of the old place {2, 3, 22, 18} and the new {10, 12, 30, 27}; refreshing only the
  // new one would leave the layer's old image standing.
  EXPECT_EQ(changes.Area(), (TRect{2, 3, 30, 27}));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(SetLayerProperties, AnEmptyNameKeepsTheNameAndAGroupPassesItsColourToItsLayers) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  // Position and opacity are given but have no effect on a group.
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TSetLayerPropertiesCommandParameter>(Group, QString(), TLayerColor::Create(7, 7, 7),
                                                                        TPoint{20, 20}, 5, TZTKBlendMode::Multiply)));
  const TDocumentState after = CaptureState(data);
  EXPECT_EQ(after.Layers[Group].Name, QStringLiteral("Group"));
  // The colour reaches the three members as well as the group, and none of the four moves.
  for (int32_t index : {Member1, Member2, Member3, Group}) {
    EXPECT_EQ(after.Layers[index].Color, TLayerColor::Create(7, 7, 7));
    EXPECT_EQ(after.Layers[index].Location, before.Layers[index].Location);
  }
  EXPECT_EQ(after.Layers[Group].Opacity, before.Layers[Group].Opacity);
  EXPECT_TRUE(Published.Last().Has(TDocumentChange::LayerProperties, after.Layers[Group].ID));
  ExpectUndoRedo(data, before, after);
}

TEST_F(SetLayerProperties, Refusals) {
  auto document = OpenLayered(1);
  // The other values are valid in each call, so the answer depends on the index and the mode
  // alone.
  const auto check = [&](int32_t index, TZTKBlendMode mode = TZTKBlendMode::Blend) {
    return NewCommand()->CanExecute(document, std::make_shared<TSetLayerPropertiesCommandParameter>(
                                                  index, QString(), TLayerColor::Default(), TPoint{}, 100, mode));
  };
  EXPECT_EQ(check(Background), TCanExecuteResult::NotSupported);
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(check(index), TCanExecuteResult::InvalidParameter) << index;
  EXPECT_EQ(check(Layer1, TZTKBlendMode(35)), TCanExecuteResult::InvalidParameter);
  // 34 is still accepted and 35 already refused, which fixes the upper edge of the range.
  EXPECT_EQ(check(Layer1, TZTKBlendMode(34)), TCanExecuteResult::Ok);
  // Points and colours of the wrong length read as their defaults.
  auto defaults = NewEventsItem<TSetLayerPropertiesCommandParameter>();
  EXPECT_EQ(TEventsPoint::ToPoint(defaults->Position), (TPoint{0, 0}));
  // Seven bytes do not make a point, so the result is (0, 0) and not a value read from part of
  // them.
  EXPECT_EQ(TEventsPoint::ToPoint(QByteArray(7, char(1))), (TPoint{0, 0}));
  EXPECT_EQ(TEventsPoint::ToPoint(TEventsPoint::Create(TPoint{-3, 9})), (TPoint{-3, 9}));
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(QByteArray(5, char(1))), TLayerColor::Default());
}

}  // namespace
