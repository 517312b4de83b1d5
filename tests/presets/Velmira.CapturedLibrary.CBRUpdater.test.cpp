/*
 * Edits CBR files on disk, then checks the result twice: byte by byte against the expected layout,
 * and through the reader as a list of entries. Each edit uses a new updater on the same path, so
 * nothing carries over between edits except the file itself. An entry is addressed by the position
 * of its pixels, which an insert returns and which rename and remove take. Later tests make single
 * write steps fail to show that an edit takes effect as a whole or not at all, and convert version
 * 30 and 40 files to version 50.
 */
#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"

#include "presets/Velmira.CapturedLibrary.CBRReader.h"
#include "presets/Velmira.PresetLibrary.h"
#include "tests/presets/CBRTestFiles.h"
#include "tests/support/Core.AtomicFile.Faults.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {



// A file the reader refuses gives the same empty list as one whose entries are all deleted, so
// tests that care about the difference compare bytes as well.
std::vector<TCapturedCBRItem> Listed(const QString& fileName) {
  TFileStream stream(fileName, TFileMode::Read);
  TCapturedCBRReader reader(&stream);
  if (!reader.ReadFile())
    return {};
  return reader.Items();
}

QStringList Names(const std::vector<TCapturedCBRItem>& items) {
  QStringList names;
  for (const TCapturedCBRItem& item : items)
    names << item.Caption;
  return names;
}

// The folder has to be declared before the path, since the path's initialiser asks it for its
// location. GoogleTest builds a new fixture for each test, so every test starts without a file.
class CBRUpdater : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FFile = FDir.filePath(QStringLiteral("Custom Captured.cbr"));

  TCapturedCBRItem Insert(const QUuid& id, const QString& name, const TPaintCoreBuffer& data) {
    return TCapturedCBRUpdater(FFile).Insert(id, name, data);
  }
};

TEST_F(CBRUpdater, AThreeByTwoTipMakesAFileOf549BytesWithItsHeadNameAndPixels) {
  const TCapturedCBRItem record = Insert(BrushA, QStringLiteral("ab"), Tip(3, 2));
  EXPECT_EQ(record.ID, BrushA);
  // 8 header bytes + 535 bytes of entry head. The six pixels behind it bring the file to 549.
  EXPECT_EQ(record.FilePos, 543u);
  EXPECT_EQ(record.Caption, QStringLiteral("ab"));
  EXPECT_EQ(record.Width, 3);
  EXPECT_EQ(record.Height, 2);
  const QByteArray bytes = ReadTestFile(FFile);
  ASSERT_EQ(bytes.size(), 549);
  // Magic and version 50 (0x32), a count of 1, height 2 before width 3, then one channel. Numbers
  // are stored with the low byte first.
  EXPECT_EQ(bytes.left(17).toHex(' '), QByteArray("43 42 52 32 01 00 00 00 02 00 00 00 03 00 00 00 01"));
  EXPECT_EQ(bytes.mid(17, 16).toHex(), QByteArray("11111111222233334444555555555555"));
  // Names are UTF-16 with the low byte first, in a fixed field of 510 bytes. Two letters fill 4
  // bytes, and the rest is zero.
  EXPECT_EQ(bytes.mid(33, 6), QByteArray("a\0b\0\0\0", 6));
  EXPECT_EQ(bytes.mid(39, 504), QByteArray(504, '\0'));
  EXPECT_EQ(bytes.mid(543).toHex(' '), QByteArray("01 02 03 04 05 06"));
  EXPECT_EQ(Names(Listed(FFile)), QStringList(QStringLiteral("ab")));
}

TEST_F(CBRUpdater, DeletingZeroesTheIdAndTheNameAndKeepsSizeAndCount) {
  const TCapturedCBRItem record = Insert(BrushA, QStringLiteral("ab"), Tip(3, 2));
  const QByteArray before = ReadTestFile(FFile);
  TCapturedCBRUpdater(FFile).Remove(record.FilePos);
  const QByteArray after = ReadTestFile(FFile);
  // Deleting moves nothing. The entry keeps its head and pixels and stays in the count, so the
  // positions of later entries remain valid; the zero id is what marks it as deleted.
  ASSERT_EQ(after.size(), 549);
  EXPECT_EQ(after.mid(17, 16), QByteArray(16, '\0'));
  EXPECT_EQ(after.mid(33, 510), QByteArray(510, '\0'));
  EXPECT_EQ(after.left(17), before.left(17));
  EXPECT_EQ(after.mid(543), before.mid(543));
  EXPECT_TRUE(Listed(FFile).empty());
}

