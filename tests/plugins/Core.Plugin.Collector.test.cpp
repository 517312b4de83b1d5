/*
 * Tests the plug-in cache file and the collector that searches folders for plug-in libraries. The
 * cache stores registry items in a binary file and finds them again by path and a checksum of the
 * file's write time, so a changed library no longer matches. Small builders assemble such files
 * byte by byte, which lets tests damage single fields. The collector tests use copies of a real
 * test library: a first search fills the registry, the cache is exported, and a second search
 * shows whether the library had to be called again.
 */
#include "tests/Velmira.TestPaths.h"
#include "plugins/Core.Plugin.Collector.h"

#include "core/Core.Translation.Hash.h"
#include "tests/plugins/PluginTestKit.h"
#include "tests/support/Core.AtomicFile.Faults.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Sets the file's last-write time, in seconds since 1970 UTC.
void SetWriteTime(const QString& path, time_t seconds) {
  // Access and write time are both set. With zero nanoseconds the time falls on a whole second.
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Gives the internal test item an entry function to point at; the tests here don't call it.
int32_t PLGMainStub(const char*, int32_t, TPluginMainBlock*) {
  return 0;
}

constexpr time_t Time20010203040506 = 981173106;  // 2001-02-03 04:05:06 UTC

// A file that can't be opened gives an empty array, just like an empty file.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Writes each 16-bit unit low byte first, without checking pairs, so a lone surrogate passes
// unchanged into the test file.
QByteArray Utf16(const QString& text) {
  QByteArray bytes;
  for (QChar ch : text) {
    bytes.append(char(ch.unicode() & 0xFF));
    bytes.append(char(ch.unicode() >> 8));
  }
  return bytes;
}

// A string in the cache format: a two-byte count, low byte first, then the text. The count is in
// UTF-16 units and not in bytes, so "Fx" becomes 02 00 46 00 78 00.
QByteArray Counted(const QString& text) {
  return QByteArray(1, char(text.size() & 0xFF)) + char(text.size() >> 8) + Utf16(text);
}

// The 12 bytes before the items: magic, version, item count with the low byte first, configuration
// and three filler bytes. A count of -1 is written as FF FF FF FF.
QByteArray Header(int32_t count, uint8_t version = PluginCacheVersion, uint8_t configuration = PluginCacheConfiguration) {
  QByteArray bytes("VPC");
  bytes.append(char(version));
  for (int i = 0; i < 4; ++i)
    bytes.append(char((uint32_t(count) >> (8 * i)) & 0xFF));
  bytes.append(char(configuration));
  bytes.append(3, '\0');
  return bytes;
}

// One cached item with checksum 0 (a library that does not exist).
QByteArray Item(const QByteArray& name, const QString& path, int32_t kind = 3, uint8_t properties = 0x10) {
  // The four zero bytes are the checksum. The name follows with its length in bytes, being UTF-8,
  // while the path is counted in UTF-16 units.
  QByteArray bytes(4, '\0');
  bytes.append(char(name.size() & 0xFF)).append(char(name.size() >> 8)).append(name);
  bytes.append(Counted(path));
  bytes.append(char(kind)).append(3, '\0');
  // The default property byte 0x10 is the one FullPreview is stored as, and 0x03 stands for the
  // same colour modes that Filter sets.
  bytes.append(char(properties)).append('\0').append('\x03').append('\0');
  // The file holds the menu item before the menu path, the reverse of the argument order of
  // FilterPluginEntries.
  bytes.append(Counted("Soft")).append(Counted("Fx")).append(Counted("")).append(Counted("")).append(Counted(""));
  return bytes;
}

std::unique_ptr<TPluginRegistryItem> Filter(const char* name, const QString& path, TPluginProperties properties = {}) {
  return std::make_unique<TPluginRegistryItem>(QByteArray(name), path, TPluginKind::Filter, properties,
                                               TPluginSelectors(), ToPluginColorModes(0x03), TPluginFeatures(),
                                               FilterPluginEntries("Fx", "Soft"));
}

}  // namespace

// ====================================================================================
// The checksum and the file format

