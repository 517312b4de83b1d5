// The document size, turn, guide and impasto commands through the real command factory:
// resolved by name, run on a worker thread, recorded, and replayed from their stored items onto
// an equal document, after the painter's colours changed, with the same result. The view
// commands change the document but leave its history and recording alone.

#include "commands/Velmira.Command.AddGuide.h"
#include "commands/Velmira.Command.ClearGuides.h"
#include "commands/Velmira.Command.ConvertDocument.h"
#include "commands/Velmira.Command.CropDocument.h"
#include "commands/Velmira.Command.DeskewDocument.h"
#include "commands/Velmira.Command.FreeRotateDocument.h"
#include "commands/Velmira.Command.LockGuides.h"
#include "commands/Velmira.Command.MirrorDocument.h"
#include "commands/Velmira.Command.ResizeDocument.h"
#include "commands/Velmira.Command.RotateDocument.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "commands/Velmira.Command.SetImpastoProperties.h"
#include "commands/Velmira.Command.ShowGrid.h"
#include "commands/Velmira.Command.ShowImpasto.h"
#include "commands/Velmira.CommandFactory.h"
#include "commands/Velmira.CommandTasks.h"
#include "core/Core.TypesRegistry.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

void RegisterCommandsOnce() {
  // The types registry outlives the single test, while SetUp runs before each one; the static
  // initialiser makes the registration happen once per process, even if two threads arrive
  // together.
  static const bool registered = [] {
    RegisterConvertDocumentCommand();
    RegisterResizeDocumentCommand();
    RegisterScaleDocumentCommand();
    RegisterCropDocumentCommand();
    RegisterRotateDocumentCommand();
    RegisterFreeRotateDocumentCommand();
    RegisterMirrorDocumentCommand();
    RegisterDeskewDocumentCommand();
    RegisterAddGuideCommand();
    RegisterClearGuidesCommand();
    RegisterLockGuidesCommand();
    RegisterShowGridCommand();
    RegisterShowImpastoCommand();
    RegisterSetImpastoPropertiesCommand();
    return true;
  }();
  (void)registered;
}

class DocumentCommandsPlayback : public TWholeDocumentCommandTest {
protected:
  void SetUp() override {
    TWholeDocumentCommandTest::SetUp();
    RegisterCommandsOnce();
    const TTypesRegistry& registry = TTypesRegistry::Instance();
    for (int32_t i = 0; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      // Takes just the commands from the registry. The services they need are added below as
      // instances, so that the commands work with the same fakes the test inspects.
      if (item.ServiceType == typeid(ICommand))
        Container->RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
    }
    // The conversion makes the interface the registered type; passing Messenger as it is would
    // register it under its own class.
    Container->RegisterInstance(std::shared_ptr<IMessenger>(Messenger));
    Container->RegisterInstance(std::shared_ptr<ILocalization>(Localization));
    Container->RegisterInstance(std::shared_ptr<ICheck>(Check));
    Container->RegisterInstance(std::shared_ptr<IProgress>(Progress));
    Container->RegisterInstance(std::shared_ptr<IDocuments>(Documents));
    Container->RegisterInstance(std::shared_ptr<IColors>(Colors));
    // Build closes the registrations, so it comes after the last of them and before the factory,
    // which resolves commands from this container.
    Container->Build();
    Factory = std::make_shared<TCommandFactory>(*Container, ErrorHandler, Dialogs, Localization, Documents, Interaction,
                                                Messenger, Progress);
  }
  // The container holds the documents, which must go before the engine.
  void TearDown() override {
    // The factory was given the container by reference, so it has to go first.
    Factory.reset();
    Container.reset();
    TWholeDocumentCommandTest::TearDown();
  }

  void Execute(const std::shared_ptr<IDocument>& document, TCommandName name, TCommandParameterPtr parameter,
               TCommandOptions options = {}) {
    Factory->Execute(document, CommandNameToString(name), std::move(parameter), options);
    // Runs the main thread's queue while waiting, because a command on a worker may hand work to
    // this thread and would not finish if the thread merely slept. Once no command is listed as
    // executing, the test can look at the document.
    WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  }

  std::unique_ptr<TContainer> Container = std::make_unique<TContainer>();
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TCommandFactory> Factory;
};

// The session is recorded with default options and replayed with these, so the final comparison
// also shows that both ways of running give the same document.
const TCommandOptions ReplayOptions{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous,
                               TCommandOption::Silent};

