// The selection and clipboard commands through the real command factory: resolved by name,
// run on a worker thread, refreshed on the main thread, recorded, and replayed from their
// recorded items onto a second document with the same result.

#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.CutToClipboard.h"
#include "commands/Velmira.Command.DeleteSelection.h"
#include "commands/Velmira.Command.Deselect.h"
#include "commands/Velmira.Command.DuplicateSelection.h"
#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.GrowSelection.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "commands/Velmira.Command.PasteFromClipboard.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SelectInverse.h"
#include "commands/Velmira.Command.SelectLayerContent.h"
#include "commands/Velmira.Command.SetSelectionProperties.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"

#include <gtest/gtest.h>

namespace {

// The static makes this cheap to call from each test's set-up: the first call registers the
// commands and later ones find the work done.
void RegisterPlaybackCommandsOnce() {
  static const bool registered = [] {
    RegisterSelectAllCommand();
    RegisterDeselectCommand();
    RegisterSelectInverseCommand();
    RegisterGrowSelectionCommand();
    RegisterSelectLayerContentCommand();
    RegisterFeatherSelectionCommand();
    RegisterModifySelectionCommand();
    RegisterNewSelectionCommand();
    RegisterDeleteSelectionCommand();
    RegisterSetSelectionPropertiesCommand();
    RegisterDuplicateSelectionCommand();
    RegisterSaveSelectionCommand();
    RegisterLoadSelectionCommand();
    RegisterCopyToClipboardCommand();
    RegisterCutToClipboardCommand();
    RegisterPasteFromClipboardCommand();
    return true;
  }();
  (void)registered;
}

class CommandsPlayback : public TFactoryCommandTest {
protected:
  void SetUp() override {
    // As with the layer commands, registration comes first so that the base set-up finds the
    // commands in place.
    RegisterPlaybackCommandsOnce();
    TFactoryCommandTest::SetUp();
  }
};

TEST_F(CommandsPlayback, EveryCommandIsRegisteredUnderItsNameWithItsEventsKey) {
  // The names are listed by hand and match the 16 registrations above; a newly registered command
  // is not looked at until it is added here.
  for (TCommandName name :
       {TCommandName::SelectAll, TCommandName::Deselect, TCommandName::SelectInverse, TCommandName::GrowSelection,
        TCommandName::SelectLayerContent, TCommandName::FeatherSelection, TCommandName::ModifySelection,
        TCommandName::NewSelection, TCommandName::DeleteSelection, TCommandName::SetSelectionProperties,
        TCommandName::DuplicateSelection, TCommandName::SaveSelection, TCommandName::LoadSelection,
        TCommandName::CopyToClipboard, TCommandName::CutToClipboard, TCommandName::PasteFromClipboard}) {
    EXPECT_TRUE(Container->HasService<ICommand>(CommandNameToString(name))) << CommandNameToString(name).toStdString();
    EXPECT_TRUE(IsEventsKeyRegistered(CommandEventsItemId(name))) << CommandNameToString(name).toStdString();
    // A fresh command for each execution.
    EXPECT_NE(Container->Resolve<ICommand>(CommandNameToString(name)),
              Container->Resolve<ICommand>(CommandNameToString(name)));
  }
  // These four go from the parameter type to its key and pin the number itself, while the loop
  // only asks that a key is registered.
  EXPECT_EQ(GetEventsItemKey(typeid(TCopyToClipboardCommandParameter)), 1035);
  EXPECT_EQ(GetEventsItemKey(typeid(TPasteFromClipboardCommandParameter)), 1036);
  EXPECT_EQ(GetEventsItemKey(typeid(TCutToClipboardCommandParameter)), 1037);
  EXPECT_EQ(GetEventsItemKey(typeid(TSelectLayerContentCommandParameter)), 1078);
}

// The session runs on one document, then its recorded items alone drive a second document that
// starts out equal, and the two end states are compared.
TEST_F(CommandsPlayback, ARecordedSessionReplaysOntoAnEqualDocumentWithTheSameResult) {
  auto original = Open(1, 48, 36, TZTKColorMode::RGB16);
  // The order matters. The first command makes the selection that the next two change, and a
  // feather without a selection is refused, as the last test shows. The copy has to come before
  // the paste so that there is something to paste.
  const std::vector<std::pair<TCommandName, TCommandParameterPtr>> session{
      {TCommandName::SelectLayerContent, std::make_shared<TSelectLayerContentCommandParameter>(1)},
      {TCommandName::ModifySelection, std::make_shared<TModifySelectionCommandParameter>(TModifySelectionKind::Contract, 3)},
      {TCommandName::FeatherSelection, std::make_shared<TFeatherSelectionCommandParameter>(2)},
      {TCommandName::CopyToClipboard, std::make_shared<TCopyToClipboardCommandParameter>(TCopyToClipboardSource::ActiveLayer)},
      {TCommandName::PasteFromClipboard, std::make_shared<TPasteFromClipboardCommandParameter>()},
      {TCommandName::SelectInverse, std::make_shared<TSelectInverseCommandParameter>()},
      {TCommandName::CutToClipboard, std::make_shared<TCutToClipboardCommandParameter>()},
      {TCommandName::GrowSelection, std::make_shared<TGrowSelectionCommandParameter>()},
  };
  for (const auto& [name, parameter] : session) Execute(original, name, parameter);
  // A refusal shows a dialog, so no reports and no boxes together mean that each of the eight
  // commands went through.
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  TDocumentData& recorded = *original->Data();
  // Asserted because the replay below would prove nothing with items missing. The copy is recorded
  // too, although it leaves the document as it was.
  ASSERT_EQ(recorded.Events().Count(), int32_t(session.size()));
  // Eight commands end at index 7: the document opens at 0 and seven of them add one entry each.
  EXPECT_EQ(recorded.History().EntryIndex(), int32_t(session.size()) - 1);  // Copy makes no entry

  auto replay = Open(1, 48, 36, TZTKColorMode::RGB16);
  // Both documents use the same clipboard, which still holds what the session's cut put there.
  // Clearing it means the replayed paste can only get its content from the replayed copy.
  Clipboard->ClearData();
  Replay(recorded.Events(), replay);
  // Replayed commands are recorded in their turn, so the second document ends with as many items
  // as the first.
  EXPECT_EQ(replay->Data()->Events().Count(), int32_t(session.size()));
  // Layer IDs are the documents' own; everything else matches.
  EXPECT_SAME_STATE(WithoutIDs(CaptureState(*replay->Data())), WithoutIDs(CaptureState(recorded)));
  EXPECT_TRUE(Interaction->AllZero());
}

TEST_F(CommandsPlayback, ARefusalIsShownAndNothingIsRecorded) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  // The document has no selection yet, which is what makes the command unsupported here.
  Execute(document, TCommandName::FeatherSelection, std::make_shared<TFeatherSelectionCommandParameter>(5));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because the command is not supported."));
  // The selection is made directly on the document and not by a command, so it adds no recorded
  // item and the count at the end can still be 0.
  Select(*document->Data(), {2, 2, 10, 10}, 1);
  // Now that there is a selection, the amount of 1001 is what gets refused, with the message for
  // parameters.
  Execute(document, TCommandName::FeatherSelection, std::make_shared<TFeatherSelectionCommandParameter>(1001));
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes()[1].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
  EXPECT_EQ(document->Data()->Events().Count(), 0);
}

} // namespace
