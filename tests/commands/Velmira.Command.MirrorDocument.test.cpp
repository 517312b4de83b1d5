/*
 * Flips the whole canvas both ways and checks that the selection is dropped, that the history gets
 * by without a full document snapshot, and that undo and redo restore everything exactly. The
 * fixture's factory gives a new command for every call, and the kind in the parameter selects the
 * direction and the caption.
 */
#include "commands/Velmira.Command.MirrorDocument.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class MirrorDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TMirrorDocumentCommand> NewCommand() {
    return std::make_shared<TMirrorDocumentCommand>(Localization, Check, Progress);
  }
  static TCommandParameterPtr Parameter(TBitmapMirrorKind kind) {
    return std::make_shared<TMirrorDocumentCommandParameter>(kind);
  }
};

TEST_F(MirrorDocument, FlipsWithoutADocumentSnapshotAndUndoRedoAreExact) {
  for (const auto& [kind, caption] : {std::pair{TBitmapMirrorKind::Vertical, "Flip canvas vertical"},
                                      std::pair{TBitmapMirrorKind::Horizontal, "Flip canvas horizontal"}}) {
    // A new document for each kind keeps the first flip and its history entry out of the second
    // round.
    auto document = OpenRich(1, 40, 30);
    TDocumentData& data = *document->Data();
    // The selection has to exist before the state is captured: the flip removes it, and undo is
    // then held to bringing it back from the SelectionData record.
    Select(data, {3, 3, 13, 9}, 2);
    const TWholeDocumentState before = CaptureWholeState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(kind)));
    EXPECT_EQ(LastCaption(data), QString::fromLatin1(caption));
    EXPECT_FALSE(RecordedKinds(data).contains(QStringLiteral("DocumentSnapshot")));
    EXPECT_TRUE(RecordedKinds(data).contains(QStringLiteral("SelectionData")));
    EXPECT_FALSE(data.Selection().IsPresent());
    EXPECT_TRUE(data.Modified());
    EXPECT_TRUE(document->Calls().isEmpty());
    ExpectWholeDocumentChanged(data, {});
    ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
  }
}

TEST_F(MirrorDocument, RefusesAnUnknownKind) {
  auto document = OpenRich(1, 40, 30);
  // The two kinds in use are Vertical and Horizontal; 2 matches neither and is refused before
  // anything runs.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TBitmapMirrorKind(2))), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(TBitmapMirrorKind::Vertical)),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(Replayed(TMirrorDocumentCommandParameter(TBitmapMirrorKind::Horizontal))->Kind,
            TBitmapMirrorKind::Horizontal);
}

}  // namespace
