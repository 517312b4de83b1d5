/*
 * Checks the resource container: writing, listing and reading entries, and how it copes with
 * damaged files. Pack writes containers through TResourcesStorage, while Header and RawRecord
 * build the same bytes by hand, which allows records that AddFile would refuse. Both rely on one
 * layout: a header of 26 bytes, then records made of a 6-byte head, an information block of 1032
 * bytes, a 4-byte content size and the content. A change of that layout has to be followed in
 * these helpers and in the fixed offsets of the tests.
 */
#include "core/Core.ResourcesStorage.h"

#include "core/Core.MemoryStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "tests/core/Core.Logging.Installed.h"
#include "tests/core/Core.TestFiles.h"

#include <optional>

namespace {
using enum TResourcesStorageFileAttribute;




// Numbers are stored with the low byte first, whatever the machine: 1032 becomes 08 04 00 00.
QByteArray Le32(uint32_t value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

// The identifier is padded with zeros to 22 bytes, and 4 bytes of version follow, 26 in all. Any
// version other than 2 is written as 1.
QByteArray Header(const char* id = "VelmiraResources", uint16_t version = 2) {
  QByteArray bytes(22, '\0');
  std::memcpy(bytes.data(), id, std::min<std::size_t>(std::strlen(id), 22));
  return bytes + QByteArray::fromHex(version == 2 ? "02000000" : "01000000");
}

// One record without ciphers; the overrides build damaged ones.
QByteArray RawRecord(const QString& name, const QByteArray& content, std::optional<int32_t> length = std::nullopt,
                     std::optional<uint32_t> contentSize = std::nullopt, uint32_t blockSize = 1032) {
  // The information block holds its own size in 4 bytes, the name in 1024 bytes (512 UTF-16 units,
  // padded with zeros) and the content size in the last 4, at offset 1028.
  QByteArray info(1032, '\0');
  qToLittleEndian(blockSize, info.data());
  std::memcpy(info.data() + 4, name.utf16(), std::size_t(std::min<qsizetype>(name.size(), 512)) * 2);
  // An override changes the stated size in both places but not the content that follows, so the
  // record can claim more than it has.
  const uint32_t size = contentSize.value_or(uint32_t(content.size()));
  qToLittleEndian(size, info.data() + 1028);
  // The stored length counts what follows the 6-byte head: 1032 + 4 + content, so 1039 for three
  // bytes. The two zero bytes after it are the attributes, meaning no encryption.
  return Le32(uint32_t(length.value_or(int32_t(1036 + content.size())))) + QByteArray(2, '\0') + info + Le32(size) +
         content;
}

class ResourcesStorageTest : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FName = FDir.filePath(QStringLiteral("Resources.dat"));

  // The storage is destroyed on return, so the file is closed before a test opens it again. Create
  // starts a new container each time, which lets a test pack several times under the same name. A
  // failing ASSERT leaves only this method, not the test that called it.
  void Pack(const std::vector<std::pair<QString, QByteArray>>& entries, TResourcesStorageFileAttributes attributes) {
    TResourcesStorage storage;
    ASSERT_TRUE(storage.Open(FName, TFileMode::Create));
    for (const auto& [name, content] : entries) {
      TMemoryStream input(content);
      ASSERT_TRUE(storage.AddFile(name, input, attributes));
    }
  }

  QByteArray Entry(TResourcesStorage& storage, const QString& name) {
    std::unique_ptr<TResourcesStorageFile> file = storage.GetFile(name);
    // A missing entry is recorded as a failure and gives empty content, so the test can go on
    // without using a null pointer.
    EXPECT_TRUE(file) << name.toStdString();
    return file ? ReadRest(*file) : QByteArray();
  }
};
}  // namespace

TEST_F(ResourcesStorageTest, AnEmptyFileReceivesTheHeaderAndReopensEmpty) {
  { TResourcesStorage storage; ASSERT_TRUE(storage.Open(FName, TFileMode::Create)); }
  // Compared as hexadecimal text so that a failure shows readable bytes.
  EXPECT_EQ(ReadTestFile(FName).toHex().toStdString(), Header().toHex().toStdString());
  TResourcesStorage storage;
  EXPECT_TRUE(storage.IsResourcesStorage(FName));
  ASSERT_TRUE(storage.Open(FName, TFileMode::Read));
  EXPECT_TRUE(storage.Files().isEmpty());
}

