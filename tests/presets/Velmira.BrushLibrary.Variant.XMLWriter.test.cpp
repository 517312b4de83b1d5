/*
 * Writes variant files to a temporary folder and checks the exact bytes, the order of entries and
 * items, and what the reader gets back. A second, general XML parser reads the same files, so that
 * the project's own writer and parser can't merely agree with each other. Writing over an existing
 * file merges into it: unknown content and its position survive, while the version becomes 10. The
 * updater is tested last, as it changes single items and must leave the other bytes alone.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"

#include "core/Core.FileStream.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLUpdater.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/presets/BrushVariantTestFiles.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

// The two ids differ so that a mix-up of variant and captured id shows. Some tests swap them for
// the same reason.
const QUuid WriterVariantId{QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}")};
const QUuid WriterCapturedId{QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}")};

// An unreadable file gives an empty array, which the checks on the content then report.
QByteArray ReadBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because a fatal gtest assertion needs it. Such a failure leaves only this helper,
// and the calling test goes on. The file is flushed and closed when the local QFile is destroyed.
void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class BrushVariantXMLWriterTest : public testing::Test {
protected:
  // Must stay above FileName: members are initialised in the order of declaration, and the path is
  // built from this folder. Each test has its own fixture object and so its own empty folder.
  QTemporaryDir Dir;
  QString FileName = Dir.filePath(QStringLiteral("variant.xml"));

  // Makes a new writer for each call, so a second call in the same test meets the file left by the
  // first and rewrites it.
  void Write(const QString& name, const TBrushVariantPresets& presets,
             const TPaintCoreBrushSettings& settings = TPaintCoreBrushSettings::Default(),
             const TBrushVariantInput& input = BrushLibraryDefaultInput) {
    TBrushVariantXMLWriter(FileName, QStringLiteral("1.2")).WriteFile(WriterVariantId, name, input, presets, settings);
  }
  // Goes through the bytes on disk, so it sees what was really written and not any state of the
  // writer.
  TTestVariantRead ReadBack() { return ReadTestVariant(ReadBytes(FileName)); }
};

// The entries and items of a new file, in the order the file holds them.
const std::vector<std::pair<const char*, std::vector<const char*>>> NewFileLayout{
    {"variant-parameters", {"variant-uid", "variant-name", "variant-version"}},
    {"spacing-parameters", {"spacing-continuousdraw", "spacing-continuousrate", "spacing-spacing", "spacing-minspacing"}},
    {"jitter-parameters", {"jitter-drift", "jitter-rate", "jitter-controller", "jitter-invert", "jitter-scalewithsize"}},
    {"stroke-parameters", {"stroke-smoothing", "stroke-mode", "stroke-opacity"}},
    {"general-parameters",
     {"general-captureduid", "general-captured", "general-brushtype", "general-method", "general-submethod",
      "general-antialias", "general-pickupunderlaying", "general-opacity", "general-minopacity", "general-grain",
      "general-randomizegrain"}},
    {"brush-parameters", {"brush-size", "brush-minsize", "brush-look", "brush-feature", "brush-quality"}},
    {"input-options",
     {"size-controller", "size-invert", "angle-controller", "angle-invert", "flow-controller", "flow-invert",
      "depth-controller", "depth-invert", "smoothing-controller", "smoothing-invert", "color-controller",
      "color-invert", "feature-controller", "feature-invert", "imagestamp-controller", "imagestamp-invert",
      "opacity-controller", "opacity-invert", "grain-controller", "grain-invert", "strokeopacity-controller",
      "strokeopacity-invert", "waterflow-controller", "waterflow-invert", "waterrate-controller", "waterrate-invert"}},
    {"angle-parameters", {"angle-angle", "angle-range", "angle-ratio"}},
    {"airbrush-parameters", {"airbrush-flow", "airbrush-minflow", "airbrush-pressure"}},
    {"impasto-parameters", {"impasto-drawto", "impasto-method", "impasto-invert", "impasto-depth", "impasto-smoothing"}},
    {"well-parameters",
     {"well-resaturation", "well-bleed", "well-dryout", "resaturation-controller", "resaturation-invert",
      "bleed-controller", "bleed-invert"}},
    {"cloning-parameters", {"clone-color", "clone-colormode", "clone-colormethod", "clone-mode"}},
    {"colorvariability-parameters",
     {"colorvariability-type", "colorvariability-range1", "colorvariability-range2", "colorvariability-range3",
      "colorvariability-legacy"}},
    {"bristle-parameters", {"bristle-size", "bristle-clumpiness", "bristle-profile"}},
    {"coloring-parameters", {"coloring-tolerance", "coloring-border"}},
    {"water-parameters", {"water-flow", "water-rate", "water-fringe"}},
};

TEST_F(BrushVariantXMLWriterTest, ANewFileHoldsEveryEntryAndItemInOrderWithBomAndCrLf) {
  Write(QStringLiteral("Soft"), {WriterCapturedId, QStringLiteral("Chalk")});
  const QByteArray bytes = ReadBytes(FileName);
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<!-- Velmira 1.2 Brush Definition -->\r\n<Velmira-Brush-Definition>\r\n"));
  ASSERT_TRUE(bytes.endsWith("</Velmira-Brush-Definition>\r\n"));
  // Equal counts of CR LF, LF and CR together mean that no LF lacks its CR and no CR stands alone.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
  EXPECT_EQ(bytes.count("\r\n"), bytes.count("\r"));

  pugi::xml_document document;
  ASSERT_TRUE(document.load_buffer(bytes.constData(), std::size_t(bytes.size())));
  const pugi::xml_node root = document.child("Velmira-Brush-Definition");
  // Uses std::string, because comparing const char* values would compare addresses and not text.
  std::vector<std::pair<std::string, std::vector<std::string>>> layout;
  int items = 0;
  for (const pugi::xml_node entry : root.children()) {
    layout.push_back({entry.name(), {}});
    for (const pugi::xml_attribute item : entry.attributes()) {
      layout.back().second.push_back(item.name());
      ++items;
    }
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> expected;
  for (const auto& [entry, names] : NewFileLayout)
    expected.push_back({entry, {names.begin(), names.end()}});
  EXPECT_EQ(layout, expected);
  // The totals are fixed apart from the list above, so an entry or item added to the format has to
  // be confirmed in both places.
  EXPECT_EQ(layout.size(), 16u);
  EXPECT_EQ(items, 92);

  const pugi::xml_node variant = root.child("variant-parameters");
  EXPECT_STREQ(variant.attribute("variant-uid").value(), "{ABCDEF01-2345-6789-ABCD-EF0123456789}");
  EXPECT_STREQ(variant.attribute("variant-version").value(), "10");
  // Profile names come from one enumeration, but the two items have different defaults: Medium for
  // the brush and Dull for the bristles.
  EXPECT_STREQ(root.child("brush-parameters").attribute("brush-quality").value(), "Medium Profile");
  EXPECT_STREQ(root.child("bristle-parameters").attribute("bristle-profile").value(), "Dull Profile");
  EXPECT_STREQ(root.child("coloring-parameters").attribute("coloring-border").value(), "Black Color");
  EXPECT_STREQ(root.child("cloning-parameters").attribute("clone-colormethod").value(), "With Transparency");
  EXPECT_STREQ(root.child("general-parameters").attribute("general-submethod").value(), "Flat Cover");
}

// Random values inside each item's range; the category inside every method's list.
TPaintCoreBrushSettings RandomSettings(uint32_t seed) {
  // The engine's sequence is fixed by the C++ standard, so a seed gives the same draws with every
  // standard library. That doesn't hold for the library's distributions, which pick avoids by
  // using a remainder.
  std::mt19937 random(seed);
  // Both ends are included: pick(0, 2) takes the remainder by 3 and gives 0, 1 or 2. It needs lo
  // <= hi, as an empty range could lead to a division by zero.
  const auto pick = [&random](int32_t lo, int32_t hi) { return lo + int32_t(random() % uint32_t(hi - lo + 1)); };
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  // The draws are used up in item order, so reordering or adding items changes which values a
  // given seed produces.
  for (const TBrushVariantSettingItem& item : BrushVariantSettingItems()) {
    switch (item.Form) {
    case TBrushVariantItemForm::Integer:
    case TBrushVariantItemForm::Boolean:
      item.Set(settings, pick(item.Min, item.Max));
      break;
    case TBrushVariantItemForm::Enumeration:
      // The table's length sets the upper end, so enumerations that gain names are covered without
      // a change here.
      item.Set(settings, pick(0, int32_t(item.Table().Written.size()) - 1));
      break;
    case TBrushVariantItemForm::BrushType:
      item.Set(settings, pick(0, 7));
      break;
    case TBrushVariantItemForm::BrushMethod:
      item.Set(settings, pick(0, 8));
      break;
    case TBrushVariantItemForm::BrushCategory:
      // The method is drawn separately and may be any of the nine. The shortest list, Eraser's,
      // has three names, so 0 to 2 is valid whatever the method.
      item.Set(settings, pick(0, 2));
      break;
    }
  }
  return settings;
}

TEST_F(BrushVariantXMLWriterTest, WhatIsWrittenReadsBackTheSameHereAndInAGeneralXMLParser) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    const TPaintCoreBrushSettings settings = RandomSettings(seed);
    // Varies the flags and numbers independently: seed 6 gives true, 26, true, 6. The highest
    // rate, 60 at seed 40, stays well under the reader's limit of 180, so clamping can't alter the
    // comparison.
    const TBrushVariantInput input{seed % 2 == 0, uint8_t(20 + seed), seed % 3 == 0, uint8_t(seed)};
    // Holds characters that need care in an attribute: both quotes, the ampersand, angle brackets
    // and a tab. A tab written raw would be turned into a space by a conforming XML parser.
    const QString name = QStringLiteral("Wet \"%1\" & <dry> 'x'\tend").arg(seed);
    Write(name, {WriterCapturedId, QStringLiteral("Tip & <%1>").arg(seed)}, settings, input);
    const TTestVariantRead read = ReadBack();
    ASSERT_TRUE(read.Read);
    EXPECT_EQ(read.Reader->Id(), WriterVariantId);
    EXPECT_EQ(read.Reader->Name(), name);
    EXPECT_EQ(read.Reader->Version(), 10);
    EXPECT_EQ(read.Reader->Presets(), (TBrushVariantPresets{WriterCapturedId, QStringLiteral("Tip & <%1>").arg(seed)}));
    EXPECT_EQ(read.Reader->Input().Continous, input.Continous);
    EXPECT_EQ(read.Reader->Input().ContinousRate, input.ContinousRate);
    EXPECT_EQ(read.Reader->Input().ContinousDrift, input.ContinousDrift);
    EXPECT_EQ(read.Reader->Input().Smoothing, input.Smoothing);
    EXPECT_EQ(read.Settings(), settings);

    // The second half reads the same bytes with pugixml and compares every attribute with the
    // project's parser. "?" stands for an item that the latter doesn't find.
    const QByteArray bytes = ReadBytes(FileName);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(bytes.constData(), std::size_t(bytes.size())));
    TMemoryStream stream(bytes);
    const TBrushVariantXMLParser store(stream);
    for (const pugi::xml_node entry : document.child("Velmira-Brush-Definition").children())
      for (const pugi::xml_attribute item : entry.attributes())
        EXPECT_EQ(QString::fromUtf8(item.value()),
                  store.ReadString(QString::fromUtf8(entry.name()), QString::fromUtf8(item.name()), QStringLiteral("?")))
            << entry.name() << " " << item.name();
  }
}

TEST_F(BrushVariantXMLWriterTest, RewritingKeepsForeignEntriesAndItemsInPlaceAndMakesVersion10) {
  // An older file with an unknown entry between two known ones and an unknown item after a known
  // one, to show what a rewrite does with them.
  WriteBytes(FileName, TestVariantText({{"variant-parameters", {{"variant-name", "Old"}, {"variant-version", "7"}}},
                                        {"foreign-entry", {{"foreign-a", "1"}, {"foreign-b", "x"}}},
                                        {"brush-parameters", {{"brush-size", "12"}, {"brush-extra", "keep"}}}}));
  Write(QStringLiteral("New"), {WriterCapturedId, QString()});
  const QByteArray bytes = ReadBytes(FileName);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_buffer(bytes.constData(), std::size_t(bytes.size())));
  const pugi::xml_node root = document.child("Velmira-Brush-Definition");
  std::vector<std::string> entries;
  for (const pugi::xml_node entry : root.children())
    entries.push_back(entry.name());
  // A lower bound, since the rewrite adds the entries that the old file lacks. It also guards the
  // two index accesses below.
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[1], "foreign-entry");
  EXPECT_EQ(entries[2], "brush-parameters");
  EXPECT_STREQ(root.child("foreign-entry").attribute("foreign-b").value(), "x");
  const pugi::xml_node brush = root.child("brush-parameters");
  // The size is rewritten in its old place, and the unknown item still follows it directly, so the
  // items that were missing are not put in between.
  EXPECT_STREQ(brush.first_attribute().name(), "brush-size");
  EXPECT_STREQ(brush.first_attribute().next_attribute().name(), "brush-extra");
  EXPECT_STREQ(root.child("variant-parameters").attribute("variant-version").value(), "10");
  EXPECT_STREQ(root.child("variant-parameters").attribute("variant-name").value(), "New");
}

TEST_F(BrushVariantXMLWriterTest, AnEmptyCapturedNameKeepsTheOldOne) {
  Write(QStringLiteral("V"), {WriterCapturedId, QStringLiteral("Chalk")});
  // The second write changes the captured id but passes no name. An empty name means "leave as it
  // is", so afterwards the id is new and the name is still the first one.
  Write(QStringLiteral("V"), {WriterVariantId, QString()});
  const TTestVariantRead read = ReadBack();
  EXPECT_EQ(read.Reader->Presets(), (TBrushVariantPresets{WriterVariantId, QStringLiteral("Chalk")}));
}

TEST_F(BrushVariantXMLWriterTest, OutOfRangeValuesAreWrittenAsSomethingTheReaderTakes) {
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  // Below the range's minimum of 1; the writer raises it, as checked further down.
  settings.Size_Size = 0;
  settings.Opacity_Controller = TPaintCoreInputController(200);
  // Stroke attributes run from 0 to 13, so 14 is the first number without a name.
  settings.Stroke_Attribute = TPaintCoreStrokeAttribute(14);
  settings.Impasto_DrawTo = TPaintCoreImpastoDrawTo::ColorAndDepth;
  settings.General_Profile = TPaintCoreBrushProfile::PixelEdge;
  // The eight types are 0 to 7, so 8 has no name either.
  settings.General_BrushType = 8;
  settings.Spacing_Spacing = 255;  // written as it is; reading clamps it
  TLoggerCapture log;
  Write(QStringLiteral("V"), {WriterCapturedId, QString()}, settings);
  // Only the brush type is reported; the bad controller and stroke attribute fall back silently.
  // The check must come before ReadBack, since reading the empty type name is an unknown type as
  // well and logs another line.
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{{TZTKLoggerSeverity::Error,
                                                     QStringLiteral("{TBrushTypeXMLMapping} Unknown type 8")}}));
  TMemoryStream stream(ReadBytes(FileName));
  const TBrushVariantXMLParser store(stream);
  const auto text = [&store](const char* entry, const char* item) {
    return store.ReadString(QString::fromLatin1(entry), QString::fromLatin1(item), QStringLiteral("?"));
  };
  EXPECT_EQ(text("brush-parameters", "brush-size"), QStringLiteral("1"));
  // The fallback is the item's own default: Pressure for the opacity controller, None for the
  // stroke mode.
  EXPECT_EQ(text("input-options", "opacity-controller"), QStringLiteral("Pressure"));
  EXPECT_EQ(text("stroke-parameters", "stroke-mode"), QStringLiteral("None"));
  EXPECT_EQ(text("impasto-parameters", "impasto-drawto"), QStringLiteral("Color-Depth"));
  EXPECT_EQ(text("brush-parameters", "brush-quality"), QStringLiteral("1-Pixel Edge"));
  // A type has no fallback when written, so the item is present with an empty value. Reading that
  // value back gives type 0.
  EXPECT_EQ(text("general-parameters", "general-brushtype"), QString());
  EXPECT_EQ(text("spacing-parameters", "spacing-spacing"), QStringLiteral("255"));

  const TTestVariantRead read = ReadBack();
  EXPECT_EQ(read.Settings().Size_Size, 1);
  EXPECT_EQ(read.Settings().Impasto_DrawTo, TPaintCoreImpastoDrawTo::ColorAndDepth);
  EXPECT_EQ(read.Settings().General_Profile, TPaintCoreBrushProfile::PixelEdge);
  EXPECT_EQ(read.Settings().General_BrushType, 0);
  // The written 255 is brought down to 250 only here, by the reader's range.
  EXPECT_EQ(read.Settings().Spacing_Spacing, 250);
}

TEST_F(BrushVariantXMLWriterTest, AFailedWriteRaisesAndLeavesTheOldFile) {
  Write(QStringLiteral("V"), {WriterCapturedId, QString()});
  const QByteArray before = ReadBytes(FileName);
  // The parent folders don't exist, and the writer doesn't create them but raises.
  const QString missing = Dir.filePath(QStringLiteral("no/such/folder/v.xml"));
  // Construction and writing stand in one expression, so the test passes whichever of the two
  // raises.
  EXPECT_THROW(TBrushVariantXMLWriter(missing, QStringLiteral("1.2"))
                   .WriteFile(WriterVariantId, QStringLiteral("V"), BrushLibraryDefaultInput, {}, TPaintCoreBrushSettings::Default()),
               EVelmiraError);
  EXPECT_EQ(ReadBytes(FileName), before);
}

TEST_F(BrushVariantXMLWriterTest, TheUpdaterChangesOnlyItsItemsAndWritesOnlyWhenAsked) {
  Write(QStringLiteral("Old"), {WriterCapturedId, QStringLiteral("Chalk")});
  const QByteArray before = ReadBytes(FileName);
  { TBrushVariantXMLUpdater untouched(FileName, QStringLiteral("1.2")); }
  // An updater that was created and destroyed without a setter call must leave the bytes as they
  // were.
  EXPECT_EQ(ReadBytes(FileName), before);
  {
    // The inner block ends the updater's life before the file is read back, so the checks see its
    // finished work.
    TBrushVariantXMLUpdater updater(FileName, QStringLiteral("1.2"));
    updater.SetName(QStringLiteral("New"));
    // Swaps the two ids, so a setter that wrote to the wrong item would be noticed.
    updater.SetId(WriterCapturedId);
    updater.SetCapturedId(WriterVariantId);
    updater.SetCaptured(QStringLiteral("Ink"));
    EXPECT_TRUE(updater.Modified());
  }
  const TTestVariantRead read = ReadBack();
  EXPECT_EQ(read.Reader->Name(), QStringLiteral("New"));
  EXPECT_EQ(read.Reader->Id(), WriterCapturedId);
  EXPECT_EQ(read.Reader->Presets(), (TBrushVariantPresets{WriterVariantId, QStringLiteral("Ink")}));
  // The expected file is the old text with only the four values replaced, so any other changed
  // byte, such as a line end or the item order, fails the comparison.
  QByteArray expected = before;
  expected.replace("Old", "New").replace("Chalk", "Ink");
  // The swap needs a placeholder. Replacing one id directly by the other would make both the same,
  // and the next replacement would then change both.
  expected.replace("{ABCDEF01-2345-6789-ABCD-EF0123456789}", "{SWAP}");
  expected.replace("{01234567-89AB-CDEF-0123-456789ABCDEF}", "{ABCDEF01-2345-6789-ABCD-EF0123456789}");
  expected.replace("{SWAP}", "{01234567-89AB-CDEF-0123-456789ABCDEF}");
  EXPECT_EQ(ReadBytes(FileName), expected);
}

} // namespace
