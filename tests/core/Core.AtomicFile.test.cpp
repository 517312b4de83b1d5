#include "core/Core.AtomicFile.h"

#include "core/Core.FileStream.h"
#include "core/Core.SaveJournal.h"
#include "tests/core/Core.TestFiles.h"
#include "tests/support/Core.AtomicFile.Faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <csignal>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray Contents(const QString& path) { return ReadTestFile(path); }

void WriteBytes(TStream& stream, const QByteArray& bytes) { stream.WriteBuffer(bytes.constData(), bytes.size()); }

mode_t ModeOf(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(AtomicFile, ReplacesTheFileOnlyWhenEverythingWasWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  SaveFileAtomically(path, [](TStream& s) { s.WriteBuffer("old", 3); });
  ASSERT_EQ(Contents(path), QByteArray("old"));

  // A stream that fails after some bytes, and a writer that raises after some bytes.
  EXPECT_THROW(SaveFileAtomically(path,
                                  [](TStream& s) {
                                    s.WriteBuffer("new data", 8);
                                    throw EStreamWriteError();
                                  }),
               EStreamWriteError);
  EXPECT_EQ(Contents(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.bin")});

  SaveFileAtomically(path, [](TStream& s) {
    s.WriteBuffer("0123456789", 10);
    s.SetPosition(2);
    s.WriteBuffer("ab", 2);
  });
  EXPECT_EQ(Contents(path), QByteArray("01ab456789"));
}

// Large files are handed to the disk in parts while they are written; the parts, small
// writes between them and a header patched at the end all arrive.
TEST(AtomicFile, LargeFilesArriveWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.bin"));
  QByteArray expected;
  SaveFileAtomically(path, [&](TStream& s) {
    s.WriteBuffer("HEAD", 4);
    expected.append("HEAD");
    for (int part = 0; part < 7; ++part) {
      const QByteArray bytes(qsizetype(3 << 20) + part, char('a' + part));
      s.WriteBuffer(bytes.constData(), bytes.size());
      s.WriteBuffer("|", 1);
      expected.append(bytes).append('|');
    }
    s.SetPosition(0);
    s.WriteBuffer("head", 4);
    s.Seek(0, TSeekOrigin::End);
    s.WriteBuffer("end", 3);
  });
  expected.replace(0, 4, "head").append("end");
  EXPECT_EQ(Contents(path), expected);
}

TEST(AtomicFile, MissingFolderRaisesBeforeWriting) {
  QTemporaryDir dir;
  bool called = false;
  EXPECT_THROW(SaveFileAtomically(dir.filePath(QStringLiteral("no/such/folder/a.bin")), [&](TStream&) { called = true; }),
               EFileOpenError);
  EXPECT_FALSE(called);
}

// The stream reads back what it wrote, buffered or not, and resizing keeps the position inside.
TEST(AtomicFile, TheStreamReadsWhatItWroteAndResizes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("b.bin"));
  SaveFileAtomically(path, [](TStream& s) {
    s.WriteBuffer("abcdef", 6);
    EXPECT_EQ(s.Size(), 6);
    s.SetPosition(1);
    char read[3] = {};
    s.ReadBuffer(read, 3);
    EXPECT_EQ(QByteArray(read, 3), QByteArray("bcd"));
    s.SetSize(2);
    EXPECT_EQ(s.Size(), 2);
    EXPECT_EQ(s.Position(), 2);
    EXPECT_EQ(s.Read(read, 3), 0);
    s.WriteBuffer("Z", 1);
  });
  EXPECT_EQ(Contents(path), QByteArray("abZ"));
}

// Calls that write a few bytes at a time and are interrupted now and then, as a signal or a
// nearly full disk may make them.
class TStutteringCalls : public TAtomicFileCalls {
public:
  ssize_t PWrite(int fd, const void* buffer, size_t count, off_t offset) override {
    if (++FCalls % 3 == 0) {
      errno = EINTR;
      return -1;
    }
    return TAtomicFileCalls::PWrite(fd, buffer, std::min<size_t>(count, 4093), offset);
  }
  int DataSync(int fd) override {
    if (!FSyncInterrupted) {
      FSyncInterrupted = true;
      errno = EINTR;
      return -1;
    }
    return TAtomicFileCalls::DataSync(fd);
  }

private:
  int FCalls = 0;
  bool FSyncInterrupted = false;
};

TEST(AtomicFile, ShortAndInterruptedCallsStillWriteEverything) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("c.bin"));
  QByteArray expected;
  for (int i = 0; i < (3 << 20) / 7; ++i)
    expected.append(char(i * 7));
  TStutteringCalls calls;
  TAtomicFileCalls* previous = SetAtomicFileCalls(&calls);
  SaveFileAtomically(path, [&](TStream& s) {
    WriteBytes(s, expected.left(100));
    WriteBytes(s, expected.mid(100));
  });
  SetAtomicFileCalls(previous);
  EXPECT_EQ(Contents(path), expected);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("c.bin")});
}

