// The layer content, flip and content-aware scale commands through the real command factory on
// worker threads: registered under their names and events keys, a session undone to every
// step and redone bit for bit, and each recorded item, as a file stores it, played through the
// event player onto a copy of the document made before it, with the same result.

#include "commands/Velmira.Command.ClearLayerContent.h"
#include "commands/Velmira.Command.FillLayer.h"
#include "commands/Velmira.Command.MapGradient.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.RemoveLayerImpasto.h"
#include "commands/Velmira.Command.SeamCarveLayer.h"
#include "files/recording/Velmira.Command.EventsExecutor.h"
#include "files/recording/Velmira.Events.Player.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

void RegisterLayerContentCommandsOnce() {
  // Every test's SetUp comes through here, but the static is initialized only on the first call,
  // so each command is registered once per process.
  static const bool registered = [] {
    RegisterClearLayerContentCommand();
    RegisterFillLayerCommand();
    RegisterMapGradientCommand();
    RegisterRemoveLayerImpastoCommand();
    RegisterMirrorLayerCommand();
    RegisterSeamCarveLayerCommand();
    return true;
  }();
  (void)registered;
}

class LayerContentCommands : public TFactoryCommandTest {
protected:
  void SetUp() override {
    // Comes before the base SetUp, so the commands are already registered when the fixture sets up
    // its container and factory.
    RegisterLayerContentCommandsOnce();
    TFactoryCommandTest::SetUp();
  }

  // The opened document with a selection over part of Layer 1 and Layer 2.
  std::shared_ptr<TRecordingDocument> OpenSelected() {
    // Called twice in the session test, to give the playback a document that starts out the same
    // as the one the session began with.
    auto document = OpenLayered(1);
    document->Data()->Selection().CreateMask({4, 5, 16, 14}, ZTKChannel16Full);
    return document;
  }

  // Plays the item, as a file stores it, through the event player and the command executor on
  // the player's thread, while this thread serves the commands' calls to the main thread.
  void Play(const TEventsItem& item) {
    TEvents events;
    // The new item is created from the key alone and filled from the stream, so only what SaveTo
    // writes reaches the playback. The stream has to be rewound in between, because saving leaves
    // its position at the end.
    std::shared_ptr<TEventsItem> stored = CreateEventsItem(GetEventsItemKey(item));
    TMemoryStream stream;
    item.SaveTo(&stream);
    stream.SetPosition(0);
    stored->LoadFrom(&stream);
    events.Add(stored);
    TContainer container;
    // The player finds its executor in this small container. The factory and dialogs are the
    // fixture's own, so errors and boxes from playback show up where the tests look for them.
    container.RegisterInstance<IEventsExecutor>(std::make_shared<TCommandEventsExecutor>(Factory, Dialogs, nullptr));
    container.Build();
    TEventsPlayer player(container, std::make_shared<TTestMessenger>());
    std::atomic<bool> done{false};
    // The thread uses the locals by reference, so it has to be joined before they go out of scope.
    std::thread thread([&] {
      player.Play(&events, 0);
      done = true;
    });
    // Joining straight away would deadlock as soon as a command waited for the main thread. The
    // check is not fatal, so a timeout still reaches the join; leaving with a joinable thread
    // would end the whole program.
    EXPECT_TRUE(ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(120)));
    thread.join();
  }
};

TEST_F(LayerContentCommands, EveryCommandIsRegisteredUnderItsNameWithItsEventsKey) {
  // These numbers identify the items in a recording: Play recreates an item from its key alone, so
  // a changed key would no longer match items already stored.
  const std::pair<TCommandName, int32_t> keys[] = {
      {TCommandName::RemoveLayerImpasto, 1021}, {TCommandName::ClearLayerContent, 1038},
      {TCommandName::FillLayer, 1041},          {TCommandName::MirrorLayer, 1064},
      {TCommandName::MapGradient, 1076},        {TCommandName::SeamCarveLayer, 1080}};
  for (const auto& [name, key] : keys) {
    const QString text = CommandNameToString(name);
    EXPECT_TRUE(Container->HasService<ICommand>(text)) << text.toStdString();
    EXPECT_EQ(CommandEventsItemId(name), key) << text.toStdString();
    EXPECT_TRUE(IsEventsKeyRegistered(key)) << text.toStdString();
  }
  // The lookup by parameter type has to agree with the lookup by command name above, since saving
  // starts from the item and not from the name.
  EXPECT_EQ(GetEventsItemKey(typeid(TFillLayerCommandParameter)), 1041);
  EXPECT_EQ(GetEventsItemKey(typeid(TSeamCarveLayerCommandParameter)), 1080);
}

