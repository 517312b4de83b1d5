/*
 * Runs the layer-duplicating command on layered documents from the shared fixture and checks where
 * the copy lands for each kind of destination: the source's own document, a new one, another open
 * one, or a closed ID. States are captured on either side of a run, so undo and redo can be
 * compared exactly and a document that should stay as it was can be shown unchanged. The memory
 * and size limits sit in the fixture's Check, which a test changes between commands to provoke a
 * refusal. The last test covers the function that turns the dialog's fields into the command's
 * parameter.
 */
#include "commands/Velmira.Command.DuplicateLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class DuplicateLayer : public TLayerCommandTest {
protected:
  // Each call builds a fresh command around the fixture's shared services, so a limit set on Check
  // or a document closed in Documents affects the next command made.
  std::shared_ptr<TDuplicateLayerCommand> NewCommand() {
    return std::make_shared<TDuplicateLayerCommand>(Localization, Check, Documents, Preferences, Progress);
  }
};

TEST_F(DuplicateLayer, IntoTheSameDocumentTheCopyStandsAboveTheSourceAndUndoes) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  const TPixelLayer& source = *data.Layer().GetLayer(Layer2);
  // Run may replace the pointer it is given, so a second one is passed and document stays usable
  // for the comparison after the run.
  std::shared_ptr<IDocument> target = document;
  ASSERT_TRUE(Run(*NewCommand(), target,
                  std::make_shared<TDuplicateLayerCommandParameter>(source, QStringLiteral("Copy"),
                                                                    DuplicateToActiveDocument)));
  EXPECT_EQ(target, document);
  ASSERT_EQ(data.Layer().Count(), LayerCount + 1);
  EXPECT_EQ(data.Layer().ActiveIndex(), Layer2 + 1);
  const TDocumentState after = CaptureState(data);
  EXPECT_EQ(after.Layers[Layer2 + 1].Name, QStringLiteral("Copy"));
  EXPECT_EQ(after.Layers[Layer2 + 1].Pixel, after.Layers[Layer2].Pixel);
  EXPECT_EQ(after.Layers[Layer2 + 1].Impasto, after.Layers[Layer2].Impasto);
  // The estimate adds two parts over the whole 40 x 30 layer: 1200 x 4 = 4800 and 1200 x 3 = 3600,
  // together 8400.
  EXPECT_EQ(Check->LastRequired, int64_t(40) * 30 * 4 + int64_t(40) * 30 * 3);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Duplicate layer"));
  // The copy came, active, and shows over the whole area of its source.
  using Part = TDocumentChange;
  // The whole set is compared, so a surplus kind of change fails the test just as a missing one
  // does.
  EXPECT_EQ(Published.Last().Kinds(),
            (TDocumentChangeKinds{Part::LayerAdded, Part::ActiveLayer, Part::History, Part::Pixels}));
  EXPECT_EQ(Published.Last().Area(), (TRect{0, 0, 40, 30}));
  ExpectUndoRedo(data, before, after);
}

