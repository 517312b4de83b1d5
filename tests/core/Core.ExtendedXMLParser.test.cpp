/*
 * Checks how colours, points, GUIDs and value sets are stored as XML attribute text, and what a
 * read returns when that text is missing or malformed. TPresetsParser binds the parser to one
 * fixed definition and opens it on a file or a stream. The first test makes a round trip through a
 * temporary file. The others have WithItems build a store with a single element in memory and read
 * from that.
 */
#include "core/Core.ExtendedXMLParser.h"

#include "core/Core.MemoryStream.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const TXMLDefinition TestDefinition{QStringLiteral("<!-- Velmira Test Presets -->"), QStringLiteral("Presets")};

class TPresetsParser : public TCustomExtendedXMLParser {
public:
  // With parseFile false the store starts without reading, which lets a test write to a file that
  // does not exist yet.
  TPresetsParser(const QString& fileName, bool parseFile) : TCustomExtendedXMLParser(TestDefinition, fileName, parseFile) {}
  TPresetsParser(TStream& stream) : TCustomExtendedXMLParser(TestDefinition, stream, true) {}
};

// A store holding one element "E" with the given item lines.
TPresetsParser WithItems(const QByteArray& items) {
  // The items land inside the start tag of E, one attribute per line; with no items the element
  // exists but holds no values.
  TMemoryStream stream("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- -->\r\n<Presets>\r\n\t<E\r\n" +
                       items + ">\r\n\t</E>\r\n</Presets>\r\n");
  // The stream is destroyed on return, so later reads depend on what the constructor has already
  // parsed.
  return TPresetsParser(stream);
}

const QString E = QStringLiteral("E"), V = QStringLiteral("V");
}  // namespace

TEST(TCustomExtendedXMLParser, TypedValuesAreWrittenInTheirPatternsAndReadBack) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("presets.xml"));
  TPresetsParser written(name, false);
  const QUuid id = QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
  // TColorRGB8 is initialised as blue, green, red, which is why {0, 128, 255} is written as R:255
  // G:128 B:0.
  written.WriteColor(E, QStringLiteral("Color"), TColorRGB8{0, 128, 255});
  written.WriteGUID(E, QStringLiteral("Id"), id);
  written.WritePoint(E, QStringLiteral("Point"), TPoint{-5, 20});
  written.WriteValues(QStringLiteral("Set"), {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QString()}});
  EXPECT_EQ(written.ReadString(E, QStringLiteral("Color"), {}), QStringLiteral("R:255 G:128 B:0"));
  EXPECT_EQ(written.ReadString(E, QStringLiteral("Id"), {}), QStringLiteral("{6F9619FF-8B86-D011-B42D-00CF4FC964FF}"));
  EXPECT_EQ(written.ReadString(E, QStringLiteral("Point"), {}), QStringLiteral("X:-5 Y:20"));
  // The second parser sees only what is in the file, so this must run before it is built.
  written.UpdateFile();

  const TPresetsParser read(name, true);
  EXPECT_EQ(read.ReadColor(E, QStringLiteral("Color"), {}), (TColorRGB8{0, 128, 255}));
  EXPECT_EQ(read.ReadGUID(E, QStringLiteral("Id"), {}), id);
  const TPoint point = read.ReadPoint(E, QStringLiteral("Point"), {});
  EXPECT_EQ(point.X, -5);
  EXPECT_EQ(point.Y, 20);
  // Written as "Set" and found as "set": element names are matched without regard to case. The
  // null QString equals the empty text read back.
  EXPECT_EQ(read.ReadValues(QStringLiteral("set")),
            (TXMLValues{{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QString()}}));
}

