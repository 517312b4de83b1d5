/*
 * Checks the free functions for clamping, point geometry, file names and shell targets against
 * literal results. Larger groups of cases sit in tables whose loop adds the row's name or input to
 * a failure message. Tests that need real files make them with Touch inside a QTemporaryDir, which
 * is removed when the test ends. The search for a free name is also run against a predicate
 * instead of the disk, so its upper limit can be reached without creating files.
 */
#include "core/Core.Common.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// Leaves an empty file behind: WriteOnly creates it or truncates an existing one, and the QFile
// destructor closes it. ASSERT_TRUE returns only from this helper, so after a failed open the
// calling test is marked as failed but still runs on.
void Touch(const QString& fileName) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
}

} // namespace

TEST(CoreCommon, Clamps) {
  struct TCase {
    const char* name;
    int32_t actual, expected;
  };
  // The rows with min above max fix how the bounds are applied. Chaining std::max(value, min) and
  // then std::min(..., max) would turn -5 into 0 instead of 10, and the reverse chain would turn
  // 20 into 10 instead of 0. A 16-bit channel ends at 32768, which does not fit a signed 16-bit
  // integer.
  const TCase cases[] = {
      {"inside", ClampInteger(5, 0, 10), 5},
      {"above", ClampInteger(11, 0, 10), 10},
      {"below", ClampInteger(-1, 0, 10), 0},
      {"min above max, value above both", ClampInteger(20, 10, 0), 0},
      {"min above max, value below both", ClampInteger(-5, 10, 0), 10},
      {"channel8 below", ClampChannel8(-1), 0},
      {"channel8 above", ClampChannel8(256), 255},
      {"channel8 inside", ClampChannel8(128), 128},
      {"channel16 above", ClampChannel16(40000), 32768},
      {"channel16 below", ClampChannel16(-1), 0},
      {"channel16 full", ClampChannel16(32768), 32768},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(CoreCommon, ClampSingleAndIsBetween) {
  EXPECT_EQ(ClampSingle(0.5f, 0.0f, 1.0f), 0.5f);
  EXPECT_EQ(ClampSingle(1.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(ClampSingle(-1.5f, 0.0f, 1.0f), 0.0f);
  // The value is the middle argument, and both bounds count as inside.
  EXPECT_TRUE(IsBetween(0, 0, 10));
  EXPECT_TRUE(IsBetween(0, 10, 10));
  EXPECT_FALSE(IsBetween(0, 11, 10));
  EXPECT_FALSE(IsBetween(0, -1, 10));
}

TEST(CoreCommon, PointDistanceRoundsToNearest) {
  EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5);
  EXPECT_EQ(PointDistance({0, 0}, {1, 1}), 1);
  EXPECT_EQ(PointDistance({10, 10}, {7, 6}), 5);
  // The exact distance is about 46339.54, so truncation would give 46339. The {1, 1} case covers
  // the other direction: 1.41 becomes 1.
  EXPECT_EQ(PointDistance({0, 0}, {32767, 32767}), 46340);
}

TEST(CoreCommon, PointAngleByQuadrant) {
  struct TCase {
    const char* name;
    TPoint point;
    float expected;
  };
  // Angles run from 0 up to 360 degrees, counted from the positive X axis towards positive Y. The
  // third quadrant therefore gives 225, where a bare atan2 would give -135.
  const TCase cases[] = {
      {"first", {1, 1}, 45.0f},
      {"second", {-1, 1}, 135.0f},
      {"third", {-1, -1}, 225.0f},
      {"fourth", {1, -1}, 315.0f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No row expects -1, so a call that returned true without setting the angle would fail the
    // comparison.
    float angle = -1.0f;
    EXPECT_TRUE(PointAngle(c.point, angle));
    EXPECT_FLOAT_EQ(angle, c.expected);
  }
}

TEST(CoreCommon, PointAngleOnAnAxisAnswersFalseAndKeepsTheAngle) {
  for (TPoint point : {TPoint{0, 5}, TPoint{5, 0}, TPoint{0, 0}}) {
    // On false the argument keeps its old value, so a caller that ignores the result goes on with
    // whatever was there before.
    float angle = 7.0f;
    EXPECT_FALSE(PointAngle(point, angle));
    EXPECT_EQ(angle, 7.0f);
  }
}

TEST(CoreCommon, ValidFileNameReplacesInvalidCharacters) {
  EXPECT_EQ(ValidFileName(QStringLiteral("a:b/c")), QStringLiteral("a_b_c"));
  // Eight characters give eight underscores: each one is replaced by itself, and a run is not
  // merged into a single underscore.
  EXPECT_EQ(ValidFileName(QStringLiteral("<>|?*\"\\\t")), QStringLiteral("________"));
  EXPECT_EQ(ValidFileName(QStringLiteral("Größe 1.vmd")), QStringLiteral("Größe 1.vmd"));
  EXPECT_EQ(ReplaceInvalidChars(QStringLiteral("a b.c"), QStringLiteral(" .")), QStringLiteral("a_b_c"));
}

TEST(CoreCommon, IsSameDirectoryComparesWholeComponents) {
  struct TCase {
    const char* fileName;
    const char* other;
    bool expected;
  };
  // Only the directory part of the second path counts, and the first path may lie in it or deeper,
  // so swapping the arguments can change the answer. Case is ignored, and doubled slashes and "."
  // are resolved first. "Brushes2" would pass a plain prefix test but is a different component. A
  // second path without a directory matches, while the root does not match a relative path.
  const TCase cases[] = {
      {"/data/Brushes/a.xml", "/data/Brushes/b.xml", true},
      {"/data/Brushes/Sub/a.xml", "/data/Brushes/b.xml", true},
      {"/DATA/brushes/a.xml", "/data/Brushes/b.xml", true},
      {"/data/Brushes2/a.xml", "/data/Brushes/b.xml", false},
      {"/data/a.xml", "/data/Brushes/b.xml", false},
      {"/data/Brushes/a.xml", "b.xml", true},
      {"/data//Brushes/./a.xml", "/data/Brushes/b.xml", true},
      {"/data/Brushes/a.xml", "/b.xml", true},
      {"relative/a.xml", "/b.xml", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.fileName) + " in " + c.other);
    EXPECT_EQ(IsSameDirectory(QString::fromUtf8(c.fileName), QString::fromUtf8(c.other)), c.expected);
  }
}

TEST(CoreCommon, GetUniqueFileNameOnDisk) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString free = dir.filePath(QStringLiteral("Layer.png"));
  EXPECT_EQ(GetUniqueFileName(free, false), free);
  // Passing true demands a suffix even though the plain name is free.
  EXPECT_EQ(GetUniqueFileName(free, true), dir.filePath(QStringLiteral("Layer_1.png")));

  Touch(free);
  Touch(dir.filePath(QStringLiteral("Layer_1.png")));
  EXPECT_EQ(GetUniqueFileName(free, false), dir.filePath(QStringLiteral("Layer_2.png")));
  // Without an extension the suffix goes at the very end of the name.
  EXPECT_EQ(GetUniqueFileName(dir.filePath(QStringLiteral("notes")), true), dir.filePath(QStringLiteral("notes_1")));
}

TEST(CoreCommon, GetUniqueFileNameFailsWhenEveryCandidateExists) {
  int probes = 0;
  // The third argument takes the place of the disk check and answers whether a name is taken.
  const auto everythingExists = [&probes](const QString&) {
    ++probes;
    return true;
  };
  const QDir temp(QDir::tempPath());
  EXPECT_EQ(GetUniqueFileName(temp.filePath(QStringLiteral("a.txt")), false, everythingExists), std::nullopt);
  // One probe is for the plain name, the rest for the suffixes 1 to 99999; after that the search
  // gives up with nullopt.
  EXPECT_EQ(probes, 1 + 99999);

  const QString last = temp.filePath(QStringLiteral("a_99999.txt"));
  // Leaves only the final candidate free, so a search that stopped one number early would fail
  // here.
  const auto onlyLastIsFree = [&last](const QString& name) { return name != last; };
  EXPECT_EQ(GetUniqueFileName(temp.filePath(QStringLiteral("a.txt")), false, onlyLastIsFree), last);
}

// True means that the call changed something: a missing file and a file that is already writable
// both answer false.
TEST(CoreCommon, ClearReadOnlyFlag) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("locked.txt"));
  EXPECT_FALSE(ClearReadOnlyFlag(fileName));
  Touch(fileName);
  EXPECT_FALSE(ClearReadOnlyFlag(fileName));
  ASSERT_TRUE(QFile::setPermissions(fileName, QFileDevice::ReadOwner));
  EXPECT_TRUE(ClearReadOnlyFlag(fileName));
  EXPECT_TRUE(QFile::permissions(fileName) & QFileDevice::WriteOwner);
}

