/*
 * Checks that an earlier release's presets are copied once into the current release's folder, and
 * that an interrupted copy is taken up again. The fixture lays out a data root and a cache root in
 * a temporary folder; tests fill them with Write(), run Migrate() and compare the sorted Listing()
 * of the current folder. A migration runs only if the preference allows it and the current release
 * shows no sign of a start, unless the file ".Presets Migration" tells that an earlier copy was
 * cut short.
 */
#include "presets/Velmira.PresetsMigrator.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PresetsMigratorTests {

// Returns void because GoogleTest's ASSERT macros need that. Missing parent folders are made, so
// the path alone decides which release appears to have data.
void Write(const QString& fileName, const QByteArray& bytes) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).absolutePath()));
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The "<missing>" text keeps an absent file apart from an empty one in a failed comparison.
QByteArray Read(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry below root, links marked with "@", hidden ones included.
QStringList Listing(const QString& root) {
  QStringList names;
  // Without FollowSymlinks a link is listed but not entered, so a link back to a parent cannot
  // make the walk endless. The System filter also brings in broken links.
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    names << QDir(root).relativeFilePath(path) + (QFileInfo(path).isSymLink() ? QStringLiteral("@") : QString());
  }
  // The iterator promises no order. Sorting goes by character code, so "Brushes/Pencils.jpg" comes
  // before "Brushes/Pencils/Chalk.xml", as '.' is 0x2E and '/' is 0x2F; expected lists must follow
  // this.
  names.sort();
  return names;
}

} // namespace PresetsMigratorTests

// Stands in the global namespace, beside Qt's types, because GoogleTest finds PrintTo by the
// namespace of its argument. Inside PresetsMigratorTests it would not be picked up.
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join(QLatin1String(", ")).toStdString(); }

namespace PresetsMigratorTests {

class PresetsMigrator : public ::testing::Test {
protected:
  // Must stay the first member: FHome and FCache are initialized from it, in order of declaration.
  // Neither of those two folders is created here, which the test of an empty root relies on.
  QTemporaryDir FDir;
  QString FHome = FDir.filePath(QStringLiteral("data"));
  QString FCache = FDir.filePath(QStringLiteral("cache"));
  // Consent is given from the outset, so a refusal in a test has another cause unless the test
  // itself sets the value to false.
  std::shared_ptr<TStandInPreferences> FPreferences = [] {
    auto preferences = std::make_shared<TStandInPreferences>();
    preferences->SetValue(TPreferencesEntry::MigratePresets, true);
    return preferences;
  }();