TEST_F(CBRUpdater, RenamingWritesOnlyTheNameField) {
  const TCapturedCBRItem record = Insert(BrushA, QStringLiteral("a long first name"), Tip(3, 2));
  const QByteArray before = ReadTestFile(FFile);
  TCapturedCBRUpdater(FFile).Rename(record.FilePos, QStringLiteral("cd"));
  const QByteArray after = ReadTestFile(FFile);
  EXPECT_EQ(after.left(33), before.left(33));
  // The old name took 34 bytes and the new one takes 4. The other 506 must be cleared, or the tail
  // of the old name would stay in the field.
  EXPECT_EQ(after.mid(33, 510), QByteArray("c\0d\0", 4) + QByteArray(506, '\0'));
  EXPECT_EQ(after.mid(543), before.mid(543));
  EXPECT_EQ(Names(Listed(FFile)), QStringList(QStringLiteral("cd")));
}

TEST_F(CBRUpdater, RefusedInsertsLeaveTheFileAlone) {
  Insert(BrushA, QStringLiteral("ab"), Tip(3, 2));
  const QByteArray before = ReadTestFile(FFile);
  struct TCase {
    const char* name;
    QUuid id;
    QString caption;
    TPaintCoreBuffer data;
  };
  // Each case breaks one condition and keeps the others valid, so a refusal can be traced to it.
  // The last one is a single pixel wider than the limit.
  TCase cases[] = {{"empty id", QUuid(), QStringLiteral("x"), Tip(2, 2)},
                   {"empty name", BrushB, QString(), Tip(2, 2)},
                   {"blank name", BrushB, QStringLiteral("  \t"), Tip(2, 2)},
                   {"empty data", BrushB, QStringLiteral("x"), TPaintCoreBuffer()},
                   {"RGB8 data", BrushB, QStringLiteral("x"), Tip(2, 2, 1, TZTKColorFormat::RGB8)},
                   {"too wide", BrushB, QStringLiteral("x"), Tip(PresetMaxSide + 1, 1)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TCapturedCBRItem record = Insert(c.id, c.caption, c.data);
    // A refused insert reports itself through a null id and position 0, not through an exception.
    // Position 0 lies in the header and can't belong to an entry.
    EXPECT_TRUE(record.ID.isNull());
    EXPECT_EQ(record.FilePos, 0u);
    EXPECT_EQ(ReadTestFile(FFile), before);
  }
}

TEST_F(CBRUpdater, RenameAndRemoveIgnorePositionZeroAndForeignFiles) {
  const TCapturedCBRItem record = Insert(BrushA, QStringLiteral("ab"), Tip(3, 2));
  const QByteArray before = ReadTestFile(FFile);
  TCapturedCBRUpdater(FFile).Rename(0, QStringLiteral("x"));
  TCapturedCBRUpdater(FFile).Remove(0);
  // The position is valid here; it is the empty name that makes the call do nothing.
  TCapturedCBRUpdater(FFile).Rename(record.FilePos, QString());
  EXPECT_EQ(ReadTestFile(FFile), before);
  QByteArray foreign = before;
  // Byte 3 holds the version. Version 40 has a shorter head, so writing at version 50 offsets
  // would hit the wrong bytes; all three edits leave the file as it is.
  foreign[3] = char(40);
  ASSERT_TRUE(WriteTestFile(FFile, foreign));
  TCapturedCBRUpdater(FFile).Rename(record.FilePos, QStringLiteral("x"));
  TCapturedCBRUpdater(FFile).Remove(record.FilePos);
  EXPECT_TRUE(TCapturedCBRUpdater(FFile).Insert(BrushB, QStringLiteral("x"), Tip(1, 1)).ID.isNull());
  EXPECT_EQ(ReadTestFile(FFile), foreign);
}

TEST_F(CBRUpdater, LongNamesAreCutAt255UnitsWithoutSplittingAPair) {
  const QString pair = QString::fromUcs4(U"\U0001F58C");
  struct TCase {
    const char* name;
    QString caption;
    QString stored;
  };
  // 255 units fill the 510-byte field with no room for a terminator. With 254 letters the pair
  // would take units 255 and 256, so it is dropped whole and 254 remain. With 253 it ends exactly
  // at 255 and stays, and only the z is cut.
  const TCase cases[] = {{"exactly 255", QString(255, u'n'), QString(255, u'n')},
                         {"300 units", QString(300, u'n'), QString(255, u'n')},
                         {"pair across the end", QString(254, u'n') + pair + u'z', QString(254, u'n')},
                         {"pair before the end", QString(253, u'n') + pair + u'z', QString(253, u'n') + pair}};
  QUuid id = BrushA;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases add to one file, so each needs an id of its own, and the entry just added is the
    // last one listed.
    id = QUuid::createUuid();
    EXPECT_EQ(Insert(id, c.caption, Tip(1, 1)).Caption, c.stored);
    EXPECT_EQ(Listed(FFile).back().Caption, c.stored);
  }
}

