/*
 * Checks how recorded events travel through block 1108, which holds a creator and a version byte,
 * and block 1109, which holds the events. The fixture records items into Doc, writes it, and reads
 * back either that file or one with handmade or altered blocks appended. Bad event blocks may cost
 * events, but the document itself must still open. A payload has to be taken from a written file
 * before WithBlocks runs, because that empties the event list.
 */
#include "files/vmd/Core.VMD.EventBlocks.h"

#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/files/vmd/Core.VMD.Test.h"
#include "tests/support/Core.Events.TestItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {
// Reading events has to be asked for: a plain Read returns a document without them.
TReaderBaseOptions WithEvents(TReaderBaseOptions options = AllReaderOptions) {
  options.Include(TReaderBaseOption::Events);
  return options;
}

// The Events option governs block 1108 and not the data: a document that has events gets its 1109
// block either way.
TWriterBaseOptions Writing(bool compression) {
  TWriterBaseOptions options{TWriterBaseOption::Events};
  if (compression)
    options.Include(TWriterBaseOption::Compression);
  return options;
}

QByteArray EventPayload(const QByteArray& file, uint32_t id) {
  for (const auto& [blockId, payload] : Blocks(file))
    if (blockId == id)
      return payload;
  return {};
}

// Frames a payload as it lies in a file: id and payload length, 32 bits each, then the bytes. A
// wrong length would shift every block behind it.
QByteArray Block(uint32_t id, const QByteArray& payload) {
  return TVMDBytes().U32(id).U32(uint32_t(payload.size())).Bytes(payload);
}
}  // namespace

class VMDEventBlocks : public VMDVersion5 {
protected:
  // The item type is registered before anything is read, since items of an unregistered type are
  // dropped. The base SetUp runs first.
  void SetUp() override {
    VMDVersion5::SetUp();
    RegisterTestEventsItems();
    NewDocument(4, 3);
    AddPixel(4, 3);
  }

  // Adds count test items whose Integer property runs 0, 1, 2...
  void Record(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      auto item = NewEventsItem<TTestEventsItem>();
      item->FInteger = i;
      // Lengths cycle through 0 to 49 and letters through a to z, so records differ in size and
      // some texts are empty. Item 77 gets 77 % 50 = 27 letters of index 77 % 26 = 25, a "z".
      item->FText = QString(i % 50, QChar(u'a' + i % 26));
      Doc->Events().Add(item);
    }
  }

  // The document written without events, then the given blocks.
  QByteArray WithBlocks(const QByteArray& blocks) {
    // With the list emptied, the written file has no event blocks of its own that could mix with
    // the appended ones.
    Doc->Events().Clear();
    return Write(*Doc, Writing(false)) + blocks;
  }

  static std::vector<int32_t> Integers(const TEvents& events) {
    std::vector<int32_t> values;
    // The cast is unchecked, so the list may hold only TTestEventsItem objects or objects derived
    // from it.
    for (const auto& item : events.AllItems())
      values.push_back(static_cast<TTestEventsItem&>(*item).FInteger);
    return values;
  }
};

TEST_F(VMDEventBlocks, VersionBlockBytesAndOrder) {
  Record(1);
  const QByteArray file = Write(*Doc, Writing(true));
  // Read in little-endian order: id 0x454 = 1108, size 2, then creator 8 and version 2.
  EXPECT_EQ(Block(1108, EventPayload(file, 1108)).toHex(' '), QByteArray("54 04 00 00 02 00 00 00 08 02"));
  EXPECT_EQ(Ids(file), (std::vector<uint32_t>{1102, 1001, 1003, 1004, 1108, 1008, 1109}));
}

TEST_F(VMDEventBlocks, NoEventsWriteNoBlocksAndWithoutTheOptionOnlyTheData) {
  const QByteArray empty = Write(*Doc, Writing(true));
  EXPECT_EQ(Ids(empty), (std::vector<uint32_t>{1102, 1001, 1003, 1004, 1008}));
  Record(2);
  const QByteArray file = Write(*Doc, {TWriterBaseOption::Compression});
  EXPECT_EQ(Ids(file), (std::vector<uint32_t>{1102, 1001, 1003, 1004, 1008, 1109}));
}

TEST_F(VMDEventBlocks, EventsRoundTripRawAndCompressed) {
  Record(300);
  Doc->Events().Add(NewEventsItem<TDerivedTestEventsItem>());  // unregistered: written as −1, dropped
  for (const bool compression : {false, true}) {
    SCOPED_TRACE(compression);
    const QByteArray file = Write(*Doc, Writing(compression));
    const QByteArray payload = EventPayload(file, 1109);
    ASSERT_GE(payload.size(), 5);
    EXPECT_EQ(uint8_t(payload[0]), compression ? 2 : 0);
    // The count behind the compression byte includes the unregistered item, so it is 301 although
    // only 300 items come back.
    EXPECT_EQ(TVMDBytes().U32(301).Data(), payload.mid(1, 4));
    auto read = Read(file, true, WithEvents());
    ASSERT_TRUE(read);
    std::vector<int32_t> expected(300);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(Integers(read->Events()), expected);
    EXPECT_EQ(static_cast<TTestEventsItem&>(*read->Events().GetItem(77)).FText, QString(27, QChar(u'z')));
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(ReadErrors.IsEmpty());
  }
}

