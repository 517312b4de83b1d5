/*
 * Checks both directions of the mapping between the numbers held in brush settings and the names a
 * variant file uses for them. Names match in any letter case, but spaces and hyphens count. A
 * failed type, method or category lookup gives the caller's default or an empty string and logs an
 * error, while an enumeration table answers a failed read with nullopt. The tests create a log
 * capture just before the calls that must fail and then compare the messages in call order.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLMapping.h"

#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

namespace {

// Returns the captured texts in the order they were logged. A line of another severity fails the
// running test without stopping it, so the caller still gets the full list to compare.
std::vector<QString> Messages(const TLoggerCapture& log) {
  std::vector<QString> messages;
  for (const TLoggedLine& line : log.Lines()) {
    EXPECT_EQ(line.Severity, TZTKLoggerSeverity::Error);
    messages.push_back(line.Msg);
  }
  return messages;
}

TEST(BrushVariantXMLMapping, TypesAndMethodsByNameAndNumber) {
  const char* types[] = {"Circular", "Imagestamp", "Captured", "Airbrush", "Pixel Airbrush", "Pixel", "Hairy Brush",
                         "Watercolor"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(TBrushTypeXMLMapping::ToString(i), QString::fromLatin1(types[i]));
    // The default 3 differs from every index except Airbrush's own, so a lookup that failed would
    // show up for the other seven names.
    EXPECT_EQ(TBrushTypeXMLMapping::FromString(QString::fromLatin1(types[i]).toUpper(), 3), i);
  }
  const char* methods[] = {"Cover", "Mild-Cover", "Buildup", "Eraser", "Smear", "Clone", "Coloring", "Warping", "Other"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(TBrushMethodXMLMapping::ToString(i), QString::fromLatin1(methods[i]));
    EXPECT_EQ(TBrushMethodXMLMapping::FromString(QString::fromLatin1(methods[i]).toLower()), i);
  }
  TLoggerCapture log;
  // The doubled space makes the name unknown, so the passed default comes back. As 3 is also a
  // real type, only the logged message below proves that the lookup failed.
  EXPECT_EQ(TBrushTypeXMLMapping::FromString(QStringLiteral("Pixel  Airbrush"), 3), 3);
  EXPECT_EQ(TBrushTypeXMLMapping::ToString(8), QString());
  EXPECT_EQ(TBrushTypeXMLMapping::ToString(-1), QString());
  EXPECT_EQ(TBrushMethodXMLMapping::FromString(QStringLiteral("Mild Cover")), 0);
  EXPECT_EQ(TBrushMethodXMLMapping::ToString(9), QString());
  EXPECT_EQ(Messages(log), (std::vector<QString>{QStringLiteral("{TBrushTypeXMLMapping} Unknown type Pixel  Airbrush"),
                                                 QStringLiteral("{TBrushTypeXMLMapping} Unknown type 8"),
                                                 QStringLiteral("{TBrushTypeXMLMapping} Unknown type -1"),
                                                 QStringLiteral("{TBrushMethodXMLMapping} Unknown method Mild Cover"),
                                                 QStringLiteral("{TBrushMethodXMLMapping} Unknown method 9")}));
}

TEST(BrushVariantXMLMapping, CategoriesArePositionsInTheirMethodsList) {
  // Count is the length of the method's list, so Count - 1 is its last valid category and Count
  // the first invalid one.
  struct TCase {
    int Method;
    int Count;
    const char* First;
    const char* Last;
  };
  const TCase cases[] = {
      {0, 6, "Flat Cover", "Grainy Hard Cover"},
      {1, 6, "Flat Mild-Cover", "Grainy Hard Mild-Cover"},
      {2, 6, "Flat Buildup", "Grainy Hard Buildup"},
      {3, 3, "Remove Soft Eraser", "Grainy Soft Eraser"},
      {4, 4, "Flat Smear", "Grainy Soft Smear"},
      {5, 4, "Flat Clone", "Grainy Soft Clone"},
      {6, 4, "Flat Coloring", "Grainy Soft Coloring"},
      {7, 5, "Warp Warping", "Twirl CCW Warping"},
      {8, 8, "Darken Other", "Add Contrast Other"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Method);
    EXPECT_EQ(TBrushCategoryXMLMapping::ToString(c.Method, 0), QString::fromLatin1(c.First));
    EXPECT_EQ(TBrushCategoryXMLMapping::ToString(c.Method, c.Count - 1), QString::fromLatin1(c.Last));
    EXPECT_EQ(TBrushCategoryXMLMapping::FromString(c.Method, QString::fromLatin1(c.Last).toLower()), c.Count - 1);
    // A new capture in each round keeps the count at the single line logged by the call past the
    // end, such as category 3 of method 3.
    TLoggerCapture log;
    EXPECT_EQ(TBrushCategoryXMLMapping::ToString(c.Method, c.Count), QString());
    EXPECT_EQ(Messages(log).size(), 1u);
  }
  // Entries from the middle of the lists, where a swapped pair would pass the checks of first and
  // last.
  EXPECT_EQ(TBrushCategoryXMLMapping::ToString(0, 4), QStringLiteral("Grainy Edge Flat Cover"));
  EXPECT_EQ(TBrushCategoryXMLMapping::ToString(7, 2), QStringLiteral("Zoom Out Warping"));
  EXPECT_EQ(TBrushCategoryXMLMapping::ToString(8, 6), QStringLiteral("Reduce Saturation Other"));

  TLoggerCapture log;
  // "Flat Cover" is a name of method 0 but not of method 4, so the search stays inside the one
  // list and returns the default 2.
  EXPECT_EQ(TBrushCategoryXMLMapping::FromString(4, QStringLiteral("Flat Cover"), 2), 2);
  EXPECT_EQ(TBrushCategoryXMLMapping::ToString(9, 0), QString());
  EXPECT_EQ(TBrushCategoryXMLMapping::FromString(-1, QStringLiteral("Flat Cover")), 0);
  // A bad category costs one line, but a bad method costs two: first for the missing list, then
  // for the category not found in it. The three calls therefore log five lines.
  EXPECT_EQ(Messages(log), (std::vector<QString>{
                               QStringLiteral("{TBrushCategoryXMLMapping} Unknown category Flat Cover for method 4"),
                               QStringLiteral("{TBrushCategoryXMLMapping} Unknown values for method 9"),
                               QStringLiteral("{TBrushCategoryXMLMapping} Unknown category 0 for method 9"),
                               QStringLiteral("{TBrushCategoryXMLMapping} Unknown values for method -1"),
                               QStringLiteral("{TBrushCategoryXMLMapping} Unknown category Flat Cover for method -1"),
                           }));
}

TEST(BrushVariantXMLMapping, EnumerationsAreWrittenInTheFilesSpellings) {
  struct TCase {
    const TBrushEnumXMLTable& Table;
    // The position in this list is the enumeration's value, so the order matters as much as the
    // spelling.
    std::vector<const char*> Written;
  };
  const TCase cases[] = {
      {BrushEnumXMLTable<TPaintCoreInputController>(),
       {"None", "Pressure", "Random", "Direction", "Sequential", "Speed", "Grow", "Shrink"}},
      {BrushEnumXMLTable<TPaintCoreBrushShape>(), {"Circle", "Square"}},
      {BrushEnumXMLTable<TPaintCoreImpastoDrawTo>(), {"Color", "Depth", "Color-Depth"}},
      {BrushEnumXMLTable<TPaintCoreImpastoMethod>(), {"Uniform", "Delete"}},
      {BrushEnumXMLTable<TPaintCoreCloneMode>(), {"SourceAreaOnly", "RepeatEdgePixels", "RepeatSourcePixels"}},
      {BrushEnumXMLTable<TPaintCoreColorVariation>(), {"HSL", "RGB", "ColorSet", "Gradient"}},
      {BrushEnumXMLTable<TPaintCoreCloneColorMethod>(), {"Colors Only", "With Transparency"}},
      {BrushEnumXMLTable<TPaintCoreBrushProfile>(),
       {"Medium Profile", "Dull Profile", "Linear Profile", "WaterColor Profile", "1-Pixel Edge", "Soft Profile",
        "Flat Profile"}},
      {BrushEnumXMLTable<TPaintCoreColoringBorderColor>(), {"Black Color", "Gray Color", "Background Color"}},
      {BrushEnumXMLTable<TPaintCoreStrokeAttribute>(),
       {"None", "Darken", "Multiply", "Lighten", "Screen", "Difference", "Exclusion", "Color Burn", "Substractive",
        "Color Dodge", "Hard Light", "Soft Light", "Average", "Overlay"}},
  };
  for (const TCase& c : cases) {
    // Fatal on purpose: the loop below indexes both lists by the same number.
    ASSERT_EQ(c.Table.Written.size(), c.Written.size());
    for (std::size_t i = 0; i < c.Written.size(); ++i) {
      SCOPED_TRACE(c.Written[i]);
      EXPECT_EQ(c.Table.Write(uint8_t(i), 0), QString::fromLatin1(c.Written[i]));
      EXPECT_EQ(c.Table.Read(QString::fromLatin1(c.Written[i]).toLower()), std::optional<uint8_t>(uint8_t(i)));
      // Reading also accepts the table's second list of names, which runs parallel to the written
      // one.
      EXPECT_EQ(c.Table.Read(c.Table.ValueNames[i]), std::optional<uint8_t>(uint8_t(i)));
    }
    // A number past the list is written as the default's name.
    EXPECT_EQ(c.Table.Write(uint8_t(c.Written.size()), 1), QString::fromLatin1(c.Written[1]));
    // The default is an index chosen per call. For the two brush shapes, writing 2 with default 1
    // gives "Square", and writing 255 with default 0 gives "Circle".
    EXPECT_EQ(c.Table.Write(255, 0), QString::fromLatin1(c.Written[0]));
    // Read takes no default. Empty and unknown text both give nullopt, which leaves the fallback
    // to the caller.
    EXPECT_EQ(c.Table.Read(QString()), std::nullopt);
    EXPECT_EQ(c.Table.Read(QStringLiteral("x")), std::nullopt);
  }
}

} // namespace
