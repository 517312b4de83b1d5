/*
 * Checks the parser that loads a variant file from a stream and the index built over it. The index
 * has to give the same answer as the parser's own string lookup, also for repeated names, and the
 * typed reads have to clamp or fall back as asked.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLParser.h"

#include "presets/Velmira.PresetIds.h"
#include "tests/presets/BrushVariantTestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(BrushVariantXMLIndex, FindsWhatTheStoreFinds) {
  // Holds an item repeated in another letter case, an entry that occurs twice and an entry without
  // items, the places where two lookups could differ.
  const QByteArray bytes = TestVariantText({
      {"Variant-Parameters", {{"VARIANT-NAME", "Upper"}, {"variant-name", "second"}}},
      {"brush-parameters", {{"brush-size", "10"}, {"Brush-Size", "11"}, {"brush-look", "Square"}}},
      {"brush-parameters", {{"brush-size", "20"}, {"brush-minsize", "5"}}},
      {"other", {{"x", "1"}}},
      {"empty", {}},
  });
  TMemoryStream stream(bytes);
  const TBrushVariantXMLParser store(stream);
  const TBrushVariantXMLIndex index(store);
  const std::pair<const char*, const char*> names[] = {
      {"variant-parameters", "variant-name"}, {"BRUSH-PARAMETERS", "brush-size"}, {"brush-parameters", "brush-look"},
      {"brush-parameters", "brush-minsize"},  {"other", "X"},                     {"other", "y"},
      {"empty", "x"},                         {"missing", "brush-size"},          {"brush-parameter", "brush-size"},
  };
  for (const auto& [entry, item] : names) {
    SCOPED_TRACE(std::string(entry) + " " + item);
    const QString* found = index.Find(QLatin1StringView(entry), QLatin1StringView(item));
    // The marker keeps a missing item apart from one that is present but empty.
    const QString expected =
        store.ReadString(QString::fromLatin1(entry), QString::fromLatin1(item), QStringLiteral("<absent>"));
    EXPECT_EQ(found ? *found : QStringLiteral("<absent>"), expected);
  }
  // Agreement alone would not show which duplicate wins. Of 10, 11 and 20 it is the first.
  EXPECT_EQ(*index.Find(QLatin1StringView("brush-parameters"), QLatin1StringView("brush-size")), QStringLiteral("10"));
}

TEST(BrushVariantXMLParser, ClampedIntegersAndConvertedIds) {
  TMemoryStream stream(TestVariantFile({{"brush-parameters", {{"a", "-7"}, {"b", "0x10"}, {"c", "12abc"}}},
                                        {"general-parameters", {{"id", "17"}, {"bad", "{1}"}}}}));
  const TBrushVariantXMLParser store(stream);
  const QString brush = QStringLiteral("brush-parameters"), general = QStringLiteral("general-parameters");
  // The range applies after parsing: -7 rises to 0 and 0x10, which is 16, drops to 10. "12abc" is
  // no number and gives the default 5. The default is clamped too, so 50 becomes 10.
  EXPECT_EQ(store.ReadInteger(brush, QStringLiteral("a"), 5, 0, 10), 0);
  EXPECT_EQ(store.ReadInteger(brush, QStringLiteral("b"), 5, 0, 10), 10);
  EXPECT_EQ(store.ReadInteger(brush, QStringLiteral("c"), 5, 0, 10), 5);
  EXPECT_EQ(store.ReadInteger(brush, QStringLiteral("none"), 50, 0, 10), 10);
  const QUuid fallback{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};
  // The last argument allows a plain number to be turned into an id. Without it the same "17"
  // gives the fallback, and "{1}" fails either way.
  EXPECT_EQ(store.ReadGUID(general, QStringLiteral("id"), fallback, true), PresetIdFromHash(17));
  EXPECT_EQ(store.ReadGUID(general, QStringLiteral("id"), fallback, false), fallback);
  EXPECT_EQ(store.ReadGUID(general, QStringLiteral("bad"), fallback, true), fallback);
  EXPECT_EQ(store.ReadGUID(general, QStringLiteral("none"), fallback, true), fallback);
}

} // namespace
