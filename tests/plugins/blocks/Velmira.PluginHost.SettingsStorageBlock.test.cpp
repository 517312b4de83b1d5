/*
 * Checks that settings a plug-in sets are held as text, written to "Plugin Settings.xml" when its
 * call ends, and read back in the next call. Clear ends a call and Initialize starts one, so a
 * test must pass through NextCall, or through both steps, before it looks at the file. Some tests
 * go round the block, setting values in the helper or writing the file's bytes by hand.
 */
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.h"

#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/support/Velmira.StandIn.UserDataFolder.h"

#include <QFile>

#include <cstddef>

namespace {

class PluginSettingsStorageBlock : public TUIBlocksTest {
protected:
  PluginSettingsStorageBlock() { FFactory.Initialize(FSession); }
  TPluginSettingsStorageBlock& Block() { return *static_cast<TPluginSettingsStorageBlock*>(FFactory.BlockPtr()); }
  QString FileName() const { return FDir.filePath("Plugin Settings.xml"); }
  QStringList FileLines() const {
    QFile file(FileName());
    if (!file.open(QIODevice::ReadOnly))
      return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QChar(0xFEFF));
    QStringList lines = text.split("\r\n");
    // The text ends with a line break, so the split leaves an empty last piece: "a\r\nb\r\n" gives
    // "a", "b" and "".
    if (!lines.isEmpty() && lines.back().isEmpty())
      lines.removeLast();
    return lines;
  }
  // Writes raw bytes, so the test itself decides the byte order mark and the line ends. It must
  // return void, as ASSERT_TRUE leaves with a plain return.
  void WriteFile(const QByteArray& bytes) {
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Ends this plug-in call and starts the next.
  void NextCall() {
    FFactory.Clear();
    FFactory.Initialize(FSession);
  }

  // Members are built in this order, which must stay: the folder takes FDir's path, the helper
  // takes folder and product, the factory takes the helper.
  QTemporaryDir FDir;
  std::shared_ptr<TStandInUserDataFolder> FFolder = std::make_shared<TStandInUserDataFolder>(FDir.path());
  std::shared_ptr<TStandInProductInfo> FProduct = std::make_shared<TStandInProductInfo>();
  std::shared_ptr<TPluginSettingsStorageBlockHelper> FHelper =
      std::make_shared<TPluginSettingsStorageBlockHelper>(FFolder, FProduct);
  TPluginSettingsStorageBlockFactory FFactory{FHelper, FStrings};
};

}  // namespace

TEST_F(PluginSettingsStorageBlock, RecordAndTheFilesLines) {
  EXPECT_EQ(sizeof(TPluginSettingsStorageBlock), 52u);
  // The record is packed, with 8-byte pointers after the 4-byte version: GetString is the third,
  // at 4 + 2 * 8 = 20, and SetBool the last, ending at 44 + 8 = 52.
  EXPECT_EQ(offsetof(TPluginSettingsStorageBlock, GetString), 20u);
  EXPECT_EQ(offsetof(TPluginSettingsStorageBlock, SetBool), 44u);
  EXPECT_EQ(FFactory.BlockId(), 4004);
  EXPECT_EQ(Block().BlockVersion, 1);
  EXPECT_EQ(Block().SetInteger(u"tp.count", -12), 0);
  EXPECT_EQ(Block().SetString(u"tp.name", u"abc"), 0);
  NextCall();
  EXPECT_EQ(FileLines(), QStringList({
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                             "<!-- Velmira 7.0 Plugin Settings -->",
                             "<Velmira-Plugin-Settings>",
                             "\t<Data",
                             "\t\ttp.count=\"-12\"",
                             "\t\ttp.name=\"abc\">",
                             "\t</Data>",
                             "</Velmira-Plugin-Settings>",
                         }));
  EXPECT_EQ(Block().GetInteger(u"tp.count", 0), -12);
}

TEST_F(PluginSettingsStorageBlock, ReadingAloneWritesNothing) {
  EXPECT_EQ(Block().GetInteger(u"tp.any", 7), 7);
  // The caller's default is also brought to 0 or -1: 3 comes back as -1.
  EXPECT_EQ(Block().GetBool(u"tp.any", 3), -1);
  NextCall();
  EXPECT_FALSE(QFile::exists(FileName()));
}

TEST_F(PluginSettingsStorageBlock, ValuesAsText) {
  // An integer needs the whole text to be a number in range: "12abc" and 2147483648, one above
  // INT32_MAX, give the default. For Bool a number other than 0 is true; a 0 in this column can be
  // false or the default.
  const struct {
    QString Stored;
    int32_t Integer;  // with Default 99
    TPluginBool Bool;  // with Default 0
  } cases[] = {
      {"-12", -12, -1}, {"0", 0, 0}, {"12abc", 99, 0}, {"yes", 99, 0}, {"TRUE", 99, -1},
      {"false", 99, 0}, {"2147483648", 99, 0}, {"", 99, 0},
  };
  for (const auto& c : cases) {
    FHelper->SetValue("tp.value", c.Stored);
    EXPECT_EQ(Block().GetInteger(u"tp.value", 99), c.Integer) << c.Stored.toStdString();
    EXPECT_EQ(Block().GetBool(u"tp.value", 0), c.Bool) << c.Stored.toStdString();
  }
  EXPECT_EQ(Block().SetBool(u"tp.flag", 5), 0);
  EXPECT_EQ(FHelper->GetValue("tp.flag"), "-1");
  EXPECT_EQ(Block().GetBool(u"tp.flag", 0), -1);
  EXPECT_EQ(Block().SetBool(u"tp.flag", 0), 0);
  EXPECT_EQ(FHelper->GetValue("tp.flag"), "0");
}

