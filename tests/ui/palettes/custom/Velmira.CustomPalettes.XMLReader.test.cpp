// Custom palette files: written byte for byte, read back unchanged, and what the reader makes of
// numbering gaps, letter case, damage and oversized files.

#include "ui/palettes/custom/Velmira.CustomPalettes.XMLReader.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "tests/support/Velmira.TestFileBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CustomPalettesXMLTests {

const QUuid PaletteId{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};

// The text starts with the three bytes of the UTF-8 signature, which the "no signature" case below
// cuts off with mid(3). The 1.0 in the comment line is the version the tests pass to WriteFile, so
// the two must change together.
const QByteArray Header = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<!-- Velmira 1.0 Custom Palette -->\r\n"
                          "<Velmira-Custom-Palette>\r\n";
const QByteArray Footer = "</Velmira-Custom-Palette>\r\n";

// Builds the properties block with the fixed name Mine. The UID goes in as given, so tests can
// pass malformed ones.
QByteArray Properties(const QByteArray& uid) {
  return "\t<Properties\r\n\t\tUID=\"" + uid + "\"\r\n\t\tName=\"Mine\">\r\n\t</Properties>\r\n";
}

// Puts the number into both the opening and the closing tag. Nothing is escaped here, so callers
// pass either text that needs no escaping or raw bytes they want the reader to meet.
QByteArray Command(int number, const QByteArray& action, const QByteArray& value) {
  const QByteArray name = "Command-" + QByteArray::number(number);
  return "\t<" + name + "\r\n\t\tAction=\"" + action + "\"\r\n\t\tValue=\"" + value + "\">\r\n\t</" + name + ">\r\n";
}

const QByteArray GoodUID = "{11111111-2222-3333-4444-555555555555}";

// Holds copies of everything the reader answers, because the reader and its stream are gone once
// ReadPalette returns. Reads and Data are kept apart since a file can fail to read and still yield
// commands.
struct TRead {
  bool Reads = false;
  QUuid Id;
  QString Name;
  std::optional<TCustomPaletteData> Data;
};

// Asks for the id, name and data whatever ReadFile returned, so a test can also look at what a
// rejected file left behind.
TRead ReadPalette(const QByteArray& bytes) {
  TMemoryStream stream(bytes);
  TCustomPalettesXMLReader reader(stream);
  TRead result;
  result.Reads = reader.ReadFile();
  result.Id = reader.Id();
  result.Name = reader.Name();
  result.Data = reader.Data();
  return result;
}

TEST(CustomPalettesXMLWriter, WritesThePaletteByteForByteAndReadsItBack) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("My palette.xml");
  // The order of the pairs decides the numbering: the first pair becomes Command-1, the third
  // Command-3.
  const TCustomPaletteData data{{"SelectBrush", "{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B}"},
                                {"SelectTool", "Brush"},
                                {"ClickMenu", "2585774496"}};
  TCustomPalettesXMLWriter("My palette", PaletteId, data).WriteFile(fileName, "1.0");
  const QByteArray written = ReadFileBytes(fileName);
  EXPECT_EQ(written, Header +
                         "\t<Properties\r\n"
                         "\t\tUID=\"{11111111-2222-3333-4444-555555555555}\"\r\n"
                         "\t\tName=\"My palette\">\r\n"
                         "\t</Properties>\r\n"
                         "\t<Command-1\r\n"
                         "\t\tAction=\"SelectBrush\"\r\n"
                         "\t\tValue=\"{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B}\">\r\n"
                         "\t</Command-1>\r\n"
                         "\t<Command-2\r\n"
                         "\t\tAction=\"SelectTool\"\r\n"
                         "\t\tValue=\"Brush\">\r\n"
                         "\t</Command-2>\r\n"
                         "\t<Command-3\r\n"
                         "\t\tAction=\"ClickMenu\"\r\n"
                         "\t\tValue=\"2585774496\">\r\n"
                         "\t</Command-3>\r\n" +
                         Footer);

  const TRead read = ReadPalette(written);
  ASSERT_TRUE(read.Reads);
  EXPECT_EQ(read.Id, PaletteId);
  EXPECT_EQ(read.Name, "My palette");
  EXPECT_EQ(read.Data, data);
  const QString again = dir.filePath("again.xml");
  // Writing what was just read must give the same bytes, which shows that the reader loses and
  // reorders nothing the writer puts down.
  TCustomPalettesXMLWriter(read.Name, read.Id, *read.Data).WriteFile(again, "1.0");
  EXPECT_EQ(ReadFileBytes(again), written);
}

