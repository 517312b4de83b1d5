#include "commands/Velmira.Command.ClearGuides.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class ClearGuides : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TClearGuidesCommand> NewCommand() {
    return std::make_shared<TClearGuidesCommand>(Documents, Localization, Progress);
  }
  static TCommandParameterPtr Parameter() { return std::make_shared<TClearGuidesCommandParameter>(); }
};

TEST_F(ClearGuides, RemovesAndHidesTheGuidesAndUndoBringsThemBack) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  EXPECT_EQ(data.Grid().GuidesCount(), 0);
  EXPECT_FALSE(data.Grid().GuidesVisible());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Clear guides"));
  EXPECT_TRUE(data.Modified());
  EXPECT_TRUE(document->Calls().isEmpty());
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Guides, TDocumentChange::History}));
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(ClearGuides, WithoutGuidesItStillRecordsAndHides) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8, false);
  TDocumentData& data = *document->Data();
  data.Grid().SetGuidesVisible(true);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  EXPECT_FALSE(data.Grid().GuidesVisible());
  EXPECT_EQ(EntryCount(data), 1);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter()), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
}

}  // namespace
