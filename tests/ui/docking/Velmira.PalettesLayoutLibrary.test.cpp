// The palette layout library: layout files byte for byte, files that do not read are skipped,
// read-only judged on whole path components, adding, finding and deleting user layouts, the
// active data, and the standard layout the installation ships.

#include "tests/Velmira.TestPaths.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.h"

#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLReader.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLWriter.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "tests/app/services/LogLines.h"
#include "tests/ui/docking/PaletteLayoutKit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The id in the shipped Default.xml; the last test compares the two, so they can only change
// together.
const QUuid StandardId{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B}")};
const QUuid SomeId{QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}")};

// A file that does not open gives an empty array, the same as an empty file.
QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that; a failed open leaves only this helper, and the
// calling test goes on. The file is closed on return, so the bytes are on hand for the next
// reader.
void WriteAll(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Begins with the three bytes of the UTF-8 signature, which one case below cuts off with mid(3).
// The version in the comment line must match the "0.1" that the tests pass to the writer.
const QByteArray Header = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<!-- Velmira 0.1 Palettes Layout -->\r\n"
                          "<Velmira-Palettes-Layout>\r\n";

// Puts the UID in as given, without a check, so that damaged ones can be tried. The layout is a
// whole entry with its own tabs and line ends, or empty for a file without one.
QByteArray LayoutFile(const QByteArray& uid, const QByteArray& layout) {
  return Header + "\t<Properties\r\n\t\tUID=\"" + uid + "\"\r\n\t\tName=\"Mine\">\r\n\t</Properties>\r\n" + layout +
         "</Velmira-Palettes-Layout>\r\n";
}

const QByteArray GoodLayout = "\t<Layout\r\n\t\tRootPanel=\"Layout0\">\r\n\t</Layout>\r\n";

TEST(PalettesLayoutXMLWriter, WritesTheFileByteForByte) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("Mine.xml");
  // Characters that would break the markup are used on purpose: angle brackets in the name and a
  // quote inside a value. They come out as entities.
  const TSessionValues data{{"A", "1"}, {"B", "x\"y"}};
  ASSERT_TRUE(TPalettesLayoutXMLWriter("My <Layout>", SomeId, data).WriteFile(fileName, "0.1"));
  EXPECT_EQ(ReadAll(fileName), Header +
                                   "\t<Properties\r\n"
                                   "\t\tUID=\"{01234567-89AB-CDEF-0123-456789ABCDEF}\"\r\n"
                                   "\t\tName=\"My &lt;Layout&gt;\">\r\n"
                                   "\t</Properties>\r\n"
                                   "\t<Layout\r\n"
                                   "\t\tA=\"1\"\r\n"
                                   "\t\tB=\"x&quot;y\">\r\n"
                                   "\t</Layout>\r\n"
                                   "</Velmira-Palettes-Layout>\r\n");
  const TSessionValues none;
  // Without data the writer refuses and must not even create the file, so no empty layout is left
  // for the library to find.
  EXPECT_FALSE(TPalettesLayoutXMLWriter("Empty", none).WriteFile(dir.filePath("Empty.xml"), "0.1"));
  EXPECT_FALSE(QFile::exists(dir.filePath("Empty.xml")));
}