TEST_F(ResourcesStorageTest, EntriesReadBackForEveryAttributeSet) {
  const TResourcesStorageFileAttributes sets[] = {{}, {InfoEncrypted}, {ContentEncrypted}, {InfoEncrypted, ContentEncrypted}};
  QByteArray large(200000, '\0');
  // i * 7 alone repeats every 256 bytes; adding i / 251 shifts the pattern along the way, so a
  // block read from the wrong place shows up.
  for (qsizetype i = 0; i < large.size(); ++i)
    large[i] = char(i * 7 + i / 251);
  for (const TResourcesStorageFileAttributes attributes : sets) {
    SCOPED_TRACE(attributes.Bits());
    // The second name is given with a backslash and must be listed and found with a slash.
    Pack({{QStringLiteral("readme.txt"), "hello"},
          {QStringLiteral("Brushes\\Pencil.vmb"), large},
          {QStringLiteral("Palettes/Empty.pal"), QByteArray()}},
         attributes);
    TResourcesStorage storage;
    ASSERT_TRUE(storage.Open(FName, TFileMode::Read));
    QStringList files = storage.Files();
    files.sort();
    EXPECT_EQ(files, QStringList({QStringLiteral("Brushes/Pencil.vmb"), QStringLiteral("Palettes/Empty.pal"),
                                  QStringLiteral("readme.txt")}));
    EXPECT_EQ(Entry(storage, QStringLiteral("readme.txt")), QByteArray("hello"));
    EXPECT_EQ(Entry(storage, QStringLiteral("Brushes/Pencil.vmb")), large);
    EXPECT_EQ(Entry(storage, QStringLiteral("Palettes/Empty.pal")), QByteArray());
    EXPECT_EQ(storage.GetFile(QStringLiteral("readme.txt"))->Attributes(), attributes);
    EXPECT_FALSE(storage.FileExists(QStringLiteral("README.TXT"))) << "names compare exactly";
    EXPECT_EQ(storage.GetFile(QStringLiteral("missing")), nullptr);
  }
}

TEST_F(ResourcesStorageTest, RecordLayoutOnDisk) {
  Pack({{QStringLiteral("A/b.txt"), "xyz"}}, {ContentEncrypted});
  const QByteArray bytes = ReadTestFile(FName);
  // Header, record head, information block, content size and three bytes of content: 1071 bytes.
  ASSERT_EQ(bytes.size(), 26 + 6 + 1032 + 4 + 3);
  // 0f 04 00 00 is 0x40F = 1039, which is 1032 + 4 + 3; the head's own 6 bytes are not counted.
  // The attributes follow in two bytes.
  EXPECT_EQ(bytes.mid(26, 6).toHex().toStdString(), "0f0400000200") << "length 1039, attributes ContentEncrypted";
  EXPECT_EQ(bytes.mid(32, 4), Le32(1032));
  // The name starts after the 4 bytes of block size. It is readable here because only the content
  // is encrypted.
  EXPECT_EQ(bytes.mid(36, 10), QByteArray("A\0\\\0b\0.\0t\0", 10)) << "backslash separators";
  // The content size is stored twice, at the end of the information block and again right after
  // it.
  EXPECT_EQ(bytes.mid(32 + 1028, 4), Le32(3));
  EXPECT_EQ(bytes.mid(32 + 1032, 4), Le32(3));
  // The content starts at 26 + 6 + 1032 + 4 = 1068. With the key byte 0x73, x (78) becomes 0b, y
  // (79) 0a and z (7a) 09.
  EXPECT_EQ(bytes.mid(1068), QByteArray("\x0b\x0a\x09", 3)) << "content XOR 0x73";
}

TEST_F(ResourcesStorageTest, EntryStreamReadsSeeksAndRefusesResizing) {
  QByteArray content(60, '\0');
  for (int i = 0; i < 60; ++i)
    content[i] = char(i);
  Pack({{QStringLiteral("sixty"), content}}, {InfoEncrypted, ContentEncrypted});
  TResourcesStorage storage;
  ASSERT_TRUE(storage.Open(FName, TFileMode::Read));
  std::unique_ptr<TResourcesStorageFile> file = storage.GetFile(QStringLiteral("sixty"));
  char buffer[100];
  EXPECT_EQ(file->Size(), 60);
  // The buffer is larger than the entry, so the read must stop at the end of the entry.
  EXPECT_EQ(file->Read(buffer, 100), 60);
  EXPECT_EQ(file->Read(buffer, 100), 0);
  EXPECT_EQ(file->Seek(-10, TSeekOrigin::End), 50);
  EXPECT_EQ(file->Read(buffer, 100), 10);
  EXPECT_EQ(QByteArray(buffer, 10), content.right(10));
  // The last read ended at 60, so 5 back is 55.
  EXPECT_EQ(file->Seek(-5, TSeekOrigin::Current), 55);
  EXPECT_EQ(file->Seek(3, TSeekOrigin::Beginning), 3);
  // Writing to an entry reports 0 bytes written and raises nothing, unlike SetSize below.
  EXPECT_EQ(file->Write("x", 1), 0);
  try {
    file->SetSize(10);
    FAIL() << "no error raised";
  } catch (const ENotSupportedError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("SetSize not supported"));
  }
  storage.Close();
  // The position has been moved by the seeks above, so the stream goes back to the start before
  // the whole content is compared.
  file->SetPosition(0);
  EXPECT_EQ(ReadRest(*file), content) << "a stream outlives its container";
}

