/*
 * Drives a TRecoveryInformation by hand in a folder of the test's own and checks which files Tick,
 * Get and Release leave there. The fixture shares its documents, tool, factory and disk with the
 * object under test, so a case changes the conditions by changing those. Tick only starts the work
 * and says whether it did; WaitIdle has to return before the folder or the log is looked at. One
 * case kills a child process in the middle of a write to see that the earlier copy survives.
 */
#include "app/errors/Velmira.RecoveryInformation.h"

#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Preferences.h"
#include "core/base/Core.SyncObjects.h"
#include "document/Core.DocumentData.h"
#include "core/Core.SaveJournal.h"
#include "files/vmd/Core.VMD.FileLoader.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/support/Velmira.FailureKit.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A death test's child runs the case anew: it finds the parent's folders through this.
constexpr char InheritedRoot[] = "VELMIRA_TEST_RECOVERY_ROOT";

class RecoveryInformation : public TEngineTest {
protected:
  // Declared first, so it is set up before the members below and outlives them. The death test
  // sets the variable for its child, which thereby works in its parent's folder.
  TIsolatedFolders Folders{qEnvironmentVariable(InheritedRoot)};
  std::shared_ptr<TPreferences> Preferences = std::make_shared<TPreferences>();
  std::shared_ptr<TOneToolRegistry> Tools = std::make_shared<TOneToolRegistry>();
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TExecutingFactory> Factory = std::make_shared<TExecutingFactory>();
  std::shared_ptr<TFixedDiskSpace> Disk = std::make_shared<TFixedDiskSpace>();
  std::unique_ptr<TRecoveryInformation> Recovery;

  void SetUp() override {
    TEngineTest::SetUp();
    Recovery = std::make_unique<TRecoveryInformation>(Preferences, Tools, Documents, Factory, Disk);
  }
  void TearDown() override {
    // Comes first, so that no write is still running when Recovery and then the documents go away.
    Recovery->WaitIdle(WaitInfinite);
    Recovery.reset();
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }

  // Pixels that do not compress, so that a copy takes several writes.
  void OpenNoise(int32_t id, uint32_t seed) {
    auto data = std::make_unique<TDocumentData>(QString(), 1024, 512, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 40,
                                                false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{}, TLayerColor::Default());
    // One seed gives the same pixels each time, which lets the kill test rebuild a picture and
    // compare hashes. 1024 x 512 pixels of 4 bytes make 2 MiB.
    std::mt19937 random(seed);
    WritePixels<uint32_t>(data->Layer().GetLayer(0)->Pixel(), [&](int32_t, int32_t) { return uint32_t(random()) | 0xFF000000u; });
    Documents->Documents.push_back(std::make_shared<TDataDocument>(id, std::move(data)));
  }
  // Gives 0 when the copy does not load, so that an unreadable file shows up as a hash mismatch.
  static uint64_t CopyPixelHash(const QString& name) {
    TFileLoader loader(QDir(Folder()).filePath(name), {TReaderBaseOption::Events});
    std::unique_ptr<TDocumentData> copy;
    if (!loader.LoadDocument(copy, QStringLiteral("Open"), 40, QStringLiteral("Velmira")))
      return 0;
    return PixelHash(copy->Layer().GetLayer(0)->Pixel());
  }

