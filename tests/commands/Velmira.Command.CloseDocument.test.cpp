#include "commands/Velmira.Command.CloseDocument.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class CloseDocument : public TDocumentCommandTest {};

TEST_F(CloseDocument, ClosesTheDocumentTheParameterNamesAndHandsBackNone) {
  auto first = Documents->Open(1);
  auto second = Documents->Open(2);
  TCloseDocumentCommand command(Documents);
  std::shared_ptr<IDocument> none;
  ASSERT_TRUE(Run(command, none, std::make_shared<TCloseDocumentCommandParameter>(std::shared_ptr<IDocument>(first))));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(Documents->Get(1), nullptr);
  EXPECT_EQ(Documents->Get(2), second);
}

TEST_F(CloseDocument, RunsOnlyWithoutADocumentAndClosesNothingForNoDocument) {
  auto open = Documents->Open(1);
  TCloseDocumentCommand command(Documents);
  std::shared_ptr<IDocument> document = open;
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TCloseDocumentCommandParameter>(1)),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TCountedParameter>()), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(command.CanExecute(nullptr, nullptr), TCanExecuteResult::InvalidParameter);
  const auto nobody = std::make_shared<TCloseDocumentCommandParameter>(std::shared_ptr<IDocument>());
  EXPECT_EQ(nobody->DocumentID, NoDocumentID);
  std::shared_ptr<IDocument> none;
  EXPECT_EQ(command.CanExecute(none, nobody), TCanExecuteResult::Ok);
  EXPECT_FALSE(command.Execute(none, nobody));
  command.Update(none);
  EXPECT_EQ(Documents->Get(1), open);
}

}  // namespace
