/*
 * Checks the state of one plug-in call: Setup stores the call's data, details collect what it did,
 * and Clear empties both. It also checks the queue of documents a call creates, which the session
 * owns until they are fetched.
 */
#include "plugins/Velmira.PluginHost.Session.h"

#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

namespace {

class PluginHostSession : public ::testing::Test {
protected:
  static std::unique_ptr<TDocumentData> Document(int32_t width) {
    return std::make_unique<TDocumentData>(QString(), width, 10, 72, TZTKColorMode::RGB8, false, "Velmira");
  }

  TTestEngine FEngine;
  TPluginHostSession FSession;
};

}  // namespace

// 8 is the first ordinal beyond the accepted range and 200 lies far beyond it; neither may disturb
// the set that holds LayerChanged.
TEST_F(PluginHostSession, DetailsIgnoreOrdinalsAboveSeven) {
  FSession.AddDetail(TPluginHostApplyDetail::LayerChanged);
  FSession.AddDetail(static_cast<TPluginHostApplyDetail>(8));
  FSession.AddDetail(static_cast<TPluginHostApplyDetail>(200));
  EXPECT_EQ(FSession.GetDetails(), TPluginHostApplyDetails{TPluginHostApplyDetail::LayerChanged});
}

TEST_F(PluginHostSession, SetupKeepsTheCallAndClearForgetsIt) {
  // Only a marker address to compare with later. Setup, GetDocument and Clear must not look behind
  // it, since there is no document there.
  TDocumentData* document = reinterpret_cast<TDocumentData*>(0x10);
  FSession.Setup(TPluginHostCall{"tp.filter", "Caption", "file.png", "New",
                                 {TPluginHostApplyOption::Silent}, document});
  EXPECT_TRUE(FSession.IsActive());
  EXPECT_EQ(FSession.GetName(), "tp.filter");
  EXPECT_EQ(FSession.GetCaption(), "Caption");
  FSession.SetCaption("Renamed");
  EXPECT_EQ(FSession.GetCaption(), "Renamed");
  EXPECT_EQ(FSession.GetFileName(), "file.png");
  EXPECT_EQ(FSession.GetNewUndoEntry(), "New");
  EXPECT_EQ(FSession.GetOptions(), TPluginHostApplyOptions{TPluginHostApplyOption::Silent});
  EXPECT_EQ(FSession.GetDocument(), document);
  FSession.Clear();
  EXPECT_FALSE(FSession.IsActive());
  EXPECT_EQ(FSession.GetName(), "");
  EXPECT_EQ(FSession.GetDocument(), nullptr);
  EXPECT_TRUE(FSession.GetDetails().IsEmpty());
}

// Documents leave first in, first out, and each fetch hands ownership to the caller: width 11,
// then 12, then null.
TEST_F(PluginHostSession, CreatedDocumentsComeOutInOrderAndTheRestAreFreed) {
  FSession.AddDocumentData(Document(11));
  FSession.AddDocumentData(Document(12));
  FSession.AddDocumentData(nullptr);
  std::unique_ptr<TDocumentData> first = FSession.GetDocumentData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 11);
  // The returned pointer is a temporary, so the second document is freed at the end of this
  // statement.
  EXPECT_EQ(FSession.GetDocumentData()->Width(), 12);
  EXPECT_EQ(FSession.GetDocumentData(), nullptr);

  FSession.AddDocumentData(Document(13));
  FSession.AddDocumentData(Document(14));
  FSession.Setup(TPluginHostCall{});  // frees both; ASan reports a leak otherwise
  EXPECT_EQ(FSession.GetDocumentData(), nullptr);
}
