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
#include "commands/Velmira.CommandFactory.h"
#include "core/Core.TypesRegistry.h"
#include "tests/commands/Velmira.Commands.DocumentKit.h"
#include "tests/support/Velmira.QuietServices.h"

#include <gtest/gtest.h>

namespace {

void RegisterCommandsOnce() {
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

class CommandsPlayback : public TDocumentCommandTest {
protected:
  void SetUp() override {
    TDocumentCommandTest::SetUp();
    RegisterCommandsOnce();
    const TTypesRegistry& registry = TTypesRegistry::Instance();
    for (int32_t i = 0; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      if (item.ServiceType == typeid(ICommand))
        Container->RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
    }
    Container->RegisterInstance(std::shared_ptr<IFrames>(Frames));
    Container->RegisterInstance(std::shared_ptr<ILocalization>(Localization));
    Container->RegisterInstance(std::shared_ptr<ICheck>(Check));
    Container->RegisterInstance(std::shared_ptr<IProgress>(Progress));
    Container->RegisterInstance(std::shared_ptr<ISelectionValidator>(Validator));
    Container->RegisterInstance(std::shared_ptr<IDocuments>(Documents));
    Container->RegisterInstance(std::shared_ptr<IPreferences>(Preferences));
    Container->RegisterInstance(std::shared_ptr<IClipboard>(Clipboard));
    Container->RegisterInstance(std::shared_ptr<IColors>(Colors));
    Container->RegisterInstance(std::shared_ptr<ITools>(std::make_shared<TNoTools>()));
    Container->Build();
    Factory = std::make_shared<TCommandFactory>(*Container, ErrorHandler, Dialogs, Localization, Documents, Interaction,
                                                Frames, Progress);
  }
  // The container holds the documents, which must go before the engine.
  void TearDown() override {
    Factory.reset();
    Container.reset();
    TDocumentCommandTest::TearDown();
  }

  // Runs one command as the user interface does (on a worker) or as playback does.
  void Execute(const std::shared_ptr<IDocument>& document, TCommandName name, TCommandParameterPtr parameter,
               TCommandOptions options = {}) {
    Factory->Execute(document, CommandNameToString(name), std::move(parameter), options);
    WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  }

  std::unique_ptr<TContainer> Container = std::make_unique<TContainer>();
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TCommandFactory> Factory;
};

const TCommandOptions Playback{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous,
                               TCommandOption::Silent};

TEST_F(CommandsPlayback, EveryCommandIsRegisteredUnderItsNameWithItsEventsKey) {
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
  EXPECT_EQ(GetEventsItemKey(typeid(TCopyToClipboardCommandParameter)), 1035);
  EXPECT_EQ(GetEventsItemKey(typeid(TPasteFromClipboardCommandParameter)), 1036);
  EXPECT_EQ(GetEventsItemKey(typeid(TCutToClipboardCommandParameter)), 1037);
  EXPECT_EQ(GetEventsItemKey(typeid(TSelectLayerContentCommandParameter)), 1078);
}

TEST_F(CommandsPlayback, ARecordedSessionReplaysOntoAnEqualDocumentWithTheSameResult) {
  auto original = Open(1, 48, 36, TZTKColorMode::RGB16);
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
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  TDocumentData& recorded = *original->Data();
  ASSERT_EQ(recorded.Events().Count(), int32_t(session.size()));
  EXPECT_EQ(recorded.History().EntryIndex(), int32_t(session.size()) - 1);  // Copy makes no entry

  auto replay = Open(1, 48, 36, TZTKColorMode::RGB16);
  Clipboard->ClearData();
  for (const std::shared_ptr<TEventsItem>& item : recorded.Events().AllItems()) {
    const TEventsItemID key = GetEventsItemKey(*item);
    std::shared_ptr<TEventsItem> stored = CreateEventsItem(key);
    TMemoryStream stream;
    item->SaveTo(&stream);
    stream.SetPosition(0);
    stored->LoadFrom(&stream);
    Execute(replay, *EventsItemIdToCommandName(key), std::dynamic_pointer_cast<TCommandParameter>(stored), Playback);
  }
  EXPECT_EQ(replay->Data()->Events().Count(), int32_t(session.size()));
  // Layer IDs are the documents' own; everything else matches.
  const auto withoutIDs = [](TDocumentState state) {
    for (TLayerSnapshot& layer : state.Layers) layer.ID = -1;
    return state;
  };
  EXPECT_SAME_STATE(withoutIDs(CaptureState(*replay->Data())), withoutIDs(CaptureState(recorded)));
  EXPECT_TRUE(Interaction->AllZero());
}

TEST_F(CommandsPlayback, ARefusalIsShownAndNothingIsRecorded) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  Execute(document, TCommandName::FeatherSelection, std::make_shared<TFeatherSelectionCommandParameter>(5));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because the command is not supported."));
  Select(*document->Data(), {2, 2, 10, 10}, 1);
  Execute(document, TCommandName::FeatherSelection, std::make_shared<TFeatherSelectionCommandParameter>(1001));
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes()[1].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
  EXPECT_EQ(document->Data()->Events().Count(), 0);
}

} // namespace