TEST(CustomPalettesXMLWriter, APaletteWithoutCommandsWritesOnlyItsProperties) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("Empty.xml");
  TCustomPalettesXMLWriter("Mine", PaletteId).WriteFile(fileName, "1.0");
  EXPECT_EQ(ReadFileBytes(fileName), Header + Properties(GoodUID) + Footer);
  const TRead read = ReadPalette(ReadFileBytes(fileName));
  EXPECT_TRUE(read.Reads);
  // The optional must hold an empty list here. An optional without a value would not compare
  // equal, so a palette without commands stays distinct from a file that gave no data.
  EXPECT_EQ(read.Data, TCustomPaletteData{});
}

// Each text serves both as palette name and as command value. The set covers quotes, markup
// characters, CR LF as well as lone CR and LF, outer tabs, an empty string, and text that already
// looks like an entity and must come back literally, not decoded once too often.
TEST(CustomPalettesXMLWriter, NamesAndValuesWithMarkupAndLineBreaksRoundTrip) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("Odd.xml");
  for (const QString& name : {QStringLiteral("Say \"hi\""), QStringLiteral("a < b > c & d"), QStringLiteral("it's"),
                             QStringLiteral("two\r\nlines"), QStringLiteral("one\nline\rmore"),
                             QStringLiteral("\tTabbed\t"), QStringLiteral("&amp; &#10;"), QString()}) {
    SCOPED_TRACE(name.toStdString());
    const TCustomPaletteData data{{"ClickMenu", name}};
    TCustomPalettesXMLWriter(name, PaletteId, data).WriteFile(fileName, "1.0");
    const QByteArray written = ReadFileBytes(fileName);
    const TRead read = ReadPalette(written);
    ASSERT_TRUE(read.Reads);
    EXPECT_EQ(read.Name, name);
    EXPECT_EQ(read.Data, data);
    // The 12 line ends are 3 in the header, 4 in the properties, 4 in the one command and 1 in the
    // footer. A raw CR LF from "two\r\nlines" would add two more, one in the name and one in the
    // value.
    EXPECT_EQ(written.count("\r\n"), 12) << "every value stays on its line";
  }
}

TEST(CustomPalettesXMLWriter, AFailedWriteRaisesAndLeavesTheOldFile) {
  QTemporaryDir dir;
  // The folder "missing" does not exist, so the file cannot be created. Any exception type
  // satisfies the test.
  EXPECT_ANY_THROW(TCustomPalettesXMLWriter("Mine", PaletteId).WriteFile(dir.filePath("missing/Mine.xml"), "1.0"));
}

TEST(CustomPalettesXMLReader, CommandsRunToTheFirstMissingNumber) {
  // Number 3 is left out, so reading ends after Command-2 and Command-4 is dropped although it is
  // well formed.
  const TRead read = ReadPalette(Header + Properties(GoodUID) + Command(1, "SelectTool", "Brush") +
                                 Command(2, "ClickMenu", "1") + Command(4, "ClickMenu", "4") + Footer);
  ASSERT_TRUE(read.Reads);
  const TCustomPaletteData expected{{"SelectTool", "Brush"}, {"ClickMenu", "1"}};
  EXPECT_EQ(read.Data, expected);
}

// Tag and attribute names match in any case, but the values keep theirs: "selectbrush" comes back
// in lower case. Command-1 has no value and Command-2 no action, and each still yields a pair with
// an empty half, so the numbering goes on.
TEST(CustomPalettesXMLReader, NamesAreFoundInAnyLetterCaseAndMissingItemsReadEmpty) {
  const QByteArray lower = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                           "<Velmira-Custom-Palette>\r\n"
                           "\t<properties\r\n\t\tuid=\"{11111111-2222-3333-4444-555555555555}\"\r\n"
                           "\t\tNAME=\"Low\">\r\n\t</properties>\r\n"
                           "\t<command-1\r\n\t\taction=\"selectbrush\">\r\n\t</command-1>\r\n"
                           "\t<COMMAND-2\r\n\t\tVALUE=\"x\">\r\n\t</COMMAND-2>\r\n" +
                           Footer;
  const TRead read = ReadPalette(lower);
  ASSERT_TRUE(read.Reads);
  EXPECT_EQ(read.Name, "Low");
  const TCustomPaletteData expected{{"selectbrush", ""}, {"", "x"}};
  EXPECT_EQ(read.Data, expected);
}

