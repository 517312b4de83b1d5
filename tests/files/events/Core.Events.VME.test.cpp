/*
 * Checks writing a list of events to the VME format and reading it back, through memory streams
 * and real files. A file has a header with a chunk count, an information record, and then chunks
 * for items, protection and history count. The fixture registers the test items and wraps
 * TEventsWriter and TEventsReader, while TVMEBuilder makes files that the writer would not. Much
 * of the checking concerns damage: what the reader refuses, what it skips, and which items
 * survive. The last tests cover the scrambling of item data and saves that fail part way.
 */
#include "files/events/Core.Events.Reader.h"
#include "files/events/Core.Events.Writer.h"

#include "core/Core.MemoryStream.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/support/Core.Events.TestItems.h"
#include "tests/support/Core.Events.VMEBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class EventsFile : public ::testing::Test {
protected:
  // The reader finds an item's class by its key, so the test items have to be registered before a
  // file is read.
  void SetUp() override { RegisterTestEventsItems(); }

  static QByteArray Write(const TEvents& events, int32_t historyCount = 5) {
    TMemoryStream stream;
    EXPECT_TRUE(TEventsWriter(&events, &events.Protection()).WriteVME(&stream, historyCount));
    return stream.Bytes();
  }

  // With a reader given, events is not used for reading, so pass the list that reader was built
  // on. A caller brings its own reader to set callbacks or to ask for the history count
  // afterwards.
  static TEventsReaderResult Read(const QByteArray& bytes, TEvents& events, TEventsReader* reader = nullptr) {
    TEventsReader local(&events);
    TEventsReader& used = reader ? *reader : local;
    TMemoryStream stream(bytes);
    return used.ReadVME(&stream);
  }

  static TEvents ThreeItems() {
    TEvents events;
    for (int i = 0; i < 3; ++i) {
      auto item = NewEventsItem<TTestEventsItem>();
      // The numbers 100, 101 and 102 follow the order of the items, so a lost or swapped item
      // shows in its value.
      item->FInteger = 100 + i;
      item->FText = QStringLiteral("item %1").arg(i);
      events.Add(item);
    }
    return events;
  }

  // The cast is unchecked: the index must be in range and the item must be a TTestEventsItem.
  static int32_t IntegerOf(const TEvents& events, int index) {
    return std::static_pointer_cast<TTestEventsItem>(events.GetItem(index))->FInteger;
  }
};
}  // namespace

TEST_F(EventsFile, EmptyListIsFiftySevenBytesWithTwoChunks) {
  TEvents events;
  const QByteArray bytes = Write(events, 17);
  // The header takes 8 bytes and the information record 9, which leaves 40 for the two chunks,
  // each with a 5-byte head of id and length.
  ASSERT_EQ(bytes.size(), 57);
  EXPECT_EQ(bytes.left(8), QByteArray("VME\x01\x02\x00\x00\x00", 8));
  EXPECT_EQ(bytes[8], 2);   // version
  EXPECT_EQ(bytes[9], 8);   // creator
  EXPECT_EQ(bytes[10], 0);  // not protected
  EXPECT_NE(bytes[12], 0);  // key byte 1..254
  // The cast is needed because char may be signed, and byte 255 would then compare as -1.
  EXPECT_NE(uint8_t(bytes[12]), 255);
  TEvents read;
  // An item is put in beforehand, so the count of 0 shows that reading empties the list.
  read.Add(NewEventsItem<TTestEventsItem>());
  TEventsReader reader(&read);
  ASSERT_EQ(Read(bytes, read, &reader), TEventsReaderResult::Ok);
  EXPECT_EQ(read.Count(), 0);
  EXPECT_FALSE(read.Protection().Enabled());
  EXPECT_EQ(reader.HistoryCount(), 17);
  EXPECT_FALSE(reader.ProtectionDamaged());
}

