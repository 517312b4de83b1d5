/*
 * Checks how an events item turns its property list into a stream and back. Save and Load run an
 * item against memory streams, and streams built by hand with TPropertyStreamBuilder supply bytes
 * that a healthy item would not write. One local item has two small properties whose exact bytes
 * can be compared, while another builds a list that its fields can make faulty. The tests move
 * from the exact layout through round trips to entries that are skipped, streams that end early,
 * and damage or class errors that raise.
 */
#include "files/events/Core.Events.Item.h"

#include "core/Core.MemoryStream.h"
#include "tests/support/Core.Events.TestItems.h"
#include "tests/support/Core.Events.VMEBuilder.h"

#include <gtest/gtest.h>

namespace {
QByteArray Save(const TEventsItem& item) {
  TMemoryStream stream;
  EXPECT_TRUE(item.SaveTo(&stream));
  return stream.Bytes();
}

// Hands back LoadFrom's answer unchecked and lets exceptions through, because some tests expect
// false and others expect EStreamReadError.
bool Load(TEventsItem& item, const QByteArray& bytes) {
  TMemoryStream stream(bytes);
  return item.LoadFrom(&stream);
}

// Byte and Boolean only, to see their entries' exact bytes.
class TSmallItem : public TEventsItem {
public:
  uint8_t FByte = 0;
  bool FFlag = false;
  void SetDefaults() override {
    FByte = 9;
    FFlag = true;
  }
  const TEventsPropertyList& Properties() const override {
    // Built once and shared by the objects of the class, which works because it holds member
    // pointers and no object. An entry's index is its place in this list: Byte is 0 and Flag is 1.
    static const TEventsPropertyList list = TEventsPropertiesOf<TSmallItem>(TEventsItem::Properties())
                                                .Integer("Byte", &TSmallItem::FByte)
                                                .Boolean("Flag", &TSmallItem::FFlag);
    return list;
  }
};

class TBrokenItem : public TEventsItem {
public:
  int32_t FValue = 0;
  TEventsPropertyKind FKind = TEventsPropertyKind::Integer;
  bool FReadable = true, FWriteable = true;
  void SetDefaults() override {}
  const TEventsPropertyList& Properties() const override {
    // Rebuilt on each call, so a test can change the fields after construction and still see the
    // effect. The next call replaces what an earlier returned reference shows.
    FList.clear();
    TEventsProperty property{QStringLiteral("Value"), FKind, 0, {}, {}};
    if (FReadable)
      property.Read = [](const TEventsItem& item) -> TEventsPropertyValue {
        // Integers travel in the property value as int64_t. The writer below asks for exactly that
        // type, and std::get throws if the value holds another one.
        return int64_t(static_cast<const TBrokenItem&>(item).FValue);
      };
    if (FWriteable)
      property.Write = [](TEventsItem& item, const TEventsPropertyValue& value) {
        static_cast<TBrokenItem&>(item).FValue = int32_t(std::get<int64_t>(value));
      };
    FList.push_back(property);
    return FList;
  }

private:
  // Mutable because the const Properties() refills it.
  mutable TEventsPropertyList FList;
};
}  // namespace

TEST(EventsItem, WithoutPropertiesStreamsFourZeroBytes) {
  TEmptyTestEventsItem item;
  // The stream opens with a 32-bit count of entries, so an item without properties is just that
  // count, zero.
  EXPECT_EQ(Save(item), QByteArray(4, '\0'));
  EXPECT_TRUE(Load(item, QByteArray(4, '\0')));
}

TEST(EventsItem, ByteAndBooleanStreamAsThirtyTwoBitsOfKindsOneAndThree) {
  auto item = NewEventsItem<TSmallItem>();
  // 9 and 1 are the values from SetDefaults, which shows that NewEventsItem applies it. Both
  // one-byte fields are widened to 32 bits, the Boolean under kind 3 like an ordinal.
  const QByteArray expected = TPropertyStreamBuilder(2).Entry(0, 1).U32(9).Entry(1, 3).U32(1).Bytes();
  EXPECT_EQ(Save(*item), expected);
}

