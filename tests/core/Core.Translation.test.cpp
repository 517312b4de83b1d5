/*
 * Builds small binary language files, loads them into a translation table and checks what the
 * table answers. Each file is a header with a language code, an entry count and a compression
 * flag, followed by the entries, either plain or as a zlib stream. A lookup takes an ordered list
 * of context numbers and an English text, and gives the text itself back when none of the contexts
 * holds it. Because entries are read on the first question and not during the load, the tests vary
 * what is asked first and what happens to the source in between.
 */
#include "core/Core.Translation.h"

#include "core/Core.MemoryStream.h"
#include "core/Core.Translation.Hash.h"
#include "tests/support/LanguageFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {
// Contexts are plain 32-bit numbers, here the hash of a name. This constant must stay above the
// sample, which copies it: objects in one source file are initialised in the order they are
// defined.
const uint32_t MainForm = SuperFastHash(QStringLiteral("MainForm"));
// "Cancel" is held twice with different translations, so an answer shows which context gave it.
// The order and the number of entries matter: other tests pass 4 as the header count, take element
// 0 alone and cut the bytes at fixed offsets.
const std::vector<TEntry> TranslationSample{{0, "OK", "OK (de)"},
                                 {0, "Cancel", "Abbrechen"},
                                 {MainForm, "Cancel", "Schließen"},
                                 {PresetTranslationContext, "Soft Round", "Weich rund"}};
}  // namespace

// The numbers are fixed because stored entries are matched by hash. If either function gave other
// values, tables would still load but their texts would no longer be found.
TEST(TTranslation, HashesOfTextsAndContextsAreTheStoredOnes) {
  EXPECT_EQ(XXHash64(QStringLiteral("OK")), 0xDC0594939416D11EULL);
  EXPECT_EQ(MainForm, 0x2AB2D1E8u);
  EXPECT_EQ(SuperFastHash(QString()), 0u);
}

TEST(TTranslation, ReadsTheHeaderLayoutPlainAndCompressed) {
  // 255 stands beside 1 to show that every one of these non-zero flags marks a compressed body,
  // not just the value 1.
  for (const uint8_t flag : {uint8_t(0), uint8_t(1), uint8_t(255)}) {
    const QByteArray entries = Entries(TranslationSample);
    const QByteArray file = LanguageFile(1031, 4, flag, flag ? Compressed(entries) : entries);
    ASSERT_EQ(file.size(), TTranslation::HeaderSize + (flag ? Compressed(entries).size() : entries.size()));
    TTranslation table;
    EXPECT_TRUE(table.Load(file)) << int(flag);
    EXPECT_EQ(table.Code(), 1031);
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Translate({GlobalTranslationContext}, QStringLiteral("OK")), QStringLiteral("OK (de)"));
  }
}