TEST_F(ResourcesStorageTest, OpenCloseAndAddFileRefusals) {
  TResourcesStorage storage;
  // The one input serves all the AddFile calls below. The later entries still hold "x", so AddFile
  // must read from the start of the input and not from where the last call left it.
  TMemoryStream input(QByteArray("x"));
  EXPECT_FALSE(storage.Close());
  EXPECT_FALSE(storage.AddFile(QStringLiteral("a"), input, {}));
  // A failed Open must leave the storage closed, so that the Create below can succeed.
  EXPECT_FALSE(storage.Open(FDir.filePath(QStringLiteral("missing.dat")), TFileMode::Read));
  EXPECT_FALSE(storage.Opened());
  ASSERT_TRUE(storage.Open(FName, TFileMode::Create));
  EXPECT_FALSE(storage.Open(FName, TFileMode::Read)) << "one container at a time";
  EXPECT_TRUE(storage.AddFile(QStringLiteral("a"), input, {}));
  // Refused are a name already present, an empty one, names that climb to a parent folder or are
  // absolute or carry a drive, one of 513 characters, and names with an empty or "." part.
  // Backslashes count as separators just like slashes.
  const QString refused[] = {QStringLiteral("a"), QString(), QStringLiteral("../a"), QStringLiteral("x\\..\\..\\a"),
                             QStringLiteral("/etc/passwd"), QStringLiteral("\\a"), QStringLiteral("C:\\a"),
                             QString(513, QLatin1Char('n')), QStringLiteral("x/"), QStringLiteral("x//a"),
                             QStringLiteral("x/./a"), QStringLiteral("./a")};
  for (const QString& name : refused)
    EXPECT_FALSE(storage.AddFile(name, input, {})) << name.toStdString();
  // 512 characters is the longest name that fits the information block.
  EXPECT_TRUE(storage.AddFile(QString(512, QLatin1Char('n')), input, {}));
  // Two dots are refused only as a whole part of the path, not inside a name.
  EXPECT_TRUE(storage.AddFile(QStringLiteral("dots..in..name"), input, {}));
  EXPECT_TRUE(storage.Close());
  EXPECT_FALSE(storage.Opened());
  ASSERT_TRUE(storage.Open(FName, TFileMode::ReadWrite));
  // The entries "a", the long name and the name with dots; none of the refused calls left one
  // behind.
  EXPECT_EQ(storage.Files().size(), 3);
  EXPECT_TRUE(storage.AddFile(QStringLiteral("later"), input, {}));
  storage.Close();
  ASSERT_TRUE(storage.Open(FName, TFileMode::Read));
  EXPECT_EQ(Entry(storage, QString(512, QLatin1Char('n'))), QByteArray("x"));
  EXPECT_EQ(Entry(storage, QStringLiteral("later")), QByteArray("x"));
}

TEST_F(ResourcesStorageTest, ACutOffInputLeavesNoPartialRecord) {
  // States a size of 103 for three bytes, so AddFile runs out of input in the middle of the
  // content.
  class TShortStream : public TMemoryStream {
  public:
    using TMemoryStream::TMemoryStream;
    int64_t Size() override { return TMemoryStream::Size() + 100; }  // claims more than it has
  };
  TResourcesStorage storage;
  ASSERT_TRUE(storage.Open(FName, TFileMode::Create));
  TShortStream input(QByteArray("abc"));
  EXPECT_THROW(storage.AddFile(QStringLiteral("short"), input, {}), EStreamReadError);
  EXPECT_FALSE(storage.FileExists(QStringLiteral("short")));
  storage.Close();
  // Only the header is left: what had been written of the record was cut off again.
  EXPECT_EQ(ReadTestFile(FName).size(), 26);
}