TEST(TCustomExtendedXMLParser, ColourTextsReadChannelByChannel) {
  const TColorRGB8 fallback{3, 2, 1};  // blue, green, red
  struct TCase {
    const char* text;
    TColorRGB8 expected;
  };
  // Each channel that cannot be read keeps its own fallback, as R:x keeps red 1. Numbers outside a
  // byte wrap: 300 becomes 300 - 256 = 44, and -1 becomes 255. A number too long for an integer
  // counts as unreadable instead. The letters must come in the order R, G, B; a missing R is
  // tolerated, but "B:6 G:5 R:4" yields the whole fallback.
  const TCase cases[] = {
      {"R:255 G:128 B:0", {0, 128, 255}},
      {"r:10 g:20 b:30", {30, 20, 10}},
      {"R:300 G:0 B:0", {0, 0, 44}},
      {"R:x G:5 B:6", {6, 5, 1}},
      {"R: 7 G: 8 B: 9 ", {9, 8, 7}},
      {"R:-1 G:256 B:", {3, 0, 255}},
      {"G:5 B:6", {6, 5, 1}},
      {"B:6 G:5 R:4", {3, 2, 1}},
      {"", {3, 2, 1}},
      {"junk", {3, 2, 1}},
      {"R:99999999999999999999 G:1 B:2", {2, 1, 1}},
  };
  for (const TCase& c : cases) {
    const TPresetsParser store = WithItems("\t\tV=\"" + QByteArray(c.text) + "\"");
    EXPECT_EQ(store.ReadColor(E, V, fallback), c.expected) << c.text;
  }
  EXPECT_EQ(WithItems("").ReadColor(E, V, fallback), fallback);
}

TEST(TCustomExtendedXMLParser, PointsNeedBothCoordinates) {
  struct TCase {
    const char* text;
    int32_t x, y;
  };
  // Unlike colours, a point is taken whole or not at all: one bad coordinate gives the fallback
  // for both. 2147483648 is one past INT32_MAX and is rejected, not wrapped.
  const TCase cases[] = {
      {"X:-5 Y:20", -5, 20}, {"x:1 y:2", 1, 2},   {"X:a Y:2", 9, 9},          {"X:1 Y:", 9, 9},
      {"Y:2", 9, 9},         {"", 9, 9},          {"X:2147483648 Y:0", 9, 9}, {"X:-2147483648 Y:2147483647", INT32_MIN, INT32_MAX},
  };
  for (const TCase& c : cases) {
    const TPoint point = WithItems("\t\tV=\"" + QByteArray(c.text) + "\"").ReadPoint(E, V, TPoint{9, 9});
    EXPECT_EQ(point.X, c.x) << c.text;
    EXPECT_EQ(point.Y, c.y) << c.text;
  }
}

TEST(TCustomExtendedXMLParser, OnlyBracedIdentifiersAreTaken) {
  const QUuid fallback = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
  struct TCase {
    const char* text;
    bool taken;
  };
  // Letter case is free, but both braces, the dashes and the hex digits are required. The fifth
  // row ends in G, and the sixth has a 0 where the first dash belongs.
  const TCase cases[] = {
      {"{6F9619FF-8B86-D011-B42D-00CF4FC964FF}", true},
      {"{6f9619ff-8b86-d011-b42d-00cf4fc964ff}", true},
      {"6F9619FF-8B86-D011-B42D-00CF4FC964FF", false},
      {"{6F9619FF-8B86-D011-B42D-00CF4FC964FF", false},
      {"{6F9619FF-8B86-D011-B42D-00CF4FC964FG}", false},
      {"{6F9619FF08B86-D011-B42D-00CF4FC964FF}", false},
      {"(6F9619FF-8B86-D011-B42D-00CF4FC964FF)", false},
      {"", false},
  };
  for (const TCase& c : cases) {
    const QUuid read = WithItems("\t\tV=\"" + QByteArray(c.text) + "\"").ReadGUID(E, V, fallback);
    EXPECT_EQ(read != fallback, c.taken) << c.text;
  }
}

TEST(TCustomExtendedXMLParser, ValueSetsOfMissingEmptyAndRepeatingElements) {
  // A missing element gives nullopt, while an element without values gives an empty set.
  EXPECT_EQ(WithItems("").ReadValues(QStringLiteral("Missing")), std::nullopt);
  EXPECT_EQ(WithItems("").ReadValues(E), TXMLValues());
  // Value names are case-sensitive, unlike element names, so A and a are two values; only an exact
  // repeat raises the error.
  EXPECT_EQ(WithItems("\t\tA=\"1\"\r\n\t\ta=\"2\"").ReadValues(E)->size(), 2u);
  EXPECT_THROW(WithItems("\t\tA=\"1\"\r\n\t\tA=\"2\"").ReadValues(E), EDuplicateNameError);
}
