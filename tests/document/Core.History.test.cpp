/*
 * Exercises a document's undo history, then the items and restore options its entries work with.
 * The history tests build a document, add entries by pairing BeginAdd with EndAdd, move through
 * them with Step, StepBack and StepForward, and compare index, count and captions with what must
 * remain. Entry 0 is the state the document started with, so n additions within the capacity leave
 * n + 1 entries. Refused calls show in the return value, the unchanged entries or a captured log
 * message.
 */
#include "document/Core.History.h"

#include "core/base/Core.Exception.h"
#include "document/Core.History.Item.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

class HistoryTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }

  // Adds a closed entry with no data pushed into its item. A failed ASSERT here leaves this helper
  // alone; the calling test runs on.
  void Add(const QString& caption) {
    ASSERT_NE(History().BeginAdd(caption, THistoryEntryKind::BrushTool), nullptr);
    History().EndAdd();
  }

  void NewDocumentWithCapacity(int32_t capacity) {
    Doc = std::make_unique<TDocumentData>(QString(), 200, 100, 72, TZTKColorMode::RGB8, QStringLiteral("Open"),
                                          capacity, false, QStringLiteral("Velmira 1.0"));
  }

  // True when a captured line has this severity and exactly this text after the {THistory} prefix.
  // Other lines are ignored and repeats are not noticed, so a test that needs a count must count
  // the lines itself.
  static bool Logged(const TLoggerCapture& log, TZTKLoggerSeverity severity, const QString& text) {
    const auto lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const TLoggedLine& line) {
      return line.Severity == severity && line.Msg == QStringLiteral("{THistory} ") + text;
    });
  }
};

TEST_F(HistoryTest, NewDocumentHoldsTheStartEntry) {
  NewDocument();
  ASSERT_EQ(History().Capacity(), TDocumentData::DefaultHistoryCount);
  EXPECT_EQ(History().EntryIndex(), 0);
  EXPECT_EQ(History().EntryCount(), 1);
  ASSERT_NE(History().Entries(0), nullptr);
  EXPECT_EQ(History().Entries(0)->Caption(), QStringLiteral("New"));
  EXPECT_EQ(History().Entries(0)->Kind(), THistoryEntryKind::Default);
  EXPECT_EQ(History().Entries(0)->HistoryItem(), nullptr);
  THistoryItemRestoreOptions options;
  EXPECT_FALSE(History().StepBack(options));
  EXPECT_FALSE(History().StepForward(options));
}

TEST_F(HistoryTest, AddingAfterUndoDropsTheRedoEntries) {
  NewDocument();
  for (const char* caption : {"A", "B", "C"}) Add(QString::fromLatin1(caption));
  THistoryItemRestoreOptions options;
  // The start entry is 0 and A, B, C are 1 to 3, so two steps go from 3 to 1 and leave B and C to
  // redo.
  ASSERT_TRUE(History().StepBack(options));
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(History().EntryIndex(), 1);
  EXPECT_EQ(History().EntryCount(), 4);
  EXPECT_TRUE(History().Snapshot().HasData(THistoryItemData::DocumentSnapshot));

  TLoggerCapture log;
  // Adding at index 1 drops entries 2 and 3 and puts D at 2, which makes the count 3. The document
  // snapshot held after the undo goes as well.
  Add(QStringLiteral("D"));
  EXPECT_TRUE(Logged(log, TZTKLoggerSeverity::Warning, "Fixing invalid entries count"));
  EXPECT_EQ(History().EntryIndex(), 2);
  EXPECT_EQ(History().EntryCount(), 3);
  EXPECT_EQ(History().Entries(2)->Caption(), QStringLiteral("D"));
  EXPECT_EQ(History().Entries(3), nullptr);
  EXPECT_FALSE(History().Snapshot().HasData(THistoryItemData::DocumentSnapshot));
  EXPECT_FALSE(History().Snapshot().HasData(THistoryItemData::SelectionSnapshot));
}

TEST_F(HistoryTest, FullHistoryDropsTheOldestEntries) {
  NewDocumentWithCapacity(3);
  // With the start entry, six entries pass through three places: the start, 1 and 2 fall out, and
  // 3, 4, 5 end at indexes 0 to 2.
  for (const char* caption : {"1", "2", "3", "4", "5"}) Add(QString::fromLatin1(caption));
  EXPECT_EQ(History().EntryCount(), 3);
  EXPECT_EQ(History().EntryIndex(), 2);
  EXPECT_EQ(History().Entries(0)->Caption(), QStringLiteral("3"));
  EXPECT_EQ(History().Entries(2)->Caption(), QStringLiteral("5"));
  THistoryItemRestoreOptions options;
  EXPECT_TRUE(History().Step(-1, options));
  EXPECT_EQ(History().EntryIndex(), 0);
}

