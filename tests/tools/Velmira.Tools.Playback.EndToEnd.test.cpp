// A recording on the painter's main road: two brush strokes from synthesised Qt pointer events
// through the real canvas view, brush tool, stroke thread and engine, under the offscreen
// platform; the document saved as a VMD file and opened again; the recording played through
// the playback tool and the real player on its own thread. The recording also goes through an
// event file, behind the command that creates its document, and plays to the same pixels.

#include "tools/Velmira.Tools.Playback.h"

#include "commands/Velmira.CommandFactory.h"
#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.Copier.h"
#include "files/events/Core.Events.Writer.h"
#include "files/recording/Velmira.Command.EventsExecutor.h"
#include "files/recording/Velmira.Events.Loader.h"
#include "files/recording/Velmira.Events.Player.h"
#include "files/recording/Velmira.Events.Saver.h"
#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.FileSaver.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/tools/Velmira.Tools.BrushRoad.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int32_t RoadWidth = 240;
constexpr int32_t RoadHeight = 180;

// Each item as the recording stores it.
std::vector<QByteArray> ItemRecords(const TEvents& events) {
  std::vector<QByteArray> records;
  for (const auto& item : events.AllItems()) {
    TMemoryStream record;
    EXPECT_TRUE(TEventsWriter::WriteItem(item.get(), &record));
    records.emplace_back(reinterpret_cast<const char*>(record.Memory()), qsizetype(record.Size()));
  }
  return records;
}

class PlaybackRoad : public TBrushRoadTest {
protected:
  PlaybackRoad()
      : TBrushRoadTest({.BrushSize = 7, .Opacity = 80, .EngineSeed = 7, .DocumentWidth = RoadWidth,
                        .DocumentHeight = RoadHeight, .ViewSize = {320, 260}}) {}
  void SetUp() override {
    TBrushRoadTest::SetUp();
    RegisterTestCommandItems();
    ASSERT_TRUE(FFolder.isValid());
  }

  // A press, a move through each point and a release, in document coordinates; returns once
  // the stroke joined the recording.
  void Stroke(const std::vector<TPoint>& path) {
    const TPoint origin = FFrame->Viewer().ControlToBitmap({0, 0}, TRectRounding::Inside);
    QWidget* viewer = &FFrame->Viewer();
    const auto at = [&](TPoint p) { return QPoint(p.X - origin.X, p.Y - origin.Y); };
    const int32_t recorded = Document().Events().Count();
    QTest::mousePress(viewer, Qt::LeftButton, {}, at(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i)
      QTest::mouseMove(viewer, at(path[i]));
    QTest::mouseRelease(viewer, Qt::LeftButton, {}, at(path.back()));
    ASSERT_TRUE(ServeMainThreadUntil([&] { return Document().Events().Count() == recorded + 1; },
                                     std::chrono::seconds(60)));
  }

  // Plays a copy of events through the playback tool and the real player over documents, with
  // the program's painting services and command factory; the player runs the brush strokes and
  // the recorded commands. The main thread serves the stroke's calls meanwhile, as the
  // program's event loop does.
  TEventsPlayerStatus Play(const TEvents& events, const std::shared_ptr<TKitDocuments>& documents) {
    const auto localization = std::make_shared<TStandInLocalization>();
    TPaintingServices services;
    TContainer commands;
    RegisterCommandTypes(commands);
    commands.RegisterInstance<IDocuments>(documents);
    commands.RegisterInstance<ILocalization>(localization);
    commands.RegisterInstance<IPreferences>(FPreferences);
    commands.RegisterInstance<ICheck>(std::make_shared<TFakeCheck>());
    commands.RegisterInstance<IProgress>(std::make_shared<TQuietProgress>());
    commands.Build();
    const auto factory = std::make_shared<TCommandFactory>(
        commands, std::make_shared<TFakeErrorHandler>(), std::make_shared<TFakeDialogs>(), localization, documents,
        services.UserInteraction, std::make_shared<TTestMessenger>(), std::make_shared<TQuietProgress>());
    TContainer container;
    container.RegisterInstance<IEventsExecutor>(
        std::make_shared<TBrushToolEventsExecutor>(documents, FEngine, FPreferences, FPresets, localization,
                                                   services.UserInteraction, std::make_shared<TTestMessenger>()),
        QStringLiteral("Brush"));
    container.RegisterInstance<IEventsExecutor>(std::make_shared<TCommandEventsExecutor>(factory, nullptr, nullptr),
                                                QStringLiteral("Commands"));
    container.Build();
    const auto messenger = std::make_shared<TTestMessenger>();
    const auto player = std::make_shared<TEventsPlayer>(container, messenger);
    TPlaybackTool tool(documents, messenger, FPreferences, services.UserInteraction, player);
    tool.Initialize();
    TEvents played;
    for (const auto& item : events.AllItems())
      played.Add(item);
    std::atomic<bool> done{false};
    std::thread thread([&] {
      tool.Play(&played, 0);
      done = true;
    });
    const bool finished = ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(120));
    thread.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(played.Count(), 0) << "every item was played";
    EXPECT_EQ(tool.GetProgress(), 100);
    EXPECT_FALSE(services.UserInteraction->IsBlocked(
        TInteractions{TInteraction::MainMenu, TInteraction::Palettes, TInteraction::DocumentSwitching,
                      TInteraction::Application}))
        << "the interface comes back";
    return player->GetStatus();
  }

