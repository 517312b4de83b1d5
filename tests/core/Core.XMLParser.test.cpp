/*
 * Writes settings to an XML-like text, reads them back and checks both the exact lines and the
 * values. A store holds entries in order, each with named items, and the text gives every entry
 * and every item a line of its own. Most tests go through a file and a second store, so that
 * nothing left in memory can hide a loss on the way; others parse handmade bytes or look at the
 * built lines directly. The line reader below the parser is also tested alone, for its line ends
 * and its size limit.
 */
#include "core/Core.XMLParser.h"

#include "core/Core.MemoryStream.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/core/Core.TestFiles.h"

namespace {
// The comment line and the root element's name. An entry whose name equals the root's needs an
// escape to be told apart from it.
const TXMLDefinition SettingsDefinition{QStringLiteral("<!-- Velmira Test Settings -->"), QStringLiteral("Settings")};

class TSettingsParser : public TCustomXMLParser {
public:
  TSettingsParser() : TCustomXMLParser(SettingsDefinition) {}
  // With parseFile false the store only remembers the file name and starts empty, so the file need
  // not exist yet.
  TSettingsParser(const QString& fileName, bool parseFile) : TCustomXMLParser(SettingsDefinition, fileName, parseFile) {}
  TSettingsParser(TStream& stream, bool parseFile) : TCustomXMLParser(SettingsDefinition, stream, parseFile) {}
};



// Writes the store to a file and reads it back into a fresh store.
struct TRoundTrip {
  // The order of these members matters: the name is built from the directory, and the store is
  // built from the name. The directory is removed with its contents when the object goes, so files
  // must be read before that.
  QTemporaryDir dir;
  QString name = dir.filePath(QStringLiteral("settings.xml"));
  TSettingsParser written{name, false};

  TSettingsParser Reread() {
    // Values live in memory until this call; without it the second store would find no file or an
    // older one.
    written.UpdateFile();
    return TSettingsParser(name, true);
  }
};

TSettingsParser ParseBytes(const QByteArray& bytes) {
  // The stream ends with this function, so the returned store must have taken everything it needs
  // while it was constructed.
  TMemoryStream stream(bytes);
  return TSettingsParser(stream, true);
}

// Lists the names in stored order and keeps duplicates, so comparing the list also checks order
// and count.
QStringList EntryNames(const TCustomXMLParser& store) {
  QStringList names;
  for (int32_t i = 0; i < store.EntryCount(); ++i)
    names.append(store.EntryAt(i).Name());
  return names;
}
}  // namespace

// Lets the test library print a QString as readable text in failure messages. It has to stand in
// the namespace of QString, not in the anonymous one, to be found by argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

TEST(TCustomXMLParser, WritesTheDocumentedLayoutByteForByte) {
  TRoundTrip trip;
  trip.written.WriteInteger(QStringLiteral("Window"), QStringLiteral("Left"), 10);
  trip.written.WriteBool(QStringLiteral("Window"), QStringLiteral("Maximized"), true);
  trip.written.UpdateFile();
  // The layout starts with a byte order mark, ends each line with CR LF and indents with tabs. The
  // bracket that closes an opening tag sits at the end of the entry's last item, not on a line of
  // its own.
  const QByteArray expected =
      "\xEF\xBB\xBF"
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<!-- Velmira Test Settings -->\r\n"
      "<Settings>\r\n"
      "\t<Window\r\n"
      "\t\tLeft=\"10\"\r\n"
      "\t\tMaximized=\"1\">\r\n"
      "\t</Window>\r\n"
      "</Settings>\r\n";
  EXPECT_EQ(ReadTestFile(trip.name).toStdString(), expected.toStdString());
}

