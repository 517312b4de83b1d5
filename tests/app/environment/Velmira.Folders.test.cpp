/*
 * Pins where the program keeps its files. The fixture redirects the environment variables that
 * name the system folders, a test passes a parsed build to InitializeFolders, and the path getters
 * are then compared with paths below the temporary root. The version part of the user, cache and
 * public paths comes from that call and is state shared by the whole process, so each test that
 * checks versioned paths makes the call first and TearDown puts the program's own build back.
 * Paths below the program folder depend on the running executable instead, and JoinPath is tested
 * apart because it needs neither environment nor version.
 */
#include "app/environment/Velmira.Folders.h"

#include "app/environment/Velmira.BuildInformation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Points HOME, the XDG folders and TMPDIR into a temporary root for the test, so nothing
// reads or writes the real home, and restores them and the program's folders afterwards.
class TFoldersTest : public ::testing::Test {
protected:
  // SetUp and TearDown match this list to the saved values by index, so a variable that a test
  // changes has to be listed here to be restored.
  static constexpr const char* Variables[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"};

  // If the root can't be made, the assertion leaves before anything is saved or changed.
  // GoogleTest still calls TearDown, whose loop then has nothing to restore.
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    // Saving has to finish before the first Set. An unset variable is kept as nullopt rather than
    // as an empty value, because TearDown must remove it again and not leave it defined but empty.
    for (const char* name : Variables)
      saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    Set("HOME", "home");
    Set("XDG_DATA_HOME", "data");
    Set("XDG_CACHE_HOME", "cache");
    Set("XDG_STATE_HOME", "state");
    Set("TMPDIR", "tmp");
    // Only tmp is created. The data, cache, state and home folders stay missing, which lets a test
    // notice a getter that creates one of them.
    QDir(root.path()).mkpath(QStringLiteral("tmp"));
  }
  void TearDown() override {
    // Runs over the saved values and not over Variables, so a SetUp that stopped early doesn't
    // lead to reads past the end.
    for (std::size_t i = 0; i < saved.size(); ++i)
      saved[i] ? qputenv(Variables[i], *saved[i]) : qunsetenv(Variables[i]);
    // Comes after the variables are back, so that nothing derived from the temporary root outlives
    // the test.
    InitializeFolders(ProgramBuildInformation());
  }

  // Gives the variable an absolute path below the root; the folder itself is not made.
  void Set(const char* name, const char* below) { qputenv(name, In(below).toUtf8()); }
  QString In(const QString& below) const { return root.filePath(below); }
  QString In(const char* below) const { return In(QString::fromUtf8(below)); }

  QTemporaryDir root;
  // Entry i is the earlier value of Variables[i]; nullopt means that it was not set.
  std::vector<std::optional<QByteArray>> saved;
};

} // namespace

TEST_F(TFoldersTest, EachReleaseOfMajorAndMinorHasFoldersOfItsOwn) {
  InitializeFolders(TBuildInformation::Parse(QStringLiteral("240105-1.2.3.4")));
  EXPECT_EQ(GetUserDataPath(), In("data/Velmira/1.2"));
  EXPECT_EQ(GetCacheDataPath(), In("cache/Velmira/1.2"));
  EXPECT_EQ(GetPublicDataPath(), In("state/Velmira/1.2"));

  InitializeFolders(TBuildInformation::Parse(QStringLiteral("240105-1.10.0.7")));
  EXPECT_EQ(GetUserDataPath(), In("data/Velmira/1.10"));
}

// No InitializeFolders here: these getters follow the environment at the moment of the call and
// carry no program name or version.
TEST_F(TFoldersTest, TheSystemFoldersAreAskedEachTime) {
  // The home path follows XDG_DATA_HOME, not HOME, hence data and not home.
  EXPECT_EQ(GetHomePath(), In("data"));
  EXPECT_EQ(GetCachePath(), In("cache"));
  EXPECT_EQ(GetPublicPath(), In("state"));
  EXPECT_EQ(GetTempPath(), In("tmp"));
  // With the variable gone, the path is built from HOME, which the fixture has pointed at the home
  // folder below the root.
  qunsetenv("XDG_STATE_HOME");
  EXPECT_EQ(GetPublicPath(), In("home/.local/state"));
  // A relative state home is no state home.
  qputenv("XDG_STATE_HOME", "relative/state");
  EXPECT_EQ(GetPublicPath(), In("home/.local/state"));
}