TEST_F(DocumentCommandsPlayback, EveryCommandIsRegisteredUnderItsNameAndTheRecordedOnesUnderTheirKeys) {
  // The flag says whether the command is recorded and therefore needs a registered events key; it
  // is false for the three view commands.
  const std::vector<std::pair<TCommandName, bool>> commands{
      {TCommandName::ConvertDocument, true}, {TCommandName::ResizeDocument, true},
      {TCommandName::ScaleDocument, true},   {TCommandName::CropDocument, true},
      {TCommandName::RotateDocument, true},  {TCommandName::FreeRotateDocument, true},
      {TCommandName::MirrorDocument, true},  {TCommandName::DeskewDocument, true},
      {TCommandName::AddGuide, true},        {TCommandName::ClearGuides, true},
      {TCommandName::SetImpastoProperties, true}, {TCommandName::LockGuides, false},
      {TCommandName::ShowGrid, false},       {TCommandName::ShowImpasto, false}};
  for (const auto& [name, recorded] : commands) {
    const QString text = CommandNameToString(name);
    EXPECT_TRUE(Container->HasService<ICommand>(text)) << text.toStdString();
    // Two requests must give two objects, so that no state passes from one run of a command to the
    // next. Both pointers live until the comparison is done, so an address cannot be reused in
    // between.
    EXPECT_NE(Container->Resolve<ICommand>(text), Container->Resolve<ICommand>(text)) << text.toStdString();
    if (recorded) {
      EXPECT_TRUE(IsEventsKeyRegistered(CommandEventsItemId(name))) << text.toStdString();
    }
  }
  // A recording finds the class of an item by its key, as the replay below does, so a key has to
  // stay with its class for stored recordings to load.
  EXPECT_EQ(GetEventsItemKey(typeid(TConvertDocumentCommandParameter)), 1039);
  EXPECT_EQ(GetEventsItemKey(typeid(TSetImpastoPropertiesCommandParameter)), 1042);
  EXPECT_EQ(GetEventsItemKey(typeid(TScaleDocumentCommandParameter)), 1044);
  EXPECT_EQ(GetEventsItemKey(typeid(TCropDocumentCommandParameter)), 1048);
  EXPECT_EQ(GetEventsItemKey(typeid(TAddGuideCommandParameter)), 1058);
  EXPECT_EQ(GetEventsItemKey(typeid(TClearGuidesCommandParameter)), 1059);
  EXPECT_EQ(GetEventsItemKey(typeid(TDeskewDocumentCommandParameter)), 1065);
}

