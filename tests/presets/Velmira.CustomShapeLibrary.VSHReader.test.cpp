/*
 * Checks that custom shapes written as a VSH file come back with the same ids, captions and
 * figures, and that a damaged file still gives the entries before the damage. ReadVSH passes bytes
 * through a memory stream and the reader, and returns the items with, on request, the damage
 * found. VSHTestGroup supplies the figures for the round trip. The expected bytes are put together
 * by the shared test helpers, so writer and reader are held to a fixed layout and not just to each
 * other.
 */
#include "presets/Velmira.CustomShapeLibrary.VSHReader.h"

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.CustomShapeLibrary.VSHWriter.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/presets/VSHTestFiles.h"

#include <QDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TVectorFigureGroup VSHTestGroup() {
  TVectorFigureGroup group;
  TVectorFigure figure;
  figure.Color = 0;
  figure.Opacity = 200;
  figure.AddPath({TVectorFigurePathKind::Rect, {-1, -0.5f}, {1, 0.5f}, {}, {}, {}});
  figure.AddPath({TVectorFigurePathKind::Bezier, {-1, 1}, {-0.25f, -1}, {0.25f, -1}, {1, 1}, {0, 0}});
  group.AddFigure(figure);
  figure.Color = 255;
  figure.Opacity = 7;
  // The same local figure is used again: assigning Path replaces the rectangle and Bezier, so the
  // second figure holds the ellipse alone.
  figure.Path = {{TVectorFigurePathKind::Ellipse, {-0.5f, -0.5f}, {0.5f, 0.5f}, {}, {}, {}}};
  group.AddFigure(figure);
  return group;
}

// The damage is stored only when ReadFile succeeds; otherwise the caller's value stays as it was.
// A test that expects damage therefore also needs ReadFile to return true.
std::vector<TCustomShapeVSHItem> ReadVSH(const QByteArray& bytes, TPresetFileDamage* damage = nullptr) {
  TMemoryStream stream(bytes);
  TCustomShapeVSHReader reader(&stream);
  if (!reader.ReadFile())
    return {};
  if (damage)
    *damage = reader.Damage();
  return reader.Items();
}

TEST(VSHFile, TheWriterLaysOutEveryFieldAndTheReaderGivesTheFiguresBack) {
  TMemoryStream stream;
  TCustomShapeVSHWriter(&stream).WriteFile(
      {{ShapeA, QStringLiteral("empty"), {}}, {ShapeB, QStringLiteral("two figures"), VSHTestGroup()}});
  // A figure takes 6 bytes and an element 41: the kind byte and five points of two 4-byte floats.
  // The group has two figures with three elements.
  const QByteArray bytes = stream.Bytes();
  // The header, an entry of 530 bytes without figures, then 530 + 2 x 6 + 3 x 41.
  ASSERT_EQ(bytes.size(), 8 + 530 + 530 + 12 + 123);
  // The count is little-endian over four bytes. The explicit length is needed because the text
  // holds zero bytes, at which it would otherwise end.
  EXPECT_EQ(bytes.left(8), QByteArray("VSH\x03\x02\x00\x00\x00", 8));
  const QByteArray second =
      TestVSHEntry(ShapeB, QStringLiteral("two figures"),
                   {TestVSHShapeFigure(0, 200), {255, 7, {{5, {-0.5f, -0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0}}}}});
  EXPECT_EQ(bytes.mid(8), TestVSHEntry(ShapeA, QStringLiteral("empty"), {}) + second);

  const std::vector<TCustomShapeVSHItem> items = ReadVSH(bytes);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Caption, QStringLiteral("empty"));
  EXPECT_EQ(items[0].FilePos, 8u + 530u);
  EXPECT_TRUE(items[0].Data.IsEmpty());
  EXPECT_EQ(items[1].ID, ShapeB);
  // FilePos is where an entry's figures begin: the second entry starts at 8 + 530, and its own 530
  // bytes come before them.
  EXPECT_EQ(items[1].FilePos, 8u + 530u + 530u);
  EXPECT_EQ(items[1].Data, VSHTestGroup());
}

TEST(VSHFile, ADeletedEntryIsReadThroughAndTheNextOneKeepsItsFigures) {
  // The null id marks the middle entry as deleted. It is not listed, but its two figures must
  // still be read past, or the third entry would be read from the wrong place. The differing
  // colours and opacities show whose figures came back.
  const QByteArray bytes = TestVSHFile({TestVSHEntry(ShapeA, QStringLiteral("a"), {TestVSHShapeFigure(1, 2)}),
                                        TestVSHEntry(QUuid(), QString(), {TestVSHShapeFigure(3, 4), TestVSHShapeFigure(5, 6)}),
                                        TestVSHEntry(ShapeB, QStringLiteral("b"), {TestVSHShapeFigure(7, 8)})});
  const std::vector<TCustomShapeVSHItem> items = ReadVSH(bytes);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].Caption, QStringLiteral("b"));
  ASSERT_EQ(items[1].Data.Figures.size(), 1u);
  EXPECT_EQ(items[1].Data.Figures[0].Color, 7);
  EXPECT_EQ(items[1].Data.Figures[0].Opacity, 8);
  ASSERT_EQ(items[1].Data.Figures[0].Path.size(), 2u);
  EXPECT_EQ(items[1].Data.Figures[0].Path[1].P4, (TFloatPoint{1, 1}));
}