TEST_F(LayerContentCommands, ASessionUndoesRedoesAndEachItemReplaysThroughThePlayerToTheSameBytes) {
  auto document = OpenSelected();
  TDocumentData& data = *document->Data();
  Colors->Background = {12, 34, 56};
  TGradientData custom = TGradientData::Create(TGradientType::Radial, 30, TGradientBlendMode::Custom);
  custom.AddSegment(0, 0.4f, 1, TGradientColor::Create(1, 0, 0, 1), TGradientColor::Create(0, 0, 1, 0.5f),
                    TGradientSegmentStyle::Sine);
  // The fill and gradient map steps are built with this ID, so the preset stays in Presets until
  // the playback is over.
  const QUuid gradient = Presets->Add(custom);
  // Each step holds the command, its parameter and the history caption expected after it. The
  // steps build on each other, so their order is part of the test.
  const std::vector<std::tuple<TCommandName, TCommandParameterPtr, const char*>> session{
      {TCommandName::ClearLayerContent, std::make_shared<TClearLayerContentCommandParameter>(Layer2), "Delete"},
      {TCommandName::FillLayer,
       std::make_shared<TFillLayerCommandParameter>(Layer1, TFillLayerKind::Gradient, TColorRGB8{1, 2, 3},
                                                    TColorRGB8{250, 200, 100}, gradient, 70, true, false),
       "Fill"},
      {TCommandName::MapGradient,
       std::make_shared<TMapGradientCommandParameter>(Background, gradient, TColorRGB8{0, 0, 0}, TColorRGB8{9, 9, 9}),
       "Map gradient"},
      {TCommandName::RemoveLayerImpasto, std::make_shared<TRemoveLayerImpastoCommandParameter>(Layer2, true),
       "Clear impasto"},
      {TCommandName::MirrorLayer, std::make_shared<TMirrorLayerCommandParameter>(Layer1, TBitmapMirrorKind::Horizontal),
       "Flip layer horizontal"},
      {TCommandName::SeamCarveLayer, std::make_shared<TSeamCarveLayerCommandParameter>(Layer1, 26, 11),
       "Content-Aware scale"},
      {TCommandName::FillLayer,
       std::make_shared<TFillLayerCommandParameter>(Member2, TFillLayerKind::Color, TColorRGB8{5, 6, 7}, TColorRGB8{},
                                                    QUuid(), 50, false, true),
       "Fill"},
  };
  // states[0] is the document before the session and states[k] the one after k steps, so seven
  // steps give eight states.
  std::vector<TDocumentState> states{CaptureState(data)};
  for (const auto& [name, parameter, caption] : session) {
    SCOPED_TRACE(caption);
    Execute(document, name, parameter);
    EXPECT_EQ(LastCaption(data), QString::fromLatin1(caption));
    states.push_back(CaptureState(data));
    // A step that changed nothing would make its undo, redo and playback checks pass without
    // proving anything.
    EXPECT_NE(states.back(), states[states.size() - 2]);
  }
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  EXPECT_TRUE(Interaction->AllZero());
  // One item per step is what lets the playback below match item i with states[i + 1].
  ASSERT_EQ(data.Events().Count(), int32_t(session.size()));

  THistoryItemRestoreOptions options;
  // The index is unsigned, so it is lowered inside the condition. With seven steps it runs from 6
  // to 0, and the first step back has to give states[6].
  for (size_t step = session.size(); step-- > 0;) {
    ASSERT_TRUE(data.History().StepBack(options));
    EXPECT_SAME_STATE(CaptureState(data), states[step]) << "undone to " << step;
  }
  for (size_t step = 1; step <= session.size(); ++step) {
    ASSERT_TRUE(data.History().StepForward(options));
    EXPECT_SAME_STATE(CaptureState(data), states[step]) << "redone to " << step;
  }

  auto copy = OpenSelected();
  for (int32_t i = 0; i < data.Events().Count(); ++i) {
    // Play is not told which document to use. The copy was opened last, and the changes are
    // expected there: after item 0 it has to equal states[1], apart from IDs.
    Play(*data.Events().GetItem(i));
    EXPECT_SAME_STATE(WithoutIDs(CaptureState(*copy->Data())), WithoutIDs(states[size_t(i) + 1])) << "item " << i;
  }
  // Playing an item records it again, so the copy ends with as many events as the original.
  EXPECT_EQ(copy->Data()->Events().Count(), data.Events().Count());
  EXPECT_TRUE(ErrorHandler->Reports().empty());
}

TEST_F(LayerContentCommands, ARefusalIsShownAndNothingIsRecorded) {
  // Opened without the selection the session test uses. Here clearing Layer 1 is refused as not
  // supported, and scaling to a width of 0 is refused for its parameters.
  auto document = OpenLayered(1);
  Execute(document, TCommandName::ClearLayerContent, std::make_shared<TClearLayerContentCommandParameter>(Layer1));
  Execute(document, TCommandName::SeamCarveLayer, std::make_shared<TSeamCarveLayerCommandParameter>(Layer1, 0, 5));
  // Fatal, because both boxes are read by index below.
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because the command is not supported."));
  EXPECT_EQ(Dialogs->Boxes()[1].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
  // A refused command leaves neither an event nor a history entry, so there is nothing to undo or
  // to play back.
  EXPECT_EQ(document->Data()->Events().Count(), 0);
  EXPECT_EQ(document->Data()->History().EntryIndex(), 0);
}

}  // namespace