TEST(PluginChecksum, IsTheHashOfTheUtcWriteTime) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.plg");
  WriteAll(path, "x");
  SetWriteTime(path, Time20010203040506);
  // The hashed text is the UTC time as year to second without separators, so the result doesn't
  // depend on the machine's time zone.
  EXPECT_EQ(ModuleTimeChecksum(path), SuperFastHash(QStringLiteral("20010203040506")));
  // The literal also pins the hash function: the line above would still pass if SuperFastHash
  // changed, but existing cache files would stop matching.
  EXPECT_EQ(ModuleTimeChecksum(path), 3383419048u);
  // Zero stands for a file that isn't there. Most cache tests use invented paths and so work with
  // this checksum.
  EXPECT_EQ(ModuleTimeChecksum(dir.filePath("missing.plg")), 0u);
  EXPECT_EQ(ModuleTimeChecksum(QString()), 0u);
}

TEST(PluginChecksum, EntryKeyIsPathColonSignedChecksum) {
  // The unsigned checksum is printed as a signed 32-bit number: 3383419048 - 4294967296 =
  // -911548248.
  EXPECT_EQ(TPluginCollectorCache::EntryKey("/p/a.plg", 3383419048u), QStringLiteral("/p/a.plg:-911548248"));
  EXPECT_EQ(TPluginCollectorCache::EntryKey("/p/a.plg", 7), QStringLiteral("/p/a.plg:7"));
}

using PluginCache = TPluginTest;

TEST_F(PluginCache, OneItemRegistryGivesTheseBytes) {
  auto item = Filter("blur", "/p/a.plg", {TPluginProperty::FullPreview});
  Registry().Add(item);
  const QString file = FDir.filePath("Plugin Cache");
  TPluginCollectorCache cache(Registry());
  ASSERT_TRUE(cache.ExportRegistry(file, 0x5A));
  // Spelled out by hand and not built with Header and Item, so an error shared by those helpers
  // and the exporter can't hide. The path has 8 units, hence 0800 before its 16 bytes.
  const QByteArray expected = QByteArray::fromHex(
      "565043"    // VPC
      "08"        // version
      "01000000"  // count
      "5a000000"  // configuration, 3 bytes not interpreted
      "00000000"  // checksum: no such file
      "0400" "626c7572"
      "0800" "2f0070002f0061002e0070006c006700"
      "03000000"  // Filter
      "10" "00" "03" "00"
      "0400" "53006f0066007400"  // MenuItem
      "0200" "46007800"          // MenuPath
      "0000" "0000" "0000");
  EXPECT_EQ(ReadAll(file).toHex(), expected.toHex());
}

TEST_F(PluginCache, OnlyCacheableLibraryItemsAreWrittenAndCounted) {
  auto plain = Filter("plain", "/p/a.plg");
  auto uncached = Filter("uncached", "/p/a.plg", {TPluginProperty::NoCaching});
  // Built on a function inside the program, so there is no library path to cache it under.
  auto internal = std::make_unique<TPluginRegistryItem>(QByteArray("internal"), &PLGMainStub, TPluginKind::FileOpen,
                                                        TPluginProperties{TPluginProperty::Internal}, TPluginSelectors(),
                                                        AllPluginColorModes(), TPluginFeatures(), TPluginEntries());
  auto overlong = Filter("overlong", "/p/a.plg");
  // The length field has two bytes and ends at 65535, so this string is one unit too long to be
  // stored.
  overlong->FEntries[0] = QString(65536, 'x');
  for (auto* item : {&plain, &uncached, &internal, &overlong})
    Registry().Add(*item);
  const QString file = FDir.filePath("cache");
  ASSERT_TRUE(TPluginCollectorCache(Registry()).ExportRegistry(file, 1));
  // Bytes 4 to 7 hold the count. Of four items just the plain one is written, and the count must
  // match what follows or the file couldn't be loaded.
  EXPECT_EQ(ReadAll(file).mid(4, 4), QByteArray::fromHex("01000000"));
  EXPECT_TRUE(Logged(FLog, "Not caching overlong"));
}

