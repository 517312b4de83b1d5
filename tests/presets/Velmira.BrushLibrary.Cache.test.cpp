/*
 * These tests cover the brush library's cache file, which spares a start from reading each
 * variant's XML file. The file is an 11-byte header (magic, version, table position), then records
 * each preceded by a 32-bit key made from the variant's file name, then a table with a count and
 * pairs of key and record position. A library started over the kit's folders fills the cache and
 * writes it on Release; a later start reads it back. The other tests damage such a file, or build
 * one by hand, and check that the loader rejects it or that the variants still come from their XML
 * files.
 */
#include "presets/Velmira.BrushLibrary.Cache.h"

#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "presets/Velmira.BrushLibrary.Cache.FileFormat.h"
#include "presets/Velmira.PresetIds.h"
#include "tests/support/Velmira.BrushLibraryKit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <set>
#include <unordered_map>

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Reads a 32-bit value at a byte offset through the program's own stream helper, so the byte order
// is the one the cache file uses.
uint32_t CardinalAt(const QByteArray& bytes, qsizetype offset) {
  TMemoryStream stream(bytes);
  stream.Seek(offset, TSeekOrigin::Beginning);
  return TStreamHelper(stream).ReadCardinal();
}

// A cache file written by hand: the header, each (key, record bytes) and a table.
QByteArray CacheBytes(int32_t version, const std::vector<std::pair<uint32_t, QByteArray>>& records,
                      const std::function<void(std::vector<TCacheFileTableItem>&, int32_t&)>& tamper = nullptr) {
  // The header goes out first with table position 0, since the table's place is not known until
  // the records are written.
  TMemoryStream stream;
  WriteBrushCacheHeader(stream, {version, 0});
  std::vector<TCacheFileTableItem> table;
  for (const auto& [key, record] : records) {
    // The position names the record itself, 4 bytes past its key: the first key is at 11, so the
    // first record is at 15.
    table.push_back({key, uint32_t(stream.Position() + 4)});
    TStreamHelper(stream).WriteCardinal(key);
    stream.WriteBuffer(record.constData(), record.size());
  }
  // Taken before tamper runs, so a tampered count or table item leaves the header and the records
  // sound.
  int32_t position = int32_t(stream.Position());
  int32_t count = int32_t(table.size());
  if (tamper)
    tamper(table, count);
  TStreamHelper(stream).WriteInteger(count);
  // Writes the items there are, whatever the count says: a count of 2 over one item makes the
  // reader run past the end.
  for (const TCacheFileTableItem& item : table) {
    TStreamHelper(stream).WriteCardinal(item.Hash);
    TStreamHelper(stream).WriteCardinal(item.ItemPosition);
  }
  stream.Seek(0, TSeekOrigin::Beginning);
  // The header has a fixed length, so writing it again moves nothing behind it.
  WriteBrushCacheHeader(stream, {version, position});
  return stream.Bytes();
}

class BrushLibraryCache : public testing::Test {
protected:
  TBrushLibraryKit Kit;
  // Built from Kit's folder, so it must stay declared after Kit.
  QString CacheFile = Kit.Dir.filePath(QStringLiteral("Brush Settings"));
  // File names in the order written: index 0 is One in Alpha, with size 100.
  std::vector<QString> Files;

  // Three categories of two variants each, with settings that tell them apart.
  void SetUp() override {
    int n = 0;
    for (const QString category : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")})
      for (const QString name : {QStringLiteral("One"), QStringLiteral("Two")}) {
        TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
        // Sizes run from 100 to 105 and the ids from 0x7000 to 0x7005, so a record served for the
        // wrong variant shows up.
        settings.Size_Size = uint16_t(100 + n);
        Files.push_back(TBrushLibraryKit::WriteVariant(QDir(Kit.UserFolder()).filePath(category), name + QStringLiteral(".xml"),
                                                       QUuid(uint32_t(0x7000 + n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), name, settings));
        ++n;
      }
  }
  // Stands for one start of the program. The cache is initialised before the brushes are loaded,
  // so that loading can draw on it.
  std::shared_ptr<TBrushLibrary> Start() {
    auto library = std::make_shared<TBrushLibrary>(Kit.Resources, nullptr,
                                                   TBrushLibraryFolders{Kit.StandardFolder(), Kit.UserFolder()},
                                                   QStringLiteral("1.0"));
    library->Initialize(CacheFile);
    library->LoadBrushes(Kit.UserFolder());
    return library;
  }
  static std::vector<QByteArray> SettingsOf(TBrushLibrary& library) {
    std::vector<QByteArray> all;
    for (const auto& category : library.Categories())
      for (const auto& variant : category->Variants()) {
        const auto bytes = variant->GetSettings().ToBytes();
        // Settings, name and id are joined into one block per variant; two libraries compare equal
        // only if all three agree, in the same order.
        all.push_back(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())) +
                      variant->GetName().toUtf8() + variant->GetID().toByteArray());
      }
    return all;
  }
};