TEST(TCustomXMLParser, EntryWithoutItemsClosesItsOpeningLine) {
  TRoundTrip trip;
  trip.written.WriteString(QStringLiteral("Empty"), QStringLiteral("x"), QString());
  // Writing an item is what creates the entry, so one is written first and then removed to leave
  // the entry empty.
  trip.written.GetEntry(QStringLiteral("Empty"))->Items().clear();
  trip.written.WriteString(QStringLiteral("After"), QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_EQ(trip.written.BuildLines().mid(3, 2), QStringList({QStringLiteral("\t<Empty>"), QStringLiteral("\t</Empty>")}));
  const TSettingsParser read = trip.Reread();
  EXPECT_EQ(EntryNames(read), QStringList({QStringLiteral("Empty"), QStringLiteral("After")}));
  EXPECT_TRUE(read.GetEntry(QStringLiteral("Empty"))->Items().empty());
  EXPECT_EQ(read.ReadString(QStringLiteral("After"), QStringLiteral("a"), QString()), QStringLiteral("b"));
}

TEST(TCustomXMLParser, ValuesSurviveAWriteAndARead) {
  // Covers what could be mistaken for markup or lost on the way: text that already looks like an
  // entity, line breaks, tabs, outer blanks, quotes beside equals signs, characters beyond 16 bits
  // and an empty value.
  const QString values[] = {
      QStringLiteral("a & b"),         QStringLiteral("line\r\nbreak\rcr\nlf"),
      QStringLiteral("say \"hi\""),    QStringLiteral("it's"),
      QStringLiteral("<tag> a>b"),     QStringLiteral("&lt; stays text"),
      QStringLiteral("&amp;&#10;"),    QStringLiteral("\ttab\t\tinside\t\t\t\t"),
      QStringLiteral("  padded  "),    QStringLiteral("= \" = \""),
      QStringLiteral("Grün 🎨 ✓"),     QString(),
  };
  TRoundTrip trip;
  int n = 0;
  for (const QString& value : values)
    trip.written.WriteString(QStringLiteral("Values"), QStringLiteral("v%1").arg(n++), value);
  trip.written.WriteString(QStringLiteral("Odd <name> & \"quote\"\t"), QStringLiteral("it'em\t"), QStringLiteral("x"));
  const TSettingsParser read = trip.Reread();
  // Counts from 0 again so that each value is looked up under the name it was written with.
  n = 0;
  for (const QString& value : values) {
    SCOPED_TRACE(value.toStdString());
    EXPECT_EQ(read.ReadString(QStringLiteral("Values"), QStringLiteral("v%1").arg(n++), QStringLiteral("missing")), value);
  }
  EXPECT_EQ(read.ReadString(QStringLiteral("Odd <name> & \"quote\"\t"), QStringLiteral("it'em\t"), QString()),
            QStringLiteral("x"));
}

TEST(TCustomXMLParser, TabsAreWrittenAsEntities) {
  TSettingsParser store;
  store.WriteString(QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("a\tb"));
  // A raw tab would be dropped when the line is read, so it has to leave as a reference.
  EXPECT_EQ(store.BuildLines().at(4), QStringLiteral("\t\tI=\"a&#9;b\">"));
}

TEST(TCustomXMLParser, EntitiesAreReadIgnoringCase) {
  const TSettingsParser read = ParseBytes("<?xml?>\n<Settings>\n\t<E\n\t\tI=\"&LT;&Quot;&#9;&AMP;\">\n\t</E>\n</Settings>\n");
  EXPECT_EQ(read.ReadString(QStringLiteral("E"), QStringLiteral("I"), QString()), QStringLiteral("<\"\t&"));
}

TEST(TCustomXMLParser, NamesCompareIgnoringCaseWithoutTheUsersLocale) {
  const QLocale previous;
  // Turkish rules lower-case "I" to a dotless letter, so "TITLE" would not match "Title" if the
  // comparison followed the default locale.
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  TSettingsParser store;
  store.WriteString(QStringLiteral("Window"), QStringLiteral("Title"), QStringLiteral("one"));
  store.WriteString(QStringLiteral("WINDOW"), QStringLiteral("TITLE"), QStringLiteral("two"));
  store.WriteString(QStringLiteral("window"), QStringLiteral("info"), QStringLiteral("three"));
  // Put back before the first ASSERT, which leaves the test on failure and would pass the Turkish
  // locale on to later tests.
  QLocale::setDefault(previous);
  ASSERT_EQ(store.EntryCount(), 1);
  const TXMLEntry& entry = store.EntryAt(0);
  EXPECT_EQ(entry.Name(), QStringLiteral("Window")) << "the first spelling is kept";
  ASSERT_EQ(entry.Items().size(), 2u);
  EXPECT_EQ(entry.Items()[0].Name(), QStringLiteral("Title"));
  EXPECT_EQ(entry.Items()[0].Value(), QStringLiteral("two"));
  EXPECT_EQ(store.ReadString(QStringLiteral("WiNdOw"), QStringLiteral("INFO"), QString()), QStringLiteral("three"));
  // Strict mode compares spelling exactly, and it takes effect on entries already stored.
  store.SetStrictMode(true);
  EXPECT_FALSE(store.EntryExists(QStringLiteral("WINDOW")));
  EXPECT_TRUE(store.EntryExists(QStringLiteral("Window")));
}

TEST(TCustomXMLParser, ReadBoolAndReadInteger) {
  TSettingsParser store;
  struct TCase {
    const char* text;
    bool asBool;
    int32_t asInteger;  // with default -7
  };
  // ReadBool is false for "0" alone; all other texts here, even the empty one, are true. Integers
  // may have leading blanks, a sign or a hex prefix of $, 0x or X, but nothing after the digits.
  // The value is read with 64 bits and cut to the low 32, so 4294967297, which is 2^32 + 1, gives
  // 1. Text that is no number or does not fit 64 bits gives the default.
  const TCase cases[] = {
      {"0", false, 0},          {"1", true, 1},
      {"yes", true, -7},        {"", true, -7},
      {"12abc", true, -7},      {" 42", true, 42},
      {"-5", true, -5},         {"+8", true, 8},
      {"$1F", true, 31},        {"0x10", true, 16},
      {"X7f", true, 127},       {"4294967297", true, 1},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"99999999999999999999", true, -7},
      {"$FFFFFFFFFFFFFFFF", true, -1},
      {"$", true, -7},          {"42 ", true, -7},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    store.WriteString(QStringLiteral("N"), QStringLiteral("v"), QString::fromUtf8(c.text));
    EXPECT_EQ(store.ReadBool(QStringLiteral("N"), QStringLiteral("v"), false), c.asBool);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("N"), QStringLiteral("v"), -7), c.asInteger);
  }
  // The default for a bool counts only when the entry or item is missing, not when its text is
  // odd.
  EXPECT_TRUE(store.ReadBool(QStringLiteral("N"), QStringLiteral("missing"), true));
  EXPECT_FALSE(store.ReadBool(QStringLiteral("Missing"), QStringLiteral("v"), false));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("N"), QStringLiteral("missing"), -3), -3);
}