TEST(EventsItem, EveryKindRoundTrips) {
  auto written = NewEventsItem<TTestEventsItem>();
  written->FInteger = -123456;
  written->FByte = 17;
  written->FBoolean = false;
  written->FMode = TTestEventsMode::Third;
  written->FFlags = {TTestEventsFlag::B, TTestEventsFlag::C};
  written->FSingle = -0.75f;
  written->FAnsi = "bytes\x01";
  written->FWide = QStringLiteral("Wide \u00e9");
  // Lies far outside 32 bits, so a value cut to an int32_t on the way would show.
  written->FInt64 = -(int64_t(1) << 50);
  written->FGuid = TEventsGUID::Create(QUuid::createUuid());
  written->FText = QString::fromUtf8("Text \xF0\x9F\x8E\xA8");
  // Made without NewEventsItem, so the defaults are not applied and matching values have to come
  // from the stream.
  auto read = std::make_shared<TTestEventsItem>();
  ASSERT_TRUE(Load(*read, Save(*written)));
  EXPECT_EQ(read->FInteger, written->FInteger);
  EXPECT_EQ(read->FByte, written->FByte);
  EXPECT_EQ(read->FBoolean, written->FBoolean);
  EXPECT_EQ(read->FMode, written->FMode);
  EXPECT_EQ(read->FFlags, written->FFlags);
  EXPECT_EQ(read->FSingle, written->FSingle);
  EXPECT_EQ(read->FAnsi, written->FAnsi);
  EXPECT_EQ(read->FWide, written->FWide);
  EXPECT_EQ(read->FInt64, written->FInt64);
  EXPECT_EQ(read->FGuid, written->FGuid);
  EXPECT_EQ(read->FText, written->FText);
}

TEST(EventsItem, DoubleReadsBackAsTheNearestSingle) {
  auto written = NewEventsItem<TTestEventsItem>();
  written->FDouble = 0.1;
  auto read = NewEventsItem<TTestEventsItem>();
  ASSERT_TRUE(Load(*read, Save(*written)));
  // The value passes through a 32-bit float: 0.1 comes back as about 0.1000000015, so a comparison
  // with 0.1 would fail.
  EXPECT_EQ(read->FDouble, double(0.1f));
}

TEST(EventsItem, EmptyGuidIsKindSeventeenOfLengthZero) {
  auto written = NewEventsItem<TTestEventsItem>();
  const QByteArray bytes = Save(*written);
  // Properties 0..9 come before the GUID; find its entry by index 10 and kind 17.
  const QByteArray entry = TPropertyStreamBuilder(0).Entry(10, 17).U32(0).Bytes().mid(4);
  EXPECT_TRUE(bytes.contains(entry));
  auto read = NewEventsItem<TTestEventsItem>();
  // A real GUID is put in first, so the null result proves that the entry of length zero overwrote
  // it.
  read->FGuid = TEventsGUID::Create(QUuid::createUuid());
  ASSERT_TRUE(Load(*read, bytes));
  EXPECT_TRUE(TEventsGUID::ToGUID(read->FGuid).isNull());
}

TEST(EventsItem, ShortStreamsAndEmptyCounts) {
  auto item = NewEventsItem<TTestEventsItem>();
  item->FInteger = 55;
  // Three bytes cannot hold the count. That answers false, unlike a missing entry after a complete
  // count, which raises.
  EXPECT_FALSE(Load(*item, QByteArray(3, '\0')));
  EXPECT_FALSE(item->LoadFrom(nullptr));
  EXPECT_FALSE(item->SaveTo(nullptr));
  // Counts of 0 and -5 both mean no entries and still succeed. FInteger stays 55, so loading does
  // not reset an item to its defaults first.
  EXPECT_TRUE(Load(*item, TPropertyStreamBuilder(0).Bytes()));
  EXPECT_TRUE(Load(*item, TPropertyStreamBuilder(-5).Bytes()));
  EXPECT_EQ(item->FInteger, 55);
}

