/*
 * Serves resources from a Standard folder in which the entries of a packed container,
 * Resources.dat, come before the files on disk. The fixture fills both places with shared and
 * unique names, and the tests load, list, copy and release through it. Initialize takes in the
 * container found in the folder; after Release only the disk answers. Copying may read from the
 * Standard folder but never write into it.
 */
#include "core/Velmira.StandardResources.h"

#include "core/base/Core.Exception.h"
#include "core/Core.ResourcesPacker.h"
#include "core/Velmira.ResourcePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/core/Core.TestFiles.h"
#include "tests/support/Core.AtomicFile.Faults.h"

namespace {
using enum TResourcesStorageFileAttribute;




// A Standard folder with some files on disk and a container packed from another folder.
class StandardResourcesTest : public ::testing::Test {
protected:
  // Declared first because the next member's initializer uses it. It is also destroyed last, so
  // the folder is removed only after FResources is gone.
  QTemporaryDir FDir;
  QString FStandard = FDir.filePath(QStringLiteral("Standard"));
  TStandardResources FResources;

  void SetUp() override {
    // Lies beside the Standard folder, not in it, so these files can be reached only through the
    // container.
    const QString packed = FDir.filePath(QStringLiteral("packed"));
    ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/readme.txt"), "packed readme"));
    ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/Brushes/Pencil.vmb"), "pencil"));
    ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/Brushes/Ink.vmb"), "ink"));
    ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/Brushes/notes.txt"), "notes"));
    ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/Brushes/Sub/Deep.vmb"), "deep"));
    ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/Palettes/Only/Deeper/x.pal"), "x"));
    // Has the name of a packed entry but other text, so the content read shows which place it came
    // from.
    ASSERT_TRUE(WriteTestFile(Path("readme.txt"), "disk readme"));
    ASSERT_TRUE(WriteTestFile(Path("Brushes/disk-only.vmb"), "disk brush"));
    ASSERT_TRUE(WriteTestFile(Path("Presets/a.vmp"), "a"));
    ASSERT_TRUE(WriteTestFile(Path("Presets/b.vmp"), "b"));
    QDir().mkpath(Path("Presets/Folder"));
    // The 6 counts the packed files: the readme, four under Brushes and one under Palettes.
    // Packing has to come before Initialize, which would otherwise find no container.
    ASSERT_EQ(PackResourcesFolder(packed, Path("Resources.dat"), {InfoEncrypted, ContentEncrypted}, {}), 6);
    FResources.Initialize(FStandard);
  }

  // Joins the parts without cleaning the result, so a trailing slash in the argument reaches the
  // code under test.
  QString Path(const char* relative) const { return FStandard + QLatin1Char('/') + QLatin1String(relative); }

  // Keeps the order given, so comparing with a listing checks its sorting as well.
  QStringList Paths(std::initializer_list<const char*> relatives) const {
    QStringList paths;
    for (const char* relative : relatives)
      paths.append(Path(relative));
    return paths;
  }
};
}  // namespace

// Hiding works by entry, not by folder: disk-only.vmb still loads although the container has a
// Brushes folder. A path with ".." is resolved before the lookup, and a missing file gives a null
// stream.
TEST_F(StandardResourcesTest, ContainerEntriesHideDiskFiles) {
  EXPECT_TRUE(FResources.Exists(Path("readme.txt")));
  EXPECT_EQ(ReadRest(*FResources.Load(Path("readme.txt"))), QByteArray("packed readme"));
  EXPECT_EQ(ReadRest(*FResources.Load(Path("Brushes/Pencil.vmb"))), QByteArray("pencil"));
  EXPECT_EQ(ReadRest(*FResources.Load(FStandard + QStringLiteral("/Brushes/../Brushes/Ink.vmb"))), QByteArray("ink"));
  EXPECT_TRUE(FResources.Exists(Path("Brushes/disk-only.vmb")));
  EXPECT_EQ(ReadRest(*FResources.Load(Path("Brushes/disk-only.vmb"))), QByteArray("disk brush"));
  EXPECT_FALSE(FResources.Exists(Path("missing.txt")));
  EXPECT_EQ(FResources.Load(Path("missing.txt")), nullptr);
}

