/*
 * Feeds old event records from seed files to the converters that CreateEventMigrator picks by id,
 * first whole and then cut at each shorter length. The first byte of a seed selects the converter
 * and the rest is its data; the key, the output size and the exception tell how the conversion
 * ended.
 */
#include "files/recording/Velmira.Events.Loader.Migrator.Event.h"

#include "tests/Velmira.TestPaths.h"
#include "core/Core.MemoryStream.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Session.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <mutex>
#include <set>

namespace {

// The fuzz target's seeds: one old record each, its old event id in front.
std::vector<std::pair<QString, QByteArray>> OldRecords() {
  const QDir folder(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.Events.Loader.Migrator.Event"));
  std::vector<std::pair<QString, QByteArray>> records;
  for (const QString& name : folder.entryList({QStringLiteral("seed-*.bin")}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    records.emplace_back(name, file.readAll());
  }
  return records;
}

}  // namespace

// Every old event id that has a converter, cut short at every length: the cut raises the
// read error and writes no item, where the whole record converts.
TEST(EventMigratorRecords, EveryOldRecordCutShortRaisesAndWritesNothing) {
  RegisterTestCommandItems();
  // Held for the whole test, as the converters are called directly here.
  std::lock_guard lock(MigrationSessionLock());
  const auto records = OldRecords();
  std::set<uint8_t> ids;
  for (const auto& [name, bytes] : records) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_GE(bytes.size(), 1);
    const uint8_t id = uint8_t(bytes[0]);
    ids.insert(id);
    const QByteArray data = bytes.mid(1);
    int32_t key = 0;
    TMemoryStream whole;
    std::unique_ptr<TEventMigrator> migrator = CreateEventMigrator(id);
    ASSERT_NE(migrator, nullptr);
    EXPECT_NO_THROW(migrator->TryMigrate(data.constData(), data.size(), &whole, key));
    // A whole record may convert to no item at all; then the key is negative and the stream empty,
    // and the two must agree.
    EXPECT_EQ(key >= 0, whole.Size() > 0);
    for (qsizetype length = 0; length < data.size(); ++length) {
      TMemoryStream cut;
      // Set to 0 so that the -1 expected below can only come from the call that threw.
      key = 0;
      EXPECT_THROW(CreateEventMigrator(id)->TryMigrate(data.constData(), length, &cut, key), EStreamReadError)
          << "cut at " << length;
      EXPECT_EQ(key, -1) << "cut at " << length;
      EXPECT_EQ(cut.Size(), 0) << "cut at " << length;
    }
  }
  // Ties the seeds to the converters: an empty folder or a lost seed would pass the loop unnoticed
  // but fails here.
  EXPECT_EQ(ids, (std::set<uint8_t>{3, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 29, 34}));
}

TEST(EventMigratorRecords, IdsWithoutAConverterHaveNone) {
  // Both ends of the byte range and the neighbours of the ids that do convert.
  for (const int id : {0, 1, 2, 4, 11, 19, 23, 28, 30, 33, 35, 255}) {
    EXPECT_EQ(CreateEventMigrator(uint8_t(id)), nullptr) << id;
  }
}