TEST_F(PluginCache, RoundTripRegistersCopies) {
  auto item = Filter("blur", "/p/a.plg", {TPluginProperty::FullPreview});
  // Noted before the item goes to the registry, to show later that the copy gets an id of its own.
  const int32_t firstId = item->FID;
  Registry().Add(item);
  const QString file = FDir.filePath("cache");
  TPluginCollectorCache cache(Registry());
  ASSERT_TRUE(cache.ExportRegistry(file, 1));
  // With the registry emptied, an item found later can only have come from the cache file.
  Registry().Clear();
  ASSERT_TRUE(cache.LoadFromFile(file, 1));
  QString key;
  ASSERT_TRUE(cache.Contains("/p/a.plg", key));
  EXPECT_EQ(key, "/p/a.plg:0");
  // Same path but another checksum: there is no such entry, so nothing is registered.
  EXPECT_FALSE(cache.Register("/p/a.plg:1"));
  EXPECT_TRUE(cache.Register(key));
  const TPluginRegistryItem* copy = Registry().Get("blur");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->FID, firstId);
  EXPECT_EQ(copy->FKind, TPluginKind::Filter);
  EXPECT_EQ(copy->FProperties, TPluginProperties{TPluginProperty::FullPreview});
  EXPECT_EQ(copy->FColorModes.Bits(), 0x03);
  EXPECT_EQ(copy->FEntries, FilterPluginEntries("Fx", "Soft"));
  EXPECT_TRUE(cache.Register(key));  // the name is present: the copy is dropped
  EXPECT_EQ(Registry().GetCount(), 1);
}

TEST_F(PluginCache, ForeignHeadersAreIgnoredSilently) {
  const QString good = FDir.filePath("good");
  // This file stays loaded through all cases. The count of 1 after each shows that a foreign
  // header leaves the cache as it was, unlike a damaged file, which empties it.
  WriteAll(good, Header(1) + Item("blur", "/p/a.plg"));
  TPluginCollectorCache cache(Registry());
  ASSERT_TRUE(cache.LoadFromFile(good, PluginCacheConfiguration));
  struct TCase {
    const char* name;
    QByteArray bytes;
  };
  // Each header differs from an acceptable one in a single field, and the item behind it is well
  // formed, so only that field can be the reason for the refusal.
  const TCase cases[] = {
      {"version 7", Header(1, 7) + Item("other", "/p/b.plg")},
      {"another configuration", Header(1, 8, PluginCacheConfiguration + 1) + Item("other", "/p/b.plg")},
      {"another magic", "VPD" + Header(1).mid(3) + Item("other", "/p/b.plg")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TLoggerCapture log;
    const QString file = FDir.filePath("foreign");
    WriteAll(file, c.bytes);
    EXPECT_FALSE(cache.LoadFromFile(file, PluginCacheConfiguration));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(cache.Count(), 1);
  }
  EXPECT_FALSE(cache.LoadFromFile(FDir.filePath("missing"), PluginCacheConfiguration));
  EXPECT_EQ(cache.Count(), 1);
}

TEST_F(PluginCache, DamagedFilesAreLoggedAndIgnoredAsAWhole) {
  const QByteArray two = Header(2) + Item("blur", "/p/a.plg") + Item("sharpen", "/p/b.plg");
  QByteArray hugeLength = Header(1) + Item("blur", "/p/a.plg");
  // The offset skips the header (12), the checksum (4), the name's length (2) and "blur" (4),
  // which makes 22. Both bytes set to FF claim 65535 units, far more than the file holds.
  hugeLength[12 + 4 + 2 + 4] = '\xFF';  // the path's length
  hugeLength[12 + 4 + 2 + 4 + 1] = '\xFF';
  struct TCase {
    const char* name;
    QByteArray bytes;
  };
  std::vector<TCase> cases = {
      {"count larger than the items", Header(3) + Item("blur", "/p/a.plg")},
      {"huge count", Header(0x7FFFFFFF) + Item("blur", "/p/a.plg")},
      {"negative count", Header(-1) + Item("blur", "/p/a.plg")},
      {"kind above 4", Header(1) + Item("blur", "/p/a.plg", 5)},
      {"negative kind", Header(1) + Item("blur", "/p/a.plg", -1)},
      {"huge length", hugeLength},
      {"name not UTF-8", Header(1) + Item("\xC3\x28", "/p/a.plg")},
  };
  // Tries every shorter version of a file with two items, from no bytes to one byte missing. The
  // cut right after the first item leaves a well-formed item, and only the count of 2 reveals the
  // loss.
  for (int size = 0; size < two.size(); ++size)
    cases.push_back({"truncated", two.left(size)});
  TPluginCollectorCache cache(Registry());
  const QString file = FDir.filePath("damaged");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The truncated cases share one name, so the size tells them apart in a failure message.
    SCOPED_TRACE(c.bytes.size());
    WriteAll(file, Header(1) + Item("kept", "/p/k.plg"));
    // Loads a good item first, so the count of 0 below proves that the failed load emptied the
    // cache.
    ASSERT_TRUE(cache.LoadFromFile(file, PluginCacheConfiguration));
    // Created after the good load, so the message looked for below must come from the damaged
    // file.
    TLoggerCapture log;
    WriteAll(file, c.bytes);
    EXPECT_FALSE(cache.LoadFromFile(file, PluginCacheConfiguration));
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_TRUE(Logged(log, "Failed to load from file " + file));
  }
}