TEST_F(BrushLibraryCache, ThreeCategoriesOfTwoVariantsGiveTheLayoutAndLoadWithoutDecoding) {
  const auto first = Start();
  EXPECT_EQ(first->CacheCount(), 6);
  first->Release();
  const QByteArray bytes = ReadAll(CacheFile);
  int64_t body = 0;
  for (const auto& category : first->Categories())
    for (const auto& variant : category->Variants())
      body += 4 + TBrushVariant::RecordSize(variant->GetName().size(), variant->GetPresets().CapturedName.size());
  // Header 11, then the records, then 4 bytes of count and six table items of 8 bytes each.
  ASSERT_EQ(bytes.size(), 11 + body + 4 + 48);
  EXPECT_EQ(bytes.left(3), QByteArray("BLC"));
  EXPECT_EQ(int32_t(CardinalAt(bytes, 3)), BrushLibraryCacheVersion());
  const uint32_t table = CardinalAt(bytes, 7);
  EXPECT_EQ(table, 11 + body);
  EXPECT_EQ(CardinalAt(bytes, table), 6u);
  uint32_t keyAt = 11;
  for (int i = 0; i < 6; ++i) {
    // Item i has its key at table + 4 + 8i and its position 4 bytes later; the key must repeat the
    // one in front of the record.
    EXPECT_EQ(CardinalAt(bytes, table + 4 + 8 * i), CardinalAt(bytes, keyAt));
    EXPECT_EQ(CardinalAt(bytes, table + 8 + 8 * i), keyAt + 4);
    // One step fits all six because both names have three letters and no captured name is set.
    keyAt += 4 + uint32_t(TBrushVariant::RecordSize(3, 0));
  }

  TBrushLibraryCache cache({}, nullptr);
  ASSERT_TRUE(cache.LoadCache(CacheFile));
  EXPECT_EQ(cache.Count(), 6);
  EXPECT_EQ(cache.ValidCount(), 0) << "no record is decoded on load";
  // Loading again replaces the entries; adding to them would give 12.
  ASSERT_TRUE(cache.LoadCache(CacheFile));
  EXPECT_EQ(cache.Count(), 6);

  // A warm start serves the same variants from the records.
  const auto warm = Start();
  EXPECT_EQ(SettingsOf(*warm), SettingsOf(*first));
  // All six records have been decoded by now, whereas LoadCache alone left this count at 0.
  EXPECT_EQ(warm->CacheValidCount(), 6);
}

TEST_F(BrushLibraryCache, FilesOfAnotherKindVersionOrUnfinishedAreRejected) {
  const QByteArray record(int(TBrushVariant::RecordSize(0, 0)), '\0');
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  QByteArray magic = CacheBytes(BrushLibraryCacheVersion(), {{1, record}});
  // Only the case of one letter differs, so the magic is compared exactly.
  magic[2] = 'c';
  QByteArray unfinished = CacheBytes(BrushLibraryCacheVersion(), {{1, record}});
  // Offset 7 holds the table position; 0 there is the state before the header is written the
  // second time.
  unfinished.replace(7, 4, QByteArray(4, '\0'));
  const std::vector<TCase> cases = {
      {"magic blc", magic},
      {"another version", CacheBytes(BrushLibraryCacheVersion() + 1, {{1, record}})},
      {"table position 0", unfinished},
      {"count -1", CacheBytes(BrushLibraryCacheVersion(), {{1, record}}, [](auto&, int32_t& count) { count = -1; })},
      {"count 2^31", CacheBytes(BrushLibraryCacheVersion(), {{1, record}},
                                [](auto&, int32_t& count) { count = int32_t(0x80000000u); })},
      {"count past the end", CacheBytes(BrushLibraryCacheVersion(), {{1, record}}, [](auto&, int32_t& count) { count = 2; })},
      {"position past the end", CacheBytes(BrushLibraryCacheVersion(), {{1, record}},
                                           [](auto& table, int32_t&) { table[0].ItemPosition = 100000; })},
  };
  for (const TCase& c : cases) {
    WriteAll(CacheFile, c.Bytes);
    TBrushLibraryCache cache({}, nullptr);
    EXPECT_FALSE(cache.LoadCache(CacheFile)) << c.Name;
    // A rejected file must leave no entries behind, even when the fault lies in the table after
    // good records.
    EXPECT_EQ(cache.Count(), 0) << c.Name;
  }
  TBrushLibraryCache cache({}, nullptr);
  EXPECT_FALSE(cache.LoadCache(Kit.Dir.filePath(QStringLiteral("missing"))));
}