TEST_F(DocumentCommandsPlayback, ARecordedSessionReplaysOntoAnEqualDocumentAfterTheColoursChanged) {
  auto original = OpenRich(1, 60, 40);
  // Set again to another colour before the replay. A command that asked for the current background
  // while replaying, instead of using its stored item, would paint {250, 5, 5} where the recording
  // has {30, 60, 90}.
  Colors->Background = {30, 60, 90};
  // The order matters, since each step works on the result of the one before: 60 x 40 is resized
  // to 80 x 50 and scaled to 120 x 75, and the last scaling sets 75 x 120 at 300 dpi, which
  // replaces the 96 of the first.
  const std::vector<std::pair<TCommandName, TCommandParameterPtr>> session{
      {TCommandName::AddGuide, std::make_shared<TAddGuideCommandParameter>(TZTKGuideOrientation::Vertical, -5)},
      {TCommandName::ResizeDocument,
       std::make_shared<TResizeDocumentCommandParameter>(80, 50, TResizeAnchor::Center, TColorRGB8{1, 2, 3})},
      {TCommandName::ScaleDocument,
       std::make_shared<TScaleDocumentCommandParameter>(120, 75, 96, true, TBitmapScaleQuality::Lanczos)},
      {TCommandName::FreeRotateDocument,
       std::make_shared<TFreeRotateDocumentCommandParameter>(int16_t(-33), TBitmapTransformQuality::Linear)},
      {TCommandName::RotateDocument, std::make_shared<TRotateDocumentCommandParameter>(TBitmapRotateAngle::CW90)},
      {TCommandName::MirrorDocument, std::make_shared<TMirrorDocumentCommandParameter>(TBitmapMirrorKind::Horizontal)},
      {TCommandName::SetImpastoProperties,
       std::make_shared<TSetImpastoPropertiesCommandParameter>(TFloatPoint{0.2f, 0.4f}, 3, 0.6f, 0.7f, true)},
      {TCommandName::ConvertDocument, std::make_shared<TConvertDocumentCommandParameter>(TZTKColorMode::RGB16)},
      {TCommandName::ScaleDocument,
       std::make_shared<TScaleDocumentCommandParameter>(75, 120, 300, false, TBitmapScaleQuality::Linear)},
      {TCommandName::ClearGuides, std::make_shared<TClearGuidesCommandParameter>()},
  };
  for (const auto& [name, parameter] : session) Execute(original, name, parameter);
  // Checked before the states, so that a command that failed is reported as such and not just as a
  // difference in pixels.
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  TDocumentData& recorded = *original->Data();
  // Ten commands must leave ten recorded items and ten history entries. The replay and the undo
  // loops below count on this, so the test stops here if the recording is incomplete.
  ASSERT_EQ(recorded.Events().Count(), int32_t(session.size()));
  EXPECT_EQ(EntryCount(recorded), int32_t(session.size()));
  EXPECT_EQ(recorded.Dpi(), 300);
  EXPECT_EQ(recorded.Mode(), TZTKColorMode::RGB16);

  Colors->Background = {250, 5, 5};
  // The same id and size give the replay the same starting document as the original.
  auto replay = OpenRich(1, 60, 40);
  for (const std::shared_ptr<TEventsItem>& item : recorded.Events().AllItems()) {
    const TEventsItemID key = GetEventsItemKey(*item);
    // The new item is made from the key alone and filled from the stream, so nothing reaches the
    // replay that was not stored.
    std::shared_ptr<TEventsItem> stored = CreateEventsItem(key);
    TMemoryStream stream;
    item->SaveTo(&stream);
    stream.SetPosition(0);
    stored->LoadFrom(&stream);
    Execute(replay, *EventsItemIdToCommandName(key), std::dynamic_pointer_cast<TCommandParameter>(stored), ReplayOptions);
  }
  // A replayed command is recorded like one run by hand, so the replay ends with a recording of
  // the same length.
  EXPECT_EQ(replay->Data()->Events().Count(), int32_t(session.size()));
  // IDs are left out because the two states come from separate documents; the redo check at the
  // end stays within one document and keeps them.
  EXPECT_SAME_WHOLE_STATE(WithoutIDs(CaptureWholeState(*replay->Data())),
                          WithoutIDs(CaptureWholeState(recorded)));
  EXPECT_TRUE(Interaction->AllZero());

  // Every step undoes back to the document that was opened, and redoes to the end.
  const TWholeDocumentState end = CaptureWholeState(recorded);
  THistoryItemRestoreOptions options;
  for (std::size_t i = 0; i < session.size(); ++i) ASSERT_TRUE(recorded.History().StepBack(options));
  // No state was captured before the session, so a freshly opened equal document stands for the
  // beginning.
  auto opened = OpenRich(1, 60, 40);
  EXPECT_SAME_WHOLE_STATE(WithoutIDs(CaptureWholeState(recorded)), WithoutIDs(CaptureWholeState(*opened->Data())));
  for (std::size_t i = 0; i < session.size(); ++i) ASSERT_TRUE(recorded.History().StepForward(options));
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(recorded), end);
}

TEST_F(DocumentCommandsPlayback, ViewCommandsAreNeitherRecordedNorUndoable) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  Execute(document, TCommandName::ShowGrid,
          std::make_shared<TShowGridCommandParameter>(TZTKGridElement::Grid, TShowGridAction::Toggle));
  Execute(document, TCommandName::LockGuides, std::make_shared<TLockGuidesCommandParameter>(TLockGuidesAction::Toggle));
  Execute(document, TCommandName::ShowImpasto, std::make_shared<TShowImpastoCommandParameter>(TShowImpastoAction::Hide));
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  // Both toggles run once, so these hold only if the grid started hidden and the guides unlocked.
  EXPECT_TRUE(data.Grid().GridVisible());
  EXPECT_TRUE(data.Grid().GuidesLocked());
  EXPECT_FALSE(data.Data().Impasto().Visible());
  // The changes above are real, yet nothing is recorded, no history entry appears and the document
  // does not count as modified.
  EXPECT_EQ(data.Events().Count(), 0);
  EXPECT_EQ(EntryCount(data), 0);
  EXPECT_FALSE(data.Modified());
  // An empty set of elements leaves nothing to show, so the command is refused. The run is not
  // silent, so the refusal comes as a message box, and being the only box it also shows that the
  // three commands before raised none.
  Execute(document, TCommandName::ShowGrid, std::make_shared<TShowGridCommandParameter>(TZTKGridElements{}, TShowGridAction::Show));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because the command is not supported."));
}

}  // namespace
