/*
 * Runs the save command on real files in a test folder and compares the files, the document and
 * the list of recent names afterwards. Save goes through the host by command name, so a test reads
 * the outcome from LastResult and from the error and message collectors, while Verdict puts only
 * the permission question to a command it builds itself. Failures are brought about in two ways: a
 * memory limit of zero makes the writer refuse, and replaced file calls make a single system call
 * fail. The replacements are global while they live, so they are kept in short scopes around one
 * save.
 */
#include "commands/Velmira.Command.SaveDocument.h"

#include "tests/commands/Velmira.Commands.FileKit.h"
#include "tests/support/Core.AtomicFile.Faults.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

class SaveDocument : public TFileCommandTest {
protected:
  // Leaves judging the outcome to the caller: a refused or failed save does not stop the test
  // here, so LastResult has to be read after each call.
  void Save(const std::shared_ptr<IDocument>& document, const QString& fileName,
            TSaveDocumentCommandOptions options = {}) {
    Execute(document, TCommandName::SaveDocument, std::make_shared<TSaveDocumentCommandParameter>(fileName, options));
  }
  // Asks CanExecute alone, with empty options, so nothing is written and no message is shown.
  TCanExecuteResult Verdict(const std::shared_ptr<IDocument>& document, const QString& fileName) {
    return TSaveDocumentCommand(Host, MRU, Preferences)
        .CanExecute(document, std::make_shared<TSaveDocumentCommandParameter>(fileName, TSaveDocumentCommandOptions{}));
  }
  // The names in the folder that end in "~" and digits.
  QStringList Backups() const {
    // The end anchor matters: "Picture.vmd~1" counts as a backup, but "a~1.vmd" does not, because
    // its digits are not at the end.
    return Entries().filter(QRegularExpression(QStringLiteral("~[0-9]+$")));
  }
};

TEST_F(SaveDocument, AnExtensionInCapitalsIsWrittenInTheCaseThePreferenceChooses) {
  auto document = Painted(1, QStringLiteral("Untitled 1"));
  Save(document, Path(QStringLiteral("a.VMD")));
  ASSERT_TRUE(LastResult());
  // The file was asked for as "a.VMD". The document and the recent list must carry the written
  // name too, since on a file system that tells case apart the requested name would lead to no
  // file.
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("a.vmd")));
  EXPECT_EQ(document->Data()->FileName(), Path(QStringLiteral("a.vmd")));
  EXPECT_EQ(MRU->GetFileNames(), QStringList(Path(QStringLiteral("a.vmd"))));
  // The preference works in both directions: with it off, a lower-case request for "b.vmd" is
  // written as "b.VMD".
  Preferences->SetValue(TPreferencesEntry::LowerCaseFileExtension, TVariantValue(false));
  Save(document, Path(QStringLiteral("b.vmd")));
  EXPECT_EQ(Entries(), QStringList({QStringLiteral("a.vmd"), QStringLiteral("b.VMD")}));
}

TEST_F(SaveDocument, ACopyKeepsNameAndModifiedFlagAnIterativeSaveKeepsTheName) {
  auto document = Painted(1, QStringLiteral("Original"));
  TDocumentData& data = *document->Data();
  struct TCase {
    TSaveDocumentCommandOptions Options;
    const char* File;
    QString Name;
    bool Modified;
  };
  for (const TCase& c : {TCase{{TSaveDocumentCommandOption::AsCopy}, "copy.vmd", QStringLiteral("Original"), true},
                         TCase{{TSaveDocumentCommandOption::Iterative}, "step.vmd", QStringLiteral("Original"), false},
                         TCase{{}, "plain.vmd", Path(QStringLiteral("plain.vmd")), false}}) {
    // A plain save changes the name and an iterative or plain one clears the flag, so both are set
    // again to give each case the same start.
    data.SetFileName(QStringLiteral("Original"));
    data.SetModified(true);
    Save(document, Path(QString::fromLatin1(c.File)), c.Options);
    EXPECT_TRUE(LastResult()) << c.File;
    EXPECT_TRUE(QFile::exists(Path(QString::fromLatin1(c.File)))) << c.File;
    EXPECT_EQ(data.FileName(), c.Name) << c.File;
    EXPECT_EQ(data.Modified(), c.Modified) << c.File;
    // A copy counts as recently used as well, and the newest name stands first. value(0) gives an
    // empty string on an empty list, so a missing entry shows as a failed comparison and not as an
    // access out of range.
    EXPECT_EQ(MRU->GetFileNames().value(0), Path(QString::fromLatin1(c.File)));
  }
  // Every successful save is recorded; with its options.
  ASSERT_EQ(data.Events().Count(), 3);
  // The cast holds because the three recorded items come from the three saves above, the first of
  // which was the copy.
  const auto replayed =
      Replayed(*static_cast<const TSaveDocumentCommandParameter*>(data.Events().AllItems()[0].get()));
  EXPECT_EQ(replayed->FileName, Path(QStringLiteral("copy.vmd")));
  EXPECT_EQ(replayed->Options, TSaveDocumentCommandOptions{TSaveDocumentCommandOption::AsCopy});
}