TEST_F(PluginSettingsStorageBlock, GetStringAnswersTheCallersPointerOrACopy) {
  const char16_t* fallback = u"fallback";
  // Addresses are compared here, not texts: for a name never set, the caller's own pointer comes
  // back, null included.
  EXPECT_EQ(Block().GetString(u"tp.never", fallback), fallback);
  EXPECT_EQ(Block().GetString(u"tp.never", nullptr), nullptr);
  const char16_t* value = u"abc";
  ASSERT_EQ(Block().SetString(u"tp.text", value), 0);
  const char16_t* copy = Block().GetString(u"tp.text", fallback);
  EXPECT_NE(copy, value);
  EXPECT_EQ(Text(copy), "abc");
  // Storing null succeeds and takes the value away, so the next reading gives the fallback pointer
  // again.
  ASSERT_EQ(Block().SetString(u"tp.text", nullptr), 0);
  EXPECT_EQ(Block().GetString(u"tp.text", fallback), fallback);
}

TEST_F(PluginSettingsStorageBlock, AwkwardNamesAndValuesRoundTrip) {
  const QString texts[] = {
      "with=equals", "with \"quotes\"", "a<b>c&d", "tab\there", "new\nline", "cr\rlf", QString::fromUtf16(u"non BMP \U0001F600"),
      " leading and trailing ",
  };
  // Each text serves as name and value at once, so both have to survive the way through the file.
  for (const QString& text : texts)
    ASSERT_EQ(Block().SetString(reinterpret_cast<const char16_t*>(text.utf16()),
                                reinterpret_cast<const char16_t*>(text.utf16())),
              0);
  NextCall();
  for (const QString& text : texts)
    EXPECT_EQ(Text(Block().GetString(reinterpret_cast<const char16_t*>(text.utf16()), nullptr)), text)
        << text.toStdString();
}

TEST_F(PluginSettingsStorageBlock, NamesDifferingInCaseShareOneItemInTheFile) {
  Block().SetInteger(u"tp.Size", 1);
  Block().SetInteger(u"tp.size", 2);
  // In memory the two names are separate; in the file they become one, and the value set last, 2,
  // wins.
  EXPECT_EQ(Block().GetInteger(u"tp.Size", 0), 1);
  EXPECT_EQ(Block().GetInteger(u"tp.size", 0), 2);
  NextCall();
  EXPECT_EQ(FileLines().filter("tp.").size(), 1);
  EXPECT_EQ(Block().GetInteger(u"tp.Size", 0), 2);
}

TEST_F(PluginSettingsStorageBlock, ANameHeldTwiceKeepsTheFirstAndTheOtherSettings) {
  // An attribute held twice is not well-formed XML, yet the first value, 1, and tp.b after it must
  // still be read. The data element is in lower case here, and Other is not carried into the next
  // write.
  WriteFile("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Velmira 7.0 Plugin Settings -->\r\n"
            "<Velmira-Plugin-Settings>\r\n\t<Other\r\n\t\tkept=\"no\">\r\n\t</Other>\r\n\t<data\r\n"
            "\t\ttp.a=\"1\"\r\n\t\ttp.a=\"2\"\r\n\t\ttp.b=\"3\">\r\n\t</data>\r\n</Velmira-Plugin-Settings>\r\n");
  EXPECT_EQ(Block().GetInteger(u"tp.a", 0), 1);
  EXPECT_EQ(Block().GetInteger(u"tp.b", 0), 3);
  EXPECT_EQ(Warnings("\"tp.a\" is held twice"), 1);
  Block().SetInteger(u"tp.c", 4);
  NextCall();
  const QStringList lines = FileLines();
  EXPECT_EQ(lines.filter("tp.a").size(), 1);
  EXPECT_TRUE(lines.filter("Other").isEmpty());
  EXPECT_EQ(Block().GetInteger(u"tp.c", 0), 4);
}

TEST_F(PluginSettingsStorageBlock, AFailedWriteIsLoggedAndKeepsTheOldFile) {
  Block().SetInteger(u"tp.kept", 1);
  NextCall();
  const QStringList before = FileLines();
  FFolder->FPath = FDir.filePath("missing/folder");
  Block().SetInteger(u"tp.lost", 2);
  // Clear and Initialize are called apart, so the folder can be put back between the failed write
  // and the next reading.
  FFactory.Clear();
  EXPECT_EQ(Errors("{TPluginSettingsStorageBlock} Clear"), 1);
  FFolder->FPath = FDir.path();
  FFactory.Initialize(FSession);
  EXPECT_EQ(FileLines(), before);
  EXPECT_EQ(Block().GetInteger(u"tp.lost", 0), 0);
  // No half-written or temporary file may stay beside the old one.
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({"Plugin Settings.xml"}));
}