// The result differs by one character from that for an existing folder: tmp is answered without a
// separator when it is there and as tmp/ when it is missing. Code that appends a name has to cope
// with both forms.
TEST_F(TFoldersTest, AMissingTemporaryFolderFallsBackOnTmpdirWithASeparator) {
  ASSERT_TRUE(QDir(In("tmp")).removeRecursively());
  EXPECT_EQ(GetTempPath(), In("tmp") + u'/');
}

TEST_F(TFoldersTest, EveryFileAndFolderHasItsPlace) {
  InitializeFolders(TBuildInformation::Parse(QStringLiteral("240105-1.2.3.4")));
  // Asked for at run time because the test program's folder depends on where it was built.
  const QString program = GetExecutablePath();
  const QString user = In("data/Velmira/1.2");
  const QString standard = program + QStringLiteral("/Standard");
  const QString cache = In("cache/Velmira/1.2");
  struct TCase {
    const char* name;
    std::function<QString()> function;
    QString expected;
  };
  // Each row pairs a getter with its full path, so a renamed file or a swapped folder shows up
  // here. The files named Custom lie inside the user folder of their kind, while Keyboard
  // Shortcuts.vks lies beside the folder of the same name.
  const TCase cases[] = {
      {"GetResourcesPath", GetResourcesPath, program},
      {"GetLibrariesPath", GetLibrariesPath, program},
      {"GetStandardPath", GetStandardPath, standard},
      {"GetResourcesFileName", GetResourcesFileName, standard + "/Resources.dat"},
      {"GetStandardMessagesFileName", GetStandardMessagesFileName, standard + "/Messages.dat"},
      {"GetStandardBrushesPath", GetStandardBrushesPath, standard + "/Brushes"},
      {"GetStandardCapturedPath", GetStandardCapturedPath, standard + "/Captured"},
      {"GetStandardPapersPath", GetStandardPapersPath, standard + "/Papers"},
      {"GetStandardImagestampsPath", GetStandardImagestampsPath, standard + "/Imagestamps"},
      {"GetStandardGradientsPath", GetStandardGradientsPath, standard + "/Gradients"},
      {"GetStandardColorSetsPath", GetStandardColorSetsPath, standard + "/Color Sets"},
      {"GetStandardPalettesLayoutsPath", GetStandardPalettesLayoutsPath, standard + "/Palettes Layouts"},
      {"GetStandardCustomShapesPath", GetStandardCustomShapesPath, standard + "/Custom Shapes"},
      {"GetStandardKeyboardShortcutsPath", GetStandardKeyboardShortcutsPath, standard + "/Keyboard Shortcuts"},
      {"GetDefaultKeyboardShortcutsFileName", GetDefaultKeyboardShortcutsFileName,
       standard + "/Keyboard Shortcuts/Velmira Default.vks"},
      {"GetNewBrushCategoryImageFileName", GetNewBrushCategoryImageFileName,
       standard + "/Brushes/New Brush Category.jpg"},
      {"GetNewABRBrushCategoryImageFileName", GetNewABRBrushCategoryImageFileName,
       standard + "/Brushes/New ABR Brush Category.jpg"},
      {"GetStandardDocumentPresetsFileName", GetStandardDocumentPresetsFileName,
       standard + "/New Document Presets.xml"},
      {"GetFilterLibraryFileName", GetFilterLibraryFileName, program + "/Filter.plg"},
      {"GetPluginsPath", GetPluginsPath, program + "/Plugins"},
      {"GetLocalesPath", GetLocalesPath, program + "/Locales"},
      {"GetPreferencesFileName", GetPreferencesFileName, user + "/Preferences.xml"},
      {"GetSessionFileName", GetSessionFileName, user + "/Session.xml"},
      {"GetPluginSettingsFileName", GetPluginSettingsFileName, user + "/Plugin Settings.xml"},
      {"GetUserDocumentPresetsFileName", GetUserDocumentPresetsFileName, user + "/New Document Presets.xml"},
      {"GetUserBrushSettingsPath", GetUserBrushSettingsPath, user + "/Brush Settings"},
      {"GetUserBrushesPath", GetUserBrushesPath, user + "/Brushes"},
      {"GetUserMessagesFileName", GetUserMessagesFileName, user + "/Messages.dat"},
      {"GetUserCapturedPath", GetUserCapturedPath, user + "/Captured"},
      {"GetCustomCapturedFileName", GetCustomCapturedFileName, user + "/Captured/Custom Captured.cbr"},
      {"GetUserPapersPath", GetUserPapersPath, user + "/Papers"},
      {"GetCustomPaperFileName", GetCustomPaperFileName, user + "/Papers/Custom Paper.pap"},
      {"GetUserImagestampsPath", GetUserImagestampsPath, user + "/Imagestamps"},
      {"GetCustomImagestampFileName", GetCustomImagestampFileName, user + "/Imagestamps/Custom Imagestamp.ims"},
      {"GetUserGradientsPath", GetUserGradientsPath, user + "/Gradients"},
      {"GetCustomGradientFileName", GetCustomGradientFileName, user + "/Gradients/Custom Gradient.grd"},
      {"GetColorSetFileName", GetColorSetFileName, user + "/Color Set.aco"},
      {"GetLogsPath", GetLogsPath, user + "/Logs"},
      {"GetUserColorSetsPath", GetUserColorSetsPath, user + "/Color Sets"},
      {"GetUserPalettesLayoutsPath", GetUserPalettesLayoutsPath, user + "/Palettes Layouts"},
      {"GetUserCustomShapesPath", GetUserCustomShapesPath, user + "/Custom Shapes"},
      {"GetKeyboardShortcutsFileName", GetKeyboardShortcutsFileName, user + "/Keyboard Shortcuts.vks"},
      {"GetUserKeyboardShortcutsPath", GetUserKeyboardShortcutsPath, user + "/Keyboard Shortcuts"},
      {"GetCustomPalettesPath", GetCustomPalettesPath, user + "/Custom Palettes"},
      {"GetRecoveryPath", GetRecoveryPath, user + "/Recovery"},
      {"GetPluginCachePath", GetPluginCachePath, cache + "/Plugin Cache"},
      {"GetPreviewCachePath", GetPreviewCachePath, cache + "/Preview Cache"},
  };
  // The getters run only now, after InitializeFolders. The trace names the failing getter, and
  // EXPECT lets the remaining rows be checked too.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.function(), c.expected);
  }
  // Only the folder is pinned; the library's file name is left open.
  EXPECT_EQ(QFileInfo(GetUpdateLibraryFileName()).absolutePath(), program);
  // Nothing was created.
  EXPECT_FALSE(QFileInfo::exists(In("data/Velmira")));
  // The getters merely put paths together, so code that writes to one of them can't count on the
  // folder being there.
  EXPECT_FALSE(QFileInfo::exists(In("cache/Velmira")));
}