  void Open(int32_t id) {
    auto data = std::make_unique<TDocumentData>(QString(), 16, 8, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 40,
                                                false, QString());
    // The id becomes the blue value, so documents 1 and 3 differ in colour.
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{10, 20, uint8_t(id)}, TLayerColor::Default());
    Documents->Documents.push_back(std::make_shared<TDataDocument>(id, std::move(data)));
  }

  // A tick that writes, waited for.
  void TickAndWait() {
    // A failing ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(Recovery->Tick());
    ASSERT_TRUE(Recovery->WaitIdle(60000));
  }

  static QString Folder() { return GetRecoveryPath(); }
  static void Put(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(Folder());
    QFile file(QDir(Folder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QStringList Names() {
    // Folders are listed too, so a stray one fails the exact comparisons. A missing recovery
    // folder gives an empty list.
    return QDir(Folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
  static QByteArray Read(const QString& name) {
    QFile file(QDir(Folder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

} // namespace

TEST_F(RecoveryInformation, WritesOpenDocumentsAndBacksUpTheCopiesOfOthers) {
  Open(1);
  Open(3);
  // No document 2 is open, so this copy has to become a .bak file. Document-x has no number and is
  // left alone.
  Put(QStringLiteral("Document-2.vmd"), "left by a crash");
  Put(QStringLiteral("Document-x.vmd"), "not ours");
  TickAndWait();
  EXPECT_EQ(Names(), QStringList({QStringLiteral("Document-1.vmd"), QStringLiteral("Document-2.bak"),
                                  QStringLiteral("Document-3.vmd"), QStringLiteral("Document-x.vmd")}));
  EXPECT_EQ(Read(QStringLiteral("Document-2.bak")), QByteArray("left by a crash"));
  // The copy opens as the document it copies.
  TFileLoader loader(QDir(Folder()).filePath(QStringLiteral("Document-3.vmd")), {TReaderBaseOption::Events});
  std::unique_ptr<TDocumentData> copy;
  ASSERT_TRUE(loader.LoadDocument(copy, QStringLiteral("Open"), 40, QStringLiteral("Velmira")));
  EXPECT_EQ(copy->Width(), 16);
  EXPECT_EQ(copy->Height(), 8);
}

TEST_F(RecoveryInformation, ACrashsCopyBecomesABackupBeforeItIsFirstReplaced) {
  Open(1);
  Put(QStringLiteral("Document-1.vmd"), "the crashed session's");
  TickAndWait();
  EXPECT_EQ(Read(QStringLiteral("Document-1.bak")), QByteArray("the crashed session's"));
  const QByteArray first = Read(QStringLiteral("Document-1.vmd"));
  EXPECT_TRUE(first.startsWith("VMD"));
  // Its own copy is replaced in place from now on.
  TickAndWait();
  // A second backup here would put this session's own copy over the crashed session's.
  EXPECT_EQ(Read(QStringLiteral("Document-1.bak")), QByteArray("the crashed session's"));
  EXPECT_EQ(Names(), QStringList({QStringLiteral("Document-1.bak"), QStringLiteral("Document-1.vmd")}));
}

TEST_F(RecoveryInformation, WritesNothingDuringPlaybackOrWhileBusy) {
  Open(1);
  Tools->Tool->FName = TToolName::Playback;
  EXPECT_FALSE(Recovery->Tick());
  // Each condition is lifted before the next is set, so that each refusal has a single cause.
  Tools->Tool->FName = TToolName::Brush;
  Tools->Tool->FInUse = true;
  EXPECT_FALSE(Recovery->Tick());
  Tools->Tool->FInUse = false;
  Factory->Executing = {QStringLiteral("Fill")};
  EXPECT_FALSE(Recovery->Tick());
  EXPECT_FALSE(QDir(Folder()).exists());
  Factory->Executing.clear();
  TickAndWait();
  EXPECT_EQ(Names(), QStringList(QStringLiteral("Document-1.vmd")));
}

TEST_F(RecoveryInformation, TooLittleFreeSpaceWritesNothingAndWarns) {
  Open(1);
  // One byte below 100 MiB (100 x 1024 x 1024 = 104857600). The tick still starts, but ends in a
  // warning and no file. Exactly 100 MiB is enough, as the second half shows.
  Disk->Free = 104'857'599;
  TLoggerCapture capture;
  TickAndWait();
  EXPECT_TRUE(Names().isEmpty());
  bool warned = false;
  for (const TLoggedLine& line : capture.Lines())
    warned |= line.Severity == TZTKLoggerSeverity::Warning &&
              line.Msg.endsWith(QStringLiteral("Not enough disk space to create recovery information"));
  EXPECT_TRUE(warned);
  Disk->Free = 104'857'600;
  TickAndWait();
  EXPECT_EQ(Names(), QStringList(QStringLiteral("Document-1.vmd")));
}

TEST_F(RecoveryInformation, ARecoveryFolderThatCannotBeWrittenIsLoggedNotShown) {
  Open(1);
  QDir().mkpath(QFileInfo(Folder()).path());
  {
    // A plain file in the folder's place keeps the folder from being created.
    QFile file(Folder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TickAndWait();
  EXPECT_TRUE(QFileInfo(Folder()).isFile());
  QFile::remove(Folder());
  QDir().mkpath(Folder());
  ::chmod(QFile::encodeName(Folder()).constData(), 0500);
  TickAndWait();
  ::chmod(QFile::encodeName(Folder()).constData(), 0700);
  // The superuser writes into a read-only folder all the same.
  if (::geteuid() != 0) {
    EXPECT_TRUE(Names().isEmpty());
  }
  // Earlier failures do not stop later ticks: once the folder can be written, the copy appears.
  TickAndWait();
  EXPECT_EQ(Names(), QStringList(QStringLiteral("Document-1.vmd")));
}

TEST_F(RecoveryInformation, GetListsTheCopiesByNumber) {
  // By text 10 would sort before 9; by number 9 comes first. An empty copy is listed, but not the
  // name without a number, the one in lower case or the folder.
  Put(QStringLiteral("Document-10.vmd"), "");
  Put(QStringLiteral("Document-9.vmd"), "x");
  Put(QStringLiteral("Document-x.vmd"), "x");
  Put(QStringLiteral("document-3.vmd"), "x");
  QDir().mkpath(QDir(Folder()).filePath(QStringLiteral("Document-11.vmd")));
  const QStringList files = Recovery->Get();
  ASSERT_EQ(files.size(), 2);
  EXPECT_TRUE(files[0].endsWith(QStringLiteral("/Document-9.vmd")));
  EXPECT_TRUE(files[1].endsWith(QStringLiteral("/Document-10.vmd")));
}

TEST_F(RecoveryInformation, ReleaseTurnsTheCopiesIntoBackupsOnlyWhenStarted) {
  Open(2);
  Put(QStringLiteral("Document-2.vmd"), "a crash's");
  // Initialize has not run yet, so this call must not touch a copy that the user may still want
  // back.
  Recovery->Release();
  EXPECT_EQ(Names(), QStringList(QStringLiteral("Document-2.vmd"))) << "never started: the copies stay";
  Preferences->SetValue(TPreferencesEntry::RecoveryInfo, true);
  Recovery->Initialize();
  ASSERT_TRUE(Recovery->IsRunning());
  // A folder in the backup's place keeps its copy where it is.
  QDir().mkpath(QDir(Folder()).filePath(QStringLiteral("Document-2.bak")));
  Recovery->Release();
  EXPECT_FALSE(Recovery->IsRunning());
  EXPECT_EQ(Read(QStringLiteral("Document-2.vmd")), QByteArray("a crash's"));
  QDir(QDir(Folder()).filePath(QStringLiteral("Document-2.bak"))).removeRecursively();
  // With the folder out of the way, the same start and release do turn the copy into a backup.
  Recovery->Initialize();
  Recovery->Release();
  EXPECT_EQ(Names(), QStringList(QStringLiteral("Document-2.bak")));
}

// A copy cut short by a kill leaves the one before it whole, and the next start finds no
// half-written file beside it.
TEST_F(RecoveryInformation, AKillInTheMiddleOfACopyKeepsThePreviousCopy) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // This style runs the program afresh for the child, which builds the fixture again, so the root
  // must be in the environment before EXPECT_EXIT. The flag holds for the whole program and is
  // therefore put back afterwards.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv(InheritedRoot, QFile::encodeName(Folders.Root()));
  // The child writes one whole copy from seed 1, swaps in a picture from seed 2 and is killed at
  // the second write of that copy. _Exit(0) is reached only if the kill does not come; the
  // expected signal is then missing and the test fails. The child's changes to Documents are not
  // seen in this process.
  EXPECT_EXIT(
      {
        OpenNoise(1, 1);
        TickAndWait();
        Documents->Documents.clear();
        OpenNoise(1, 2);
        TAtomicFileKill kill({"SecondWrite", TSaveCall::Write, 2, 0});
        TickAndWait();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  qunsetenv(InheritedRoot);
  GTEST_FLAG_SET(death_test_style, style);
  // The killed child could not tidy up after itself, so this has to run before the folder is
  // compared.
  TSaveJournal::RemoveAbandoned();
  EXPECT_EQ(Names(), QStringList(QStringLiteral("Document-1.vmd")));
  // The id does not matter here, the seed does: 1 rebuilds the pixels of the finished copy. The
  // pixels of seed 2 would mean that the cut write had replaced it.
  OpenNoise(9, 1);
  const uint64_t first = PixelHash(Documents->Documents.back()->Data()->Layer().GetLayer(0)->Pixel());
  EXPECT_EQ(CopyPixelHash(QStringLiteral("Document-1.vmd")), first);
}

TEST(RecoveryInterval, NamesTheirIntervals) {
  // Minutes times 60000 give the milliseconds: 5 x 60000 = 300000.
  EXPECT_EQ(TRecoveryInformation::IntervalOf(QStringLiteral("Every5Minutes")), std::chrono::milliseconds(300000));
  EXPECT_EQ(TRecoveryInformation::IntervalOf(QStringLiteral("Every10Minutes")), std::chrono::milliseconds(600000));
  EXPECT_EQ(TRecoveryInformation::IntervalOf(QStringLiteral("Every15Minutes")), std::chrono::milliseconds(900000));
  EXPECT_EQ(TRecoveryInformation::IntervalOf(QStringLiteral("Every30Minutes")), std::chrono::milliseconds(1800000));
  EXPECT_EQ(TRecoveryInformation::IntervalOf(QStringLiteral("Hourly")), std::chrono::milliseconds(3600000));
  EXPECT_EQ(TRecoveryInformation::CopyName(7), QStringLiteral("Document-7.vmd"));
}