  // The releases run from oldest to newest, and their positions are the indices used below: 0 is
  // "Old 1.0" and 2, the last one, is the current release. The second text is a folder below both
  // roots.
  TVelmiraReleaseHistory History() const {
    return {FHome, FCache, {{"Old 1.0", "Old/1.0"}, {"Velmira 2.0", "Velmira/2.0"}, {"Velmira 3.0", "Velmira/3.0"}}};
  }
  QString Old() const { return QDir(FHome).filePath(QStringLiteral("Velmira/2.0")); }
  QString Current() const { return QDir(FHome).filePath(QStringLiteral("Velmira/3.0")); }
  // Each call builds a new migrator on the same folders and preferences, so calling it twice plays
  // two program starts. A copy function is passed only to make a copy fail.
  TPresetsMigrator Migrator(TPresetsMigratorCopyFile copyFile = nullptr) const {
    return TPresetsMigrator(FPreferences, History(), std::move(copyFile));
  }
};

TEST_F(PresetsMigrator, TheReleaseListGivesFoldersNamesAndTheNewestInstalledRelease) {
  const TVelmiraReleaseList list(History());
  EXPECT_EQ(list.Current(), 2);
  EXPECT_EQ(list.GetReleaseFolderName(0), QStringLiteral("Old/1.0"));
  EXPECT_EQ(list.GetReleaseUserPath(2), Current());
  EXPECT_EQ(list.GetReleaseCachePath(1), QDir(FCache).filePath(QStringLiteral("Velmira/2.0")));
  EXPECT_EQ(list.GetReleaseUserPath(TVelmiraReleaseList::None), QString());
  EXPECT_EQ(list.GetReleaseName(TVelmiraReleaseList::None), QStringLiteral("None"));
  EXPECT_EQ(list.FindInstalledRelease(), TVelmiraReleaseList::None);
  struct TCase {
    const char* Folder;
    const char* File;
  };
  // Each of these files must by itself mark release 0 as installed, some in the data root and some
  // in the cache root. A temporary folder per case keeps one sign from standing in for another.
  for (const TCase& c : {TCase{"data/Old/1.0", "Session.xml"}, TCase{"data/Old/1.0", "Color Set.aco"},
                         TCase{"data/Old/1.0", "Brush Settings"}, TCase{"cache/Old/1.0", "Plugin Cache"},
                         TCase{"cache/Old/1.0", "Preferences.xml"}, TCase{"data/Old/1.0", "Plug-In Cache"}}) {
    QTemporaryDir dir;
    const TVelmiraReleaseList one({dir.filePath("data"), dir.filePath("cache"), History().Releases});
    Write(QDir(dir.path()).filePath(QLatin1String(c.Folder) + '/' + QLatin1String(c.File)), "x");
    EXPECT_EQ(one.FindInstalledRelease(), 0) << c.File;
  }
  // A folder of that name is no sign of a start.
  ASSERT_TRUE(QDir().mkpath(QDir(Old()).filePath(QStringLiteral("Session.xml"))));
  EXPECT_EQ(list.FindInstalledRelease(), TVelmiraReleaseList::None);
}

TEST_F(PresetsMigrator, NothingIsTestedOrCopiedWhenTheUserSaidNoOrTheCurrentReleaseHasData) {
  Write(QDir(Old()).filePath(QStringLiteral("Session.xml")), "old");
  Write(QDir(Old()).filePath(QStringLiteral("Color Set.aco")), "colors");
  FPreferences->SetValue(TPreferencesEntry::MigratePresets, false);
  EXPECT_FALSE(Migrator().Migrate());
  EXPECT_FALSE(QFileInfo::exists(Current()));

  FPreferences->SetValue(TPreferencesEntry::MigratePresets, true);
  // One sign of a start in the current folder is enough to stop the migration; "Color Set.aco" is
  // not added, though it is missing there.
  Write(QDir(Current()).filePath(QStringLiteral("Session.xml")), "new");
  EXPECT_FALSE(Migrator().Migrate());
  EXPECT_EQ(Listing(Current()), QStringList({"Session.xml"}));
}

TEST_F(PresetsMigrator, AnEmptyRootFindsNothingAndMakesNoFolder) {
  EXPECT_FALSE(Migrator().Migrate());
  EXPECT_FALSE(QFileInfo::exists(FHome));
  EXPECT_FALSE(QFileInfo::exists(FCache));
}

TEST_F(PresetsMigrator, TheItemsAreCopiedWithoutTouchingWhatExists) {
  // Only the cache's preferences tell that the release ran.
  Write(QDir(FCache).filePath(QStringLiteral("Velmira/2.0/Preferences.xml")), "prefs");
  Write(QDir(Old()).filePath(QStringLiteral("Color Set.aco")), "old colors");
  Write(QDir(Old()).filePath(QStringLiteral("Brushes/Pencils/Chalk.xml")), "chalk");
  Write(QDir(Old()).filePath(QStringLiteral("Brushes/Pencils.jpg")), "jpg");
  // Both spellings exist in the old release. The singular folder is the one taken, and it arrives
  // under the plural name; "New.ims" is not merged in.
  Write(QDir(Old()).filePath(QStringLiteral("Imagestamp/Old.ims")), "singular");
  Write(QDir(Old()).filePath(QStringLiteral("Imagestamps/New.ims")), "plural");
  Write(QDir(Old()).filePath(QStringLiteral("Papers/Papers.pap")), "old papers");
  Write(QDir(Old()).filePath(QStringLiteral("Unlisted.txt")), "no");
  // A folder of the current release that is no sign of a start, and a file of an item.
  Write(QDir(Current()).filePath(QStringLiteral("Papers/Mine.pap")), "mine");

  EXPECT_TRUE(Migrator().Migrate());
  // An item that exists is left alone as a whole: "Papers" keeps "Mine.pap" and does not gain
  // "Papers.pap". The unlisted file stays behind, and so does no marker file after a complete run.
  EXPECT_EQ(Listing(Current()), QStringList({"Brushes", "Brushes/Pencils", "Brushes/Pencils.jpg",
                                             "Brushes/Pencils/Chalk.xml", "Color Set.aco", "Imagestamps",
                                             "Imagestamps/Old.ims", "Papers", "Papers/Mine.pap"}));
  EXPECT_EQ(Read(QDir(Current()).filePath(QStringLiteral("Color Set.aco"))), QByteArray("old colors"));
  EXPECT_EQ(Read(QDir(Current()).filePath(QStringLiteral("Brushes/Pencils/Chalk.xml"))), QByteArray("chalk"));
  EXPECT_EQ(Read(QDir(Current()).filePath(QStringLiteral("Imagestamps/Old.ims"))), QByteArray("singular"));
}

TEST_F(PresetsMigrator, LinksAreNeverFollowed) {
  Write(QDir(Old()).filePath(QStringLiteral("Session.xml")), "old");
  Write(QDir(Old()).filePath(QStringLiteral("Brushes/Pencils/Chalk.xml")), "chalk");
  Write(FDir.filePath(QStringLiteral("outside/secret.txt")), "secret");
  const QString brushes = QDir(Old()).filePath(QStringLiteral("Brushes"));
  // Points back to the folder that contains it, so a copy that followed it would never end.
  ASSERT_TRUE(QFile::link(brushes, QDir(brushes).filePath(QStringLiteral("Pencils/Loop"))));
  ASSERT_TRUE(QFile::link(FDir.filePath(QStringLiteral("outside")), QDir(brushes).filePath(QStringLiteral("Outside"))));
  ASSERT_TRUE(QFile::link(FDir.filePath(QStringLiteral("outside/secret.txt")), QDir(brushes).filePath(QStringLiteral("Secret.xml"))));
  // Here the item itself is a link, and the listing below shows that not even an empty "Papers" is
  // made for it.
  ASSERT_TRUE(QFile::link(FDir.filePath(QStringLiteral("outside")), QDir(Old()).filePath(QStringLiteral("Papers"))));

  EXPECT_TRUE(Migrator().Migrate());
  EXPECT_EQ(Listing(Current()), QStringList({"Brushes", "Brushes/Pencils", "Brushes/Pencils/Chalk.xml"}));
}

TEST_F(PresetsMigrator, AnInterruptedCopyLeavesNoTargetAndGoesOnAtTheNextStart) {
  Write(QDir(Old()).filePath(QStringLiteral("Session.xml")), "old");
  Write(QDir(Old()).filePath(QStringLiteral("Color Set.aco")), "colors");
  Write(QDir(Old()).filePath(QStringLiteral("Brushes/A/1.xml")), "1");
  Write(QDir(Old()).filePath(QStringLiteral("Brushes/A/2.xml")), "2");
  Write(QDir(Old()).filePath(QStringLiteral("Papers/Papers.pap")), "papers");
  int copies = 0;
  // The first copy is "Color Set.aco" and the next two are the files of "Brushes", so the third
  // call fails with that folder half copied.
  const auto failing = [&copies](const QString& source, const QString& target) {
    if (++copies == 3)
      throw EVelmiraError(QStringLiteral("Disk full"));
    CopyMigrationFile(source, target);
  };
  EXPECT_FALSE(Migrator(failing).Migrate());
  // The finished item stays, while "Brushes" is missing altogether, including the file that had
  // been copied. The marker remains to tell the next start that work is left.
  EXPECT_EQ(Listing(Current()), QStringList({".Presets Migration", "Color Set.aco"}));

  // The program ran meanwhile: this release now counts as installed.
  Write(QDir(Current()).filePath(QStringLiteral("Session.xml")), "new");
  EXPECT_TRUE(Migrator().Migrate());
  // The marker outweighs the new "Session.xml", the missing items are added, and the marker is
  // then removed.
  EXPECT_EQ(Listing(Current()), QStringList({"Brushes", "Brushes/A", "Brushes/A/1.xml", "Brushes/A/2.xml",
                                             "Color Set.aco", "Papers", "Papers/Papers.pap", "Session.xml"}));
  EXPECT_FALSE(Migrator().Migrate());
}

TEST_F(PresetsMigrator, TheCopyOfAKilledStartIsRemovedBeforeTheItemIsCopiedAgain) {
  Write(QDir(Old()).filePath(QStringLiteral("Session.xml")), "old");
  Write(QDir(Old()).filePath(QStringLiteral("Color Set.aco")), "old colors");
  Write(QDir(Current()).filePath(QStringLiteral("Color Set.aco")), "new colors");
  Write(QDir(Old()).filePath(QStringLiteral("Papers/Papers.pap")), "papers");
  // "Color Set.aco" in the current folder is a sign of a start, so without this marker nothing
  // would be copied. It holds the name of the release being copied.
  Write(QDir(Current()).filePath(QStringLiteral(".Presets Migration")), "Velmira 2.0");
  // An item is built in a hidden folder with a varying suffix. A killed process cannot clean that
  // up, so the next run has to.
  Write(QDir(Current()).filePath(QStringLiteral(".Papers.migrating-abc123/Half.pap")), "half");
  EXPECT_TRUE(Migrator().Migrate());
  // "Half.pap" is gone and did not slip into "Papers", which was copied afresh.
  EXPECT_EQ(Listing(Current()), QStringList({"Color Set.aco", "Papers", "Papers/Papers.pap"}));
  EXPECT_EQ(Read(QDir(Current()).filePath(QStringLiteral("Color Set.aco"))), QByteArray("new colors"));
}

} // namespace PresetsMigratorTests