TEST(TCustomXMLParser, ReadsLinesIndentedWithBlanksAndOtherLineEnds) {
  const TSettingsParser read =
      ParseBytes("<?xml version=\"1.0\"?>\r<!-- c -->\r<Settings>\r    <A\r        x=\"1\">\r    </A>\n  <B>\n  </B>\r\n</Settings>");
  EXPECT_EQ(EntryNames(read), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_EQ(read.ReadString(QStringLiteral("A"), QStringLiteral("x"), QString()), QStringLiteral("1"));
}

// Marks and tabs inside a line come out of it wherever they are, and a line cleaned that way
// leaves the lines after it as they were.
TEST(TCustomXMLParser, MarksInsideALineAreCutOutAndLeaveTheNextLinesAlone) {
  // The comment in "A<!-- note -->B" goes and leaves "AB", the tab in "C", tab, "D" goes and
  // leaves "CD", and in the value a<b>c both brackets go and leave "abc". Entry E has nothing to
  // cut and must arrive unchanged after them.
  const TSettingsParser read = ParseBytes(
      "<?xml?>\n<Settings>\n\t<A<!-- note -->B\n\t\tx=\"1\"\n\t\ty=\"a<b>c\">\n\t</A>\n"
      "\t<C\tD\n\t\tz=\"2\">\n\t</C>\n\t<E\n\t\tw=\"plain\">\n\t</E>\n</Settings>\n");
  EXPECT_EQ(EntryNames(read), QStringList({QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("E")}));
  EXPECT_EQ(read.ReadString(QStringLiteral("AB"), QStringLiteral("x"), QString()), QStringLiteral("1"));
  EXPECT_EQ(read.ReadString(QStringLiteral("AB"), QStringLiteral("y"), QString()), QStringLiteral("abc"));
  EXPECT_EQ(read.ReadString(QStringLiteral("CD"), QStringLiteral("z"), QString()), QStringLiteral("2"));
  EXPECT_EQ(read.ReadString(QStringLiteral("E"), QStringLiteral("w"), QString()), QStringLiteral("plain"));
}

TEST(TCustomXMLParser, MalformedInputNeverRaises) {
  struct TCase {
    const char* name;
    QByteArray bytes;
    QStringList entries;
  };
  const QByteArray body = "<?xml?>\n<Settings>\n\t<A\n\t\tx=\"1\">\n\t</A>\n</Settings>\n";
  QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
  // The same body in both byte orders: low byte first after FF FE, high byte first after FE FF.
  for (const QChar c : QString::fromUtf8(body)) {
    utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  }
  const QStringList justA{QStringLiteral("A")};
  const TCase cases[] = {
      {"empty", QByteArray(), {}},
      {"declaration and comment only", "<?xml?>\r\n<!-- Velmira -->\r\n", {}},
      {"no root element", "<?xml?>\n\t<A\n\t\tx=\"1\">\n\t</A>\n", {}},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + body, justA},
      {"UTF-16LE with BOM", utf16le, justA},
      {"UTF-16BE with BOM", utf16be, justA},
      {"UTF-16LE cut mid unit", utf16le.left(utf16le.size() - 1), {QStringLiteral("A"), QStringLiteral("Settings\uFFFD")}},
      {"bad UTF-8 bytes", "<?xml?>\n<Settings>\n\t<A\xFF\xC0\n\t\tx=\"\xE2\x82\">\n\t</A>\n</Settings>\n",
       {QStringLiteral("A\uFFFD\uFFFD")}},
      {"items before any entry", "<?xml?>\n<Settings>\n\t\tx=\"1\"\n\t<A>\n\t</A>\n</Settings>\n", justA},
      {"unterminated quote", "<?xml?>\n<Settings>\n\t<A\n\t\tx=\"1\n\t</A>\n</Settings>\n", justA},
      {"entry named like the root", "<?xml?>\n<Settings>\n\t<settings\n\t\tx=\"1\">\n\t</settings>\n</Settings>\n", {}},
      {"binary noise", QByteArray("\x00\x01\x02<<>>\"=\"\x00\n\x00", 13), {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSettingsParser read;
    EXPECT_NO_THROW(read = ParseBytes(c.bytes));
    EXPECT_EQ(EntryNames(read), c.entries);
  }
}

// Every entry name comes back from a save and a reload, with its items, and leaves the
// entries after it alone; names the line reader takes as they are keep their bytes.
TEST(TCustomXMLParser, EveryEntryNameRoundTripsWithoutDisturbingOthers) {
  struct TCase {
    QString name;
    const char* line;  // the entry's opening line
  };
  // Only what the line reader would drop or misread is escaped. A blank, control character, "?" or
  // "/" is escaped at either end of a name but kept inside, so "a/b?c!" stays as it is while "a?"
  // ends in &#63;. A leading "!" is escaped too. The empty name becomes &#;, a reference that
  // stands for nothing. "SETTINGS" would match the root, so its first letter is written as &#83;.
  // "&#32;" meant as text has its ampersand escaped.
  const TCase cases[] = {
      {QStringLiteral("Window"), "\t<Window"},
      {QStringLiteral("two words"), "\t<two words"},
      {QStringLiteral("A4"), "\t<A4"},
      {QStringLiteral("a/b?c!"), "\t<a/b?c!"},
      {QStringLiteral(" "), "\t<&#32;"},
      {QStringLiteral("?"), "\t<&#63;"},
      {QStringLiteral("/"), "\t<&#47;"},
      {QStringLiteral("\x01\x02"), "\t<&#1;&#2;"},
      {QStringLiteral("\x01\x1f\x02"), "\t<&#1;\x1f&#2;"},
      {QStringLiteral("A4 "), "\t<A4&#32;"},
      {QStringLiteral("/A4"), "\t<&#47;A4"},
      {QStringLiteral(" A4"), "\t<&#32;A4"},
      {QString(), "\t<&#;"},
      {QStringLiteral("SETTINGS"), "\t<&#83;ETTINGS"},
      {QStringLiteral("?xml"), "\t<&#63;xml"},
      {QStringLiteral("!--x--"), "\t<&#33;--x--"},
      {QStringLiteral("a?"), "\t<a&#63;"},
      {QStringLiteral("\t"), "\t<&#9;"},
      {QStringLiteral("&#32;"), "\t<&amp;#32;"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.line);
    TRoundTrip trip;
    trip.written.WriteString(QStringLiteral("Before"), QStringLiteral("b"), QStringLiteral("1"));
    trip.written.WriteString(c.name, QStringLiteral("x"), QStringLiteral("2"));
    trip.written.WriteString(c.name, QStringLiteral("y"), QStringLiteral("3"));
    trip.written.WriteString(QStringLiteral("After"), QStringLiteral("a"), QStringLiteral("4"));
    EXPECT_EQ(trip.written.BuildLines().at(6), QString::fromUtf8(c.line));
    trip.written.SetStrictMode(true);
    TSettingsParser read = trip.Reread();
    // In strict mode the lookups below succeed only if the name came back with its exact spelling.
    read.SetStrictMode(true);
    EXPECT_EQ(EntryNames(read), QStringList({QStringLiteral("Before"), c.name, QStringLiteral("After")}));
    EXPECT_EQ(read.ReadString(QStringLiteral("Before"), QStringLiteral("b"), QString()), QStringLiteral("1"));
    EXPECT_EQ(read.ReadString(c.name, QStringLiteral("x"), QString()), QStringLiteral("2"));
    EXPECT_EQ(read.ReadString(c.name, QStringLiteral("y"), QString()), QStringLiteral("3"));
    EXPECT_EQ(read.ReadString(QStringLiteral("After"), QStringLiteral("a"), QString()), QStringLiteral("4"));
  }
}

TEST(TCustomXMLParser, ItemNamesWithLeadingBlanksRoundTrip) {
  TRoundTrip trip;
  // Includes an empty name and names that consist only of a blank or a control character, each of
  // which must stay a separate item.
  const QString names[] = {QStringLiteral(" x"), QStringLiteral("\x01"), QStringLiteral(" "), QString(),
                           QStringLiteral("x "), QStringLiteral("/?")};
  for (const QString& name : names)
    trip.written.WriteString(QStringLiteral("E"), name, name + QStringLiteral("!"));
  EXPECT_EQ(trip.written.BuildLines().at(4), QStringLiteral("\t\t&#32;x=\" x!\""));
  EXPECT_EQ(trip.written.BuildLines().at(8), QStringLiteral("\t\tx =\"x !\""));
  const TSettingsParser read = trip.Reread();
  ASSERT_EQ(read.EntryCount(), 1);
  // An ASSERT, since the loop below indexes the items by the number of names.
  ASSERT_EQ(read.EntryAt(0).Items().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(read.EntryAt(0).Items()[i].Name(), names[i]);
    EXPECT_EQ(read.EntryAt(0).Items()[i].Value(), names[i] + QStringLiteral("!"));
  }
}

TEST(TCustomXMLParser, NumericReferencesAreReadAndMalformedOnesStayText) {
  struct TCase {
    const char* stored;
    QString read;
  };
  // Only decimal references are decoded, so the hex form &#x41; stays text. 1114112 is 0x110000,
  // one past the last Unicode character, and 12345678901 is larger still; both stay as written, as
  // does a reference without its semicolon. Decoding runs once: &amp;lt; becomes &lt; and not a
  // bracket.
  const TCase cases[] = {
      {"&#65;&#32;&#0;", QStringLiteral("A ") + QChar(0)},
      {"a&#;b", QStringLiteral("ab")},
      {"&#127912;", QString::fromUtf8("🎨")},
      {"&#x41;", QStringLiteral("&#x41;")},
      {"&#1114112;", QStringLiteral("&#1114112;")},
      // The reference of a surrogate stands for that one code unit, as a lone one is written.
      {"&#55296;", QString(QChar(char16_t(0xD800)))},
      {"&#65", QStringLiteral("&#65")},
      {"&#12345678901;", QStringLiteral("&#12345678901;")},
      {"& &amp;lt; &", QStringLiteral("& &lt; &")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.stored);
    // The QByteArray comes first because two plain string pointers cannot be added.
    const TSettingsParser read = ParseBytes(QByteArray("<?xml?>\n<Settings>\n\t<E\n\t\tI=\"") + c.stored +
                                            "\">\n\t</E>\n</Settings>\n");
    EXPECT_EQ(read.ReadString(QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("missing")), c.read);
  }
}

// UTF-8 has no form for a surrogate without its partner: names and values holding one survive
// a save and a reload, and a whole pair is written as its character.
TEST(TCustomXMLParser, LoneSurrogatesSurviveASaveAndAReload) {
  // Together these two units are U+1F3A8. Alone they are written by their own numbers, 55356 and
  // 57256.
  const QChar high(char16_t(0xD83C)), low(char16_t(0xDFA8));
  struct TCase {
    QString text;
    const char* line;  // the entry's opening line
  };
  // Order decides what is a pair: low before high gives two references, while in high, low, high
  // the first two join into one character and only the last becomes a reference.
  const TCase cases[] = {
      {QStringLiteral("Brush") + high, "\t<Brush&#55356;"},
      {QString(low) + QStringLiteral("x"), "\t<&#57256;x"},
      {QString(low) + high, "\t<&#57256;&#55356;"},
      {QStringLiteral("a") + high + low + high, "\t<a\xf0\x9f\x8e\xa8&#55356;"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.line);
    TRoundTrip trip;
    // The same text serves as entry name, item name and value, so all three ways of writing are
    // tried.
    trip.written.WriteString(c.text, c.text, c.text);
    EXPECT_EQ(trip.written.BuildLines().at(3), QString::fromUtf8(c.line));
    const TSettingsParser read = trip.Reread();
    EXPECT_EQ(EntryNames(read), QStringList{c.text});
    EXPECT_EQ(read.ReadString(c.text, c.text, QString()), c.text);
  }
}

TEST(TCustomXMLParser, AppendAddsWithoutMergingAndAMissingFileAddsNothing) {
  TRoundTrip trip;
  trip.written.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("file"));
  TSettingsParser read = trip.Reread();
  // The file is the one the store was read from, so its entry appears a second time instead of
  // being merged with the first.
  read.Append(trip.name);
  read.Append(trip.dir.filePath(QStringLiteral("missing.xml")));
  EXPECT_EQ(EntryNames(read), QStringList({QStringLiteral("A"), QStringLiteral("A")}));
  // Writing, reading and deleting act on the first entry of that name. The second keeps "file" and
  // comes into view once the first has been deleted.
  read.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("changed"));
  EXPECT_EQ(read.EntryAt(0).Items()[0].Value(), QStringLiteral("changed"));
  EXPECT_EQ(read.EntryAt(1).Items()[0].Value(), QStringLiteral("file"));
  read.DeleteEntry(QStringLiteral("a"));
  read.DeleteEntry(QStringLiteral("nothing"));
  EXPECT_EQ(read.ReadString(QStringLiteral("A"), QStringLiteral("x"), QString()), QStringLiteral("file"));
  read.Clear();
  EXPECT_EQ(read.EntryCount(), 0);
}

