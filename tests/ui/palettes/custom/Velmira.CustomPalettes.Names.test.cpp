// The names custom palettes take: Idents from UIDs, frame names from files, files from titles.

#include "ui/palettes/custom/Velmira.CustomPalettes.Names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CustomPalettesNamesTests {

// The second UID is typed in lower case, yet a QUuid holds only the value, so the letter case of
// the source text cannot reach the hash.
TEST(CustomPalettesNames, IdentIsTheHashOfTheBracedUpperCaseUID) {
  EXPECT_EQ(CustomPaletteIdent(QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"))), "1140402485");
  EXPECT_EQ(CustomPaletteIdent(QUuid(QStringLiteral("{8a27fbba-82d8-4ddd-8de5-144eae7ec82b}"))), "3519257143");
}

TEST(CustomPalettesNames, FrameNameIsTheHashOfTheFileNameWithoutFolder) {
  EXPECT_EQ(CustomFrameName(QStringLiteral("Custom palette 1.xml")), "CustomFrame3196896231");
  // A path and a bare file name give the same number, so moving the palettes folder leaves the
  // frame names as they were.
  EXPECT_EQ(CustomFrameName(QStringLiteral("/home/u/Custom Palettes/Custom palette 1.xml")), "CustomFrame3196896231");
}

TEST(CustomPalettesNames, FileNamesAreFreeAndKeepOnlyCharactersFilesMayHold) {
  QTemporaryDir dir;
  const QString first = CustomPaletteFileName(dir.path(), QStringLiteral("X"));
  EXPECT_EQ(first, QDir(dir.path()).filePath("X.xml"));
  // Opening for writing creates an empty X.xml, and the temporary QFile closes it at once. Its
  // presence on disk is enough to push the next name for the same title to X_1.xml.
  QFile(first).open(QIODevice::WriteOnly);
  EXPECT_EQ(CustomPaletteFileName(dir.path(), QStringLiteral("X")), QDir(dir.path()).filePath("X_1.xml"));
  // The slash becomes an underscore, so a title cannot point into a subfolder.
  EXPECT_EQ(CustomPaletteFileName(dir.path(), QStringLiteral("a/b")), QDir(dir.path()).filePath("a_b.xml"));
}

} // namespace CustomPalettesNamesTests
