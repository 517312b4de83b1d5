/*
 * Follows a translation table from its tab-separated text to the finished language file.
 * ParseTranslationTable turns text into rows, WriteLanguageFile turns rows into bytes, and
 * TTranslation loads those bytes and answers lookups. The last group starts the command line tool
 * as a separate process and compares its output with that of the same library calls, so the tool
 * and the library have to agree. Tests with the tool work in a temporary folder of their own.
 */
#include "tests/Velmira.TestPaths.h"
#include "core/Core.Translation.Writer.h"

#include "core/Core.Translation.h"
#include "core/Core.Translation.Hash.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QByteArray Table = "# German words of the test\n"
                         "\n"
                         "MainForm\tOK\tJa\r\n"
                         "@global\tOK\tGut\n"
                         "\tCancel\tAbbrechen\n"
                         "@presets\tSoft Round\tWeich rund\n"
                         "MainForm\tTwo\\tcolumns\\nand \\\\ lines\tZwei\\tSpalten\\nund \\\\ Zeilen\n"
                         "StartupForm\tEmpty\t\n";

TEST(TranslationTable, ReadsContextsEscapesAndEmptyTranslations) {
  const std::vector<TTranslationRow> rows = ParseTranslationTable(Table);
  ASSERT_EQ(rows.size(), 6u);
  // A fixed number instead of a call to SuperFastHash, so a change of the hash fails here;
  // existing language files store these values.
  EXPECT_EQ(rows[0].Context, 0x2AB2D1E8u);
  EXPECT_EQ(rows[0].English, QStringLiteral("OK"));
  // The CR before the line break is not part of the translation.
  EXPECT_EQ(rows[0].Translation, QStringLiteral("Ja"));
  EXPECT_EQ(rows[1].Context, GlobalTranslationContext);
  // This row starts with a tab, and its empty context means the same as @global.
  EXPECT_EQ(rows[2].Context, GlobalTranslationContext);
  EXPECT_EQ(rows[3].Context, PresetTranslationContext);
  EXPECT_EQ(rows[4].English, QStringLiteral("Two\tcolumns\nand \\ lines"));
  EXPECT_EQ(rows[4].Translation, QStringLiteral("Zwei\tSpalten\nund \\ Zeilen"));
  EXPECT_EQ(rows[5].Context, SuperFastHash(QStringLiteral("StartupForm")));
  EXPECT_TRUE(rows[5].Translation.isEmpty());
}