TEST_F(SaveDocument, AGoodSaveOverAnOldFileLeavesNoBackupAndAFailedOneLeavesOne) {
  const QString file = Path(QStringLiteral("Picture.vmd"));
  auto document = Painted(1, file);
  Save(document, file);
  ASSERT_TRUE(LastResult());
  const QByteArray first = ReadAll(file);
  // Other pixels are needed here, or the second file could equal the first and the test could not
  // tell whether the old one was replaced.
  PaintPattern(document->Data()->Layer().Active()->Pixel(), 99);
  Save(document, file);
  ASSERT_TRUE(LastResult());
  EXPECT_NE(ReadAll(file), first);
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("Picture.vmd")));

  const QByteArray second = ReadAll(file);
  // The writer refuses: too little memory for a compatible file.
  Preferences->SetValue(TPreferencesEntry::VMDCompatability, TVariantValue(true));
  PluginCheck->MemoryLimit = 0;
  PaintPattern(document->Data()->Layer().Active()->Pixel(), 100);
  document->Data()->SetModified(true);
  Save(document, file);
  EXPECT_FALSE(LastResult());
  // The refused save must leave the target as the second save wrote it. The backup below holds the
  // same bytes, so the user has the old picture under both names.
  EXPECT_EQ(ReadAll(file), second);
  const QStringList backups = Backups();
  ASSERT_EQ(backups.size(), 1);
  EXPECT_TRUE(backups[0].startsWith(QStringLiteral("Picture.vmd~")));
  EXPECT_EQ(ReadAll(Path(backups[0])), second);
  // The target and its backup are the whole content of the folder, so no half-written file is left
  // beside them.
  EXPECT_EQ(Entries().size(), 2);
  EXPECT_TRUE(document->Data()->Modified());
  // The two good saves are recorded; the refused one adds nothing, or a replay would repeat a save
  // that never took place.
  EXPECT_EQ(document->Data()->Events().Count(), 2);
}

// Brings about the same refusal as the test before, with the preference off, so the missing "~"
// file can be put down to the preference alone.
TEST_F(SaveDocument, WithoutTheBackupPreferenceNoCopyIsMade) {
  Preferences->SetValue(TPreferencesEntry::BackupBeforeSaving, TVariantValue(false));
  const QString file = Path(QStringLiteral("Picture.vmd"));
  auto document = Painted(1, file);
  Save(document, file);
  Preferences->SetValue(TPreferencesEntry::VMDCompatability, TVariantValue(true));
  PluginCheck->MemoryLimit = 0;
  Save(document, file);
  EXPECT_FALSE(LastResult());
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("Picture.vmd")));
}

TEST_F(SaveDocument, TheSaveWritesThroughALinkAndKeepsThePermissionsOfTheFileItReplaces) {
  const QString file = Path(QStringLiteral("real.vmd"));
  auto document = Painted(1, file);
  Save(document, file);
  // 0640 differs from the 0644 that a new file gets under the common umask of 022, so finding it
  // again shows that the mode was carried over.
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(file, Path(QStringLiteral("link.vmd"))));
  PaintPattern(document->Data()->Layer().Active()->Pixel(), 3);
  Save(document, Path(QStringLiteral("link.vmd")));
  ASSERT_TRUE(LastResult());
  // Renaming the new file onto the link's own path would turn the link into a plain file and leave
  // real.vmd with the old picture. The save has to find the link's target first and replace that.
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("link.vmd"))).isSymLink());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
  // The mask strips the file type bits that st_mode also holds, leaving the permissions alone.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(ReadAll(file), ReadAll(Path(QStringLiteral("link.vmd"))));
  EXPECT_EQ(Entries(), QStringList({QStringLiteral("link.vmd"), QStringLiteral("real.vmd")}));
}