TEST_F(CBRUpdater, AppendsGoBehindTheLastCountedEntryAndCutWhatFollows) {
  ASSERT_TRUE(WriteTestFile(FFile, TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")}}) + QByteArray("junk")));
  const TCapturedCBRItem record = Insert(BrushB, QStringLiteral("b"), Tip(1, 1));
  // The first entry ends at 549, so the new head starts there, over the 4 stray bytes, and its
  // pixels follow at 1084. The count in the header decides where entries end, not the file size.
  EXPECT_EQ(record.FilePos, 549u + 535u);
  const QByteArray bytes = ReadTestFile(FFile);
  EXPECT_EQ(bytes.size(), 549 + 536);
  EXPECT_EQ(bytes.mid(4, 4), QByteArray("\2\0\0\0", 4));
  EXPECT_EQ(Names(Listed(FFile)), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(CBRUpdater, AnEntryCutShortIsReplacedAndDroppedFromTheCount) {
  const QByteArray whole = TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")}, {2, 3, 1, BrushB, 0, QStringLiteral("b")}});
  // The second entry has four of its six pixels left. The new entry starts at 549, where the
  // broken one began, and the count stays 2: one complete entry plus the new one.
  ASSERT_TRUE(WriteTestFile(FFile, whole.left(whole.size() - 2)));
  const QUuid added = QUuid::createUuid();
  EXPECT_EQ(Insert(added, QStringLiteral("c"), Tip(1, 1)).FilePos, 549u + 535u);
  const QByteArray bytes = ReadTestFile(FFile);
  EXPECT_EQ(bytes.mid(4, 4), QByteArray("\2\0\0\0", 4));
  EXPECT_EQ(Names(Listed(FFile)), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}

TEST_F(CBRUpdater, AFileWithAnEntryTheKindRefusesTakesNoInsertAndNoFit) {
  // The second entry has three channels. Its bytes are complete, so unlike an entry cut short it
  // is not overwritten, and even the good entry before it is not changed by Fit.
  const QByteArray bytes = TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")}, {2, 3, 3, BrushB, 0, QStringLiteral("b")}});
  ASSERT_TRUE(WriteTestFile(FFile, bytes));
  EXPECT_TRUE(Insert(QUuid::createUuid(), QStringLiteral("c"), Tip(1, 1)).ID.isNull());
  TCapturedCBRUpdater(FFile).Fit([](QString& name, QUuid&) { name = QStringLiteral("changed"); });
  EXPECT_EQ(ReadTestFile(FFile), bytes);
}

TEST_F(CBRUpdater, FitHandsEveryEntryToTheCallbackAndWritesWhatItChanged) {
  ASSERT_TRUE(WriteTestFile(FFile, TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")},
                                                {2, 3, 1, QUuid(), 0, QString()},
                                                {1, 1, 1, BrushB, 0, QStringLiteral("b")}})));
  QStringList seen;
  TCapturedCBRUpdater(FFile).Fit([&](QString& name, QUuid& id) {
    seen << name;
    // Fit takes the id as given: both entries end up with BrushA, and the reader lists both.
    if (id == BrushB)
      id = BrushA;
    name = name.toUpper();
  });
  // The deleted entry is passed too, with an empty name and a null id. Its id stays null, so it
  // remains unlisted afterwards.
  EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
  const std::vector<TCapturedCBRItem> items = Listed(FFile);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(Names(items), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_EQ(items[1].ID, BrushA);
}

// ============================================================================================
// Failed writes at every step
// ============================================================================================

// Runs edit with the nth write or sync failing, for every n that the edit reaches, and checks
// that the file then reads as before or as after the whole edit.
void ExpectEveryFailureLeavesBeforeOrAfter(const QString& file, const QByteArray& start,
                                           const std::function<void()>& edit) {
  // A run without faults comes first, to record the two states that count as intact. It changes
  // the file, which is why the start bytes are written again before each faulty run.
  ASSERT_TRUE(WriteTestFile(file, start));
  const std::vector<TCapturedCBRItem> before = Listed(file);
  edit();
  const std::vector<TCapturedCBRItem> after = Listed(file);
  // Compares ids, names and positions, not pixels. A file caught between two states would show up
  // as a missing, extra or half-changed entry.
  const auto same = [](const std::vector<TCapturedCBRItem>& a, const std::vector<TCapturedCBRItem>& b) {
    if (a.size() != b.size())
      return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].ID != b[i].ID || a[i].Caption != b[i].Caption || a[i].FilePos != b[i].FilePos)
        return false;
    return true;
  };
  for (const TSaveCall call : {TSaveCall::Write, TSaveCall::DataSync, TSaveCall::Rename}) {
    // There is no upper bound because the number of calls depends on the edit. The loop ends with
    // the first run in which the fault was not reached, and that run must pass the checks too.
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(testing::Message() << "call " << int(call) << " nth " << nth);
      ASSERT_TRUE(WriteTestFile(file, start));
      bool struck = false;
      {
        // The fault object lives only in this block, so it is gone before the file is read back.
        // Struck has to be asked while it still exists.
        TAtomicFileFaults faults({"fault", call, nth, EIO});
        // An edit may report the failure by throwing or may just return. Either is accepted, since
        // it is the state of the file that is tested.
        try {
          edit();
        } catch (const EVelmiraError&) {
        }
        struck = faults.Struck();
      }
      const std::vector<TCapturedCBRItem> now = Listed(file);
      EXPECT_TRUE(same(now, before) || same(now, after));
      // One entry in the folder means that no temporary file, hidden or not, was left behind.
      EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
      if (!struck)
        break;
    }
  }
}

TEST_F(CBRUpdater, AFailedWriteAtAnyStepOfAnEditLeavesTheFileBeforeOrAfter) {
  const QByteArray start = TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")}});
  const uint32_t position = 8 + 535;
  {
    SCOPED_TRACE("insert");
    ExpectEveryFailureLeavesBeforeOrAfter(FFile, start, [&] { Insert(BrushB, QStringLiteral("b"), Tip(2, 2)); });
  }
  {
    SCOPED_TRACE("insert into a new file");
    // The start is a file of zero bytes, not an absent one. The reader refuses it, so the state
    // before the edit is an empty list.
    ExpectEveryFailureLeavesBeforeOrAfter(FFile, QByteArray(), [&] { Insert(BrushB, QStringLiteral("b"), Tip(2, 2)); });
  }
  {
    SCOPED_TRACE("rename");
    ExpectEveryFailureLeavesBeforeOrAfter(FFile, start,
                                          [&] { TCapturedCBRUpdater(FFile).Rename(position, QStringLiteral("new")); });
  }
  {
    SCOPED_TRACE("delete");
    ExpectEveryFailureLeavesBeforeOrAfter(FFile, start, [&] { TCapturedCBRUpdater(FFile).Remove(position); });
  }
  {
    SCOPED_TRACE("migrate");
    const QByteArray old = TestCBRFile({{2, 3, 1, QUuid(), 7, QStringLiteral("a")}}, 40);
    ASSERT_TRUE(WriteTestFile(FFile, old));
    // Stricter than the edits above: migration has to throw, and the old bytes must survive
    // unchanged. The first call of each kind is the one that fails, and closing is tried as well.
    for (const TSaveCall call : {TSaveCall::Write, TSaveCall::DataSync, TSaveCall::Close, TSaveCall::Rename}) {
      ASSERT_TRUE(WriteTestFile(FFile, old));
      TAtomicFileFaults faults({"fault", call, 1, EIO});
      EXPECT_THROW(TCapturedCBRUpdater::Migrate(FFile), EVelmiraError);
      EXPECT_EQ(ReadTestFile(FFile), old);
      EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(FFile).fileName()));
    }
  }
}