TEST(PalettesLayoutXMLReader, FilesReadOnlyWithAValidUID) {
  const QByteArray uid = "{01234567-89AB-CDEF-0123-456789ABCDEF}";
  // The two results are separate: a file reads when its UID is valid, and only then may it have
  // data. A layout entry that is absent, cut off or names a key twice gives a file that reads but
  // has no data.
  struct TCase { const char* name; QByteArray bytes; bool reads; bool hasData; };
  const QByteArray good = LayoutFile(uid, GoodLayout);
  QByteArray lfOnly = good;
  lfOnly.replace("\r\n", "\n");
  // Signature and carriage returns are optional, and bytes that are not valid UTF-8 do not spoil a
  // file. The UID is strict: it needs both braces and must not be null. A quote left open ends
  // with its line, so the name on the next line is not swallowed.
  const TCase cases[] = {
      {"as written", good, true, true},
      {"no signature", good.mid(3), true, true},
      {"line feeds only", lfOnly, true, true},
      {"no layout entry", LayoutFile(uid, ""), true, false},
      {"layout names a key twice",
       LayoutFile(uid, "\t<Layout\r\n\t\tA=\"1\"\r\n\t\tA=\"2\">\r\n\t</Layout>\r\n"), true, false},
      {"no root tag", QByteArray(good).replace("<Velmira-Palettes-Layout>", ""), false, false},
      {"empty UID", LayoutFile("", GoodLayout), false, false},
      {"null UID", LayoutFile("{00000000-0000-0000-0000-000000000000}", GoodLayout), false, false},
      {"UID without braces", LayoutFile("01234567-89AB-CDEF-0123-456789ABCDEF", GoodLayout), false, false},
      {"UID without closing brace", LayoutFile("{01234567-89AB-CDEF-0123-456789ABCDEF", GoodLayout), false, false},
      {"open quote runs to the line's end",
       Header + "\t<Properties\r\n\t\tUID=\"" + uid + "\r\n\t\tName=\"Mine\">\r\n\t</Properties>\r\n" + GoodLayout, true,
       true},
      {"truncated entry", Header + "\t<Properties\r\n\t\tUID=\"" + uid + "\"", true, false},
      {"item outside an entry", Header + "\t\tUID=\"" + uid + "\"\r\n", false, false},
      {"invalid UTF-8", LayoutFile(uid, "\t<Layout\r\n\t\tA=\"\xC3\x28\xFF\">\r\n\t</Layout>\r\n"), true, true},
      {"empty", "", false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream(c.bytes);
    TPalettesLayoutXMLReader reader(stream);
    EXPECT_EQ(reader.ReadFile(), c.reads);
    // The second call fails for the good files too. The data is asked for after it, which shows
    // that the refused call does not throw away what the first one read.
    EXPECT_FALSE(reader.ReadFile()) << "a file is read once";
    EXPECT_EQ(reader.GetData().has_value(), c.hasData);
  }
}

TEST(PalettesLayoutXMLReader, AFileOver16MiBIsNotRead) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath("Big.xml");
  // The file starts as a layout that would read, so its size is the only reason for the refusal.
  WriteAll(fileName, LayoutFile("{01234567-89AB-CDEF-0123-456789ABCDEF}", GoodLayout));
  // One byte over the limit tests the edge, and 100 << 20 = 104857600 bytes a file far beyond it.
  for (const int64_t size : {TPalettesLayoutXMLReader::MaxFileSize + 1, int64_t(100) << 20}) {
    ASSERT_TRUE(QFile::resize(fileName, size));
    TFileStream stream(fileName, TFileMode::Read);
    TPalettesLayoutXMLReader reader(stream);
    EXPECT_FALSE(reader.ReadFile());
    EXPECT_FALSE(reader.GetData());
  }
}

// Lays out a small installation in a temporary folder: the program's folder with the standard
// layouts inside it, and beside it the user's folder. The library takes files under the program's
// folder as read-only, so the two must not lie in one another.
class PalettesLayoutLibrary : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Standard()));
    ASSERT_TRUE(QDir().mkpath(User()));
  }
  QString Program() const { return FDir.filePath("Program"); }
  QString Standard() const { return FDir.filePath("Program/Standard/Palettes Layouts"); }
  QString User() const { return FDir.filePath("User/Palettes Layouts"); }
  // Stores the name as the value of RootPanel as well, so a test can tell from the data alone
  // which file it came from.
  void WriteLayout(const QString& fileName, const QString& name, const QUuid& id) {
    const TSessionValues data{{"RootPanel", name}};
    ASSERT_TRUE(TPalettesLayoutXMLWriter(name, id, data).WriteFile(fileName, "0.1"));
  }

  // Must stay the first member: the initializer of FLibrary calls Program() and User(), which
  // already need the folder's path.
  QTemporaryDir FDir;
  std::shared_ptr<TStandardResources> FResources = std::make_shared<TStandardResources>();
  TPalettesLayoutLibrary FLibrary{FResources, Program(), User(), "0.1"};
};