TEST_F(BrushLibraryCache, AKeyListedTwiceKeepsItsFirstRecord) {
  const auto library = Start();
  library->Release();
  const QByteArray good = ReadAll(CacheFile);
  const uint32_t firstKey = CardinalAt(good, 11);
  // Header, first key, first record and second key come before the second record.
  const uint32_t secondRecord = 11 + 4 + uint32_t(TBrushVariant::RecordSize(3, 0)) + 4;
  QByteArray doubled = good;
  const uint32_t table = CardinalAt(good, 7);
  // The second table item names the first key with the second record.
  TMemoryStream patch(doubled);
  // Skips the 4-byte count and the first item of 8 bytes.
  patch.Seek(table + 12, TSeekOrigin::Beginning);
  TStreamHelper(patch).WriteCardinal(firstKey);
  TStreamHelper(patch).WriteCardinal(secondRecord);
  WriteAll(CacheFile, patch.Bytes());
  TBrushLibraryCache cache({}, nullptr);
  ASSERT_TRUE(cache.LoadCache(CacheFile));
  // The overwritten item was the only mention of the second variant's key, so five distinct keys
  // are left.
  EXPECT_EQ(cache.Count(), 5);
  const auto variant = cache.GetVariant(Files[0]);
  ASSERT_TRUE(variant);
  // 100 belongs to the first record; 101 would mean the later item had won.
  EXPECT_EQ(variant->GetSettings().Size_Size, 100);
}

TEST_F(BrushLibraryCache, AFileCutAtAnyByteGivesEveryVariantFromItsXmlFile) {
  const auto first = Start();
  first->Release();
  const QByteArray good = ReadAll(CacheFile);
  const std::vector<QByteArray> expected = SettingsOf(*first);
  // The table comes last, so even the longest cut, one byte short, damages its final position and
  // the whole file is refused.
  for (qsizetype cut = 0; cut < good.size(); ++cut) {
    WriteAll(CacheFile, good.left(cut));
    TBrushLibraryCache cache({}, nullptr);
    ASSERT_FALSE(cache.LoadCache(CacheFile)) << "cut at " << cut;
  }
  WriteAll(CacheFile, good.left(good.size() - 1));
  // A full start is tried for one cut only: every variant then comes from XML and the cache is
  // filled anew.
  const auto cold = Start();
  EXPECT_EQ(SettingsOf(*cold), expected);
  EXPECT_EQ(cold->CacheValidCount(), 6);
}

TEST_F(BrushLibraryCache, ARecordWhoseNamesRunPastTheEndFallsBackToTheXmlFile) {
  // A record that claims a name of 65535 units, and nothing after it.
  QByteArray record(16, '\x01');
  record += QByteArray("\xff\xff", 2);
  // The key has to be that of a real variant file, or the damaged record would never be asked for.
  const uint32_t key = TBrushLibraryCache::KeyOf(Files[0]);
  WriteAll(CacheFile, CacheBytes(BrushLibraryCacheVersion(), {{key, record}}));
  const auto library = Start();
  const auto variant = library->GetVariant(QUuid(uint32_t(0x7000), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
  ASSERT_TRUE(variant);
  // The value written to the XML file, which the damaged record does not contain.
  EXPECT_EQ(variant->GetSettings().Size_Size, 100);
}

TEST_F(BrushLibraryCache, TwoFilesWithOneKeyAreNeitherWrittenNorServedEachOthersRecord) {
  // Find two variant files in one folder whose keys collide.
  const QString folder = QDir(Kit.UserFolder()).filePath(QStringLiteral("Clash"));
  std::unordered_map<uint32_t, int> seen;
  QString a, b;
  // Ends for certain because keys have 32 bits. If they spread evenly, about 77,000 names give an
  // even chance of a collision.
  for (int i = 0; a.isEmpty(); ++i) {
    const QString name = QDir(folder).filePath(QStringLiteral("v%1.xml").arg(i));
    // When the key is already there, emplace changes nothing and returns the earlier entry, whose
    // index rebuilds the first name.
    const auto [at, inserted] = seen.emplace(TBrushLibraryCache::KeyOf(name), i);
    if (!inserted) {
      a = QDir(folder).filePath(QStringLiteral("v%1.xml").arg(at->second));
      b = name;
    }
  }
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.Size_Size = 11;
  // Both variants get ids of their own, so the key is the only thing they share.
  TBrushLibraryKit::WriteVariant(folder, QFileInfo(a).fileName(), QUuid::createUuid(), QStringLiteral("A"), settings);
  settings.Size_Size = 22;
  TBrushLibraryKit::WriteVariant(folder, QFileInfo(b).fileName(), QUuid::createUuid(), QStringLiteral("B"), settings);
  const auto first = Start();
  const auto clash = first->GetCategory(PresetIdFromName(QStringLiteral("Clash")));
  ASSERT_TRUE(clash);
  ASSERT_EQ(clash->Variants().size(), 2u);
  EXPECT_NE(clash->Variants()[0]->GetSettings().Size_Size, clash->Variants()[1]->GetSettings().Size_Size);
  first->Release();
  TBrushLibraryCache cache({}, nullptr);
  ASSERT_TRUE(cache.LoadCache(CacheFile));
  // Eight variants less the two that clash: neither is written, since a record under that key
  // could be served to the wrong file.
  EXPECT_EQ(cache.Count(), 6) << "the colliding key is left out";
  const auto warm = Start();
  const auto again = warm->GetCategory(PresetIdFromName(QStringLiteral("Clash")));
  std::set<int> sizes;
  for (const auto& variant : again->Variants())
    sizes.insert(variant->GetSettings().Size_Size);
  // Both sizes must come back, in whatever order, which shows that each variant was read from its
  // own XML file.
  EXPECT_EQ(sizes, (std::set<int>{11, 22}));
}

} // namespace