TEST_F(VMDEventBlocks, EventsAreReadOnlyWithTheOption) {
  Record(3);
  auto read = Read(Write(*Doc, Writing(true)));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Events().Count(), 0);
}

TEST_F(VMDEventBlocks, VersionAndOlderBlocksDecideWhetherEventsAreRead) {
  Record(2);
  const QByteArray data = Block(1109, EventPayload(Write(*Doc, Writing(false)), 1109));
  struct Case {
    const char* name;
    QByteArray blocks;
    bool unsupportedEvents;
    bool unsupportedCreator;
    int32_t events;
  };
  // A newer version or an old 1103 block longer than four bytes suppresses the events. An unknown
  // creator only adds a message, and its two events are still read.
  const Case cases[] = {
      {"version 2", Block(1108, TVMDBytes().U8(8).U8(2)) + data, false, false, 2},
      {"version 3", Block(1108, TVMDBytes().U8(8).U8(3)) + data, true, false, 0},
      {"creator 5", Block(1108, TVMDBytes().U8(5).U8(2)) + data, false, true, 2},
      {"older block of 5 bytes", Block(1103, QByteArray(5, 'x')) + data, true, false, 0},
      {"older block of 4 bytes", Block(1103, QByteArray(4, 'x')) + data, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = Read(WithBlocks(c.blocks), true, WithEvents());
    ASSERT_TRUE(read);
    EXPECT_EQ(Messages.count(TReaderBaseMessage::UnsupportedEvents) != 0, c.unsupportedEvents);
    EXPECT_EQ(Messages.count(TReaderBaseMessage::UnsupportedCreator) != 0, c.unsupportedCreator);
    EXPECT_EQ(read->Events().Count(), c.events);
  }
}

TEST_F(VMDEventBlocks, ShortBlocksAreInvalid) {
  // One byte where 1108 needs two, and three where 1109 needs five for its compression byte and
  // count.
  for (const QByteArray& blocks : {Block(1108, TVMDBytes().U8(8)), Block(1109, TVMDBytes().U8(0).U16(1))}) {
    auto read = Read(WithBlocks(blocks), true, WithEvents());
    ASSERT_TRUE(read);
    EXPECT_TRUE(ReadErrors.Contains(TReaderBlocksError::InvalidBlock));
  }
}

TEST_F(VMDEventBlocks, DamagedEventsKeepTheItemsBeforeAndTheDocumentOpens) {
  for (const bool compression : {false, true}) {
    SCOPED_TRACE(compression);
    // Raw: the stream ends inside the fourth of five records. Zlib: a long stream is cut, so
    // inflating ends inside a record.
    const int32_t count = compression ? 2000 : 5;
    Doc->Events().Clear();
    Record(count);
    // The raw cut keeps the five header bytes, three fifths of the records and ten bytes more: of
    // a 105-byte payload, 5 + 60 + 10 = 75 stay. Texts grow from item to item here, so three
    // fifths covers the first three records.
    QByteArray payload = EventPayload(Write(*Doc, Writing(compression)), 1109);
    if (compression)
      payload.chop(payload.size() / 3);
    else
      payload.chop(payload.size() - (5 + 3 * (payload.size() - 5) / 5 + 10));
    TLoggerCapture log;
    auto read = Read(WithBlocks(Block(1109, payload)), true, WithEvents());
    ASSERT_TRUE(read);
    EXPECT_TRUE(ReadErrors.Contains(TReaderBlocksError::WrongBlockData));
    EXPECT_TRUE(std::ranges::any_of(log.Lines(), [](const TLoggedLine& line) {
      return line.Msg.contains(QStringLiteral("Read error"));
    }));
    const std::vector<int32_t> items = Integers(read->Events());
    ASSERT_GE(items.size(), compression ? 1u : 3u);
    ASSERT_LT(int32_t(items.size()), count);
    for (size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(items[i], int32_t(i));
    EXPECT_EQ(read->Layer().Count(), 1);
  }
}

TEST_F(VMDEventBlocks, CountPastTheRecordsIsAReadError) {
  Record(2);
  QByteArray payload = EventPayload(Write(*Doc, Writing(false)), 1109);
  // Overwrites the count behind the compression byte while two records remain. The reader has to
  // stop where the data ends, keep both items and report the error.
  payload.replace(1, 4, TVMDBytes().U32(0xFFFFFFFF).Data());
  auto read = Read(WithBlocks(Block(1109, payload)), true, WithEvents());
  ASSERT_TRUE(read);
  EXPECT_EQ(Integers(read->Events()), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(ReadErrors.Contains(TReaderBlocksError::WrongBlockData));
}