  QTemporaryDir FFolder;
};

TEST_F(PlaybackRoad, TwoStrokesSurviveTheDocumentFileAndPlayBackToTheSamePixels) {
  auto before = TDocumentDataCopier(Document()).CopyTo(QStringLiteral("Before"), {TDocumentCopierContent::Layer},
                                                      QStringLiteral("New"), false, {}, 100);
  const std::vector<uint8_t> blank = ActiveLayerPixels(Document());
  // A diagonal, then a curve that crosses it, so that the second stroke paints over the first.
  std::vector<TPoint> first, second;
  for (int32_t i = 0; i <= 120; ++i)
    first.push_back({20 + i, 20 + i * 3 / 4});
  for (int32_t i = 0; i <= 90; ++i)
    second.push_back({150 - i, 30 + (i * i) / 70});
  Stroke(first);
  Stroke(second);
  const std::vector<uint8_t> painted = ActiveLayerPixels(Document());
  ASSERT_NE(painted, blank);
  const std::vector<QByteArray> recorded = ItemRecords(Document().Events());
  ASSERT_EQ(recorded.size(), 2u);

  // Saved with the recording as a compressed version 5 file, then opened again.
  const QString fileName = FFolder.filePath(QStringLiteral("road.vmd"));
  TFileSaver saver(fileName, {TWriterBaseOption::Compression, TWriterBaseOption::Events});
  ASSERT_TRUE(saver.SaveDocument(&Document(), TFileSaverVersion::Version5));
  TFileLoader loader(fileName, {TReaderBaseOption::Events});
  std::unique_ptr<TDocumentData> reopened;
  ASSERT_TRUE(loader.LoadDocument(reopened, QStringLiteral("Open"), 10, QStringLiteral("Velmira")));
  EXPECT_TRUE(loader.Messages().empty());
  EXPECT_TRUE(loader.Errors().IsEmpty());
  EXPECT_TRUE(ActiveLayerPixels(*reopened) == painted);
  EXPECT_EQ(ItemRecords(reopened->Events()), recorded);

  // The reopened recording played over the document as it was before the strokes.
  auto documents = std::make_shared<TKitDocuments>();
  const auto target = std::make_shared<TRecordingDocument>(2, std::move(before));
  documents->Add(target);
  EXPECT_EQ(Play(reopened->Events(), documents), TEventsPlayerStatus::Finished);
  EXPECT_TRUE(ActiveLayerPixels(*target->Data()) == painted);
  EXPECT_EQ(ItemRecords(target->Data()->Events()), recorded) << "the played strokes are recorded again";

  // In an event file behind a command that creates a blank document of that size.
  TEvents recording;
  auto create = NewEventsItem<TNewDocumentCommandParameter>();
  create->Name = QStringLiteral("Played");
  create->Width = RoadWidth;
  create->Height = RoadHeight;
  create->Dpi = 72;
  create->Mode = TZTKColorMode::RGB8;
  recording.Add(create);
  for (const auto& item : reopened->Events().AllItems())
    recording.Add(item);
  const QString eventsName = FFolder.filePath(QStringLiteral("road.vme"));
  TEventsSaver eventsSaver(nullptr, nullptr, nullptr);
  ASSERT_TRUE(eventsSaver.SaveToFile(&recording, 0, eventsName, TEventsProtectionKind::None, false));
  TEvents loaded;
  int32_t historyCount = -1;
  TEventsLoader eventsLoader(nullptr, nullptr, nullptr);
  ASSERT_TRUE(eventsLoader.LoadFromFile(eventsName, &loaded, historyCount));
  EXPECT_EQ(ItemRecords(loaded), ItemRecords(recording));
  EXPECT_FALSE(loaded.Protection().Enabled());

  auto created = std::make_shared<TWindowDocuments>();
  EXPECT_EQ(Play(loaded, created), TEventsPlayerStatus::Finished);
  ASSERT_EQ(created->Opened.size(), 1u) << "the recorded command opened one document";
  ASSERT_EQ(created->GetActive(), created->Opened[0]);
  EXPECT_TRUE(ActiveLayerPixels(*created->GetActive()->Data()) == painted);
  EXPECT_EQ(ItemRecords(created->GetActive()->Data()->Events()), ItemRecords(loaded))
      << "the new document records the command and the strokes again";
}

}  // namespace