TEST_F(PluginCache, DirectoryOrUnreadableFileIsNoCache) {
  TPluginCollectorCache cache(Registry());
  // Both exist but can't be read as a file. /proc/self/mem can be opened, yet reading it from
  // address 0 fails, which exercises the read error and not the open error.
  for (const QString& path : {FDir.path(), QStringLiteral("/proc/self/mem")}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(cache.LoadFromFile(path, PluginCacheConfiguration));
    EXPECT_TRUE(Logged(FLog, "Failed to load from file " + path));
  }
  auto item = Filter("blur", "/p/a.plg");
  Registry().Add(item);
  // Exporting doesn't create missing folders; it reports failure and logs it.
  EXPECT_FALSE(cache.ExportRegistry(FDir.filePath("no/such/folder/cache"), 1));
  EXPECT_TRUE(Logged(FLog, "Failed to save to file"));
}

// Runs the test below once for each kind of save fault, with the usual plug-in fixture.
class PluginCacheFaults : public TPluginTest, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(PluginCacheFaults, LeaveTheOldCacheAndAreLogged) {
  const QString file = FDir.filePath("Plugin Cache");
  auto blur = Filter("blur", "/p/a.plg");
  Registry().Add(blur);
  ASSERT_TRUE(TPluginCollectorCache(Registry()).ExportRegistry(file, 1));
  // A second item makes the new content differ from the saved one, so a partly replaced cache file
  // couldn't go unnoticed.
  auto sharpen = Filter("sharpen", "/p/b.plg");
  Registry().Add(sharpen);
  const TFolderState before = FolderState(file);
  // Set up only after the first export, which has to succeed, and after the folder's state was
  // recorded.
  TAtomicFileFaults faults(GetParam());
  EXPECT_FALSE(TPluginCollectorCache(Registry()).ExportRegistry(file, 1));
  // Without this check the test could pass on an export that failed for another reason before
  // reaching the fault.
  EXPECT_TRUE(faults.Struck());
  EXPECT_TRUE(Logged(FLog, "Failed to save to file " + file));
  EXPECT_TRUE(Logged(FLog, FaultReason(GetParam())));
  EXPECT_EQ(FolderState(file), before);
}

INSTANTIATE_TEST_SUITE_P(Table, PluginCacheFaults, ::testing::ValuesIn(SaveFaults), SaveFaultName);

TEST_F(PluginCache, StoredValuesAreNormalised) {
  const QString file = FDir.filePath("odd");
  // Internal and unknown property bits, and a path with a lone surrogate.
  WriteAll(file, Header(1) + Item("blur", QString("/p/") + QChar(0xD800) + ".plg", 3, 0xFF));
  TPluginCollectorCache cache(Registry());
  ASSERT_TRUE(cache.LoadFromFile(file, PluginCacheConfiguration));
  // The key is found only if the path came through with its lone surrogate intact and wasn't
  // replaced by another character.
  ASSERT_TRUE(cache.Register(TPluginCollectorCache::EntryKey(QString("/p/") + QChar(0xD800) + ".plg", 0)));
  // Of the stored 0xFF only 0x10, 0x02 and 0x01 remain, together 0x13. A file can't bring in the
  // Internal property or bits without a meaning.
  EXPECT_EQ(Registry().Get("blur")->FProperties.Bits(), 0x13);
}

