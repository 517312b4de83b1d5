/*
 * Checks a newest-first list of recently used colors, limited to seventeen, that sends a message
 * on each add and is saved under numbered session keys. Most tests use grays, so a whole list can
 * be compared as plain numbers. Adding moves a color that is already present to the front, while
 * loading takes the stored entries as they are, in the order of their numbers. The session entry
 * is tested by loading through it and reading the history it shares.
 */
#include "app/services/Velmira.ColorsHistory.h"

#include "app/services/Velmira.ColorsHistory.Session.h"
#include "tests/app/services/CountingMessenger.h"

#include <gtest/gtest.h>

namespace {

// Three equal fields make the color independent of field order, and one number is enough to
// identify it.
TColorRGB8 Gray(uint8_t value) { return TColorRGB8{value, value, value}; }

class ColorsHistory : public testing::Test {
protected:
  std::shared_ptr<TCountingMessenger> Messenger = std::make_shared<TCountingMessenger>();
  TColorsHistory History{Messenger};

  std::vector<uint8_t> Grays() {
    std::vector<uint8_t> result;
    for (int32_t i = 0; i < History.ItemCount(); ++i)
      result.push_back(History.GetItem(i).R);
    return result;
  }
};

TEST_F(ColorsHistory, KeepsTheSeventeenNewestNewestFirst) {
  // Twenty adds leave 20 down to 4: the first three fall off, and the last valid index, 16, holds
  // 4.
  for (uint8_t i = 1; i <= 20; ++i)
    History.AddItem(Gray(i));
  ASSERT_EQ(History.ItemCount(), 17);
  EXPECT_EQ(History.GetItem(0), Gray(20));
  EXPECT_EQ(History.GetItem(16), Gray(4));
}

TEST_F(ColorsHistory, AddingTheFirstColorChangesNothingButSends) {
  History.AddItem(Gray(1));
  History.AddItem(Gray(1));
  EXPECT_EQ(Grays(), std::vector<uint8_t>{1});
  // The second add leaves the list as it was but still sends, so there is one message per call and
  // not per change.
  EXPECT_EQ(Messenger->Count<TColorsHistoryChanged>(), 2);
}

TEST_F(ColorsHistory, AddingTheThirdMovesItToTheFront) {
  // Added as 3, 2, 1, so the list reads 1, 2, 3 and the color 3 is at the end when it is added
  // again.
  for (uint8_t i : {3, 2, 1})
    History.AddItem(Gray(i));
  History.AddItem(Gray(3));
  EXPECT_EQ(Grays(), (std::vector<uint8_t>{3, 1, 2}));
}

TEST_F(ColorsHistory, GetItemOutsideTheListRaises) {
  History.AddItem(Gray(1));
  // The count itself is the first index past the end, so both sides of the valid range are
  // covered.
  EXPECT_THROW(History.GetItem(History.ItemCount()), EArgumentOutOfRange);
  EXPECT_THROW(History.GetItem(-1), EArgumentOutOfRange);
}

TEST_F(ColorsHistory, SavesNumberedUpperCaseKeys) {
  History.AddItem(TColorRGB8{0x0c, 0xb0, 0xff});
  History.AddItem(Gray(0));
  TSessionValues values;
  EXPECT_TRUE(History.SaveSession(values));
  // The color added last gets number 1. The fields 0c, b0, ff are written in reverse order, as
  // FFB00C.
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("History.1"), QStringLiteral("000000")},
                                    {QStringLiteral("History.2"), QStringLiteral("FFB00C")}}));
}

struct TColorsHistoryLoadCase {
  const char* Name;
  TSessionValues Values;
  std::vector<uint8_t> Expected;
};

class ColorsHistoryLoad : public ColorsHistory, public testing::WithParamInterface<TColorsHistoryLoadCase> {};

TEST_P(ColorsHistoryLoad, ReadsNumberedKeysInOrder) {
  // 200 is in no expected list, so it would show if a load added to the old items. An empty map
  // must remove it too.
  History.AddItem(Gray(200));
  EXPECT_TRUE(History.LoadSession(GetParam().Values));
  EXPECT_EQ(Grays(), GetParam().Expected);
}

TSessionValues Numbered(int32_t count) {
  TSessionValues values;
  // Each color repeats its number as two hex digits, zero padded: number 10 is stored as 0A0A0A
  // and reads back as gray 10.
  for (int32_t i = 1; i <= count; ++i)
    values[QStringLiteral("History.%1").arg(i)] = QStringLiteral("%1%1%1").arg(i, 2, 16, QLatin1Char('0'));
  return values;
}

// History.10 sorts before History.9 as text, yet 9 must come first, so numbers are compared as
// numbers. 99999 is still read, while 100000, 0, a leading zero, a minus sign and a lower-case
// prefix are ignored. Malformed colors are skipped without ending the load, and of twenty entries
// the seventeen with the lowest numbers stay. Equal colors both remain, unlike with AddItem.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorsHistoryLoad,
    testing::Values(
        TColorsHistoryLoadCase{"GapsAreSkipped",
                  {{QStringLiteral("History.1"), QStringLiteral("010101")},
                   {QStringLiteral("History.3"), QStringLiteral("030303")}},
                  {1, 3}},
        TColorsHistoryLoadCase{"NumbersInNumericOrder",
                  {{QStringLiteral("History.10"), QStringLiteral("0A0A0A")},
                   {QStringLiteral("History.9"), QStringLiteral("090909")}},
                  {9, 10}},
        TColorsHistoryLoadCase{"OnlyTheFirstSeventeen", Numbered(20),
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        TColorsHistoryLoadCase{"BadColorsAreSkipped",
                  {{QStringLiteral("History.1"), QStringLiteral("ZZ0000")},
                   {QStringLiteral("History.2"), QStringLiteral("0202")},
                   {QStringLiteral("History.3"), QStringLiteral("030303")}},
                  {3}},
        TColorsHistoryLoadCase{"KeysOutsideTheNumbering",
                  {{QStringLiteral("History.99999"), QStringLiteral("050505")},
                   {QStringLiteral("History.100000"), QStringLiteral("060606")},
                   {QStringLiteral("History.0"), QStringLiteral("070707")},
                   {QStringLiteral("History.01"), QStringLiteral("080808")},
                   {QStringLiteral("History.-1"), QStringLiteral("090909")},
                   {QStringLiteral("history.1"), QStringLiteral("0A0A0A")}},
                  {5}},
        TColorsHistoryLoadCase{"DuplicatesAreKept",
                  {{QStringLiteral("History.1"), QStringLiteral("010101")},
                   {QStringLiteral("History.2"), QStringLiteral("010101")}},
                  {1, 1}},
        TColorsHistoryLoadCase{"EmptyClears", {}, {}}),
    [](const testing::TestParamInfo<TColorsHistoryLoadCase>& info) { return std::string(info.param.Name); });

TEST(ColorsHistorySession, PassesSectionColorsToTheHistory) {
  auto history = std::make_shared<TColorsHistory>(std::make_shared<TCountingMessenger>());
  TColorsHistorySession entry(history);
  EXPECT_EQ(entry.GetSection(), TSessionSection::Colors);
  EXPECT_TRUE(entry.LoadValues({{QStringLiteral("History.1"), QStringLiteral("ff0000")}}));
  // Ends the test if the list is empty, because GetItem(0) would then throw.
  ASSERT_EQ(history->ItemCount(), 1);
  EXPECT_EQ(history->GetItem(0), (TColorRGB8{0, 0, 255}));
}

} // namespace
