/*
 * Runs the variant reader over small files built in memory and checks the settings, ids, input
 * values and presets it gives back. Construction loads the stream and throws for a file that can't
 * be accepted, ReadFile then returns false for a file without a variant name, and the results are
 * looked at afterwards. Absent or unreadable items fall back to defaults, some of which depend on
 * the file's version. The last tests run a shared set of damaged files through the same steps and
 * compare that set with the copies kept on disk.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"

#include "presets/Velmira.PresetIds.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/presets/BrushVariantBrokenFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using TSettings = TPaintCoreBrushSettings;

// One file with at most one item of interest, and the value one setting must have after reading
// it.
struct TSettingCase {
  const char* Name;
  const char* Entry;
  const char* Item;
  QString Value;  // null: the item is left out
  // Integers, booleans and enumerations are all widened to int64_t, so that one table can hold
  // cases for fields of different types.
  std::function<int64_t(const TSettings&)> Field;
  int64_t Expected;
};

// Makes an accessor for one member of the settings. It captures nothing, so it can stand in a
// table row.
#define FIELD(name) [](const TSettings& s) { return int64_t(s.name); }

TEST(BrushVariantXMLReader, ReadsEachFormWithItsRangeAndDefault) {
  // Numbers outside the range go to its nearest end, so a size of 1000 becomes 999, while text
  // that is no number gives the default 20. "$10" is read as hexadecimal 16. A boolean is false
  // only for "0" among these texts: an empty value and "yes" both count as true. Enumerations take
  // the spaced and the joined spelling, and an unknown name gives that setting's own default.
  const TSettingCase cases[] = {
      {"size above range", "brush-parameters", "brush-size", "1000", FIELD(Size_Size), 999},
      {"size below range", "brush-parameters", "brush-size", "0", FIELD(Size_Size), 1},
      {"size no number", "brush-parameters", "brush-size", "abc", FIELD(Size_Size), 20},
      {"size absent", "brush-parameters", "brush-size", QString(), FIELD(Size_Size), 20},
      {"size hexadecimal", "brush-parameters", "brush-size", "$10", FIELD(Size_Size), 16},
      {"dryout in range", "well-parameters", "well-dryout", "1234", FIELD(Well_Dryout), 1234},
      {"water rate above", "water-parameters", "water-rate", "76", FIELD(Water_Rate), 75},
      {"bristle size below", "bristle-parameters", "bristle-size", "-3", FIELD(HairyBrush_BristleSize), 2},
      {"boolean empty", "jitter-parameters", "jitter-invert", "", FIELD(Jitter_ControllerInvert), 1},
      {"boolean word", "jitter-parameters", "jitter-invert", "yes", FIELD(Jitter_ControllerInvert), 1},
      {"boolean one", "jitter-parameters", "jitter-invert", "1", FIELD(Jitter_ControllerInvert), 1},
      {"boolean zero", "general-parameters", "general-antialias", "0", FIELD(General_AntiAlias), 0},
      {"boolean absent false", "jitter-parameters", "jitter-invert", QString(), FIELD(Jitter_ControllerInvert), 0},
      {"boolean absent true", "general-parameters", "general-antialias", QString(), FIELD(General_AntiAlias), 1},
      {"method any case", "general-parameters", "general-method", "sMeAr", FIELD(General_BrushMethod), 4},
      {"type with a space", "general-parameters", "general-brushtype", "hairy brush", FIELD(General_BrushType), 6},
      {"draw-to alias", "impasto-parameters", "impasto-drawto", "ColorAndDepth", FIELD(Impasto_DrawTo), 2},
      {"draw-to written", "impasto-parameters", "impasto-drawto", "color-depth", FIELD(Impasto_DrawTo), 2},
      {"profile edge", "brush-parameters", "brush-quality", "1-pixel edge", FIELD(General_Profile),
       int64_t(TPaintCoreBrushProfile::PixelEdge)},
      {"profile written", "brush-parameters", "brush-quality", "Soft Profile", FIELD(General_Profile),
       int64_t(TPaintCoreBrushProfile::Soft)},
      {"profile bare", "bristle-parameters", "bristle-profile", "watercolor", FIELD(HairyBrush_BristleProfile),
       int64_t(TPaintCoreBrushProfile::WaterColor)},
      {"profile unknown", "brush-parameters", "brush-quality", "Sharp Profile", FIELD(General_Profile),
       int64_t(TPaintCoreBrushProfile::Medium)},
      {"stroke spaced", "stroke-parameters", "stroke-mode", "color burn", FIELD(Stroke_Attribute),
       int64_t(TPaintCoreStrokeAttribute::ColorBurn)},
      {"stroke joined", "stroke-parameters", "stroke-mode", "COLORBURN", FIELD(Stroke_Attribute),
       int64_t(TPaintCoreStrokeAttribute::ColorBurn)},
      {"stroke misspelt", "stroke-parameters", "stroke-mode", "Colour Burn", FIELD(Stroke_Attribute),
       int64_t(TPaintCoreStrokeAttribute::None)},
      {"clone method spaced", "cloning-parameters", "clone-colormethod", "Colors Only", FIELD(Color_CloneMethod),
       int64_t(TPaintCoreCloneColorMethod::ColorsOnly)},
      {"clone method joined", "cloning-parameters", "clone-colormethod", "colorsonly", FIELD(Color_CloneMethod),
       int64_t(TPaintCoreCloneColorMethod::ColorsOnly)},
      {"border written", "coloring-parameters", "coloring-border", "Gray Color", FIELD(Coloring_BorderColor),
       int64_t(TPaintCoreColoringBorderColor::Gray)},
      {"border bare", "coloring-parameters", "coloring-border", "background", FIELD(Coloring_BorderColor),
       int64_t(TPaintCoreColoringBorderColor::Background)},
      {"controller", "input-options", "size-controller", "speed", FIELD(Size_Controller),
       int64_t(TPaintCoreInputController::Speed)},
      {"controller empty", "input-options", "opacity-controller", "", FIELD(Opacity_Controller),
       int64_t(TPaintCoreInputController::Pressure)},
      {"clone mode", "cloning-parameters", "clone-mode", "RepeatSourcePixels", FIELD(Clone_Mode),
       int64_t(TPaintCoreCloneMode::RepeatSourcePixels)},
      {"shape", "brush-parameters", "brush-look", "SQUARE", FIELD(Shape_Shape), int64_t(TPaintCoreBrushShape::Square)},
      {"ratio in the angle entry", "angle-parameters", "angle-ratio", "40", FIELD(Shape_Ratio), 40},
  };
  for (const TSettingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TTestVariantEntry> entries;
    // Null and empty differ here: QString() leaves the item out, but "" writes it with an empty
    // value, as the "boolean empty" case needs.
    if (!c.Value.isNull())
      entries.push_back({c.Entry, {{c.Item, c.Value}}});
    const TTestVariantRead read = ReadTestVariant(TestVariantFile(entries));
    // Fatal, because the settings are only worth comparing after a successful read.
    ASSERT_TRUE(read.Read);
    EXPECT_EQ(c.Field(read.Settings()), c.Expected);
  }
}

TEST(BrushVariantXMLReader, ACategoryIsLookedUpInTheListOfTheMethodReadBeforeIt) {
  TLoggerCapture log;
  // "Flat Cover" belongs to method 0, but the file names Smear, which is method 4. The category is
  // searched in Smear's list, is not found there and becomes 0. Were the method read later, the
  // name would be found and nothing logged.
  const TTestVariantRead read = ReadTestVariant(TestVariantFile(
      {{"general-parameters",
        {{"general-brushtype", "Circular"}, {"general-method", "Smear"}, {"general-submethod", "Flat Cover"}}}}));
  ASSERT_TRUE(read.Read);
  EXPECT_EQ(read.Settings().General_BrushMethod, 4);
  EXPECT_EQ(read.Settings().General_BrushCategory, 0);
  // Copied before the second read below, so only the first file's messages are counted.
  const std::vector<TLoggedLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (TLoggedLine{TZTKLoggerSeverity::Error,
                                   QStringLiteral("{TBrushCategoryXMLMapping} Unknown category Flat Cover for method 4")}));

  // The list of "Other" has eight names and this is its last, hence 7.
  const TTestVariantRead grainy = ReadTestVariant(TestVariantFile(
      {{"general-parameters", {{"general-method", "Other"}, {"general-submethod", "add contrast other"}}}}));
  EXPECT_EQ(grainy.Settings().General_BrushCategory, 7);
}

TEST(BrushVariantXMLReader, AbsentTypeMethodAndCategoryAreLoggedAsUnknownEmptyNames) {
  TLoggerCapture log;
  // An absent item is looked up as an empty name, so even a plain file logs three errors and is
  // still read.
  const TTestVariantRead read = ReadTestVariant(TestVariantFile({}));
  ASSERT_TRUE(read.Read);
  std::vector<QString> messages;
  for (const TLoggedLine& line : log.Lines())
    messages.push_back(line.Msg);
  // The two spaces in the category message stand around the empty name. Method 0 appears there
  // because the unknown method has already fallen back.
  EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("{TBrushTypeXMLMapping} Unknown type "),
                                            QStringLiteral("{TBrushMethodXMLMapping} Unknown method "),
                                            QStringLiteral("{TBrushCategoryXMLMapping} Unknown category  for method 0")}));
}

TEST(BrushVariantXMLReader, IdsTakeOnlyTheStrictFormAndCapturedIdsAlsoOlderNumbers) {
  const QUuid readerDefault{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};
  // The same text is used for both ids of one file; the last two fields are what each must become.
  struct TCase {
    const char* Name;
    QString Text;
    QUuid Variant;
    QUuid Captured;
  };
  const QUuid given{QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}")};
  // A bare number is accepted only for the captured id. "-1" is taken as the 32-bit value
  // 0xFFFFFFFF before conversion. An id with a digit missing or without braces is refused for
  // both, and each then gets its own default. The zero id is well formed, so it is kept and not
  // replaced by a default.
  const TCase cases[] = {
      {"number", "42", readerDefault, PresetIdFromHash(42)},
      {"negative number", "-1", readerDefault, PresetIdFromHash(0xFFFFFFFFu)},
      {"short id", "{ABCDEF01-2345-6789-ABCD-EF012345678}", readerDefault, BrushVariantDefaultCapturedId},
      {"id without braces", "ABCDEF01-2345-6789-ABCD-EF0123456789", readerDefault, BrushVariantDefaultCapturedId},
      {"lower case id", "{abcdef01-2345-6789-abcd-ef0123456789}", given, given},
      {"zero id", "{00000000-0000-0000-0000-000000000000}", QUuid(), QUuid()},
      {"word", "brush", readerDefault, BrushVariantDefaultCapturedId},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The name item is needed although the test is about ids: without it the whole file would be
    // rejected.
    const TTestVariantRead read = ReadTestVariant(
        TestVariantText({{"variant-parameters", {{"variant-uid", c.Text}, {"variant-name", "A"}}},
                         {"general-parameters", {{"general-captureduid", c.Text}}}}),
        readerDefault);
    ASSERT_TRUE(read.Read);
    EXPECT_EQ(read.Reader->Id(), c.Variant);
    EXPECT_EQ(read.Reader->Presets().CapturedId, c.Captured);
  }
}

TEST(BrushVariantXMLReader, VersionDecidesTheDefaultsOfScaleWithSizeAndLegacyVariation) {
  // A null Version means that the file has no version item.
  struct TCase {
    const char* Version;
    int ScaleWithSize, Legacy;
  };
  // The versions sit on both sides of the two changes: legacy variation is on by default up to 5
  // and off from 6, and scaling with size is off up to 9 and on from 10.
  for (const TCase c : {TCase{nullptr, 0, 1}, TCase{"5", 0, 1}, TCase{"6", 0, 0}, TCase{"9", 0, 0},
                        TCase{"10", 1, 0}, TCase{"12", 1, 0}}) {
    SCOPED_TRACE(c.Version ? c.Version : "absent");
    std::vector<TTestVariantEntry> entries{{"variant-parameters", {{"variant-name", "V"}}}};
    if (c.Version)
      entries[0].Items.push_back({"variant-version", QString::fromLatin1(c.Version)});
    const TTestVariantRead read = ReadTestVariant(TestVariantText(entries));
    ASSERT_TRUE(read.Read);
    // A missing version counts as 5, so such a file gets the oldest defaults of this table.
    EXPECT_EQ(read.Reader->Version(), c.Version ? QByteArray(c.Version).toInt() : 5);
    EXPECT_EQ(read.Settings().Jitter_ScaleWithSize, c.ScaleWithSize);
    EXPECT_EQ(read.Settings().Color_VariationLegacy, c.Legacy);
  }
}

TEST(BrushVariantXMLReader, InputAndPresetsComeFromTheirItems) {
  // The rate 500 is above the range and must come back as 180. The empty drift item counts as
  // true, and the entities in the captured name must be decoded.
  const TTestVariantRead read = ReadTestVariant(TestVariantFile(
      {{"spacing-parameters", {{"spacing-continuousdraw", "1"}, {"spacing-continuousrate", "500"}}},
       {"jitter-parameters", {{"jitter-drift", ""}}},
       {"stroke-parameters", {{"stroke-smoothing", "77"}}},
       {"general-parameters", {{"general-captured", "Chalk &amp; &lt;Charcoal&gt;"}}}}));
  ASSERT_TRUE(read.Read);
  const TBrushVariantInput input = read.Reader->Input();
  EXPECT_TRUE(input.Continous);
  EXPECT_EQ(input.ContinousRate, 180);
  EXPECT_TRUE(input.ContinousDrift);
  EXPECT_EQ(input.Smoothing, 77);
  EXPECT_EQ(read.Reader->Presets().CapturedName, QStringLiteral("Chalk & <Charcoal>"));

  const TTestVariantRead empty = ReadTestVariant(TestVariantFile({}));
  EXPECT_EQ(empty.Reader->Input().ContinousRate, 100);
  EXPECT_EQ(empty.Reader->Input().Smoothing, 50);
  EXPECT_EQ(empty.Reader->Presets(), BrushVariantDefaultPresets());
  // A file of version 5 (no version) has the older defaults of these two.
  TPaintCoreBrushSettings expected = TPaintCoreBrushSettings::Default();
  expected.Jitter_ScaleWithSize = 0;
  expected.Color_VariationLegacy = 1;
  // Comparing the whole settings catches any other item whose default for an absent value differs
  // from Default().
  EXPECT_EQ(empty.Settings(), expected);
}

TEST(BrushVariantXMLReader, AFileWithoutAVariantNameIsRejectedWholly) {
  const QUuid readerDefault{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};
  // The four inputs are a file with no name item, one with an empty name, no bytes at all, and
  // only a byte order mark with the XML declaration. The first also holds a valid id and a size.
  for (const QByteArray& bytes :
       {TestVariantText({{"variant-parameters", {{"variant-uid", "{ABCDEF01-2345-6789-ABCD-EF0123456789}"}}},
                         {"brush-parameters", {{"brush-size", "300"}}}}),
        TestVariantText({{"variant-parameters", {{"variant-name", ""}, {"variant-version", "10"}}}}),
        QByteArray(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n")}) {
    const TTestVariantRead read = ReadTestVariant(bytes, readerDefault);
    EXPECT_FALSE(read.Read);
    // The id and size of the first file must not leak through: a rejected read leaves the reader
    // with the defaults it started from.
    EXPECT_EQ(read.Reader->Id(), readerDefault);
    EXPECT_TRUE(read.Reader->Name().isEmpty());
    EXPECT_EQ(read.Reader->Version(), 5);
    EXPECT_EQ(read.Settings(), TPaintCoreBrushSettings::Default());
  }
}

TEST(BrushVariantXMLReader, IdAndNameOfAFileOnDisk) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("a.xml"));
  // The file doesn't exist yet. The static function answers with a null id and an empty name and
  // doesn't throw.
  EXPECT_EQ(TBrushVariantXMLReader::ReadIdAndName(fileName), (std::pair<QUuid, QString>{}));
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(TestVariantText(
      {{"variant-parameters", {{"variant-uid", "{ABCDEF01-2345-6789-ABCD-EF0123456789}"}, {"variant-name", "Wet"}}}}));
  // Closing flushes the buffered bytes, which the read by file name depends on.
  file.close();
  EXPECT_EQ(TBrushVariantXMLReader::ReadIdAndName(fileName),
            (std::pair<QUuid, QString>{QUuid(QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}")), "Wet"}));
}

TEST(BrushVariantXMLReader, FilesOverTheLimitAreRefusedBeforeReadingAndSkippedWithAWarning) {
  QByteArray big = TestVariantFile({});
  // Pads with spaces to exactly one byte over the limit. The spaces follow the root element and
  // don't disturb the reading.
  big.append(QByteArray(TBrushVariantXMLParser::MaxFileSize + 1 - big.size(), ' '));
  TMemoryStream stream(big);
  // The refusal comes from the constructor, before ReadFile could be called.
  EXPECT_THROW(TBrushVariantXMLReader reader(stream), EBrushVariantFileError);
  // One byte shorter is exactly the limit, which must still be accepted.
  QByteArray limit = big.left(TBrushVariantXMLParser::MaxFileSize);
  TMemoryStream fits(limit);
  EXPECT_TRUE(TBrushVariantXMLReader(fits).ReadFile());

  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("big.xml"));
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(big);
  file.close();
  TLoggerCapture log;
  // Opened by name, the same oversized file causes no exception: the result is an empty pair and
  // one warning in the log.
  EXPECT_EQ(TBrushVariantXMLReader::ReadIdAndName(fileName), (std::pair<QUuid, QString>{}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].Severity, TZTKLoggerSeverity::Warning);
  EXPECT_TRUE(log.Lines()[0].Msg.contains(QStringLiteral("Skipped the brush variant file")));
}

} // namespace

namespace {

// Gives an empty array when the file can't be opened, the same result as for an empty file.
QByteArray ReadFileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BrushVariantXMLReader, DamagedFilesAreRefusedRejectedOrReadWithDefaults) {
  // Each file has one of three outcomes: the constructor throws, ReadFile returns false, or
  // ReadFile returns true with defaults where the damage lies.
  for (const TBrokenVariantFile& file : BrokenVariantFiles()) {
    SCOPED_TRACE(file.Name);
    TMemoryStream stream(file.Bytes);
    if (file.Outcome == TBrokenVariantOutcome::Refused) {
      EXPECT_THROW(TBrushVariantXMLReader reader(stream), EBrushVariantFileError);
      // No reader exists after a throwing constructor, so the checks below don't apply.
      continue;
    }
    TBrushVariantXMLReader reader(stream);
    EXPECT_EQ(reader.ReadFile(), file.Outcome == TBrokenVariantOutcome::Read);
    // Checked for rejected files as well, so each broken file must state the name the reader ends
    // up with.
    EXPECT_EQ(reader.Name(), file.VariantName);
  }
}

TEST(BrushVariantXMLReader, TheFuzzCorpusHoldsTheBrokenFilesAsTheTestsWriteThem) {
  // The macro has to expand to a string literal, since it is joined to the path at compile time.
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.BrushLibrary.Variant.XMLReader"));
  for (const TBrokenVariantFile& file : BrokenVariantFiles()) {
    SCOPED_TRACE(file.Name);
    // The case's name forms the file name: a case "x" is compared with broken-x.xml byte by byte.
    // Changing or adding a broken file therefore means updating the corpus too.
    EXPECT_EQ(ReadFileBytes(corpus.filePath(QStringLiteral("broken-%1.xml").arg(QLatin1String(file.Name)))), file.Bytes);
  }
}

} // namespace
