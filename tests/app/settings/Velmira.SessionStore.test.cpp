/*
 * Exercises a store of named sections, each a set of key and value pairs, through real files in a
 * temporary folder. A store begins unloaded, gains a document through LoadFrom or CreateEmpty, is
 * changed in memory by WriteSection and reaches the disk through SaveTo; Unload lets it begin
 * again. Some tests write hand-made bytes and look at what is parsed, others save and compare the
 * file byte for byte, so line ends, tabs and escapes count as part of the result.
 */
#include "app/settings/Velmira.SessionStore.h"

#include "app/environment/Velmira.BuildInformation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using S = TSessionSection;

// Wraps the body in the byte-order mark, declaration, version comment and root element that a
// saved file is expected to have. The version is asked for at run time, so a new version needs no
// edit here. The body brings its own CRLF line ends.
QByteArray SessionFileOf(const QByteArray& body) {
  return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Velmira " +
         QByteArray::number(GetVersionMajor()) + "." + QByteArray::number(GetVersionMinor()) +
         " Session -->\r\n<Velmira-Session>\r\n" + body + "</Velmira-Session>\r\n";
}

class SessionFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  // This initializer uses dir, so dir has to stay declared above it; members are built in
  // declaration order.
  QString name = dir.filePath(QStringLiteral("Session.xml"));
  TSessionStore store;

  void Write(const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read() {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};
}  // namespace

TEST_F(SessionFile, WritesSectionsInTheOrderTheyWereFirstWritten) {
  ASSERT_TRUE(store.CreateEmpty(name));
  EXPECT_TRUE(store.WriteSection(S::Palettes, {{QStringLiteral("Layers.Visible"), QStringLiteral("1")}}));
  EXPECT_TRUE(store.WriteSection(S::MRU, {{QStringLiteral("1"), QStringLiteral("/a \"b\" & <c>.vmd")}}));
  EXPECT_TRUE(store.WriteSection(S::Colors, {{QStringLiteral("Foreground"), QStringLiteral("000000")}}));
  // The second write to Colors joins the section made by the first, so one Colors element comes
  // out with both pairs.
  EXPECT_TRUE(store.WriteSection(S::Colors, {{QStringLiteral("History.1"), QStringLiteral("FF0000")}}));
  // An empty set for a section not yet present adds no element, which is why Windows is missing
  // from the expected text.
  EXPECT_TRUE(store.WriteSection(S::Windows, {}));
  ASSERT_TRUE(store.SaveTo(name));
  EXPECT_EQ(Read(), SessionFileOf("\t<Palettes\r\n\t\tLayers.Visible=\"1\">\r\n\t</Palettes>\r\n"
                           "\t<MRU\r\n\t\t1=\"/a &quot;b&quot; &amp; &lt;c&gt;.vmd\">\r\n\t</MRU>\r\n"
                           "\t<Colors\r\n\t\tForeground=\"000000\"\r\n\t\tHistory.1=\"FF0000\">\r\n\t</Colors>\r\n"));
  TSessionStore reread;
  ASSERT_TRUE(reread.LoadFrom(name));
  EXPECT_EQ(reread.ReadSection(S::MRU), (TSessionValues{{QStringLiteral("1"), QStringLiteral("/a \"b\" & <c>.vmd")}}));
  EXPECT_EQ(reread.ReadSection(S::Colors)->size(), 2u);
}

TEST_F(SessionFile, StoreStatesAnswerAsDocumented) {
  EXPECT_FALSE(store.Loaded());
  EXPECT_FALSE(store.SaveTo(name));
  EXPECT_FALSE(store.WriteSection(S::MRU, {{QStringLiteral("1"), QStringLiteral("/a")}}));
  // nullopt stands for a store without a document, whereas a loaded store answers with an empty
  // set for a section it lacks.
  EXPECT_EQ(store.ReadSection(S::MRU), std::nullopt);
  EXPECT_FALSE(QFile::exists(name));

  ASSERT_TRUE(store.LoadFrom(name));  // no file: an empty document
  EXPECT_TRUE(store.Loaded());
  EXPECT_EQ(store.ReadSection(S::Tools), TSessionValues());
  EXPECT_TRUE(store.WriteSection(S::Tools, {{QStringLiteral("Brush"), QStringLiteral("1")}}));
  // A loaded store refuses a second document until Unload, and the refusals leave the Brush pair
  // in place.
  EXPECT_FALSE(store.LoadFrom(name));
  EXPECT_FALSE(store.CreateEmpty(name));
  EXPECT_EQ(store.ReadSection(S::Tools)->size(), 1u);

  store.Unload();
  EXPECT_FALSE(store.Loaded());
  EXPECT_TRUE(store.CreateEmpty(name));
  EXPECT_EQ(store.ReadSection(S::Tools), TSessionValues());
}