TEST_F(PluginCache, FuzzCorpusNeverCrashes) {
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Core.Plugin.Collector"));
  const QStringList files = corpus.entryList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    // A new registry and cache for each file keep one result from influencing the next.
    TPluginRegistry registry;
    TPluginCollectorCache cache(registry);
    const bool loaded = cache.LoadFromFile(corpus.filePath(name), PluginCacheConfiguration);
    // The file name carries the expected result: names starting with "valid" must load and the
    // rest must be rejected. New corpus files have to follow this.
    EXPECT_EQ(loaded, name.startsWith("valid")) << cache.Count();
  }
}

// ====================================================================================
// The collector

using PluginCollector = TPluginTest;

namespace {

QString CopyPlugin(const QString& folder, const char* name, const QString& as) {
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(as);
  // QFile::copy refuses to overwrite, so an earlier copy has to go first.
  QFile::remove(path);
  EXPECT_TRUE(QFile::copy(TestPlugin(name), path));
  return path;
}

}  // namespace

TEST_F(PluginCollector, CachedLibrariesAreRegisteredWithoutLoading) {
  const QString library = CopyPlugin(FDir.path(), "tp_register", "lib.plg");
  // A fixed time gives a known checksum, and the later change by one second is then certain to
  // alter it.
  SetWriteTime(library, Time20010203040506);
  const QString cacheFile = FDir.filePath("Plugin Cache");
  int calls = 0;
  // Counts calls into the library's main function, which is how the test tells a cached search
  // from a real one.
  Loader().FOnPluginMain = [&](const char*, int32_t) { ++calls; };
  {
    // This collector ends with the block, so the second one can know the library only from the
    // exported file.
    TPluginCollector collector(Registry(), Loader());
    EXPECT_TRUE(collector.SearchFile(library));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(collector.Cache().ExportRegistry(cacheFile, PluginCacheConfiguration));
  }
  Registry().Clear();
  TPluginCollector collector(Registry(), Loader());
  ASSERT_TRUE(collector.Cache().LoadFromFile(cacheFile, PluginCacheConfiguration));
  EXPECT_TRUE(collector.SearchFile(library));
  // Still one call: the four items, with their texts, came from the cache.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Registry().GetCount(), 4);
  EXPECT_EQ(EntryOf(Registry().Get("tp.filter")->FEntries, TPluginEntry::About), "About the test filter");

  // A touched library is asked again, its new items replacing the cached ones.
  Registry().Clear();
  // One second later the checksum no longer matches the cached key, so the collector calls the
  // library again.
  SetWriteTime(library, Time20010203040506 + 1);
  EXPECT_TRUE(collector.SearchFile(library));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Registry().GetCount(), 4);
}

TEST_F(PluginCollector, CachedPermanentLibraryIsLoadedByLoadPermanent) {
  const QString library = CopyPlugin(FDir.path(), "tp_register", "lib.plg");
  const QString cacheFile = FDir.filePath("Plugin Cache");
  UseScenario();
  FScenario.PropertiesCalls = 1;
  FScenario.Properties[0] = PLUGIN_PROPERTY_PERMANENT;
  {
    TPluginCollector collector(Registry(), Loader());
    ASSERT_TRUE(collector.SearchFile(library));
    ASSERT_TRUE(collector.Cache().ExportRegistry(cacheFile, PluginCacheConfiguration));
  }
  // The first search may have left the library loaded, so it is unloaded here. Otherwise the check
  // that the cached search doesn't load it would mean nothing.
  Loader().UnloadPermanent();
  Registry().Clear();
  TPluginCollector collector(Registry(), Loader());
  ASSERT_TRUE(collector.Cache().LoadFromFile(cacheFile, PluginCacheConfiguration));
  ASSERT_TRUE(collector.SearchFile(library));
  EXPECT_FALSE(IsLoaded(library));
  // The permanent property survived the cache, so the library is loaded now, at the explicit
  // request and not during the search.
  Loader().LoadPermanent();
  EXPECT_TRUE(IsLoaded(library));
  // Unloads the library again so that it doesn't stay in the process after the test.
  Loader().UnloadPermanent();
}