// ============================================================================================
// Migration
// ============================================================================================

TEST_F(CBRUpdater, MigratingVersion40GrowsEachEntryBy13WithTheConvertedId) {
  const std::vector<TTestCBREntry> entries{{2, 3, 1, QUuid(), 0x01020304, QStringLiteral("first")},
                                           {1, 4, 1, QUuid(), 9, QStringLiteral("second")}};
  const QByteArray old = TestCBRFile(entries, 40);
  ASSERT_TRUE(WriteTestFile(FFile, old));
  TCapturedCBRUpdater::Migrate(FFile);
  const QByteArray migrated = ReadTestFile(FFile);
  // Version 40 has a 4-byte number where version 50 has a 16-byte id, and it lacks the channel
  // byte: 12 + 1 = 13 more bytes for each entry.
  EXPECT_EQ(migrated.size(), old.size() + 2 * 13);
  const QUuid base{QStringLiteral("{722582D5-077E-4178-B1FD-3745AE7730BC}")};
  std::vector<TTestCBREntry> expected = entries;
  // The new id depends on nothing but the base and the old number, so it can be computed here and
  // the whole file compared.
  expected[0].ID = TPresetLibrary::ConvertId(base, 0x01020304);
  expected[1].ID = TPresetLibrary::ConvertId(base, 9);
  EXPECT_EQ(migrated, TestCBRFile(expected));
  TCapturedCBRUpdater::Migrate(FFile);
  EXPECT_EQ(ReadTestFile(FFile), migrated);
}

