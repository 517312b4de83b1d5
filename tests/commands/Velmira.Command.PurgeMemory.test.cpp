/*
 * Checks that purging drops the clipboard data, the undo history or both, while the document's
 * content and its unmodified state stay as they were. OpenWithHistory prepares a document in which
 * both kinds of memory are filled, and Purge runs the command with the chosen content. The
 * clipboard and the record of published changes are shared by the fixture, so they are filled or
 * cleared anew for a round.
 */
#include "commands/Velmira.Command.PurgeMemory.h"

#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class PurgeMemory : public TLayerCommandTest {
protected:
  // A document with two undoable steps and a clipboard that holds data.
  std::shared_ptr<TRecordingDocument> OpenWithHistory() {
    auto document = OpenLayered(1);
    // Two opacity changes on different layers give two entries, which with the starting entry
    // makes the count of 3 expected when the history is kept.
    for (auto [index, value] : {std::pair{Layer1, uint8_t(80)}, std::pair{Layer2, uint8_t(30)}}) {
      TSetLayerOpacityCommand opacity(Localization);
      EXPECT_TRUE(Run(opacity, document, std::make_shared<TSetLayerOpacityCommandParameter>(index, value, false)));
    }
    // The opacity steps are edits; resetting the flag here lets the test see whether the purge
    // itself marks the document as modified.
    document->Data()->SetModified(false);
    Clipboard->SetData(std::make_shared<TClipboardTextData>());
    return document;
  }
  bool Purge(const std::shared_ptr<TRecordingDocument>& document, TPurgeMemoryContent content,
             TCanExecuteResult* result = nullptr) {
    TPurgeMemoryCommand command(Clipboard);
    return Run(command, document, std::make_shared<TPurgeMemoryCommandParameter>(content), result);
  }
};

TEST_F(PurgeMemory, EachContentClearsOnlyWhatItNames) {
  struct TCase {
    TPurgeMemoryContent Content;
    bool ClipboardCleared, HistoryCleared;
  };
  for (const TCase& c : {TCase{TPurgeMemoryContent::Clipboard, true, false},
                         TCase{TPurgeMemoryContent::Histories, false, true}, TCase{TPurgeMemoryContent::All, true, true}}) {
    auto document = OpenWithHistory();
    TDocumentData& data = *document->Data();
    const TDocumentState before = CaptureState(data);
    // Opening and editing have published changes of their own, which would spoil the counts below.
    Published.Clear();
    ASSERT_TRUE(Purge(document, c.Content));
    EXPECT_EQ((Clipboard->GetData() != nullptr), !c.ClipboardCleared);
    // A cleared history keeps one entry, the current state, rather than none.
    EXPECT_EQ(data.History().EntryCount(), c.HistoryCleared ? 1 : 3);
    EXPECT_SAME_STATE(CaptureState(data), before);
    EXPECT_FALSE(data.Modified());
    // Only a cleared history has the history palette show its one entry.
    if (c.HistoryCleared) {
      ASSERT_EQ(Published.Count(), 1u);
      EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::History});
    } else {
      EXPECT_EQ(Published.Count(), 0u);
    }
    // The next round opens its document through the same helper, with the same argument, so this
    // one is closed first.
    Documents->Close(document->ID());
  }
}

TEST_F(PurgeMemory, RefusedWithoutDocumentOrWithAnotherParameter) {
  TPurgeMemoryCommand command(Clipboard);
  EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TPurgeMemoryCommandParameter>(TPurgeMemoryContent::All)),
            TCanExecuteResult::InvalidParameter);
  auto document = OpenWithHistory();
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TCountedParameter>()), TCanExecuteResult::InvalidParameter);
  // A value cast from outside the three contents used above must be refused instead of being
  // treated as one of them.
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TPurgeMemoryCommandParameter>(TPurgeMemoryContent(3))),
            TCanExecuteResult::InvalidParameter);
  EXPECT_TRUE((Clipboard->GetData() != nullptr));
}

}  // namespace