// The first context in the list that holds the text wins, so {MainForm, 0} gives "Schließen" for
// "Cancel" but falls through to context 0 for "OK". Context 0 is not searched unless it is listed:
// {MainForm} alone returns "OK" untranslated. Texts must match exactly, so "ok" and "OK " with a
// trailing blank come back unchanged.
TEST(TTranslation, LooksUpContextsInOrder) {
  TTranslation table;
  ASSERT_TRUE(table.Load(LanguageFile(1031, 4, 0, Entries(TranslationSample))));
  struct TCase {
    TTranslationSources sources;
    const char* text;
    QString expected;
  };
  const TCase cases[] = {
      {{MainForm, 0}, "Cancel", QStringLiteral("Schließen")},
      {{0}, "Cancel", QStringLiteral("Abbrechen")},
      {{12345, 0}, "Cancel", QStringLiteral("Abbrechen")},
      {{MainForm, 0}, "OK", QStringLiteral("OK (de)")},
      {{MainForm}, "OK", QStringLiteral("OK")},
      {{0}, "ok", QStringLiteral("ok")},
      {{0}, "OK ", QStringLiteral("OK ")},
      {{}, "OK", QStringLiteral("OK")},
      {{0}, "", QString()},
      {{PresetTranslationContext, 0}, "Soft Round", QStringLiteral("Weich rund")},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(table.Translate(c.sources, QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TTranslation, ALaterDuplicateWins) {
  TTranslation table;
  ASSERT_TRUE(table.Load(LanguageFile(7, 2, 0, Entries({{0, "OK", "first"}, {0, "OK", "second"}}))));
  EXPECT_EQ(table.Translate({0}, QStringLiteral("OK")), QStringLiteral("second"));
  // The header announced two entries, but the count is of distinct texts per context, so the
  // overwritten one is not included.
  EXPECT_EQ(table.Count(), 1);
}

// Thousands of texts over many contexts, one text in several of them: every text is found in
// its own context, none in another, and texts not held come back unchanged.
TEST(TTranslation, LargeTablesFindEveryTextInItsOwnContext) {
  constexpr int Count = 5000;
  std::vector<TEntry> entries;
  // Each numbered text lives in one context only, i % 37. Text 40, for example, is stored under
  // context 3 and asked for under 3 and then under 4, where it must not be found.
  for (int i = 0; i < Count; ++i)
    entries.push_back({uint32_t(i % 37), QStringLiteral("Text %1").arg(i), QStringLiteral("Text %1 (de)").arg(i)});
  // The contexts are 7, 1000010, 2000013, 3000016 and 4000019. The first one also holds numbered
  // texts, so "Shared" has to be told apart both by context and by text.
  for (uint32_t context = 0; context < 5; ++context)
    entries.push_back({context * 1000003u + 7, QStringLiteral("Shared"), QStringLiteral("Shared %1").arg(context)});
  TTranslation table;
  ASSERT_TRUE(table.Load(LanguageFile(1031, int32_t(entries.size()), 0, Entries(entries))));
  EXPECT_EQ(table.Count(), Count + 5);
  for (int i = 0; i < Count; ++i) {
    const QString text = QStringLiteral("Text %1").arg(i);
    ASSERT_EQ(table.Translate({uint32_t(i % 37)}, text), QStringLiteral("Text %1 (de)").arg(i)) << i;
    ASSERT_EQ(table.Translate({uint32_t(i % 37 + 1)}, text), text) << i;
    // Contexts 99 and 98 hold nothing at all, so this lookup runs through the whole list without a
    // match.
    ASSERT_EQ(table.Translate({99, 98}, QStringLiteral("Missing %1").arg(i)), QStringLiteral("Missing %1").arg(i));
  }
  for (uint32_t context = 0; context < 5; ++context)
    EXPECT_EQ(table.Translate({12345, context * 1000003u + 7}, QStringLiteral("Shared")),
              QStringLiteral("Shared %1").arg(context));
}

TEST(TTranslation, CountZeroLoadsNothingButAnswersTheCode) {
  TTranslation table;
  // Four entries follow the header, yet a count of 0 makes the load fail. The language code is
  // taken from the header before that, so it can still be asked for.
  EXPECT_FALSE(table.Load(LanguageFile(1033, 0, 0, Entries(TranslationSample))));
  EXPECT_EQ(table.Code(), 1033);
  EXPECT_EQ(table.Count(), 0);
}

TEST(TTranslation, NoFileLeavesTextsUnchanged) {
  QTemporaryDir dir;
  TTranslation table;
  EXPECT_FALSE(table.Load(dir.filePath(QStringLiteral("none.lng"))));
  // -1 is the code of a table that has not read a usable header.
  EXPECT_EQ(table.Code(), -1);
  EXPECT_EQ(table.Translate({0}, QStringLiteral("OK")), QStringLiteral("OK"));
}

TEST(TTranslation, ReadsFilesAndStreams) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("Velmira-de_DE.lng"));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(LanguageFile(1031, 4, 1, Compressed(Entries(TranslationSample))));
  file.close();
  TTranslation fromFile;
  EXPECT_TRUE(fromFile.Load(name));
  // Replaced or removed after loading (an update while the program runs), the file loaded
  // still gives its texts.
  ASSERT_TRUE(QFile::remove(name));
  EXPECT_EQ(fromFile.Count(), 4);
  // Runs the same steps for a plain and a compressed file, since the two kinds of body may be held
  // differently after loading.
  for (const char flag : {'\0', '\1'}) {
    QFile plain(name);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(LanguageFile(1031, 4, flag, flag != 0 ? Compressed(Entries(TranslationSample)) : Entries(TranslationSample)));
    plain.close();
    TTranslation mapped;
    ASSERT_TRUE(mapped.Load(name));
    // The rename comes between the load and the first question. It must succeed while the table is
    // alive, and the entries must still be readable although the name they were loaded from is
    // gone.
    ASSERT_TRUE(QFile::rename(name, name + QStringLiteral(".old")));
    EXPECT_EQ(mapped.Count(), 4) << int(flag);
    EXPECT_EQ(mapped.Translate({MainForm, 0}, QStringLiteral("Cancel")), QStringLiteral("Schließen"));
    ASSERT_TRUE(QFile::remove(name + QStringLiteral(".old")));
  }
  TMemoryStream stream(LanguageFile(1031, 4, 0, Entries(TranslationSample)));
  TTranslation fromStream;
  EXPECT_TRUE(fromStream.Load(stream));
  EXPECT_EQ(fromStream.Count(), 4);
}

TEST(TTranslation, BrokenFilesAreRefusedOrReadAsFarAsTheyGo) {
  const QByteArray entries = Entries(TranslationSample);
  const QByteArray compressed = Compressed(entries);
  QByteArray corrupt = compressed;
  // XOR with 0x55 flips four bits, so the byte is sure to differ whatever it held.
  corrupt[corrupt.size() / 2] = char(corrupt[corrupt.size() / 2] ^ 0x55);
  // One real entry followed by 70 MiB of zeros, which compress to very little. A small file thus
  // inflates to a huge body, and the single entry at its start must still be found.
  QByteArray huge = Entries({TranslationSample[0]});
  huge.append(70 * 1024 * 1024, '\0');
  struct TCase {
    const char* what;
    QByteArray file;
    int32_t code;
    // -1 means that the exact number is not fixed: how many entries come out of a damaged zlib
    // stream depends on where the damage lies, so only the upper bound of 4 is checked.
    int64_t count;
    bool loads;
  };
  // An entry takes 14 bytes plus two for each UTF-16 unit of its translation, so "OK (de)" gives
  // 14 + 7 * 2 = 28. All four make 126 bytes; without the last 2 the fourth is incomplete and
  // three remain. The case cut at 500 bytes fails to load but answers 1031, because the code lies
  // in the part that is left.
  const TCase cases[] = {
      {"0 bytes", "", -1, 0, false},
      {"7 bytes", "VLF\r\0\0\0", -1, 0, false},
      {"line feed after the magic", "VLF\n" + LanguageFile(1031, 4, 0, entries).mid(4), -1, 0, false},
      {"bad magic", "VLG" + LanguageFile(1031, 4, 0, entries).mid(3), -1, 0, false},
      {"header cut", LanguageFile(1031, 4, 0, entries).left(500), 1031, 0, false},
      {"count -1", LanguageFile(1031, -1, 0, entries), 1031, 0, false},
      {"count 0x7FFFFFFF with one entry", LanguageFile(1031, 0x7FFFFFFF, 0, Entries({TranslationSample[0]})), 1031, 1, true},
      // Entries of 28, 32, 32 and 34 bytes: 71 ends 11 bytes into the third.
      {"entry cut inside its hash", LanguageFile(1031, 4, 0, entries.left(71)), 1031, 2, true},
      {"length past the end", LanguageFile(1031, 4, 0, entries.left(entries.size() - 2)), 1031, 3, true},
      {"a corrupt zlib stream", LanguageFile(1031, 4, 1, corrupt), 1031, -1, true},
      {"zlib cut short", LanguageFile(1031, 4, 1, compressed.left(compressed.size() - 6)), 1031, -1, true},
      {"an oversized zlib stream", LanguageFile(1031, 1, 1, Compressed(huge)), 1031, 1, true},
  };
  for (const TCase& c : cases) {
    // A fresh table for each case, so that no code or count is left over from the one before.
    TTranslation table;
    EXPECT_EQ(table.Load(c.file), c.loads) << c.what;
    EXPECT_EQ(table.Code(), c.code) << c.what;
    if (c.count >= 0)
      EXPECT_EQ(table.Count(), c.count) << c.what;
    else
      EXPECT_LE(table.Count(), 4) << c.what;
  }
}

// The entries are only read on the first question: a compressed table must answer exactly as
// a plain one, whichever question comes first.
TEST(TTranslation, CompressedAndPlainFilesAnswerAlikeFromTheFirstLookup) {
  // The two "OK" entries are kept apart by others, so the later one must replace an entry that is
  // not its neighbour. Five entries are announced and four distinct ones remain.
  const std::vector<TEntry> entries{{0, "OK", "first"},       {MainForm, "Cancel", "Schließen"},
                                    {0, "Cancel", "Abbrechen"}, {0, "OK", "OK (de)"},
                                    {PresetTranslationContext, "Soft Round", "Weich rund"}};
  struct TCase {
    TTranslationSources sources;
    const char* text;
    QString expected;
  };
  const TCase cases[] = {
      {{0}, "OK", QStringLiteral("OK (de)")},  // a later duplicate wins
      {{MainForm, 0}, "Cancel", QStringLiteral("Schließen")},
      {{12345, 0}, "Cancel", QStringLiteral("Abbrechen")},
      {{MainForm}, "OK", QStringLiteral("OK")},
      {{0}, "Missing", QStringLiteral("Missing")},
      {{PresetTranslationContext}, "Soft Round", QStringLiteral("Weich rund")},
  };
  for (const uint8_t flag : {uint8_t(0), uint8_t(1)}) {
    const QByteArray bytes = Entries(entries);
    const QByteArray file = LanguageFile(1031, 5, flag, flag ? Compressed(bytes) : bytes);
    // Each case takes its turn as the question that triggers the reading of the entries. All cases
    // are then asked again on the same table, and the count must not have changed.
    for (const TCase& first : cases) {
      TTranslation table;
      ASSERT_TRUE(table.Load(file));
      EXPECT_EQ(table.Translate(first.sources, QString::fromUtf8(first.text)), first.expected)
          << int(flag) << " first " << first.text;
      for (const TCase& c : cases)
        EXPECT_EQ(table.Translate(c.sources, QString::fromUtf8(c.text)), c.expected) << int(flag) << " " << c.text;
      EXPECT_EQ(table.Count(), 4) << int(flag);
    }
  }
}

TEST(TTranslation, DamagedCompressedEntriesGiveWhatWasReadOrTheText) {
  const QByteArray compressed = Compressed(Entries(TranslationSample));
  // Starts at 0, where no byte of the zlib stream is left at all, and goes up to one byte short of
  // the whole.
  for (qsizetype cut = 0; cut < compressed.size(); ++cut) {
    TTranslation table;
    // The header is sound, so the file loads; the entries prove cut short on the first lookup.
    ASSERT_TRUE(table.Load(LanguageFile(1031, 4, 1, compressed.left(cut))));
    for (const TEntry& entry : TranslationSample) {
      const QString translation = table.Translate({entry.Context}, entry.English);
      EXPECT_TRUE(translation == entry.English || translation == entry.Translation) << cut;
    }
    EXPECT_LE(table.Count(), 4) << cut;
  }
  // A flipped bit may still inflate to altered texts before the checksum fails; the lookups
  // must stay inside what was inflated (the sanitizers watch) and within the count.
  for (qsizetype at = 0; at < compressed.size(); ++at) {
    QByteArray flipped = compressed;
    flipped[at] = char(flipped[at] ^ 0x10);
    TTranslation table;
    ASSERT_TRUE(table.Load(LanguageFile(1031, 4, 1, flipped)));
    // The answers are dropped on purpose: a changed bit may have altered a translation, so no
    // particular text can be expected.
    for (const TEntry& entry : TranslationSample)
      table.Translate({entry.Context, GlobalTranslationContext}, entry.English);
    EXPECT_LE(table.Count(), 4) << at;
  }
}

TEST(TTranslation, ALoadReplacesATableNotYetRead) {
  TTranslation table;
  // Nothing is asked between the two loads, so the first table's entries are still waiting to be
  // read when the second replaces them. "Cancel" must then be unknown.
  ASSERT_TRUE(table.Load(LanguageFile(1031, 4, 1, Compressed(Entries(TranslationSample)))));
  ASSERT_TRUE(table.Load(LanguageFile(1036, 1, 0, Entries({{0, "OK", "D'accord"}}))));
  EXPECT_EQ(table.Code(), 1036);
  EXPECT_EQ(table.Translate({0}, QStringLiteral("OK")), QStringLiteral("D'accord"));
  EXPECT_EQ(table.Translate({0}, QStringLiteral("Cancel")), QStringLiteral("Cancel"));
  // A failed load also empties the table; the French text does not survive it.
  EXPECT_FALSE(table.Load(QByteArray("VLG")));
  EXPECT_EQ(table.Translate({0}, QStringLiteral("OK")), QStringLiteral("OK"));
  EXPECT_EQ(table.Count(), 0);
}

TEST(TTranslation, ThreadsAskingFirstAllGetTheTranslation) {
  TTranslation table;
  ASSERT_TRUE(table.Load(LanguageFile(1031, 4, 1, Compressed(Entries(TranslationSample)))));
  // Sized before the threads start, so each thread writes to its own element and the vector never
  // moves its storage while they run.
  std::vector<QString> answers(4);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < answers.size(); ++i)
    threads.emplace_back([&table, &answers, i] { answers[i] = table.Translate({MainForm, 0}, QStringLiteral("Cancel")); });
  // Joining first makes all writes visible to the checks below and keeps the captured references
  // valid until the threads are done.
  for (std::thread& thread : threads)
    thread.join();
  for (const QString& answer : answers)
    EXPECT_EQ(answer, QStringLiteral("Schließen"));
}
