/*
 * Checks the helpers that turn user text into file names, set the case of an extension, and decide
 * whether a path may be read, replaced or is the same file as another. The text functions are
 * called directly with small tables of names. The path functions need real entries on disk, so
 * their fixture owns a temporary directory in which files, links, a folder and a pipe are made.
 */
#include "commands/Velmira.Command.FileNames.h"

#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class FileNames : public ::testing::Test {
protected:
  QString Path(const char* name) const { return Dir.filePath(QString::fromUtf8(name)); }
  // Creates a file of one byte and returns its path; the file is closed when the local QFile goes
  // out of scope.
  QString Touch(const char* name) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return Path(name);
  }
  // Removes the directory and its contents when the test's fixture is destroyed.
  QTemporaryDir Dir;
};

TEST(FileNameSafe, EveryCharacterAFileNameMayNotHoldBecomesAnUnderscore) {
  EXPECT_EQ(FileNameSafe(QStringLiteral("a\"b*c/d:e<f>g?h\\i|j")), QStringLiteral("a_b_c_d_e_f_g_h_i_j"));
  // Control characters 1, tab and 31 are replaced as well; the t after the backslash belongs to
  // the tab, so the word that follows is here.
  EXPECT_EQ(FileNameSafe(QString::fromUtf16(u"\u0001tab\there\u001f")), QStringLiteral("_tab_here_"));
  EXPECT_EQ(FileNameSafe(QStringLiteral("Fine name (1).v-m_d")), QStringLiteral("Fine name (1).v-m_d"));
  // Letters outside ASCII and the no-break space are kept.
  EXPECT_EQ(FileNameSafe(QString::fromUtf16(u"Über\u00a0Bild")), QString::fromUtf16(u"Über\u00a0Bild"));
}

TEST(FileNameSafe, AnEmptyNameGivesTheNextUntitledNameTranslated) {
  const TStandInLocalization german([](const QString& text) {
    return text == QStringLiteral("Untitled %d") ? QStringLiteral("Unbenannt %d") : text;
  });
  const QString untitled = DocumentNameOrUntitled(QString(), german);
  EXPECT_TRUE(untitled.startsWith(QStringLiteral("Unbenannt "))) << untitled.toStdString();
  // The prefix with its space is 10 characters long, so the rest is the number. Its value depends
  // on how many documents were counted before, hence the lower bound.
  EXPECT_GE(untitled.mid(10).toInt(), 1);
  EXPECT_EQ(DocumentNameOrUntitled(QStringLiteral("a/b"), german), QStringLiteral("a_b"));
}

TEST(ExtensionCase, OnlyTheExtensionChangesCase) {
  struct TCase {
    const char* Name;
    bool Lower;
    const char* Expected;
  };
  // A dot in a folder's name starts no extension, and with several dots just the last part
  // changes: x.tar.GZ becomes x.tar.gz.
  for (const TCase& c : {TCase{"/Tmp/A.VMD", true, "/Tmp/A.vmd"}, TCase{"/tmp/a.vmd", false, "/tmp/a.VMD"},
                         TCase{"/tmp/Dir.D/Picture", true, "/tmp/Dir.D/Picture"}, TCase{"Plain", false, "Plain"},
                         TCase{"x.tar.GZ", true, "x.tar.gz"}, TCase{"/a.b/c.Vme", false, "/a.b/c.VME"}})
    EXPECT_EQ(WithExtensionCase(QString::fromUtf8(c.Name), c.Lower), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST(ExtensionCase, ThePreferenceChoosesLowerCaseUnlessItSaysOtherwise) {
  TStandInPreferences preferences;
  // No value has been set yet, so this is the default.
  EXPECT_EQ(WithPreferredExtensionCase(preferences, QStringLiteral("a.VMD")), QStringLiteral("a.vmd"));
  preferences.SetValue(TPreferencesEntry::LowerCaseFileExtension, TVariantValue(false));
  EXPECT_EQ(WithPreferredExtensionCase(preferences, QStringLiteral("a.vmd")), QStringLiteral("a.VMD"));
  preferences.SetValue(TPreferencesEntry::LowerCaseFileExtension, TVariantValue(true));
  EXPECT_EQ(WithPreferredExtensionCase(preferences, QStringLiteral("a.VMD")), QStringLiteral("a.vmd"));
}

TEST_F(FileNames, OnlyRegularFilesAreReadAndOnlyThoseOrNothingAreReplaced) {
  const QString file = Touch("file.vmd");
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.vmd")));
  // A pipe can block whoever opens it for reading, which is why existing is not enough for a path
  // to count as a file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.vmd")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(file, Path("link.vmd")));
  // The link exists but its target does not. It is refused for saving, although a name that is
  // missing altogether is accepted.
  ASSERT_TRUE(QFile::link(Path("gone.vmd"), Path("dangling.vmd")));
  struct TCase {
    QString Name;
    bool Regular, Target;
  };
  for (const TCase& c : {TCase{file, true, true}, TCase{Path("link.vmd"), true, true},
                         TCase{Path("folder.vmd"), false, false}, TCase{Path("pipe.vmd"), false, false},
                         TCase{QStringLiteral("/dev/zero"), false, false}, TCase{QStringLiteral("/dev/null"), false, false},
                         TCase{Path("missing.vmd"), false, true}, TCase{Path("dangling.vmd"), false, false},
                         TCase{QString(), false, false}}) {
    EXPECT_EQ(IsRegularFile(c.Name), c.Regular) << c.Name.toStdString();
    EXPECT_EQ(IsSaveTarget(c.Name), c.Target) << c.Name.toStdString();
  }
}

TEST_F(FileNames, NamesReachTheSameFileByTheirCanonicalPathsWithLetterCaseCounting) {
  // The two names must be separate files, so the temporary directory has to be on a file system
  // that tells letter case apart.
  const QString lower = Touch("a.vmd");
  const QString upper = Touch("A.vmd");
  ASSERT_TRUE(QFile::link(lower, Path("link.vmd")));
  EXPECT_TRUE(IsSameFile(lower, lower));
  EXPECT_FALSE(IsSameFile(lower, upper));
  EXPECT_TRUE(IsSameFile(lower, Path("link.vmd")));
  // The folder sub is not created, so the path matches once its dots are resolved as text.
  EXPECT_TRUE(IsSameFile(lower, Dir.path() + QStringLiteral("/./sub/../a.vmd")));
  // Neither name exists, so there is no canonical path on disk to compare; the doubled slash still
  // has to be ignored.
  EXPECT_TRUE(IsSameFile(Path("none.vmd"), Dir.path() + QStringLiteral("//none.vmd")));
  EXPECT_FALSE(IsSameFile(Path("none.vmd"), Path("None.vmd")));
  // Two empty names are equal as text but name no file, so they do not match.
  EXPECT_FALSE(IsSameFile(QString(), QString()));
}

}  // namespace