TEST_F(EventsFile, TwoWritesDifferAndReadBackEqual) {
  const TEvents events = ThreeItems();
  const QByteArray first = Write(events), second = Write(events);
  // The same list gives different bytes on each write, so a test has to compare what is read back
  // and not the files.
  EXPECT_NE(first, second);
  for (const QByteArray& bytes : {first, second}) {
    TEvents read;
    ASSERT_EQ(Read(bytes, read), TEventsReaderResult::Ok);
    ASSERT_EQ(read.Count(), 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(IntegerOf(read, i), 100 + i);
  }
}

TEST_F(EventsFile, ProtectionTravelsWithTheFile) {
  for (TEventsProtectionKind kind : {TEventsProtectionKind::Full, TEventsProtectionKind::Password}) {
    TEvents events;
    if (kind == TEventsProtectionKind::Full)
      events.Protection().ProtectFull();
    else
      events.Protection().ProtectWithPassword(0xCAFE);
    const QByteArray bytes = Write(events);
    EXPECT_EQ(bytes[10], 1);
    TEvents read;
    ASSERT_EQ(Read(bytes, read), TEventsReaderResult::Ok);
    EXPECT_EQ(read.Protection().Kind(), kind);
    // Full protection has no password, so its hash reads back as 0.
    EXPECT_EQ(read.Protection().PasswordHash(), kind == TEventsProtectionKind::Password ? 0xCAFEu : 0u);
  }
}

TEST_F(EventsFile, AlteredProtectionRecordMeansFullProtection) {
  TEvents events;
  QByteArray bytes = Write(events);
  // 17 bytes of header and information and a 5-byte chunk head come before the protection record,
  // so these two writes land on bytes 38 and 36 of the file. The reader still answers Ok, but
  // takes a record that does not match its hashes as full protection.
  bytes[17 + 5 + 16] = 0;  // the kind byte, hashes not fixed
  bytes[17 + 5 + 14] = 1;
  TEvents read;
  TEventsReader reader(&read);
  ASSERT_EQ(Read(bytes, read, &reader), TEventsReaderResult::Ok);
  EXPECT_EQ(read.Protection().Kind(), TEventsProtectionKind::Full);
  EXPECT_TRUE(reader.ProtectionDamaged());
}

TEST_F(EventsFile, HeaderAndInformationAnswers) {
  // A sound remainder for the rows with a wrong header, so that the header alone can be the reason
  // they are refused.
  const QByteArray body = TVMEBuilder().Information().Protection(0, 0).HistoryCount(3).Bytes();
  struct TCase {
    const char* name;
    QByteArray bytes;
    TEventsReaderResult expected;
  };
  // Malformed data is Invalid, while a well-formed information record with a version other than 2
  // is Unsupported. A foreign creator is no error by itself: with no OnConfirmCreator set, the
  // file is read.
  const TCase cases[] = {
      {"eight bytes", TVMEBuilder().Header(0).Bytes(), TEventsReaderResult::Invalid},
      {"empty", QByteArray(), TEventsReaderResult::Invalid},
      {"wrong magic", TVMEBuilder().Header(2, "VMD").Raw(body).Bytes(), TEventsReaderResult::Invalid},
      {"wrong format", TVMEBuilder().Header(2, "VME", 2).Raw(body).Bytes(), TEventsReaderResult::Invalid},
      {"no information", TVMEBuilder().Header(2).Raw("abc").Bytes(), TEventsReaderResult::Invalid},
      {"version 1", TVMEBuilder().Header(0).Information(1).Bytes(), TEventsReaderResult::Unsupported},
      {"version 3", TVMEBuilder().Header(0).Information(3).Bytes(), TEventsReaderResult::Unsupported},
      {"other creator", TVMEBuilder().Header(0).Information(2, 9).Bytes(), TEventsReaderResult::Ok},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEvents read;
    EXPECT_EQ(Read(c.bytes, read), c.expected);
  }
  TEvents read;
  TEventsReader reader(&read);
  int asked = -1;
  // Answering false here turns the Ok of the last row above into Abort.
  reader.OnConfirmCreator = [&](uint8_t creator) {
    asked = creator;
    return false;
  };
  EXPECT_EQ(Read(TVMEBuilder().Header(0).Information(2, 9).Bytes(), read, &reader), TEventsReaderResult::Abort);
  EXPECT_EQ(asked, 9);
  // Cleared so that the next Invalid can come from OnCheckEvents alone, which may refuse a file
  // that is otherwise sound.
  reader.OnConfirmCreator = {};
  reader.OnCheckEvents = [](TEvents&) { return false; };
  EXPECT_EQ(Read(TVMEBuilder().Header(0).Information().Bytes(), read, &reader), TEventsReaderResult::Invalid);
}

TEST_F(EventsFile, ChunksOfOtherIdsAndUnknownKeysAreSkipped) {
  auto item = NewEventsItem<TTestEventsItem>();
  item->FInteger = 31;
  TMemoryStream properties;
  item->SaveTo(&properties);
  // The 5 counts the chunks after the information record: id 9, the two items, the history count
  // and the protection. Key 1999 belongs to no registered item, so that chunk is passed over by
  // its length.
  const QByteArray bytes = TVMEBuilder()
                               .Header(5)
                               .Information()
                               .Chunk(9, QByteArray(100, 'x'))
                               .Item(1999, properties.Bytes())
                               .Item(TestEventsItemKey, properties.Bytes())
                               .HistoryCount(12)
                               .Protection(0, 0)
                               .Bytes();
  TEvents read;
  TEventsReader reader(&read);
  std::vector<std::pair<int, int>> progress;
  TMemoryStream stream(bytes);
  ASSERT_EQ(reader.ReadVME(&stream, [&](int total, int current) { progress.emplace_back(total, current); }),
            TEventsReaderResult::Ok);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(IntegerOf(read, 0), 31);
  EXPECT_EQ(reader.HistoryCount(), 12);
  // Progress is told once per chunk, skipped ones included, with a current value that runs from 0
  // to 4 and does not reach the total.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}));
}

// Every cut of a file and every damaged length gives Invalid or the items before the damage.
TEST_F(EventsFile, TruncationAtEveryOffsetKeepsTheItemsBeforeIt) {
  const QByteArray whole = Write(ThreeItems());
  // Lengths run from 0 to one byte short of the whole file. How many items survive is left open;
  // those that do must be the first ones, in order and with intact values.
  for (qsizetype length = 0; length < whole.size(); ++length) {
    TEvents read;
    const TEventsReaderResult result = Read(whole.left(length), read);
    ASSERT_TRUE(result == TEventsReaderResult::Invalid || result == TEventsReaderResult::Ok) << length;
    for (int i = 0; i < read.Count(); ++i)
      EXPECT_EQ(IntegerOf(read, i), 100 + i) << length;
  }
}

TEST_F(EventsFile, DamagedLengthsAndCounts) {
  auto item = NewEventsItem<TTestEventsItem>();
  TMemoryStream properties;
  item->SaveTo(&properties);
  const QByteArray good = properties.Bytes();
  QByteArray overrun = good;
  overrun.chop(3);  // the last property runs past its item
  // The byte array claims 0x7FFFFFFF bytes and none follow.
  const QByteArray lying = TPropertyStreamBuilder(1).Entry(10, 17).U32(0x7FFFFFFF).Bytes();
  struct TCase {
    const char* name;
    QByteArray bytes;
    int items;
  };
  // All rows answer Ok; the damage shows in the number of items. A bad item costs only itself,
  // since its chunk length tells where the next one starts, so the good item behind it still
  // counts. A chunk running past the end stops the reading with the earlier items kept, and a
  // negative count reads no chunks.
  const TCase cases[] = {
      {"chunk length past the end", TVMEBuilder().Header(3).Information().Item(TestEventsItemKey, good).Chunk(2, "").Raw(QByteArray("\x02\xFF\xFF\xFF\x7F", 5)).Bytes(), 1},
      {"count far beyond the chunks", TVMEBuilder().Header(0x7FFFFFFF).Information().Item(TestEventsItemKey, good).Bytes(), 1},
      {"negative count", TVMEBuilder().Header(-1).Information().Item(TestEventsItemKey, good).Bytes(), 0},
      {"property overrun", TVMEBuilder().Header(2).Information().Item(TestEventsItemKey, overrun).Item(TestEventsItemKey, good).Bytes(), 1},
      {"4 GiB byte array", TVMEBuilder().Header(2).Information().Item(TestEventsItemKey, lying).Item(TestEventsItemKey, good).Bytes(), 1},
      {"short protection chunk", TVMEBuilder().Header(2).Information().Chunk(3, "abc").Item(TestEventsItemKey, good).Bytes(), 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEvents read;
    EXPECT_EQ(Read(c.bytes, read), TEventsReaderResult::Ok);
    EXPECT_EQ(read.Count(), c.items);
  }
  // An item record claiming more data than its chunk holds is dropped.
  QByteArray record(8, '\0');
  // The key is stored low byte first at the start of the record, and byte 4 is the low byte of the
  // data length, making it 255. Called directly, ReadItem raises; ReadVME is what turns such a
  // failure into a dropped item.
  record[0] = char(TestEventsItemKey & 0xFF);
  record[1] = char(TestEventsItemKey >> 8);
  record[4] = char(0xFF);
  TMemoryStream stream(record + good);
  EXPECT_THROW(TEventsReader::ReadItem(stream), EStreamReadError);
}

TEST_F(EventsFile, FilesAreReplacedWholeOrNotAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("recording.vme"));
  const TEvents events = ThreeItems();
  ASSERT_TRUE(TEventsWriter(&events, &events.Protection()).WriteVME(path, 3));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();

  // Fails when asked for its properties. As the fourth item in the list, it makes the save fail
  // behind three good ones.
  class TThrowingItem : public TTestEventsItem {
  public:
    const TEventsPropertyList& Properties() const override { throw EVelmiraError("item failed"); }
  };
  TEvents failing = ThreeItems();
  failing.Add(std::make_shared<TThrowingItem>());
  EXPECT_THROW(TEventsWriter(&failing, &failing.Protection()).WriteVME(path, 3), EVelmiraError);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  file.close();
  // Hidden files are listed too, so a temporary file left by the failed save would be seen.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("recording.vme")});

  TEvents read;
  TEventsReader reader(&read);
  EXPECT_EQ(reader.ReadVME(path), TEventsReaderResult::Ok);
  EXPECT_EQ(read.Count(), 3);
  EXPECT_EQ(reader.HistoryCount(), 3);
  // A missing file and a folder both answer Invalid and do not raise.
  EXPECT_EQ(reader.ReadVME(dir.filePath(QStringLiteral("missing.vme"))), TEventsReaderResult::Invalid);
  EXPECT_EQ(reader.ReadVME(dir.path()), TEventsReaderResult::Invalid);
}

TEST(EventsEncryption, ScramblingIsUndoneByTheSameKey) {
  QByteArray plain(70000, '\0');
  // Gives neighboring bytes different values, so data moved by a byte would not compare equal.
  for (int i = 0; i < plain.size(); ++i)
    plain[i] = char(i * 7);
  TMemoryStream source(plain), scrambled, back;
  EncryptEventsItem(source, scrambled, plain.size(), 200);
  EXPECT_NE(scrambled.Bytes(), plain);
  // Writing left the position at the end, and decrypting reads from the current position.
  scrambled.SetPosition(0);
  DecryptEventsItem(scrambled, back, plain.size(), 200);
  EXPECT_EQ(back.Bytes(), plain);
  QByteArray inPlace = scrambled.Bytes();
  // The in-place form undoes the scrambling with the same call and key, so applying it twice gives
  // the plain bytes back.
  ScrambleEventsItem(reinterpret_cast<uint8_t*>(inPlace.data()), inPlace.size(), 200);
  EXPECT_EQ(inPlace, plain);
}

class EventsFileFaults : public EventsFile, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(EventsFileFaults, LeaveTheOldFileAndRaise) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("recording.vme"));
  TEvents events = ThreeItems();
  ASSERT_TRUE(TEventsWriter(&events, &events.Protection()).WriteVME(path, 3));
  const TFolderState before = FolderState(path);
  // Makes the new contents differ from the old file, so a save that did get through would change
  // the folder's state.
  events.Add(NewEventsItem<TTestEventsItem>());
  // Set up after the first save and after the folder was recorded, so the fault meets just the
  // second save.
  TAtomicFileFaults faults(GetParam());
  try {
    TEventsWriter(&events, &events.Protection()).WriteVME(path, 4);
    // ADD_FAILURE does not leave the test, so the checks on the fault and the folder still run.
    ADD_FAILURE() << "the file was written";
  } catch (const EStreamError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot write file \"%1\". %2").arg(path, FaultReason(GetParam())));
  }
  // Makes sure that the planned fault was reached and the error did not come from something else.
  EXPECT_TRUE(faults.Struck());
  EXPECT_EQ(FolderState(path), before);
}

INSTANTIATE_TEST_SUITE_P(Table, EventsFileFaults, ::testing::ValuesIn(SaveFaults), SaveFaultName);