// Sees, as the new file takes the old one's place, which backups lie beside the target.
class TBackupWatch : public TAtomicFileCalls {
public:
  // Registers a bare pointer to itself, so the watch must outlive any save made under it. The
  // destructor takes the registration back.
  explicit TBackupWatch(QString target) : FTarget(std::move(target)) { SetAtomicFileCalls(this); }
  ~TBackupWatch() override { SetAtomicFileCalls(nullptr); }
  // Copying is ruled out because the end of a copy would unregister the calls while the first
  // object still watches.
  TBackupWatch(const TBackupWatch&) = delete;
  TBackupWatch& operator=(const TBackupWatch&) = delete;
  // Looks first and renames afterwards: once the new file is in place the save may drop its
  // backup, and a later look would find nothing. The base class does the real rename.
  int Rename(const char* from, const char* to) override {
    const QFileInfo target(FTarget);
    for (const QString& name : target.dir().entryList({target.fileName() + QStringLiteral("~*")}, QDir::Files)) {
      QFile backup(target.dir().filePath(name));
      // Keeps the contents and not the names, so the test can compare them with the old file. A
      // backup that cannot be opened is left out and then shows as a missing entry.
      if (backup.open(QIODevice::ReadOnly))
        Backups.append(backup.readAll());
    }
    return TAtomicFileCalls::Rename(from, to);
  }
  // One element for each readable backup at each rename, so a second rename with the backup still
  // there would add the same bytes again.
  QList<QByteArray> Backups;

private:
  QString FTarget;
};

// A disk with room for half as much again as the document: the backup is a link to the old
// file and costs nothing, so the save succeeds with the backup there while the new file goes in.
TEST_F(SaveDocument, ANearlyFullDiskHoldsTheSaveAndItsBackup) {
  const QString disk = Path(QStringLiteral("disk"));
  ASSERT_TRUE(QDir().mkdir(disk));
  // Mounting needs rights that an ordinary user lacks, so the test is skipped and not failed where
  // they are missing.
  if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=16m") != 0)
    GTEST_SKIP() << "cannot mount a file system here: " << std::strerror(errno);
  // Unmounts on each way out, including the early return of a failed ASSERT. It is created only
  // after the mount succeeded, and before the document, so the document is gone when the disk is
  // detached. The fixture can then remove its folder.
  struct TUnmount {
    QByteArray Point;
    ~TUnmount() { ::umount2(Point.constData(), MNT_DETACH); }
  } unmount{QFile::encodeName(disk)};
  const QString file = disk + QStringLiteral("/Picture.vmd");
  auto document = Open(1, 700, 700, TZTKColorMode::RGB8);
  document->Data()->SetFileName(file);
  Save(document, file);
  ASSERT_TRUE(LastResult());
  const QByteArray old = ReadAll(file);
  // The room is measured after the first save, so the space the old file takes is already gone
  // from it.
  struct statvfs room {};
  ASSERT_EQ(::statvfs(QFile::encodeName(disk).constData(), &room), 0);
  const int64_t free = int64_t(room.f_bavail) * int64_t(room.f_frsize);
  // Leaves one and a half times the old file's size free. With an old file of 1,000,000 bytes and
  // 15,000,000 free, the filler takes 13,500,000 and 1,500,000 remain: enough for one new file of
  // about that size, but not for it and a full copy of the old one.
  WriteAll(disk + QStringLiteral("/filler"), QByteArray(qsizetype(free - old.size() * 3 / 2), 'f'));
  PaintPattern(document->Data()->Layer().Active()->Pixel(), 77);
  document->Data()->SetModified(true);
  {
    TBackupWatch watch(file);
    Save(document, file);
    // Exactly one backup, with the old bytes, lay there at the moment of the rename.
    EXPECT_EQ(watch.Backups, QList<QByteArray>{old});
  }
  EXPECT_TRUE(LastResult());
  EXPECT_FALSE(document->Data()->Modified());
  EXPECT_NE(ReadAll(file), old);
  // Hidden files are listed too, so a leftover with a leading dot would be noticed. The sort tells
  // case apart, which puts "Picture.vmd" before "filler".
  EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({QStringLiteral("Picture.vmd"), QStringLiteral("filler")}));
}

// A copy elsewhere leaves the damaged file as it is; a save over it replaces it.
TEST_F(SaveDocument, SavingOverTheDamagedFileForgetsTheDamage) {
  const QString file = Path(QStringLiteral("Damaged.vmd"));
  auto document = Painted(1, file);
  // Puts bytes that are no picture under the document's own name, as a stand for a file that could
  // not be read whole.
  WriteAll(file, "damaged bytes");
  document->Data()->SetDamagedFileName(file);
  Save(document, Path(QStringLiteral("copy.vmd")), {TSaveDocumentCommandOption::AsCopy});
  ASSERT_TRUE(LastResult());
  // The mark belongs to the path: writing copy.vmd does not mend Damaged.vmd, so the document must
  // go on remembering it.
  EXPECT_EQ(document->Data()->DamagedFileName(), file);
  Save(document, file);
  ASSERT_TRUE(LastResult());
  EXPECT_TRUE(document->Data()->DamagedFileName().isEmpty());
}