TEST(TCustomXMLParser, AStoreOverAStreamWritesNothing) {
  TMemoryStream stream;
  // A store made from a stream has no file name, so there is nowhere to save to and UpdateFile
  // returns without raising.
  TSettingsParser store(stream, true);
  store.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
  EXPECT_TRUE(store.FileName().isEmpty());
  EXPECT_NO_THROW(store.UpdateFile());
}

TEST(TCustomXMLParser, SavingReplacesTheFileWholeAndFailuresRaise) {
  TRoundTrip trip;
  // The old content is longer than the new text and is not XML, so the start of the file shows
  // whether it was replaced.
  ASSERT_TRUE(WriteTestFile(trip.name, QByteArray(5000, 'x')));
  trip.written.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
  trip.written.UpdateFile();
  EXPECT_TRUE(ReadTestFile(trip.name).startsWith("\xEF\xBB\xBF<?xml"));
  EXPECT_EQ(QDir(trip.dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("settings.xml")))
      << "no temporary file is left behind";

  // The folder does not exist, so saving must raise. The entry stays in memory afterwards and can
  // be saved again elsewhere.
  TSettingsParser unwritable(trip.dir.filePath(QStringLiteral("no/such/folder/settings.xml")), false);
  unwritable.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
  EXPECT_THROW(unwritable.UpdateFile(), EVelmiraError);
  EXPECT_EQ(unwritable.EntryCount(), 1);
}