// Values that do not fit the property are skipped by their stored kind; the entries after
// them are still read.
TEST(EventsItem, SkipsValuesThatDoNotFitAndReadsOn) {
  struct TCase {
    const char* name;
    QByteArray skipped;  // one entry
  };
  // mid(4) drops the builder's count, leaving a bare entry to splice in. 0xFFFF is -1 as a signed
  // 16-bit index, ordinal 3 is one past the last mode, and 0b1000 is a bit above those of the set.
  const TCase cases[] = {
      {"unknown index, integer", TPropertyStreamBuilder(0).Entry(99, 1).U32(5).Bytes().mid(4)},
      {"unknown index, byte array", TPropertyStreamBuilder(0).Entry(500, 17).U32(3).Raw("abc").Bytes().mid(4)},
      {"negative index", TPropertyStreamBuilder(0).Entry(0xFFFF, 18).Raw(QByteArray("\x01\x00x\x00", 4)).Bytes().mid(4)},
      {"kind mismatch", TPropertyStreamBuilder(0).Entry(0, 17).U32(2).Raw("zz").Bytes().mid(4)},
      {"enumeration past its values", TPropertyStreamBuilder(0).Entry(3, 3).U32(3).Bytes().mid(4)},
      {"negative ordinal", TPropertyStreamBuilder(0).Entry(3, 3).U32(0xFFFFFFFF).Bytes().mid(4)},
      {"Boolean of 2", TPropertyStreamBuilder(0).Entry(2, 3).U32(2).Bytes().mid(4)},
      {"set bit outside the set", TPropertyStreamBuilder(0).Entry(4, 6).U32(0b1000).Bytes().mid(4)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = NewEventsItem<TTestEventsItem>();
    // The second entry checks the skipping: if the first were passed over by a wrong number of
    // bytes, "ok" would be misread. Its length 2 counts characters, so four bytes follow.
    const QByteArray bytes = TPropertyStreamBuilder(2).Raw(c.skipped).Entry(11, 18).Raw(QByteArray("\x02\x00o\x00k\x00", 6)).Bytes();
    ASSERT_TRUE(Load(*item, bytes));
    // From here to the flags, these are the values a new item starts with, so the skipped entry
    // changed nothing.
    EXPECT_EQ(item->FInteger, 7);
    EXPECT_TRUE(item->FBoolean);
    EXPECT_EQ(item->FMode, TTestEventsMode::Second);
    EXPECT_EQ(item->FFlags, TZTKEnumSet<TTestEventsFlag>({TTestEventsFlag::A}));
    EXPECT_EQ(item->FText, QStringLiteral("ok"));
  }
}

TEST(EventsItem, UnknownKindEndsTheStreamKeepingWhatWasRead) {
  auto item = NewEventsItem<TTestEventsItem>();
  // The length of a value of kind 99 is unknown, so the reader cannot step over it and stops
  // there. Loading still answers true, and FByte keeps its default of 200.
  const QByteArray bytes = TPropertyStreamBuilder(3).Entry(0, 1).U32(42).Entry(1, 99).Raw("garbage").Bytes();
  ASSERT_TRUE(Load(*item, bytes));
  EXPECT_EQ(item->FInteger, 42);
  EXPECT_EQ(item->FByte, 200);
}

TEST(EventsItem, DamageRaisesReadErrorsWithoutAllocatingBeyondTheStream) {
  // Every row has a complete count and then runs out of bytes, inside a value or, in the fourth
  // row, where the second entry should begin.
  const QByteArray cases[] = {
      TPropertyStreamBuilder(1).Entry(10, 17).U32(0xFFFFFFFF).Bytes(),  // a 4 GiB array
      TPropertyStreamBuilder(1).Entry(10, 17).U32(5).Raw("ab").Bytes(),
      TPropertyStreamBuilder(1).Entry(0, 1).Raw("ab").Bytes(),
      TPropertyStreamBuilder(2).Entry(0, 1).U32(1).Bytes(),  // count beyond the entries
      TPropertyStreamBuilder(1).Entry(11, 18).Raw(QByteArray("\xFF\xFF", 2)).Bytes(),
  };
  for (const QByteArray& bytes : cases) {
    auto item = NewEventsItem<TTestEventsItem>();
    EXPECT_THROW(Load(*item, bytes), EStreamReadError);
  }
}

TEST(EventsItem, ProgrammingErrorsOfAClassRaiseTheirMessages) {
  TBrokenItem unreadable;
  unreadable.FReadable = false;
  TMemoryStream out;
  try {
    unreadable.SaveTo(&out);
    FAIL();
  } catch (const EVelmiraError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Property Value is not readable"));
  }
  TBrokenItem unstreamable;
  // A kind that cannot be streamed is reported by its number, so the message ends in 2.
  unstreamable.FKind = static_cast<TEventsPropertyKind>(2);
  try {
    unstreamable.SaveTo(&out);
    FAIL();
  } catch (const EVelmiraError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Property Value kind 2"));
  }
  TBrokenItem unwriteable;
  unwriteable.FWriteable = false;
  try {
    // The entry matches the property's index and kind, so loading gets as far as needing the
    // missing Write.
    Load(unwriteable, TPropertyStreamBuilder(1).Entry(0, 1).U32(1).Bytes());
    FAIL();
  } catch (const EVelmiraError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Property Value is not writeable"));
  }
}