TEST_F(TFoldersTest, BasesEndingInSeparatorsGiveOneSeparatorAtEachJoin) {
  // The base becomes data// and must be set before InitializeFolders; the expected path still has
  // a single separator before Velmira.
  qputenv("XDG_DATA_HOME", (In("data") + QStringLiteral("//")).toUtf8());
  InitializeFolders(TBuildInformation::Parse(QStringLiteral("240105-1.2.3.4")));
  EXPECT_EQ(GetUserDataPath(), In("data/Velmira/1.2"));
  EXPECT_EQ(GetLogsPath(), In("data/Velmira/1.2/Logs"));
  EXPECT_FALSE(GetStandardPath().contains(QStringLiteral("//")));
}

// Separators at the end of the base and at the start of the part are folded into one: "/a//" and
// "/b" give "/a/b".
TEST(JoinPath, PutsExactlyOneSeparatorBetweenTheParts) {
  struct TCase {
    const char *base, *part, *expected;
  };
  // Two rows guard the edges: the root "/" must not turn into "//b", and an empty base must leave
  // "b" relative instead of making it "/b".
  const TCase cases[] = {
      {"/a", "b", "/a/b"},   {"/a/", "b", "/a/b"}, {"/a//", "/b", "/a/b"},
      {"/", "b", "/b"},      {"", "b", "b"},       {"/a", "b c/d.e", "/a/b c/d.e"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(JoinPath(QString::fromUtf8(c.base), QString::fromUtf8(c.part)), QString::fromUtf8(c.expected));
  }
}

TEST(VelmiraFolders, TheProgramFolderIsTheRunningExecutables) {
  // The kernel's link names the running file whatever the working directory or the command line
  // says, which makes it an independent check on Linux.
  const QFileInfo self(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
  EXPECT_EQ(GetExecutablePath(), self.absolutePath());
  // Holds only while the test program is built under this name.
  EXPECT_EQ(GetExecutableFileName(), QStringLiteral("app_tests"));
  EXPECT_FALSE(GetExecutablePath().endsWith(u'/'));
}
