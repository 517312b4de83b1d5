/*
 * Exercises in-place edits of a shape file and its migration from version 2. Each test edits a
 * file in a temporary folder through an updater that lives for one statement, then judges the
 * result twice: by raw byte ranges and by reading the shapes back. The offsets rest on the entry
 * layout: after the 8-byte file header come a 16-byte id, a 510-byte name field and a 4-byte
 * figure count, then the figures, where FilePos points.
 */
#include "presets/Velmira.CustomShapeLibrary.VSHUpdater.h"

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.CustomShapeLibrary.VSHReader.h"
#include "tests/presets/VSHTestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Custom shapes enter files only whole: the updater offers no Insert.
template <class TUpdater>
concept CHasInsert = requires(TUpdater& updater) { updater.Insert(QUuid(), QString(), TVectorFigureGroup()); };
// Checked at compile time, so adding an Insert that takes an id, a name and figures stops the
// build.
static_assert(!CHasInsert<TCustomShapeVSHUpdater>);

// Gives an empty list when ReadFile fails, even if some entries had been read by then.
std::vector<TCustomShapeVSHItem> ReadShapes(const QByteArray& bytes) {
  TMemoryStream stream(bytes);
  TCustomShapeVSHReader reader(&stream);
  return reader.ReadFile() ? reader.Items() : std::vector<TCustomShapeVSHItem>();
}

class VSHUpdater : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  // Built from FDir, so it must stay declared after it.
  QString FFile = FDir.filePath(QStringLiteral("Shapes.vsh"));
  QByteArray FBytes = TestVSHFile({TestVSHEntry(ShapeA, QStringLiteral("first"), {TestVSHShapeFigure(0, 255)}),
                                   TestVSHEntry(ShapeB, QStringLiteral("second"), {TestVSHShapeFigure(9, 99)})});

  // A fatal failure here keeps the test body from running on an absent file.
  void SetUp() override { ASSERT_TRUE(WriteTestFile(FFile, FBytes)); }
};

TEST_F(VSHUpdater, ARenameRewritesOnlyTheNameFieldBeforeTheFigureCount) {
  const std::vector<TCustomShapeVSHItem> before = ReadShapes(FBytes);
  ASSERT_EQ(before.size(), 2u);
  // Lies just past the figure count: the count starts at position - 4 and the name field 510 bytes
  // earlier, at position - 514.
  const uint32_t position = before[1].FilePos;
  TCustomShapeVSHUpdater(FFile).Rename(position, QStringLiteral("renamed"));
  const QByteArray after = ReadTestFile(FFile);
  ASSERT_EQ(after.size(), FBytes.size());
  // Covers the whole first entry and the second one's id, which sits right before its name.
  EXPECT_EQ(after.left(qsizetype(position) - 514), FBytes.left(qsizetype(position) - 514));
  EXPECT_EQ(after.mid(qsizetype(position) - 514, 510), TestNameField(QStringLiteral("renamed")));
  EXPECT_EQ(after.mid(qsizetype(position) - 4), FBytes.mid(qsizetype(position) - 4));
  const std::vector<TCustomShapeVSHItem> read = ReadShapes(after);
  EXPECT_EQ(read[1].Caption, QStringLiteral("renamed"));
  EXPECT_EQ(read[1].Data, before[1].Data);
}

TEST_F(VSHUpdater, ARemovalZeroesTheIdAndBlanksTheNameAndTheNextEntryStillReads) {
  const std::vector<TCustomShapeVSHItem> before = ReadShapes(FBytes);
  TCustomShapeVSHUpdater(FFile).Remove(before[0].FilePos);
  const QByteArray after = ReadTestFile(FFile);
  // 526 is the 16-byte id plus the 510-byte name field. The figure count and the figures stay, so
  // a reader can still find where the next entry begins.
  EXPECT_EQ(after.mid(8, 526), QByteArray(526, '\0'));
  EXPECT_EQ(after.mid(8 + 526), FBytes.mid(8 + 526));
  const std::vector<TCustomShapeVSHItem> read = ReadShapes(after);
  // The entry with the null id is not listed, so index 0 now holds what was index 1 before.
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].ID, ShapeB);
  EXPECT_EQ(read[0].Data, before[1].Data);
}