TEST_F(HistoryTest, StepClampsAndRefusesTheCurrentIndex) {
  NewDocument();
  for (const char* caption : {"1", "2", "3", "4"}) Add(QString::fromLatin1(caption));
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(2, options));
  {
    TLoggerCapture log;
    options.Area = {1, 1, 2, 2};
    EXPECT_FALSE(History().Step(2, options));
    EXPECT_EQ(options.Area, TRect{});
    EXPECT_TRUE(log.Lines().empty());
  }
  EXPECT_TRUE(History().Step(1000, options));
  EXPECT_EQ(History().EntryIndex(), 4);
  {
    TLoggerCapture log;
    // Clamping gives 4, now the current index, so the same call that succeeded before is refused.
    // Unlike the in-range refusal above, it logs a warning.
    EXPECT_FALSE(History().Step(1000, options));
    EXPECT_TRUE(Logged(log, TZTKLoggerSeverity::Warning, "Invalid index to step to"));
  }
  EXPECT_TRUE(History().Step(-5, options));
  EXPECT_EQ(History().EntryIndex(), 0);
}

TEST_F(HistoryTest, OpenEntryRefusesAnotherAndUnpairedEndLogsOnce) {
  NewDocument();
  ASSERT_NE(History().BeginAdd(QStringLiteral("A"), THistoryEntryKind::Default), nullptr);
  EXPECT_EQ(History().BeginAdd(QStringLiteral("B"), THistoryEntryKind::Default), nullptr);
  auto own = std::make_unique<THistoryItem>();
  // own is passed by reference and a refusal must leave it with the caller; otherwise the item
  // would be lost without an entry to hold it.
  EXPECT_EQ(History().BeginAdd(QStringLiteral("C"), THistoryEntryKind::Default, own), nullptr);
  EXPECT_NE(own, nullptr);
  EXPECT_EQ(History().EntryCount(), 2);
  TLoggerCapture log;
  History().EndAdd();
  // The first call closes A without an error; the second has no open entry and logs the one error
  // counted below.
  History().EndAdd();
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const TLoggedLine& line) { return line.Severity == TZTKLoggerSeverity::Error; }),
            1);
  EXPECT_TRUE(Logged(log, TZTKLoggerSeverity::Error, "Unparied EndUpdate"));
  EXPECT_FALSE(History().IsOpen());
}

TEST_F(HistoryTest, CustomItemBelongsToTheEntry) {
  NewDocument();
  auto own = std::make_unique<THistoryItem>();
  THistoryItem* raw = own.get();
  // An accepted item moves into the entry: own becomes null while the address stays the same, so
  // raw still identifies it.
  EXPECT_EQ(History().BeginAdd(QStringLiteral("C"), THistoryEntryKind::TextTool, own), raw);
  History().EndAdd();
  EXPECT_EQ(own, nullptr);
  EXPECT_EQ(History().Entries(1)->HistoryItem(), raw);
}

TEST_F(HistoryTest, ClearKeepsTheCurrentEntryOnly) {
  NewDocument();
  for (int i = 1; i <= 5; ++i) {
    ASSERT_NE(History().BeginAdd(QString::number(i), i == 3 ? THistoryEntryKind::CropTool : THistoryEntryKind::Default),
              nullptr);
    History().EndAdd();
  }
  THistoryItemRestoreOptions options;
  // Entry i has caption i because the start entry takes 0. Clear then moves entry 3 to index 0
  // with its caption and its distinct kind, but without its item.
  ASSERT_TRUE(History().Step(3, options));
  History().Clear();
  EXPECT_EQ(History().EntryCount(), 1);
  EXPECT_EQ(History().EntryIndex(), 0);
  EXPECT_EQ(History().Entries(0)->Caption(), QStringLiteral("3"));
  EXPECT_EQ(History().Entries(0)->Kind(), THistoryEntryKind::CropTool);
  EXPECT_EQ(History().Entries(0)->HistoryItem(), nullptr);
}

// Starting or clearing while an entry is open would free the item its caller still fills.
TEST_F(HistoryTest, StartAndClearAreRefusedWhileAnEntryIsOpen) {
  NewDocument();
  THistoryItem* item = History().BeginAdd(QStringLiteral("A"), THistoryEntryKind::Default);
  ASSERT_NE(item, nullptr);
  TLoggerCapture log;
  History().Start(QStringLiteral("Again"));
  History().Clear();
  EXPECT_TRUE(Logged(log, TZTKLoggerSeverity::Warning, "Cannot start a new history while an entry is open"));
  EXPECT_TRUE(Logged(log, TZTKLoggerSeverity::Warning, "Cannot clear the history while an entry is open"));
  EXPECT_EQ(History().EntryCount(), 2);
  EXPECT_EQ(History().Entries(1)->HistoryItem(), item);
  History().EndAdd();
}

