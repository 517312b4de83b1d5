/*
 * Moves layers through the stack by direction or by explicit index and checks order, active layer,
 * group membership, captions and undo. Index 0 is the bottom. A parameter can be built with a
 * direction alone; for SendToBack it first holds a marker, and running the command replaces that
 * with the real index, so the order of run and replay matters. Moves can also carry a layer out of
 * its group, which undo has to reverse along with the order.
 */
#include "commands/Velmira.Command.MoveLayer.h"

#include "document/Core.Layer.Converter.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class MoveLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TMoveLayerCommand> NewCommand() { return std::make_shared<TMoveLayerCommand>(Localization); }
  // Asks without executing, so no entry is recorded. With the default direction Unknown, the two
  // indexes alone decide the answer.
  TCanExecuteResult CheckMove(const std::shared_ptr<IDocument>& document, int32_t source, int32_t target,
                              TMoveLayerDirection direction = TMoveLayerDirection::Unknown) {
    return NewCommand()->CanExecute(document, std::make_shared<TMoveLayerCommandParameter>(source, target, false, direction));
  }
  // Lists the names from the bottom up, which makes two orders comparable with a single equality.
  static std::vector<QString> Names(const TDocumentData& data) {
    std::vector<QString> names;
    for (int32_t i = 0; i < data.Layer().Count(); ++i) names.push_back(data.Layer().GetLayer(i)->Name());
    return names;
  }
};

TEST_F(MoveLayer, SendToBackOverABackgroundTargetsAndRecordsOne) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  auto parameter = std::make_shared<TMoveLayerCommandParameter>(document, TMoveLayerDirection::SendToBack);
  // The parameter cannot hold the final index yet, since that depends on whether a background
  // occupies the bottom. Until the command runs it holds this marker.
  EXPECT_EQ(parameter->LayerDstIndex, MoveLayerToBottom);
  EXPECT_TRUE(parameter->DoNotLink);
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  // The command has written the resolved target back: the background keeps index 0, so the lowest
  // free place is 1.
  EXPECT_EQ(parameter->LayerDstIndex, 1);
  // Streaming after the run therefore records 1 and not the marker, and a replay repeats the move
  // that was really made.
  EXPECT_EQ(Replayed(*parameter)->LayerDstIndex, 1);
  EXPECT_EQ(data.Layer().GetLayer(1)->Name(), QStringLiteral("Layer 2"));
  // The active index follows the moved layer and does not stay at its old place.
  EXPECT_EQ(data.Layer().ActiveIndex(), 1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Send to back"));
  EXPECT_TRUE(data.Modified());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MoveLayer, SendToBackWithoutABackgroundTargetsZero) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Turning the background into a normal layer frees index 0 as a target, which is what sets this
  // case apart from the one before.
  ASSERT_TRUE(TLayerConverter(data, Background).BackgroundToNormal(QStringLiteral("Bottom"), 100, TZTKBlendMode::Blend, {}));
  auto parameter = std::make_shared<TMoveLayerCommandParameter>(Layer2, TMoveLayerDirection::SendToBack);
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  EXPECT_EQ(parameter->LayerDstIndex, 0);
  EXPECT_EQ(data.Layer().GetLayer(0)->Name(), QStringLiteral("Layer 2"));
}

TEST_F(MoveLayer, BringToFrontTargetsTheLastIndexAndUndoRestoresOrderActiveLayerAndMembership) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // A grouped layer is chosen on purpose, and before the state is captured: undo has to give back
  // its group as well as its place and the active layer.
  data.Layer().SetActiveIndex(Member2);
  const TDocumentState before = CaptureState(data);
  auto parameter = std::make_shared<TMoveLayerCommandParameter>(document, TMoveLayerDirection::BringToFront);
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  // A move leaves the number of layers unchanged, so the last index is still LayerCount - 1.
  EXPECT_EQ(parameter->LayerDstIndex, LayerCount - 1);
  EXPECT_EQ(data.Layer().Active()->Name(), QStringLiteral("Member 2"));
  // The front lies outside the group, so the layer loses its master on the way.
  EXPECT_EQ(data.Layer().Active()->Master(), nullptr);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Bring to front"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MoveLayer, MovingALayerThatIsNotActiveStillUndoesItsMembership) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  // The source is named outright and is not the active layer, so undo cannot lean on the active
  // layer's record to find whose membership changed.
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TMoveLayerCommandParameter>(Member1, Layer1, false, TMoveLayerDirection::Unknown)));
  // Without a direction there is no wording for the move, so the dashes stand in although the move
  // succeeds.
  EXPECT_EQ(LastCaption(data), QStringLiteral("---"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MoveLayer, BringForwardOfTheTopLayerRecordsAnEntryAndChangesNothingElse) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Text is the top layer, so there is no higher place to go to.
  data.Layer().SetActiveIndex(Text);
  const std::vector<QString> names = Names(data);
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TMoveLayerCommandParameter>(document, TMoveLayerDirection::BringForward)));
  EXPECT_EQ(Names(data), names);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Bring forward"));
  // An entry is recorded even so; a new entry is no proof that the order changed.
  EXPECT_EQ(data.History().EntryIndex(), 1);
}