TEST_F(PalettesLayoutLibrary, LoadsTheStandardLayoutsFirstAndSkipsFilesThatDoNotRead) {
  WriteLayout(Standard() + "/Default.xml", "Default", StandardId);
  // This file is damaged twice: its UID is "x", and the text stops in the middle of the entry.
  WriteAll(Standard() + "/Broken.xml", "<Velmira-Palettes-Layout>\r\n\t<Properties\r\n\t\tUID=\"x\">\r\n");
  WriteLayout(Standard() + "/Huge.xml", "Huge", SomeId);
  ASSERT_TRUE(QFile::resize(Standard() + "/Huge.xml", TPalettesLayoutXMLReader::MaxFileSize + 1));
  WriteLayout(User() + "/Mine.xml", "Mine", QUuid::createUuid());
  const TLogLines log;
  // A folder with skipped files still counts as loaded, as long as it also has a good one: here
  // one of three reads.
  EXPECT_TRUE(FLibrary.LoadPresets(Standard()));
  EXPECT_TRUE(FLibrary.LoadPresets(User()));
  // Four files were written and two are kept. They stand in the order of the LoadPresets calls, so
  // the standard folder has to be loaded first for its layouts to lead.
  ASSERT_EQ(FLibrary.Items().size(), 2u);
  EXPECT_EQ(FLibrary.Items()[0]->GetName(), "Default");
  EXPECT_TRUE(FLibrary.Items()[0]->IsReadOnly());
  EXPECT_EQ(FLibrary.Items()[1]->GetName(), "Mine");
  EXPECT_FALSE(FLibrary.Items()[1]->IsReadOnly());
  const QString skipped = "{TPalettesLayoutLibrary} Palettes layout %1 is skipped: it does not read or has no UID";
  EXPECT_TRUE(log.Contains(skipped.arg(Standard() + "/Broken.xml")));
  EXPECT_TRUE(log.Contains(skipped.arg(Standard() + "/Huge.xml")));
  TSessionValues data;
  EXPECT_TRUE(FLibrary.GetItemData(StandardId, data));
  EXPECT_EQ(data, (TSessionValues{{"RootPanel", "Default"}}));
  // SomeId is the id inside Huge.xml, so a skipped file leaves no entry behind that could be found
  // by its id.
  EXPECT_FALSE(FLibrary.GetItemData(SomeId, data));
  // This folder holds only the subfolder with Mine.xml, so the answer also shows that subfolders
  // are not searched.
  EXPECT_FALSE(FLibrary.LoadPresets(FDir.filePath("User"))) << "a folder without layout files";
}

TEST_F(PalettesLayoutLibrary, ReadOnlyComparesWholeCanonicalPathComponents) {
  // "Program2" begins with the same letters as "Program". A plain comparison of the path's
  // beginning would take its files for read-only.
  ASSERT_TRUE(QDir().mkpath(FDir.filePath("Program2")));
  ASSERT_TRUE(QFile::link(Program(), FDir.filePath("Link")));
  EXPECT_TRUE(FLibrary.IsReadOnlyFile(Standard() + "/Default.xml"));
  // The link leads into the program's folder, so it has to be resolved before comparing.
  EXPECT_TRUE(FLibrary.IsReadOnlyFile(FDir.filePath("Link/Standard/Palettes Layouts/Default.xml")));
  // Neither the file nor its folder exists, so there is no canonical path to ask for; the path
  // must still be judged as lying inside the program's folder.
  EXPECT_TRUE(FLibrary.IsReadOnlyFile(FDir.filePath("Program/Standard/Missing/Packed.xml")))
      << "a file of the resource container, not on the disk";
  EXPECT_FALSE(FLibrary.IsReadOnlyFile(FDir.filePath("Program2/Default.xml")));
  // Starts with the program's folder in its text but leaves it again through "..", so it belongs
  // to the user.
  EXPECT_FALSE(FLibrary.IsReadOnlyFile(FDir.filePath("Program/../User/Mine.xml")));
  EXPECT_FALSE(FLibrary.IsReadOnlyFile(User() + "/Mine.xml"));
}