TEST_F(ResourcesStorageTest, DamagedContainersOpenSafely) {
  // Most cases put the damage after a good record, and many put another good one behind it. The
  // first shows that earlier entries survive, the last whether reading went on past the damage.
  const QByteArray first = RawRecord(QStringLiteral("first.txt"), "one");
  const QByteArray last = RawRecord(QStringLiteral("last.txt"), "two");
  const QStringList both{QStringLiteral("first.txt"), QStringLiteral("last.txt")};
  const QStringList onlyFirst{QStringLiteral("first.txt")};
  struct TCase {
    const char* name;
    QByteArray bytes;
    std::optional<QStringList> entries;  // nullopt: the file is refused
  };
  // The record length is the only way to the next record. When it is wrong, reading stops and
  // "last.txt" is lost; when it is right but the content size, block size or name is bad, that
  // record alone is skipped. A faulty header refuses the whole file.
  const TCase cases[] = {
      {"empty file", QByteArray(), std::nullopt},
      {"truncated header", Header().left(20), std::nullopt},
      {"wrong identifier", Header("OtherResources") + first, std::nullopt},
      {"version 1", Header("VelmiraResources", 1) + first, std::nullopt},
      {"record head cut off", Header() + first + QByteArray(3, '\x7f'), onlyFirst},
      {"record length too small", Header() + first + RawRecord(QStringLiteral("x"), "x", 10) + last, onlyFirst},
      {"record length zero", Header() + first + RawRecord(QStringLiteral("x"), "", 0) + last, onlyFirst},
      {"record length negative", Header() + first + RawRecord(QStringLiteral("x"), "x", -1036) + last, onlyFirst},
      {"record length past the end", Header() + first + RawRecord(QStringLiteral("x"), "x", 0x7FFFFFFF), onlyFirst},
      {"record cut by the end of the file", Header() + first + last.left(last.size() - 1), onlyFirst},
      {"content larger than its record",
       Header() + first + RawRecord(QStringLiteral("x"), "x", std::nullopt, 0xFFFFFFF0) + last, both},
      {"wrong information block size",
       Header() + first + RawRecord(QStringLiteral("x"), "x", std::nullopt, std::nullopt, 7) + last, both},
      {"parent folder name", Header() + first + RawRecord(QStringLiteral("..\\escape.txt"), "x") + last, both},
      {"parent folder inside", Header() + first + RawRecord(QStringLiteral("a\\..\\..\\b"), "x") + last, both},
      {"absolute name", Header() + first + RawRecord(QStringLiteral("\\etc\\passwd"), "x") + last, both},
      {"drive name", Header() + first + RawRecord(QStringLiteral("C:\\x"), "x") + last, both},
      {"empty name", Header() + first + RawRecord(QString(), "x") + last, both},
      {"duplicate name", Header() + first + RawRecord(QStringLiteral("first.txt"), "dup") + last, both},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteTestFile(FName, c.bytes));
    TResourcesStorage storage;
    ASSERT_EQ(storage.Open(FName, TFileMode::Read), c.entries.has_value());
    if (!c.entries)
      continue;
    QStringList files = storage.Files();
    files.sort();
    EXPECT_EQ(files, *c.entries);
    // In the duplicate case this also shows that the first record wins: the content is "one", not
    // "dup".
    EXPECT_EQ(Entry(storage, QStringLiteral("first.txt")), QByteArray("one"));
  }
}

TEST_F(ResourcesStorageTest, AContainerOfAnotherKeyShowsNoEntries) {
  Pack({{QStringLiteral("a.txt"), "secret"}, {QStringLiteral("b.txt"), "more"}}, {InfoEncrypted, ContentEncrypted});
  TResourcesStorageCipherSettings other;
  other.Key = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
  TResourcesStorage storage(other);
  // The header is not encrypted, so the container opens, but no record makes sense under the other
  // key.
  ASSERT_TRUE(storage.Open(FName, TFileMode::Read));
  EXPECT_TRUE(storage.Files().isEmpty());
}

TEST_F(ResourcesStorageTest, DamagedRecordsAreLogged) {
  // The first record has a correct length and is skipped for its name; the second claims 10 bytes,
  // less than the 1036 that a record without content needs.
  ASSERT_TRUE(WriteTestFile(FName, Header() + RawRecord(QStringLiteral("..\\up"), "x") + RawRecord(QStringLiteral("x"), "x", 10)));
  TInstalledLog installed;
  QStringList messages;
  installed.Log().SetOnNewMsg([&messages](const TLogMsg& message) { messages.append(message.Msg); });
  TResourcesStorage storage;
  ASSERT_TRUE(storage.Open(FName, TFileMode::Read));
  // The observer refers to the local list, so it is removed before the list goes away.
  installed.Log().SetOnNewMsg(nullptr);
  ASSERT_EQ(messages.size(), 2);
  const QString container = QStringLiteral("{TResourcesStorage} Resource container \"%1\", record at ").arg(FName);
  EXPECT_EQ(messages[0], container + QStringLiteral("26: unsafe entry name \"..\\up\""));
  // The first record starts at 26 and takes 6 + 1036 + 1 = 1043 bytes, so the second starts at
  // 1069.
  EXPECT_EQ(messages[1], container + QStringLiteral("1069: record length 10 does not fit the file"));
}