TEST_F(MoveLayer, CaptionsByDirectionAreTranslatedButTheUnknownOne) {
  const std::pair<TMoveLayerDirection, const char*> cases[] = {
      {TMoveLayerDirection::SendBackward, "de:Send backward"}, {TMoveLayerDirection::BringForward, "de:Bring forward"},
      {TMoveLayerDirection::SendToBack, "de:Send to back"},     {TMoveLayerDirection::BringToFront, "de:Bring to front"},
      {TMoveLayerDirection::Unknown, "---"}};
  // This translator puts "de:" before every text, so a caption that skipped translation is
  // recognisable by the missing prefix, as with the dashes.
  auto german = std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("de:") + text; });
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  for (const auto& [direction, caption] : cases) {
    TMoveLayerCommand command(german);
    // All rows pass the same two different, movable indexes, so the direction is all that varies
    // between the captions.
    ASSERT_TRUE(Run(command, document, std::make_shared<TMoveLayerCommandParameter>(Layer1, Layer2, false, direction)));
    EXPECT_EQ(LastCaption(data), QString::fromUtf8(caption));
  }
}

TEST_F(MoveLayer, Refusals) {
  auto document = OpenLayered(1);
  // A move onto itself is refused as invalid and not treated as an empty success.
  EXPECT_EQ(CheckMove(document, Layer2, Layer2), TCanExecuteResult::InvalidParameter);
  // Index 0 exists but belongs to the background, hence NotSupported and not InvalidParameter. The
  // background cannot be moved up either.
  EXPECT_EQ(CheckMove(document, Layer1, 0, TMoveLayerDirection::SendBackward), TCanExecuteResult::NotSupported);
  EXPECT_EQ(CheckMove(document, Background, Layer1), TCanExecuteResult::NotSupported);
  for (int32_t source : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(CheckMove(document, source, 1), TCanExecuteResult::InvalidParameter) << source;
  // Targets outside the stack are refused, not pulled in to the nearest end.
  for (int32_t target : {-1, -50, -150, -300, LayerCount, LayerCount + 1, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(CheckMove(document, Layer2, target), TCanExecuteResult::InvalidParameter) << target;
  // The indexes differ and lie in range, so the unknown direction is the reason for this refusal.
  EXPECT_EQ(CheckMove(document, Layer2, 3, TMoveLayerDirection(5)), TCanExecuteResult::InvalidParameter);
  // BringForward of the largest index does not wrap.
  const TMoveLayerCommandParameter top(std::numeric_limits<int32_t>::max(), TMoveLayerDirection::BringForward);
  // One more would overflow the signed index, so the target stops at the same value as the source.
  EXPECT_EQ(top.LayerDstIndex, std::numeric_limits<int32_t>::max());
  const TMoveLayerCommandParameter none(std::shared_ptr<IDocument>(), TMoveLayerDirection::BringForward);
  EXPECT_EQ(none.LayerSrcIndex, -1);
  // Without a document the requested BringForward is dropped along with the source index, so the
  // parameter keeps nothing of the request.
  EXPECT_EQ(none.Direction, TMoveLayerDirection::Unknown);
  EXPECT_EQ(document->Data()->History().EntryIndex(), 0);
}

TEST_F(MoveLayer, AnUngroupedBottomLayerCannotGoLowerButAGroupedOneLeavesItsGroup) {
  // Built by hand because the group has to reach the very bottom, which the standard layered
  // document does not offer.
  auto document = Open(2, 20, 20, TZTKColorMode::RGB8, false);
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(TLayerConverter(data, 0).BackgroundToNormal(QStringLiteral("Bottom"), 100, TZTKBlendMode::Blend, {}));
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  AddPatterned(data, QStringLiteral("Member"), {0, 0, 5, 5}, 1, true);
  // An ungrouped layer at index 0 has neither a lower place nor a group to leave, so the step to
  // -1 is refused.
  EXPECT_EQ(CheckMove(document, 0, -1, TMoveLayerDirection::SendBackward), TCanExecuteResult::InvalidParameter);
  // Deleting the bottom layer lets the group's member slide down to index 0. This has to come
  // after the check above, which needs the ungrouped layer there.
  ASSERT_EQ(data.Layer().Delete(0, false), 0);
  AddPatterned(data, QStringLiteral("Top"), {0, 0, 5, 5}, 2, false);
  // Guards the set-up: if layer 0 had no group here, the rest would not exercise leaving one.
  ASSERT_NE(data.Layer().GetLayer(0)->Master(), nullptr);
  data.Layer().SetActiveIndex(0);
  const TDocumentState before = CaptureState(data);
  // Being grouped does not open up every negative target: two steps below the bottom is still
  // refused.
  EXPECT_EQ(CheckMove(document, 0, -2, TMoveLayerDirection::SendBackward), TCanExecuteResult::InvalidParameter);
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TMoveLayerCommandParameter>(0, TMoveLayerDirection::SendBackward)));
  EXPECT_EQ(data.Layer().GetLayer(0)->Name(), QStringLiteral("Member"));
  // The layer stays at index 0 and has merely left its group, so undo has a membership to restore
  // and no change of place.
  EXPECT_EQ(data.Layer().GetLayer(0)->Master(), nullptr);
  ExpectUndoRedo(data, before, CaptureState(data));
}

}  // namespace