TEST_F(CBRUpdater, MigratingVersion30GrowsEachEntryBy17WithNewIdsOnce) {
  const QByteArray old = TestCBRFile({{2, 3, 1, QUuid(), 0, QStringLiteral("first")},
                                      {1, 4, 1, QUuid(), 0, QStringLiteral("second")}}, 30);
  ASSERT_TRUE(WriteTestFile(FFile, old));
  TCapturedCBRUpdater::Migrate(FFile);
  const QByteArray migrated = ReadTestFile(FFile);
  // Version 30 has neither id nor channel byte, so each entry grows by 16 + 1. New ids can't be
  // predicted, which is why the test checks that they differ and compares the rest by ranges.
  EXPECT_EQ(migrated.size(), old.size() + 2 * 17);
  EXPECT_EQ(migrated.mid(4, 4), old.mid(4, 4));
  const std::vector<TCapturedCBRItem> items = Listed(FFile);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].ID, items[1].ID);
  // Names and pixels byte for byte.
  EXPECT_EQ(migrated.mid(8 + 25, 510 + 6), old.mid(8 + 8, 510 + 6));
  // The second entry starts 541 bytes after the first in the new file and 524 in the old one. Its
  // name follows a head part of 25 bytes now and 8 before.
  EXPECT_EQ(migrated.mid(8 + 541 + 25), old.mid(8 + 524 + 8));
  // A second run must find the current version and stop, or the entries would get new ids again.
  TCapturedCBRUpdater::Migrate(FFile);
  EXPECT_EQ(ReadTestFile(FFile), migrated);
}

TEST_F(CBRUpdater, MigrateLeavesOtherFilesAndDamagedOnesUntouched) {
  const QByteArray entry = TestCBREntryBytes({2, 3, 1, QUuid(), 0, QStringLiteral("a")}, 30);
  struct TCase {
    const char* name;
    QByteArray bytes;
    bool raises;
  };
  // Files that are not version 30 or 40 are passed over in silence, while a damaged file of an old
  // version raises. The huge entry claims 65536 x 65536 pixels, which is 2^32 and wraps to 0 in 32
  // bits, so a size computed that way would seem to fit.
  const TCase cases[] = {{"current version", TestCBRFile({{2, 3, 1, BrushA, 0, QStringLiteral("a")}}), false},
                         {"lower-case magic", TestCBRHeader(1, 30, "cbr") + entry, false},
                         {"another version", TestCBRHeader(1, 45) + entry, false},
                         {"short", QByteArray("CBR"), false},
                         {"cut entry", TestCBRHeader(1, 30) + entry.left(entry.size() - 1), true},
                         {"huge entry", TestCBRHeader(1, 30) + TestCBREntryBytes({65536, 65536, 1, {}, 0, {}, "x"}, 30),
                          true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteTestFile(FFile, c.bytes));
    if (c.raises)
      EXPECT_THROW(TCapturedCBRUpdater::Migrate(FFile), EPresetFileError);
    else
      EXPECT_NO_THROW(TCapturedCBRUpdater::Migrate(FFile));
    EXPECT_EQ(ReadTestFile(FFile), c.bytes);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(FFile).fileName()));
  }
  EXPECT_NO_THROW(TCapturedCBRUpdater::Migrate(FDir.filePath(QStringLiteral("missing.cbr"))));
}

} // namespace