TEST_F(StandardResourcesTest, ListingsComeFromTheContainerFirst) {
  EXPECT_EQ(FResources.GetFiles(Path("Brushes"), QStringLiteral("*.vmb")), Paths({"Brushes/Ink.vmb", "Brushes/Pencil.vmb"}));
  EXPECT_EQ(FResources.GetFiles(Path("Brushes"), QStringLiteral("*.VMB")), Paths({"Brushes/Ink.vmb", "Brushes/Pencil.vmb"}));
  EXPECT_EQ(FResources.GetFiles(Path("Brushes/"), QStringLiteral("P*")), Paths({"Brushes/Pencil.vmb"}));
  EXPECT_EQ(FResources.GetFiles(FStandard, QStringLiteral("*")), Paths({"readme.txt"}));
  EXPECT_EQ(FResources.GetFiles(Path("Presets"), QStringLiteral("*.vmp")), Paths({"Presets/a.vmp", "Presets/b.vmp"}))
      << "a folder the container does not know is listed from the disk";
  EXPECT_TRUE(FResources.GetFiles(Path("Nowhere"), QStringLiteral("*")).isEmpty());
}

TEST_F(StandardResourcesTest, FoldersIncludeThoseHoldingOnlyFolders) {
  // Palettes holds no file of its own, only Only/Deeper/x.pal, so folders have to be derived from
  // every part of an entry's path. Presets is on the disk alone and does not appear here.
  EXPECT_EQ(FResources.GetFolders(FStandard), Paths({"Brushes", "Palettes"}));
  EXPECT_EQ(FResources.GetFolders(Path("Brushes")), Paths({"Brushes/Sub"}));
  EXPECT_EQ(FResources.GetFolders(Path("Palettes/Only")), Paths({"Palettes/Only/Deeper"}));
  EXPECT_EQ(FResources.GetFolders(Path("Presets")), Paths({"Presets/Folder"})) << "from the disk";
}

// Folders match without regard to case, so a listed path may spell its folder as the caller
// did; it still names the entry.
TEST_F(StandardResourcesTest, AListedFileLoadsWhenItsFolderDiffersInCase) {
  const QString packed = FDir.filePath(QStringLiteral("cased"));
  ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/A/x.xml"), "upper x"));
  ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/a/x.xml"), "lower x"));
  ASSERT_TRUE(WriteTestFile(packed + QStringLiteral("/a/y.xml"), "lower y"));
  // Needs a file system that tells A from a; elsewhere the two x.xml files would be one and the
  // count 2. The new container replaces the one from SetUp once Initialize runs again.
  ASSERT_EQ(PackResourcesFolder(packed, Path("Resources.dat"), {}, {}), 3);
  FResources.Initialize(FStandard);
  // The entry was packed as a/y.xml but is listed under the caller's spelling of the folder, and
  // that path must load.
  ASSERT_EQ(FResources.GetFiles(Path("A"), QStringLiteral("y*")), Paths({"A/y.xml"}));
  EXPECT_TRUE(FResources.Exists(Path("A/y.xml")));
  ASSERT_NE(FResources.Load(Path("A/y.xml")), nullptr);
  EXPECT_EQ(ReadRest(*FResources.Load(Path("A/y.xml"))), QByteArray("lower y"));
  EXPECT_EQ(ReadRest(*FResources.Load(Path("a/x.xml"))), QByteArray("lower x")) << "an exact entry comes first";
  EXPECT_EQ(ReadRest(*FResources.Load(Path("A/x.xml"))), QByteArray("upper x"));
  EXPECT_FALSE(FResources.Exists(Path("B/y.xml")));
}

TEST_F(StandardResourcesTest, CopyLeavesTheStandardFolderAlone) {
  const QString outside = FDir.filePath(QStringLiteral("out/readme.txt"));
  QDir().mkpath(FDir.filePath(QStringLiteral("out")));
  EXPECT_TRUE(FResources.Copy(Path("readme.txt"), outside));
  EXPECT_EQ(ReadTestFile(outside), QByteArray("packed readme"));
  EXPECT_TRUE(FResources.Copy(Path("Brushes/disk-only.vmb"), outside)) << "replaces the destination";
  EXPECT_EQ(ReadTestFile(outside), QByteArray("disk brush"));
  EXPECT_FALSE(FResources.Copy(Path("missing.txt"), FDir.filePath(QStringLiteral("out/missing.txt"))));
  EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("out/missing.txt"))));

  // A second way into the Standard folder, so that comparing path texts alone would not recognize
  // a destination inside it.
  ASSERT_TRUE(QFile::link(FStandard, FDir.filePath(QStringLiteral("link"))));
  // Each destination leads into the Standard folder by another route: directly, over an existing
  // file, through "..", through the link, through the link into folders that do not exist yet, and
  // in upper case. The last is refused even where the file system tells cases apart.
  const QString inside[] = {
      Path("copy.txt"),
      Path("readme.txt"),
      FDir.filePath(QStringLiteral("out/../Standard/copy.txt")),
      FDir.filePath(QStringLiteral("link/copy.txt")),
      FDir.filePath(QStringLiteral("link/New/Folder/copy.txt")),
      FStandard.toUpper() + QStringLiteral("/copy.txt"),
  };
  for (const QString& destination : inside) {
    SCOPED_TRACE(destination.toStdString());
    EXPECT_FALSE(FResources.Copy(Path("Brushes/Ink.vmb"), destination));
  }
  // The answer false is not enough: the folder must also be unchanged, with no new file and the
  // old readme intact.
  EXPECT_FALSE(QFile::exists(Path("copy.txt")));
  EXPECT_EQ(ReadTestFile(Path("readme.txt")), QByteArray("disk readme"));
}

