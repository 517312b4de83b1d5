#include "files/recording/Velmira.Events.Loader.h"

#include "files/events/Core.Events.h"
#include "files/events/Core.Events.Writer.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"
#include "files/events/Velmira.Presets.EventsItems.h"
#include "tests/support/Velmira.Events.OldVMEBuilder.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"
#include "tests/support/Velmira.FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class TCountingProgress : public IProgress {
public:
  bool Show(const QString& text, int32_t steps) override {
    Shown.push_back({text, steps});
    return true;
  }
  bool Hide() override {
    ++Hidden;
    return true;
  }
  void Update(int32_t step) override { Last = step; }
  void Step() override {}
  bool Visible() override { return false; }

  std::vector<std::pair<QString, int32_t>> Shown;
  int32_t Hidden = 0;
  int32_t Last = -1;
};

constexpr int NoAnswer = 7;
}  // namespace

class EventsLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterTestCommandItems();
    RegisterPresetEventsItems();
    ASSERT_TRUE(Folder.isValid());
  }

  QString Save(const QString& name, const QByteArray& bytes) {
    const QString path = Folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QString Save(const QString& name, const TEvents& events) {
    const QString path = Folder.filePath(name);
    TEventsWriter(&events, &events.Protection()).WriteVME(path, 4);
    return path;
  }

  bool Load(const QString& path) {
    Loaded.Clear();
    TEventsLoader loader(Dialogs, Progress, nullptr);
    return loader.LoadFromFile(path, &Loaded, HistoryCount);
  }

  QStringList Messages() const {
    QStringList messages;
    for (const auto& box : Dialogs->Boxes())
      messages << box.Message;
    return messages;
  }

  QTemporaryDir Folder;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TCountingProgress> Progress = std::make_shared<TCountingProgress>();
  TEvents Loaded;
  int32_t HistoryCount = 0;
};

TEST_F(EventsLoaderTest, NewDocumentMustBeAmongTheFirstTenRecordedItems) {
  struct Case {
    const char* name;
    int presets;
    int before;
    bool accepted;
  };
  const Case cases[] = {
      {"first", 0, 0, true},
      {"tenth", 0, 9, true},
      {"eleventh", 0, 10, false},
      {"behind eleven presets", 11, 0, true},
      {"behind presets and nine others", 12, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEvents events;
    for (int i = 0; i < c.presets; ++i)
      events.Add(std::make_shared<TPresetsPaperEventsItem>(nullptr, QUuid::createUuid()));
    for (int i = 0; i < c.before; ++i)
      events.Add(NewEventsItem<TNewLayerCommandParameter>());
    events.Add(NewEventsItem<TNewDocumentCommandParameter>());
    Dialogs = std::make_shared<TFakeDialogs>();
    EXPECT_EQ(Load(Save(QStringLiteral("recording.vme"), events)), c.accepted);
    EXPECT_EQ(Messages(), c.accepted ? QStringList() : QStringList{QStringLiteral("Cannot read the file \"recording.vme\".")});
    if (c.accepted) {
      EXPECT_EQ(Loaded.Count(), events.Count());
      EXPECT_EQ(HistoryCount, 4);
    }
  }
}

TEST_F(EventsLoaderTest, FailuresAreReportedWithTheBareFileName) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QString message;
  };
  const Case cases[] = {
      {"not an event file", "hello, this is text", QStringLiteral("Cannot read the file \"broken.vme\".")},
      {"version 3", TVMEBuilder().Header(0).Information(3).Bytes(),
       QStringLiteral("The version of the file \"broken.vme\" is not supported.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dialogs = std::make_shared<TFakeDialogs>();
    EXPECT_FALSE(Load(Save(QStringLiteral("broken.vme"), c.bytes)));
    EXPECT_EQ(Messages(), QStringList{c.message});
    ASSERT_EQ(Dialogs->Boxes().size(), 1u);
    EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Error);
  }
  Dialogs = std::make_shared<TFakeDialogs>();
  EXPECT_FALSE(Load(Folder.filePath(QStringLiteral("missing.vme"))));
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Cannot read the file \"missing.vme\".")});
}

TEST_F(EventsLoaderTest, OtherCreatorsAreAskedAndNoLoadsNothing) {
  for (const uint8_t creator : {uint8_t(7), uint8_t(9)}) {
    SCOPED_TRACE(creator);
    Dialogs = std::make_shared<TFakeDialogs>();
    Dialogs->PlatformAnswer = NoAnswer;
    TVMEBuilder file;
    file.Header(1).Information(2, creator).Item(1000, TVMDBytes().U32(0));
    EXPECT_FALSE(Load(Save(QStringLiteral("other.vme"), file.Bytes())));
    ASSERT_EQ(Dialogs->Boxes().size(), 1u);
    EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Warning);
    EXPECT_EQ(Dialogs->Boxes()[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}));
    EXPECT_TRUE(Dialogs->Boxes()[0].Message.startsWith(creator < 8 ? QStringLiteral("Those events were created with an older version of Velmira.")
                                                                    : QStringLiteral("Those events were created with a newer version of Velmira.")));
  }
}

TEST_F(EventsLoaderTest, ProgressIsShownOnceWithTheChunkCount) {
  TEvents events;
  events.Add(NewEventsItem<TNewDocumentCommandParameter>());
  events.Add(NewEventsItem<TNewLayerCommandParameter>());
  EXPECT_TRUE(Load(Save(QStringLiteral("two.vme"), events)));
  ASSERT_EQ(Progress->Shown.size(), 1u);
  EXPECT_EQ(Progress->Shown[0], (std::pair<QString, int32_t>(QStringLiteral("Reading file"), 4)));
  EXPECT_EQ(Progress->Last, 3);
  EXPECT_EQ(Progress->Hidden, 1);
}

TEST_F(EventsLoaderTest, DamagedProtectionLoadsFullyProtectedAndSaysSoOnce) {
  TVMEBuilder file;
  file.Header(2).Information().Chunk(3, QByteArray(26, '\x11')).Item(1000, TVMDBytes().U32(0));
  EXPECT_TRUE(Load(Save(QStringLiteral("locked.vme"), file.Bytes())));
  EXPECT_EQ(Loaded.Protection().Kind(), TEventsProtectionKind::Full);
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Warning);
  EXPECT_TRUE(Dialogs->Boxes()[0].Message.contains(QStringLiteral("\"locked.vme\"")));
}

TEST_F(EventsLoaderTest, ConvertedFilesAreCheckedAndReportedUnderTheirOwnName) {
  // A NewLayer without a NewImage before it converts, but creates no document.
  const QString old = Save(QStringLiteral("old.vme"), OldVMEFile({{12, OldEvent::NewLayer(0, "L", 255, 0)}}));
  EXPECT_FALSE(Load(old));
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Cannot read the file \"old.vme\".")});

  Dialogs = std::make_shared<TFakeDialogs>();
  const QString good = Save(QStringLiteral("good.vme"), OldVMEFile({{10, OldEvent::NewImage("Doc", 30, 20, 72, 1)}}));
  EXPECT_TRUE(Load(good));
  ASSERT_EQ(Loaded.Count(), 1);
  EXPECT_EQ(HistoryCount, 5);
  EXPECT_TRUE(Messages().isEmpty());
}
