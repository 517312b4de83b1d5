/*
 * Hides, toggles and shows the impasto lighting of one document in turn, each step starting from
 * the state that the last one left. None of it enters the history or marks the document modified.
 */
#include "commands/Velmira.Command.ShowImpasto.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class ShowImpasto : public TWholeDocumentCommandTest {
protected:
  bool Apply(const std::shared_ptr<TRecordingDocument>& document, TShowImpastoAction action) {
    TShowImpastoCommand command;
    return Run(command, document, std::make_shared<TShowImpastoCommandParameter>(action));
  }
};

TEST_F(ShowImpasto, ShowsHidesAndTogglesTheLightingOutsideHistory) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  // A reference, so each check reads the current state and not a copy from before the commands.
  const TZTKImpasto& impasto = data.Data().Impasto();
  ASSERT_TRUE(Apply(document, TShowImpastoAction::Hide));
  EXPECT_FALSE(impasto.Visible());
  ASSERT_TRUE(Apply(document, TShowImpastoAction::Toggle));
  EXPECT_TRUE(impasto.Visible());
  // Toggle has already made the lighting visible, so this Show changes nothing, yet it still
  // counts as the third published set.
  ASSERT_TRUE(Apply(document, TShowImpastoAction::Show));
  EXPECT_TRUE(impasto.Visible());
  EXPECT_EQ(EntryCount(data), 0);
  EXPECT_FALSE(data.Modified());
  // The document has impasto: each change draws the whole image again.
  EXPECT_TRUE(document->Calls().isEmpty());
  EXPECT_EQ(Published.Count(), 3u);
  EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::Pixels});
  EXPECT_EQ(Published.Last().Area(), WholeDocumentArea);
  TShowImpastoCommand command;
  EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TShowImpastoCommandParameter>(TShowImpastoAction::Show)),
            TCanExecuteResult::InvalidParameter);
  // The value 3 lies outside the known actions and must be refused even with a valid document.
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TShowImpastoCommandParameter>(TShowImpastoAction(3))),
            TCanExecuteResult::InvalidParameter);
}

}  // namespace