// ============================================================================
// Replacement files
// ============================================================================

class ReplacementFile : public ::testing::Test {
protected:
  QString Path(const QString& name) const { return Dir.filePath(name); }
  static void WriteAll(const QString& fileName, const QByteArray& bytes) { ASSERT_TRUE(WriteTestFile(fileName, bytes)); }
  static QByteArray ReadAll(const QString& fileName) { return ReadTestFile(fileName); }
  QStringList Entries() const {
    return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir Dir;
};

TEST_F(ReplacementFile, AReplacementLivesBesideTheTargetWithItsExtensionAndGoesUnlessCommitted) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  QString name;
  {
    TReplacementFile replacement(Path(QStringLiteral("doc.vmd")));
    name = replacement.FileName();
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(Path(QStringLiteral("doc.vmd"))).absolutePath());
    EXPECT_EQ(QFileInfo(name).suffix(), QStringLiteral("vmd"));
    EXPECT_NE(QFileInfo(name).fileName(), QStringLiteral("doc.vmd"));
    EXPECT_TRUE(QFile::exists(name));
    WriteAll(name, "half");
  }
  EXPECT_FALSE(QFile::exists(name));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("doc.vmd"))), QByteArray("old"));
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("doc.vmd")));
}

TEST_F(ReplacementFile, ACommitReplacesTheTargetKeepingItsPermissions) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  ASSERT_EQ(::chmod(QFile::encodeName(Path(QStringLiteral("doc.vmd"))).constData(), 0600), 0);
  {
    TReplacementFile replacement(Path(QStringLiteral("doc.vmd")));
    WriteAll(replacement.FileName(), "new");
    replacement.Commit();
  }
  EXPECT_EQ(ReadAll(Path(QStringLiteral("doc.vmd"))), QByteArray("new"));
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(Path(QStringLiteral("doc.vmd"))).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("doc.vmd")));
  TReplacementFile fresh(Path(QStringLiteral("new.vmd")));
  WriteAll(fresh.FileName(), "first");
  fresh.Commit();
  EXPECT_EQ(ReadAll(Path(QStringLiteral("new.vmd"))), QByteArray("first"));
}

TEST_F(ReplacementFile, NoReplacementInAFolderThatIsNotThere) {
  EXPECT_THROW(TReplacementFile(Path(QStringLiteral("missing/doc.vmd"))), EFileOpenError);
  EXPECT_TRUE(Entries().isEmpty());
}

// While it is written the file is no more open than the one it replaces, yet its owner can
// write it by name; the commit then gives it the old permissions exactly.
TEST_F(ReplacementFile, WhileWrittenTheFileIsNoMoreOpenThanTheOldOne) {
  const struct {
    const char* Name;
    mode_t Old, Writing;
  } cases[] = {{"Private", 0600, 0600}, {"ReadOnly", 0444, 0644}, {"GroupWritable", 0660, 0660}};
  const mode_t mask = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString target = Path(QString::fromLatin1(c.Name));
    WriteAll(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.Old), 0);
    TReplacementFile replacement(target);
    EXPECT_EQ(ModeOf(replacement.FileName()), c.Writing & ~mode_t(022));
    WriteAll(replacement.FileName(), "new");
    replacement.Commit();
    EXPECT_EQ(ModeOf(target), c.Old);
    EXPECT_EQ(ReadAll(target), QByteArray("new"));
  }
  ::umask(mask);
}

// A writer handed the temporary file by name that saves atomically itself writes it in place:
// one temporary file in the folder, and the bytes reach the target with the commit only.
TEST_F(ReplacementFile, ASaveIntoAReplacementWritesItInPlace) {
  const QString target = Path(QStringLiteral("doc.vmd"));
  WriteAll(target, "old");
  TReplacementFile replacement(target);
  WriteAll(replacement.FileName(), "stale bytes that the writer starts over");
  SaveFileAtomically(replacement.FileName(), [&](TStream& s) {
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(Entries().size(), 2);
    s.WriteBuffer("new", 3);
  });
  EXPECT_EQ(Entries().size(), 2);
  EXPECT_EQ(ReadAll(target), QByteArray("old"));
  replacement.Commit();
  EXPECT_EQ(ReadAll(target), QByteArray("new"));
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("doc.vmd")));
}

