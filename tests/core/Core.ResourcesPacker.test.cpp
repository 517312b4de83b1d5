/*
 * Checks the packing of a folder into a resource container, both through PackResourcesFolder and
 * through the command line tool run as a separate process. The fixture lays out a folder with two
 * files, the tests pack it, and TResourcesStorage reads the container back to compare its entries.
 * Exit codes tell the kinds of failure of the tool apart.
 */
#include "tests/Velmira.TestPaths.h"
#include "core/Core.ResourcesPacker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/core/Core.TestFiles.h"

namespace {

int RunPackTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(VELMIRA_PACK_TOOL), arguments);
  EXPECT_TRUE(tool.waitForFinished(30000));
  // A crash gives -1, which cannot be mistaken for the exit codes 0, 1 and 2 that the tests
  // expect.
  return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// Sorting makes the comparison independent of the order in which the storage lists its entries.
QStringList SortedFiles(const TResourcesStorage& storage) {
  QStringList files = storage.Files();
  files.sort();
  return files;
}

class ResourcesPackerTest : public ::testing::Test {
protected:
  // FDir must stay the first member: the paths below are initialised from it, and members are
  // initialised in the order of their declaration.
  QTemporaryDir FDir;
  QString FFolder = FDir.filePath(QStringLiteral("Standard"));
  QString FContainer = FDir.filePath(QStringLiteral("Resources.dat"));
  // In sorted order, as SortedFiles returns them: the capital B comes before the small a.
  const QStringList FEntries{QStringLiteral("Brushes/Ink.vmb"), QStringLiteral("a.txt")};

  void SetUp() override {
    ASSERT_TRUE(WriteTestFile(FFolder + QStringLiteral("/a.txt"), "alpha"));
    ASSERT_TRUE(WriteTestFile(FFolder + QStringLiteral("/Brushes/Ink.vmb"), "ink"));
  }
};
}  // namespace

TEST_F(ResourcesPackerTest, PacksEveryFileAndLeavesOutTheContainerItself) {
  // The container lies in the folder being packed. On the second run the folder holds three files,
  // yet two are packed.
  const QString inside = FFolder + QStringLiteral("/Resources.dat");
  EXPECT_EQ(PackResourcesFolder(FFolder, inside, {}, {}), 2);
  EXPECT_EQ(PackResourcesFolder(FFolder, inside, {}, {}), 2) << "repacking skips the old container";
  TResourcesStorage storage;
  ASSERT_TRUE(storage.Open(inside, TFileMode::Read));
  EXPECT_EQ(SortedFiles(storage), FEntries);
  EXPECT_THROW(PackResourcesFolder(FDir.filePath(QStringLiteral("none")), FContainer, {}, {}), EVelmiraError);
}

TEST_F(ResourcesPackerTest, ToolWritesContainersTheProgramReads) {
  ASSERT_EQ(RunPackTool({FFolder, FContainer}), 0);
  TResourcesStorage storage;
  ASSERT_TRUE(storage.Open(FContainer, TFileMode::Read));
  EXPECT_EQ(SortedFiles(storage), FEntries);
  std::unique_ptr<TResourcesStorageFile> file = storage.GetFile(QStringLiteral("a.txt"));
  char text[5];
  file->ReadBuffer(text, 5);
  EXPECT_EQ(QByteArray(text, 5), QByteArray("alpha"));
  using enum TResourcesStorageFileAttribute;
  // Without options the tool encrypts both the information block and the content.
  EXPECT_EQ(file->Attributes(), TResourcesStorageFileAttributes({InfoEncrypted, ContentEncrypted}));
}

TEST_F(ResourcesPackerTest, AFolderGivenRelativeToTheWorkingFolderPacksTheSameEntries) {
  // The working folder belongs to the whole process. It is put back before the results are
  // checked, since a failing ASSERT would leave the test early and later tests would run in the
  // wrong folder.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(FDir.path()));
  const int packed = PackResourcesFolder(QStringLiteral("Standard"), QStringLiteral("Resources.dat"), {}, {});
  // The tool inherits the working folder, so its relative names resolve in FDir as well.
  const int tool = RunPackTool({QStringLiteral("./Standard/../Standard"), QStringLiteral("Tool.dat")});
  QDir::setCurrent(previous);
  EXPECT_EQ(packed, 2);
  EXPECT_EQ(tool, 0);
  for (const QString& name : {FContainer, FDir.filePath(QStringLiteral("Tool.dat"))}) {
    TResourcesStorage storage;
    ASSERT_TRUE(storage.Open(name, TFileMode::Read));
    EXPECT_EQ(SortedFiles(storage), FEntries);
  }
}

TEST_F(ResourcesPackerTest, ToolCipherSettingsMustMatchTheReader) {
  ASSERT_EQ(RunPackTool({QStringLiteral("--key"), QStringLiteral("{other}"), QStringLiteral("--modulus"),
                         QStringLiteral("0x10001"), FFolder, FContainer}),
            0);
  TResourcesStorage defaults;
  ASSERT_TRUE(defaults.Open(FContainer, TFileMode::Read));
  // A reader with other cipher settings still opens the container but finds no entries in it.
  EXPECT_TRUE(defaults.Files().isEmpty());
  TResourcesStorageCipherSettings settings;
  settings.Key = QStringLiteral("{other}");
  settings.Modulus = 0x10001;
  TResourcesStorage matching(settings);
  ASSERT_TRUE(matching.Open(FContainer, TFileMode::Read));
  EXPECT_EQ(SortedFiles(matching), FEntries);
}

TEST_F(ResourcesPackerTest, ToolPlainAndBadArguments) {
  ASSERT_EQ(RunPackTool({QStringLiteral("--plain"), FFolder, FContainer}), 0);
  TResourcesStorage storage;
  ASSERT_TRUE(storage.Open(FContainer, TFileMode::Read));
  EXPECT_EQ(storage.GetFile(QStringLiteral("a.txt"))->Attributes(), TResourcesStorageFileAttributes());
  // Exit code 2 stands for arguments the tool cannot use, such as a missing container name or a
  // zero key of 300. Exit code 1 stands for a run that fails, as with a modulus of 0 or a folder
  // that does not exist.
  EXPECT_EQ(RunPackTool({FFolder}), 2);
  EXPECT_EQ(RunPackTool({QStringLiteral("--zero-key"), QStringLiteral("300"), FFolder, FContainer}), 2);
  EXPECT_EQ(RunPackTool({QStringLiteral("--modulus"), QStringLiteral("0"), FFolder, FContainer}), 1);
  EXPECT_EQ(RunPackTool({FDir.filePath(QStringLiteral("none")), FContainer}), 1);
}