TEST(CoreCommon, CanShellOpenOnlyWebAndMailAddressesAndPlainDocuments) {
  QTemporaryDir dir;
  const QString document = dir.filePath(QStringLiteral("picture.png"));
  const QString script = dir.filePath(QStringLiteral("install.sh"));
  const QString program = dir.filePath(QStringLiteral("tool"));
  const QString shortcut = dir.filePath(QStringLiteral("Start.DESKTOP"));
  for (const QString& name : {document, script, program, shortcut})
    Touch(name);
  // This name has no extension to judge by, so the execute permission is what sets it apart from a
  // document.
  ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const QString linkToScript = dir.filePath(QStringLiteral("harmless.png"));
  // The link's own name looks like a picture, so it is refused only when the file it points to is
  // judged.
  ASSERT_TRUE(QFile::link(script, linkToScript));

  struct TCase {
    QString target;
    bool expected;
  };
  const TCase cases[] = {
      {QStringLiteral("https://www.example.com/help"), true},
      {QStringLiteral("HTTP://example.com"), true},
      {QStringLiteral("mailto:support@example.com"), true},
      {QStringLiteral("http://"), false},
      {QStringLiteral("file:///etc/passwd"), false},
      {QStringLiteral("javascript:alert(1)"), false},
      {QStringLiteral("ftp://example.com/x"), false},
      {QStringLiteral(""), false},
      {document, true},
      {dir.filePath(QStringLiteral("missing.png")), false},
      {dir.path(), false},
      {script, false},
      {program, false},
      {shortcut, false},
      {linkToScript, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    EXPECT_EQ(CanShellOpen(c.target), c.expected);
  }
}