// Runs the test once for each entry of SaveFaults, with a fresh fixture every time.
class StandardResourcesCopyFaults : public StandardResourcesTest, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(StandardResourcesCopyFaults, LeaveTheOldCopyAndAnswerFalse) {
  const QString outside = FDir.filePath(QStringLiteral("out/readme.txt"));
  ASSERT_TRUE(WriteTestFile(outside, "old copy"));
  const TFolderState before = FolderState(outside);
  // Set up only after the old copy is written and its state recorded, so that the fault hits
  // nothing but the Copy call. Struck() then confirms that the false answer came with the fault.
  TAtomicFileFaults faults(GetParam());
  EXPECT_FALSE(FResources.Copy(Path("readme.txt"), outside));
  EXPECT_TRUE(faults.Struck());
  EXPECT_EQ(FolderState(outside), before);
}

INSTANTIATE_TEST_SUITE_P(Table, StandardResourcesCopyFaults, ::testing::ValuesIn(SaveFaults), SaveFaultName);

TEST_F(StandardResourcesTest, ReleaseFallsBackToTheDiskWhileOpenStreamsKeepReading) {
  // Opened before Release and read after it, so the stream must not depend on the container
  // staying open in FResources.
  const std::unique_ptr<TStream> stream = FResources.Load(Path("Brushes/Pencil.vmb"));
  FResources.Release();
  EXPECT_FALSE(FResources.Exists(Path("Brushes/Pencil.vmb")));
  EXPECT_EQ(ReadRest(*FResources.Load(Path("readme.txt"))), QByteArray("disk readme"));
  EXPECT_EQ(ReadRest(*stream), QByteArray("pencil"));
}

TEST_F(StandardResourcesTest, AMissingOrForeignContainerLeavesTheDisk) {
  ASSERT_TRUE(WriteTestFile(Path("Resources.dat"), QByteArray("NotAContainerAtAll.....................")));
  // A new object is used because FResources already took in the valid container during SetUp. A
  // file that is no container does not make Initialize throw; the disk files are used instead.
  TStandardResources foreign;
  foreign.Initialize(FStandard);
  EXPECT_EQ(ReadRest(*foreign.Load(Path("readme.txt"))), QByteArray("disk readme"));
  QFile::remove(Path("Resources.dat"));
  TStandardResources missing;
  missing.Initialize(FStandard);
  EXPECT_FALSE(missing.Exists(Path("Brushes/Pencil.vmb")));
  EXPECT_EQ(missing.GetFiles(Path("Brushes"), QStringLiteral("*.vmb")), Paths({"Brushes/disk-only.vmb"}));
}

TEST_F(StandardResourcesTest, DefaultInitOpensTheStandardFolderOfTheResourcesPath) {
  // Every test has its own temporary folder, so no other test in the same process may set this
  // path.
  SetResourcesPath(FDir.path());
  EXPECT_EQ(GetStandardPath(), FStandard);
  EXPECT_EQ(GetResourcesFileName(), Path("Resources.dat"));
  TStandardResources resources;
  StandardResourcesDefaultInit(resources);
  EXPECT_EQ(ReadRest(*resources.Load(Path("readme.txt"))), QByteArray("packed readme"));
  StandardResourcesDefaultRelease(resources);
  EXPECT_EQ(ReadRest(*resources.Load(Path("readme.txt"))), QByteArray("disk readme"));
  // The folder is set once (per process): the same folder again is harmless, another one
  // is refused.
  EXPECT_NO_THROW(SetResourcesPath(FDir.path()));
  EXPECT_THROW(SetResourcesPath(FDir.filePath(QStringLiteral("elsewhere"))), EVelmiraError);
  // The refused call leaves the earlier path in place.
  EXPECT_EQ(GetResourcesPath(), FDir.path());
}
