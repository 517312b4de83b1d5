/*
 * Checks mask conversion, entry lists, registry items and the registry itself without a loader, so
 * the module paths are only text and no file is opened. LibraryItem builds the items, and Add
 * moves them into the registry when their name is new. The mask tests show that unknown bits are
 * dropped, not reported.
 */
#include "plugins/Core.Plugin.Registry.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// The menu texts are the same for every item; only name and path vary. Callers keep the result in
// a variable because Add takes the pointer by reference.
std::unique_ptr<TPluginRegistryItem> LibraryItem(const char* name, const char* path = "/plugins/a.plg") {
  return std::make_unique<TPluginRegistryItem>(QByteArray(name), QString::fromLatin1(path), TPluginKind::Filter,
                                               TPluginProperties(), TPluginSelectors(), AllPluginColorModes(),
                                               TPluginFeatures(), FilterPluginEntries("Blur", "Soften"));
}

// Only its address matters here; no test in this file calls it.
int32_t TestEntryPoint(const char*, int32_t, TPluginMainBlock*) {
  return 0;
}

}  // namespace

TEST(PluginMasks, PropertiesTakeOnlyPermanentNoCachingAndFullPreview) {
  const TPluginProperties all = ToPluginProperties(0xFFFFFFFF);
  EXPECT_EQ(all, (TPluginProperties{TPluginProperty::Permanent, TPluginProperty::NoCaching,
                                    TPluginProperty::FullPreview}));
  EXPECT_FALSE(all.Contains(TPluginProperty::Internal));
  // A bit outside the accepted three gives an empty set, not an error.
  EXPECT_EQ(ToPluginProperties(0x08), TPluginProperties());
}

TEST(PluginMasks, ColorModesAndFeaturesIgnoreHigherBits) {
  // 0x1FF has nine bits set; the top one, 0x100, is dropped and 0xFF remains. In the same way 0xFF
  // becomes 0x7F for features.
  EXPECT_EQ(ToPluginColorModes(0x1FF), AllPluginColorModes());
  EXPECT_EQ(ToPluginColorModes(0x1FF).Bits(), 0xFF);
  EXPECT_EQ(ToPluginFeatures(0xFF), AllPluginFeatures());
  EXPECT_EQ(ToPluginFeatures(0xFF).Bits(), 0x7F);
  EXPECT_TRUE(ToPluginFeatures(0x40).Contains(TPluginFeature::Metadata));
}

TEST(PluginEntries, FilterAndFileFormatEntries) {
  const TPluginEntries filter = FilterPluginEntries("Blur", "Soften");
  EXPECT_EQ(EntryOf(filter, TPluginEntry::MenuPath), "Blur");
  EXPECT_EQ(EntryOf(filter, TPluginEntry::MenuItem), "Soften");
  // An entry that was never set reads as empty text, so callers need no separate check for its
  // presence.
  EXPECT_TRUE(EntryOf(filter, TPluginEntry::About).isEmpty());
  const TPluginEntries format = FileFormatPluginEntries("Portable", ".png,.apng");
  EXPECT_EQ(EntryOf(format, TPluginEntry::FileDescription), "Portable");
  EXPECT_EQ(EntryOf(format, TPluginEntry::FileExtension), ".png,.apng");
  EXPECT_TRUE(EntryOf(format, TPluginEntry::MenuItem).isEmpty());
}

TEST(PluginRegistryItem, ConsecutiveIdsAndCopiesTakeNewOnes) {
  TPluginRegistryItem first;
  TPluginRegistryItem second;
  // Holds only if no other item is built in between, since each construction, a copy included,
  // uses up an id.
  EXPECT_EQ(second.FID, first.FID + 1);
  const auto item = LibraryItem("blur");
  const TPluginRegistryItem copy(*item);
  EXPECT_NE(copy.FID, item->FID);
  EXPECT_EQ(copy.FName, item->FName);
  EXPECT_EQ(copy.FModule, item->FModule);
  EXPECT_EQ(copy.FEntries, item->FEntries);
  EXPECT_EQ(copy.FColorModes, item->FColorModes);
}

TEST(PluginRegistryItem, DefaultIsAnEmptyDummyLibrary) {
  const TPluginRegistryItem item;
  EXPECT_EQ(item.FKind, TPluginKind::Dummy);
  EXPECT_EQ(item.FModule.Verb, TPluginModuleVerb::Lib);
  EXPECT_TRUE(item.FModule.Path.isEmpty());
  EXPECT_TRUE(item.FProperties.IsEmpty());
}

TEST(PluginRegistryItem, InternalEntryPointKeepsItsAddressAsDecimalText) {
  const TPluginRegistryItem item("VMD", &TestEntryPoint, TPluginKind::FileOpen, {TPluginProperty::Internal}, {},
                                 AllPluginColorModes(), {}, {});
  EXPECT_EQ(item.FModule.Verb, TPluginModuleVerb::Func);
  // toULongLong reads base 10 by default, so the address must be stored as plain decimal digits
  // without a prefix.
  EXPECT_EQ(item.FModule.Path.toULongLong(), reinterpret_cast<quint64>(&TestEntryPoint));
}

TEST(PluginRegistry, FirstItemOfANameStays) {
  TPluginRegistry registry;
  auto first = LibraryItem("blur", "/a.plg");
  // Taken before Add empties the pointer. Comparing it later shows that the registry keeps this
  // very object and not a copy.
  TPluginRegistryItem* kept = first.get();
  ASSERT_TRUE(registry.Add(first));
  EXPECT_FALSE(first);
  auto second = LibraryItem("blur", "/b.plg");
  // A refused Add leaves ownership with the caller, who can still read the item and whose pointer
  // frees it.
  EXPECT_FALSE(registry.Add(second));
  ASSERT_TRUE(second);  // still the caller's
  EXPECT_EQ(registry.Get("blur"), kept);
  EXPECT_EQ(registry.GetCount(), 1);
}

// Case counts: "Blur" and "blur" are two different names.
TEST(PluginRegistry, NamesCompareByteForByte) {
  TPluginRegistry registry;
  auto item = LibraryItem("Blur");
  registry.Add(item);
  EXPECT_TRUE(registry.Contains("Blur"));
  EXPECT_FALSE(registry.Contains("blur"));
  EXPECT_EQ(registry.Get("blur"), nullptr);
}

TEST(PluginRegistry, ItemsComeInInsertionOrderAndClearEmpties) {
  TPluginRegistry registry;
  // The names are deliberately out of alphabetical order, so a registry that sorted them would
  // fail.
  for (const char* name : {"zeta", "alpha", "mid", "beta"}) {
    auto item = LibraryItem(name);
    registry.Add(item);
  }
  QList<QByteArray> names;
  for (const TPluginRegistryItem* item : registry.GetItems())
    names.push_back(item->FName);
  EXPECT_EQ(names, (QList<QByteArray>{"zeta", "alpha", "mid", "beta"}));
  registry.Clear();
  EXPECT_EQ(registry.GetCount(), 0);
  // The lookup by name must be emptied along with the list, or it would still find a removed item.
  EXPECT_FALSE(registry.Contains("zeta"));
}