TEST_F(PluginCollector, NoCachingLibraryIsAskedEveryTime) {
  const QString library = CopyPlugin(FDir.path(), "tp_register", "lib.plg");
  const QString cacheFile = FDir.filePath("Plugin Cache");
  UseScenario();
  FScenario.PropertiesCalls = 1;
  FScenario.Properties[0] = PLUGIN_PROPERTY_NO_CACHING;
  TPluginCollector collector(Registry(), Loader());
  ASSERT_TRUE(collector.SearchFile(library));
  ASSERT_TRUE(collector.Cache().ExportRegistry(cacheFile, PluginCacheConfiguration));
  // The count is zero although the search succeeded: the exported file is valid but holds no items
  // of this library.
  EXPECT_EQ(ReadAll(cacheFile).mid(4, 4), QByteArray::fromHex("00000000"));
  Registry().Clear();
  ASSERT_TRUE(collector.Cache().LoadFromFile(cacheFile, PluginCacheConfiguration));
  // With no entry to find, a later search has to turn to the library itself.
  EXPECT_FALSE(collector.Cache().Contains(library));
}

TEST_F(PluginCollector, FirstLibrarySearchedKeepsAName) {
  // Both copies come from the same test library and so offer the same item names under different
  // paths.
  const QString first = CopyPlugin(FDir.filePath("a"), "tp_register", "lib.plg");
  const QString second = CopyPlugin(FDir.filePath("b"), "tp_register", "lib.plg");
  const QString cacheFile = FDir.filePath("Plugin Cache");
  {
    TPluginCollector collector(Registry(), Loader());
    collector.SearchFile(first);
    // Only the first library is in the cache. The second has to be called, and its items then meet
    // names that are already taken.
    collector.Cache().ExportRegistry(cacheFile, PluginCacheConfiguration);
  }
  Registry().Clear();
  TPluginCollector collector(Registry(), Loader());
  ASSERT_TRUE(collector.Cache().LoadFromFile(cacheFile, PluginCacheConfiguration));
  EXPECT_TRUE(collector.SearchFile(first));
  // Finding all its names taken is no failure for a library; the search still succeeds.
  EXPECT_TRUE(collector.SearchFile(second));
  EXPECT_EQ(Registry().Get("tp.filter")->FModule.Path, first);
}

TEST_F(PluginCollector, WalksTheTreeInNameOrderOnceAndAnyCase) {
  const QDir root(FDir.path());
  root.mkpath("b/inner");
  root.mkpath("a");
  // The suffix counts in any case. A file named just "plg" and the text file must not be reported.
  for (const char* name : {"b/inner/z.plg", "b/y.PLG", "a/x.Plg", "c.plg", "readme.txt", "plg"})
    WriteAll(root.filePath(name), "text");
  // The link leads back to the root. A walk that followed it without remembering visited folders
  // would report files again or not end.
  ASSERT_TRUE(QFile::link(root.path(), root.filePath("b/inner/loop")));
  QStringList seen;
  TPluginCollector collector(Registry(), Loader());
  collector.FOnSearchFile = [&](const QString& file) { seen.push_back(QDir(root).relativeFilePath(file)); };
  EXPECT_TRUE(collector.SearchDirectory(root.path()));
  // Folders and files are taken together in name order, and a folder is walked where its name
  // falls, so b/inner/z.plg comes before b/y.PLG.
  EXPECT_EQ(seen, (QStringList{"a/x.Plg", "b/inner/z.plg", "b/y.PLG", "c.plg"}));
  EXPECT_FALSE(collector.SearchDirectory(root.filePath("missing")));
  EXPECT_FALSE(collector.SearchFile(root.filePath("missing.plg")));
  // A folder is refused where a file is expected, just like a missing path.
  EXPECT_FALSE(collector.SearchFile(root.filePath("a")));
}