TEST_F(HistoryTest, NoCapacityKeepsNothing) {
  NewDocumentWithCapacity(0);
  // With no room even for the start entry the index is -1, and adding, clearing and stepping must
  // cope with having no current entry.
  EXPECT_EQ(History().EntryCount(), 0);
  EXPECT_EQ(History().EntryIndex(), -1);
  EXPECT_EQ(History().BeginAdd(QStringLiteral("A"), THistoryEntryKind::Default), nullptr);
  TLoggerCapture log;
  History().Clear();
  EXPECT_TRUE(Logged(log, TZTKLoggerSeverity::Warning, "No current entry to keep"));
  EXPECT_EQ(History().EntryCount(), 0);
  THistoryItemRestoreOptions options;
  EXPECT_FALSE(History().Step(0, options));
}

TEST(HistoryItemTest, FreshItemHasNoDataAndRestoresNothing) {
  THistoryItem item;
  for (int32_t k = 0; k < HistoryItemDataCount; ++k) EXPECT_FALSE(item.HasData(static_cast<THistoryItemData>(k)));
  // GetData makes the part, yet HasData stays false: it tells of recorded content, not of an
  // object having been made.
  item.GetData(THistoryItemData::PixelLayerData);
  EXPECT_FALSE(item.HasData(THistoryItemData::PixelLayerData));
}

TEST(HistoryItemTest, EveryKindIsMadeEmptyOnFirstAccess) {
  THistoryItem item;
  for (int32_t k = 0; k < HistoryItemDataCount; ++k) {
    const auto kind = static_cast<THistoryItemData>(k);
    SCOPED_TRACE(HistoryItemDataName(kind).toStdString());
    EXPECT_EQ(&item.GetData(kind), &item.GetData(kind));
    EXPECT_FALSE(item.HasData(kind));
  }
}

// The kinds' values are stored, so each keeps its place; the names follow the values.
TEST(HistoryItemTest, KindsKeepTheirValuesAndNames) {
  const char* const names[] = {
      "ActiveLayer", "LayerProperties", "PixelLayerData", "LayerCreation", "GroupLayerData",
      "TextLayerData", "LayerDeletion", "LayerArrangement", "DocumentSnapshot", "SelectionSnapshot",
      "ActiveSelection", "SelectionsProperties", "SelectionsData", "SelectionsCreation", "SelectionsDeletion",
      "SelectionCreation", "SelectionDeletion", "SelectionData", "ColorMode", "ImpastoProperties",
      "GuideData", "GuideCreation", "GuideSnapshot", "GuideClear", "PersGridProperties"};
  // Stops before the loop when a kind is added without a name here, which would otherwise read
  // past the array.
  ASSERT_EQ(std::size(names), size_t(HistoryItemDataCount));
  for (int32_t k = 0; k < HistoryItemDataCount; ++k)
    EXPECT_EQ(HistoryItemDataName(static_cast<THistoryItemData>(k)), QLatin1String(names[k])) << "value " << k;
}

TEST(HistoryItemTest, RestoreOptionsOnlySwitchFlagsOn) {
  THistoryItemRestoreOptions options;
  options.Update({}, {TRestoreOptionsFlag::Resize});
  EXPECT_TRUE(options.UpdateSize);
  EXPECT_EQ(options.Area, TRect{});
  options.Update({10, 10, 20, 20}, {TRestoreOptionsFlag::Invalidate});
  // The union with {10, 10, 20, 20} takes the smaller left and top and the larger right and
  // bottom: {0, 10, 20, 30}. Top stays 10, so the empty area passed first added no corner at the
  // origin.
  options.Update({0, 15, 12, 30}, {});
  EXPECT_EQ(options.Area, (TRect{0, 10, 20, 30}));
  THistoryItemRestoreOptions repaint;
  repaint.Area = {-5, 0, 1, 1};
  // repaint asks for no invalidation, and appending it must not take back the Invalidate already
  // set.
  options.Append(repaint);
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  EXPECT_EQ(options.Area, (TRect{-5, 0, 20, 30}));
  EXPECT_FALSE(options.UpdateViewport);
  options.Reset();
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Repaint);
  EXPECT_FALSE(options.UpdateSize);
}

}  // namespace