// A writer by name may itself replace the file it was given; the commit renames that one.
TEST_F(ReplacementFile, AReplacementThatWasReplacedByNameIsCommitted) {
  const QString target = Path(QStringLiteral("doc.vmd"));
  WriteAll(target, "old");
  TReplacementFile replacement(target);
  const QString own = Path(QStringLiteral("writer.tmp"));
  WriteAll(own, "new");
  ASSERT_EQ(::rename(QFile::encodeName(own).constData(), QFile::encodeName(replacement.FileName()).constData()), 0);
  replacement.Commit();
  EXPECT_EQ(ReadAll(target), QByteArray("new"));
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("doc.vmd")));
}

// ============================================================================
// Faults
// ============================================================================

struct TAtomicWriter {
  const char* Name;
  std::function<void(const QString& target, const QByteArray& bytes)> Save;
};

void PrintTo(const TAtomicWriter& writer, std::ostream* os) { *os << writer.Name; }

const TAtomicWriter AtomicWriters[] = {
    {"Streaming", [](const QString& target, const QByteArray& bytes) {
       SaveFileAtomically(target, [&](TStream& s) { WriteBytes(s, bytes); });
     }},
    {"ThroughAReplacement", [](const QString& target, const QByteArray& bytes) {
       TReplacementFile replacement(target);
       SaveFileAtomically(replacement.FileName(), [&](TStream& s) { WriteBytes(s, bytes); });
       replacement.Commit();
     }},
};

class AtomicFileFaults : public ::testing::TestWithParam<std::tuple<TAtomicWriter, TSaveFault>> {
protected:
  const TAtomicWriter& Writer() const { return std::get<0>(GetParam()); }
  const TSaveFault& Fault() const { return std::get<1>(GetParam()); }

  // Saves over target and expects the fault to end the save with an error that names the
  // file and the reason, leaving the folder as it was.
  void ExpectFailedSave(const QString& target) {
    const TFolderState before = FolderState(target);
    TAtomicFileFaults faults(Fault());
    try {
      Writer().Save(target, QByteArray(3 << 20, 'n'));
      ADD_FAILURE() << "the save succeeded";
    } catch (const EStreamError& e) {
      EXPECT_TRUE(e.Message().contains(target)) << e.what();
      EXPECT_TRUE(e.Message().endsWith(FaultReason(Fault()))) << e.what();
    }
    EXPECT_TRUE(faults.Struck());
    EXPECT_EQ(FolderState(target), before);
  }

  QTemporaryDir Dir;
};

TEST_P(AtomicFileFaults, LeaveTheOldFileAndNoTemporaryFile) {
  const QString target = Dir.filePath(QStringLiteral("old.bin"));
  SaveFileAtomically(target, [](TStream& s) { s.WriteBuffer("old bytes", 9); });
  ExpectFailedSave(target);
}

TEST_P(AtomicFileFaults, LeaveNoFileWhereThereWasNone) { ExpectFailedSave(Dir.filePath(QStringLiteral("new.bin"))); }

INSTANTIATE_TEST_SUITE_P(Table, AtomicFileFaults,
                         ::testing::Combine(::testing::ValuesIn(AtomicWriters), ::testing::ValuesIn(SaveFaults)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

// A writer that catches a failed write and goes on (as a block writer rewinding its block
// does) still gets no file: the stream stays failed.
TEST(AtomicFile, AWriterThatGoesOnAfterAFailedWriteGetsNoFile) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("d.bin"));
  SaveFileAtomically(target, [](TStream& s) { s.WriteBuffer("old", 3); });
  const TFolderState before = FolderState(target);
  TAtomicFileFaults faults(SaveFaults[0]);
  EXPECT_THROW(SaveFileAtomically(target,
                                  [](TStream& s) {
                                    try {
                                      WriteBytes(s, QByteArray(2 << 20, 'a'));
                                    } catch (const EStreamError&) {
                                    }
                                    s.WriteBuffer("rest", 4);
                                  }),
               EStreamError);
  EXPECT_TRUE(faults.Struck());
  EXPECT_EQ(FolderState(target), before);
}