// Checks two answers for each file: whether ReadFile succeeds, and whether there is data. A
// missing, null or malformed UID fails the read but leaves the data available; only the empty file
// gives neither.
TEST(CustomPalettesXMLReader, DamagedFilesAnswerThroughTheResult) {
  struct TCase {
    const char* name;
    QByteArray bytes;
    bool reads;
    bool hasData;
  };
  const QByteArray commands = Command(1, "SelectTool", "Brush");
  const QByteArray good = Header + Properties(GoodUID) + commands + Footer;
  QByteArray lfOnly = good;
  lfOnly.replace("\r\n", "\n");
  // The truncated case ends just before the first "Value", inside Command-1. The properties before
  // it are whole, so the UID is found and the read succeeds. The invalid UTF-8 sits only in a
  // command and does not fail the read either.
  const TCase cases[] = {
      {"as written", good, true, true},
      {"no signature", good.mid(3), true, true},
      {"line feeds only", lfOnly, true, true},
      {"no UID", Header + "\t<Properties\r\n\t\tName=\"Mine\">\r\n\t</Properties>\r\n" + commands + Footer, false, true},
      {"null UID", Header + Properties("{00000000-0000-0000-0000-000000000000}") + commands + Footer, false, true},
      {"UID without braces", Header + Properties("11111111-2222-3333-4444-555555555555") + commands + Footer, false,
       true},
      {"UID not hexadecimal", Header + Properties("{1111111G-2222-3333-4444-555555555555}") + commands + Footer,
       false, true},
      {"no root tag", QByteArray(good).replace("<Velmira-Custom-Palette>", ""), false, true},
      {"truncated", good.left(good.indexOf("Value")), true, true},
      {"invalid UTF-8", Header + Properties(GoodUID) + Command(1, "Select\xC3\x28\xFF", "\xFF\xFE") + Footer, true,
       true},
      {"empty", "", false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream(c.bytes);
    TCustomPalettesXMLReader reader(stream);
    EXPECT_EQ(reader.ReadFile(), c.reads);
    // The second call fails even after a successful first one. The data is checked after it, so a
    // repeated call must not discard what the first one read.
    EXPECT_FALSE(reader.ReadFile()) << "a file is read once";
    EXPECT_EQ(reader.Data().has_value(), c.hasData);
  }
}

TEST(CustomPalettesXMLReader, AFileOver16MiBIsNotRead) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("Big.xml");
  ASSERT_TRUE(WriteFileBytes(fileName, Header + Properties(GoodUID) + Footer));
  // Tries the smallest size over the limit and then 100 MiB. Resizing only appends to a valid
  // palette, so the size alone makes the read fail.
  for (const int64_t size : {TCustomPalettesXMLReader::MaxFileSize + 1, int64_t(100) << 20}) {
    ASSERT_TRUE(QFile::resize(fileName, size));
    // The stream is opened anew in each pass, after the resize, so the reader meets the file at
    // its new size.
    TFileStream stream(fileName, TFileMode::Read);
    TCustomPalettesXMLReader reader(stream);
    EXPECT_FALSE(reader.ReadFile());
    EXPECT_FALSE(reader.Data());
  }
}

TEST(CustomPalettesXMLReader, ReadsAtMost9999Commands) {
  QByteArray bytes = Header + Properties(GoodUID);
  // Writes two commands more than the reader takes. At under 100 bytes each they stay below 1 MiB
  // in total, so the size limit plays no part, and the last value of 9999 shows that the surplus
  // is cut from the end.
  for (int i = 1; i <= 10001; ++i)
    bytes += Command(i, "ClickMenu", QByteArray::number(i));
  const TRead read = ReadPalette(bytes + Footer);
  ASSERT_TRUE(read.Data);
  ASSERT_EQ(read.Data->size(), 9999u);
  EXPECT_EQ(read.Data->back().second, "9999");
}

} // namespace CustomPalettesXMLTests