// Adds the fault as the test parameter and takes the rest from the fixture above.
class SaveDocumentFaults : public SaveDocument, public ::testing::WithParamInterface<TSaveFault> {};

// A save that did not happen is never "saved": the user is told, the document stays modified
// and unrecorded, and the folder keeps the old file only.
TEST_P(SaveDocumentFaults, ShowTheErrorAndKeepTheOldFileAndTheDocumentModified) {
  // With the preference on, a failed save leaves a "~" file, and the folder could not equal the
  // state taken before it.
  Preferences->SetValue(TPreferencesEntry::BackupBeforeSaving, TVariantValue(false));
  const QString file = Path(QStringLiteral("Picture.vmd"));
  auto document = Painted(1, file);
  Save(document, file);
  ASSERT_TRUE(LastResult());
  PaintPattern(document->Data()->Layer().Active()->Pixel(), 99);
  document->Data()->SetModified(true);
  const TFolderState before = FolderState(file);
  {
    // The faults act only inside this block, so the checks that read the folder afterwards use
    // working calls.
    TAtomicFileFaults faults(GetParam());
    Save(document, file);
    // Ties the failure to the injected fault; without this a save that failed for another reason
    // would pass the test.
    EXPECT_TRUE(faults.Struck());
  }
  EXPECT_FALSE(LastResult());
  EXPECT_TRUE(document->Data()->Modified());
  // The one event is the good save that created the file.
  EXPECT_EQ(document->Data()->Events().Count(), 1);
  EXPECT_EQ(FolderState(file), before);
  // A failed write ends the file-format plug-in, which reports it; a failed commit ends the
  // command with the file's name and the reason.
  if (GetParam().Call == TSaveCall::Write) {
    ASSERT_EQ(PluginErrors->Reports.size(), 1u);
    EXPECT_EQ(PluginErrors->Reports[0].Phase, TErrorCode::WritingFile);
    EXPECT_TRUE(ErrorHandler->Reports().empty());
  } else {
    EXPECT_TRUE(PluginErrors->Reports.empty());
    ASSERT_EQ(ErrorHandler->Reports().size(), 1u);
    // Passing both texts to one arg call fills the two places at once, so a "%2" inside the path
    // would not be taken for a place to fill.
    EXPECT_EQ(ErrorHandler->Reports()[0].Message,
              QStringLiteral("Cannot write file \"%1\". %2").arg(file, FaultReason(GetParam())));
  }
}

// Makes one test for each entry of the fault table and names it after the entry.
INSTANTIATE_TEST_SUITE_P(Table, SaveDocumentFaults, ::testing::ValuesIn(SaveFaults), SaveFaultName);

TEST_F(SaveDocument, RefusesTargetsThatAreNoFilesProtectedRecordingsAndUnknownFormats) {
  auto document = Painted(1, QString());
  // The folder and the pipe carry a supported extension, so only their kind can be the reason for
  // the refusal.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.vmd")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.vmd"))).constData(), 0600), 0);
  struct TCase {
    QString Name;
    TCanExecuteResult Result;
  };
  // "/dev/null" has no extension, yet the answer is InvalidParameter and not FileNotSupported: the
  // kind of an existing target is judged before its format. An empty name is also a bad parameter,
  // not an unknown format.
  for (const TCase& c : {TCase{Path(QStringLiteral("new.vmd")), TCanExecuteResult::Ok},
                         TCase{Path(QStringLiteral("folder.vmd")), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("pipe.vmd")), TCanExecuteResult::InvalidParameter},
                         TCase{QStringLiteral("/dev/null"), TCanExecuteResult::InvalidParameter},
                         TCase{QString(), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("picture.xyz")), TCanExecuteResult::FileNotSupported},
                         TCase{Path(QStringLiteral("noextension")), TCanExecuteResult::FileNotSupported}})
    EXPECT_EQ(Verdict(document, c.Name), c.Result) << c.Name.toStdString();
  EXPECT_EQ(Verdict(nullptr, Path(QStringLiteral("new.vmd"))), TCanExecuteResult::InvalidParameter);
  // The same name was accepted above, so the changed answer comes from the protection alone.
  document->Data()->Events().Protection().ProtectFull();
  EXPECT_EQ(Verdict(document, Path(QStringLiteral("new.vmd"))), TCanExecuteResult::NotSupported);
  Save(document, Path(QStringLiteral("new.vmd")));
  EXPECT_EQ(BoxMessages(),
            QStringList(QStringLiteral("Could not complete your request because the command is not supported.")));
  // Entries leaves folders out, which is why folder.vmd is absent. That new.vmd is absent too
  // shows the refused command wrote nothing.
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("pipe.vmd")));
}

}  // namespace
