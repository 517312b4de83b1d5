/*
 * Checks the free functions that look up a document, its data or the active document's ID through
 * the documents service. The cases go from no document at all, through two open ones, to one that
 * has just been closed.
 */
#include "tools/Velmira.Tools.Base.Helper.h"

#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

class ToolsBaseHelper : public TViewToolTest {
protected:
  TViewDocuments Documents;
};

TEST_F(ToolsBaseHelper, WithoutDocumentsTheAnswersAreNone) {
  EXPECT_EQ(GetActiveDocumentID(Documents), NoDocumentID);
  EXPECT_EQ(GetDocumentIntf(Documents, NoDocumentID), nullptr);
  EXPECT_EQ(GetDocumentData(Documents, NoDocumentID), nullptr);
  std::shared_ptr<IDocument> document;
  EXPECT_EQ(GetDocumentAndData(Documents, 1, document), nullptr);
}

TEST_F(ToolsBaseHelper, FindsTheDocumentAndItsDataByID) {
  const auto first = Documents.Open(3, 8, 8);
  const auto second = Documents.Open(7, 8, 8);
  // The document opened last is the active one, so 7 is expected here while 3 is still found by
  // its ID.
  EXPECT_EQ(GetActiveDocumentID(Documents), 7);
  EXPECT_EQ(GetDocumentIntf(Documents, 3), first);
  std::shared_ptr<IDocument> document;
  EXPECT_EQ(GetDocumentAndData(Documents, 3, document), first->Data());
  EXPECT_EQ(document, first);
  EXPECT_EQ(GetDocumentData(Documents, 7), second->Data());
}

TEST_F(ToolsBaseHelper, AJustClosedDocumentGivesNilAndClearsThePreviousInterface) {
  Documents.Open(3, 8, 8);
  // The variable starts out holding the live document, so the null expected below can only come
  // from the lookup clearing it.
  std::shared_ptr<IDocument> document = Documents.Get(3);
  ASSERT_TRUE(Documents.Close(3));
  EXPECT_EQ(GetDocumentData(Documents, 3), nullptr);
  EXPECT_EQ(GetDocumentAndData(Documents, 3, document), nullptr);
  EXPECT_EQ(document, nullptr);
  EXPECT_EQ(GetActiveDocumentID(Documents), NoDocumentID);
}

}  // namespace