// A real full disk: a small file system filled to the last byte. Needs the right to mount.
TEST(AtomicFileOnAFullDisk, RefusesAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QByteArray mountPoint = QFile::encodeName(dir.path());
  if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "cannot mount a file system here: " << std::strerror(errno);
  struct TUnmount {
    const QByteArray& Point;
    ~TUnmount() { ::umount2(Point.constData(), MNT_DETACH); }
  } unmount{mountPoint};
  const QString target = dir.filePath(QStringLiteral("settings.xml"));
  SaveFileAtomically(target, [](TStream& s) { s.WriteBuffer("old settings", 12); });
  {
    QFile filler(dir.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
  }
  const TFolderState before = FolderState(target);
  EXPECT_THROW(SaveFileAtomically(target, [](TStream& s) { WriteBytes(s, QByteArray(200, 's')); }), EStreamError);
  EXPECT_EQ(FolderState(target), before);
}

}  // namespace

// ============================================================================
// Kills in the middle of a save, and the next start
// ============================================================================

namespace {

class AtomicFileKills : public ::testing::TestWithParam<TSaveFault> {
protected:
  void SetUp() override {
    // The child must write into this case's folders, so it is forked, not started anew.
    FStyle = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    TSaveJournal::SetFolder(Journal.path());
  }
  void TearDown() override {
    TSaveJournal::SetFolder(QString());
    GTEST_FLAG_SET(death_test_style, FStyle);
  }
  QTemporaryDir Dir, Journal;
  std::string FStyle;
};

}  // namespace

// Wherever a save is killed, the next start finds the old file or the new one whole, and
// leaves no temporary file and no note behind.
TEST_P(AtomicFileKills, LeaveNothingAfterTheNextStart) {
  const QString target = Dir.filePath(QStringLiteral("picture.vmd"));
  SaveFileAtomically(target, [](TStream& s) { s.WriteBuffer("old bytes", 9); });
  const QByteArray fresh(3 << 20, 'n');
  EXPECT_EXIT(
      {
        TAtomicFileKill kill(GetParam());
        // In pieces, so that the file is written in several calls.
        SaveFileAtomically(target, [&](TStream& s) {
          for (qsizetype at = 0; at < fresh.size(); at += 1 << 19)
            WriteBytes(s, fresh.mid(at, 1 << 19));
        });
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  const QStringList removed = TSaveJournal::RemoveAbandoned();
  const TFolderState after = FolderState(target);
  EXPECT_EQ(after.Names, QStringList{QStringLiteral("picture.vmd")}) << removed.join(u' ').toStdString();
  EXPECT_TRUE(after.Bytes == "old bytes" || after.Bytes == fresh);
  EXPECT_TRUE(QDir(Journal.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

INSTANTIATE_TEST_SUITE_P(Table, AtomicFileKills,
                         ::testing::Values(TSaveFault{"FirstWrite", TSaveCall::Write, 1, 0},
                                           TSaveFault{"SecondWrite", TSaveCall::Write, 2, 0},
                                           TSaveFault{"DataSync", TSaveCall::DataSync, 1, 0},
                                           TSaveFault{"Close", TSaveCall::Close, 1, 0},
                                           TSaveFault{"Rename", TSaveCall::Rename, 1, 0}),
                         SaveFaultName);

// The notes of a process that still runs stay, with their files: another instance may be
// saving them right now.
TEST(SaveJournal, KeepsTheNotesOfARunningProcessAndRemovesOnlyPlainFiles) {
  QTemporaryDir dir, journal;
  TSaveJournal::SetFolder(journal.path());
  const QString mine = dir.filePath(QStringLiteral(".mine.1.vmd"));
  const QString note = TSaveJournal::Note(mine);
  ASSERT_FALSE(note.isEmpty());
  WriteTestFile(mine, "half");
  EXPECT_TRUE(TSaveJournal::RemoveAbandoned().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(mine));
  TSaveJournal::Forget(note);
  // A note of a process that is gone, naming a folder: the folder stays, the note goes.
  const QString folder = dir.filePath(QStringLiteral("kept"));
  ASSERT_TRUE(QDir().mkdir(folder));
  WriteTestFile(journal.filePath(QStringLiteral("2147483646-1-00000000.save")), QFile::encodeName(folder));
  WriteTestFile(journal.filePath(QStringLiteral("2147483646-2-00000000.save")), QFile::encodeName(mine));
  EXPECT_EQ(TSaveJournal::RemoveAbandoned(), QStringList{mine});
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_FALSE(QFileInfo::exists(mine));
  EXPECT_TRUE(QDir(journal.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  TSaveJournal::SetFolder(QString());
}