TEST(TVMTextFileReader, SplitsAtEveryLineEndAndAnswersEmptyPastTheEnd) {
  // The literal is split after the byte order mark because "a" is a hex digit and would otherwise
  // be taken into the last escape.
  TMemoryStream stream(QByteArray("\xEF\xBB\xBF" "a\r\nb\rc\n\nd"));
  TVMTextFileReader reader(stream);
  // CR LF counts as one line end, and the empty line between the two line feeds counts as a line:
  // a, b, c, empty, d.
  EXPECT_EQ(reader.LnCount(), 5);
  QStringList lines;
  while (!reader.Eof())
    lines.append(reader.ReadLn());
  EXPECT_EQ(lines, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
  // Reading past the end gives an empty text, the same as an empty line, so callers have to ask
  // Eof to tell the two apart.
  EXPECT_EQ(reader.ReadLn(), QString());
}

TEST(TVMTextFileReader, ManyEmptyLinesAreCountedAndRead) {
  TMemoryStream stream(QByteArray(100000, '\n') + "last");
  TVMTextFileReader reader(stream);
  // Each of the 100000 line feeds ends an empty line, and "last" is one more line without an end.
  EXPECT_EQ(reader.LnCount(), 100001);
  for (int i = 0; i < 100000; ++i)
    ASSERT_EQ(reader.ReadLn(), QString()) << i;
  EXPECT_EQ(reader.ReadLn(), QStringLiteral("last"));
  EXPECT_TRUE(reader.Eof());
}

namespace {
// Claims more bytes than any settings text may have, without holding them.
class THugeStream : public TStream {
public:
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t offset, TSeekOrigin) override { return offset; }
  // One byte over the limit, the smallest size that must be refused. No memory is needed, because
  // the size alone is enough for the refusal.
  int64_t Size() override { return TVMTextFileReader::MaxTextSize + 1; }
  void SetSize(int64_t) override {}
};
}  // namespace

TEST(TVMTextFileReader, ATextOverTheLimitIsRefusedBeforeReading) {
  THugeStream stream;
  try {
    TVMTextFileReader reader(stream);
    // Reached only if the constructor returned, that is, if the size was accepted.
    FAIL() << "no error raised";
  } catch (const EStreamError& e) {
    // The message gives the size found and the limit: 67108864 is 64 * 1024 * 1024.
    EXPECT_EQ(e.Message(), QStringLiteral("A settings text of 67108865 bytes is longer than the limit of 67108864 bytes"));
  }
  TSettingsParser store;
  store.WriteString(QStringLiteral("Kept"), QStringLiteral("x"), QStringLiteral("1"));
  // The parser reads through the same line reader and lets its error pass out of the constructor.
  EXPECT_THROW(TSettingsParser(stream, true), EStreamError);
  EXPECT_EQ(store.EntryCount(), 1);
}