TEST_F(DuplicateLayer, AGroupComesWithItsLayers) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  // The destination is the document's own ID, 1, instead of the constant for the active document;
  // both must end in the same document.
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TDuplicateLayerCommandParameter>(Group, QStringLiteral("Twin"), 1)));
  // One group and its three linked layers make four new layers.
  EXPECT_EQ(data.Layer().Count(), LayerCount + 4);
  // The cast checks nothing at run time: it relies on the command leaving the copied group, not
  // one of its layers, active.
  const auto& copy = static_cast<const TGroupLayer&>(*data.Layer().Active());
  EXPECT_EQ(copy.Name(), QStringLiteral("Twin"));
  EXPECT_EQ(copy.LinkedLayers().size(), 3u);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Duplicate layer group"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DuplicateLayer, ToANewDocumentOpensItHoldingOnlyTheCopyAndRecordsNothingHere) {
  // A 16-bit source shows that the new document takes over the mode instead of falling back to 8
  // bits.
  auto document = OpenLayered(1, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  std::shared_ptr<IDocument> target = document;
  ASSERT_TRUE(Run(*NewCommand(), target,
                  std::make_shared<TDuplicateLayerCommandParameter>(Background, QStringLiteral("Other"),
                                                                    DuplicateToNewDocument)));
  // A null pointer after a successful run tells the caller that the document it passed in was not
  // the one changed.
  EXPECT_EQ(target, nullptr);
  EXPECT_SAME_STATE(CaptureState(data), before);
  EXPECT_EQ(data.History().EntryIndex(), 0);
  // An assertion that stops the test, because the next line indexes the first opened document.
  ASSERT_EQ(Documents->Opened.size(), 1u);
  TDocumentData& created = *Documents->Opened[0]->Data();
  EXPECT_EQ(created.FileName(), QStringLiteral("Other"));
  EXPECT_EQ(created.Mode(), TZTKColorMode::RGB16);
  ASSERT_EQ(created.Layer().Count(), 1);
  const TPixelLayer& copy = *created.Layer().GetLayer(0);
  // The given name, Other, goes to the new document, while the layer keeps the name of its source.
  EXPECT_EQ(copy.Name(), QStringLiteral("Background"));
  // The copy of a background is an ordinary layer here, so its pixels carry alpha: RGBA16.
  EXPECT_FALSE(copy.IsBackground());
  EXPECT_EQ(copy.Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  EXPECT_EQ(created.Layer().ActiveIndex(), 0);
  EXPECT_TRUE(created.Modified());
  EXPECT_EQ(Published.Count(), 0u) << "this document did not change";
}

TEST_F(DuplicateLayer, IntoAnotherOpenDocumentOrTheActiveOneWhenItsIDIsClosed) {
  auto source = OpenLayered(1);
  auto other = OpenLayered(2);
  // The fallback at the end of this test lands in the active document, so that has to be the
  // source.
  Documents->SetActive(source);
  const TDocumentState sourceBefore = CaptureState(*source->Data());
  const TDocumentState otherBefore = CaptureState(*other->Data());
  // The source pointer itself is passed and then used again, so for this destination the command
  // must leave it set, unlike the run into a new document.
  ASSERT_TRUE(Run(*NewCommand(), source,
                  std::make_shared<TDuplicateLayerCommandParameter>(Layer1, QStringLiteral("Moved"), 2)));
  EXPECT_SAME_STATE(CaptureState(*source->Data()), sourceBefore);
  EXPECT_EQ(other->Data()->Layer().Count(), LayerCount + 1);
  EXPECT_EQ(other->Data()->Layer().Active()->Name(), QStringLiteral("Moved"));
  EXPECT_TRUE(source->Calls().isEmpty());
  EXPECT_EQ(Published.Count(), 0u) << "the source did not change";
  ExpectUndoRedo(*other->Data(), otherBefore, CaptureState(*other->Data()));

  // With document 2 closed, the same destination ID no longer finds a document, and the copy goes
  // into the active one instead of being refused.
  Documents->Close(2);
  ASSERT_TRUE(Run(*NewCommand(), source,
                  std::make_shared<TDuplicateLayerCommandParameter>(Layer1, QStringLiteral("Here"), 2)));
  EXPECT_EQ(source->Data()->Layer().Active()->Name(), QStringLiteral("Here"));
}

TEST_F(DuplicateLayer, EstimatesAndRefusals) {
  auto document = OpenLayered(1);
  const auto check = [&](int32_t index) {
    return NewCommand()->CanExecute(document, std::make_shared<TDuplicateLayerCommandParameter>(index, QString(), -2));
  };
  // LayerCount is the first index past the end; the largest int32 would wrap if a range check
  // added one to it.
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(check(index), TCanExecuteResult::InvalidParameter) << index;
  // The index is valid here, so the refusal comes from the name of 100000 characters alone.
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TDuplicateLayerCommandParameter>(
                                                   Layer1, QString(100000, QLatin1Char('c')), -2)),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(check(Group), TCanExecuteResult::Ok);
  // A group's estimate is the sum over its layers: widths of 40, 38 and 36 by 15 rows at 4 each,
  // 114 x 60 = 6840.
  EXPECT_EQ(Check->LastRequired, int64_t(40 + 38 + 36) * 15 * 4);
  Check->MaxSide = 10;
  EXPECT_EQ(check(Layer1), TCanExecuteResult::SizeNotSupported);
  // The side limit that refuses Layer1 does not stop the group.
  EXPECT_EQ(check(Group), TCanExecuteResult::Ok);
  // Lifting the side limit first lets the memory limit be the cause of the next refusal.
  Check->MaxSide = 30000;
  Check->MemoryLimit = 100;
  EXPECT_EQ(check(Layer1), TCanExecuteResult::OutOfMemory);
  // An empty group allocates nothing.
  document->Data()->Layer().NewGroup(QStringLiteral("Empty"), TLayerColor::Default(), false, -1);
  EXPECT_EQ(TDuplicateLayerCommand::LayerEstimate(*document->Data()->Layer().Active()), 0);
}

TEST_F(DuplicateLayer, TheDialogsParameterTakesTheFieldOfItsDestinationMadeFitForAFileName) {
  auto document = OpenLayered(1);
  const TPixelLayer& layer = *document->Data()->Layer().GetLayer(Layer1);
  // The translation puts the name last, so a suffix simply appended to the name would be caught.
  auto german = std::make_shared<TStandInLocalization>([](const QString& text) {
    return text == QStringLiteral("%s Copy") ? QStringLiteral("Kopie von %s") : text;
  });
  // Colon, asterisk, tab, the control character 1 and the bar each become one underscore, which
  // gives three in a row at the end.
  auto copy = NewDuplicateLayerParameter(layer, QStringLiteral("a:b*c\t\x01|"), QStringLiteral("Doc"),
                                         DuplicateToActiveDocument, *german);
  EXPECT_EQ(copy->LayerIndex, Layer1);
  EXPECT_EQ(copy->NewName, QStringLiteral("a_b_c___"));
  EXPECT_EQ(copy->DstDocument, DuplicateToActiveDocument);
  // An empty name is built from the layer's own name put into the translated template; 7 stands
  // for a document by ID.
  EXPECT_EQ(NewDuplicateLayerParameter(layer, QString(), QStringLiteral("Doc"), 7, *german)->NewName,
            QStringLiteral("Kopie von Layer 1"));
  // For a new document the second name field counts and the first is dropped; the slash becomes an
  // underscore.
  auto created = NewDuplicateLayerParameter(layer, QStringLiteral("ignored"), QStringLiteral("New/One"),
                                            DuplicateToNewDocument, *german);
  EXPECT_EQ(created->NewName, QStringLiteral("New_One"));
  EXPECT_EQ(created->DstDocument, DuplicateToNewDocument);
  EXPECT_EQ(NewDuplicateLayerParameter(layer, QString(), QString(), DuplicateToNewDocument, *german)->NewName,
            QStringLiteral("Untitled %1").arg(TDocumentData::NewCount() + 1));
}

}  // namespace