TEST_F(PalettesLayoutLibrary, AddsFindsAndDeletesUserLayouts) {
  WriteLayout(Standard() + "/Default.xml", "Default", StandardId);
  ASSERT_TRUE(FLibrary.LoadPresets(Standard()));
  // SetUp made this folder; removing it here leaves its making to AddItem.
  ASSERT_TRUE(QDir(User()).removeRecursively());
  const TSessionValues data = StandardLayoutValues();
  EXPECT_TRUE(FLibrary.AddItem("My/Layout", data));
  // The same name is allowed twice. A slash cannot stand in a file name and becomes an underscore,
  // and the second file gets the suffix _1 so that it does not overwrite the first.
  EXPECT_TRUE(FLibrary.AddItem("My/Layout", data));
  EXPECT_TRUE(QFile::exists(User() + "/My_Layout.xml")) << "the folder is made when missing";
  EXPECT_TRUE(QFile::exists(User() + "/My_Layout_1.xml"));
  EXPECT_FALSE(FLibrary.AddItem("", data));
  EXPECT_FALSE(FLibrary.AddItem("Nothing", {}));
  // The standard layout and the two added ones; an empty name and empty data were refused and left
  // no item.
  ASSERT_EQ(FLibrary.Items().size(), 3u);
  EXPECT_EQ(FLibrary.Items()[1]->GetData(), data);
  // The search ignores case and returns the first match: items 1 and 2 have the same name, and 1
  // is the answer. It uses the slash, since only the file name was changed, not the layout's name.
  EXPECT_EQ(FLibrary.IndexOf("my/layout"), 1);
  EXPECT_EQ(FLibrary.IndexOf("other"), -1);

  // A standard layout is refused, and its file stays on the disk.
  EXPECT_FALSE(FLibrary.DeleteItem(StandardId));
  EXPECT_TRUE(QFile::exists(Standard() + "/Default.xml"));
  EXPECT_FALSE(FLibrary.DeleteItem(SomeId));
  // The id is copied because the item it comes from goes away with the next call.
  const QUuid first = FLibrary.Items()[1]->Id();
  EXPECT_TRUE(FLibrary.DeleteItem(first));
  EXPECT_FALSE(QFile::exists(User() + "/My_Layout.xml"));
  EXPECT_EQ(FLibrary.GetItem(first), nullptr);
  ASSERT_TRUE(QFile::remove(User() + "/My_Layout_1.xml"));
  // After the first delete the second user layout has moved up to index 1. Its file was removed
  // behind the library's back, yet the delete succeeds and drops the item, so a lost file cannot
  // leave an entry that never goes away.
  EXPECT_TRUE(FLibrary.DeleteItem(FLibrary.Items()[1]->Id())) << "a file already gone";
  EXPECT_EQ(FLibrary.Items().size(), 1u);
}

TEST_F(PalettesLayoutLibrary, KeepsCopiesOfTheActiveData) {
  const TSessionValues session{{"RootPanel", "Layout0"}};
  EXPECT_TRUE(FLibrary.LoadSession(session));
  TSessionValues active = FLibrary.GetActiveData();
  active["RootPanel"] = "changed";
  EXPECT_EQ(FLibrary.GetActiveData(), session);
  // Saving replaces the old RootPanel with the active one and keeps the key that is not the
  // library's, because the session's map is shared with others.
  TSessionValues saved{{"Other", "kept"}, {"RootPanel", "old"}};
  EXPECT_TRUE(FLibrary.SaveSession(saved));
  EXPECT_EQ(saved, (TSessionValues{{"Other", "kept"}, {"RootPanel", "Layout0"}}));
  FLibrary.SetActiveData({});
  EXPECT_TRUE(FLibrary.GetActiveData().empty());
}

// The installation's standard layout is what the writer makes of the standard arrangement.
TEST(PalettesLayoutStandardFile, IsTheWritersStandardArrangement) {
  // The path climbs from the test data to the installation's data, so the shipped file itself is
  // checked and not a copy.
  const QString shipped = QStringLiteral(VELMIRA_TEST_DATA "/../../data/Standard/Palettes Layouts/Default.xml");
  QTemporaryDir dir;
  const QString written = dir.filePath("Default.xml");
  const TSessionValues values = StandardLayoutValues();
  ASSERT_TRUE(TPalettesLayoutXMLWriter("Default", StandardId, values).WriteFile(written, "0.1"));
  // Compared byte for byte: a change to the writer's format or to the standard arrangement makes
  // this fail until the shipped file changes too.
  EXPECT_EQ(ReadAll(shipped), ReadAll(written));
  TFileStream stream(shipped, TFileMode::Read);
  TPalettesLayoutXMLReader reader(stream);
  ASSERT_TRUE(reader.ReadFile());
  EXPECT_EQ(reader.Id(), StandardId);
  EXPECT_EQ(reader.Name(), "Default");
  // Reading the shipped file must give back the same values the writer was given, so nothing is
  // lost on the way through the file.
  EXPECT_EQ(reader.GetData(), values);
}

} // namespace
