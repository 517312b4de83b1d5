/*
 * Starts the engine through ZTKInitialize and checks what that leaves behind: the manager's
 * settings, the parallel switches, and the contents of the swap folder. The switches are globals,
 * so each test first creates a restorer that puts them back. The swap folders lie in temporary
 * directories declared before the manager, so the manager is destroyed while its folder still
 * exists.
 */
#include "engine/ZTK.Initialization.h"

#include "engine/ZTK.Configuration.h"
#include "engine/base/ZTK.Platform.h"
#include "engine/tiles/ZTK.SwapFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Puts the parallel-mode switches back as they were when the test began.
class TSwitchesRestorer {
public:
  // Runs on every way out of a test, including a failed ASSERT, so later tests do not inherit the
  // switches that ZTKInitialize set.
  ~TSwitchesRestorer() {
    for (std::size_t i = 0; i < FSwitches.size(); ++i) {
      *FSwitches[i] = FSaved[i];
    }
  }

private:
  // Both arrays list the switches in the same order, since the destructor pairs them by index. A
  // switch added to one must be added at the same place in the other.
  std::array<std::atomic<TZTKParallelMode>*, 5> FSwitches{&ParallelModePyramid, &ParallelModeImagePaint,
                                                          &ParallelModeClear, &ParallelModeMaskResize,
                                                          &ParallelModeMaskCombine};
  std::array<TZTKParallelMode, 5> FSaved{ParallelModePyramid, ParallelModeImagePaint, ParallelModeClear,
                                         ParallelModeMaskResize, ParallelModeMaskCombine};
};

}  // namespace

TEST(ZTKInitialize, StartsTheEngineWithAFreshRandomSwapName) {
  const TSwitchesRestorer restorer;
  // A fixed memory size makes the limit predictable on any machine: 25 percent of 2^34 bytes is
  // 2^32. The query is reset right after the start, before an ASSERT could leave the test early.
  ZTKSetPhysicalMemoryQuery([] { return int64_t(1) << 34; });
  const QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Swap"));
  TZTKMemoryManager manager;
  ZTKInitialize(manager, {QStringLiteral("Velmira"), folder, 25, TZTKMemoryManagerAllocator::Caching});
  ZTKSetPhysicalMemoryQuery({});

  EXPECT_TRUE(manager.Initialized());
  EXPECT_EQ(manager.TempDir(), folder);
  EXPECT_EQ(manager.MaxMemoryPercent(), 25);
  EXPECT_EQ(manager.MaxMemoryByte(), int64_t(1) << 32);
  EXPECT_NE(dynamic_cast<TZTKCachingMemoryAllocator*>(manager.Allocator()), nullptr);
  const QRegularExpressionMatch name =
      QRegularExpression(QStringLiteral("^Velmira ([0-9]+)$")).match(manager.TempName());
  ASSERT_TRUE(name.hasMatch()) << manager.TempName().toStdString();
  EXPECT_LE(name.captured(1).toLongLong(), 2147483645);

  EXPECT_EQ(ParallelModeImagePaint, TZTKParallelMode::MultiThreaded);
  EXPECT_EQ(ParallelModePyramid, TZTKParallelMode::MultiThreaded);
  EXPECT_EQ(ParallelModeMaskResize, TZTKParallelMode::MultiThreaded);
  EXPECT_EQ(ParallelModeMaskCombine, TZTKParallelMode::MultiThreaded);
  // Clearing is the one switch of the five that stays single-threaded.
  EXPECT_EQ(ParallelModeClear, TZTKParallelMode::SingleThreaded);
}

// Only names with the prefix, a run number, a file number and the .tmp ending are removed.
// "Velmira.tmp" has no numbers and the .txt file has another ending, so both stay.
TEST(ZTKInitialize, DeletesOnlyTheSwapFilesThatEarlierRunsLeft) {
  const TSwitchesRestorer restorer;
  const QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Swap"));
  // The folder is made private before the files are put in, because ZTKInitialize refuses a folder
  // that is not.
  ZTKEnsurePrivateFolder(folder);
  for (const char* name : {"Velmira 77-1.tmp", "Velmira 77-2.tmp", "Velmira.tmp", "Velmira 77-1.txt"}) {
    QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TZTKMemoryManager manager;
  ZTKInitialize(manager, {QStringLiteral("Velmira"), folder});
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"Velmira 77-1.txt", "Velmira.tmp"}));
}

TEST(ZTKInitialize, AFolderThatCannotBeMadePrivateIsReportedToTheCaller) {
  const TSwitchesRestorer restorer;
  // Shared like the system's temporary folder: sticky and open to everyone.
  const QTemporaryDir dir;
  const QString shared = dir.filePath(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                QFileDevice::ExeOther));
  TZTKMemoryManager manager;
  // The message is compared in full because it has to name the folder. The manager must also
  // remain uninitialised after the error.
  try {
    ZTKInitialize(manager, {QStringLiteral("Velmira"), shared});
    FAIL() << "no error";
  } catch (const EZTKSwapError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("The swap folder \"%1\" is not private").arg(shared));
  }
  EXPECT_FALSE(manager.Initialized());
}