// The middle entry has a null id, as a removed one does. Fit still hands it to the callback, with
// an empty name, while the reader leaves it out, so three names are seen but two shapes read.
TEST_F(VSHUpdater, FitHandsEveryEntryOverAndWritesBackWhatChanged) {
  ASSERT_TRUE(WriteTestFile(FFile, TestVSHFile({TestVSHEntry(ShapeA, QStringLiteral("a"), {TestVSHShapeFigure(1, 1)}),
                                                TestVSHEntry(QUuid(), QString(), {TestVSHShapeFigure(2, 2)}),
                                                TestVSHEntry(ShapeB, QStringLiteral("b"), {})})));
  QStringList seen;
  const QUuid fresh = QUuid::createUuid();
  TCustomShapeVSHUpdater(FFile).Fit([&](QString& name, QUuid& id) {
    // Taken before the change below, so the list holds the stored name "b" and not "b (1)".
    seen << name;
    if (id == ShapeB) {
      id = fresh;
      name = QStringLiteral("b (1)");
    }
  });
  EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
  const std::vector<TCustomShapeVSHItem> read = ReadShapes(ReadTestFile(FFile));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].ID, fresh);
  EXPECT_EQ(read[1].Caption, QStringLiteral("b (1)"));
  EXPECT_EQ(read[0].Data.Figures.size(), 1u);
}

// Version 2 ids are 4 bytes. Migration puts them, in file order, into the last four bytes of a
// fixed base id: 0x12345678 is stored as 78 56 34 12, and the new id ends in 78563412.
TEST_F(VSHUpdater, AVersion2FileMigratesWithItsFiguresAndIdsInTheBase) {
  const QByteArray old = TestVSHFile({TestVSHEntryV2(0x12345678, QStringLiteral("old"), {TestVSHShapeFigure(3, 4)}),
                                      TestVSHEntryV2(1, QStringLiteral("one"), {})},
                                     2);
  // The id's bytes in the file.
  ASSERT_EQ(old.mid(8, 4), QByteArray("\x78\x56\x34\x12", 4));
  ASSERT_TRUE(WriteTestFile(FFile, old));
  TCustomShapeVSHUpdater::Migrate(FFile);
  const QByteArray migrated = ReadTestFile(FFile);
  EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("Shapes.tmp"))));
  EXPECT_EQ(migrated.left(8), QByteArray("VSH\x03\x02\x00\x00\x00", 8));
  // Each of the two ids grows from 4 to 16 bytes; nothing else changes size.
  EXPECT_EQ(migrated.size(), old.size() + 2 * 12);
  EXPECT_EQ(migrated.mid(8),
            TestVSHEntry(QUuid(QStringLiteral("{821F7958-2D17-43B7-A5E6-B38278563412}")), QStringLiteral("old"),
                         {TestVSHShapeFigure(3, 4)}) +
                TestVSHEntry(QUuid(QStringLiteral("{821F7958-2D17-43B7-A5E6-B38201000000}")), QStringLiteral("one"), {}));
  const std::vector<TCustomShapeVSHItem> read = ReadShapes(migrated);
  ASSERT_EQ(read.size(), 2u);
  // The expected figures come from a version 3 entry with another id and name, so just the figure
  // data is compared.
  EXPECT_EQ(read[0].Data, ReadShapes(TestVSHFile({TestVSHEntry(ShapeA, QStringLiteral("x"), {TestVSHShapeFigure(3, 4)})}))[0].Data);
}

TEST_F(VSHUpdater, MigrateLeavesOtherVersionsAndKindsAndRefusesADamagedFile) {
  // The GRD case carries version 2 as well, so it is the kind alone that must hold the migration
  // back.
  const struct {
    const char* Name;
    QByteArray Bytes;
  } untouched[] = {
      {"version 1", TestVSHFile({TestVSHEntryV2(1, QStringLiteral("a"), {})}, 1)},
      {"version 3", FBytes},
      {"another kind", TestHeader("GRD", 2, 0) + TestVSHEntryV2(1, QStringLiteral("a"), {})},
  };
  for (const auto& file : untouched) {
    ASSERT_TRUE(WriteTestFile(FFile, file.Bytes));
    TCustomShapeVSHUpdater::Migrate(FFile);
    EXPECT_EQ(ReadTestFile(FFile), file.Bytes) << file.Name;
    EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("Shapes.tmp")))) << file.Name;
  }
  // Losing five bytes cuts into the last entry's figures. Migrate must throw and leave the user's
  // file byte for byte as it was.
  const QByteArray cut = TestVSHFile({TestVSHEntryV2(1, QStringLiteral("a"), {TestVSHShapeFigure(1, 1)})}, 2).chopped(5);
  ASSERT_TRUE(WriteTestFile(FFile, cut));
  EXPECT_THROW(TCustomShapeVSHUpdater::Migrate(FFile), EPresetFileError);
  EXPECT_EQ(ReadTestFile(FFile), cut);
}

}  // namespace