TEST_F(SessionFile, SectionsAreFoundIgnoringCaseAndPairsToldApartByCase) {
  Write(SessionFileOf("\t<mru\r\n\t\tName=\"upper\"\r\n\t\tname=\"lower\">\r\n\t</mru>\r\n"));
  ASSERT_TRUE(store.LoadFrom(name));
  EXPECT_EQ(store.ReadSection(S::MRU),
            (TSessionValues{{QStringLiteral("Name"), QStringLiteral("upper")}, {QStringLiteral("name"), QStringLiteral("lower")}}));
}

TEST_F(SessionFile, WritingASectionKeepsPairsNotInTheSet) {
  ASSERT_TRUE(store.CreateEmpty(name));
  store.WriteSection(S::Colors, {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}});
  store.WriteSection(S::Colors, {{QStringLiteral("B"), QStringLiteral("3")}});
  EXPECT_EQ(store.ReadSection(S::Colors),
            (TSessionValues{{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("3")}}));
}

// History.1 appears as FF0000 and later as 0000FF; the first value stays, and History.3 after the
// duplicate is still read.
TEST_F(SessionFile, APairNamedTwiceKeepsTheFirstAndTheRestOfTheSection) {
  Write(SessionFileOf("\t<Colors\r\n\t\tHistory.1=\"FF0000\"\r\n\t\tHistory.2=\"00FF00\"\r\n"
               "\t\tHistory.1=\"0000FF\"\r\n\t\tHistory.3=\"000000\">\r\n\t</Colors>\r\n"));
  ASSERT_TRUE(store.LoadFrom(name));
  EXPECT_EQ(store.ReadSection(S::Colors), (TSessionValues{{QStringLiteral("History.1"), QStringLiteral("FF0000")},
                                                          {QStringLiteral("History.2"), QStringLiteral("00FF00")},
                                                          {QStringLiteral("History.3"), QStringLiteral("000000")}}));
}

TEST_F(SessionFile, BrokenFilesLoadWithoutHarm) {
  struct TCase {
    const char* what;
    QByteArray bytes;
    size_t pairs;
  };
  const QByteArray mru = "\t<MRU\r\n\t\t1=\"/a\">\r\n\t</MRU>\r\n";
  QByteArray junk(4096, '\0');
  // 7919 is odd, so each run of 256 indexes yields every byte value once: index 0 gives 0, 1 gives
  // 239, 2 gives 222. The junk is thus the same on each run.
  for (int i = 0; i < junk.size(); ++i)
    junk[i] = char((i * 7919) & 0xFF);
  QByteArray crOnly = SessionFileOf(mru);
  crOnly.replace("\r\n", "\r");
  const TCase cases[] = {
      {"no bytes", "", 0},
      {"a byte-order mark only", "\xEF\xBB\xBF", 0},
      {"a UTF-16 byte-order mark", "\xFF\xFE", 0},
      {"no root line", "\xEF\xBB\xBF<?xml?>\r\n" + mru, 0},
      {"binary junk", junk, 0},
      {"a 10 MB line", SessionFileOf("\t<MRU\r\n\t\t1=\"/a\"" + QByteArray(10 * 1024 * 1024, 'x') + ">\r\n\t</MRU>\r\n"), 1},
      {"CR-only line ends", crOnly, 1},
      {"an unclosed quote", SessionFileOf("\t<MRU\r\n\t\t1=\"/a>\r\n\t</MRU>\r\n"), 1},
  };
  for (const TCase& c : cases) {
    Write(c.bytes);
    TSessionStore loaded;
    // The result of LoadFrom is left unchecked because the cases are about what can be read
    // afterwards. A missing document and an empty section both count as 0 pairs.
    loaded.LoadFrom(name);
    const auto values = loaded.ReadSection(S::MRU);
    EXPECT_EQ(values ? values->size() : 0u, c.pairs) << c.what;
  }
}

// A name of the longest length a folder takes leaves no room for the temporary file's suffix.
TEST_F(SessionFile, FailedSaveLeavesTheOldFileWhole) {
  name = dir.filePath(QString(255, u's'));
  Write(SessionFileOf(""));
  ASSERT_TRUE(store.CreateEmpty(name));
  store.WriteSection(S::MRU, {{QStringLiteral("1"), QStringLiteral("/a")}});
  EXPECT_FALSE(store.SaveTo(name));
  EXPECT_EQ(Read(), SessionFileOf(""));
}
