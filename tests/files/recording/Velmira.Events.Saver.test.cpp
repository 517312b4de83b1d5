#include "files/recording/Velmira.Events.Saver.h"

#include "files/events/Core.Events.Reader.h"
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"
#include "files/events/Velmira.Presets.EventsItems.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"
#include "tests/support/Velmira.TestPaper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class EventsSaverTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterTestCommandItems();
    RegisterPresetEventsItems();
    ASSERT_TRUE(Folder.isValid());
    Presets->PaperLibrary.AddItem(PaperID, QStringLiteral("Canvas"), TestPaper(QStringLiteral("Canvas"), 3, 2));
    TPresetData gradient;
    gradient.Gradient = QByteArray(24 + 45, '\x07');
    Presets->GradientLibrary.AddItem(GradientID, QStringLiteral("Sunset"), gradient);
  }

  std::shared_ptr<TTestPaintItem> Paint(const QUuid& paper, const QUuid& stamp = {}) {
    auto item = NewEventsItem<TTestPaintItem>();
    item->Paper = paper.isNull() ? TEventsType() : TEventsGUID::Create(paper);
    item->Stamp = stamp.isNull() ? TEventsType() : TEventsGUID::Create(stamp);
    item->Area = QByteArray(16, '\x01');
    return item;
  }

  bool Save(TEventsProtectionKind protection = TEventsProtectionKind::None, bool embed = true) {
    return TEventsSaver(nullptr, nullptr, Presets).SaveToFile(&Document, 7, Path, protection, embed);
  }

  TEvents Read() {
    TEvents events;
    EXPECT_EQ(TEventsReader(&events).ReadVME(Path), TEventsReaderResult::Ok);
    return events;
  }

  static std::vector<TEventsItemID> Keys(const TEvents& events) {
    std::vector<TEventsItemID> keys;
    for (const auto& item : events.AllItems())
      keys.push_back(GetEventsItemKey(*item));
    return keys;
  }

  QTemporaryDir Folder;
  QString Path = Folder.filePath(QStringLiteral("saved.vme"));
  std::shared_ptr<TMemoryPresets> Presets = std::make_shared<TMemoryPresets>();
  const QUuid PaperID = QUuid::createUuid();
  const QUuid GradientID = QUuid::createUuid();
  TEvents Document;
};

TEST_F(EventsSaverTest, PasswordIsWrittenAsFull) {
  Document.Add(NewEventsItem<TNewDocumentCommandParameter>());
  EXPECT_TRUE(Save(TEventsProtectionKind::Password));
  EXPECT_EQ(Read().Protection().Kind(), TEventsProtectionKind::Full);
  EXPECT_TRUE(Save(TEventsProtectionKind::None));
  EXPECT_EQ(Read().Protection().Kind(), TEventsProtectionKind::None);
}

TEST_F(EventsSaverTest, PresetsStandBeforeTheRecordingInReverseOrderOfFirstUse) {
  Document.Add(NewEventsItem<TNewDocumentCommandParameter>());
  Document.Add(Paint(PaperID));
  Document.Add(Paint(PaperID, GradientID));
  Document.Add(Paint({}, QUuid::createUuid()));  // in no library: skipped
  const auto before = Document.AllItems();
  EXPECT_TRUE(Save());
  const TEvents read = Read();
  EXPECT_EQ(Keys(read), (std::vector<TEventsItemID>{3003, 3000, 1000, 2900, 2900, 2900}));
  const auto& paper = static_cast<TPresetsPaperEventsItem&>(*read.GetItem(1));
  EXPECT_EQ(paper.ID(), PaperID);
  EXPECT_EQ(paper.Name(), QStringLiteral("Canvas"));
  EXPECT_EQ(paper.FWidth, 3);
  EXPECT_EQ(paper.FData, TestPaper(QString(), 3, 2).Pixels.Data);
  EXPECT_EQ(static_cast<TPresetsGradientEventsItem&>(*read.GetItem(0)).FData.size(), 69);
  // The document's own list is as it was.
  EXPECT_EQ(Document.AllItems(), before);
}

TEST_F(EventsSaverTest, WithoutEmbeddingOrGUIDsNothingIsAdded) {
  Document.Add(NewEventsItem<TNewDocumentCommandParameter>());
  Document.Add(Paint({}));
  EXPECT_TRUE(Save());
  EXPECT_EQ(Keys(Read()), (std::vector<TEventsItemID>{1000, 2900}));
  Document.Add(Paint(PaperID));
  EXPECT_TRUE(Save(TEventsProtectionKind::None, false));
  EXPECT_EQ(Keys(Read()), (std::vector<TEventsItemID>{1000, 2900, 2900}));
}

TEST_F(EventsSaverTest, FailedSaveLeavesTheListAndRefusesNothingElse) {
  Document.Add(NewEventsItem<TNewDocumentCommandParameter>());
  Document.Add(Paint(PaperID));
  const auto before = Document.AllItems();
  Path = Folder.filePath(QStringLiteral("missing/folder/saved.vme"));
  try {
    EXPECT_FALSE(Save());
  } catch (const std::exception&) {
  }
  EXPECT_EQ(Document.AllItems(), before);
  EXPECT_FALSE(TEventsSaver(nullptr, nullptr, Presets).SaveToFile(nullptr, 0, Path, TEventsProtectionKind::None, false));
  EXPECT_FALSE(TEventsSaver(nullptr, nullptr, Presets).SaveToFile(&Document, 0, QString(), TEventsProtectionKind::None, false));
}

TEST_F(EventsSaverTest, CollectsDistinctGUIDsInOrderOfUse) {
  Document.Add(Paint(PaperID, GradientID));
  Document.Add(Paint(GradientID, PaperID));
  Document.Add(Paint({}));
  EXPECT_EQ(TEventsSaver::CollectGUIDs(Document), (std::vector<QUuid>{PaperID, GradientID}));
}