TEST(VSHFile, HeadersOfAnotherVersionOrLetterCaseListNothing) {
  const QByteArray entry = TestVSHEntry(ShapeA, QStringLiteral("a"), {});
  EXPECT_TRUE(ReadVSH(TestVSHFile({entry}, 2)).empty());
  EXPECT_TRUE(ReadVSH(TestHeader("vsh", 3, 1) + entry).empty());
  EXPECT_TRUE(ReadVSH(TestVSHFile({})).empty());
  // The same entry under a proper header is listed, so the empty results above come from the
  // headers.
  EXPECT_EQ(ReadVSH(TestVSHFile({entry})).size(), 1u);
}

TEST(VSHFile, KindBytesAboveSevenAreUnknown) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int kind = 0; kind < 256; ++kind)
    EXPECT_EQ(ToVectorFigurePathKind(uint8_t(kind)),
              kind <= 7 ? TVectorFigurePathKind(kind) : TVectorFigurePathKind::Unknown)
        << kind;
}

TEST(VSHFile, DamagedFilesKeepTheEntriesBeforeTheDamage) {
  for (const TTestVSHDamage& damaged : TestVSHDamagedFiles()) {
    TPresetFileDamage damage = TPresetFileDamage::None;
    const std::vector<TCustomShapeVSHItem> items = ReadVSH(damaged.Bytes, &damage);
    ASSERT_EQ(int(items.size()), damaged.Listed) << damaged.Name;
    const std::string name = damaged.Name;
    // The good entry's figure: the test files' rectangle and Bezier.
    if (damaged.Listed > 0 && name.rfind("figure-count-2-31-in", 0) != 0) {
      // The rfind test asks whether the name starts with that text. Those files are left out
      // because their listed entry is not the good one with its two elements.
      EXPECT_EQ(items[0].Data, ReadVSH(TestVSHFile({TestVSHEntry(ShapeA, QStringLiteral("good"), {TestVSHShapeFigure(0, 255)})}))[0].Data)
          << damaged.Name;
      EXPECT_EQ(items[0].Data.Figures[0].Path.size(), 2u) << damaged.Name;
    }
    if (name == "kind-9") {
      // An element of unknown kind is kept as Unknown and its full length is read, so the Bezier
      // after it still comes out right.
      EXPECT_EQ(items[1].Data.Figures[0].Path[0].Kind, TVectorFigurePathKind::Unknown);
      EXPECT_EQ(items[1].Data.Figures[0].Path[1].Kind, TVectorFigurePathKind::Bezier);
    } else if (name == "nan-points") {
      // The element with unusable points is dropped while the rectangle in the same figure stays.
      ASSERT_EQ(items[1].Data.Figures[0].Path.size(), 1u);
      EXPECT_EQ(items[1].Data.Figures[0].Path[0].Kind, TVectorFigurePathKind::Rect);
    } else if (name == "negative-element-count") {
      // A negative element count leaves the figure in place with an empty path.
      ASSERT_EQ(items[1].Data.Figures.size(), 1u);
      EXPECT_TRUE(items[1].Data.Figures[0].Path.empty());
    } else if (name == "figure-count-2-31-in-600-bytes") {
      // The entry is listed without figures although its header claims a huge number of them.
      EXPECT_TRUE(items[0].Data.IsEmpty());
    }
    // Where fewer than two entries are listed, something was cut off and the reader must report
    // it. The one excepted file is not checked for damage.
    if (damaged.Listed < 2 && name != "figure-count-2-31-in-600-bytes") {
      EXPECT_NE(damage, TPresetFileDamage::None) << damaged.Name;
    }
  }
}

TEST(VSHFile, TheWriterRefusesWhatTheReaderCouldNotListAsWritten) {
  TVectorFigureGroup tooManyFigures;
  tooManyFigures.Figures.resize(100001);
  TVectorFigureGroup tooManyElements;
  // One figure with 100001 elements, so the limit on elements is tested apart from the one on
  // figures.
  tooManyElements.AddFigure(TVectorFigure{0, 255, std::vector<TVectorFigurePath>(100001)});
  // A null id would read back as a deleted entry and so vanish from the list. A caption of spaces
  // is refused like an empty one.
  const std::vector<TCustomShapeVSHEntry> refused{
      {QUuid(), QStringLiteral("no id"), {}},
      {ShapeA, QStringLiteral("  "), {}},
      {ShapeA, QStringLiteral("figures"), tooManyFigures},
      {ShapeA, QStringLiteral("elements"), tooManyElements},
  };
  for (const TCustomShapeVSHEntry& entry : refused) {
    TMemoryStream stream;
    EXPECT_THROW(TCustomShapeVSHWriter(&stream).WriteFile({entry}), EPresetFileError) << entry.Name.toStdString();
    // The refusal comes before the first byte is written, so not even a header is left in the
    // stream.
    EXPECT_EQ(stream.Size(), 0);
  }
}

TEST(VSHFile, TheFuzzCorpusHoldsEveryDamagedFile) {
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.CustomShapeLibrary.VSHReader"));
  // The corpus files must equal the generated bytes, so a case added to or changed in
  // TestVSHDamagedFiles also needs its file in the folder, named after the case.
  for (const TTestVSHDamage& damaged : TestVSHDamagedFiles())
    EXPECT_EQ(ReadTestFile(corpus.filePath(QString::fromLatin1(damaged.Name) + QStringLiteral(".vsh"))), damaged.Bytes)
        << damaged.Name;
}

}  // namespace