TEST(TranslationTable, RefusesBadLinesByNumber) {
  const struct {
    QByteArray Table;
    const char* Message;
  } cases[] = {
      {"A\tB\n\nA\tB\tC\tD\n", "Line 1 has 2 fields instead of context, English text and translation"},
      {"# fine\nA\tB\tC\tD\n", "Line 2 has 4 fields instead of context, English text and translation"},
      {"A\tB\\x\tC\n", "Line 1 has an unknown escape"},
      {"A\tB\tC\\\n", "Line 1 has an unknown escape"},
      {"A\t\tC\n", "Line 1 has no English text"},
      {"A\tB\t\xff\xfe\n", "Line 1 is not valid UTF-8"},
      {"A\tB\t" + QByteArray(65536, 'x') + "\n", "Line 1 has a translation longer than 65535 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      ParseTranslationTable(c.Table);
      ADD_FAILURE() << "no error";
    } catch (const ETranslationTableError& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
  // The longest translation allowed, as its length is stored in 16 bits.
  EXPECT_EQ(ParseTranslationTable("A\tB\t" + QByteArray(65535, 'x')).at(0).Translation.size(), 65535);
}

TEST(TranslationTable, NamesARepeatedTextAndKeepsBoth) {
  QStringList warnings;
  const auto rows = ParseTranslationTable("A\tB\t1\nC\tB\t2\nA\tB\t3\n", &warnings);
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(warnings, QStringList{QStringLiteral("Line 3 repeats the text of line 1; the later one wins")});
}

TEST(LanguageFileWriter, LaysOutTheHeaderAndEntries) {
  const QByteArray file = WriteLanguageFile(1031, {{7, QStringLiteral("OK"), QStringLiteral("Ja")}}, false);
  // One entry is a 4-byte context, an 8-byte key of the English text, a 2-byte length and the
  // translation, here 4 bytes for "Ja". The English text itself is not stored.
  ASSERT_EQ(file.size(), TTranslation::HeaderSize + 4 + 8 + 2 + 4);
  EXPECT_TRUE(file.startsWith(QByteArray("VLF\r\0\0\0\0", 8)));
  EXPECT_EQ(qFromLittleEndian<int32_t>(file.constData() + TTranslation::CodeOffset), 1031);
  EXPECT_EQ(qFromLittleEndian<int32_t>(file.constData() + TTranslation::CountOffset), 1);
  EXPECT_EQ(file.at(TTranslation::FlagOffset), 0);
  const char* entry = file.constData() + TTranslation::HeaderSize;
  EXPECT_EQ(qFromLittleEndian<uint32_t>(entry), 7u);
  // Pins the key of "OK"; were it to change, lookups would miss the entries of files already
  // written.
  EXPECT_EQ(qFromLittleEndian<uint64_t>(entry + 4), 0xDC0594939416D11EULL);
  // The length counts characters, not bytes.
  EXPECT_EQ(qFromLittleEndian<uint16_t>(entry + 12), 2);
  EXPECT_EQ(QByteArray(entry + 14, 4), QByteArray("J\0a\0", 4));
}

TEST(LanguageFileWriter, WritesEntriesInLookupOrderKeepingARepeatLast) {
  const QByteArray file = WriteLanguageFile(1031,
                                            {{9, QStringLiteral("Later"), QStringLiteral("Spaeter")},
                                             {1, QStringLiteral("OK"), QStringLiteral("first")},
                                             {1, QStringLiteral("Cancel"), QStringLiteral("Abbrechen")},
                                             {1, QStringLiteral("OK"), QStringLiteral("second")}},
                                            false);
  std::vector<std::pair<uint32_t, uint64_t>> keys;
  // Walks the entries as raw bytes, which works because the file is written uncompressed.
  for (qsizetype at = TTranslation::HeaderSize; at < file.size();) {
    keys.emplace_back(qFromLittleEndian<uint32_t>(file.constData() + at),
                      qFromLittleEndian<uint64_t>(file.constData() + at + 4));
    // 14 bytes precede the text (4 + 8 + 2), so an entry with "first" takes 14 + 10 = 24 bytes.
    at += 14 + 2 * qsizetype(qFromLittleEndian<uint16_t>(file.constData() + at + 12));
  }
  ASSERT_EQ(keys.size(), 4u);
  // Pairs compare by context first and then by key; the two equal keys of the repeated OK may
  // stand side by side.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  TTranslation translation;
  ASSERT_TRUE(translation.Load(file));
  // The file holds four entries, but loading counts the repeated OK once.
  EXPECT_EQ(translation.Count(), 3);
  EXPECT_EQ(translation.Translate({1}, QStringLiteral("OK")), QStringLiteral("second"));
}

// The parameter tells whether the file is written compressed; lookups must give the same answers
// either way.
class LanguageFileRoundTrip : public testing::TestWithParam<bool> {};

TEST_P(LanguageFileRoundTrip, TheTranslationTableReadsWhatWasWritten) {
  const QByteArray file = WriteLanguageFile(1031, ParseTranslationTable(Table), GetParam());
  EXPECT_EQ(file.at(TTranslation::FlagOffset), GetParam() ? 1 : 0);
  TTranslation translation;
  ASSERT_TRUE(translation.Load(file));
  EXPECT_EQ(translation.Code(), 1031);
  // The row with the empty translation counts as well.
  EXPECT_EQ(translation.Count(), 6);
  const uint32_t mainForm = SuperFastHash(QStringLiteral("MainForm"));
  // MainForm has its own OK, which wins over the global "Gut". Cancel has no row for MainForm, so
  // two lines further on the global "Abbrechen" answers.
  EXPECT_EQ(translation.Translate({mainForm, 0}, QStringLiteral("OK")), QStringLiteral("Ja"));
  EXPECT_EQ(translation.Translate({0}, QStringLiteral("OK")), QStringLiteral("Gut"));
  EXPECT_EQ(translation.Translate({mainForm, 0}, QStringLiteral("Cancel")), QStringLiteral("Abbrechen"));
  EXPECT_EQ(translation.Translate({PresetTranslationContext, 0}, QStringLiteral("Soft Round")),
            QStringLiteral("Weich rund"));
  EXPECT_EQ(translation.Translate({mainForm}, QStringLiteral("Two\tcolumns\nand \\ lines")),
            QStringLiteral("Zwei\tSpalten\nund \\ Zeilen"));
}

INSTANTIATE_TEST_SUITE_P(Storage, LanguageFileRoundTrip, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Compressed" : "Plain"; });

// The program itself, as the build and translators run it.
class LanguageTool : public testing::Test {
protected:
  // Returns the tool's exit code, or -1 after a crash, which matches none of the codes the tests
  // expect. Errors is replaced by each run, so look at it before the next one. The wait uses
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  int Run(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(VELMIRA_LNGTOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    Errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  }
  // Returns the path so that a call can stand right in an argument list. Opening truncates, so a
  // name can be reused, and the file is closed on return, before the tool opens it.
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = Dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // An unreadable file gives an empty array, so comparing with non-empty bytes also proves that
  // the file is there.
  QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir Dir;
  QString Errors;
};

TEST_F(LanguageTool, WritesPlainAndCompressedFiles) {
  const QString table = Write("de.tsv", Table);
  const QString plain = Dir.filePath(QStringLiteral("plain.lng"));
  const QString packed = Dir.filePath(QStringLiteral("packed.lng"));
  ASSERT_EQ(Run({QStringLiteral("--code"), QStringLiteral("1031"), table, plain}), 0) << Errors.toStdString();
  // 0x407 is 4 * 256 + 7 = 1031, so both runs mean the same language. The two runs also cover the
  // code as a separate argument and after an equals sign.
  ASSERT_EQ(Run({QStringLiteral("--code=0x407"), QStringLiteral("--compress"), table, packed}), 0)
      << Errors.toStdString();
  const std::vector<TTranslationRow> rows = ParseTranslationTable(Table);
  EXPECT_EQ(Read(plain), WriteLanguageFile(1031, rows, false));
  EXPECT_EQ(Read(packed), WriteLanguageFile(1031, rows, true));
}

TEST_F(LanguageTool, RefusesBadArgumentsAndTablesAndKeepsTheOldFile) {
  const QString output = Write("old.lng", "old bytes");
  // Exit code 2 stands for bad arguments, here a missing and then a non-numeric code; 1 stands for
  // a table that is bad or cannot be read, or an output that cannot be written.
  EXPECT_EQ(Run({Write("t.tsv", Table), output}), 2);
  EXPECT_EQ(Run({QStringLiteral("--code=de"), Write("t.tsv", Table), output}), 2);
  EXPECT_EQ(Run({QStringLiteral("--code=1031"), Write("bad.tsv", "A\tB\tC\nA\tB\n"), output}), 1);
  EXPECT_TRUE(Errors.contains(QStringLiteral("Line 2 has 2 fields"))) << Errors.toStdString();
  EXPECT_EQ(Run({QStringLiteral("--code=1031"), Dir.filePath(QStringLiteral("missing.tsv")), output}), 1);
  // Checked after four failed runs aimed at this path: none of them may have emptied or replaced
  // the file.
  EXPECT_EQ(Read(output), QByteArray("old bytes"));
  // The folder "no" does not exist and the tool does not create it.
  EXPECT_EQ(Run({QStringLiteral("--code=1031"), Write("t.tsv", Table), Dir.filePath(QStringLiteral("no/such.lng"))}),
            1);
}

} // namespace

TEST_F(LanguageTool, WritesTheDescription) {
  const QString output = Dir.filePath(QStringLiteral("de.lng"));
  // QProcess passes the arguments without a shell, so the quotes and angle brackets of the comment
  // arrive as written. 29 February exists in 2024, and 65535 is the largest version part.
  ASSERT_EQ(Run({QStringLiteral("--code=1031"), QStringLiteral("--language=Deutsch"), QStringLiteral("--author=Anna"),
                 QStringLiteral("--comment=<a href=\"https://example.org\">Web</a>"),
                 QStringLiteral("--created=2024-02-29"), QStringLiteral("--version=1.2.3.65535"),
                 QStringLiteral("--official"), Write("de.tsv", Table), output}),
            0)
      << Errors.toStdString();
  const QByteArray file = Read(output);
  const auto header = ReadLanguageFileHeader(file);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Language, QStringLiteral("Deutsch"));
  EXPECT_EQ(header->Author, QStringLiteral("Anna"));
  EXPECT_EQ(header->Comment, QStringLiteral("<a href=\"https://example.org\">Web</a>"));
  EXPECT_EQ(header->Created, QDate(2024, 2, 29));
  EXPECT_EQ(header->VersionText(), QStringLiteral("1.2.3.65535"));
  EXPECT_TRUE(header->Official);
  TTranslation translation;
  // A filled description must not disturb loading the translations behind it.
  EXPECT_TRUE(translation.Load(file));
  EXPECT_EQ(translation.Code(), 1031);
  // A day that does not exist, a version of three parts and a part one above the 16-bit limit all
  // count as bad arguments.
  for (const char* bad : {"--created=2023-02-31", "--version=1.2.3", "--version=1.2.3.65536"})
    EXPECT_EQ(Run({QStringLiteral("--code=1031"), QString::fromLatin1(bad), Write("t.tsv", Table), output}), 2)
        << bad;
}
